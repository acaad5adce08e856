/*
 * Checks how messages share row 0: short ones join, one that does not fit waits at -more- for the
 * line before it to be acknowledged, and the texts go into a ring of past messages. The wait
 * happens inside the call that brings the next text, so its key must be queued before that call.
 * An empty queue afterwards shows that the key was taken. screen_row tells what the buffer holds
 * now, while headless_presented_row still tells what was last presented, such as the line shown
 * with -more-.
 */
#include "console/message_line.h"

#include <gtest/gtest.h>

#include <string>

#include "console/command_state.h"
#include "console/screen_output.h"
#include "game/game_state.h"
#include "test_support.h"

namespace {

struct MessageLine : game_test {};

TEST_F(MessageLine, ShortMessagesJoinWithoutPause) {
    const std::string first(16, 'a'), second(25, 'b');
    print_message(first.c_str());
    print_message(second.c_str());
    EXPECT_EQ(headless_keys_waiting(), 0);
    // the 0 cell after the first text and two blanks: three cells apart on screen
    EXPECT_EQ(screen_row(0), first + "   " + second);
    EXPECT_EQ(std::string(message_line_state.message_history[message_line_state.last_message]), first + "  " + second);
    EXPECT_EQ(message_line_state.last_message, 1) << "a joined message shares the newest history slot";
}

TEST_F(MessageLine, MessageThatWouldReachColumn73WaitsAtMore) {
    const std::string first(16, 'a'), second(25, 'b'), third(26, 'c'); // 16+2+25 = 43; 43+3+26 = 72 < 73 joins
    const std::string fourth(1, 'd');
    print_message(first.c_str());
    print_message(second.c_str());
    print_message(third.c_str());
    EXPECT_TRUE(screen_output_state.message_pending);
    type_keys("x ");
    print_message(fourth.c_str()); // 70 + 3 + 1 = 74: no longer fits
    EXPECT_EQ(screen_row(0), "d");
    EXPECT_EQ(headless_keys_waiting(), 0) << "x is ignored at -more-, the space acknowledges it";
    // The newest history entry holds "d" alone: a message that had to wait starts an entry of its
    // own instead of lengthening the joined one.
    EXPECT_EQ(std::string(message_line_state.message_history[message_line_state.last_message]), "d");
}

TEST_F(MessageLine, MoreStandsAfterTheMessage) {
    print_message("You hit it.");
    // This cannot join the 11 characters already shown, as 11 + 3 + 70 = 84 is past column 73, so
    // the call has to wait first.
    const std::string other(70, 'o');
    type_keys(" ");
    print_message(other.c_str());
    // what the player saw while the key was awaited
    EXPECT_NE(headless_presented_row(0).find("You hit it.  -more-"), std::string::npos);
}

// The 75 letters fill columns 0 to 74, so the mark at column 73 covers the last two of them; its 7
// cells end at column 79.
TEST_F(MessageLine, MoreOfALongMessageStandsAtColumn73) {
    const std::string long_message(75, 'l');
    print_message(long_message.c_str());
    type_keys("\x1b");
    print_message("next");
    // " -more-" at column 73 reaches the last column whole
    EXPECT_EQ(headless_presented_row(0).substr(73), " -more-");
    EXPECT_EQ(screen_row(0), "next");
}

TEST_F(MessageLine, AcceptedMoreKeys) {
    // The characters are written as int because a braced list in a range-for needs one common
    // type, and 27 is already an int.
    for (int key : {int{' '}, 27, int{'\n'}, int{'\r'}}) {
        // The round before leaves "two" pending on row 0, so each key is tried on a fresh screen.
        reset_game_state();
        screen_setup();
        print_message(std::string(72, 'x').c_str());
        type_keys("q");
        type_key(key);
        print_message("two");
        EXPECT_EQ(headless_keys_waiting(), 0) << key;
        EXPECT_FALSE(message_line_state.at_more_prompt);
        EXPECT_EQ(screen_row(0), "two");
    }
}

TEST_F(MessageLine, NoTextWhileNothingPendingOnlyClearsRowZero) {
    put_buffer("left over", 0, 0);
    put_buffer("map", 1, 0);
    // A null text asks only for the line to be acknowledged and cleared. Here nothing is pending,
    // so no key is needed.
    print_message(nullptr);
    EXPECT_EQ(screen_row(0), "");
    EXPECT_EQ(screen_row(1), "map");
    EXPECT_FALSE(screen_output_state.message_pending);
    EXPECT_EQ(headless_present_count, 1) << "no key was waited for";
}

TEST_F(MessageLine, NoTextAcknowledgesAPendingMessage) {
    print_message("It bites you.");
    type_keys(" ");
    print_message(nullptr);
    EXPECT_EQ(screen_row(0), "");
    EXPECT_FALSE(screen_output_state.message_pending);
    EXPECT_EQ(headless_keys_waiting(), 0);
}

// Slots are taken from 1 upwards and wrap at 22: message 22 goes to slot 0 and message 23 to slot
// 1, over message 1. The oldest one left is then message 2, in slot 2.
TEST_F(MessageLine, HistoryRingHoldsTheLast22) {
    for (int i = 1; i <= 23; ++i) {
        // long enough never to join, so each takes a slot
        std::string text = "message " + std::to_string(i) + std::string(60, '.');
        // The key is for the message before this one, which print_message makes the player
        // acknowledge before it shows the new text.
        type_keys(" ");
        print_message(text.c_str());
    }
    EXPECT_EQ(message_line_state.last_message, 23 % MESSAGE_HISTORY_SIZE);
    EXPECT_EQ(std::string(message_line_state.message_history[message_line_state.last_message]).substr(0, 11), "message 23.");
    // the slot after the newest holds the oldest kept: message 2; message 1 was overwritten
    int oldest = (message_line_state.last_message + 1) % MESSAGE_HISTORY_SIZE;
    EXPECT_EQ(std::string(message_line_state.message_history[oldest]).substr(0, 10), "message 2.");
}

TEST_F(MessageLine, HistoryEntriesAreCutTo79) {
    const std::string text(100, 'h');
    print_message(text.c_str());
    EXPECT_EQ(std::string(message_line_state.message_history[message_line_state.last_message]), std::string(79, 'h'));
    EXPECT_EQ(screen_row(0), std::string(79, 'h'));
}

TEST_F(MessageLine, MessagesEndACountedCommandUnlessKeepCount) {
    command_state.repeat_count = 5;
    print_message_keep_count("You are searching.");
    EXPECT_EQ(command_state.repeat_count, 5);
    // No key is queued, as the two texts join: 18 + 3 + 16 = 37 is well short of column 73.
    print_message("You feel hungry.");
    EXPECT_EQ(command_state.repeat_count, 0);
    // The line is acknowledged before the count is set again, so the second null call finds
    // nothing pending. A key read there could end the count by itself, as read_key does, and hide
    // what is being checked.
    type_keys(" ");
    print_message(nullptr);
    command_state.repeat_count = 3;
    print_message(nullptr);
    EXPECT_EQ(command_state.repeat_count, 3) << "clearing the line is not a message";
}

// Writing to row 0 would cover a message not yet read, so show_at waits for its acknowledgement
// there, while row 5 can be written at once.
TEST_F(MessageLine, ShowAtOnRowZeroForcesThePendingMessage) {
    print_message("pending");
    show_at("status", 5, 0);
    EXPECT_TRUE(screen_output_state.message_pending) << "other rows do not wait";
    type_keys(" ");
    show_at("prompt", 0, 0);
    EXPECT_FALSE(screen_output_state.message_pending);
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(screen_row(0), "prompt");
}

// The text already on the row stays in front of the prompt, which begins at column 23 (6 + 17).
// The whole row is blank after the key, so only the recorded history can show the two together.
TEST_F(MessageLine, WaitForKeyLine) {
    headless_record_history(true);
    put_buffer("status", 12, 0);
    type_keys("x");
    wait_for_key_line(12);
    EXPECT_TRUE(headless_text_was_shown("status" + std::string(17, ' ') + "[Press any key to continue.]"));
    EXPECT_EQ(screen_row(12), "");
}

TEST_F(MessageLine, ClearScreenAcknowledgesAndBlanksEverything) {
    put_buffer("map", 10, 10);
    print_message("pending");
    type_keys(" ");
    clear_screen_all();
    // 24 empty rows joined by line breaks give 23 of them.
    EXPECT_EQ(screen_text(), std::string(23, '\n'));
    EXPECT_FALSE(screen_output_state.message_pending);
}

TEST_F(MessageLine, ClearLineFrom) {
    put_buffer("0123456789", 7, 0);
    clear_line_from(7, 4);
    EXPECT_EQ(screen_row(7), "0123");
}

} // namespace
