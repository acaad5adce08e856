/*
 * Exercises single steps, confused steps, room lighting, teleports, the rest command and the
 * darkness check on small hand-drawn levels. Each test draws a map, calls the game function
 * directly and then reads the global state (dungeon, player, command_state, turn_state). Drawings
 * start at map cell (10, 10) unless a test gives another corner, so the second character of the
 * second row is (11, 11). The fixture seeds the generator after the game is set up, which makes
 * the random tests repeatable. Tests that walk through a table start the game over for each case,
 * because the globals keep what the case before left in them.
 */
#include "actions/movement.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "dungeon/turn_state.h"
#include "magic/player_teleport.h"
#include "player/activity.h"
#include "game/turn_loop.h"

namespace {

struct movement_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        rng_set_seed(77);
    }
};

TEST_F(movement_test, StepMovesThePlayerAndItsCreatureSlot) {
    enter_drawn_level({"#####", "#@..#", "#####"});
    move_player(6, true);
    // Directions follow the numeric keypad, so 6 is one column east: from (11, 11) to (11, 12),
    // with the row unchanged.
    EXPECT_EQ(dungeon.player_row, 11);
    EXPECT_EQ(dungeon.player_col, 12);
    // The map marks the player's cell with creature slot 1 and an empty cell with 0. A step has to
    // change both cells and the player's coordinates together, or the map and the player record
    // disagree about where the player is.
    EXPECT_EQ(dungeon.map[11][11].creature_slot, 0);
    EXPECT_EQ(dungeon.map[11][12].creature_slot, 1);
    EXPECT_EQ(command_state.no_time_taken, 0);
}

TEST_F(movement_test, BlockedSquaresCostNoTimeAndSayWhatBlocks) {
    struct blocked_case {
        const char* row;
        bool running;
        const char* message; // nullptr: nothing is said
    };
    const blocked_case cases[] = {
        {"#@:#", false, "There is rubble blocking your way."},
        {"#@+#", false, "There is a closed door blocking your way."},
        {"#@##", false, nullptr},
        {"#@%#", false, nullptr},
        {"#@:#", true, nullptr}, // running into rubble only stops the run
        {"#@+#", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " running " << c.running);
        start_over();
        enter_drawn_level({"####", c.row, "####"});
        screen_output_state.message_pending = 0;
        // message_seen searches the history and not the pending flag, so the newest entry is
        // blanked as well as the flag lowered.
        message_line_state.message_history[message_line_state.last_message][0] = 0;
        command_state.no_time_taken = 0;
        // A non-zero counter puts the player in the middle of a run without start_run, which would
        // already take a step of its own.
        if (c.running) run_state.counter = 5;
        move_player(6, true);
        EXPECT_EQ(dungeon.player_col, 11);
        // 1 means that the command was free. The flag was set to 0 above, so the 1 must come from
        // this move.
        EXPECT_EQ(command_state.no_time_taken, 1);
        EXPECT_FALSE(run_active());
        if (c.message != nullptr) {
            EXPECT_TRUE(message_seen(c.message));
        } else {
            EXPECT_EQ(screen_output_state.message_pending, 0);
        }
    }
}

TEST_F(movement_test, ConfusedPlayerAskedToStayIsNeverRedirected) {
    enter_drawn_level({"#####", "#...#", "#.@.#", "#...#", "#####"});
    player.confusion_turns = 100;
    // Direction 5 is the middle of the keypad, the order to stay. Confusion of 100 turns is far
    // more than needed, as no turn is played between the calls.
    for (int i = 0; i < 40; i++) move_player(5, true);
    EXPECT_EQ(dungeon.player_row, 12);
    EXPECT_EQ(dungeon.player_col, 12);
}

TEST_F(movement_test, ConfusedPlayerStumblesOffMostOfTheTime) {
    enter_drawn_level({"#####", "#...#", "#.@.#", "#...#", "#####"});
    player.confusion_turns = 100;
    int went_east = 0;
    // Sixty tries give about 15 straight steps from the unconfused quarter, and a few more when
    // the random direction happens to be east. The bounds of 5 and 40 lie well to either side,
    // while a confusion that did nothing would count all 60.
    for (int i = 0; i < 60; i++) {
        move_player(6, true);
        if (dungeon.player_row == 12 && dungeon.player_col == 13) went_east++;
        // back to the middle for the next try
        move_creature_slot(dungeon.player_row, dungeon.player_col, 12, 12);
        // The call above reads the old square from these coordinates, so they may only be
        // overwritten after it. The other way round it would move the creature slot from the
        // middle to the middle and leave a stray mark where the player had stumbled.
        dungeon.player_row = 12;
        dungeon.player_col = 12;
    }
    EXPECT_GT(went_east, 5);  // the quarter of tries that go straight, plus lucky draws
    EXPECT_LT(went_east, 40); // three in four are replaced by a random direction
}

TEST_F(movement_test, SteppingIntoALitRoomLightsIt) {
    enter_drawn_level({
        "#########",
        "#RRRRRRR#",
        "#RRRRRRR#",
        "@.RRRRRR#", // the corridor leads through a doorway into the room's west side
        "#########",
    });
    // A '.' in the drawing sets no cell flags; only 'r' and 'R' set CELL_ROOM. The flag is
    // therefore added by hand to (13, 11), the cell the player is about to enter.
    dungeon.map[13][11].cell_flags = CELL_ROOM; // the doorway belongs to the room's wall
    // This cell is two rows up and four columns east of the doorway, so light on it shows that the
    // room as a whole was lit and not just the squares beside the player.
    EXPECT_EQ(dungeon.map[11][15].cell_flags & CELL_LIT, 0);
    move_player(6, true); // into the doorway, beside the lit floor
    EXPECT_NE(dungeon.map[11][15].cell_flags & CELL_LIT, 0);
}

TEST_F(movement_test, DarkRoomStaysDarkWhenEntered) {
    enter_drawn_level({"########", "#rrrrrr#", "@rrrrrr#", "########"});
    move_player(6, true);
    move_player(6, true);
    // After two steps the player is at (12, 12). The cell looked at is the room's last column,
    // four away, which would be lit if entering had lit the whole room.
    EXPECT_EQ(dungeon.map[11][16].cell_flags & CELL_LIT, 0);
}

TEST_F(movement_test, TeleportLandsOnFreeFloorWithinTheDistance) {
    // The list below holds pointers into this string, so it must outlive the list and stay
    // unchanged while the levels are drawn.
    std::string open(60, 'r');
    std::initializer_list<const char*> room = {open.c_str(), open.c_str(), open.c_str(), open.c_str(),
                                               open.c_str(), open.c_str(), open.c_str(), open.c_str()};
    for (int distance : {3, 10, 40}) {
        SCOPED_TRACE(distance);
        start_over();
        // Eight rows of 60 from (20, 20) cover rows 20 to 27 and columns 20 to 79. The drawing has
        // no '@', so the position is set by hand between drawing and entering, and
        // enter_drawn_level, which does both at once, can't be used.
        draw_level(room, 20, 20);
        dungeon.player_row = 24;
        dungeon.player_col = 50;
        enter_level();
        for (int i = 0; i < 20; i++) {
            int from_y = dungeon.player_row;
            int from_x = dungeon.player_col;
            // Raised before every jump, so that the 0 expected at the end of the round shows that
            // teleport_player itself took the request back.
            turn_state.teleport_pending = 1;
            teleport_player(distance);
            EXPECT_LE(grid_distance(from_y, from_x, dungeon.player_row, dungeon.player_col), distance);
            EXPECT_TRUE(is_passable_floor(dungeon.map[dungeon.player_row][dungeon.player_col].floor_type));
            EXPECT_EQ(dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot, 1);
            // Landing on the starting square is allowed. The old cell is required to be empty only
            // if the player left it, as otherwise it rightly still holds slot 1.
            if (from_y != dungeon.player_row || from_x != dungeon.player_col) { EXPECT_EQ(dungeon.map[from_y][from_x].creature_slot, 0); }
            EXPECT_EQ(turn_state.teleport_pending, 0);
        }
    }
}

TEST_F(movement_test, TeleportCanLandOnThePlayersOwnSquare) {
    enter_drawn_level({"###", "#@#", "###"}); // nowhere else to go
    teleport_player(10);
    EXPECT_EQ(dungeon.player_row, 11);
    EXPECT_EQ(dungeon.player_col, 11);
    EXPECT_EQ(dungeon.map[11][11].creature_slot, 1);
}

TEST_F(movement_test, ATeleportWithNowhereToLandLeavesThePlayerWhereItStands) {
    // the player stands on rubble, the only gap in the rock: not even its own cell is floor
    enter_drawn_level({"###", "#@#", "###"});
    // Done after the level is drawn, because '@' always gets corridor floor. place_item then
    // replaces that floor code with FLOOR_BLOCKED under the player, and no cell of the map is left
    // to land on.
    place_item(11, 11, KIND_RUBBLE, FLOOR_BLOCKED);
    turn_state.teleport_pending = 1;
    teleport_player(10);
    EXPECT_EQ(dungeon.player_row, 11);
    EXPECT_EQ(dungeon.player_col, 11);
    EXPECT_EQ(dungeon.map[11][11].creature_slot, 1);
    // The request is dropped even though the jump failed; if it stayed up, it would still be
    // pending on later turns.
    EXPECT_EQ(turn_state.teleport_pending, 0);
}

TEST_F(movement_test, RestCommandTakesACountOrAStar) {
    struct rest_case {
        std::string keys;
        // What is stored for the rest: a count from 1 to 32766, -32767 for a star, or 0 for no
        // rest. 32767 is refused, so the accepted counts end one below the largest int16_t.
        int16_t rest_turns;
        bool free;
        const char* message;
    };
    const rest_case cases[] = {
        {"5\r", 5, false, nullptr},
        {"32766\r", 32766, false, nullptr},
        {" +12x\r", 12, false, nullptr}, // blanks, a sign and what follows the digits
        {"x5\r", 0, true, nullptr},
        {"*\r", -32767, false, nullptr},
        {"0\r", 0, true, nullptr},
        {"\r", 0, true, nullptr},
        {"32767\r ", 0, true, "Invalid rest count."},
        {"-4\r ", 0, true, "Invalid rest count."},
        {"\x1b", 0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        start_over();
        enter_drawn_level({"###", "#@#", "###"});
        type_keys(c.keys);
        command_state.no_time_taken = 0;
        rest_command();
        EXPECT_EQ(player.rest_turns, c.rest_turns);
        // A rest that starts costs the turn; an empty, zero, refused or escaped answer doesn't.
        EXPECT_EQ(command_state.no_time_taken != 0, c.free);
        EXPECT_EQ((player.status_flags & STATUS_RESTING) != 0, c.rest_turns != 0);
        // give_test_character sets the digestion rate to 2. A rest slows it to 1, and a refused
        // rest must leave the 2 alone.
        EXPECT_EQ(player.digestion_rate, c.rest_turns != 0 ? 1 : 2);
        if (c.message != nullptr) { EXPECT_TRUE(message_seen(c.message)); }
        if (c.rest_turns != 0) { EXPECT_EQ(screen_row(0), "Press any key to stop resting..."); }
    }
}

TEST_F(movement_test, RestUntilDoneShowsAStarInTheStateField) {
    enter_drawn_level({"###", "#@#", "###"});
    type_keys("*\r");
    rest_command();
    // Columns 38 to 43 of the bottom row, six characters, just the length of the text expected.
    EXPECT_EQ(screen_row(23).substr(38, 6), "Rest *");
}

TEST_F(movement_test, RestCountFromARepeatCountAsksNothing) {
    enter_drawn_level({"###", "#@#", "###"});
    // No keys are typed here. The count is taken from the repeat count, which must be used up, or
    // the command would be repeated on top of the rest.
    command_state.repeat_count = 12;
    rest_command();
    EXPECT_EQ(player.rest_turns, 12);
    EXPECT_EQ(command_state.repeat_count, 0);
}

TEST_F(movement_test, RestingEndsSearchMode) {
    enter_drawn_level({"###", "#@#", "###"});
    search_mode_on();
    type_keys("3\r");
    rest_command();
    // The rest must leave no trace of search mode: its flag is gone, the speed class is 0, and
    // digestion is the same 1 as for a rest begun without searching.
    EXPECT_EQ(player.status_flags & STATUS_SEARCHING, 0u);
    EXPECT_EQ(player.speed_class, 0);
    EXPECT_EQ(player.digestion_rate, 1);
}

TEST_F(movement_test, DarknessIsNeitherLitNorLitByTheTorch) {
    enter_drawn_level({"###", "#@#", "###"});
    EXPECT_FALSE(player_in_darkness()); // the torch lights the player's cell
    // The flags are written directly and no step or redraw follows, so nothing puts the torch's
    // light back before the check.
    dungeon.map[11][11].cell_flags = 0;
    EXPECT_TRUE(player_in_darkness());
    dungeon.map[11][11].cell_flags = CELL_LIT;
    EXPECT_FALSE(player_in_darkness());
}

} // namespace
