/*
 * Tests level generation at three scales: finished levels checked for structure, single builders
 * run on a prepared map, and replays that repeat the generator's random draws to predict what it
 * builds. Whole levels come from generate; the builder tests mostly prepare the map with
 * blank_level and fill. Map, item pool, random state and generator counters are globals, so a test
 * that builds several times resets them each time and seeds again before building. Structural
 * checks return a text that names the first problem, or an empty one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/level_checks.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "levels/level_generator.h"
#include "levels/room_builders.h"
#include "player/character_state.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"

namespace {

struct LevelGenerator : ::testing::Test {
    void SetUp() override { reset_game_state(); }

    // The reset comes first so that nothing but seed and depth can influence the level; the depth
    // must be set before generate_level, which reads it from the dungeon.
    void generate(uint32_t seed, int depth) {
        reset_game_state();
        rng_set_seed(seed);
        dungeon.level = static_cast<int16_t>(depth);
        generate_level();
    }

    // An empty level of undefined rock, as the generator sees it before building.
    void blank_level(int height, int width) {
        // Clears cells only. Records in the item pool and the generator's counters stay, so a test
        // that needs those fresh calls reset_game_state first.
        std::memset(dungeon.map, 0, sizeof dungeon.map);
        dungeon.level_height = static_cast<int16_t>(height);
        dungeon.level_width = static_cast<int16_t>(width);
    }

    // Both ends of each range are included, and the two rows come before the two columns. Only the
    // floor code is written: floor laid this way carries no CELL_ROOM flag and keeps any item or
    // creature already in the cell.
    void fill(int y1, int y2, int x1, int x2, uint8_t floor) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) dungeon.map[y][x].floor_type = floor;
    }
};

bool is_door(uint8_t tval) { return tval == TV_OPEN_DOOR || tval == TV_CLOSED_DOOR || tval == TV_SECRET_DOOR; }

// What is wrong with the door in (y, x), or "" when it is where doors belong.
std::string door_problem(int y, int x) {
    // The four neighbours are read further down, so (y, x) must not lie on the edge of the map.
    // The level check looks at the boundary first, and a door on a permanent wall returns at its
    // floor test before any neighbour is read.
    const map_cell& cell = dungeon.map[y][x];
    const item_record& door = item_pool.records[cell.item_slot];
    const std::string where = " at " + std::to_string(y) + "," + std::to_string(x);
    switch (door.tval) {
    case TV_OPEN_DOOR:
        if (cell.floor_type != FLOOR_CORRIDOR) return "open door on blocked floor" + where;
        // On an open door p1 tells whole from broken; a lock or stuck value has no place here.
        if (door.p1 != 0 && door.p1 != BROKEN_DOOR_LOCK) return "open door with p1 " + std::to_string(door.p1) + where;
        break;
    case TV_CLOSED_DOOR:
        if (cell.floor_type != FLOOR_BLOCKED) return "closed door on open floor" + where;
        // 0 is a plain closed door, 11 to 20 a locked one and -20 to -11 a stuck one. Values in
        // between, such as 5 or -1, are not produced for a closed door.
        if (!(door.p1 == 0 || (door.p1 >= 11 && door.p1 <= 20) || (door.p1 >= -20 && door.p1 <= -11)))
            return "closed door with p1 " + std::to_string(door.p1) + where;
        break;
    default:
        if (cell.floor_type != FLOOR_BLOCKED) return "secret door on open floor" + where;
        break;
    }
    const bool above = is_wall(dungeon.map[y - 1][x].floor_type);
    const bool below = is_wall(dungeon.map[y + 1][x].floor_type);
    const bool left = is_wall(dungeon.map[y][x - 1].floor_type);
    const bool right = is_wall(dungeon.map[y][x + 1].floor_type);
    // Each true counts as 1, so this asks for at least two walls on any sides. Walls above and to
    // the left are enough for a door in a room, but fail the stricter corridor test below, which
    // wants them opposite each other.
    if (above + below + left + right < 2) return "door not set in a wall" + where;
    // outside rooms, doors only stand in corridors between two walls
    if ((cell.cell_flags & CELL_ROOM) == 0 && !((above && below) || (left && right)))
        return "corridor door not between walls" + where;
    return "";
}

// Everything a finished dungeon level must satisfy; "" when it does.
std::string dungeon_level_problem() {
    // The size is settled first because the rest relies on it: the loops run to the level's height
    // and width, and the edge test takes its last row and column from them.
    if (dungeon.level_height != MAX_LEVEL_HEIGHT || dungeon.level_width != MAX_LEVEL_WIDTH) return "wrong level size";
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            uint8_t floor = dungeon.map[y][x].floor_type;
            bool edge = y == 0 || x == 0 || y == dungeon.level_height - 1 || x == dungeon.level_width - 1;
            if (edge && floor != FLOOR_PERMANENT) return "boundary open at " + std::to_string(y) + "," + std::to_string(x);
            // These three codes serve only while a level is being built. One left over means that
            // the final pass turning them into ordinary rock or wall missed a cell.
            if (floor == FLOOR_UNDEFINED || floor == FLOOR_INNER_WALL || floor == FLOOR_PIERCED_WALL)
                return "building code " + std::to_string(floor) + " left at " + std::to_string(y) + "," + std::to_string(x);
        }
    // Must come before the player's cell is looked up, since a position that was not set could not
    // be used as an index.
    if (!inside_interior(dungeon.player_row, dungeon.player_col)) return "player not placed";
    const map_cell& start = dungeon.map[dungeon.player_row][dungeon.player_col];
    // The cell is expected to have no creature, not even the player: placing sets only the row and
    // column.
    if (!is_passable_floor(start.floor_type) || start.item_slot != 0 || start.creature_slot != 0)
        return "player placed on an unfit cell";
    std::string pool = item_pool_problem();
    if (!pool.empty()) return pool;
    if (count_items_of(TV_DOWN_STAIR) < 3) return "fewer than three down staircases";
    if (count_items_of(TV_UP_STAIR) < 1) return "no up staircase";

    // a tunnel that ran out of steps may leave its room cut off; only then is that allowed
    const bool all_joined = level_generator_state.abandoned_tunnel_count == 0;
    // One entry for each cell, row by row, with MAX_LEVEL_WIDTH entries to a row whatever the
    // level's own width is. Indexing by level_width would go wrong on a narrower level.
    std::vector<uint8_t> reached = reachable_from(dungeon.player_row, dungeon.player_col);
    bool way_on = false;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            const bool reachable = reached[y * MAX_LEVEL_WIDTH + x] != 0;
            const std::string where = " at " + std::to_string(y) + "," + std::to_string(x);
            if (all_joined && (cell.floor_type == FLOOR_DARK_ROOM || cell.floor_type == FLOOR_LIT_ROOM) && !reachable)
                return "room floor cut off" + where;
            if (cell.item_slot == 0) continue;
            uint8_t tval = item_pool.records[cell.item_slot].tval;
            if (all_joined && (tval == TV_UP_STAIR || tval == TV_DOWN_STAIR) && !reachable)
                return "staircase cut off" + where;
            // Noted whether or not all tunnels were joined, because this is the one connection
            // that is required even when a tunnel was abandoned.
            if ((tval == TV_UP_STAIR || tval == TV_DOWN_STAIR) && reachable) way_on = true;
            if (is_door(tval)) {
                std::string door = door_problem(y, x);
                if (!door.empty()) return door;
            }
        }
    // even where a tunnel gave up, the player can walk to a staircase
    if (!way_on) return "no staircase the player can walk to";
    return "";
}

// Runs 8 depths with 25 seeds each, 200 levels in all. A failure prints the seed after
// multiplication, which can be handed to generate together with the depth to get the same level
// again.
TEST_F(LevelGenerator, FinishedLevelsAreWalledConnectedAndConsistentOnManySeeds) {
    const int depths[] = {1, 3, 10, 20, 26, 35, 50, 80};
    int levels = 0;
    int levels_with_abandoned_tunnels = 0;
    for (int depth : depths)
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            generate(seed * 7919u, depth);
            std::string problem = dungeon_level_problem();
            EXPECT_EQ(problem, "") << "depth " << depth << " seed " << seed * 7919u;
            ++levels;
            if (level_generator_state.abandoned_tunnel_count > 0) ++levels_with_abandoned_tunnels;
        }
    // At most one level in twenty may have an abandoned tunnel, so 10 of the 200. Without this
    // limit the reachability checks, which are relaxed for such levels, could quietly stop testing
    // much.
    EXPECT_LE(levels_with_abandoned_tunnels * 20, levels) << "tunnels seldom lose their way";
}

TEST_F(LevelGenerator, TunnelWalledInByBackToBackRoomsGivesUp) {
    // Two rooms the width of the level whose walls touch: every hole pierced in the near wall
    // marks the far wall beside it, so a tunnel from the lower room can never get through.
    reset_game_state();
    rng_set_seed(3u);
    blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
    fill_room_rectangle(10, 18, 2, 195, FLOOR_DARK_ROOM);
    // The wall runs one cell outside the floor, so this room's lower wall is row 19, and the next
    // room, with floor from row 21, has its upper wall in row 20. The two rows touch.
    wall_room_rectangle(10, 18, 2, 195, -1);
    fill_room_rectangle(21, 30, 2, 195, FLOOR_DARK_ROOM);
    wall_room_rectangle(21, 30, 2, 195, -1);
    // Starts in the lower room at (25, 40) and aims straight up at (14, 40) in the upper one.
    dig_tunnel(25, 40, 14, 40);
    EXPECT_EQ(level_generator_state.abandoned_tunnel_count, 1);
    std::vector<uint8_t> reached = reachable_from(25, 40);
    // The counter alone would not show that the rooms stayed apart, so the target cell is looked
    // up as well.
    EXPECT_FALSE(reached[14 * MAX_LEVEL_WIDTH + 40]);

    // with a gap of rock between the rooms the same tunnel gets through
    reset_game_state();
    // The same seed as before, so the only difference between the two halves is the gap.
    rng_set_seed(3u);
    blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
    fill_room_rectangle(10, 18, 2, 195, FLOOR_DARK_ROOM);
    wall_room_rectangle(10, 18, 2, 195, -1);
    // Floor from row 23 puts the upper wall in row 22. Rows 20 and 21 remain rock, which gives the
    // tunnel space to move sideways between the hole in one wall and the hole in the other.
    fill_room_rectangle(23, 30, 2, 195, FLOOR_DARK_ROOM);
    wall_room_rectangle(23, 30, 2, 195, -1);
    dig_tunnel(25, 40, 14, 40);
    EXPECT_EQ(level_generator_state.abandoned_tunnel_count, 0);
    EXPECT_TRUE(reachable_from(25, 40)[14 * MAX_LEVEL_WIDTH + 40]);
}

TEST_F(LevelGenerator, APlayerWalledOffFromEveryStaircaseIsGivenOneWithinReach) {
    // two rooms with no way between them; the staircase is in the far one
    reset_game_state();
    rng_set_seed(5u);
    blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
    // Done before the rooms are built, so the space between them is solid granite as in a finished
    // level.
    fill_undefined_rock(FLOOR_GRANITE);
    fill_room_rectangle(10, 14, 10, 20, FLOOR_DARK_ROOM);
    wall_room_rectangle(10, 14, 10, 20, -1);
    fill_room_rectangle(30, 34, 50, 60, FLOOR_DARK_ROOM);
    wall_room_rectangle(30, 34, 50, 60, -1);
    // An up staircase, so that counting down staircases afterwards finds just the one that is
    // added.
    put_staircase(32, 55, STAIRS_UP);
    dungeon.player_row = 12;
    dungeon.player_col = 15;
    // The player's cell is marked as occupied, as it would be in play; the staircase must then
    // land on another cell.
    dungeon.map[12][15].creature_slot = 1;
    EXPECT_TRUE(give_the_player_a_way_on());
    EXPECT_EQ(count_items_of(TV_DOWN_STAIR), 1);
    std::vector<uint8_t> reached = reachable_from(12, 15);
    bool reachable_staircase = false;
    // Covers exactly the floor of the player's room. The other room lies outside these bounds, so
    // its staircase cannot satisfy the test.
    for (int y = 10; y <= 14; ++y)
        for (int x = 10; x <= 20; ++x)
            if (reached[y * MAX_LEVEL_WIDTH + x] && item_tval_at(y, x) == TV_DOWN_STAIR) reachable_staircase = true;
    EXPECT_TRUE(reachable_staircase);
    EXPECT_EQ(item_tval_at(12, 15), TV_NOTHING) << "not under the player";

    // once a staircase is within reach nothing more is put
    EXPECT_FALSE(give_the_player_a_way_on());
    EXPECT_EQ(count_items_of(TV_DOWN_STAIR), 1);
}

TEST_F(LevelGenerator, ShallowRoomsAreLitAndDeepRoomsDark) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        // A room is lit when the depth is no more than a draw from 1 to 25. Depth 1 passes on any
        // draw and depth 26 on none, so these depths give levels of one sort only; depths 2 to 25
        // can mix both and are left out.
        for (int depth : {1, 26, 40}) {
            generate(seed, depth);
            int lit = 0;
            int dark = 0;
            for (int y = 0; y < dungeon.level_height; ++y)
                for (int x = 0; x < dungeon.level_width; ++x) {
                    // Each comparison adds 1 when true and 0 when false.
                    lit += dungeon.map[y][x].floor_type == FLOOR_LIT_ROOM;
                    dark += dungeon.map[y][x].floor_type == FLOOR_DARK_ROOM;
                }
            if (depth == 1) {
                EXPECT_EQ(dark, 0) << "seed " << seed;
                EXPECT_GT(lit, 0);
            } else {
                EXPECT_EQ(lit, 0) << "depth " << depth << " seed " << seed;
                EXPECT_GT(dark, 0);
            }
        }
    }
}

TEST_F(LevelGenerator, ShallowLevelsHaveOnlyTheScatteredStaircases) {
    // no special rooms at depth 1, so no vault staircases
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        generate(seed, 1);
        int down = count_items_of(TV_DOWN_STAIR);
        int up = count_items_of(TV_UP_STAIR);
        // The low ends, three and one, are the same minimums that the check of finished levels
        // demands at any depth.
        EXPECT_TRUE(down == 3 || down == 4) << "seed " << seed << " down " << down;
        EXPECT_TRUE(up == 1 || up == 2) << "seed " << seed << " up " << up;
    }
}

TEST_F(LevelGenerator, EveryRoomKindIsClosedConnectedAndInsideItsSlot) {
    struct builder_case {
        const char* name;
        void (*build)(int, int);
    };
    const builder_case builders[] = {
        {"simple", build_simple_room},
        {"overlapping", build_overlapping_room},
        {"inner", build_inner_room},
        {"cross", build_cross_room},
    };
    // The centre of a room slot in the middle of the map. Slots are 11 rows by 33 columns, so slot
    // (2, 2) has its centre at 11 * 2 + 5 = 27 and 33 * 2 + 16 = 82.
    const int yc = 27;
    const int xc = 82;
    for (auto b : builders)
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            reset_game_state();
            rng_set_seed(seed);
            dungeon.level = 30;
            b.build(yc, xc);
            int floor_cells = 0;
            int start_y = -1;
            int start_x = -1;
            for (int y = 1; y < MAX_LEVEL_HEIGHT - 1; ++y)
                for (int x = 1; x < MAX_LEVEL_WIDTH - 1; ++x) {
                    const map_cell& cell = dungeon.map[y][x];
                    // The reset leaves the map as undefined rock, so any other code was written by
                    // the builder.
                    if (cell.floor_type == FLOOR_UNDEFINED) continue;
                    // Allows rows 22 to 32 and columns 70 to 94, walls included. The rows are the
                    // full height of the slot, so a room one row taller would run into its
                    // neighbour.
                    ASSERT_TRUE(y >= yc - 5 && y <= yc + 5 && x >= xc - 12 && x <= xc + 12)
                        << b.name << " spills out of its slot at " << y << "," << x << " seed " << seed;
                    EXPECT_TRUE(cell.cell_flags & CELL_ROOM) << b.name;
                    // Codes above FLOOR_BLOCKED are walls and rock. Blocked cells, such as those
                    // under closed and secret doors, are counted as floor here.
                    if (cell.floor_type > FLOOR_BLOCKED) continue;
                    ++floor_cells;
                    start_y = y;
                    start_x = x;
                    // All eight neighbours count, diagonals too: a corner missing from the wall
                    // would show here although no one could step straight through it.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            EXPECT_NE(dungeon.map[y + dy][x + dx].floor_type, FLOOR_UNDEFINED)
                                << b.name << " floor open to the rock at " << y << "," << x << " seed " << seed;
                }
            ASSERT_GT(floor_cells, 0);
            // Any floor cell will do as a start, here the last one found, because a connected room
            // is reached whole from each of its cells.
            std::vector<uint8_t> reached = reachable_from(start_y, start_x);
            int reached_cells = 0;
            for (int y = 0; y < MAX_LEVEL_HEIGHT; ++y)
                for (int x = 0; x < MAX_LEVEL_WIDTH; ++x) reached_cells += reached[y * MAX_LEVEL_WIDTH + x];
            // The sums match only if the search also passes through blocked cells: an inner room
            // is entered by a secret door, and the floor behind it must be counted as reached.
            EXPECT_EQ(reached_cells, floor_cells) << b.name << " has a part cut off, seed " << seed;
            EXPECT_EQ(item_pool_problem(), "") << b.name;
        }
}

TEST_F(LevelGenerator, SameGeneratorStateGivesTheSameLevel) {
    generate(123456u, 12);
    // Copies are taken because the second run writes into the same globals; comparing through
    // references would compare the new level with itself.
    const std::vector<uint8_t> first_map = map_bytes();
    std::vector<item_record> first_items(item_pool.records, item_pool.records + MAX_ITEM_POOL);
    const int16_t first_count = item_pool.count;
    std::vector<monster_record> first_monsters(monster_pool.records, monster_pool.records + MONSTER_POOL_SIZE);
    const int16_t first_monster_count = monster_pool.free_index;
    const int16_t row = dungeon.player_row;
    const int16_t col = dungeon.player_col;
    // Comparing the state of the generator afterwards catches an extra or missing draw that
    // happened to leave no mark on the level.
    const int32_t state_after = rng_state;

    generate(123456u, 12);
    EXPECT_EQ(map_bytes(), first_map);
    EXPECT_EQ(item_pool.count, first_count);
    EXPECT_EQ(std::memcmp(item_pool.records, first_items.data(), sizeof item_pool.records), 0);
    EXPECT_EQ(monster_pool.free_index, first_monster_count);
    // Guards the comparison of monsters: with none created, two empty pools would agree and prove
    // nothing.
    EXPECT_GT(monster_pool.free_index, FIRST_MONSTER_INDEX);
    EXPECT_EQ(std::memcmp(monster_pool.records, first_monsters.data(), sizeof monster_pool.records), 0);
    EXPECT_EQ(dungeon.player_row, row);
    EXPECT_EQ(dungeon.player_col, col);
    EXPECT_EQ(rng_state, state_after);

    // Guards the whole test in the same way, since a generator that ignored its seed would pass
    // everything above.
    generate(123457u, 12);
    EXPECT_NE(map_bytes(), first_map) << "another seed builds another level";
}

TEST_F(LevelGenerator, GenerateLevelSetsSizeAndPanelForTheDepth) {
    generate(99u, 5);
    EXPECT_EQ(dungeon.level_height, 66);
    EXPECT_EQ(dungeon.level_width, 198);
    EXPECT_EQ(map_view.panel_y_limit, 4);
    EXPECT_EQ(map_view.panel_x_limit, 4);
    EXPECT_EQ(map_view.panel_y, 4);
    EXPECT_EQ(map_view.panel_x, 4);
    EXPECT_EQ(map_view.panel_top, 0);
    EXPECT_EQ(map_view.panel_right, 0);

    // the town straight after a dungeon level, as when the player climbs out
    dungeon.level = 0;
    // Called without a reset, unlike in generate, so that the map still holds the dungeon level
    // when the smaller town is built over its corner.
    generate_level();
    EXPECT_EQ(dungeon.level_height, 22);
    EXPECT_EQ(dungeon.level_width, 66);
    EXPECT_EQ(map_view.panel_y_limit, 0);
    EXPECT_EQ(map_view.panel_x_limit, 0);
    EXPECT_EQ(map_view.panel_y, 0);
    EXPECT_EQ(map_view.panel_x, 0);
    // nothing of the deeper level survives outside the town's corner
    for (int y = 0; y < MAX_LEVEL_HEIGHT; ++y)
        for (int x = 0; x < MAX_LEVEL_WIDTH; ++x)
            if (y >= 22 || x >= 66) {
                ASSERT_EQ(dungeon.map[y][x].floor_type, 0) << y << "," << x;
            }
}

TEST_F(LevelGenerator, AllocLevelScalesWithDepthWithinTwoToTen) {
    // Each pair is depth and expected result: a third of the depth, rounded down, held between 2
    // and 10. Depth 8 gives 2 and depth 9 gives 3; depth 1 would give 0 and is raised to 2, depth
    // 200 would give 66 and is lowered to 10.
    const int cases[][2] = {{0, 2}, {1, 2}, {8, 2}, {9, 3}, {15, 5}, {29, 9}, {30, 10}, {50, 10}, {200, 10}};
    for (auto& c : cases) {
        dungeon.level = static_cast<int16_t>(c[0]);
        EXPECT_EQ(alloc_level(), c[1]) << "depth " << c[0];
    }
}

TEST_F(LevelGenerator, DoorKindsSetTheirFloorAndLockValue) {
    struct door_case {
        door_kind kind;
        uint8_t tval;
        uint8_t floor;
        int p1_low, p1_high;
    };
    // The last two numbers are the lowest and highest p1 allowed, both included. Equal numbers
    // mean a fixed value; locked and stuck doors draw theirs from a range of ten.
    const door_case cases[] = {
        {DOOR_OPEN, TV_OPEN_DOOR, FLOOR_CORRIDOR, 0, 0},      {DOOR_BROKEN, TV_OPEN_DOOR, FLOOR_CORRIDOR, -1, -1},
        {DOOR_CLOSED, TV_CLOSED_DOOR, FLOOR_BLOCKED, 0, 0},   {DOOR_LOCKED, TV_CLOSED_DOOR, FLOOR_BLOCKED, 11, 20},
        {DOOR_STUCK, TV_CLOSED_DOOR, FLOOR_BLOCKED, -20, -11}, {DOOR_SECRET, TV_SECRET_DOOR, FLOOR_BLOCKED, 0, 0},
    };
    for (auto c : cases) {
        // Twenty seeds for each kind, so that drawn lock values are tried at several points of
        // their range.
        for (int i = 0; i < 20; ++i) {
            reset_game_state();
            rng_set_seed(static_cast<uint32_t>(i * 31 + 5));
            // The cell starts as a pierced wall, where tunnels put doors, so the floor code
            // checked below has to be set by put_door itself.
            dungeon.map[5][5].floor_type = FLOOR_PIERCED_WALL;
            put_door(5, 5, c.kind);
            const item_record& door = item_pool.records[dungeon.map[5][5].item_slot];
            ASSERT_NE(dungeon.map[5][5].item_slot, 0);
            EXPECT_EQ(door.tval, c.tval) << c.kind;
            EXPECT_EQ(dungeon.map[5][5].floor_type, c.floor) << c.kind;
            EXPECT_GE(door.p1, c.p1_low) << c.kind;
            EXPECT_LE(door.p1, c.p1_high) << c.kind;
        }
    }
}

TEST_F(LevelGenerator, BetweenWallsNeedsACorridorWithWallsOnOneAxis) {
    blank_level(30, 30);
    fill(1, 28, 1, 28, FLOOR_GRANITE);
    fill(10, 10, 3, 20, FLOOR_CORRIDOR); // east-west corridor
    fill(3, 20, 15, 15, FLOOR_CORRIDOR); // crossing north-south corridor
    // Granite lies above and below in rows 9 and 11, while the corridor runs on to the west and
    // east.
    EXPECT_TRUE(between_walls(10, 8)) << "straight corridor";
    EXPECT_FALSE(between_walls(10, 3)) << "dead end has only two corridor cells";
    EXPECT_FALSE(between_walls(10, 15)) << "a crossing is not between walls";
    EXPECT_TRUE(between_walls(6, 15)) << "north-south corridor";
    EXPECT_TRUE(between_walls(10, 14)) << "beside the crossing it still runs between walls";
    // Rows 14 to 16 and columns 3 to 10 stay clear of both earlier corridors, so the answers above
    // would not change.
    fill(14, 16, 3, 10, FLOOR_CORRIDOR); // a wide corridor
    EXPECT_FALSE(between_walls(15, 5)) << "open on both axes";
    EXPECT_FALSE(between_walls(14, 5)) << "wall above but corridor below";
}

TEST_F(LevelGenerator, MaybeDoorNeverPutsADoorOverAnotherItem) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        reset_game_state();
        rng_set_seed(seed);
        blank_level(30, 30);
        fill(1, 28, 1, 28, FLOOR_GRANITE);
        fill(10, 10, 3, 20, FLOOR_CORRIDOR);
        // Both cells tried below lie between walls in the same corridor, so position alone would
        // allow a door at either. The trap is the only thing that rules one out at (10, 8).
        put_trap(10, 8, 3);
        maybe_door(10, 8);
        maybe_door(10, 12);
        EXPECT_EQ(item_pool.records[dungeon.map[10][8].item_slot].tval, TV_INVIS_TRAP) << "seed " << seed;
        EXPECT_EQ(item_pool_problem(), "") << "seed " << seed;
    }
}

TEST_F(LevelGenerator, TunnelJoinsTwoRoomsThroughSingleOpenings) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        reset_game_state();
        rng_set_seed(seed);
        blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
        dungeon.level = 1;
        // The rooms stand in slots (1, 0) and (2, 2), so the tunnel has to cover both a vertical
        // and a horizontal distance.
        build_simple_room(16, 16);
        build_simple_room(27, 82);
        dig_tunnel(27, 82, 16, 16);

        std::vector<uint8_t> reached = reachable_from(27, 82);
        EXPECT_TRUE(reached[16 * MAX_LEVEL_WIDTH + 16]) << "seed " << seed;
        for (int y = 1; y < 40; ++y)
            for (int x = 1; x < 100; ++x) {
                const map_cell& cell = dungeon.map[y][x];
                // Room floor has its own lit or dark code. A cell flagged as room but with
                // corridor or blocked floor is therefore a piece of the room's wall that the
                // tunnel opened, with or without a door.
                bool opening = (cell.cell_flags & CELL_ROOM) && (cell.floor_type == FLOOR_CORRIDOR || cell.floor_type == FLOOR_BLOCKED);
                if (!opening) continue;
                // the wall beside an opening stays wall, marked so no tunnel opens it again
                const map_cell& east = dungeon.map[y][x + 1];
                const map_cell& south = dungeon.map[y + 1][x];
                bool east_open = (east.cell_flags & CELL_ROOM) && (east.floor_type == FLOOR_CORRIDOR || east.floor_type == FLOOR_BLOCKED);
                bool south_open = (south.cell_flags & CELL_ROOM) && (south.floor_type == FLOOR_CORRIDOR || south.floor_type == FLOOR_BLOCKED);
                EXPECT_FALSE(east_open || south_open) << "two openings side by side at " << y << "," << x << " seed " << seed;
            }
        EXPECT_EQ(item_pool_problem(), "");
    }
}

TEST_F(LevelGenerator, CrossingTunnelRecordsWhereItMeetsTheCorridor) {
    reset_game_state();
    rng_set_seed(4242u);
    blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
    fill(20, 20, 10, 100, FLOOR_CORRIDOR); // an earlier corridor
    // Crossing points are appended to this list, so the count must start at 0 for the checks to
    // see this tunnel's points alone.
    level_generator_state.door_point_count = 0;
    // The old corridor spans columns 10 to 100 in row 20, between start row 5 and target row 35.
    // The tunnel may wander sideways, which is why the checks accept any column of the corridor
    // instead of column 50 only.
    dig_tunnel(5, 50, 35, 50);
    ASSERT_GE(level_generator_state.door_point_count, 1);
    for (int i = 0; i < level_generator_state.door_point_count; ++i) {
        EXPECT_EQ(level_generator_state.door_points[i].y, 20) << "the crossing lies on the old corridor";
        EXPECT_GE(level_generator_state.door_points[i].x, 10);
        EXPECT_LE(level_generator_state.door_points[i].x, 100);
    }
}

TEST_F(LevelGenerator, FirstStaircaseOfACallSeeksADeadEnd) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        reset_game_state();
        rng_set_seed(seed);
        blank_level(TOWN_HEIGHT, TOWN_WIDTH);
        fill(1, 20, 1, 64, FLOOR_GRANITE);
        fill(6, 14, 20, 36, FLOOR_DARK_ROOM);
        // Joins the room's right edge at column 36. Its far end is the only cell with three walls:
        // the room's corners have two and the cells along the corridor have two, so a search for
        // three walls has a single answer.
        fill(10, 10, 37, 44, FLOOR_CORRIDOR); // ends at (10, 44), walled on three sides
        // Asks for two staircases and for three walls around them. Only one such cell exists, so
        // the second has to accept fewer.
        put_staircases(2, STAIRS_DOWN, 3);
        ASSERT_NE(dungeon.map[10][44].item_slot, 0) << "seed " << seed;
        EXPECT_EQ(item_pool.records[dungeon.map[10][44].item_slot].tval, TV_DOWN_STAIR);
        EXPECT_EQ(dungeon.map[10][44].floor_type, FLOOR_CORRIDOR) << "the floor code stays";
        EXPECT_EQ(count_items_of(TV_DOWN_STAIR), 2) << "the second settles for fewer walls";
    }
}

TEST_F(LevelGenerator, StaircasesFallBackToAnyFreeFloorWhenNoDeadEndExists) {
    reset_game_state();
    rng_set_seed(77u);
    blank_level(TOWN_HEIGHT, TOWN_WIDTH);
    fill(1, 20, 1, 64, FLOOR_DARK_ROOM);
    // With the boundary walled, the corners have two walls and no cell has three, so all the
    // staircases must come from the fallback.
    wall_boundary();
    put_staircases(3, STAIRS_UP, 3);
    EXPECT_EQ(count_items_of(TV_UP_STAIR), 3);
    EXPECT_EQ(item_pool_problem(), "");
}

TEST_F(LevelGenerator, VeinsOnlyReplaceUntouchedGranite) {
    reset_game_state();
    rng_set_seed(2024u);
    blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
    fill(1, 64, 1, 196, FLOOR_GRANITE);
    fill(20, 45, 60, 140, FLOOR_DARK_ROOM);
    fill(33, 33, 1, 196, FLOOR_CORRIDOR);
    wall_boundary();
    // Taken after the boundary is walled, so that rows and columns at the edge are compared in
    // their final form.
    const std::vector<uint8_t> before = map_bytes();
    // Quartz on even rounds and magma on odd ones, so later veins also run across cells that an
    // earlier one has changed.
    for (int i = 0; i < 20; ++i) lay_vein(i % 2 ? FLOOR_MAGMA : FLOOR_QUARTZ, 1000000);
    int veins = 0;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            // Reads the floor code from the raw copy: the cell's index times the size of a cell,
            // plus 2, the offset of floor_type within map_cell. If the fields of map_cell are
            // reordered, this offset must change with them.
            uint8_t old_floor = before[(y * MAX_LEVEL_WIDTH + x) * sizeof(map_cell) + 2];
            uint8_t floor = dungeon.map[y][x].floor_type;
            if (floor == old_floor) continue;
            ++veins;
            // Covers room floor, corridor and the permanent boundary at once, as each would show
            // up here as a changed cell that was not granite.
            EXPECT_EQ(old_floor, FLOOR_GRANITE) << y << "," << x;
            EXPECT_TRUE(floor == FLOOR_MAGMA || floor == FLOOR_QUARTZ);
        }
    // Ensures that veins were laid at all; without changes the loop above has nothing to object
    // to.
    EXPECT_GT(veins, 100);
}

TEST_F(LevelGenerator, TrapsNearAPointLandOnFreeFloorInsideTheBox) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        reset_game_state();
        rng_set_seed(seed);
        blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
        fill(1, 64, 1, 196, FLOOR_GRANITE);
        fill(25, 35, 30, 70, FLOOR_DARK_ROOM);
        // Up to four traps around (30, 50), at most 4 rows and 10 columns away. That box, rows 26
        // to 34 and columns 40 to 60, lies wholly inside the room, so a free cell is easy to find.
        scatter_traps_near(4, 30, 50, 4, 10);
        int traps = 0;
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x) {
                if (dungeon.map[y][x].item_slot == 0) continue;
                ++traps;
                EXPECT_LE(std::abs(y - 30), 4);
                EXPECT_LE(std::abs(x - 50), 10);
                uint8_t tval = item_pool.records[dungeon.map[y][x].item_slot].tval;
                EXPECT_TRUE(tval == TV_INVIS_TRAP || tval == TV_VIS_TRAP) << int(tval);
            }
        // Fewer than four is accepted, none is not.
        EXPECT_GE(traps, 1);
        EXPECT_LE(traps, 4);
        EXPECT_EQ(item_pool_problem(), "");
    }
}

TEST_F(LevelGenerator, PlayerIsPlacedOnlyOnFreePassableFloor) {
    reset_game_state();
    rng_set_seed(5u);
    blank_level(TOWN_HEIGHT, TOWN_WIDTH);
    fill(1, 20, 1, 64, FLOOR_GRANITE);
    // Three of the four cells are each unfit for one reason: this one is blocked, (8, 8) holds a
    // creature and (9, 9) a staircase. Only (10, 10) is left, so the result does not depend on the
    // seed.
    dungeon.map[7][7].floor_type = FLOOR_BLOCKED;
    dungeon.map[8][8].floor_type = FLOOR_DARK_ROOM;
    dungeon.map[8][8].creature_slot = 2;
    dungeon.map[9][9].floor_type = FLOOR_CORRIDOR;
    put_staircase(9, 9, STAIRS_DOWN);
    dungeon.map[10][10].floor_type = FLOOR_LIT_ROOM;
    place_player_randomly();
    EXPECT_EQ(dungeon.player_row, 10);
    EXPECT_EQ(dungeon.player_col, 10);
    EXPECT_EQ(dungeon.map[10][10].creature_slot, 0) << "the turn loop puts the player in the cell";
}

} // namespace

// The draws below are replayed from the same seed in the order the generator must take them,
// so a swapped, missing or extra draw shows up as a different level.

TEST_F(LevelGenerator, RoomsStandInTheSlotsMarkedByTheFirstDraws) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        generate(seed * 65537u, 1);

        // Seeding again restarts the sequence that generate has used up, so the next draws are the
        // ones the generator took first.
        rng_set_seed(seed * 65537u);
        bool marked[6][6] = {};
        // The number of draws, not of rooms: the same slot can be drawn twice, and a flag for each
        // slot absorbs the repeat.
        const int marks = rng_normal(32, 2);
        for (int i = 0; i < marks; ++i) {
            // Two separate statements fix the order of the draws; as arguments of one call they
            // could be evaluated either way round.
            int row = rng_uniform(6) - 1; // row first
            int col = rng_uniform(6) - 1;
            marked[row][col] = true;
        }
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k) {
                // at depth 1 every room is simple and lit, and nothing later turns its centre
                // into anything else; an empty slot's centre is rock, vein or corridor
                const bool room = dungeon.map[11 * j + 5][33 * k + 16].floor_type == FLOOR_LIT_ROOM;
                EXPECT_EQ(room, marked[j][k]) << "slot " << j << "," << k << " seed " << seed * 65537u;
            }
    }
}

TEST_F(LevelGenerator, RoomSizesFollowTheirDrawsInOrder) {
    const int yc = 27;
    const int xc = 82;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // simple room: floor, then top, bottom, left, right
        reset_game_state();
        dungeon.level = 10;
        rng_set_seed(seed);
        // At depth 10 a draw of 10 to 25 gives a lit room and 1 to 9 a dark one, so both occur
        // over the seeds.
        uint8_t floor = dungeon.level <= rng_uniform(25) ? FLOOR_LIT_ROOM : FLOOR_DARK_ROOM;
        // The top lies 1 to 4 rows above the centre and the bottom 1 to 3 below; each side lies 1
        // to 11 columns away. The four draws must stay in this order, because a swap gives the
        // right ranges but another room.
        const int y1 = yc - rng_uniform(4);
        const int y2 = yc + rng_uniform(3);
        const int x1 = xc - rng_uniform(11);
        const int x2 = xc + rng_uniform(11);
        const int32_t state_after = rng_state;
        rng_set_seed(seed);
        build_simple_room(yc, xc);
        EXPECT_EQ(rng_state, state_after) << "a simple room draws five times";
        // Looks one cell beyond the largest possible wall on the left, right and top, so that a
        // room drawn too large is noticed. The largest wall reaches 12 columns to either side and
        // 5 rows up.
        for (int y = yc - 6; y <= yc + 6; ++y)
            for (int x = xc - 13; x <= xc + 13; ++x) {
                const bool inside = y >= y1 && y <= y2 && x >= x1 && x <= x2;
                // The ring is the room's rectangle grown by one on each side, less the room
                // itself; corners belong to it.
                const bool ring = !inside && y >= y1 - 1 && y <= y2 + 1 && x >= x1 - 1 && x <= x2 + 1;
                const uint8_t wall_or_rock = ring ? FLOOR_GRANITE : FLOOR_UNDEFINED;
                const uint8_t expected = inside ? floor : wall_or_rock;
                ASSERT_EQ(dungeon.map[y][x].floor_type, expected) << y << "," << x << " seed " << seed;
            }

        // cross room: floor, then the height of the upright, then the width of the bar
        reset_game_state();
        dungeon.level = 10;
        rng_set_seed(seed);
        floor = dungeon.level <= rng_uniform(25) ? FLOOR_LIT_ROOM : FLOOR_DARK_ROOM;
        // The upright reaches 3 or 4 rows from the centre and the bar 3 to 11 columns. Both arms
        // of a bar are equally long, which is why one number checks two ends.
        const int h = rng_uniform(2) + 2;
        const int w = rng_uniform(9) + 2;
        rng_set_seed(seed);
        build_cross_room(yc, xc);
        // the centre pieces never reach two cells from the centre, so the arm ends stay as built
        EXPECT_EQ(dungeon.map[yc - h][xc].floor_type, floor) << "seed " << seed;
        EXPECT_EQ(dungeon.map[yc + h][xc].floor_type, floor) << "seed " << seed;
        // Granite directly past the arm shows that it ends there; the floor checks alone would
        // pass for a longer arm.
        EXPECT_EQ(dungeon.map[yc - h - 1][xc].floor_type, FLOOR_GRANITE) << "seed " << seed;
        EXPECT_EQ(dungeon.map[yc + h + 1][xc].floor_type, FLOOR_GRANITE) << "seed " << seed;
        EXPECT_EQ(dungeon.map[yc][xc - w].floor_type, floor) << "seed " << seed;
        EXPECT_EQ(dungeon.map[yc][xc + w].floor_type, floor) << "seed " << seed;
        EXPECT_EQ(dungeon.map[yc][xc - w - 1].floor_type, FLOOR_GRANITE) << "seed " << seed;
        EXPECT_EQ(dungeon.map[yc][xc + w + 1].floor_type, FLOOR_GRANITE) << "seed " << seed;
    }
}

TEST_F(LevelGenerator, InnerRoomDoorsAndVaultFollowTheirDraws) {
    const int yc = 27;
    const int xc = 82;
    // Door positions by side: above, below, left, right. The index is the draw less 1, so the
    // order of the rows must match the generator's numbering, here and in the vault's table.
    const int inner_door[4][2] = {{yc - 3, xc}, {yc + 3, xc}, {yc, xc - 10}, {yc, xc + 10}};
    const int vault_door[4][2] = {{yc - 1, xc}, {yc + 1, xc}, {yc, xc - 1}, {yc, xc + 1}};
    int plain = 0;
    int vaults = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // A trial run of the draws picks out the seeds that give variant 1 or 2 before anything is
        // built; the other variants are skipped.
        rng_set_seed(seed);
        rng_uniform(25); // the floor
        const int variant = rng_uniform(5);
        if (variant != 1 && variant != 2) continue;
        const int side = rng_uniform(4) - 1;

        reset_game_state();
        dungeon.level = 30;
        rng_set_seed(seed);
        build_inner_room(yc, xc);
        const map_cell& secret = dungeon.map[inner_door[side][0]][inner_door[side][1]];
        ASSERT_NE(secret.item_slot, 0) << "seed " << seed;
        EXPECT_EQ(item_pool.records[secret.item_slot].tval, TV_SECRET_DOOR) << "seed " << seed;
        if (variant == 1) {
            ++plain;
            // The pool of an empty level counts 1, so a count of 2 means a single item.
            EXPECT_EQ(item_pool.count, 2) << "a plain inner room has its one secret door only";
            continue;
        }

        ++vaults;
        // Building has moved the generator on, so the sequence starts over. Floor, variant and
        // side are drawn and thrown away to reach the draws that belong to the vault.
        rng_set_seed(seed);
        rng_uniform(25);
        rng_uniform(5);
        rng_uniform(4);
        const int lock_side = rng_uniform(4) - 1;
        // Gives 11 to 20, the range of a locked door, so p1 can be compared exactly here.
        const int strength = rng_uniform(10) + 10;
        const int treasure = rng_uniform(10);
        // The vault's doors stand one cell from the centre, so the vault is the centre cell alone
        // and its treasure must lie there.
        const map_cell& locked = dungeon.map[vault_door[lock_side][0]][vault_door[lock_side][1]];
        ASSERT_NE(locked.item_slot, 0) << "seed " << seed;
        EXPECT_EQ(item_pool.records[locked.item_slot].tval, TV_CLOSED_DOOR) << "seed " << seed;
        EXPECT_EQ(item_pool.records[locked.item_slot].p1, strength) << "seed " << seed;
        const map_cell& centre = dungeon.map[yc][xc];
        ASSERT_NE(centre.item_slot, 0) << "seed " << seed;
        const uint8_t tval = item_pool.records[centre.item_slot].tval;
        if (treasure == 1)
            EXPECT_EQ(tval, TV_UP_STAIR) << "seed " << seed;
        else if (treasure == 2)
            EXPECT_EQ(tval, TV_DOWN_STAIR) << "seed " << seed;
        else
            EXPECT_LT(tval, TV_INVIS_TRAP) << "an ordinary item, seed " << seed;
    }
    // The seeds decide which variants occur, so these counts make sure that neither branch was
    // skipped throughout.
    EXPECT_GT(plain, 0);
    EXPECT_GT(vaults, 0);
}

TEST_F(LevelGenerator, RandomDoorKindFollowsItsTwoDraws) {
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        rng_set_seed(seed);
        // The starting values describe a secret door, which is what the third outcome of the first
        // draw gives; the other two outcomes overwrite them.
        uint8_t tval = TV_SECRET_DOOR;
        int p1_low = 0;
        int p1_high = 0;
        switch (rng_uniform(3)) {
        case 1:
            tval = TV_OPEN_DOOR;
            p1_low = p1_high = rng_uniform(4) == 1 ? -1 : 0; // broken or open
            break;
        case 2: {
            tval = TV_CLOSED_DOOR;
            // Of twelve outcomes, 1 and 2 give a locked door and 3 a stuck one; 4 to 12 leave p1
            // at 0, a plain closed door.
            const int r = rng_uniform(12);
            if (r == 3) {
                p1_low = -20; // stuck
                p1_high = -11;
            } else if (r < 3) {
                p1_low = 11; // locked
                p1_high = 20;
            }
            break;
        }
        default: break;
        }
        reset_game_state();
        rng_set_seed(seed);
        put_random_door(5, 5);
        const item_record& door = item_pool.records[dungeon.map[5][5].item_slot];
        EXPECT_EQ(door.tval, tval) << "seed " << seed;
        // The lock's strength takes a further draw that is not replayed here, so locked and stuck
        // doors are checked by range.
        EXPECT_GE(door.p1, p1_low) << "seed " << seed;
        EXPECT_LE(door.p1, p1_high) << "seed " << seed;
    }
}

TEST_F(LevelGenerator, TunnelThatCannotMoveGivesUpAfterTwoThousandSteps) {
    // Every neighbour of the start is wall beside an opening, so each step only draws:
    // one d100 and, above 70, a d9 and then the d4 of a random direction or the d2 that
    // picks an axis toward the diagonal target. The first direction costs one d2 as well.
    const uint32_t seeds[] = {1u, 77u, 123456u};
    for (uint32_t seed : seeds) {
        reset_game_state();
        blank_level(MAX_LEVEL_HEIGHT, MAX_LEVEL_WIDTH);
        // A block of three by three cells, whose centre then becomes the corridor cell where the
        // tunnel starts.
        fill(29, 31, 49, 51, FLOOR_PIERCED_WALL);
        dungeon.map[30][50].floor_type = FLOOR_CORRIDOR;
        const std::vector<uint8_t> before = map_bytes();

        rng_set_seed(seed);
        rng_uniform(2);
        int32_t state_after[2005] = {};
        for (int step = 1; step <= 2004; ++step) {
            if (rng_uniform(100) > 70) {
                // The values drawn here are dropped: whichever direction comes out, the tunnel
                // stays put, so only the number and size of the draws matter.
                if (rng_uniform(9) == 1)
                    rng_uniform(4);
                else
                    rng_uniform(2);
            }
            // Keeps the generator's state after each step, so that the state after the real tunnel
            // can be matched to a step number.
            state_after[step] = rng_state;
        }

        rng_set_seed(seed);
        // The target differs from the start in both row and column, so turning toward it has to
        // choose an axis and costs the d2 replayed above.
        dig_tunnel(30, 50, 10, 100);
        int steps_taken = -1;
        // A window around the expected step lets a changed limit report its own number. A result
        // of -1 means that the draws themselves were different or the limit moved further.
        for (int step = 1990; step <= 2004; ++step)
            if (rng_state == state_after[step]) steps_taken = step;
        // The tunnel still draws in step 2001 and stops after it, once the limit of two thousand
        // has been passed.
        EXPECT_EQ(steps_taken, 2001) << "seed " << seed;
        EXPECT_EQ(level_generator_state.abandoned_tunnel_count, 1);
        EXPECT_EQ(level_generator_state.door_point_count, 0);
        EXPECT_EQ(map_bytes(), before) << "a tunnel that never moved changes nothing";
    }
}
