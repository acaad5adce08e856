/*
 * Exercises the item pool, an array of live records packed from slot 1 up, which dungeon cells
 * refer to by slot number. Tests lay items out through place and fill_far, then free, remove or
 * compact them and let expect_pool_consistent check that cells and records still agree. That check
 * needs p1 to hold the cell's position, which place writes, so it does not fit items laid by
 * put_trap or put_rubble. Cells, pool and random state are globals shared by the steps of a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "items/item_pool.h"
#include "test_support.h"

namespace {

// A dungeon-sized level of corridor floor with the player in the top-left corner, so that
// most of the level lies beyond the compaction distance.
struct ItemPool : game_test {
    void SetUp() override {
        game_test::SetUp();
        for (int y = 1; y < dungeon.level_height - 1; ++y)
            for (int x = 1; x < dungeon.level_width - 1; ++x) dungeon.map[y][x].floor_type = FLOOR_CORRIDOR;
        dungeon.player_row = 1;
        dungeon.player_col = 1;
        dungeon.map[1][1].creature_slot = 1;
    }

    // Puts a record of the category on the cell through a fresh slot.
    static int place(int y, int x, uint8_t tval) {
        // The cell must be empty beforehand: its old slot number is overwritten, not freed, which
        // would leave a live record that no cell refers to. On a full pool new_item_slot compacts
        // first and may delete earlier items.
        int slot = new_item_slot();
        copy_item_kind(item_pool.records[slot], KIND_NOTHING);
        item_pool.records[slot].tval = tval;
        item_pool.records[slot].number = 1;
        // Unique while x stays below 200: (5, 7) gives 1007.
        item_pool.records[slot].p1 = static_cast<int16_t>(y * 200 + x); // tells records apart
        dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
        return slot;
    }

    // Fills the pool to the brim with far items of the category, row by row from (y0, x0).
    static void fill_far(uint8_t tval, int y0 = 40, int x0 = 100) {
        // Sixty items go to a row, so n = 60 starts the next row at x0. The loop stops with
        // MAX_ITEM_POOL - 1 live records, since the count of an empty pool is already 1; items
        // placed earlier reduce what is added.
        for (int n = 0; item_pool.count < MAX_ITEM_POOL; ++n) place(y0 + n / 60, x0 + n % 60, tval);
    }

    // Every cell's slot is a live record, and each live record is referred to exactly once,
    // by the cell whose position its p1 remembers.
    static void expect_pool_consistent() {
        std::map<int, int> references;
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x) {
                int slot = dungeon.map[y][x].item_slot;
                if (slot == 0) continue;
                // A failure here ends this helper only; the calling test runs on.
                ASSERT_LT(slot, item_pool.count) << y << "," << x;
                ++references[slot];
                EXPECT_EQ(item_pool.records[slot].p1, y * 200 + x) << "slot " << slot << " at " << y << "," << x;
            }
        // Leaving out slot 0, there are count - 1 slots below count, so equal sizes mean that no
        // live record lacks a cell.
        EXPECT_EQ(static_cast<int>(references.size()), item_pool.count - 1);
        for (auto [slot, count] : references) EXPECT_EQ(count, 1) << "slot " << slot;
    }

    static int count_cells_with(uint8_t tval) {
        int count = 0;
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x)
                if (dungeon.map[y][x].item_slot != 0 && item_pool.records[dungeon.map[y][x].item_slot].tval == tval) ++count;
        return count;
    }

    static bool history_has(const char* text) {
        for (const auto& line : message_line_state.message_history)
            if (std::strstr(line, text)) return true;
        return false;
    }
};

TEST_F(ItemPool, NewLevelPoolStartsAtOneWithEmptyRecords) {
    EXPECT_EQ(item_pool.count, 1);
    EXPECT_EQ(new_item_slot(), 1);
    EXPECT_EQ(new_item_slot(), 2);
    EXPECT_EQ(item_pool.records[100].tval, TV_NOTHING);
    EXPECT_EQ(item_pool.records[100].subval, 64);
}

TEST_F(ItemPool, FreeingASlotMovesTheLastRecordAndRepointsItsCell) {
    place(5, 5, TV_SWORD);
    place(6, 6, TV_RING);
    int last = place(7, 7, TV_POTION1);
    ASSERT_EQ(last, 3);

    // free_item_slot is given only the slot, so the cell is cleared first. Left at 1, it would
    // share that slot with (7, 7), whose record moves from 3 to 1.
    dungeon.map[5][5].item_slot = 0;
    free_item_slot(1);

    EXPECT_EQ(item_pool.count, 3);
    EXPECT_EQ(dungeon.map[7][7].item_slot, 1) << "the cell of the moved record follows it";
    EXPECT_EQ(item_pool.records[1].tval, TV_POTION1);
    EXPECT_EQ(dungeon.map[6][6].item_slot, 2) << "other cells keep their slots";
    EXPECT_EQ(item_pool.records[3].tval, TV_NOTHING) << "the freed last record is emptied";
    expect_pool_consistent();
}

TEST_F(ItemPool, FreeingTheLastSlotOnlyShrinksThePool) {
    place(5, 5, TV_SWORD);
    place(6, 6, TV_RING);
    dungeon.map[6][6].item_slot = 0;
    free_item_slot(2);
    EXPECT_EQ(item_pool.count, 2);
    EXPECT_EQ(item_pool.records[1].tval, TV_SWORD);
    EXPECT_EQ(item_pool.records[2].tval, TV_NOTHING);
    expect_pool_consistent();
}

TEST_F(ItemPool, TrapsKeepTheFloorAndRubbleBlocksIt) {
    put_trap(5, 5, 1);
    put_rubble(6, 6);
    EXPECT_EQ(item_pool.records[dungeon.map[5][5].item_slot].kind_index, KIND_FIRST_TRAP + 1);
    EXPECT_EQ(dungeon.map[5][5].floor_type, FLOOR_CORRIDOR);
    EXPECT_EQ(item_pool.records[dungeon.map[6][6].item_slot].kind_index, KIND_RUBBLE);
    EXPECT_EQ(dungeon.map[6][6].floor_type, FLOOR_BLOCKED);
}

TEST_F(ItemPool, RemovingACellItemOpensBlockedFloorAndForgetsTheCell) {
    struct removal_case {
        const char* what;
        uint8_t floor, flags;
        uint8_t floor_after;
        bool seen;
    };
    const removal_case cases[] = {
        {"rubble, remembered", FLOOR_BLOCKED, CELL_REMEMBERED, FLOOR_CORRIDOR, true},
        {"room item, lit", FLOOR_LIT_ROOM, CELL_LIT | CELL_ROOM, FLOOR_LIT_ROOM, true},
        {"by the carried light", FLOOR_CORRIDOR, CELL_TEMP_LIT, FLOOR_CORRIDOR, true},
        {"dark room, never seen", FLOOR_DARK_ROOM, CELL_ROOM, FLOOR_DARK_ROOM, false},
    };
    // Each round fills slots 1 and 2 and removes the first, so the sword moves down to slot 1;
    // removing it too brings the count back to 1 for the next case.
    for (const auto& c : cases) {
        map_cell& cell = dungeon.map[10][10];
        cell.floor_type = c.floor;
        cell.cell_flags = c.flags;
        place(10, 10, TV_RUBBLE);
        place(20, 20, TV_SWORD);
        EXPECT_EQ(remove_cell_item(10, 10), c.seen) << c.what;
        EXPECT_EQ(cell.item_slot, 0) << c.what;
        EXPECT_EQ(cell.floor_type, c.floor_after) << c.what;
        EXPECT_EQ(cell.cell_flags & CELL_REMEMBERED, 0) << c.what;
        // Only the remembered flag may change; the lit and room flags must come through as they
        // were set.
        EXPECT_EQ(cell.cell_flags & ~CELL_REMEMBERED, c.flags & ~CELL_REMEMBERED) << c.what;
        expect_pool_consistent();
        remove_cell_item(20, 20);
        EXPECT_EQ(item_pool.count, 1) << c.what;
    }
}

TEST_F(ItemPool, AFullPoolIsCompactedBeforeItGivesASlot) {
    fill_far(TV_SWORD);
    ASSERT_EQ(item_pool.count, MAX_ITEM_POOL);
    int slot = new_item_slot();
    EXPECT_LT(slot, MAX_ITEM_POOL);
    EXPECT_TRUE(history_has("Compacting objects..."));
    // MAX_ITEM_POOL - 1 swords went in, so fewer means that some were deleted.
    EXPECT_LT(count_cells_with(TV_SWORD), MAX_ITEM_POOL - 1);
    --item_pool.count; // give the slot back unused
    expect_pool_consistent();
}

TEST_F(ItemPool, CompactionSparesItemsNearThePlayer) {
    // Near items within 66 of the player, the rest far away.
    for (int x = 2; x < 40; ++x) place(2, x, TV_SWORD);
    // Columns 2 to 39 gave 38 swords; rings take the rest of the pool, MAX_ITEM_POOL - 1 - 38 of
    // them.
    fill_far(TV_RING);
    compact_items();
    EXPECT_EQ(count_cells_with(TV_SWORD), 38);
    EXPECT_LT(count_cells_with(TV_RING), MAX_ITEM_POOL - 1 - 38);
    expect_pool_consistent();
}

TEST_F(ItemPool, CompactionComesCloserWhenNothingFarCanGo) {
    // Everything lies within 20 of the player: only a shrunken distance limit reaches it.
    for (int n = 0; item_pool.count < MAX_ITEM_POOL; ++n) place(1 + n % 15, 5 + n / 15, TV_SWORD);
    compact_items();
    EXPECT_LT(item_pool.count, MAX_ITEM_POOL);
    expect_pool_consistent();
}

TEST_F(ItemPool, CompactionDeletesByCategoryChance) {
    // Far halves of visible traps (15 in 100) and staircases (never); over many first passes
    // the share of traps deleted comes out near its chance.
    struct chance_case {
        uint8_t tval;
        double expected;
    };
    const chance_case cases[] = {
        {TV_VIS_TRAP, 0.15}, {TV_SECRET_DOOR, 0.03}, {TV_RUBBLE, 0.05}, {TV_CLOSED_DOOR, 0.05},
        {TV_INVIS_TRAP, 0.05}, {TV_POTION1, 0.10},
    };
    for (const auto& c : cases) {
        int deleted = 0, offered = 0, stairs_lost = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Pool and cells are cleared together: a slot number left in a cell would refer to a
            // record of the new run and upset the counts.
            reset_item_pool_state();
            for (int y = 0; y < dungeon.level_height; ++y)
                for (int x = 0; x < dungeon.level_width; ++x) dungeon.map[y][x].item_slot = 0;
            rng_set_seed(seed * 7919);
            for (int n = 0; item_pool.count < MAX_ITEM_POOL; ++n)
                place(30 + n / 60, 100 + n % 60, n % 2 ? uint8_t{TV_DOWN_STAIR} : c.tval);
            int before = count_cells_with(c.tval);
            screen_output_state.message_pending = 0; // each run's "Compacting objects..." counts as read
            compact_items();
            offered += before;
            deleted += before - count_cells_with(c.tval);
            // MAX_ITEM_POOL - 1 - before is the number of staircases placed; subtracting those
            // still on the map leaves the losses.
            stairs_lost += MAX_ITEM_POOL - 1 - before - count_cells_with(TV_DOWN_STAIR);
        }
        EXPECT_EQ(stairs_lost, 0) << int(c.tval);
        // The margin is a share of the chance plus a fixed part: 0.15 allows 0.0575 either way,
        // 0.03 allows 0.0155.
        EXPECT_NEAR(static_cast<double>(deleted) / offered, c.expected, c.expected * 0.35 + 0.005) << int(c.tval);
    }
}

TEST_F(ItemPool, CompactionOfOnlyStaircasesStillFreesASlot) {
    fill_far(TV_UP_STAIR);
    compact_items();
    // No staircase is deleted by chance, so one has to be given up outright, and no more than one.
    EXPECT_EQ(item_pool.count, MAX_ITEM_POOL - 1);
    expect_pool_consistent();
}

} // namespace
