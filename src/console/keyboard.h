#pragma once
// The one key reader and the prompts built on it.

inline constexpr int KEY_CODE_ESCAPE = 27;
inline constexpr int KEY_CODE_REDRAW = 18; // ^R, swallowed by read_key

// Key classes the prompts and the command reader tell apart.
inline bool is_digit_key(int key) { return key >= '0' && key <= '9'; }
inline bool is_lower_key(int key) { return key >= 'a' && key <= 'z'; }
inline bool is_upper_key(int key) { return key >= 'A' && key <= 'Z'; }

// The control key of a letter, as "^" and the letter enter it.
inline constexpr int control_key(char letter) { return letter & 0x1f; }

// How often reading a key met the end of input, for the whole run.
extern int end_of_input_count;
// With the IBMBIOS setting, keypad keys go through the key set's keypad table.
extern bool ibmbios_keypad;
// The RAWIO setting: read but has no effect.
extern bool raw_input_setting;

// Flushes the screen and waits for one key. When input has ended, the game decides what
// the key is (console/console_hooks.h).
int read_key();
// Discards every key already waiting.
void flush_input();
// "question [y/n]" on row 0; true only for y or Y.
bool ask_yes_no(const char* question);
// Shows the prompt (nullptr: none) on row 0, reads one key into key, clears row 0; false
// for escape.
bool ask_command_key(const char* prompt, int& key);
// One-line editor of at most length characters (never past column 79) at (row, column).
// buffer must hold length + 1 bytes. True with Enter (trailing blanks removed), false with
// escape (buffer then not to be used).
bool read_text_field(char* buffer, int row, int column, int length);
// "[Press any key to continue.]" on the row, then clears it.
void wait_for_key_line(int row);
// "[Press any key to continue, or Q to exit.]"; Q ends the program.
void wait_or_quit();
void delay(int seconds);

void reset_keyboard_state();
