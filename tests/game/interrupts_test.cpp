/*
 * Checks what a signal does to the game, which depends on the state it meets. The tests set up
 * that state through flags of the character, the save and the message line, then call on_signal
 * directly. A break may be counted, declined or end the program, and a floating point fault ends
 * it with status 1. signal_state links the handler with the holding and releasing of interrupts,
 * so several tests look at its value afterwards.
 */
#include "game/interrupts.h"

#include <gtest/gtest.h>

#include <string>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/player_record.h"
#include "persist/save_file.h"
#include "persist/interrupt_hold.h"
#include "dungeon/turn_state.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

struct Interrupts : game_test {
    void SetUp() override {
        game_test::SetUp();
        install_interrupt_handler();
    }
    temp_directory dir; // where a shut-down records the score
};

TEST_F(Interrupts, HeldOffInterruptsAreOnlyCounted) {
    hold_interrupts_off();
    // The disposition stays 2 while the handler is in place. Ten breaks raise the count from 1 to
    // 10; the eleventh sets the disposition to 0, so a game stuck while holding interrupts off can
    // still be stopped.
    for (int i = 1; i <= 10; ++i) {
        on_signal(SIGNAL_INTERRUPT);
        EXPECT_EQ(held_interrupts, i);
    }
    EXPECT_EQ(headless_signal_disposition(SIGNAL_INTERRUPT), 2) << "ten are only counted";
    on_signal(SIGNAL_INTERRUPT);
    EXPECT_EQ(headless_signal_disposition(SIGNAL_INTERRUPT), 0) << "the eleventh gets the system's default action";
    // No question was asked and handling did not begin.
    EXPECT_EQ(signal_state, 0);
    EXPECT_EQ(screen_row(0), "");
}

TEST_F(Interrupts, HoldingOffKeepsASignalBeingHandled) {
    signal_state = SIGNAL_FLOATING_POINT;
    hold_interrupts_off();
    EXPECT_EQ(signal_state, SIGNAL_FLOATING_POINT);
    release_interrupts();
    EXPECT_EQ(signal_state, SIGNAL_FLOATING_POINT) << "a save made by the handler leaves it running";
    // From 0, the held state, a release goes back to -1, ready for the next signal. Any other
    // value belongs to a running handler and is left alone.
    signal_state = 0;
    release_interrupts();
    EXPECT_EQ(signal_state, -1);
}

// With no character there is nothing to confirm, so no key is queued.
TEST_F(Interrupts, BreakWithoutACharacterEndsTheProgram) {
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_INTERRUPT); }), 0);
    EXPECT_STREQ(character.death_cause, "Abortion");
    EXPECT_TRUE(character.dead);
    EXPECT_FALSE(headless_screen_open);
}

// The rest is broken off before the question is answered, so declining does not resume it. The
// question is wiped, the map row stays, and the handler is in place for the next break.
TEST_F(Interrupts, BreakDeclinedGoesOnWhereItWas) {
    headless_record_history(true);
    character.exists = 1;
    turn_state.game_turn = 50;
    player.rest_turns = 20;
    player.status_flags |= STATUS_RESTING;
    put_buffer("the map", 5, 20);
    type_keys("n");
    on_signal(SIGNAL_INTERRUPT);
    EXPECT_EQ(player.rest_turns, 0) << "the rest is cancelled";
    EXPECT_FALSE(player.status_flags & STATUS_RESTING);
    EXPECT_TRUE(headless_text_was_shown("Really commit *Suicide*? [y/n]"));
    EXPECT_FALSE(character.dead);
    EXPECT_EQ(signal_state, -1);
    EXPECT_EQ(screen_row(0), "");
    EXPECT_EQ(screen_row(5), std::string(20, ' ') + "the map");
    EXPECT_EQ(headless_signal_handler(SIGNAL_INTERRUPT), &on_signal);
}

TEST_F(Interrupts, BreakDeclinedAtMoreShowsMoreAgain) {
    character.exists = 1;
    message_line_state.at_more_prompt = 1;
    type_keys("n");
    on_signal(SIGNAL_INTERRUPT);
    EXPECT_EQ(screen_row(0), " -more-");
    // The prompt must reach the terminal and not just the buffer. Its seven characters are
    // compared, whatever follows them in the row.
    EXPECT_EQ(headless_presented_row(0).substr(0, 7), " -more-");
}

TEST_F(Interrupts, BreakAcceptedIsSuicide) {
    character.exists = 1;
    turn_state.game_turn = 50;
    type_keys("y");
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_INTERRUPT); }), 0);
    EXPECT_STREQ(character.death_cause, "Interrupting");
    EXPECT_TRUE(character.dead);
}

TEST_F(Interrupts, BreakAfterDeathIsIgnoredFromThenOn) {
    character.exists = 1;
    character.dead = 1;
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_INTERRUPT); }), 0);
    // 1 means ignored: a further break cannot disturb the shut-down already under way.
    EXPECT_EQ(headless_signal_disposition(SIGNAL_INTERRUPT), 1);
    EXPECT_EQ(headless_keys_waiting(), 0);
}

// A saved game counts as over, so the break asks nothing and gives the same cause as a break
// without a character.
TEST_F(Interrupts, BreakOfASavedGameEnds) {
    character.exists = 1;
    save_file_state.game_saved = 1;
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_INTERRUPT); }), 0);
    EXPECT_STREQ(character.death_cause, "Abortion");
}

// The handler reports the fault, tries a panic save and leaves with status 1. When the save fails,
// the character is marked dead and the turn counter goes to -1, but the cause remains `software
// bug`.
TEST_F(Interrupts, FloatingPointFaultEndsWithStatusOneWithoutShutDown) {
    headless_record_history(true);
    character.exists = 1;
    turn_state.game_turn = 10;
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_FLOATING_POINT); }), 1);
    EXPECT_TRUE(headless_text_was_shown("OH NO!!!!!!  A gruesome software bug LEAPS out at you. There is NO defense!"));
    EXPECT_TRUE(headless_text_was_shown("Your guardian angel is trying to save you."));
    EXPECT_TRUE(character.saved_in_panic);
    // no save file exists yet, so the save cannot succeed
    EXPECT_STREQ(character.death_cause, "software bug");
    EXPECT_TRUE(character.dead);
    EXPECT_EQ(turn_state.game_turn, -1);
    EXPECT_FALSE(headless_screen_open);
    EXPECT_EQ(signal_state, SIGNAL_FLOATING_POINT) << "the shut-down sequence was not run";
}

// Without a character no panic save is tried, yet the exit status is the same.
TEST_F(Interrupts, FloatingPointFaultWithoutAGame) {
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_FLOATING_POINT); }), 1);
    EXPECT_FALSE(character.saved_in_panic);
    EXPECT_TRUE(character.dead);
}

} // namespace
