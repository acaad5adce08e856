/*
 * Drives the text output layer on the headless platform, whose bell, clock, key queue and
 * presented rows can be read back as plain variables. Text goes into an 80 by 24 window first; a
 * position that cannot take it turns into an error report on row 0, which also touches the pending
 * message, the bell and the clock. Fixture tests begin with the screen already open, while the
 * setup failure test opens it by hand. Clock checks compare two readings, so they do not depend on
 * where the clock starts.
 */
#include "console/screen_output.h"

#include <gtest/gtest.h>

#include <string>

#include "console/message_line.h"
#include "console/player_options.h"
#include "dungeon/map_view.h"
#include "game/game_state.h"
#include "test_support.h"

namespace {

struct ScreenOutput : game_test {};

TEST_F(ScreenOutput, PutBufferCutsAtColumn79) {
    const std::string text(100, 't');
    struct cut_case { int row, column; std::string expected; };
    // Column 79 is kept for the terminating 0, so 79 - column characters survive: from column 70
    // that is 9 of the 100.
    const cut_case cases[] = {
        {2, 0, std::string(79, 't')},
        {3, 70, std::string(70, ' ') + std::string(9, 't')},
        {4, 79, ""},  // only the terminating 0 fits
        {5, 200, ""}, // a column past the edge is taken as 79
    };
    for (const auto& c : cases) {
        put_buffer(text.c_str(), c.row, c.column);
        EXPECT_EQ(screen_row(c.row), c.expected) << c.row;
    }
    EXPECT_EQ(headless_bell_count, 0);
}

TEST_F(ScreenOutput, TextThatDoesNotFitIsReportedAndNothingWritten) {
    struct error_case { const char* text; int row, column; const char* report; };
    const error_case cases[] = {
        {"x", 24, 0, "error in put_buffer, row = 24 col = 0"},
        {"x", -1, 3, "error in put_buffer, row = -1 col = 3"},
        {"x", 5, -2, "error in put_buffer, row = 5 col = -2"},
        {"the last row", 23, 70, "error in put_buffer, row = 23 col = 70"}, // cut at column 79, its 0 needs the last cell
        {"x", 23, 79, "error in put_buffer, row = 23 col = 79"},
    };
    for (const auto& c : cases) {
        // Starting over for each case is what lets the bell count below be exactly 1 every time.
        reset_game_state();
        screen_setup();
        // No key is queued, so a report that stopped to have this message acknowledged would find
        // nothing to read.
        print_message("pending");
        put_buffer("The status column", 1, 0);
        const uint32_t before = headless_ticks;
        put_buffer(c.text, c.row, c.column);
        EXPECT_EQ(screen_row(0), c.report);
        EXPECT_EQ(screen_row(1), "The status column") << "the report ends on its own row";
        EXPECT_EQ(screen_row(23), "");
        EXPECT_FALSE(screen_output_state.message_pending) << "the report replaces the pending message without a pause";
        EXPECT_EQ(headless_bell_count, 1);
        EXPECT_EQ(headless_ticks - before, 2000u) << "the report stays two seconds";
    }
}

TEST_F(ScreenOutput, ReportBellFollowsTheOption) {
    player_options.beep_for_invalid_character = false;
    // Row 30 is off the screen, so this takes the report path, and only the option keeps the bell
    // silent.
    put_buffer("x", 30, 0);
    EXPECT_EQ(headless_bell_count, 0);
    ring_bell();
    EXPECT_EQ(headless_bell_count, 0);
    player_options.beep_for_invalid_character = true;
    // Cleared by hand so that the flag found set below can only come from ring_bell.
    screen_output_state.screen_changed = 0;
    ring_bell();
    EXPECT_EQ(headless_bell_count, 1);
    EXPECT_TRUE(screen_output_state.screen_changed);
}

TEST_F(ScreenOutput, RowTwentyThreeTakesTextEndingBeforeColumn79) {
    // The terminating 0 lands in column 11, well short of the last cell, so row 0 stays free of a
    // report.
    put_buffer("Hit any key", 23, 0);
    EXPECT_EQ(screen_row(23), "Hit any key");
    EXPECT_EQ(screen_row(0), "");
}

TEST_F(ScreenOutput, MapPositionsGoThroughThePanel) {
    map_view.panel_top = 22;
    map_view.panel_left = 33;
    print_map_char('@', 25, 40);
    EXPECT_EQ(screen_row(4), std::string(20, ' ') + "@"); // row 25-22+1, column 40-33+13
    // The same shift as for printing: row 30-22+1 = 9, column 50-33+13 = 30.
    move_cursor_relative(30, 50);
    EXPECT_EQ(cursor_row(), 9);
    EXPECT_EQ(cursor_col(), 30);
}

TEST_F(ScreenOutput, MapPositionsOffTheScreenAreReported) {
    map_view.panel_top = 0;
    map_view.panel_left = 0;
    // With the panel at 0,0 only the fixed offsets apply: 40+1 = 41 and 10+13 = 23. The report
    // gives these screen positions, not the map's.
    print_map_char('#', 40, 10);
    EXPECT_EQ(screen_row(0), "error in print, row = 41 col = 23");
    print_message("pending");
    // Unlike the put_buffer report, this one waits for the pending message to be acknowledged, so
    // a key must be queued beforehand.
    type_keys(" ");
    move_cursor_relative(0, 100);
    EXPECT_EQ(screen_row(0), "error in move_cursor_relative, row = 1 col = 113");
    EXPECT_EQ(headless_keys_waiting(), 0) << "the pending message was acknowledged first";
}

TEST_F(ScreenOutput, SaveAreaKeepsTheScreen) {
    put_buffer("the dungeon", 5, 5);
    screen_to_save_area();
    // Clearing and then writing elsewhere makes the restore prove both halves: row 5 must return
    // and row 1 must vanish.
    clear_screen_all();
    put_buffer("an inventory list", 1, 0);
    screen_from_save_area();
    EXPECT_EQ(screen_row(5), "     the dungeon");
    EXPECT_EQ(screen_row(1), "");
    EXPECT_EQ(headless_presented_row(5).substr(5, 11), "the dungeon") << "and it is shown at once";
}

TEST_F(ScreenOutput, SetupOpensAnEmptyScreenWithEchoOff) {
    EXPECT_TRUE(screen_output_state.terminal_ready);
    EXPECT_TRUE(headless_screen_open);
    EXPECT_FALSE(headless_echo_on);
    // 23 newlines separate 24 empty rows; the save area below has 24 * 80 = 1920 cells.
    EXPECT_EQ(screen_text(), std::string(23, '\n'));
    EXPECT_EQ(screen_output_state.save_area.cells.size(), 1920u);
}

TEST(ScreenSetupFailure, TerminalProblemsEndWithStatusOne) {
    struct failure_case { open_result result; const char* message; };
    const failure_case cases[] = {
        {open_result::too_small, "Screen too small for vorda.\n"},
        {open_result::failed, "Error allocating screen in curses package.\n"},
    };
    for (const auto& c : cases) {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
        // Set after the backend is chosen and the state reset, so it is the last word before
        // screen_setup opens the screen.
        headless_open_result = c.result;
        EXPECT_EQ(expect_exit([] { screen_setup(); }), 1);
        EXPECT_EQ(headless_stdout, c.message);
        EXPECT_FALSE(screen_output_state.terminal_ready);
    }
}

TEST_F(ScreenOutput, RestoreShowsTheLastScreenThenHandsBack) {
    put_buffer("last words", 3, 0);
    const uint32_t before = headless_ticks;
    restore_console();
    EXPECT_EQ(headless_presented_row(3).substr(0, 10), "last words");
    EXPECT_EQ(headless_ticks - before, 2000u);
    EXPECT_FALSE(headless_screen_open);
    EXPECT_FALSE(screen_output_state.terminal_ready);
    // Counted after the first restore, which had to present the last screen; the second call must
    // add no further present.
    const int presents = headless_present_count;
    restore_console(); // a second time does nothing
    EXPECT_EQ(headless_present_count, presents);
}

TEST_F(ScreenOutput, DelayWaitsOnTheClock) {
    const uint32_t before = headless_ticks;
    // The argument is in seconds and the clock in milliseconds, so 3 adds 3000 and 0 adds nothing.
    delay(3);
    EXPECT_EQ(headless_ticks - before, 3000u);
    delay(0);
    EXPECT_EQ(headless_ticks - before, 3000u);
}

} // namespace
