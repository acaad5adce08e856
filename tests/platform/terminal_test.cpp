// The curses backend on a file and a pipe instead of a terminal: the screen the bytes it sends
// make on a terminal, the write() calls they take, how the screen comes back after a resize,
// and how the bytes a terminal sends become keys.
#include "platform/terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/emulated_terminal.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

constexpr int CELLS = SCREEN_ROWS * SCREEN_COLUMNS;

struct screen_cells {
    uint16_t cells[CELLS] = {};
    // The text has to fit in the row: the index just counts on, so anything longer would run into
    // the next row. Going through unsigned char keeps bytes above 127 from being sign-extended
    // into other cell values.
    void write(int row, int col, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) cells[row * SCREEN_COLUMNS + col + static_cast<int>(i)] = static_cast<unsigned char>(text[i]);
    }
};

// Every row says which it is, so that what is sent shows which rows went out.
screen_cells numbered_rows(char mark) {
    screen_cells s;
    // Adding 100 gives every row number three digits, so a search for "row 101" cannot match
    // another row, as "row 1" would match "row 12".
    for (int row = 0; row < SCREEN_ROWS; ++row) s.write(row, 0, "row " + std::to_string(100 + row) + " " + std::string(60, mark));
    return s;
}

struct CursesTerminal : game_test {
    std::FILE* output = nullptr;
    std::FILE* input = nullptr;
    int key_pipe[2] = {-1, -1};
    long read_up_to = 0;
    long writes_seen = 0;
    // what a terminal of the size curses was told makes of the bytes
    emulated_terminal terminal{SCREEN_ROWS, SCREEN_COLUMNS};
    // a terminal that scrolls when its bottom-right cell is written never has it written
    bool last_cell_scrolls = false;

    void open_as(const char* terminal_type) {
        output = std::tmpfile();
        ASSERT_NE(output, nullptr);
        ASSERT_EQ(pipe(key_pipe), 0);
        input = fdopen(key_pipe[0], "r");
        platform_use_backend(platform_backend::terminal);
        ASSERT_EQ(terminal_open_on(output, input, terminal_type), open_result::ok);
        terminal = emulated_terminal(LINES, COLS);
        last_cell_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
        sent();
    }
    void TearDown() override {
        terminal_close();
        platform_use_backend(platform_backend::headless);
        std::setlocale(LC_ALL, "C");
        if (output != nullptr) std::fclose(output);
        if (input != nullptr) std::fclose(input);
        if (key_pipe[1] >= 0) close(key_pipe[1]);
    }
    // What went to the terminal since the last call; the terminal reads it.
    std::string sent() {
        std::string bytes;
        char buffer[4096];
        ssize_t n;
        while ((n = pread(fileno(output), buffer, sizeof buffer, read_up_to)) > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
            read_up_to += n;
        }
        terminal.feed(bytes);
        return bytes;
    }
    // The write() calls made since the last call.
    long writes() {
        const long before = writes_seen;
        writes_seen = terminal_write_count();
        return writes_seen - before;
    }
    void resize(int rows, int columns) {
        resizeterm(rows, columns);
        terminal.resize(rows, columns);
    }
    void type(const std::string& bytes) { ASSERT_EQ(write(key_pipe[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    void close_input() {
        close(key_pipe[1]);
        key_pipe[1] = -1;
    }
    // Every key that is waiting, as the game reads them.
    std::vector<int> keys_waiting() {
        std::vector<int> keys;
        while (terminal_key_waiting()) keys.push_back(terminal_read_key());
        return keys;
    }
    static std::string expected_row(const screen_cells& s, int row) {
        std::string line;
        for (int col = 0; col < SCREEN_COLUMNS; ++col) {
            uint16_t c = s.cells[row * SCREEN_COLUMNS + col];
            line += c >= 32 && c < 127 ? static_cast<char>(c) : ' ';
        }
        return line;
    }
    // The game's screen in the terminal's top-left corner, and its cursor where it was put.
    void expect_screen(const screen_cells& s, int cursor_row, int cursor_col, const std::string& when) {
        for (int row = 0; row < SCREEN_ROWS; ++row) {
            const std::size_t width = last_cell_scrolls && row == SCREEN_ROWS - 1 ? SCREEN_COLUMNS - 1 : SCREEN_COLUMNS;
            ASSERT_EQ(terminal.text(row).substr(0, width), expected_row(s, row).substr(0, width)) << when << ", row " << row;
        }
        EXPECT_EQ(terminal.row, cursor_row) << when;
        EXPECT_EQ(terminal.col, cursor_col) << when;
    }
};

TEST_F(CursesTerminal, OnlyTheCellsThatChangedAreSentInOneWrite) {
    open_as("xterm-256color");
    screen_cells s = numbered_rows('.');
    platform_present(s.cells, 0, 0);
    const std::string first = sent();
    EXPECT_EQ(writes(), 1);
    expect_screen(s, 0, 0, "the first present");

    s.write(5, 40, "Z");
    platform_present(s.cells, 0, 0);
    const std::string one_cell = sent();
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(one_cell.find("row"), std::string::npos) << "an unchanged row was sent again";
    EXPECT_LT(one_cell.size(), 24u) << "a cursor move there and back and the one cell";
    expect_screen(s, 0, 0, "one cell changed");

    platform_present(s.cells, 0, 0);
    EXPECT_EQ(sent(), "") << "nothing changed, nothing sent";
    EXPECT_EQ(writes(), 0);

    platform_present(s.cells, 7, 12);
    const std::string cursor_only = sent();
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(cursor_only.find('Z'), std::string::npos);
    expect_screen(s, 7, 12, "the cursor moved");

    // a line that now ends in blanks is cleared to its end, not written over with blanks
    s.write(9, 10, std::string(70, ' '));
    platform_present(s.cells, 7, 12);
    const std::string shortened = sent();
    EXPECT_NE(shortened.find("\x1b[K"), std::string::npos);
    EXPECT_EQ(shortened.find("    "), std::string::npos) << "no run of blanks";
    expect_screen(s, 7, 12, "a line shortened");
}

TEST_F(CursesTerminal, RepaintAllClearsAndSendsEveryCellAgain) {
    open_as("xterm-256color");
    screen_cells s = numbered_rows('.');
    platform_present(s.cells, 0, 0);
    sent();
    writes();
    terminal.feed("\x1b[3;5Hscribbled over\x1b[20;1Hmore"); // something else wrote on the terminal
    platform_repaint_all();
    platform_present(s.cells, 4, 9);
    const std::string again = sent();
    EXPECT_LE(writes(), 2);
    for (int row = 0; row < SCREEN_ROWS; ++row) EXPECT_NE(again.find("row " + std::to_string(100 + row)), std::string::npos) << row;
    expect_screen(s, 4, 9, "after the repaint");
}

// Cells changed anywhere, at the row ends and across the last column, blanks and control
// characters and 8-bit glyphs, the cursor anywhere: the terminal always ends up showing
// exactly the game's screen, each present in one write().
TEST_F(CursesTerminal, TheTerminalShowsTheScreenAfterManySmallChanges) {
    for (const char* locale : {"C", "C.UTF-8"}) {
        setenv("LC_ALL", locale, 1);
        for (const char* terminal_type : {"xterm-256color", "screen", "vt100", "ansi"}) {
            open_as(terminal_type);
            const bool eight_bit_shown = std::string(std::setlocale(LC_CTYPE, nullptr)) != "C";
            std::mt19937 draws(7);
            screen_cells s = numbered_rows('#');
            for (int frame = 0; frame < 300; ++frame) {
                // changes at the row ends, in the middle, several in a row, or none at all
                const int changes = static_cast<int>(draws() % 6);
                for (int i = 0; i < changes; ++i) {
                    int row = static_cast<int>(draws() % SCREEN_ROWS);
                    int col = static_cast<int>(draws() % 4 == 0 ? (draws() % 2) * (SCREEN_COLUMNS - 1) : draws() % SCREEN_COLUMNS);
                    // 0 cells and control characters show as blanks; so does an 8-bit glyph
                    // where the locale cannot show it
                    const uint16_t symbols[] = {'.', '@', 'k', 0, 7, ' ', '#', eight_bit_shown ? uint16_t{'.'} : uint16_t{233}};
                    const int run = draws() % 5 == 0 ? static_cast<int>(draws() % 30) : 1;
                    const uint16_t symbol = symbols[draws() % 8];
                    for (int k = 0; k < run && col + k < SCREEN_COLUMNS; ++k) s.cells[row * SCREEN_COLUMNS + col + k] = symbol;
                }
                if (frame % 97 == 0) platform_repaint_all();
                const int cursor_row = static_cast<int>(draws() % SCREEN_ROWS);
                const int cursor_col = static_cast<int>(draws() % SCREEN_COLUMNS);
                platform_present(s.cells, cursor_row, cursor_col);
                sent();
                ASSERT_LE(writes(), 1) << terminal_type << " frame " << frame;
                ASSERT_NO_FATAL_FAILURE(expect_screen(s, cursor_row, cursor_col, std::string(terminal_type) + " " + locale + " frame " + std::to_string(frame)));
            }
            TearDown();
            output = input = nullptr;
            read_up_to = 0;
            writes_seen = 0;
        }
    }
    unsetenv("LC_ALL");
}

TEST_F(CursesTerminal, EightBitCellsAreShownAsTheLocaleEncodesThem) {
    setenv("LC_ALL", "C.UTF-8", 1);
    open_as("xterm-256color");
    unsetenv("LC_ALL");
    screen_cells s;
    s.write(2, 3, "caf\xe9 \xb7 ok");
    platform_present(s.cells, 2, 3);
    const std::string bytes = sent();
    EXPECT_NE(bytes.find("caf\xc3\xa9 \xc2\xb7 ok"), std::string::npos);
    EXPECT_EQ(terminal.text(2).substr(0, 16), "   caf\xc3\xa9 \xc2\xb7 ok  ");
}

TEST_F(CursesTerminal, KeysTypedWhileEchoIsOnAppearAtTheCursor) {
    open_as("xterm-256color");
    screen_cells s;
    s.write(0, 0, "M:\\> ");
    platform_present(s.cells, 0, 5);
    sent();
    terminal_set_echo(true);
    type("dir");
    EXPECT_EQ(keys_waiting(), (std::vector<int>{'d', 'i', 'r'}));
    sent();
    EXPECT_EQ(terminal.text(0).substr(0, 10), "M:\\> dir  ");
    type("\x1b[A"); // an arrow key is no character typed
    EXPECT_EQ(keys_waiting(), (std::vector<int>{0, SCAN_UP}));
    sent();
    EXPECT_EQ(terminal.text(0).substr(0, 10), "M:\\> dir  ");
    terminal_set_echo(false);
    type("x");
    EXPECT_EQ(keys_waiting(), std::vector<int>{'x'});
    sent();
    EXPECT_EQ(terminal.text(0).substr(0, 10), "M:\\> dir  ");
    // the next present knows what the echo left on the terminal
    platform_present(s.cells, 0, 5);
    sent();
    expect_screen(s, 0, 5, "after the echo");
}

TEST_F(CursesTerminal, ShrunkTerminalShowsTheMessageAndThenTheScreenWhole) {
    open_as("xterm-256color");
    screen_cells before = numbered_rows('a');
    platform_present(before.cells, 3, 4);
    sent();

    resize(20, 60);
    type("x");
    EXPECT_EQ(keys_waiting(), std::vector<int>{}) << "a key typed at a screen too small to see is dropped";
    EXPECT_NE(sent().find(PLATFORM_TOO_SMALL_TEXT), std::string::npos);
    EXPECT_EQ(terminal.text(0).substr(0, 30), std::string(PLATFORM_TOO_SMALL_TEXT) + "   ");
    EXPECT_EQ(terminal.text(1), std::string(60, ' '));
    screen_cells during = numbered_rows('b');
    platform_present(during.cells, 5, 6);
    EXPECT_EQ(sent().find("row"), std::string::npos) << "the game's screen is not drawn over the message";
    type("\x03");
    EXPECT_EQ(keys_waiting(), std::vector<int>{3}) << "the break key still counts";

    resize(24, 80);
    EXPECT_EQ(keys_waiting(), std::vector<int>{});
    const std::string back = sent();
    for (int row = 0; row < SCREEN_ROWS; ++row) EXPECT_NE(back.find("row " + std::to_string(100 + row)), std::string::npos) << row;
    expect_screen(during, 5, 6, "the screen presented while too small comes back");
    type("y");
    EXPECT_EQ(keys_waiting(), std::vector<int>{'y'});
}

TEST_F(CursesTerminal, ResizeWithinTheGamesSizeRepaintsEverything) {
    open_as("xterm-256color");
    screen_cells s = numbered_rows('c');
    platform_present(s.cells, 0, 0);
    sent();
    resize(30, 100);
    terminal.feed("\x1b[2;70Hleft over by the resize");
    EXPECT_EQ(keys_waiting(), std::vector<int>{});
    const std::string again = sent();
    for (int row = 0; row < SCREEN_ROWS; ++row) EXPECT_NE(again.find("row " + std::to_string(100 + row)), std::string::npos) << row;
    expect_screen(s, 0, 0, "after the resize");
    EXPECT_EQ(terminal.text(1).substr(SCREEN_COLUMNS), std::string(20, ' ')) << "the rest of the terminal is blank";
}

struct sequence_case {
    const char* bytes;
    // In the form keys_waiting returns: {27, 0, SCAN_HOME} is an escape key followed by Home.
    std::vector<int> keys;
    bool shifted; // of the last key
};

// The keypad in application mode, cursor keys in both modes and with shift, the grey keys and
// the keypad's Enter: whether curses knows them on the terminal or not, they are the same keys.
TEST_F(CursesTerminal, KeypadAndCursorSequencesAreTheirKeysOnAnyTerminal) {
    const sequence_case cases[] = {
        {"\x1bOw", {0, SCAN_HOME}, false},     {"\x1bOx", {0, SCAN_UP}, false},
        {"\x1bOy", {0, SCAN_PAGE_UP}, false},  {"\x1bOt", {0, SCAN_LEFT}, false},
        {"\x1bOu", {0, SCAN_CENTRE}, false},   {"\x1bOv", {0, SCAN_RIGHT}, false},
        {"\x1bOq", {0, SCAN_END}, false},      {"\x1bOr", {0, SCAN_DOWN}, false},
        {"\x1bOs", {0, SCAN_PAGE_DOWN}, false}, {"\x1bOp", {0, SCAN_INSERT}, false},
        {"\x1bOn", {0, SCAN_DELETE}, false},   {"\x1bOm", {0, SCAN_GREY_MINUS}, false},
        {"\x1bOk", {0, SCAN_GREY_PLUS}, false}, {"\x1bOM", {13}, false},
        {"\x1bOj", {'*'}, false},              {"\x1bOo", {'/'}, false},
        {"\x1bOA", {0, SCAN_UP}, false},       {"\x1b[B", {0, SCAN_DOWN}, false},
        {"\x1b[1;2A", {0, SCAN_UP}, true},     {"\x1b[1;2D", {0, SCAN_LEFT}, true},
        {"\x1b[5~", {0, SCAN_PAGE_UP}, false}, {"\x1b[6;2~", {0, SCAN_PAGE_DOWN}, true},
        {"\x1b[2~", {0, SCAN_INSERT}, false},  {"\x1b[3~", {0, SCAN_DELETE}, false},
        // a lone escape, escape and a letter (a meta key), two escapes before a key
        {"\x1b", {27}, false},                 {"\x1bh", {27, 'h'}, false},
        {"\x1b\x1bOw", {27, 0, SCAN_HOME}, false},
        // the two-key sequences end where the next key starts
        {"\x1bOwy", {0, SCAN_HOME, 'y'}, false},
    };
    for (const char* terminal_type : {"screen", "xterm-256color"}) {
        open_as(terminal_type);
        for (const auto& c : cases) {
            type(c.bytes);
            // Adding 1 skips the escape byte, so a failure message does not send a control
            // sequence to the screen it is printed on. Each case must leave no key behind, or it
            // would turn up in the next one.
            EXPECT_EQ(keys_waiting(), c.keys) << terminal_type << " " << c.bytes + 1;
            EXPECT_EQ(terminal_key_shifted(), c.shifted) << terminal_type << " " << c.bytes + 1;
        }
        close_input();
        EXPECT_EQ(terminal_read_key(), PLATFORM_END_OF_INPUT) << terminal_type;
        // Closes this terminal so that the loop can open the next type. The test framework calls
        // TearDown once more at the end, so the streams are cleared to keep them from being closed
        // twice, and terminal_close has to bear a second call. The offset starts again because
        // open_as makes a new, empty output file.
        TearDown();
        output = input = nullptr;
        read_up_to = 0;
    }
}

} // namespace
