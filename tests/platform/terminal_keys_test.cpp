// Which key the game gets for each curses key code and for each escape sequence a terminal
// sends; the keypad's scan codes are those of the PC keyboard.
#include "platform/terminal_keys.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#undef lines
#undef columns

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// As the game reads it: 0 and the scan code, or the plain key.
std::vector<int> game_keys(const terminal_key& k) {
    return k.scan_code != 0 ? std::vector<int>{0, k.scan_code} : std::vector<int>{k.plain};
}

struct curses_case {
    int curses_code;
    std::vector<int> keys; // empty: no key for the game
    bool shifted;
};

TEST(TerminalKeys, CursesKeyCodesBecomeScanCodes) {
    int named[NAMED_KEY_COUNT];
    for (int i = 0; i < NAMED_KEY_COUNT; ++i) named[i] = -1;
    const curses_case cases[] = {
        // the cursor keys and the keypad's corners and centre
        {KEY_UP, {0, SCAN_UP}, false},          {KEY_DOWN, {0, SCAN_DOWN}, false},
        {KEY_LEFT, {0, SCAN_LEFT}, false},      {KEY_RIGHT, {0, SCAN_RIGHT}, false},
        {KEY_HOME, {0, SCAN_HOME}, false},      {KEY_A1, {0, SCAN_HOME}, false},
        {KEY_PPAGE, {0, SCAN_PAGE_UP}, false},  {KEY_A3, {0, SCAN_PAGE_UP}, false},
        {KEY_B2, {0, SCAN_CENTRE}, false},      {KEY_BEG, {0, SCAN_CENTRE}, false},
        {KEY_END, {0, SCAN_END}, false},        {KEY_C1, {0, SCAN_END}, false},
        {KEY_NPAGE, {0, SCAN_PAGE_DOWN}, false}, {KEY_C3, {0, SCAN_PAGE_DOWN}, false},
        {KEY_IC, {0, SCAN_INSERT}, false},      {KEY_DC, {0, SCAN_DELETE}, false},
        // shifted: the same scan code, with the shift noted for the keypad table
        {KEY_SR, {0, SCAN_UP}, true},           {KEY_SF, {0, SCAN_DOWN}, true},
        {KEY_SLEFT, {0, SCAN_LEFT}, true},      {KEY_SRIGHT, {0, SCAN_RIGHT}, true},
        {KEY_SHOME, {0, SCAN_HOME}, true},      {KEY_SEND, {0, SCAN_END}, true},
        {KEY_SPREVIOUS, {0, SCAN_PAGE_UP}, true}, {KEY_SNEXT, {0, SCAN_PAGE_DOWN}, true},
        {KEY_SIC, {0, SCAN_INSERT}, true},      {KEY_SDC, {0, SCAN_DELETE}, true},
        // plain keys by another name
        {KEY_BACKSPACE, {8}, false},            {KEY_ENTER, {13}, false},
        // keys the game has no use for
        {KEY_F(1), {}, false},                  {KEY_MOUSE, {}, false},
    };
    for (const auto& c : cases) {
        terminal_key k{};
        const bool known = key_of_curses_code(c.curses_code, named, k);
        EXPECT_EQ(known, !c.keys.empty()) << c.curses_code;
        if (!known) continue;
        EXPECT_EQ(game_keys(k), c.keys) << c.curses_code;
        EXPECT_EQ(k.shifted, c.shifted) << c.curses_code;
    }
}

TEST(TerminalKeys, KeysNamedByTheTerminalDescriptionUseTheCodesLookedUp) {
    // codes as curses hands them out for a terminal's own keys, above its fixed ones
    int named[NAMED_KEY_COUNT];
    for (int i = 0; i < NAMED_KEY_COUNT; ++i) named[i] = KEY_MAX + 10 + i;
    const struct {
        const char* capability;
        std::vector<int> keys;
        bool shifted;
    } cases[] = {
        {"kpSUB", {0, SCAN_GREY_MINUS}, false}, {"kpADD", {0, SCAN_GREY_PLUS}, false},
        {"kpZRO", {0, SCAN_INSERT}, false},     {"kpDOT", {0, SCAN_DELETE}, false},
        {"kpMUL", {'*'}, false},                {"kpDIV", {'/'}, false},
        {"kUP", {0, SCAN_UP}, true},            {"kDN", {0, SCAN_DOWN}, true},
        {"ka2", {0, SCAN_UP}, false},           {"kb1", {0, SCAN_LEFT}, false},
        {"kb3", {0, SCAN_RIGHT}, false},        {"kc2", {0, SCAN_DOWN}, false},
    };
    for (const auto& c : cases) {
        int index = -1;
        for (int i = 0; i < NAMED_KEY_COUNT; ++i) {
            if (std::string(named_keys[i].capability) == c.capability) index = i;
        }
        ASSERT_GE(index, 0) << c.capability;
        terminal_key k{};
        ASSERT_TRUE(key_of_curses_code(named[index], named, k)) << c.capability;
        EXPECT_EQ(game_keys(k), c.keys) << c.capability;
        EXPECT_EQ(k.shifted, c.shifted) << c.capability;
    }
    // a key the terminal does not have is never matched, not even by a code of -1
    int none[NAMED_KEY_COUNT];
    for (int& code : none) code = -1;
    terminal_key k{};
    EXPECT_FALSE(key_of_curses_code(-1, none, k));
}

struct escape_case {
    const char* after_escape;
    escape_match match;
    std::vector<int> keys; // for a key
    bool shifted;
    int used;
};

TEST(TerminalKeys, EscapeSequencesAfterTheEscape) {
    const escape_case cases[] = {
        // the keypad in application mode
        {"Ow", escape_match::key, {0, SCAN_HOME}, false, 2},
        {"Ox", escape_match::key, {0, SCAN_UP}, false, 2},
        {"Oy", escape_match::key, {0, SCAN_PAGE_UP}, false, 2},
        {"Om", escape_match::key, {0, SCAN_GREY_MINUS}, false, 2},
        {"Ot", escape_match::key, {0, SCAN_LEFT}, false, 2},
        {"Ou", escape_match::key, {0, SCAN_CENTRE}, false, 2},
        {"Ov", escape_match::key, {0, SCAN_RIGHT}, false, 2},
        {"Ok", escape_match::key, {0, SCAN_GREY_PLUS}, false, 2},
        {"Oq", escape_match::key, {0, SCAN_END}, false, 2},
        {"Or", escape_match::key, {0, SCAN_DOWN}, false, 2},
        {"Os", escape_match::key, {0, SCAN_PAGE_DOWN}, false, 2},
        {"Op", escape_match::key, {0, SCAN_INSERT}, false, 2},
        {"On", escape_match::key, {0, SCAN_DELETE}, false, 2},
        {"OM", escape_match::key, {13}, false, 2},
        {"Oj", escape_match::key, {'*'}, false, 2},
        {"Oo", escape_match::key, {'/'}, false, 2},
        {"OA", escape_match::key, {0, SCAN_UP}, false, 2},
        {"OE", escape_match::key, {0, SCAN_CENTRE}, false, 2},
        // cursor keys, plain and with a modifier whose shift bit is set or not
        {"[A", escape_match::key, {0, SCAN_UP}, false, 2},
        {"[D", escape_match::key, {0, SCAN_LEFT}, false, 2},
        {"[E", escape_match::key, {0, SCAN_CENTRE}, false, 2},
        {"[G", escape_match::key, {0, SCAN_CENTRE}, false, 2},
        {"[1;2A", escape_match::key, {0, SCAN_UP}, true, 5},
        {"[1;2H", escape_match::key, {0, SCAN_HOME}, true, 5},
        {"[1;4C", escape_match::key, {0, SCAN_RIGHT}, true, 5}, // shift and alt
        {"[1;5B", escape_match::key, {0, SCAN_DOWN}, false, 5}, // control alone
        {"[5~", escape_match::key, {0, SCAN_PAGE_UP}, false, 3},
        {"[6;2~", escape_match::key, {0, SCAN_PAGE_DOWN}, true, 5},
        {"[1~", escape_match::key, {0, SCAN_HOME}, false, 3},
        {"[4~", escape_match::key, {0, SCAN_END}, false, 3},
        {"[2~", escape_match::key, {0, SCAN_INSERT}, false, 3},
        {"[3~", escape_match::key, {0, SCAN_DELETE}, false, 3},
        // whole sequences of keys the game has no use for are dropped whole
        {"OP", escape_match::ignored, {}, false, 2},     // F1
        {"[15~", escape_match::ignored, {}, false, 4},   // F5
        {"[I", escape_match::ignored, {}, false, 2},     // focus gained
        {"[2;3A", escape_match::ignored, {}, false, 5},  // not the cursor key: its first number is 2
        // a sequence begun but not yet whole
        {"", escape_match::incomplete, {}, false, 0},
        {"O", escape_match::incomplete, {}, false, 0},
        {"[", escape_match::incomplete, {}, false, 0},
        {"[1;", escape_match::incomplete, {}, false, 0},
        {"[1;2", escape_match::incomplete, {}, false, 0},
        // no sequence at all: the escape is a key, and so is what follows it
        {"h", escape_match::none, {}, false, 0},
        {"\x1b", escape_match::none, {}, false, 0},
        {"O\x1b", escape_match::none, {}, false, 0},
        {"[1;2;3A", escape_match::none, {}, false, 0},
        {"[123~", escape_match::none, {}, false, 0},
        {"[1\x01", escape_match::none, {}, false, 0},
        {"[11111111", escape_match::none, {}, false, 0}, // longer than any key
    };
    for (const auto& c : cases) {
        const std::string text = c.after_escape;
        std::vector<int> bytes(text.begin(), text.end());
        terminal_key k{};
        int used = -1;
        const escape_match match = decode_escape_sequence(bytes.data(), static_cast<int>(bytes.size()), k, used);
        EXPECT_EQ(static_cast<int>(match), static_cast<int>(c.match)) << text;
        if (match == escape_match::key || match == escape_match::ignored) {
            EXPECT_EQ(used, c.used) << text;
        }
        if (match != escape_match::key) continue;
        EXPECT_EQ(game_keys(k), c.keys) << text;
        EXPECT_EQ(k.shifted, c.shifted) << text;
    }
}

} // namespace
