// The curses backend on a file and a pipe instead of a terminal: what it sends, what curses
// holds after it, how the screen comes back after a resize, and how the bytes a terminal sends
// become keys.
#include "platform/terminal.h"

// Has to be defined before curses.h is included, so that the header declares the wide character
// calls such as mvinnwstr, which curses_row uses.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#undef lines
#undef columns

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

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

// Runs the terminal backend with a temporary file as its output and a pipe as its keyboard. A test
// calls open_as first, puts bytes into the pipe with type, and reads the effect from sent,
// keys_waiting or curses itself.
struct CursesTerminal : game_test {
    std::FILE* output = nullptr;
    std::FILE* input = nullptr;
    int key_pipe[2] = {-1, -1};
    // Offset in output up to which sent has already handed out the bytes; it belongs to one output
    // file and goes back to 0 with a new one.
    long read_up_to = 0;

    void open_as(const char* terminal_type) {
        output = std::tmpfile();
        ASSERT_NE(output, nullptr);
        ASSERT_EQ(pipe(key_pipe), 0);
        // The stream takes over the read end, so closing input closes key_pipe[0] too; only the
        // write end is closed by number.
        input = fdopen(key_pipe[0], "r");
        platform_use_backend(platform_backend::terminal);
        ASSERT_EQ(terminal_open_on(output, input, terminal_type), open_result::ok);
        // Throws away what opening the terminal sent, so the test's first call of sent returns
        // only what the test caused.
        sent();
    }
    // The terminal is closed while its two streams are still open, and the locale goes back to "C"
    // for the tests that follow. The last test also calls this by hand between terminals.
    void TearDown() override {
        terminal_close();
        platform_use_backend(platform_backend::headless);
        std::setlocale(LC_ALL, "C");
        if (output != nullptr) std::fclose(output);
        if (input != nullptr) std::fclose(input);
        if (key_pipe[1] >= 0) close(key_pipe[1]);
    }
    // What went to the terminal since the last call.
    std::string sent() {
        std::string bytes;
        char buffer[4096];
        ssize_t n;
        // pread takes its own offset and leaves the file position alone, so reading here does not
        // disturb where the terminal's next output is written.
        while ((n = pread(fileno(output), buffer, sizeof buffer, read_up_to)) > 0) {
            bytes.append(buffer, static_cast<size_t>(n));
            read_up_to += n;
        }
        return bytes;
    }
    void type(const std::string& bytes) { ASSERT_EQ(write(key_pipe[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    void close_input() {
        close(key_pipe[1]);
        // Marks the write end as closed, so that TearDown does not close the same number again.
        key_pipe[1] = -1;
    }
    // Every key that is waiting, as the game reads them.
    std::vector<int> keys_waiting() {
        // A key with a scan code adds two entries, 0 and then the code, so Home comes out as {0,
        // SCAN_HOME}.
        std::vector<int> keys;
        while (terminal_key_waiting()) keys.push_back(terminal_read_key());
        return keys;
    }
    // What curses holds on a row, blanks and all (the curses cursor moves there).
    static std::string curses_row(int row) {
        wchar_t text[SCREEN_COLUMNS + 1] = {};
        mvinnwstr(row, 0, text, SCREEN_COLUMNS);
        std::string line;
        // A character outside ASCII becomes '?', which does not equal the blank expected_row gives
        // for a cell outside 32 to 126.
        for (int col = 0; col < SCREEN_COLUMNS && text[col] != 0; ++col) line += text[col] < 128 ? static_cast<char>(text[col]) : '?';
        line.resize(SCREEN_COLUMNS, ' ');
        return line;
    }
    static std::string expected_row(const screen_cells& s, int row) {
        std::string line;
        for (int col = 0; col < SCREEN_COLUMNS; ++col) {
            uint16_t c = s.cells[row * SCREEN_COLUMNS + col];
            // Only 32 to 126 are kept as they are: a cell of 0 or 7 is expected as a blank, '@' as
            // itself.
            line += c >= 32 && c < 127 ? static_cast<char>(c) : ' ';
        }
        return line;
    }
};

TEST_F(CursesTerminal, OnlyTheCellsThatChangedAreSent) {
    open_as("xterm-256color");
    screen_cells s = numbered_rows('.');
    platform_present(s.cells, 0, 0);
    const std::string first = sent();
    for (int row = 0; row < SCREEN_ROWS; ++row) EXPECT_NE(first.find("row " + std::to_string(100 + row)), std::string::npos) << row;

    s.write(5, 40, "Z");
    platform_present(s.cells, 0, 0);
    const std::string one_cell = sent();
    EXPECT_NE(one_cell.find('Z'), std::string::npos);
    EXPECT_EQ(one_cell.find("row"), std::string::npos) << "an unchanged row was sent again";
    EXPECT_LT(one_cell.size(), 24u) << "a cursor move there and back and the one cell";

    platform_present(s.cells, 0, 0);
    EXPECT_EQ(sent(), "") << "nothing changed, nothing sent";

    // The cells are the same as before and only the cursor differs, so something must be sent, but
    // no cell text.
    platform_present(s.cells, 7, 12);
    const std::string cursor_only = sent();
    EXPECT_FALSE(cursor_only.empty());
    EXPECT_EQ(cursor_only.find('Z'), std::string::npos);
    int y = -1, x = -1;
    // getyx is a macro that assigns to its arguments, hence no addresses.
    getyx(stdscr, y, x);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(x, 12);
}

TEST_F(CursesTerminal, RepaintAllSendsEveryCellAgain) {
    open_as("xterm-256color");
    screen_cells s = numbered_rows('.');
    platform_present(s.cells, 0, 0);
    sent();
    platform_repaint_all();
    platform_present(s.cells, 0, 0);
    const std::string again = sent();
    for (int row = 0; row < SCREEN_ROWS; ++row) EXPECT_NE(again.find("row " + std::to_string(100 + row)), std::string::npos) << row;
}

TEST_F(CursesTerminal, CursesHoldsTheLastScreenAfterManySmallChanges) {
    open_as("xterm-256color");
    // The fixed seed gives the same draws on every run, so a failing frame can be reproduced.
    std::mt19937 draws(7);
    screen_cells s = numbered_rows('#');
    for (int frame = 0; frame < 300; ++frame) {
        // changes at the row ends, in the middle, several in a row, or none at all
        const int changes = static_cast<int>(draws() % 6);
        for (int i = 0; i < changes; ++i) {
            int row = static_cast<int>(draws() % SCREEN_ROWS);
            // About one change in four lands on column 0 or the last column, (draws() % 2) *
            // (SCREEN_COLUMNS - 1); the others fall anywhere in the row.
            int col = static_cast<int>(draws() % 4 == 0 ? (draws() % 2) * (SCREEN_COLUMNS - 1) : draws() % SCREEN_COLUMNS);
            // 0 cells and control characters show as blanks
            const uint16_t symbols[] = {'.', '@', 'k', 0, 7, ' ', '#'};
            s.cells[row * SCREEN_COLUMNS + col] = symbols[draws() % 7];
        }
        platform_present(s.cells, static_cast<int>(draws() % SCREEN_ROWS), static_cast<int>(draws() % SCREEN_COLUMNS));
        // Rows are compared only after frames 49, 99 and so on up to 299, six times in all, so a
        // mistake has to survive until then to be seen. curses_row moves the curses cursor, and
        // the next present has to cope with that as well.
        if (frame % 50 != 49) continue;
        for (int row = 0; row < SCREEN_ROWS; ++row) ASSERT_EQ(curses_row(row), expected_row(s, row)) << "frame " << frame << " row " << row;
    }
}

TEST_F(CursesTerminal, ShrunkTerminalShowsTheMessageAndThenTheScreenWhole) {
    open_as("xterm-256color");
    screen_cells before = numbered_rows('a');
    platform_present(before.cells, 3, 4);
    sent();

    // Resizes curses directly, with no real window involved; the backend deals with the new size
    // when keys_waiting next asks for keys.
    resizeterm(20, 60);
    type("x");
    EXPECT_EQ(keys_waiting(), std::vector<int>{}) << "a key typed at a screen too small to see is dropped";
    EXPECT_NE(sent().find(PLATFORM_TOO_SMALL_TEXT), std::string::npos);
    screen_cells during = numbered_rows('b');
    platform_present(during.cells, 5, 6);
    EXPECT_EQ(sent().find("row"), std::string::npos) << "the game's screen is not drawn over the message";
    type("\x03");
    EXPECT_EQ(keys_waiting(), std::vector<int>{3}) << "the break key still counts";

    resizeterm(24, 80);
    // No key comes out, but this call is what makes the backend notice the size and draw again, so
    // it must come before the checks of cursor and rows. The cursor expected is 5, 6 from the
    // screen presented while the message was up, not the earlier 3, 4.
    EXPECT_EQ(keys_waiting(), std::vector<int>{});
    int y = -1, x = -1;
    getyx(stdscr, y, x);
    EXPECT_EQ(y, 5);
    EXPECT_EQ(x, 6);
    const std::string back = sent();
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        EXPECT_NE(back.find("row " + std::to_string(100 + row)), std::string::npos) << row;
        EXPECT_EQ(curses_row(row), expected_row(during, row)) << "the screen presented while too small comes back";
    }
    type("y");
    EXPECT_EQ(keys_waiting(), std::vector<int>{'y'});
}

TEST_F(CursesTerminal, ResizeWithinTheGamesSizeRepaintsEverything) {
    open_as("xterm-256color");
    screen_cells s = numbered_rows('c');
    platform_present(s.cells, 0, 0);
    sent();
    // Larger than before, so there is no message, yet all rows must go out again although no cell
    // changed.
    resizeterm(30, 100);
    EXPECT_EQ(keys_waiting(), std::vector<int>{});
    const std::string again = sent();
    for (int row = 0; row < SCREEN_ROWS; ++row) EXPECT_NE(again.find("row " + std::to_string(100 + row)), std::string::npos) << row;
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
