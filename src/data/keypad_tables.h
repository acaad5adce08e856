#pragma once
// What the numeric keypad types with the IBMBIOS setting, one table per key set.
// Rows are the keypad scan codes 71..83; columns: no shift, a shift key held, NumLock on.

inline constexpr int KEYPAD_FIRST_SCAN_CODE = 71;
inline constexpr int KEYPAD_KEYS = 13;

inline constexpr int CTRL(char letter) { return letter & 0x1F; }

inline constexpr int rogue_keypad_table[KEYPAD_KEYS][3] = {
    // plain     shift  NumLock       scan code: key
    {'y',       'Y',   CTRL('Y')},  // 71 Home (7)
    {'k',       'K',   CTRL('K')},  // 72 Up (8)
    {'u',       'U',   CTRL('U')},  // 73 PgUp (9)
    {'.',       '.',   '.'},        // 74 grey minus
    {'h',       'H',   CTRL('H')},  // 75 Left (4)
    {'.',       '.',   '.'},        // 76 centre (5)
    {'l',       'L',   CTRL('L')},  // 77 Right (6)
    {CTRL('P'), CTRL('P'), CTRL('P')}, // 78 grey plus
    {'b',       'B',   CTRL('B')},  // 79 End (1)
    {'j',       'J',   CTRL('J')},  // 80 Down (2)
    {'n',       'N',   CTRL('N')},  // 81 PgDn (3)
    {'i',       'i',   'i'},        // 82 Ins
    {'.',       '.',   '.'},        // 83 Del
};

inline constexpr int original_keypad_table[KEYPAD_KEYS][3] = {
    // plain  shift  NumLock    scan code: key
    {'7',     '7',   '7'},      // 71 Home (7)
    {'8',     '8',   '8'},      // 72 Up (8)
    {'9',     '9',   '9'},      // 73 PgUp (9)
    {'-',     '-',   '-'},      // 74 grey minus
    {'4',     '4',   '4'},      // 75 Left (4)
    {'5',     '5',   '5'},      // 76 centre (5)
    {'6',     '6',   '6'},      // 77 Right (6)
    {'\r',    '\r',  '\r'},     // 78 grey plus
    {'1',     '1',   '1'},      // 79 End (1)
    {'2',     '2',   '2'},      // 80 Down (2)
    {'3',     '3',   '3'},      // 81 PgDn (3)
    {'i',     'i',   'i'},      // 82 Ins
    {'.',     '.',   '.'},      // 83 Del
};
