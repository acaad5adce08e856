/*
 * Feeds keys, scan codes and end-of-input marks into the headless key queue, reads them back
 * through read_key or platform_read_key, and checks what the read did to the screen, the counters
 * and the character. Where a read ends the program it runs inside expect_exit, which hands back
 * the exit status so that the state left by the shut-down can still be examined. What reading past
 * the end does depends on whether a character exists and whether its game is already saved.
 */
#include "console/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/command_state.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "persist/save_file.h"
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
    // The count and the flag start at the opposite of what is expected, so the checks after
    // read_key pass only if the read itself changed them.
    command_state.repeat_count = 9;
    screen_output_state.screen_changed = 0;
    type_keys("a");
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(headless_presented_row(4).substr(0, 5), "drawn");
    EXPECT_EQ(headless_cursor_row, 4);
    EXPECT_EQ(headless_cursor_col, 2);
    EXPECT_EQ(command_state.repeat_count, 0);
    EXPECT_TRUE(screen_output_state.screen_changed);
}

// The letters are the scan codes taken as characters: 72 is 'H', 75 is 'K' and 81 is 'Q'. A caller
// cannot tell such a key from the capital letter.
TEST_F(Keyboard, ExtendedKeysReadAsTheirScanCode) {
    type_scan_code(SCAN_UP);
    type_scan_code(SCAN_LEFT);
    type_scan_code(SCAN_PAGE_DOWN);
    EXPECT_EQ(read_key(), 'H');
    EXPECT_EQ(read_key(), 'K');
    EXPECT_EQ(read_key(), 'Q');
}

TEST_F(Keyboard, RedrawKeyNeverReachesTheCaller) {
    // Byte 0x12 is ^R; the escape ends before z because z is no hex digit.
    type_keys("\x12z");
    const int presents = headless_present_count;
    screen_output_state.terminal_ready = 0;
    EXPECT_EQ(read_key(), 'z');
    EXPECT_EQ(headless_present_count, presents + 2) << "flushed before the read and again for ^R";
    EXPECT_EQ(headless_full_repaints, 1) << "the second flush rewrites the whole terminal";
    EXPECT_TRUE(screen_output_state.terminal_ready);
}

TEST_F(Keyboard, KeypadTablesWithTheBiosSetting) {
    keyboard_state.ibmbios_keypad = true;
    struct keypad_case { int rogue; int scan; bool shifted; int key; };
    // In the rogue set Shift matters, so Home gives 'y' or 'Y'; in the digit set Home gives '7'
    // either way.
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
    EXPECT_EQ(keyboard_state.end_of_input_count, 1);
    EXPECT_FALSE(headless_screen_open) << "shut down gave the terminal back";
}

TEST_F(Keyboard, EndOfInputOfASavedGameEndsAtOnce) {
    temp_directory dir; // the shut-down records the score there
    // Recording must be on before the exit, because the score list is looked for only after the
    // program has ended.
    headless_record_history(true);
    character.exists = 1;
    save_file_state.game_saved = 1;
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    // the score list's own key reads meet the end of input again
    EXPECT_GE(keyboard_state.end_of_input_count, 1);
    EXPECT_TRUE(headless_text_was_shown("Rank  Points Name"));
}

TEST_F(Keyboard, EndOfInputGivesAHundredEscapesThenEndsTheGame) {
    temp_directory dir;
    headless_record_history(true);
    character.exists = 1;
    print_message("pending");
    // Reads 1 to 100 each return Escape and read 101 ends the game, hence the count of at least
    // 101 below.
    for (int i = 1; i <= 100; ++i) {
        ASSERT_EQ(read_key(), KEY_CODE_ESCAPE) << i;
        EXPECT_FALSE(screen_output_state.message_pending);
    }
    EXPECT_FALSE(character.dead);
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    EXPECT_GE(keyboard_state.end_of_input_count, 101);
    EXPECT_TRUE(character.saved_in_panic);
    EXPECT_TRUE(headless_text_was_shown("Sorry, scores for games restored from panic save files"));
    EXPECT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "panic: unexpected eof"); // no save file can be written yet
}

// The mark keeps its place in the queue like a key: it is read once, and the 'b' behind it can
// then be read.
TEST_F(Keyboard, EndOfInputMarkInTheQueue) {
    type_keys("a");
    type_end_of_input();
    type_keys("b");
    EXPECT_EQ(headless_keys_waiting(), 1) << "keys after the end are not waiting yet";
    EXPECT_EQ(platform_read_key(), 'a');
    EXPECT_EQ(platform_read_key(), PLATFORM_END_OF_INPUT);
    EXPECT_EQ(platform_read_key(), 'b');
}

// Unlike platform_read_key, read_key interrupts the activity at the mark, so the 'b' behind it is
// thrown away instead of being the next key.
TEST_F(Keyboard, EndOfInputInterruptsTheActivityAndReadsAsEscape) {
    character.exists = 1;
    type_keys("a");
    type_end_of_input();
    type_keys("b");
    EXPECT_EQ(read_key(), 'a');
    EXPECT_EQ(read_key(), KEY_CODE_ESCAPE);
    EXPECT_EQ(keyboard_state.end_of_input_count, 1);
    EXPECT_EQ(headless_keys_waiting(), 0) << "interrupting the activity discards waiting keys";
}

TEST_F(Keyboard, FlushInputDiscardsWaitingKeys) {
    type_keys("abc");
    flush_input();
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(keyboard_state.end_of_input_count, 0) << "discarding is not reading past the end";
}

TEST_F(Keyboard, BreakKeyInterruptsAPrompt) {
    install_interrupt_handler();
    // Byte 3 is Ctrl-C, which here ends the program with status 0 instead of coming back as a key.
    type_keys("\x03");
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    EXPECT_STREQ(character.death_cause, "Abortion");
    EXPECT_TRUE(character.dead);
}

} // namespace
