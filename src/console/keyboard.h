#pragma once
// The one key reader: keypad keys through the key set's table, ^R redrawing the screen, and
// the end of input handed to the game. The prompts built on it are console/prompts.h.

inline constexpr int KEY_CODE_ESCAPE = 27;
inline constexpr int KEY_CODE_REDRAW = 18; // ^R, swallowed by read_key

// Key classes the prompts and the command reader tell apart.
inline bool is_digit_key(int key) { return key >= '0' && key <= '9'; }
inline bool is_lower_key(int key) { return key >= 'a' && key <= 'z'; }
inline bool is_upper_key(int key) { return key >= 'A' && key <= 'Z'; }

// The control key of a letter, as "^" and the letter enter it.
inline constexpr int control_key(char letter) { return letter & 0x1f; }

struct keyboard_state_record {
    // How often reading a key met the end of input, for the whole run.
    int end_of_input_count = 0;
    // With the IBMBIOS setting, keypad keys go through the key set's keypad table.
    bool ibmbios_keypad = false;
    // The RAWIO setting: read but has no effect.
    bool raw_input_setting = false;
};
extern keyboard_state_record keyboard_state;

// Flushes the screen and waits for one key. When input has ended, the game decides what
// the key is (console/console_hooks.h).
int read_key();
// Discards every key already waiting.
void flush_input();
