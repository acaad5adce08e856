/*
 * Checks what a search of the squares around the player turns up, how often, and what it leaves on
 * the map. The fixture draws a small lit room with the player at (12, 12) and sets a fixed random
 * seed. The rate tests run many searches through traps_found and compare the share found with
 * limits, since each find hangs on a draw. The others use a chance or skill of 200, above any draw
 * of 1..100, so one search is sure to find and its effects can be checked exactly.
 */
#include "actions/searching.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/movement.h"
#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "game/command_dispatch.h"
#include "items/item_pool.h"

namespace {

// A lit room with the player in the middle (12, 12) and a hidden trap on each of the eight
// squares around; returns how many of them a search with the chance found.
int traps_found(int chance) {
    int found = 0;
    // The player's own square has a nonzero creature slot, so it gets no trap and eight remain.
    for (int y = 11; y <= 13; ++y)
        for (int x = 11; x <= 13; ++x)
            if (dungeon.map[y][x].creature_slot == 0) put_trap(y, x, 1);
    type_keys(std::string(8, ' ')); // for the -more- between the finds
    search(12, 12, chance);
    // The last find may leave its message waiting; dropping it lets the next call start with none.
    screen_output_state.message_pending = 0;
    // A found trap has changed to TV_VIS_TRAP and a missed one has not. Both are removed, since
    // callers repeat this on the same squares and would otherwise count old finds again.
    for (int y = 11; y <= 13; ++y)
        for (int x = 11; x <= 13; ++x) {
            if (item_tval_at(y, x) == TV_VIS_TRAP) ++found;
            if (dungeon.map[y][x].item_slot != 0) remove_cell_item(y, x);
        }
    return found;
}

struct searching_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"#####", "#RRR#", "#R@R#", "#RRR#", "#####"}, 10, 10);
        // The light matters on the player's square: without it the chance drops, as
        // ADarkSquareHidesAsBlindnessDoes shows.
        for (int y = 11; y <= 13; ++y)
            for (int x = 11; x <= 13; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
        rng_set_seed(1234);
    }
};

TEST_F(searching_test, EachSquareIsFoundWhenItsDrawIsBelowTheChance) {
    struct rate_case {
        int chance;
        int confusion, blindness, hallucination;
        double low, high; // of the squares searched, the share found
    };
    // Each condition cuts the chance to a tenth in whole numbers, so 999 under all three goes to
    // 99, 9 and then 0.
    const rate_case cases[] = {
        {30, 0, 0, 0, 0.22, 0.36},   // a draw of 1..29 finds it
        {100, 0, 0, 0, 0.97, 1.0},   // only a draw of 100 misses
        {300, 1, 0, 0, 0.22, 0.36},  // confusion cuts it to 30
        {300, 0, 1, 0, 0.22, 0.36},  // blindness too
        {300, 0, 0, 1, 0.22, 0.36},  // and hallucination
        {999, 1, 1, 1, 0.0, 0.0},    // all three leave 0
    };
    for (const rate_case& c : cases) {
        player.confusion_turns = static_cast<int16_t>(c.confusion);
        player.blind_turns = static_cast<int16_t>(c.blindness);
        player.hallucination_turns = static_cast<int16_t>(c.hallucination);
        int found = 0;
        constexpr int SEARCHES = 150;
        for (int i = 0; i < SEARCHES; ++i) found += traps_found(c.chance);
        // Each case makes 1200 draws: a chance of 30 should find about 29%, or 348 squares, and
        // its limits allow 264 to 432.
        double share = found / (8.0 * SEARCHES);
        EXPECT_GE(share, c.low) << c.chance;
        EXPECT_LE(share, c.high) << c.chance;
    }
}

TEST_F(searching_test, ADarkSquareHidesAsBlindnessDoes) {
    dungeon.map[12][12].cell_flags &= static_cast<uint8_t>(~(CELL_LIT | CELL_TEMP_LIT));
    int found = 0;
    for (int i = 0; i < 100; ++i) found += traps_found(100);
    // Of 800 draws a chance of 10 finds about 72 and a chance of 100 about 792, so a limit of 160
    // tells them apart.
    EXPECT_LT(found, 8 * 100 / 5); // a chance of 10 instead of 100
}

TEST_F(searching_test, FindingATrapNamesItShowsItAndStopsARun) {
    put_trap(11, 12, 2); // a covered pit
    // A nonzero counter puts a run in progress, so the last check shows that the find ended it.
    run_state.counter = 4;
    search(12, 12, 200);
    EXPECT_TRUE(message_seen("You have found a covered pit."));
    EXPECT_EQ(item_tval_at(11, 12), TV_VIS_TRAP);
    EXPECT_FALSE(run_active());
}

TEST_F(searching_test, AFoundSecretDoorBecomesAClosedDoorKeepingItsLock) {
    int slot = place_item(11, 12, KIND_SECRET_DOOR, FLOOR_BLOCKED);
    item_pool.records[slot].p1 = 14;
    search(12, 12, 200);
    EXPECT_TRUE(message_seen("You have found a secret door."));
    // The record is looked up again through the map, so the checks hold whichever slot the door
    // ends up in.
    const item_record& door = item_pool.records[dungeon.map[11][12].item_slot];
    EXPECT_EQ(door.tval, TV_CLOSED_DOOR);
    EXPECT_EQ(door.tchar, '+');
    EXPECT_EQ(door.kind_index, KIND_CLOSED_DOOR);
    EXPECT_EQ(door.p1, 14);
    EXPECT_EQ(dungeon.map[11][12].floor_type, FLOOR_BLOCKED);
}

TEST_F(searching_test, ATrappedChestIsReportedEveryTime) {
    int slot = place_item(13, 13, KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    item_pool.records[slot].flags = CHEST_LOCKED | CHEST_POISON;
    search(12, 12, 200);
    EXPECT_TRUE(message_seen("You have discovered a trap on the chest!"));
    EXPECT_NE(item_pool.records[slot].known_bits & KNOWN_FULL, 0);
    search(12, 12, 200);
    EXPECT_TRUE(message_seen("The chest is trapped!"));

    item_pool.records[slot].flags = CHEST_LOCKED; // an untrapped chest says nothing
    // The earlier reports left a message pending; clearing it first makes the 0 below mean that
    // this search said nothing.
    screen_output_state.message_pending = 0;
    search(12, 12, 200);
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(searching_test, SearchModeSearchesAtEveryStep) {
    enter_drawn_level({"#######", "#@....#", "#.....#", "#######"}, 10, 10);
    for (int x = 13; x <= 16; ++x) put_trap(12, x, 1); // beside the way east
    player.search_skill = 200;
    player.status_flags |= STATUS_SEARCHING;
    // The player goes from (11, 11) to x = 14, which brings the traps at 13, 14 and 15 within one
    // square in turn. The one at 16 stays out of reach and is not checked.
    for (int step = 0; step < 3; ++step) move_player(6, true);
    for (int x = 13; x <= 15; ++x) EXPECT_EQ(item_tval_at(12, x), TV_VIS_TRAP) << x;
}

TEST_F(searching_test, TheSearchCommandSearchesOnceAndTakesTheTurn) {
    put_trap(13, 11, 1);
    player.search_skill = 200;
    // Starts at 0, so the check below fails if the command marks itself as free.
    command_state.no_time_taken = 0;
    dispatch_command('s');
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_EQ(item_tval_at(13, 11), TV_VIS_TRAP);
}

} // namespace
