#include "platform/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "platform/platform.h"

namespace {

constexpr terminal_key extended(int scan_code, bool shifted = false) { return {scan_code, 0, shifted}; }
constexpr terminal_key plain(int key) { return {0, key, false}; }

struct curses_row {
    int curses_code;
    terminal_key key;
};

// Every spelling curses has for a key of the PC keypad: the cursor keys, the keypad corners
// and centre, and their shifted forms.
// curses code      the game's key
constexpr curses_row curses_keys[] = {
    {KEY_HOME,       extended(SCAN_HOME)},
    {KEY_A1,         extended(SCAN_HOME)},
    {KEY_SHOME,      extended(SCAN_HOME, true)},
    {KEY_UP,         extended(SCAN_UP)},
    {KEY_SR,         extended(SCAN_UP, true)},
    {KEY_PPAGE,      extended(SCAN_PAGE_UP)},
    {KEY_A3,         extended(SCAN_PAGE_UP)},
    {KEY_SPREVIOUS,  extended(SCAN_PAGE_UP, true)},
    {KEY_LEFT,       extended(SCAN_LEFT)},
    {KEY_SLEFT,      extended(SCAN_LEFT, true)},
    {KEY_B2,         extended(SCAN_CENTRE)},
    {KEY_BEG,        extended(SCAN_CENTRE)},
    {KEY_SBEG,       extended(SCAN_CENTRE, true)},
    {KEY_RIGHT,      extended(SCAN_RIGHT)},
    {KEY_SRIGHT,     extended(SCAN_RIGHT, true)},
    {KEY_END,        extended(SCAN_END)},
    {KEY_C1,         extended(SCAN_END)},
    {KEY_SEND,       extended(SCAN_END, true)},
    {KEY_DOWN,       extended(SCAN_DOWN)},
    {KEY_SF,         extended(SCAN_DOWN, true)},
    {KEY_NPAGE,      extended(SCAN_PAGE_DOWN)},
    {KEY_C3,         extended(SCAN_PAGE_DOWN)},
    {KEY_SNEXT,      extended(SCAN_PAGE_DOWN, true)},
    {KEY_IC,         extended(SCAN_INSERT)},
    {KEY_SIC,        extended(SCAN_INSERT, true)},
    {KEY_DC,         extended(SCAN_DELETE)},
    {KEY_SDC,        extended(SCAN_DELETE, true)},
    {KEY_BACKSPACE,  plain(8)},  // the backspace key reads as ^H
    {KEY_ENTER,      plain(13)}, // the keypad's Enter as the other one
};

// The keypad in application mode sends escape, "O" and one of these.
// final  the game's key
constexpr struct {
    int final_byte;
    terminal_key key;
} keypad_finals[] = {
    {'w', extended(SCAN_HOME)},       // 7
    {'x', extended(SCAN_UP)},         // 8
    {'y', extended(SCAN_PAGE_UP)},    // 9
    {'m', extended(SCAN_GREY_MINUS)}, // -
    {'t', extended(SCAN_LEFT)},       // 4
    {'u', extended(SCAN_CENTRE)},     // 5
    {'v', extended(SCAN_RIGHT)},      // 6
    {'k', extended(SCAN_GREY_PLUS)},  // +
    {'q', extended(SCAN_END)},        // 1
    {'r', extended(SCAN_DOWN)},       // 2
    {'s', extended(SCAN_PAGE_DOWN)},  // 3
    {'p', extended(SCAN_INSERT)},     // 0
    {'n', extended(SCAN_DELETE)},     // .
    {'M', plain(13)},                 // Enter
    {'j', plain('*')},
    {'o', plain('/')},
    // the cursor keys in application mode, and the keypad's centre on some terminals
    {'A', extended(SCAN_UP)},
    {'B', extended(SCAN_DOWN)},
    {'C', extended(SCAN_RIGHT)},
    {'D', extended(SCAN_LEFT)},
    {'H', extended(SCAN_HOME)},
    {'F', extended(SCAN_END)},
    {'E', extended(SCAN_CENTRE)},
};

// Escape "[" sequences: a letter at the end, or a number and "~"; a second number is the
// modifier (2 for shift, and shift's bit in the others: 1 + shift + 2 alt + 4 control).
// final  the game's key
constexpr struct {
    int final_byte;
    terminal_key key;
} cursor_finals[] = {
    {'A', extended(SCAN_UP)},
    {'B', extended(SCAN_DOWN)},
    {'C', extended(SCAN_RIGHT)},
    {'D', extended(SCAN_LEFT)},
    {'H', extended(SCAN_HOME)},
    {'F', extended(SCAN_END)},
    {'E', extended(SCAN_CENTRE)},
    {'G', extended(SCAN_CENTRE)},
};
// number before "~"  the game's key
constexpr terminal_key tilde_keys[] = {
    plain(0),                  // 0: none
    extended(SCAN_HOME),       // 1
    extended(SCAN_INSERT),     // 2
    extended(SCAN_DELETE),     // 3
    extended(SCAN_END),        // 4
    extended(SCAN_PAGE_UP),    // 5
    extended(SCAN_PAGE_DOWN),  // 6
    extended(SCAN_HOME),       // 7
    extended(SCAN_END),        // 8
};
constexpr int TILDE_KEY_COUNT = static_cast<int>(sizeof tilde_keys / sizeof tilde_keys[0]);

bool is_final_byte(int b) { return b >= 0x40 && b <= 0x7E; }

escape_match keypad_sequence(const int* bytes, int count, terminal_key& key, int& used) {
    if (count < 2) return escape_match::incomplete;
    used = 2;
    for (const auto& row : keypad_finals) {
        if (row.final_byte == bytes[1]) {
            key = row.key;
            return escape_match::key;
        }
    }
    return is_final_byte(bytes[1]) ? escape_match::ignored : escape_match::none;
}

escape_match cursor_sequence(const int* bytes, int count, terminal_key& key, int& used) {
    int numbers[2] = {0, 0};
    int number_count = 0;
    bool in_number = false;
    for (int i = 1; i < count && i < LONGEST_ESCAPE_SEQUENCE; ++i) {
        const int b = bytes[i];
        if (b >= '0' && b <= '9') {
            if (!in_number) {
                if (number_count == 2) return escape_match::none;
                ++number_count;
                in_number = true;
            }
            numbers[number_count - 1] = numbers[number_count - 1] * 10 + (b - '0');
            if (numbers[number_count - 1] > 99) return escape_match::none;
            continue;
        }
        if (b == ';') {
            if (!in_number) ++number_count; // an empty number stands for the default
            if (number_count > 2) return escape_match::none;
            in_number = false;
            continue;
        }
        if (b >= 0x20 && b <= 0x3F) continue; // other parameter bytes: a sequence the game has no use for
        if (!is_final_byte(b)) return escape_match::none;
        used = i + 1;
        const int modifier = numbers[1];
        terminal_key found = plain(0);
        if (b == '~') {
            if (numbers[0] < TILDE_KEY_COUNT) found = tilde_keys[numbers[0]];
        } else if (numbers[0] <= 1) {
            for (const auto& row : cursor_finals) {
                if (row.final_byte == b) found = row.key;
            }
        }
        if (found.scan_code == 0 && found.plain == 0) return escape_match::ignored;
        found.shifted = modifier >= 2 && ((modifier - 1) & 1) != 0;
        key = found;
        return escape_match::key;
    }
    return count >= LONGEST_ESCAPE_SEQUENCE ? escape_match::none : escape_match::incomplete;
}

} // namespace

// terminfo name  the game's key
const named_key named_keys[NAMED_KEY_COUNT] = {
    {"kpSUB", extended(SCAN_GREY_MINUS)},
    {"kpADD", extended(SCAN_GREY_PLUS)},
    {"kpZRO", extended(SCAN_INSERT)},
    {"kpDOT", extended(SCAN_DELETE)},
    {"kpMUL", plain('*')},
    {"kpDIV", plain('/')},
    {"kUP",   extended(SCAN_UP, true)},
    {"kDN",   extended(SCAN_DOWN, true)},
    // the keypad's middle row and column, which some descriptions name beside ka1..kc3
    {"ka2",   extended(SCAN_UP)},
    {"kb1",   extended(SCAN_LEFT)},
    {"kb3",   extended(SCAN_RIGHT)},
    {"kc2",   extended(SCAN_DOWN)},
};

bool key_of_curses_code(int curses_code, const int (&named_codes)[NAMED_KEY_COUNT], terminal_key& key) {
    for (const auto& row : curses_keys) {
        if (row.curses_code == curses_code) {
            key = row.key;
            return true;
        }
    }
    for (int i = 0; i < NAMED_KEY_COUNT; ++i) {
        if (named_codes[i] >= 0 && named_codes[i] == curses_code) {
            key = named_keys[i].key;
            return true;
        }
    }
    return false;
}

escape_match decode_escape_sequence(const int* after_escape, int count, terminal_key& key, int& used) {
    used = 0;
    if (count < 1) return escape_match::incomplete;
    switch (after_escape[0]) {
    case 'O':
        return keypad_sequence(after_escape, count, key, used);
    case '[':
        return cursor_sequence(after_escape, count, key, used);
    default:
        return escape_match::none;
    }
}
