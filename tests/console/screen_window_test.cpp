/*
 * Checks the character window beneath the screen output: a flat array of 16-bit cells with a
 * linear cursor, row * 80 + column. Moving places the cursor, adding text or characters writes
 * there and advances it, and flushing hands cells and cursor to the platform. Text stores a
 * terminating 0 and leaves the cursor behind it. Erasing moves the cursor too, and after a whole
 * erase it stands at 1920, past the last cell, so a move must come before the next write.
 */
#include "console/screen_window.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

struct ScreenWindow : game_test {};

// Reads the raw code instead of a row's text, so that a 0 can be told from a space.
uint16_t cell(int row, int col) { return screen_window_state.main_window.cells[row * SCREEN_WIDTH + col]; }

TEST_F(ScreenWindow, FreshWindowHoldsZerosNotSpaces) {
    screen_window w{};
    ASSERT_TRUE(window_create(w, 80, 24));
    EXPECT_EQ(window_cell_count(w), 1920u);
    EXPECT_EQ(window_rows(w), 24u);
    for (uint16_t c : w.cells) ASSERT_EQ(c, 0);
}

TEST_F(ScreenWindow, TextLeavesZeroAfterItAndCursorPastTheZero) {
    // Fills the window with spaces, so the 0 found at column 8 must have come from the text. The
    // cursor is then past the end, hence the move.
    window_erase(0);
    ASSERT_TRUE(window_move(2, 5));
    ASSERT_TRUE(window_add_text("abc"));
    EXPECT_EQ(cell(2, 4), ' ');
    EXPECT_EQ(cell(2, 5), 'a');
    EXPECT_EQ(cell(2, 7), 'c');
    EXPECT_EQ(cell(2, 8), 0);
    EXPECT_EQ(cursor_row(), 2);
    EXPECT_EQ(cursor_col(), 9);
}

TEST_F(ScreenWindow, TerminatorMayNotTakeTheLastCell) {
    struct text_case { int row, col, length; bool fits; };
    // The 0 may go no further than index 1918. Row 23 starts at 1840, so 79 characters would put
    // it at 1919 and fail, while 78 put it at 1918. From row 22, 80 characters put it at 1760+80 =
    // 1840, the first cell of row 23, which is allowed.
    const text_case cases[] = {
        {23, 0, 79, false}, {23, 0, 78, true}, {23, 1, 78, false}, {22, 0, 79, true}, {22, 0, 80, true},
    };
    for (auto c : cases) {
        window_erase(0);
        ASSERT_TRUE(window_move(c.row, c.col));
        EXPECT_EQ(window_add_text(std::string(c.length, 'x').c_str()), c.fits) << c.row << "," << c.col << " len " << c.length;
    }
}

TEST_F(ScreenWindow, NewlineStartsTheNextRow) {
    window_erase(0);
    ASSERT_TRUE(window_move(3, 10));
    // Only the end of the whole text gets a 0: "cd" fills columns 0 and 1, the 0 takes column 2
    // and the cursor stops at 3.
    ASSERT_TRUE(window_add_text("ab\ncd"));
    EXPECT_EQ(screen_row(3), std::string(10, ' ') + "ab");
    EXPECT_EQ(cell(3, 10), 'a');
    EXPECT_EQ(cell(3, 12), ' '); // the newline writes nothing where it stands
    EXPECT_EQ(cell(4, 0), 'c');
    EXPECT_EQ(cell(4, 1), 'd');
    EXPECT_EQ(cell(4, 2), 0);
    EXPECT_EQ(cursor_row(), 4);
    EXPECT_EQ(cursor_col(), 3);
}

TEST_F(ScreenWindow, PiecesBeforeAFailureStay) {
    window_erase(0);
    ASSERT_TRUE(window_move(23, 0));
    // A false result does not mean an unchanged window: pieces are written one by one, and earlier
    // ones are not taken back.
    EXPECT_FALSE(window_add_text("keep\nno room"));
    // "keep" fitted on row 23; the second piece had no row left
    EXPECT_EQ(cell(23, 0), 'k');
    EXPECT_EQ(cell(23, 3), 'p');
}

TEST_F(ScreenWindow, HighBytesBecomeTheSameCodePoint) {
    ASSERT_TRUE(window_move(0, 0));
    // Where char is signed this value is -78, and widening it directly would store 0xFFB2 instead
    // of 0x00B2.
    ASSERT_TRUE(window_add_char(static_cast<char>(0xB2))); // a signed char still means the byte
    ASSERT_TRUE(window_add_char(0xB2));
    ASSERT_TRUE(window_add_text("\xB2\xFF"));
    EXPECT_EQ(cell(0, 0), 0x00B2);
    EXPECT_EQ(cell(0, 1), 0x00B2);
    EXPECT_EQ(cell(0, 2), 0x00B2);
    EXPECT_EQ(cell(0, 3), 0x00FF);
}

TEST_F(ScreenWindow, AddCharNewlineMovesToNextRowStart) {
    ASSERT_TRUE(window_move(6, 40));
    ASSERT_TRUE(window_add_char('\n'));
    EXPECT_EQ(cursor_row(), 7);
    EXPECT_EQ(cursor_col(), 0);
}

TEST_F(ScreenWindow, EraseModes) {
    struct erase_case { int mode, row, col; int end_row, end_col; int first_cleared, last_cleared; };
    // cells are linear indexes; everything else keeps the marker
    const erase_case cases[] = {
        {2, 5, 0, 6, 0, 400, 479},    // a whole row from its start
        {2, 5, 70, 6, 0, 470, 479},   // to the end of the line
        {1, 22, 10, 24, 0, 1770, 1919},
        {0, 12, 12, 24, 0, 0, 1919},
    };
    for (auto c : cases) {
        // A marker that is neither 0 nor a space shows any cell cleared outside the expected
        // range.
        std::fill(screen_window_state.main_window.cells.begin(), screen_window_state.main_window.cells.end(), 'm');
        ASSERT_TRUE(window_move(c.row, c.col));
        window_erase(c.mode);
        EXPECT_EQ(screen_window_state.main_window.cursor, static_cast<uint32_t>(c.end_row * 80 + c.end_col)) << "mode " << c.mode;
        for (int i = 0; i < 1920; ++i) {
            bool cleared = i >= c.first_cleared && i <= c.last_cleared;
            ASSERT_EQ(screen_window_state.main_window.cells[i], cleared ? ' ' : 'm') << "mode " << c.mode << " cell " << i;
        }
    }
}

TEST_F(ScreenWindow, AfterWholeEraseWritingFailsUntilCursorPlaced) {
    window_erase(0);
    EXPECT_EQ(screen_window_state.main_window.cursor, 1920u);
    EXPECT_FALSE(window_add_char('x'));
    // Even empty text needs a cell for its 0, so it fails here as well.
    EXPECT_FALSE(window_add_text(""));
    ASSERT_TRUE(window_move(0, 0));
    EXPECT_TRUE(window_add_char('x'));
}

TEST_F(ScreenWindow, MoveStaysInsideTheWindow) {
    struct move_case { int row, col; bool ok; };
    // Row and column are checked separately: 0,80 is refused although its linear index, 80, lies
    // inside the window.
    const move_case cases[] = {{0, 0, true}, {23, 79, true}, {0, 80, false}, {24, 0, false}, {-1, 0, false}, {0, -1, false}};
    for (auto c : cases) {
        ASSERT_TRUE(window_move(1, 1));
        EXPECT_EQ(window_move(c.row, c.col), c.ok) << c.row << "," << c.col;
        if (!c.ok) {
            EXPECT_EQ(screen_window_state.main_window.cursor, 81u) << "a refused move leaves the cursor";
        }
    }
}

TEST_F(ScreenWindow, CopyTakesCellsNotCursors) {
    screen_window other{};
    ASSERT_TRUE(window_create(other, 80, 24));
    other.cursor = 7;
    window_move(4, 4);
    window_add_text("copied");
    window_copy(other, screen_window_state.main_window);
    EXPECT_EQ(other.cells[4 * 80 + 4], 'c');
    EXPECT_EQ(other.cursor, 7u);
    // The source and destination are the same window here, and its contents must survive.
    window_copy(screen_window_state.main_window, screen_window_state.main_window); // onto itself: nothing happens
    EXPECT_EQ(cell(4, 4), 'c');
}

TEST_F(ScreenWindow, FlushShowsCellsAndCursor) {
    window_move(10, 20);
    window_add_text("shown");
    window_flush();
    // The sixth character is the terminating 0, presented as a space; the cursor stands after it,
    // at 20+5+1 = 26.
    EXPECT_EQ(headless_presented_row(10).substr(20, 6), "shown ");
    EXPECT_EQ(headless_cursor_row, 10);
    EXPECT_EQ(headless_cursor_col, 26);
}

TEST(ScreenWindowClosed, NothingDrawsBeforeTheConsoleOpens) {
    // No screen_setup follows, so the window has no usable cells: moves and writes return false,
    // and erase and flush pass quietly without presenting.
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    EXPECT_FALSE(window_move(0, 0));
    EXPECT_FALSE(window_add_char('x'));
    EXPECT_FALSE(window_add_text("x"));
    window_erase(0);
    window_flush();
    EXPECT_EQ(headless_present_count, 0);
}

} // namespace
