/*
 * Checks generated towns by running the level generator at depth zero and reading the resulting
 * map, item pool, player position and random state from shared globals. Two inputs are varied
 * independently: the town seed, which must fix the layout, and the state seed, which drives what
 * may change between visits. Some tests sweep 40 seeds and check structural rules, while others
 * generate repeatedly and compare results. The last test replays the random draws by hand and
 * predicts the first building cell by cell.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/level_checks.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "dungeon/turn_state.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "player/character_state.h"

namespace {

struct TownGenerator : ::testing::Test {
    void SetUp() override { reset_game_state(); }

    // generate_level takes no arguments, so the seeds, turn and level must already be in the
    // shared state. They are written after the reset so that it cannot overwrite them, and the
    // reset lets one test call this repeatedly without carrying over the previous town.
    void generate(uint32_t town_seed, uint32_t state_seed, int32_t turn) {
        reset_game_state();
        town_layout_seed = town_seed;
        rng_set_seed(state_seed);
        turn_state.game_turn = turn;
        dungeon.level = 0;
        generate_level();
    }
};

// Terrain and the kind of item in every cell: what stays fixed between visits.
std::vector<int> town_layout() {
    std::vector<int> layout;
    for (int y = 0; y < TOWN_HEIGHT; ++y)
        for (int x = 0; x < TOWN_WIDTH; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            layout.push_back(cell.floor_type);
            // Slot 0 means the cell holds no item. It is recorded as -1 so that an empty cell
            // differs from one holding an item of kind 0.
            layout.push_back(cell.item_slot ? item_pool.records[cell.item_slot].kind_index : -1);
        }
    return layout;
}

TEST_F(TownGenerator, TownHasSixEntrancesAndOneReachableDownStaircase) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        generate(seed * 104729u, seed, 1);
        ASSERT_EQ(dungeon.level_height, TOWN_HEIGHT);
        ASSERT_EQ(dungeon.level_width, TOWN_WIDTH);
        EXPECT_EQ(item_pool_problem(), "");

        std::vector<uint8_t> reached = reachable_from(dungeon.player_row, dungeon.player_col);
        int entrances[TOWN_SHOP_COUNT] = {};
        int down = 0;
        for (int y = 0; y < TOWN_HEIGHT; ++y)
            for (int x = 0; x < TOWN_WIDTH; ++x) {
                const map_cell& cell = dungeon.map[y][x];
                bool edge = y == 0 || x == 0 || y == TOWN_HEIGHT - 1 || x == TOWN_WIDTH - 1;
                if (edge) {
                    EXPECT_EQ(cell.floor_type, FLOOR_PERMANENT) << y << "," << x;
                }
                EXPECT_TRUE(cell.floor_type == FLOOR_DARK_ROOM || cell.floor_type == FLOOR_CORRIDOR ||
                            cell.floor_type == FLOOR_PERMANENT)
                    << "terrain " << int(cell.floor_type) << " at " << y << "," << x;
                if (cell.item_slot == 0) continue;
                const item_record& item = item_pool.records[cell.item_slot];
                // The reachability array is flat with a stride of MAX_LEVEL_WIDTH, not TOWN_WIDTH;
                // the wrong stride would read another cell's result.
                bool reachable = reached[y * MAX_LEVEL_WIDTH + x] != 0;
                if (item.tval == TV_STORE_DOOR) {
                    int shop = item.tchar - '1';
                    // This must be an ASSERT: the shop number indexes entrances on the next line,
                    // and an EXPECT would carry on with a bad index. The digit '3', for instance,
                    // becomes index 2.
                    ASSERT_TRUE(shop >= 0 && shop < TOWN_SHOP_COUNT) << item.tchar;
                    ++entrances[shop];
                    EXPECT_EQ(cell.floor_type, FLOOR_CORRIDOR);
                    EXPECT_TRUE(reachable) << "entrance " << item.tchar << " seed " << seed;
                } else if (item.tval == TV_DOWN_STAIR) {
                    ++down;
                    EXPECT_TRUE(inside_interior(y, x));
                    EXPECT_TRUE(reachable) << "staircase, seed " << seed;
                } else {
                    ADD_FAILURE() << "unexpected item " << int(item.tval) << " in the town";
                }
            }
        for (int shop = 0; shop < TOWN_SHOP_COUNT; ++shop) EXPECT_EQ(entrances[shop], 1) << "shop " << shop + 1;
        EXPECT_EQ(down, 1) << "seed " << seed;

        const map_cell& start = dungeon.map[dungeon.player_row][dungeon.player_col];
        EXPECT_EQ(start.floor_type, FLOOR_DARK_ROOM) << "the player starts on open ground";
        EXPECT_EQ(start.item_slot, 0);
    }
}

TEST_F(TownGenerator, BuildingsStayInsideTheirSlotsAndNeverTouch) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        generate(seed, 3, 1);
        // The outermost cells are skipped because the town's edge is permanent rock too and would
        // be mistaken for a building outside every slot.
        for (int y = 1; y < TOWN_HEIGHT - 1; ++y)
            for (int x = 1; x < TOWN_WIDTH - 1; ++x) {
                const map_cell& cell = dungeon.map[y][x];
                bool building = cell.floor_type == FLOOR_PERMANENT ||
                                (cell.item_slot && item_pool.records[cell.item_slot].tval == TV_STORE_DOOR);
                if (!building) continue;
                bool in_a_slot = false;
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 3; ++j) {
                        // Centres fall on rows 5 and 15 and columns 16, 32 and 48. The allowed
                        // slots then span rows 2-9 and 12-19, and columns 10-22, 26-38 and 42-54.
                        // Two free rows and three free columns separate them, so staying inside a
                        // slot is enough to prove that buildings never touch.
                        int yc = 10 * i + 5;
                        int xc = 16 * j + 16;
                        if (y >= yc - 3 && y <= yc + 4 && x >= xc - 6 && x <= xc + 6) in_a_slot = true;
                    }
                EXPECT_TRUE(in_a_slot) << "building cell " << y << "," << x << " seed " << seed;
            }
    }
}

TEST_F(TownGenerator, SameTownSeedGivesTheSameTownOnEveryVisit) {
    generate(31337u, 1u, 10);
    const std::vector<int> first = town_layout();
    const int16_t first_row = dungeon.player_row;
    const int16_t first_col = dungeon.player_col;

    generate(31337u, 987654u, 7000); // another moment of the game, another time of day
    EXPECT_EQ(town_layout(), first);
    EXPECT_FALSE(dungeon.player_row == first_row && dungeon.player_col == first_col) << "the arrival point changes";

    generate(31338u, 1u, 10);
    EXPECT_NE(town_layout(), first) << "another seed, another town";
}

TEST_F(TownGenerator, OrdinaryGeneratorResumesAfterTheLayout) {
    // if the state put aside were not restored, the game would go on from the town seed's
    // sequence and every later level would follow from the town
    generate(1u, 555u, 1);
    const int32_t after_first = rng_state;
    generate(1u, 555u, 1);
    EXPECT_EQ(rng_state, after_first);
    // The first two runs only show repeatability. This one keeps the town seed and changes the
    // state seed, so an equal final state would mean the ordinary sequence had been lost.
    generate(1u, 556u, 1);
    EXPECT_NE(rng_state, after_first);
}

TEST_F(TownGenerator, DayLightsEverythingAndNightOnlyBuildings) {
    generate(8u, 9u, 4999);
    for (int y = 0; y < TOWN_HEIGHT; ++y)
        for (int x = 0; x < TOWN_WIDTH; ++x) ASSERT_TRUE(dungeon.map[y][x].cell_flags & CELL_LIT) << "day, " << y << "," << x;

    // Turns 4999 and 5000 sit on either side of nightfall, so an off-by-one in the comparison
    // fails here.
    generate(8u, 9u, 5000);
    int dark_staircases = 0;
    for (int y = 0; y < TOWN_HEIGHT; ++y)
        for (int x = 0; x < TOWN_WIDTH; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            bool lit = (cell.cell_flags & CELL_LIT) != 0;
            EXPECT_EQ(lit, cell.floor_type != FLOOR_DARK_ROOM) << "night, " << y << "," << x;
            if (cell.item_slot && item_pool.records[cell.item_slot].tval == TV_DOWN_STAIR && !lit) ++dark_staircases;
        }
    // The staircase lies on open ground, so it must be dark at night like the floor around it.
    EXPECT_EQ(dark_staircases, 1);

    turn_state.game_turn = 10000;
    EXPECT_TRUE(town_is_daytime());
    turn_state.game_turn = 9999;
    EXPECT_FALSE(town_is_daytime());
    turn_state.game_turn = 15000;
    EXPECT_FALSE(town_is_daytime());
}


TEST_F(TownGenerator, FirstBuildingFollowsTheTownSeedDrawsInOrder) {
    // shop choice, then the building's top, bottom, left and right, then the entrance side and
    // its place along that side; the first building goes into the top-left slot (5, 16)
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // These draws must keep the generator's exact order, since one added or swapped draw
        // shifts all later values. The arithmetic relies on rng_uniform(n) returning 1 to n, so
        // the top is row 2-4 and the bottom row 6-9. generate reseeds afterwards, so drawing here
        // does not disturb it.
        rng_set_seed(seed);
        const int shop = rng_uniform(6) - 1;
        const int y1 = 5 - rng_uniform(3);
        const int y2 = 5 + rng_uniform(4);
        const int x1 = 16 - rng_uniform(6);
        const int x2 = 16 + rng_uniform(6);
        int ey = y1;
        int ex = x1;
        switch (rng_uniform(4)) {
        // The offset runs from 0 to y2 - y1 - 1, so the far end is excluded: with y1 = 3 and y2 =
        // 8 the entrance lies on rows 3-7.
        case 1: ey = y1 + rng_uniform(y2 - y1) - 1; ex = x1; break;
        case 2: ey = y1 + rng_uniform(y2 - y1) - 1; ex = x2; break;
        case 3: ey = y2; ex = x1 + rng_uniform(x2 - x1) - 1; break;
        default: ey = y1; ex = x1 + rng_uniform(x2 - x1) - 1; break;
        }

        generate(seed, 999u, 1);
        // The window covers the whole first slot plus a margin, yet stops before the neighbouring
        // slots at row 12 and column 26, so no other building can appear in it.
        for (int y = 1; y <= 10; ++y)
            for (int x = 1; x <= 23; ++x) {
                const bool building = y >= y1 && y <= y2 && x >= x1 && x <= x2;
                const map_cell& cell = dungeon.map[y][x];
                if (y == ey && x == ex) {
                    ASSERT_NE(cell.item_slot, 0) << "seed " << seed;
                    EXPECT_EQ(item_pool.records[cell.item_slot].tval, TV_STORE_DOOR);
                    EXPECT_EQ(item_pool.records[cell.item_slot].tchar, '1' + shop) << "seed " << seed;
                    EXPECT_EQ(cell.floor_type, FLOOR_CORRIDOR);
                } else {
                    EXPECT_EQ(cell.floor_type == FLOOR_PERMANENT, building) << y << "," << x << " seed " << seed;
                }
            }
    }
}

} // namespace
