/*
 * Puts questions to a scripted player: yes or no, a single key, a line of text, a number or a
 * direction. The answers are queued before each call, and the return value, the bell count and the
 * keys left over show which were accepted, refused or not read. Several prompts clear their row
 * when done, so what the player saw is looked up in the recorded history, which must be switched
 * on beforehand. The direction tests also rely on command_state, which carries the last direction
 * and the repeat count from one command to the next.
 */
#include "console/prompts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "game/game_state.h"
#include "platform/headless.h"
#include "test_support.h"

namespace {

struct Prompts : game_test {};

TEST_F(Prompts, YesNoAnswers) {
    struct answer_case { std::string keys; bool yes; };
    // Blanks are passed over until another key comes. Y in either case means yes, and whatever
    // else is typed, 'q' as well as Escape, counts as no.
    const answer_case cases[] = {{"y", true}, {"Y", true}, {"  y", true}, {"n", false}, {"\x1b", false}, {"q", false}, {" N", false}};
    for (const auto& c : cases) {
        type_keys(c.keys);
        EXPECT_EQ(ask_yes_no("Quit?"), c.yes) << c.keys;
        EXPECT_EQ(headless_keys_waiting(), 0) << c.keys;
        EXPECT_EQ(screen_row(0), "") << "row 0 is cleared after the answer";
    }
}

TEST_F(Prompts, YesNoMarkFollowsTheQuestion) {
    headless_record_history(true);
    type_keys("n");
    ask_yes_no("Really commit *Suicide*?");
    EXPECT_TRUE(headless_text_was_shown("Really commit *Suicide*? [y/n]"));
}

TEST_F(Prompts, YesNoMarkOverwritesTheEndOfALongQuestion) {
    // 79 characters and more fill row 0 to its edge, which leaves the cursor on row 1
    for (int length : {74, 78, 79, 120}) {
        reset_game_state();
        screen_setup();
        headless_record_history(true);
        const std::string question(length, 'q');
        type_keys("n");
        ask_yes_no(question.c_str());
        // The mark takes columns 73 to 78, so 73 letters of the question stay in front of it. The
        // next check also rules out that the uncut question was presented before the mark was
        // written.
        EXPECT_TRUE(headless_text_was_shown(std::string(73, 'q') + " [y/n]")) << length;
        EXPECT_FALSE(headless_text_was_shown(std::string(74, 'q'))) << length;
        EXPECT_FALSE(headless_text_was_shown(" [y/n]q")) << length << ": the mark went over the question's start";
    }
}

TEST_F(Prompts, YesNoFirstLetsAPendingMessageBeRead) {
    headless_record_history(true);
    print_message("You feel weak.");
    // The space answers -more- and the y the question. Since ask_yes_no passes over blanks anyway,
    // the result alone would not prove the wait; the recorded text does.
    type_keys(" y");
    EXPECT_TRUE(ask_yes_no("Quit?"));
    EXPECT_TRUE(headless_text_was_shown("You feel weak.  -more-"));
}

TEST_F(Prompts, CommandKeyPrompt) {
    headless_record_history(true);
    int key = 0;
    type_keys("d");
    EXPECT_TRUE(ask_command_key("Control-", key));
    EXPECT_EQ(key, 'd');
    EXPECT_TRUE(headless_text_was_shown("Control-"));
    EXPECT_EQ(screen_row(0), "");
    type_keys("\x1b");
    // A null prompt is allowed. Escape gives false, yet the key is still stored for the caller.
    EXPECT_FALSE(ask_command_key(nullptr, key));
    EXPECT_EQ(key, KEY_CODE_ESCAPE);
}

// Keys typed into a field of the given length at the given column. The text is compared only where
// done is true, and bells counts the refused keys.
struct field_case { int column, length; std::string keys; bool done; std::string text; int bells; };

TEST_F(Prompts, TextFieldEditing) {
    // A field takes the smaller of its length and 80 - column: 45 characters from column 31, but
    // 20 instead of 30 from column 60. Of 25 letters typed there, the last 5 each ring the bell.
    // Both 0x08 and 0x7f rub out, so "abc" shrinks to "a" before the d. The strings are split
    // after \x7f and \x01 because a following d or b would be read as another hex digit. Blanks at
    // the end are dropped from the result.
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
        // With no zero byte in the buffer beforehand, a short or empty text comes out right only
        // if read_text_field ends it itself.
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

TEST_F(Prompts, TextFieldShowsWhatIsTypedUpToTheLastColumn) {
    char buffer[40];
    // 20 letters fill columns 60 to 79 of the bottom row, and the backspace takes the last one
    // away again, leaving 19.
    type_keys(std::string(20, 'w') + "\x08\r");
    read_text_field(buffer, 23, 60, 30);
    EXPECT_EQ(screen_row(23), std::string(60, ' ') + std::string(19, 'w'));
    EXPECT_EQ(screen_row(0), "") << "no write was refused, even at the screen's last cell";
}

TEST_F(Prompts, TextFieldWiderThanTheRowSparesTheNextRow) {
    put_buffer("keep", 6, 0);
    put_buffer("left of the field", 5, 0);
    char buffer[40];
    type_keys("\r");
    // 30 cells from column 60 would run 10 cells into row 6 and wipe "keep", so the field has to
    // stop at column 79.
    read_text_field(buffer, 5, 60, 30);
    EXPECT_EQ(screen_row(6), "keep");
    EXPECT_EQ(screen_row(5), "left of the field");
}

TEST(TypedNumber, LeadingNumberHeldAtTheEndsOf32Bits) {
    struct number_case {
        const char* text;
        int32_t number;
    };
    // Leading blanks are skipped, a sign must stand directly before its digits, and reading stops
    // at the first other character; no digits give 0. Numbers out of range are held at the nearest
    // end.
    const number_case cases[] = {
        {"", 0},
        {"abc", 0},
        {"  42x", 42},
        {"+7", 7},
        {"-1", -1},
        {"- 1", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"4294967296", INT32_MAX},      // would wrap to 0 in 32 bits
        {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-9999999999", INT32_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(typed_number(c.text), c.number) << c.text;
}

TEST(TypedNumber, ANumberPastWhat32BitsHoldDoesNotFit) {
    struct fit_case {
        const char* text;
        bool fits;
        int32_t number; // -1 where it does not fit: left as it was
    };
    // Where typed_number holds 2147483648 at INT32_MAX, typed_number_fits returns false and leaves
    // the number alone. Text without digits still fits, as 0.
    const fit_case cases[] = {
        {"", true, 0},
        {" +40x", true, 40},
        {"-40", true, -40},
        {"2147483647", true, INT32_MAX},
        {"-2147483647", true, -INT32_MAX},
        {"2147483648", false, -1},
        {"-2147483648", false, -1}, // its size is past INT32_MAX
        {"99999999999999999999", false, -1},
    };
    for (const auto& c : cases) {
        // None of the fitting cases gives -1, so finding it afterwards means the number was not
        // written.
        int32_t number = -1;
        EXPECT_EQ(typed_number_fits(c.text, number), c.fits) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
}

// The prompt is 7 characters long, so the answer begins at column 7, and the buffer has one byte
// more than the 10 allowed for the terminator. After Enter the row stays as typed; only Escape
// clears it.
TEST_F(Prompts, AskTextShowsThePromptAndClearsRowZeroOnEscape) {
    char buffer[11];
    screen_output_state.message_pending = 0;
    type_keys("12\r");
    ASSERT_TRUE(ask_text("Level? ", 7, buffer, 10));
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(screen_row(0), "Level? 12");
    type_keys("9\x1b");
    EXPECT_FALSE(ask_text("Level? ", 7, buffer, 10));
    EXPECT_EQ(screen_row(0), "");
}

TEST_F(Prompts, WaitOrQuitEndsOnlyWithCapitalQ) {
    headless_record_history(true);
    // A small q is a key like any other here, so the call returns and the game goes on.
    type_keys("q");
    wait_or_quit();
    EXPECT_EQ(screen_row(23), "");
    EXPECT_TRUE(headless_text_was_shown("          [Press any key to continue, or Q to exit.]"));
    type_keys("Q");
    const uint32_t before = headless_ticks;
    EXPECT_EQ(expect_exit([] { wait_or_quit(); }), 0);
    EXPECT_GE(headless_ticks - before, 4000u) << "two seconds here and two in the shut-down";
}

TEST_F(Prompts, DirectionPromptTakesDigitsAndRogueLikeLetters) {
    struct direction_case {
        int rogue_like;
        std::string keys;
        bool accepted;
        int direction;
        int bells;
    };
    // Each refused key rings the bell once and the prompt goes on asking: in "5.x6" the first
    // three ring, then 6 is taken. The digits work in both key sets.
    const direction_case cases[] = {
        {1, "k", true, 8, 0},
        {1, "b", true, 1, 0},
        {1, "3", true, 3, 0},
        {0, "k2", true, 2, 1},   // letters are no directions in the original set
        {1, "5.x6", true, 6, 3}, // staying in place is no direction here
        {1, "\x1b", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Starting afresh for each case keeps the last direction and no_time_taken of one case
        // from passing for the result of the next.
        SetUp();
        player_options.beep_for_invalid_character = true;
        player_options.rogue_key_set = c.rogue_like;
        type_keys(c.keys);
        int bells = headless_bell_count;
        int direction = 0;
        EXPECT_EQ(get_direction(nullptr, direction), c.accepted);
        // Only giving up with Escape marks the command as taking no time.
        EXPECT_EQ(command_state.no_time_taken != 0, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(direction, c.direction);
            EXPECT_EQ(command_state.last_direction, c.direction);
        }
        EXPECT_EQ(headless_bell_count - bells, c.bells);
    }
}

TEST_F(Prompts, RepeatedCommandReusesTheLastDirectionWithoutAsking) {
    type_keys("j");
    int direction = 0;
    ASSERT_TRUE(get_direction(nullptr, direction));
    // While a command repeats, the stored direction 2 from 'j' is handed back. The 'k' would give
    // 8 if it were read, but it stays in the queue.
    command_state.repeat_in_progress = 1;
    type_keys("k");
    EXPECT_TRUE(get_direction(nullptr, direction));
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(headless_keys_waiting(), 1);
}

// read_key sets the repeat count to 0, so a direction prompt that reads a key has to see that the
// 7 outlives it.
TEST_F(Prompts, DirectionPromptKeepsAPendingRepeat) {
    command_state.repeat_count = 7;
    type_keys("l");
    int direction = 0;
    ASSERT_TRUE(get_direction(nullptr, direction));
    EXPECT_EQ(command_state.repeat_count, 7);
}

// The same 5 that get_direction refuses with a bell is a valid answer for looking.
TEST_F(Prompts, LookDirectionAcceptsStayingInPlace) {
    type_keys("5");
    int direction = 0;
    ASSERT_TRUE(get_look_direction(direction));
    EXPECT_EQ(direction, 5);
}

} // namespace
