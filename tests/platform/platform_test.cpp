/*
 * Checks the headless platform that the other tests stand on: queued keys, signals, the clock, the
 * screen history and a source of automatic keys. Keys queued by type_keys come out of
 * platform_read_key in order. Signals meanwhile are mostly only noted and take effect at the next
 * read, so the tests look at the state both before and after that read. Tests that end the program
 * run the last step inside expect_exit and compare the exit status.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <stdexcept>
#include <vector>

#include "console/keyboard.h"
#include "console/screen_output.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "platform/headless.h"
#include "platform/key_log.h"
#include "test_support.h"

namespace {

struct Platform : game_test {};

// A global, because the handler is a plain function and cannot capture anything. Tests that count
// set it to 0 first.
int breaks_seen;
void count_break(int) { ++breaks_seen; }

TEST_F(Platform, BreakKeyRunsTheInterruptHandlerAndIsNotAKey) {
    breaks_seen = 0;
    platform_catch_signal(SIGNAL_INTERRUPT, count_break);
    // The literal is split because a hex escape takes in every hex digit after it, and 'b' is one.
    type_keys("a\x03" "b");
    EXPECT_EQ(platform_read_key(), 'a');
    EXPECT_EQ(platform_read_key(), 'b');
    EXPECT_EQ(breaks_seen, 1);
}

TEST_F(Platform, BreakKeyIgnoredIsSwallowed) {
    platform_ignore_signal(SIGNAL_INTERRUPT);
    type_keys("\x03z");
    EXPECT_EQ(platform_read_key(), 'z');
}

TEST_F(Platform, BreakKeyWithTheDefaultActionEndsTheProgram) {
    platform_default_signal(SIGNAL_INTERRUPT);
    type_keys("\x03");
    // 128 plus the signal's number is the status a shell reports for a program killed by that
    // signal.
    EXPECT_EQ(expect_exit([] { platform_read_key(); }), 128 + SIGNAL_INTERRUPT);
}

TEST_F(Platform, BreakSignalFromOutsideIsServedBeforeTheNextKey) {
    breaks_seen = 0;
    platform_catch_signal(SIGNAL_INTERRUPT, count_break);
    type_keys("a");
    // Delivery only leaves a note. The handler runs inside the next platform_read_key, which still
    // returns the queued 'a'.
    headless_deliver_signal(SIGINT);
    EXPECT_EQ(breaks_seen, 0) << "nothing of the game runs inside the signal";
    EXPECT_EQ(platform_read_key(), 'a');
    EXPECT_EQ(breaks_seen, 1);
}

TEST_F(Platform, HangUpTerminationAndQuitEndTheInputFromThenOn) {
    for (int sig : {SIGHUP, SIGTERM, SIGQUIT}) {
        // Each round needs the ended input of the round before undone, and the screen open again,
        // since an ending signal is put off only while the screen is open.
        reset_game_state();
        screen_setup();
        type_keys("ab");
        EXPECT_EQ(platform_read_key(), 'a') << sig;
        headless_deliver_signal(sig);
        EXPECT_FALSE(platform_key_waiting()) << sig << ": the keys typed before are not read any more";
        EXPECT_EQ(platform_read_key(), PLATFORM_END_OF_INPUT) << sig;
        EXPECT_EQ(platform_read_key(), PLATFORM_END_OF_INPUT) << sig << ": and it stays ended";
    }
}

TEST_F(Platform, HangUpDuringPlayUnwindsTheGameAsTheEndOfInputDoes) {
    character.exists = 1;
    type_keys("k");
    headless_deliver_signal(SIGHUP);
    // The queued 'k' is passed over: read_key turns the end of input into Escape and counts it.
    EXPECT_EQ(read_key(), KEY_CODE_ESCAPE) << "the command in progress unwinds, so the game can be saved";
    EXPECT_EQ(keyboard_state.end_of_input_count, 1);
    character.exists = 0;
    EXPECT_EQ(expect_exit([] { read_key(); }), 0) << "without a character to save the game ends at once";
}

TEST_F(Platform, ASecondEndingSignalEndsTheProgramAtOnce) {
    // The first signal only marks the input as ended, so the test itself lives on; the second does
    // not wait for a read and gives 128 + 15 = 143.
    headless_deliver_signal(SIGTERM);
    EXPECT_EQ(expect_exit([] { headless_deliver_signal(SIGTERM); }), 128 + SIGTERM);
}

TEST_F(Platform, EndingSignalsBeforeTheScreenIsOpenDoWhatTheSystemDoes) {
    // Takes the platform back to the state before the screen was opened, where even the first
    // signal ends the program.
    reset_platform_state();
    EXPECT_EQ(expect_exit([] { headless_deliver_signal(SIGHUP); }), 128 + SIGHUP);
}

TEST_F(Platform, HeadlessClockOnlyMovesWhenSleeping) {
    const uint32_t start = platform_ticks_ms();
    EXPECT_EQ(platform_ticks_ms(), start);
    platform_sleep_ms(25);
    EXPECT_EQ(platform_ticks_ms() - start, 25u);
}

TEST_F(Platform, ScreensShownAreRemembered) {
    headless_record_history(true);
    uint16_t cells[SCREEN_ROWS * SCREEN_COLUMNS] = {};
    const char* text = "gone again";
    // Cells lie row after row, so this index is row 5, column 3 onwards.
    for (int i = 0; text[i] != 0; ++i) cells[5 * SCREEN_COLUMNS + 3 + i] = static_cast<uint16_t>(text[i]);
    platform_present(cells, 5, 3);
    // A cell of 0 shows as a blank: the row now starts with four blanks and "one again", 13
    // characters, while the history still has the "g".
    cells[5 * SCREEN_COLUMNS + 3] = 0;
    platform_present(cells, 0, 0);
    EXPECT_EQ(headless_presented_row(5).substr(0, 13), "    one again");
    EXPECT_TRUE(headless_text_was_shown("   gone again"));
}

TEST_F(Platform, ScreenHistoryIsKeptOnlyWhenAskedFor) {
    uint16_t cells[SCREEN_ROWS * SCREEN_COLUMNS] = {};
    cells[0] = 'x';
    platform_present(cells, 0, 0);
    EXPECT_THROW(headless_text_was_shown("x"), std::logic_error) << "a check that could only pass by default";
    headless_record_history(true);
    EXPECT_FALSE(headless_text_was_shown("x")) << "screens before the history was turned on are not kept";
    platform_present(cells, 0, 0);
    EXPECT_TRUE(headless_text_was_shown("x"));
    reset_platform_state();
    EXPECT_THROW(headless_text_was_shown("x"), std::logic_error) << "a reset turns the history off";
}

// An automatic player's keys: asked for only once the queued keys are read, never waiting
// ahead of the game, and recorded like typed ones, so its games replay.
int source_calls;
// The first call gives 'x' + 1, which is 'y', the second 'z', and later ones the end of input.
int two_keys_then_the_end() {
    ++source_calls;
    return source_calls <= 2 ? 'x' + source_calls : PLATFORM_END_OF_INPUT;
}

TEST_F(Platform, KeySourceAnswersOnceTheQueueIsEmptyAndIsRecorded) {
    temp_directory dir;
    char program[] = "vorda";
    char* argv[] = {program, nullptr};
    ASSERT_TRUE(key_log_start("game.log", 1, argv));
    source_calls = 0;
    headless_key_source = two_keys_then_the_end;
    type_keys("a");
    EXPECT_EQ(platform_read_key(), 'a');
    EXPECT_EQ(source_calls, 0);
    // The source has keys to give, but they do not count as waiting; it is asked only by a read
    // that finds the queue empty.
    EXPECT_FALSE(platform_key_waiting());
    EXPECT_EQ(platform_read_key(), 'y');
    EXPECT_EQ(platform_read_key(), 'z');
    EXPECT_EQ(platform_read_key(), PLATFORM_END_OF_INPUT);
    reset_key_log_state();

    std::vector<int> keys;
    for (const auto& r : key_log_read("game.log").records) {
        if (r.kind == key_log_record::KEY) keys.push_back(static_cast<int>(r.number));
        if (r.kind == key_log_record::END_OF_INPUT) keys.push_back(PLATFORM_END_OF_INPUT);
        // The unsuccessful question about a waiting key above must leave no record of this kind.
        EXPECT_NE(r.kind, key_log_record::WAITING);
    }
    EXPECT_EQ(keys, (std::vector<int>{'a', 'y', 'z', PLATFORM_END_OF_INPUT}));

    reset_platform_state();
    EXPECT_EQ(platform_read_key(), PLATFORM_END_OF_INPUT) << "a reset forgets the source";
    // The calls for 'y', 'z' and the end make three; the read after the reset added none.
    EXPECT_EQ(source_calls, 3);
}

} // namespace
