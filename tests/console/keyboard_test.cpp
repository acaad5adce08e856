#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "game/game_state.h"
#include "persist/save_file.h"
#include "dungeon/turn_state.h"
#include "player/character_state.h"
#include "game/interrupts.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

struct Keyboard : game_test {};

TEST_F(Keyboard, ReadKeyShowsTheScreenAndEndsACount) {
    put_buffer("drawn", 4, 0);
    window_move(4, 2);
    repeat_count = 9;
    screen_changed = 0;
    type_keys("a");
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(headless_presented_row(4).substr(0, 5), "drawn");
    EXPECT_EQ(headless_cursor_row, 4);
    EXPECT_EQ(headless_cursor_col, 2);
    EXPECT_EQ(repeat_count, 0);
    EXPECT_TRUE(screen_changed);
}

TEST_F(Keyboard, ExtendedKeysReadAsTheirScanCode) {
    type_scan_code(SCAN_UP);
    type_scan_code(SCAN_LEFT);
    type_scan_code(SCAN_PAGE_DOWN);
    EXPECT_EQ(read_key(), 'H');
    EXPECT_EQ(read_key(), 'K');
    EXPECT_EQ(read_key(), 'Q');
}

TEST_F(Keyboard, RedrawKeyNeverReachesTheCaller) {
    type_keys("\x12z");
    const int presents = headless_present_count;
    terminal_ready = 0;
    EXPECT_EQ(read_key(), 'z');
    EXPECT_EQ(headless_present_count, presents + 2) << "flushed before the read and again for ^R";
    EXPECT_EQ(headless_full_repaints, 1) << "the second flush rewrites the whole terminal";
    EXPECT_TRUE(terminal_ready);
}

TEST_F(Keyboard, KeypadTablesWithTheBiosSetting) {
    ibmbios_keypad = true;
    struct keypad_case { int rogue; int scan; bool shifted; int key; };
    const keypad_case cases[] = {
        {1, SCAN_HOME, false, 'y'},  {1, SCAN_HOME, true, 'Y'},    {1, SCAN_DOWN, false, 'j'},
        {1, SCAN_DOWN, true, 'J'},   {1, SCAN_GREY_PLUS, false, 16}, {1, SCAN_CENTRE, true, '.'},
        {1, SCAN_INSERT, true, 'i'}, {0, SCAN_HOME, false, '7'},   {0, SCAN_HOME, true, '7'},
        {0, SCAN_GREY_PLUS, false, '\r'}, {0, SCAN_GREY_MINUS, false, '-'}, {0, SCAN_DELETE, false, '.'},
        {0, 59, false, 59}, // not a keypad key: the scan code as it is
    };
    for (auto c : cases) {
        player_options.rogue_key_set = c.rogue;
        type_scan_code(c.scan, c.shifted);
        EXPECT_EQ(read_key(), c.key) << "set " << c.rogue << " scan " << c.scan << " shift " << c.shifted;
    }
    type_keys("k");
    EXPECT_EQ(read_key(), 'k') << "ordinary keys pass unchanged";
}

TEST_F(Keyboard, EndOfInputWithoutACharacterEndsTheProgram) {
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    EXPECT_EQ(end_of_input_count, 1);
    EXPECT_FALSE(headless_screen_open) << "shut down gave the terminal back";
}

TEST_F(Keyboard, EndOfInputOfASavedGameEndsAtOnce) {
    temp_directory dir; // the shut-down records the score there
    headless_record_history(true);
    character_exists = 1;
    game_saved = 1;
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    // the score list's own key reads meet the end of input again
    EXPECT_GE(end_of_input_count, 1);
    EXPECT_TRUE(headless_text_was_shown("Rank  Points Name"));
}

TEST_F(Keyboard, EndOfInputGivesAHundredEscapesThenEndsTheGame) {
    temp_directory dir;
    headless_record_history(true);
    character_exists = 1;
    print_message("pending");
    for (int i = 1; i <= 100; ++i) {
        ASSERT_EQ(read_key(), KEY_CODE_ESCAPE) << i;
        EXPECT_FALSE(message_pending);
    }
    EXPECT_FALSE(character_dead);
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    EXPECT_GE(end_of_input_count, 101);
    EXPECT_TRUE(saved_in_panic);
    EXPECT_TRUE(headless_text_was_shown("Sorry, scores for games restored from panic save files"));
    EXPECT_TRUE(character_dead);
    EXPECT_STREQ(death_cause, "panic: unexpected eof"); // no save file can be written yet
}

TEST_F(Keyboard, EndOfInputMarkInTheQueue) {
    type_keys("a");
    type_end_of_input();
    type_keys("b");
    EXPECT_EQ(headless_keys_waiting(), 1) << "keys after the end are not waiting yet";
    EXPECT_EQ(platform_read_key(), 'a');
    EXPECT_EQ(platform_read_key(), PLATFORM_END_OF_INPUT);
    EXPECT_EQ(platform_read_key(), 'b');
}

TEST_F(Keyboard, EndOfInputInterruptsTheActivityAndReadsAsEscape) {
    character_exists = 1;
    type_keys("a");
    type_end_of_input();
    type_keys("b");
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), KEY_CODE_ESCAPE);
    EXPECT_EQ(end_of_input_count, 1);
    EXPECT_EQ(headless_keys_waiting(), 0) << "interrupting the activity discards waiting keys";
}

TEST_F(Keyboard, FlushInputDiscardsWaitingKeys) {
    type_keys("abc");
    flush_input();
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(end_of_input_count, 0) << "discarding is not reading past the end";
}

TEST_F(Keyboard, YesNoAnswers) {
    struct answer_case { std::string keys; bool yes; };
    const answer_case cases[] = {{"y", true}, {"Y", true}, {"  y", true}, {"n", false}, {"\x1b", false}, {"q", false}, {" N", false}};
    for (const auto& c : cases) {
        type_keys(c.keys);
        EXPECT_EQ(ask_yes_no("Quit?"), c.yes) << c.keys;
        EXPECT_EQ(headless_keys_waiting(), 0) << c.keys;
        EXPECT_EQ(screen_row(0), "") << "row 0 is cleared after the answer";
    }
}

TEST_F(Keyboard, YesNoMarkFollowsTheQuestion) {
    headless_record_history(true);
    type_keys("n");
    ask_yes_no("Really commit *Suicide*?");
    EXPECT_TRUE(headless_text_was_shown("Really commit *Suicide*? [y/n]"));
}

TEST_F(Keyboard, YesNoMarkOverwritesTheEndOfALongQuestion) {
    // 79 characters and more fill row 0 to its edge, which leaves the cursor on row 1
    for (int length : {74, 78, 79, 120}) {
        reset_game_state();
        screen_setup();
        headless_record_history(true);
        const std::string question(length, 'q');
        type_keys("n");
        ask_yes_no(question.c_str());
        EXPECT_TRUE(headless_text_was_shown(std::string(73, 'q') + " [y/n]")) << length;
        EXPECT_FALSE(headless_text_was_shown(std::string(74, 'q'))) << length;
        EXPECT_FALSE(headless_text_was_shown(" [y/n]q")) << length << ": the mark went over the question's start";
    }
}

TEST_F(Keyboard, YesNoFirstLetsAPendingMessageBeRead) {
    headless_record_history(true);
    print_message("You feel weak.");
    type_keys(" y");
    EXPECT_TRUE(ask_yes_no("Quit?"));
    EXPECT_TRUE(headless_text_was_shown("You feel weak.  -more-"));
}

TEST_F(Keyboard, CommandKeyPrompt) {
    headless_record_history(true);
    int key = 0;
    type_keys("d");
    EXPECT_TRUE(ask_command_key("Control-", key));
    EXPECT_EQ(key, 'd');
    EXPECT_TRUE(headless_text_was_shown("Control-"));
    EXPECT_EQ(screen_row(0), "");
    type_keys("\x1b");
    EXPECT_FALSE(ask_command_key(nullptr, key));
    EXPECT_EQ(key, KEY_CODE_ESCAPE);
}

struct field_case { int column, length; std::string keys; bool done; std::string text; int bells; };

TEST_F(Keyboard, TextFieldEditing) {
    const field_case cases[] = {
        {31, 45, std::string(50, 'a') + "\r", true, std::string(45, 'a'), 5},  // up to column 75
        {60, 30, std::string(25, 'b') + "\r", true, std::string(20, 'b'), 5},  // never past column 79
        {10, 10, "ab  \r", true, "ab", 0},
        {10, 10, "\r", true, "", 0},
        {10, 10, "\x08\x08x\r", true, "x", 0},     // backspace at the first column does nothing
        {10, 10, "abc\x08\x7f" "d\r", true, "ad", 0},
        {10, 10, "a\x01" "b\r", true, "ab", 1},     // an unprintable key rings the bell
        {10, 10, "abc\x1b", false, "", 0},
    };
    for (const auto& c : cases) {
        reset_game_state();
        screen_setup();
        char buffer[100];
        std::memset(buffer, 'z', sizeof buffer);
        type_keys(c.keys);
        EXPECT_EQ(read_text_field(buffer, 5, c.column, c.length), c.done) << c.keys;
        if (c.done) {
            EXPECT_EQ(std::string(buffer), c.text) << c.keys;
        }
        EXPECT_EQ(headless_bell_count, c.bells) << c.keys;
        EXPECT_EQ(headless_keys_waiting(), 0) << c.keys;
    }
}

TEST_F(Keyboard, TextFieldShowsWhatIsTypedUpToTheLastColumn) {
    char buffer[40];
    type_keys(std::string(20, 'w') + "\x08\r");
    read_text_field(buffer, 23, 60, 30);
    EXPECT_EQ(screen_row(23), std::string(60, ' ') + std::string(19, 'w'));
    EXPECT_EQ(screen_row(0), "") << "no write was refused, even at the screen's last cell";
}

TEST_F(Keyboard, TextFieldWiderThanTheRowSparesTheNextRow) {
    put_buffer("keep", 6, 0);
    put_buffer("left of the field", 5, 0);
    char buffer[40];
    type_keys("\r");
    read_text_field(buffer, 5, 60, 30);
    EXPECT_EQ(screen_row(6), "keep");
    EXPECT_EQ(screen_row(5), "left of the field");
}

TEST_F(Keyboard, WaitForKeyLine) {
    headless_record_history(true);
    put_buffer("status", 12, 0);
    type_keys("x");
    wait_for_key_line(12);
    EXPECT_TRUE(headless_text_was_shown("status" + std::string(17, ' ') + "[Press any key to continue.]"));
    EXPECT_EQ(screen_row(12), "");
}

TEST_F(Keyboard, WaitOrQuitEndsOnlyWithCapitalQ) {
    headless_record_history(true);
    type_keys("q");
    wait_or_quit();
    EXPECT_EQ(screen_row(23), "");
    EXPECT_TRUE(headless_text_was_shown("          [Press any key to continue, or Q to exit.]"));
    type_keys("Q");
    const uint32_t before = headless_ticks;
    EXPECT_EQ(expect_exit([] { wait_or_quit(); }), 0);
    EXPECT_GE(headless_ticks - before, 4000u) << "two seconds here and two in the shut-down";
}

TEST_F(Keyboard, DelayWaitsOnTheClock) {
    const uint32_t before = headless_ticks;
    delay(3);
    EXPECT_EQ(headless_ticks - before, 3000u);
    delay(0);
    EXPECT_EQ(headless_ticks - before, 3000u);
}

TEST_F(Keyboard, BreakKeyInterruptsAPrompt) {
    install_interrupt_handler();
    type_keys("\x03");
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    EXPECT_STREQ(death_cause, "Abortion");
    EXPECT_TRUE(character_dead);
}

} // namespace
