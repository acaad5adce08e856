/*
 * Checks where a run goes and what ends it: walls, bends, branches, doors, doorways, blindness and
 * interruptions. run_from_start gives the order to run, plays turns until the run is over and
 * returns the squares visited; most tests compare its last square with a position in the drawing.
 * Drawings start at (10, 10), so a character's map column is 10 plus its place in the string,
 * counted from 0. The run's own state lives in globals, and the tests that try several settings
 * start over for each of them.
 */
#include "actions/running.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "console/keyboard.h"
#include "game/turn_loop.h"

namespace {

using path = std::vector<std::pair<int, int>>;

// Running uses no fixture of its own and sets no seed.
struct running_test : play_test {};

// Starts a run and lets the turn loop carry it on until it stops; returns every square the
// player stood on, the start included.
path run_from_start(int direction) {
    path squares{{dungeon.player_row, dungeon.player_col}};
    command_state.no_time_taken = 0;
    // start_run takes the first step itself, so its square is recorded before the loop. A run that
    // is blocked at once leaves just the starting square.
    start_run(direction);
    if (squares.back() != std::pair<int, int>{dungeon.player_row, dungeon.player_col}) squares.push_back({dungeon.player_row, dungeon.player_col});
    // The cap of 200 turns turns a run that never ends into a failed comparison instead of a test
    // that hangs. The corridors here are much shorter.
    for (int turn = 0; run_active() && turn < 200; turn++) {
        // No keys are typed during a run. The count is cleared before every turn so that polls of
        // an empty keyboard can't add up over a long run.
        keyboard_state.end_of_input_count = 0;
        play_one_turn();
        if (squares.back() != std::pair<int, int>{dungeon.player_row, dungeon.player_col}) squares.push_back({dungeon.player_row, dungeon.player_col});
    }
    return squares;
}

bool passes(const path& squares, int y, int x) {
    for (const auto& s : squares) {
        if (s.first == y && s.second == x) return true;
    }
    return false;
}

// Everything of the drawing remembered as if walked before, walls included.
void remember_whole_level() {
    // Covers the whole map and not only the drawing. Call it after entering the level, as drawing
    // sets every cell's flags anew.
    for (int y = 0; y < dungeon.level_height; y++) {
        for (int x = 0; x < dungeon.level_width; x++) dungeon.map[y][x].cell_flags |= CELL_LIT;
    }
}

TEST_F(running_test, RunIntoAnAdjacentWallTakesNoStepNoTimeAndNoWords) {
    // The floor to the south at (12, 11) is open. A run aimed at the wall must not turn into it
    // but end on the spot.
    enter_drawn_level({"###", "#@#", "#.#"});
    screen_output_state.message_pending = 0;
    start_run(6);
    EXPECT_FALSE(run_active());
    EXPECT_EQ(dungeon.player_col, 11);
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(running_test, RunFollowsACorridorRoundItsBends) {
    enter_drawn_level({
        "#########",
        "#@....###",
        "#####.###",
        "#####....",
        "########.",
        "########.",
        "#########",
    });
    // The way goes east along row 11 to column 15, down to row 13, east to column 18 and down to
    // row 15, four bends' worth of choices with only one way on at each.
    path squares = run_from_start(6);
    EXPECT_EQ(squares.back(), (std::pair<int, int>{15, 18})); // the dead end at the bottom
}

TEST_F(running_test, KnownCornerIsCutOnlyWithTheOption) {
    struct corner_case {
        bool cut;
        bool passes_corner;
    };
    const corner_case cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        start_over();
        enter_drawn_level({
            "######",
            "#@...#",
            "####.#",
            "####.#",
            "######",
        });
        // A corner is cut only if its surroundings are known, so the walls are marked before the
        // run. Without this both cases would have to walk through the corner.
        remember_whole_level();
        player_options.cut_known_corners = c.cut;
        path squares = run_from_start(6);
        // The corridor bends at (11, 14). With the option the run steps diagonally from (11, 13)
        // to (12, 14) and misses that square; without it the square is on the path. Both end at
        // (13, 14).
        EXPECT_EQ(passes(squares, 11, 14), c.passes_corner); // the corner square itself
        EXPECT_EQ(squares.back(), (std::pair<int, int>{13, 14}));
    }
}

TEST_F(running_test, RunStopsWhereTheCorridorBranches) {
    enter_drawn_level({
        "#####.####",
        "#####.####",
        "#@.......#",
        "##########",
    });
    path squares = run_from_start(6);
    // The side passage leaves upward at column 15. The run halts right below it, although its own
    // corridor goes on to column 18.
    EXPECT_EQ(squares.back(), (std::pair<int, int>{12, 15}));
}

TEST_F(running_test, RunStopsBeforeADoorUnlessToldToPassOpenOnes) {
    struct door_case {
        const char* corridor;
        bool through_open_doors;
        int stop_col;
    };
    // The door stands at column 15, so a run that stops before it ends at 14. Column 18 is the
    // last floor square, reached through an open door with the option on or where there is no door
    // at all.
    const door_case cases[] = {
        {"#@...+...#", false, 14},
        {"#@...+...#", true, 14}, // a closed door always stops it
        {"#@...'...#", false, 14},
        {"#@...'...#", true, 18},
        {"#@.......#", false, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.corridor << " " << c.through_open_doors);
        start_over();
        enter_drawn_level({"##########", c.corridor, "##########"});
        player_options.run_through_doors = c.through_open_doors;
        path squares = run_from_start(6);
        EXPECT_EQ(squares.back(), (std::pair<int, int>{11, c.stop_col}));
    }
}

TEST_F(running_test, RunAcrossARoomEndsAtTheFarWall) {
    enter_drawn_level({
        "##########",
        "#RRRRRRRR#",
        "#RRR@RRRR#",
        "#RRRRRRRR#",
        "#RRRRRRRR#",
        "##########",
    });
    path squares = run_from_start(2);
    // From (12, 14) south there are two more rows of floor. The run crosses them without stopping
    // for the open room around it and ends against the wall below row 14.
    EXPECT_EQ(squares.back(), (std::pair<int, int>{14, 14}));
}

TEST_F(running_test, RunAlongARoomWallStopsAtTheDoorway) {
    enter_drawn_level({
        "######.####",
        "#@RRRRRRRR#",
        "#RRRRRRRRR#",
        "#RRRRRRRRR#",
        "###########",
    });
    // '@' is drawn as corridor floor with no room flag. The starting cell is made room floor like
    // its neighbours, so that the run begins inside the room and not at the mouth of a corridor.
    dungeon.map[11][11].floor_type = FLOOR_LIT_ROOM;
    dungeon.map[11][11].cell_flags = CELL_ROOM;
    path squares = run_from_start(6);
    EXPECT_EQ(squares.back(), (std::pair<int, int>{11, 15})); // the doorway is up and to the right
}

TEST_F(running_test, BlindRunGoesOnUntilSomethingBlocksIt) {
    enter_drawn_level({
        "#####.####",
        "#@.......#",
        "##########",
    });
    // Counter and status flag are set together, as both describe the blindness. 500 turns outlast
    // the 200 that run_from_start allows, so sight can't return during the run.
    player.blind_turns = 500;
    player.status_flags |= STATUS_BLIND;
    path squares = run_from_start(6);
    // The opening above column 15 would stop a sighted run. The blind player can't see it and goes
    // on to the wall after column 18.
    EXPECT_EQ(squares.back(), (std::pair<int, int>{11, 18}));
}

TEST_F(running_test, InterruptionEndsARun) {
    enter_drawn_level({"############", "#@.........#", "############"});
    start_run(6);
    // The corridor is long enough for the run to be still going after its first step; otherwise
    // the interruption would have nothing to end.
    ASSERT_TRUE(run_active());
    interrupt_activity(true, false);
    EXPECT_FALSE(run_active());
}

} // namespace
