#pragma once
// How the keys a terminal sends become the game's keys: curses' function-key codes, and the
// escape sequences curses leaves undecoded (the keypad in application mode, shifted arrows on
// a terminal whose description does not list them), turn into the PC keyboard's extended
// keys (0 and then the scan code) or into plain keys. No terminal is needed here, so the
// tables can be checked on their own.

// One key for the game.
struct terminal_key {
    int scan_code; // an extended key: the game reads 0 and then this code; 0 for a plain key
    int plain;     // the plain key when scan_code is 0
    bool shifted;  // a shift key was held
};

// Keys curses knows only through the terminal description, by their terminfo names. Their
// curses codes differ from one terminal to the next, so the terminal looks them up when it
// opens, in this order (-1 for a key its terminal does not have).
struct named_key {
    const char* capability;
    terminal_key key;
};
inline constexpr int NAMED_KEY_COUNT = 12;
extern const named_key named_keys[NAMED_KEY_COUNT];

// The game's key for a curses function-key code (KEY_UP and the like, or one of the codes
// looked up for named_keys); false for a key the game has no use for.
bool key_of_curses_code(int curses_code, const int (&named_codes)[NAMED_KEY_COUNT], terminal_key& key);

// What the bytes that followed an escape make, as far as they have arrived:
//   key         a key of the game, made of the first `used` bytes;
//   ignored     a whole sequence (`used` bytes) for a key the game has no use for;
//   incomplete  the start of a sequence: more bytes are needed to tell;
//   none        no sequence: the escape is a key of its own, and so is every byte after it.
enum class escape_match { key, ignored, incomplete, none };
escape_match decode_escape_sequence(const int* after_escape, int count, terminal_key& key, int& used);

// The longest sequence after an escape that decode_escape_sequence reads before giving up.
inline constexpr int LONGEST_ESCAPE_SEQUENCE = 8;
