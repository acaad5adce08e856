// The options screen of "=": its rows and its keys, the screen brought back after it, a
// change that steers the very next command, and an option that a save keeps.
#include "game/options_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "game/command_dispatch.h"
#include "game/game_state.h"
#include "persist/save_file.h"
#include "persist/save_test_support.h"
#include "platform/headless.h"
#include "test_support.h"

namespace {

// Drives the options screen with scripted keys and checks the rows it draws, the cursor, the flags
// in player_options and what lasts after it closes. The fixture installs a key source that answers
// from keys_to_answer and notes the cursor at each read; once the keys run out it answers ESC, so
// a script need not end with one. Some tests open the screen directly, others send '=' through
// read_command and dispatch_command to cover the way back into the game.
constexpr int ESC = 27;

// The screen row an option is shown on, built from its label and value.
std::string option_line(int option, bool on) {
    char line[81];
    // The label is padded to 38 characters and ": " takes two more, so the value starts at column
    // 40.
    std::snprintf(line, sizeof line, "%-38s: %s", option_table[option].label, on ? "yes" : "no");
    return line;
}

// Where the cursor stood at each key the screen read, as (row, column).
std::vector<std::pair<int, int>> cursors;
// Globals outlive a test, so SetUp empties this queue and the cursor list.
std::vector<int> keys_to_answer;
int answer_and_note_cursor() {
    // Noted before the key is chosen, so the closing ESC leaves an entry too: n scripted keys give
    // n + 1 positions.
    cursors.emplace_back(headless_cursor_row, headless_cursor_col);
    if (keys_to_answer.empty()) return ESC;
    const int key = keys_to_answer.front();
    keys_to_answer.erase(keys_to_answer.begin());
    return key;
}

struct OptionsScreen : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"#####", "#.@.#", "#####"});
        cursors.clear();
        keys_to_answer.clear();
        headless_key_source = answer_and_note_cursor;
    }
    // Leaves player_options alone, so a caller sets the starting flags first or sees those already
    // in force.
    void press(std::vector<int> keys) {
        keys_to_answer = std::move(keys);
        cursors.clear();
        options_screen();
    }
};

TEST_F(OptionsScreen, EachOptionOnItsRowWithTheValueAtColumn40) {
    player_options = {};
    press({});
    EXPECT_EQ(screen_row(0), "  ESC when finished, y/n to set options, <return> or - to move cursor");
    const option_settings start{};
    for (int option = 0; option < OPTION_COUNT; ++option) {
        const bool on = start.*option_table[option].flag;
        EXPECT_EQ(screen_row(option + 1), option_line(option, on));
        // substr stops at the end of the row, so "no" compares equal although three characters are
        // asked for.
        EXPECT_EQ(screen_row(option + 1).substr(OPTION_VALUE_COLUMN, 3), on ? "yes" : "no");
    }
    // Spelled out in full because option_line takes its labels from the same table as the screen
    // and would follow a wrong label there.
    EXPECT_EQ(screen_row(1), "Running: cut known corners            : yes");
    EXPECT_EQ(screen_row(7), "Rogue like commands                   : yes");
    EXPECT_EQ(screen_row(12), "") << "the row under the options is cleared";
    ASSERT_EQ(cursors.size(), 1u);
    EXPECT_EQ(cursors[0], std::make_pair(1, OPTION_VALUE_COLUMN)) << "the cursor starts on the first value";
}

TEST_F(OptionsScreen, KeysMoveTheCursorAndSetTheFlags) {
    // Rows count from 1 under the help line but options from 0, so option 10 is on row 11.
    struct key_case {
        const char* what;
        std::vector<int> keys;
        int expected_row;    // where the cursor stands for the last key
        int changed_option;  // -1: none
        bool changed_to;
    };
    // Every case starts on row 1. In the second, '-' wraps to row 11, y sets option 10 there and
    // the move down wraps back to row 1.
    const key_case cases[] = {
        {"minus on the first row goes to the last", {'-'}, 11, -1, false},
        {"y on the last row sets it and goes to the first", {'-', 'y'}, 1, 10, true},
        {"n sets the flag off and moves down", {'n'}, 2, 0, false},
        {"Y and N count as y and n", {'N'}, 2, 0, false},
        {"return, line feed and space move without a change", {'\r', '\n', ' '}, 4, -1, false},
        {"minus moves up", {' ', ' ', '-'}, 2, -1, false},
        {"another key rings the bell and stays", {'q'}, 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player_options = {};
        player_options.display_rest_repeat_counts = false; // so that the y of row 11 changes it
        option_settings before = player_options;
        // The bell count runs on across the cases, so only the difference counts.
        const int bells = headless_bell_count;
        press(c.keys);
        ASSERT_EQ(cursors.size(), c.keys.size() + 1);
        EXPECT_EQ(cursors.back(), std::make_pair(c.expected_row, OPTION_VALUE_COLUMN));
        if (c.changed_option >= 0) {
            // Changing just this flag in the copy lets the loop below also prove that no other
            // option moved.
            before.*option_table[c.changed_option].flag = c.changed_to;
            EXPECT_EQ(screen_row(c.changed_option + 1), option_line(c.changed_option, c.changed_to));
        }
        for (int option = 0; option < OPTION_COUNT; ++option)
            EXPECT_EQ(player_options.*option_table[option].flag, before.*option_table[option].flag) << option_table[option].label;
        EXPECT_EQ(headless_bell_count - bells, c.keys == std::vector<int>{'q'} ? 1 : 0);
    }
}

TEST_F(OptionsScreen, EscapeKeepsTheChangesAndTheScreenComesBack) {
    const std::string before = screen_text();
    command_state.no_time_taken = 0;
    // Five spaces go from row 1 to row 6, y sets option 5 and steps to row 7, a space passes it,
    // and the last y sets option 7 on row 8.
    keys_to_answer = {' ', ' ', ' ', ' ', ' ', 'y', ' ', 'y'}; // pick-up prompt and weights on
    headless_push_key('=');
    dispatch_command(read_command());
    EXPECT_TRUE(player_options.prompt_pick_up);
    EXPECT_TRUE(player_options.show_weights);
    EXPECT_EQ(screen_text(), before);
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(OptionsScreen, TheOriginalKeysServeTheVeryNextCommand) {
    // Five times up from row 1 passes rows 11, 10, 9 and 8 and stops on row 7.
    keys_to_answer = {'-', '-', '-', '-', '-', 'n'}; // up from the first row to "Rogue like commands"
    headless_push_key('=');
    dispatch_command(read_command());
    ASSERT_FALSE(player_options.rogue_key_set);
    headless_push_key('2');
    EXPECT_EQ(read_command(), 'j') << "2 steps south with the original keys";
}

TEST_F(OptionsScreen, AnOptionSetIsSavedAndRestored) {
    temp_directory dir;
    make_saved_character(1, 7);
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    keys_to_answer = {' ', ' ', ' ', ' ', ' ', 'y', ' ', ' ', 'y', 'n'}; // pick-up prompt, seams on, no bell
    options_screen();
    const option_settings chosen = player_options;
    ASSERT_TRUE(chosen.prompt_pick_up && chosen.highlight_mineral_seams && !chosen.beep_for_invalid_character);
    ASSERT_TRUE(write_save_file());

    // Wipes the options in memory, so the values compared below can only come from the file.
    reset_game_state();
    screen_setup();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    ASSERT_FALSE(player_options.prompt_pick_up) << "a new game starts without it";
    // With its script used up, the test's source could only answer ESC, so it is taken away during
    // the restore.
    headless_key_source = nullptr;
    const restore_outcome outcome = run_restore();
    ASSERT_TRUE(outcome.alive);
    for (int option = 0; option < OPTION_COUNT; ++option)
        EXPECT_EQ(player_options.*option_table[option].flag, chosen.*option_table[option].flag) << option_table[option].label;
    headless_key_source = answer_and_note_cursor;
    press({});
    EXPECT_EQ(screen_row(6), "Prompt to pick up objects             : yes");
    EXPECT_EQ(screen_row(10), "Beep for invalid character            : no");
}

} // namespace
