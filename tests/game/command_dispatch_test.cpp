/*
 * Checks the path from typed keys to a command's effect. Keys queued with type_keys are taken by
 * read_command, which gathers a repeat count, turns keys of the original set into rogue-like ones
 * and returns a single command key for dispatch_command to carry out. The key set, the count, the
 * message line and the no-time flag are globals that tests and game code share, so each test sets
 * what it depends on before the call and reads the results from the same places. Keys that a
 * prompt will ask for must be queued before the call that prompts.
 */
#include "game/command_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "player/character_state.h"
#include "console/keyboard.h"
#include "game/key_translation.h"
#include "game/turn_loop.h"
#include "platform/headless.h"

namespace {

constexpr int ESC = 27;

// Puts the player in the middle of a closed room with two free squares to the west and east and
// one to the north and south. The '@' lands on map row 12, column 13, which the movement tests
// below count from. The pending flag is cleared last, so that no message from entering the level
// is still waiting when a test starts.
struct command_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({
            "#######",
            "#.....#",
            "#..@..#",
            "#.....#",
            "#######",
        });
        screen_output_state.message_pending = 0;
    }
};

// Only keys that translate without a further question are listed here; '.' and 'T' ask for a
// direction and have their own test. '~' is the result for a key without a command, which
// dispatch_command then answers with the help hint.
TEST(OriginalKeys, TranslateToTheirRogueLikeCommands) {
    struct key_case {
        int original;
        int rogue_like;
    };
    const key_case cases[] = {
        // moves and staying in place
        {'1', 'b'}, {'2', 'j'}, {'3', 'n'}, {'4', 'h'}, {'5', '.'}, {'6', 'l'}, {'7', 'y'}, {'8', 'k'}, {'9', 'u'},
        // renamed commands
        {control_key('K'), 'Q'}, {'a', 'z'}, {'b', 'P'}, {'f', 't'}, {'h', '?'}, {'j', 'S'}, {'l', 'x'},
        {'t', 'T'}, {'u', 'Z'}, {'x', 'X'}, {'B', 'f'}, {'L', 'W'}, {'S', '#'},
        // wizard commands
        {control_key('B'), control_key('O')}, {control_key('H'), '\\'}, {control_key('J'), '+'}, {13, '+'},
        {control_key('L'), '*'}, {control_key('U'), '&'},
        // the same in both sets
        {control_key('A'), control_key('A')}, {control_key('P'), control_key('P')}, {control_key('X'), control_key('X')},
        {' ', ' '}, {'<', '<'}, {'>', '>'}, {'{', '{'}, {'R', 'R'}, {'i', 'i'}, {'M', 'M'}, {'-', '-'}, {'@', '@'},
        // no command in the original set
        {ESC, '~'}, {control_key('C'), '~'}, {control_key('N'), '~'}, {control_key('Y'), '~'}, {28, '~'},
        {'#', '~'}, {'"', '~'}, {'0', '~'}, {'H', '~'}, {'K', '~'}, {'g', '~'}, {'k', '~'}, {'y', '~'},
        {'|', '~'}, {'}', '~'}, {'~', '~'}, {127, '~'},
    };
    for (const auto& c : cases) EXPECT_EQ(translate_original_key(c.original), c.rogue_like) << c.original;
}

// The direction digit first becomes its rogue-like letter, then the command picks the form: '.'
// with 4 goes through 'h' to 'H', a run, and 'T' with 8 goes through 'k' to control-K, a tunnel.
// Escape at the prompt gives a space, so nothing is run or dug.
TEST_F(command_test, OriginalRunAndTunnelKeysAskForADirection) {
    struct prompted_case {
        int original;
        std::string direction_keys;
        int rogue_like;
    };
    const prompted_case cases[] = {
        {'.', "4", 'H'},
        {'.', "3", 'N'},
        {'.', "\x1b", ' '},
        {'T', "8", control_key('K')},
        {'T', "1", control_key('B')},
        {'T', "\x1b", ' '},
    };
    player_options.rogue_key_set = 0;
    for (const auto& c : cases) {
        type_keys(c.direction_keys);
        // The cast makes a failure print the key as a character; as an int it would show its code.
        EXPECT_EQ(translate_original_key(c.original), c.rogue_like) << char(c.original) << c.direction_keys;
    }
}

struct read_case {
    int rogue_like;
    std::string keys;
    int command;
    int count;
};

// Each case gives the keys typed, the command returned and the count left behind. In "#12 2" the
// '#' opens the count, 12 is read, the space ends it, and the 2 is then the command itself,
// translated to 'j'.
TEST_F(command_test, ReadCommandTakesRepeatCountsAndControlKeys) {
    const read_case cases[] = {
        {1, "5j", 'j', 5},                       // digits start a count in the rogue-like set
        {0, "5", '.', 0},                        // and stay in place in the original one
        {0, "#12 2", 'j', 12},                   // "#" starts it there; a space asks for the command
        {1, "12 j", 'j', 12},
        {1, "123\bj", 'j', 12},                  // backspace takes the last digit back
        {1, "1000j", 'j', 100},                  // the fourth digit only rings the bell
        {1, "999j", 'j', 999},
        {1, "0j", 'j', 99},                      // no count at all means 99
        {1, "^k", control_key('K'), 0},          // tunnel north
        {0, "^k", 'Q', 0},                       // quit in the original set
        {1, "^\x1b", ' ', 0},
        {1, "^1 ", ' ', 0},                      // no letter: a space, after the message
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        start_over();
        // Chosen after start_over, so that the case's own key set is the one in force when the
        // keys are read.
        player_options.rogue_key_set = c.rogue_like;
        type_keys(c.keys);
        EXPECT_EQ(read_command(), c.command);
        EXPECT_EQ(command_state.repeat_count, c.count);
        // A key left in the queue would mean read_command stopped early, and it would also spill
        // into the next case.
        EXPECT_EQ(headless_keys_waiting(), 0);
    }
}

TEST_F(command_test, FourthDigitOfACountRingsTheBell) {
    player_options.beep_for_invalid_character = true;
    // The bell counter runs on, so the test compares it with its value before the keys: 1, 0 and 0
    // are accepted and only the last 0 rings.
    int bells = headless_bell_count;
    type_keys("1000j");
    read_command();
    EXPECT_EQ(headless_bell_count - bells, 1);
}

TEST_F(command_test, ControlEntryWithoutALetterSaysHow) {
    type_keys("^1 ");
    EXPECT_EQ(read_command(), ' ');
    EXPECT_TRUE(message_seen("Type ^ <letter> for a control char"));
}

// 'i' takes no count, so read_command hands back a space in its place and drops the 5. The digit
// opens a count only in the rogue-like set; in the original one a 5 would already be the command
// to stay in place.
TEST_F(command_test, CountWithACommandThatRefusesItTakesNoTime) {
    type_keys("5i ");
    // Lowered first, so that the 1 found afterwards must have been set by read_command.
    command_state.no_time_taken = 0;
    EXPECT_EQ(read_command(), ' ');
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(command_state.repeat_count, 0);
    EXPECT_TRUE(message_seen("Invalid command with a count."));
}

TEST_F(command_test, AcceptedCountIsShownInTheStateField) {
    type_keys("7s");
    read_command();
    // The field starts at column 38 of the bottom row; "Repeat 7" fills exactly the eight
    // characters compared.
    EXPECT_EQ(screen_row(23).substr(38, 8), "Repeat 7");
}

// Enter is code 13, which translates to '+'. 13 itself refuses a count while '+' accepts one, so
// the count surviving as 99 shows that the check is made on the translated key. Outside wizard
// mode '+' then gets only the help hint and takes no time.
TEST_F(command_test, OriginalCountFollowedByEnterIsTheWizardExperienceCommand) {
    player_options.rogue_key_set = 0;
    type_keys("#\r");
    int key = read_command();
    EXPECT_EQ(key, '+');
    EXPECT_EQ(command_state.repeat_count, 99);
    EXPECT_EQ(screen_row(0), "Repeat count: 99");
    dispatch_command(key);
    EXPECT_TRUE(message_seen("Type '?' for help."));
    EXPECT_EQ(command_state.no_time_taken, 1);
}

// In the original set Escape translates to '~', a key without a command, and so draws the help
// hint; in the rogue-like set it reaches dispatch_command as it is and passes silently. Neither
// costs a turn.
TEST_F(command_test, EscapeAtTheCommandPromptDependsOnTheKeySet) {
    struct escape_case {
        int rogue_like;
        bool complains;
    };
    for (auto c : {escape_case{1, false}, escape_case{0, true}}) {
        start_over();
        player_options.rogue_key_set = c.rogue_like;
        type_keys("\x1b");
        dispatch_command(read_command());
        EXPECT_EQ(message_seen("Type '?' for help."), c.complains) << c.rogue_like;
        EXPECT_EQ(command_state.no_time_taken, 1);
    }
}

TEST(CountedCommands, OnlySomeCommandsTakeACount) {
    // The numbers are control keys, the letter's place in the alphabet: 2, 8, 10, 11, 12, 14, 21
    // and 25 are control-B, H, J, K, L, N, U and Y, the tunnelling directions. 16 is control-P,
    // the message recall, which uses its count as the number of messages to show.
    const int accepted[] = {2, 8, 10, 11, 12, 14, 21, 25, 4, 7, 16, ESC, ' ', '+', '-', '.', 'B', 'H', 'J', 'K',
                            'L', 'N', 'U', 'Y', 'D', 'R', 'S', 'b', 'h', 'j', 'k', 'l', 'n', 'u', 'y', 'f', 'o', 's'};
    const int refused[] = {13, 'i', 'e', 'x', 'Q', '<', '>', '#', 'W', 'M', 'E', 'q', 'r', 'm', 'G', 24, 23, '~'};
    for (int key : accepted) EXPECT_TRUE(valid_with_count(key)) << key;
    for (int key : refused) EXPECT_FALSE(valid_with_count(key)) << key;
}

// The hint depends on both settings: in wizard mode it also names the wizard help key, which is
// '\' in the rogue-like set and control-H in the original.
TEST_F(command_test, KeysWithoutACommandPointToTheHelp) {
    struct unknown_case {
        int wizard;
        int rogue_like;
        int key;
        const char* message;
    };
    const unknown_case cases[] = {
        {0, 1, 'g', "Type '?' for help."},
        {0, 1, control_key('T'), "Type '?' for help."}, // a wizard command outside wizard mode
        {1, 1, 'g', "Type '?' or '\\' for help."},
        {1, 0, '~', "Type '?' or ^H for help."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        character.wizard_mode = c.wizard;
        player_options.rogue_key_set = c.rogue_like;
        screen_output_state.message_pending = 0;
        // The newest message is blanked because the first two cases expect the same text, and the
        // second must not pass on what the first one printed.
        message_line_state.message_history[message_line_state.last_message][0] = 0;
        command_state.no_time_taken = 0;
        // The position is kept to show that an unknown key does not move the player.
        int row = dungeon.player_row;
        int col = dungeon.player_col;
        dispatch_command(c.key);
        EXPECT_TRUE(message_seen(c.message));
        EXPECT_EQ(command_state.no_time_taken, 1);
        EXPECT_EQ(dungeon.player_row, row);
        EXPECT_EQ(dungeon.player_col, col);
    }
}

TEST_F(command_test, TheBookKeysReachTheirCommandsInBothKeySets) {
    // a Warrior: every one of them answers with its own refusal, and none takes time
    struct book_key_case {
        int rogue_like;
        int key;
        const char* message;
    };
    const book_key_case cases[] = {
        {1, 'm', "You can't cast spells!"},
        {1, 'p', "Pray hard enough and your prayers may be answered."},
        {1, 'P', "You are not carrying any books."},
        {0, 'b', "You are not carrying any books."},
        {1, 'G', "You can't learn any new prayers!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        player_options.rogue_key_set = c.rogue_like;
        screen_output_state.message_pending = 0;
        message_line_state.message_history[message_line_state.last_message][0] = 0;
        command_state.no_time_taken = 0;
        // dispatch_command understands rogue-like keys only, so an original key is translated
        // first, as read_command does in play: 'b' arrives as 'P' and gets the same answer as the
        // case above it.
        dispatch_command(c.rogue_like ? c.key : translate_original_key(c.key));
        EXPECT_TRUE(message_seen(c.message));
        EXPECT_EQ(command_state.no_time_taken, 1);
    }
}

// '-' asks for a direction and then acts as that move: 2 is south, taking the player from row 12
// to 13, and the key remembered is the move 'j', not '-'. Escape at the prompt leaves the player
// where he is and costs no time.
TEST_F(command_test, MoveKeysWalkAndTheMinusKeyAsksWhere) {
    dispatch_command('l');
    EXPECT_EQ(dungeon.player_col, 14);
    type_keys("2");
    dispatch_command('-');
    EXPECT_EQ(dungeon.player_row, 13);
    EXPECT_EQ(last_command_key, 'j');
    type_keys("\x1b");
    command_state.no_time_taken = 0;
    dispatch_command('-');
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(dungeon.player_row, 13);
}

// The command itself uses one of the five turns, so four are left as rest. The repeat count drops
// to 0 because resting now carries the remaining turns; keeping both would spend them twice.
TEST_F(command_test, StayingInPlaceWithACountRestsTheRest) {
    command_state.repeat_count = 5;
    dispatch_command('.');
    EXPECT_EQ(player.rest_turns, 4);
    EXPECT_EQ(command_state.repeat_count, 0);
    EXPECT_EQ(dungeon.player_col, 13);
}

TEST_F(command_test, SearchModeKeyTogglesAndIsFree) {
    dispatch_command('#');
    EXPECT_NE(player.status_flags & STATUS_SEARCHING, 0u);
    EXPECT_EQ(command_state.no_time_taken, 1);
    dispatch_command('#');
    EXPECT_EQ(player.status_flags & STATUS_SEARCHING, 0u);
}

// Every case starts at level 3 with the square to test just west of the player. A staircase works
// only with its own key, and only a successful use costs a turn, which is why the no-time flag is
// expected to be the opposite of leaves.
TEST_F(command_test, StaircasesTakeThePlayerUpAndDown) {
    struct stairs_case {
        const char* row;
        int key;
        int16_t depth;
        bool leaves;
        const char* message;
    };
    const stairs_case cases[] = {
        {"#>@#", '>', 4, true, "You enter a maze of down staircases."},
        {"#<@#", '<', 2, true, "You enter a maze of up staircases."},
        {"#.@#", '>', 3, false, "I see no down staircase here."},
        {"#<@#", '>', 3, false, "I see no down staircase here."},
        {"#>@#", '<', 3, false, "I see no up staircase here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        start_over();
        dungeon.level = 3;
        enter_drawn_level({"####", c.row, "####"});
        dispatch_command('h'); // onto whatever lies west
        // The step west may have left a message or set the flag, so both are cleared to make what
        // follows the work of the stairs key alone.
        screen_output_state.message_pending = 0;
        command_state.no_time_taken = 0;
        dispatch_command(c.key);
        EXPECT_EQ(dungeon.level, c.depth);
        EXPECT_EQ(turn_state.level_done != 0, c.leaves);
        EXPECT_EQ(command_state.no_time_taken != 0, !c.leaves);
        EXPECT_TRUE(message_seen(c.message));
        if (c.leaves) { EXPECT_TRUE(message_seen("You pass through a one-way door.")); }
    }
}

// Refusing must leave the level running and the character alive, and the question itself is free.
TEST_F(command_test, QuitAnsweredNoChangesNothing) {
    type_keys("n");
    dispatch_command('Q');
    EXPECT_EQ(turn_state.level_done, 0);
    EXPECT_EQ(character.dead, 0);
    EXPECT_EQ(command_state.no_time_taken, 1);
}

// Fills the history with "message 1" ... "message n", each on a line of its own.
void write_messages(int n) {
    // Clearing the pending flag before each message keeps it from being joined to the one before
    // it or waiting for a key.
    for (int i = 1; i <= n; i++) {
        screen_output_state.message_pending = 0;
        print_message(("message " + std::to_string(i)).c_str());
    }
    screen_output_state.message_pending = 0;
}

TEST_F(command_test, RecallShowsTheNewestMessageOnce) {
    write_messages(30);
    // A recall straight after another recall shows the long list, so the remembered key is set to
    // something else to get the single line.
    last_command_key = ' ';
    dispatch_command(control_key('P'));
    EXPECT_EQ(screen_row(0), ">message 30");
    EXPECT_EQ(command_state.no_time_taken, 1);
}

// The screen as the recall leaves it while it waits for a key: the test ends the program at
// that key (input is over and no character is playing) so the rows can be read.
void recall_until_the_key(int key_count_before) {
    character.exists = 0;
    // These earlier recalls must be ones that return without waiting for a key; only the last one,
    // inside expect_exit, may wait.
    for (int i = 0; i < key_count_before; i++) dispatch_command(control_key('P'));
    EXPECT_EQ(expect_exit([] { dispatch_command(control_key('P')); }), 0);
}

// Rows 0 to 21 take messages 9 to 30, so row r holds message 9 + r, and the prompt follows on row
// 22.
TEST_F(command_test, SecondRecallInARowShowsTheLast22Messages) {
    write_messages(30);
    recall_until_the_key(1);
    EXPECT_EQ(screen_row(21), "message 30");
    EXPECT_EQ(screen_row(1), "message 10"); // row 0, the oldest (9), is cleared at the end
    EXPECT_NE(screen_row(22).find("[Press any key to continue.]"), std::string::npos);
}

// The count makes even the first recall show a list: 26 to 30 on rows 0 to 4, with the prompt
// right below on row 5.
TEST_F(command_test, RecallWithACountShowsExactlyThatMany) {
    write_messages(30);
    command_state.repeat_count = 5;
    recall_until_the_key(0);
    EXPECT_EQ(screen_row(4), "message 30");
    EXPECT_EQ(screen_row(1), "message 27");
    EXPECT_NE(screen_row(5).find("[Press any key to continue.]"), std::string::npos);
}

TEST_F(command_test, RecallCountAboveTheHistoryShowsTheWholeHistory) {
    write_messages(30);
    // 40 is cut to the 22 messages kept, giving the same rows as two recalls in a row.
    command_state.repeat_count = 40;
    recall_until_the_key(0);
    EXPECT_EQ(screen_row(21), "message 30");
    EXPECT_EQ(screen_row(1), "message 10");
    EXPECT_NE(screen_row(22).find("[Press any key to continue.]"), std::string::npos);
    EXPECT_EQ(command_state.repeat_count, 0);
}

TEST_F(command_test, LocateMovesHalfAPanelAndStopsAtTheEdgeOfTheMap) {
    start_over();
    // Drawn far enough from the map's corner for the view to start at panel 2, 2, which leaves two
    // steps up before the edge.
    enter_drawn_level({"...", ".@.", "..."}, 32, 98);
    ASSERT_EQ(map_view.panel_y, 2);
    ASSERT_EQ(map_view.panel_x, 2);
    type_keys("88\x1b");
    dispatch_command('W');
    // Checked before the longer walk, which prints this message. Two steps go from panel 2 to 0
    // and stay on the map; a third, typed below, goes past the edge.
    EXPECT_FALSE(message_seen("You've gone past the end of your map."));
    EXPECT_EQ(map_view.panel_y, 2); // back home afterwards
    EXPECT_EQ(command_state.no_time_taken, 1);

    type_keys("888\x1b");
    dispatch_command('W');
    EXPECT_TRUE(message_seen("You've gone past the end of your map."));

    // A diagonal step shifts the view both ways, so both panel numbers must be restored after
    // Escape.
    type_keys("9\x1b");
    dispatch_command('W');
    EXPECT_EQ(map_view.panel_y, 2);
    EXPECT_EQ(map_view.panel_x, 2);
}

TEST_F(command_test, LocateNeedsToSeeTheMap) {
    player.blind_turns = 5;
    dispatch_command('W');
    EXPECT_TRUE(message_seen("You can't see your map."));
    EXPECT_EQ(command_state.no_time_taken, 1);
}

} // namespace
