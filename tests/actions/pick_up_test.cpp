/*
 * Checks what happens to an item when the player steps, runs or stays on its square: taken, merged
 * into a stack, left lying, refused or asked about. The fixture puts the player at (11, 11), and
 * put lays the item one step east, so move_player(6, ...) does the picking up. Its second argument
 * says whether to pick up at all. Tests that expect a question queue the answer with type_keys
 * before the move, since the move reads it while it runs. Results are read from the pack, the
 * floor cell, the message history and the recorded screen text.
 */
#include "actions/pick_up.h"

#include <gtest/gtest.h>

#include "actions/movement.h"
#include "actions/play_level.h"
#include "actions/running.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "game/command_dispatch.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_pool.h"
#include "platform/headless.h"
#include "player/inventory_commands.h"

namespace {

// The player at (11, 11) in a corridor, with the item to pick up on (11, 12).
struct pick_up_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        // Prompts are wiped again before a test can look at the screen, so headless_text_was_shown
        // needs the recording switched on before the first move.
        headless_record_history(true);
        enter_drawn_level({"#####", "#@..#", "#####"}, 10, 10);
        // Heavy enough that the ordinary loads raise no weight question, which would swallow keys
        // meant for others. GoingOverTheWeightLimitIsAsked sets it to 0.
        player.weight_pounds = 150;
        screen_output_state.message_pending = 0;
    }
    // Returns the pool slot so that a test can change the record, such as its cost or p1, before
    // the player steps on it.
    int put(int kind, int number = 1) {
        int slot = place_item(11, 12, kind, FLOOR_CORRIDOR);
        item_pool.records[slot].number = static_cast<uint8_t>(number);
        return slot;
    }
    // 22 pack slots, none of which a ration or a dagger could join.
    void fill_pack() {
        for (int i = 0; i < MAX_PACK_SLOTS; ++i) {
            item_record arrows = make(KIND_ARROW, 2);
            arrows.p1 = static_cast<int16_t>(i); // separately found stacks never merge
            carry_item(arrows);
        }
        // The tests of a full pack mean nothing if two stacks merged, so the count is checked
        // here. An ASSERT leaves only this function, not the calling test.
        ASSERT_EQ(pack.count, MAX_PACK_SLOTS);
    }
};

TEST_F(pick_up_test, GoldIsAlwaysTakenAndCounted) {
    for (bool do_pickup : {true, false}) {
        // The first round leaves the player on (11, 12). Before the second, the square is cleared
        // and the player's column and both creature slots are put back by hand, always in step
        // with each other.
        remove_cell_item(11, 12);
        int slot = put(KIND_FIRST_TREASURE);
        item_pool.records[slot].cost = 23;
        player.gold = 100;
        dungeon.player_col = 11;
        dungeon.map[11][12].creature_slot = 0;
        dungeon.map[11][11].creature_slot = 1;
        move_player(6, do_pickup);
        // 100 + 23 = 123 in both rounds: gold ignores the do_pickup argument.
        EXPECT_EQ(player.gold, 123) << do_pickup;
        EXPECT_TRUE(message_seen("You have found 23 gold pieces worth of copper.")) << do_pickup;
        EXPECT_EQ(dungeon.map[11][12].item_slot, 0) << do_pickup;
        EXPECT_EQ(item_pool.count, 1) << "the pool record is released";
    }
}

TEST_F(pick_up_test, AnItemJoinsItsStackInThePackAndTheFloorIsCleared) {
    carry_item(make(KIND_SHOP_RATION, 3));
    put(KIND_SHOP_RATION, 2);
    int weight_before = pack.weight;
    move_player(6, true);
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].number, 5);
    // Only the two rations from the floor add weight, as the three in the pack were already
    // counted.
    EXPECT_EQ(pack.weight, weight_before + 2 * item_kinds[KIND_SHOP_RATION].weight);
    EXPECT_TRUE(message_seen("You have 5 Rations of Food. (a)"));
    EXPECT_EQ(dungeon.map[11][12].item_slot, 0);
}

TEST_F(pick_up_test, WalkingOverWithoutPickingUpLeavesItQuietly) {
    put(KIND_MAIN_GAUCHE);
    move_player(6, false);
    EXPECT_EQ(pack.count, 0);
    EXPECT_EQ(screen_output_state.message_pending, 0);
    // The dagger is still on its square and the pending flag is still 0, so the player passed over
    // it without a word.
    EXPECT_EQ(item_tval_at(11, 12), TV_SWORD);
}

TEST_F(pick_up_test, AFullPackSaysSoEvenWithoutPickingUp) {
    fill_pack();
    put(KIND_MAIN_GAUCHE);
    move_player(6, false);
    EXPECT_TRUE(message_seen("You can't carry a Dagger (Main Gauche) (1d5)."));
    EXPECT_EQ(item_tval_at(11, 12), TV_SWORD);
}

TEST_F(pick_up_test, AFullPackStillTakesWhatJoinsAStack) {
    fill_pack();
    int slot = put(KIND_ARROW, 3);
    item_pool.records[slot].p1 = 5; // the same stack as pack slot 5's arrows
    move_player(6, true);
    EXPECT_EQ(pack.count, MAX_PACK_SLOTS);
    bool joined = false;
    // Pack slot 5 held 2 arrows with p1 5, and the 3 from the floor make 5. The loop looks for the
    // stack by p1, so it doesn't matter whether picking up reorders the pack.
    for (int i = 0; i < pack.count; ++i) joined = joined || (pack.slots[i].p1 == 5 && pack.slots[i].number == 5);
    EXPECT_TRUE(joined);
    EXPECT_EQ(dungeon.map[11][12].item_slot, 0);
}

TEST_F(pick_up_test, ThePromptOptionAsksFirst) {
    player_options.prompt_pick_up = true;
    put(KIND_MAIN_GAUCHE);
    type_keys("n");
    move_player(6, true);
    EXPECT_TRUE(headless_text_was_shown("Pick up a Dagger (Main Gauche) (1d5)?"));
    EXPECT_EQ(pack.count, 0);

    // Refusing still takes the step, so the player goes back west and enters the square again to
    // be asked a second time.
    move_player(4, true);
    type_keys("y");
    move_player(6, true);
    EXPECT_EQ(pack.count, 1);
}

TEST_F(pick_up_test, GoingOverTheWeightLimitIsAsked) {
    player.weight_pounds = 0;
    player.effective_stats[STAT_STR] = 3; // carries 39 pounds
    put(KIND_SMALL_WOODEN_CHEST);         // 25 pounds
    // 25 + 16 = 41 pounds, 2 over the limit of 39. carry_item puts the armour straight into the
    // pack, so only the chest is asked about.
    carry_item(make(KIND_SOFT_LEATHER, 2)); // and 16 pounds already carried
    type_keys("n");
    move_player(6, true);
    EXPECT_TRUE(headless_text_was_shown("Exceed your weight limit to pick up"));
    EXPECT_EQ(pack.count, 1);
    move_player(4, true);
    type_keys("y");
    move_player(6, true);
    EXPECT_EQ(pack.count, 2);
}

TEST_F(pick_up_test, StayingInPlacePicksUpWhatLiesUnderfoot) {
    carry_item(make(KIND_SHOP_RATION, 2));
    drop_item(0, true);
    ASSERT_EQ(pack.count, 0);
    // The '.' command goes through the dispatcher and not move_player, so this also covers the
    // key's route to picking up without a step.
    dispatch_command('.');
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].number, 2);
    EXPECT_EQ(dungeon.map[11][11].item_slot, 0);
}

TEST_F(pick_up_test, PickingUpEndsARun) {
    put(KIND_MAIN_GAUCHE);
    start_run(6); // the first step of the run lands on the dagger
    EXPECT_EQ(dungeon.player_col, 12);
    // The corridor goes on to column 13, so it is the item and not a wall that stops the run at
    // column 12.
    EXPECT_FALSE(run_active());
    EXPECT_EQ(pack.count, 1);
}

} // namespace
