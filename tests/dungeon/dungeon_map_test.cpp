/*
 * Checks the grid geometry that other level code builds on: distance, line of sight, corridor
 * counting, single steps and the empty state after a reset. The functions read the global dungeon
 * and, for doors and traps, item_pool, so a test shapes those two first and then calls. The
 * fixture gives each test a fresh open hall, into which a test puts walls, corridors or items.
 * Most cases sit in tables with their expected results, and the table loops label a failure with
 * its case.
 */
#include <gtest/gtest.h>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "game/game_state.h"
#include "player/character_state.h"

namespace {

// Starts from a reset level with floor in rows and columns 1 to 29; the cells around the hall stay
// FLOOR_UNDEFINED. The reset has to come first, because it empties the map and would wipe the
// hall.
struct DungeonMap : ::testing::Test {
    void SetUp() override {
        reset_game_state();
        // an open hall of dark floor around the cells the cases use
        for (int y = 1; y < 30; ++y)
            for (int x = 1; x < 30; ++x) dungeon.map[y][x].floor_type = FLOOR_DARK_ROOM;
    }
};

struct distance_case {
    int y1, x1, y2, x2;
    int expected;
};

TEST_F(DungeonMap, GridDistanceCountsLongDiagonalsAsMoreThanOneStepEach) {
    // The expected values equal the longer side plus half the shorter, rounded down: (7,3) to
    // (3,7) is 4 and 4, so 4 + 2 = 6, while 3 and 1 gives 3 + 0 = 3.
    const distance_case cases[] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}, {0, 0, 2, 2, 3}, {0, 0, 3, 3, 4}, {0, 0, 10, 0, 10},
        {0, 0, 0, 10, 10}, {0, 0, 3, 1, 3}, {0, 0, 1, 2, 2}, {0, 0, 4, 1, 4}, {5, 5, 2, 2, 4},
        {7, 3, 3, 7, 6},
    };
    for (auto c : cases) {
        EXPECT_EQ(grid_distance(c.y1, c.x1, c.y2, c.x2), c.expected) << c.y1 << "," << c.x1 << " " << c.y2 << "," << c.x2;
        // Distance has to be the same from either end, so swapping the two cells must not change
        // the result.
        EXPECT_EQ(grid_distance(c.y2, c.x2, c.y1, c.x1), c.expected) << "reversed";
    }
}

struct sight_case {
    const char* what;
    int wall_y, wall_x; // one blocking cell; -1 for none
    uint8_t wall_code;
    int y1, x1, y2, x2;
    bool expected;
};

TEST_F(DungeonMap, LineOfSightStopsAtBlockingCellsOnThePathOnly) {
    // Each row puts one wall in the hall and looks from the first cell to the second. From (10,10)
    // to (12,13) the line falls two rows in three columns and enters row 12 at column 12.25, so
    // (12,12) is on the path and blocks, while (10,12) is off it.
    const sight_case cases[] = {
        {"closed door in a row", 10, 12, FLOOR_BLOCKED, 10, 10, 10, 14, false},
        {"open door in a row", 10, 12, FLOOR_CORRIDOR, 10, 10, 10, 14, true},
        {"granite in a column", 12, 10, FLOOR_GRANITE, 10, 10, 14, 10, false},
        {"granite beside a column", 12, 11, FLOOR_GRANITE, 10, 10, 14, 10, true},
        {"wall just past the target", 10, 15, FLOOR_GRANITE, 10, 10, 10, 14, true},
        {"diagonal, first cell", 6, 6, FLOOR_GRANITE, 5, 5, 8, 8, false},
        {"diagonal, second cell", 7, 7, FLOOR_GRANITE, 5, 5, 8, 8, false},
        {"diagonal, beside the line", 6, 5, FLOOR_GRANITE, 5, 5, 8, 8, true},
        {"diagonal, other side", 5, 6, FLOOR_GRANITE, 5, 5, 8, 8, true},
        // (10,10) to (11,13) passes exactly through the corner between (10,12) and (11,11)
        {"through a corner, lower cell", 11, 11, FLOOR_GRANITE, 10, 10, 11, 13, true},
        {"through a corner, upper cell", 10, 12, FLOOR_GRANITE, 10, 10, 11, 13, true},
        {"shallow line, near cell", 10, 11, FLOOR_GRANITE, 10, 10, 11, 13, false},
        {"shallow line, far cell", 11, 12, FLOOR_GRANITE, 10, 10, 11, 13, false},
        {"steep line, through a corner", 11, 11, FLOOR_GRANITE, 10, 10, 13, 11, true},
        {"steep line, near cell", 11, 10, FLOOR_GRANITE, 10, 10, 13, 11, false},
        {"steep line, far cell", 12, 11, FLOOR_GRANITE, 10, 10, 13, 11, false},
        {"line stepping sideways", 11, 11, FLOOR_GRANITE, 10, 10, 12, 13, false},
        {"line stepping sideways, last cell", 12, 12, FLOOR_GRANITE, 10, 10, 12, 13, false},
        {"line stepping sideways, off the path", 10, 12, FLOOR_GRANITE, 10, 10, 12, 13, true},
        {"line going up and left", 11, 11, FLOOR_GRANITE, 12, 13, 10, 10, false},
        {"rubble counts as blocking", 10, 12, FLOOR_BLOCKED, 10, 10, 10, 14, false},
        {"magma blocks", 12, 10, FLOOR_MAGMA, 14, 10, 10, 10, false},
    };
    for (auto c : cases) {
        // Builds the hall anew for each case; otherwise the walls of earlier cases would still
        // stand and could block a line that should be open.
        SetUp();
        if (c.wall_y >= 0) dungeon.map[c.wall_y][c.wall_x].floor_type = c.wall_code;
        EXPECT_EQ(in_line_of_sight(c.y1, c.x1, c.y2, c.x2), c.expected) << c.what;
    }
}

// Puts granite on the end cells themselves, with nothing between them. Only cells strictly between
// the ends may block, so a wall can be seen and neighbours have nothing in the way.
TEST_F(DungeonMap, LineOfSightNeverTestsTheEndCells) {
    dungeon.map[10][10].floor_type = FLOOR_GRANITE;
    dungeon.map[10][14].floor_type = FLOOR_GRANITE;
    dungeon.map[11][11].floor_type = FLOOR_GRANITE;
    EXPECT_TRUE(in_line_of_sight(10, 10, 10, 14));
    EXPECT_TRUE(in_line_of_sight(10, 10, 10, 10)) << "a cell sees itself";
    EXPECT_TRUE(in_line_of_sight(10, 10, 11, 11)) << "neighbours see each other through walls";
    EXPECT_TRUE(in_line_of_sight(11, 11, 10, 10));
}

// The count covers the three by three block, centre included: at (10,10) it finds columns 9, 10
// and 11 of the corridor, hence 3, and at its end (10,15) only 14 and 15.
TEST_F(DungeonMap, AdjacentCorridorsCountStraightCorridorAndSkipOpenDoors) {
    for (int y = 1; y < 30; ++y)
        for (int x = 1; x < 30; ++x) dungeon.map[y][x].floor_type = FLOOR_GRANITE;
    for (int x = 5; x <= 15; ++x) dungeon.map[10][x].floor_type = FLOOR_CORRIDOR;
    EXPECT_EQ(count_adjacent_corridors(10, 10), 3);
    EXPECT_EQ(count_adjacent_corridors(10, 15), 2) << "end of the corridor";
    EXPECT_EQ(count_adjacent_corridors(9, 10), 3) << "the wall beside it";

    item_pool.records[1].tval = TV_OPEN_DOOR;
    dungeon.map[10][11].item_slot = 1;
    EXPECT_EQ(count_adjacent_corridors(10, 10), 2) << "an open door is not corridor";
    item_pool.records[1].tval = TV_VIS_TRAP;
    EXPECT_EQ(count_adjacent_corridors(10, 10), 3) << "a trap lies on corridor";
    // With a closed door the cell's own code is no longer FLOOR_CORRIDOR, so it drops out of the
    // count whatever item lies there.
    dungeon.map[10][11].floor_type = FLOOR_BLOCKED;
    item_pool.records[1].tval = TV_CLOSED_DOOR;
    EXPECT_EQ(count_adjacent_corridors(10, 10), 2);
}

// Five of the nine cells around (0,0) lie off the map and must be skipped. The hall's floor at
// (1,1) is FLOOR_DARK_ROOM, which does not count as corridor.
TEST_F(DungeonMap, AdjacentCorridorsAtTheLevelCornerStayInsideTheGrid) {
    dungeon.map[0][0].floor_type = FLOOR_CORRIDOR;
    dungeon.map[0][1].floor_type = FLOOR_CORRIDOR;
    EXPECT_EQ(count_adjacent_corridors(0, 0), 2);
}

TEST_F(DungeonMap, MoveInDirectionFollowsTheKeypadAndStopsAtTheEdge) {
    struct step_case {
        int direction;
        int y, x;
        bool moved;
        int new_y, new_x;
    };
    // Rows grow downwards, so 1 leads from (5,5) to (6,4), and 5 stays in place yet counts as a
    // move. A refused step leaves both coordinates alone, even when only one would leave the
    // level: 1 from (65,1) fails on row 66 though column 0 exists.
    const step_case cases[] = {
        {1, 5, 5, true, 6, 4}, {2, 5, 5, true, 6, 5}, {3, 5, 5, true, 6, 6}, {4, 5, 5, true, 5, 4},
        {5, 5, 5, true, 5, 5}, {6, 5, 5, true, 5, 6}, {7, 5, 5, true, 4, 4}, {8, 5, 5, true, 4, 5},
        {9, 5, 5, true, 4, 6}, {8, 0, 7, false, 0, 7}, {7, 3, 0, false, 3, 0},
        {3, 65, 197, false, 65, 197}, {6, 65, 197, false, 65, 197}, {1, 65, 1, false, 65, 1},
    };
    for (auto c : cases) {
        int y = c.y;
        int x = c.x;
        EXPECT_EQ(move_in_direction(c.direction, y, x), c.moved) << c.direction << " from " << c.y << "," << c.x;
        EXPECT_EQ(y, c.new_y);
        EXPECT_EQ(x, c.new_x);
    }
}

TEST_F(DungeonMap, MoveInDirectionUsesTheCurrentLevelSize) {
    dungeon.level_height = TOWN_HEIGHT;
    dungeon.level_width = TOWN_WIDTH;
    // The last cell of a 22 by 66 town. Both refused steps must leave it unchanged, since the
    // diagonal step to (20,64) starts from the same variables.
    int y = 21;
    int x = 65;
    EXPECT_FALSE(move_in_direction(2, y, x));
    EXPECT_FALSE(move_in_direction(6, y, x));
    EXPECT_TRUE(move_in_direction(7, y, x));
    EXPECT_EQ(y, 20);
    EXPECT_EQ(x, 64);
    EXPECT_FALSE(inside_level(22, 10));
    EXPECT_TRUE(inside_interior(20, 64));
    // Row 21 is inside the level but is its border, so it is not interior.
    EXPECT_FALSE(inside_interior(21, 64));
}

TEST_F(DungeonMap, ResetLeavesAFullSizeEmptyLevelWithoutPlayer) {
    // Changes a cell, the player's row and the level number, so that the values expected below
    // must come from the second reset.
    dungeon.map[3][4].floor_type = FLOOR_GRANITE;
    dungeon.player_row = 3;
    dungeon.level = 7;
    reset_game_state();
    EXPECT_EQ(dungeon.map[3][4].floor_type, FLOOR_UNDEFINED);
    EXPECT_EQ(dungeon.player_row, -1);
    EXPECT_EQ(dungeon.player_col, -1);
    EXPECT_EQ(dungeon.level, 0);
    EXPECT_EQ(dungeon.level_height, MAX_LEVEL_HEIGHT);
    EXPECT_EQ(dungeon.level_width, MAX_LEVEL_WIDTH);
}

} // namespace
