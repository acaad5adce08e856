/*
 * Checks how the pack stacks, sorts, weighs and limits what the player carries. Items go in
 * through carry_item, which answers the slot used or -1, and come out through remove_one_from_pack
 * or damage_pack; each test then looks at the slots, pack.count and pack.weight. Slot numbers in
 * the tests follow from the sorting, not from the order of the calls. The slot just past the count
 * is expected to be empty after a change.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_pool.h"
#include "items/pack_room.h"
#include "items/item_tests.h"
#include "data/item_kinds.h"
#include "player/inventory_commands.h"
#include "player/player_stats.h"
#include "test_support.h"

namespace {

using Inventory = pack_room_test;

struct stack_case {
    const char* what;
    item_record held, item;
    bool stacks;
};

TEST_F(Inventory, StackingFollowsSubvalPowerAndKnowledge) {
    // For arrows p1 tells one find from another: equal values stack, different ones do not. For
    // potions it plays no part.
    item_record arrows_a = make(KIND_ARROW, 10), arrows_b = make(KIND_ARROW, 10);
    arrows_a.p1 = 1;
    arrows_b.p1 = 2;
    item_record potion_a = make(KIND_CURE_LIGHT_WOUNDS), potion_b = make(KIND_CURE_LIGHT_WOUNDS);
    potion_b.p1 = 999;
    item_record bought = make(KIND_CURE_LIGHT_WOUNDS);
    mark_store_bought(bought);
    // The count is a byte: 200 and 55 make 255 and just fit, while 200 and 56 would make 256 and
    // wrap to 0.
    item_record many = make(KIND_CURE_LIGHT_WOUNDS, 200), more = make(KIND_CURE_LIGHT_WOUNDS, 55);
    item_record too_many = make(KIND_CURE_LIGHT_WOUNDS, 56);
    const stack_case cases[] = {
        {"daggers never stack", make(KIND_STILETTO), make(KIND_STILETTO), false},
        {"arrows of one find", arrows_a, arrows_a, true},
        {"arrows of two finds", arrows_a, arrows_b, false},
        {"potions whatever their p1", potion_a, potion_b, true},
        {"bought and found of an unknown kind", bought, potion_a, false},
        {"up to 255 together", many, more, true},
        {"not past 255", many, too_many, false},
        {"different kinds", make(KIND_CURE_LIGHT_WOUNDS), make(KIND_LOSE_EXPERIENCE), false},
    };
    for (const auto& c : cases) EXPECT_EQ(items_can_stack(c.held, c.item), c.stacks) << c.what;

    // Has to come after the table is checked. What is learnt holds for the kind, so learning
    // earlier would make the bought and found potions stack there too.
    learn_flavour(potion_a);
    EXPECT_TRUE(items_can_stack(bought, potion_a)) << "once the kind is known they merge";
}

// Categories run from high to low, here 80, 76, 75, 36, 23. Within a category the sub-kind runs
// from low to high, which puts row 28 with sub-kind 1 ahead of the stiletto with 3, although it
// was carried last.
TEST_F(Inventory, PackStaysSortedByCategoryThenSubval) {
    carry_item(make(KIND_STILETTO));                 // 23
    carry_item(make(KIND_RATION));                   // 80
    carry_item(make(KIND_LOSE_EXPERIENCE));          // 76, flavoured
    carry_item(make(KIND_CURE_LIGHT_WOUNDS));        // 75, flavoured
    carry_item(make(KIND_SOFT_LEATHER));             // 36
    carry_item(make(28));                            // 23, the Main Gauche: subval 1 before 3
    ASSERT_EQ(pack.count, 6);
    const int expected[] = {KIND_RATION, KIND_LOSE_EXPERIENCE, KIND_CURE_LIGHT_WOUNDS, KIND_SOFT_LEATHER, 28, KIND_STILETTO};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pack.slots[i].kind_index, expected[i]) << "slot " << i;
    EXPECT_EQ(pack.slots[6].tval, TV_NOTHING);
}

TEST_F(Inventory, FlavouredKindsKeepPickUpOrder) {
    // Two unknown potion kinds of one category: sorting by subval would tell them apart.
    item_record later = make(KIND_CURE_LIGHT_WOUNDS);
    item_record earlier = make(KIND_CURE_LIGHT_WOUNDS);
    earlier.subval = 90;
    // Sub-kind 90 goes in before 79. Sorted by sub-kind they would change places, so finding 90
    // still in slot 0 shows that the order of pickup was kept.
    carry_item(earlier);
    carry_item(later);
    EXPECT_EQ(pack.slots[0].subval, 90);
    EXPECT_EQ(pack.slots[1].subval, 79);
}

TEST_F(Inventory, SeparatelyFoundArrowsTakeTheirOwnSlotNextToTheFirst) {
    item_record first = make(KIND_ARROW, 12), second = make(KIND_ARROW, 8);
    first.p1 = 1;
    second.p1 = 2;
    carry_item(make(KIND_RATION));
    carry_item(first);
    int slot = carry_item(second);
    EXPECT_EQ(pack.count, 3);
    // The ration takes slot 0 with the higher category and the first arrows slot 1, so the second
    // find comes right after them.
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(pack.slots[1].number, 12);
    EXPECT_EQ(pack.slots[2].number, 8);
}

TEST_F(Inventory, AFullPackTakesOnlyWhatJoinsAStack) {
    // Potions sort above daggers, so this stack keeps slot 0 while the loop fills the rest with
    // stilettos, which never stack and so take a slot each.
    carry_item(make(KIND_CURE_LIGHT_WOUNDS, 3));
    for (int i = 1; i < MAX_PACK_SLOTS; ++i) carry_item(make(KIND_STILETTO));
    ASSERT_EQ(pack.count, MAX_PACK_SLOTS);
    int weight = pack.weight;

    item_record potion = make(KIND_CURE_LIGHT_WOUNDS, 2);
    EXPECT_TRUE(pack_has_room_for(potion));
    EXPECT_EQ(carry_item(potion), 0);
    EXPECT_EQ(pack.slots[0].number, 5);

    item_record dagger = make(KIND_STILETTO);
    EXPECT_FALSE(pack_has_room_for(dagger));
    // A refused item must change nothing: the count stays, the weapon slot in the same array stays
    // empty, and the weight has grown only by the two potions that joined.
    EXPECT_EQ(carry_item(dagger), -1);
    EXPECT_EQ(pack.count, MAX_PACK_SLOTS);
    EXPECT_EQ(pack.slots[SLOT_WEAPON].tval, TV_NOTHING) << "nothing spills into the equipment";
    EXPECT_EQ(pack.weight, weight + 2 * potion.weight);
}

TEST_F(Inventory, WeightFollowsEveryChange) {
    carry_item(make(KIND_FLASK_OF_OIL, 5)); // 10 each, slot 0
    carry_item(make(KIND_SOFT_LEATHER));    // 80, slot 1
    // Five flasks at 10 and the armour at 80 make 130. Taking one flask leaves 120, and taking the
    // armour then leaves 40 for the four flasks.
    EXPECT_EQ(pack.weight, 130);
    remove_one_from_pack(0); // one flask
    EXPECT_EQ(pack.weight, 120);
    EXPECT_EQ(pack.slots[0].number, 4);
    remove_one_from_pack(1); // the armour, whole
    EXPECT_EQ(pack.weight, 40);
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].kind_index, KIND_FLASK_OF_OIL);
    EXPECT_EQ(pack.slots[1].tval, TV_NOTHING) << "the freed last slot is emptied";
    // Four calls empty the stack of four. The slot is given up only with the last flask, which
    // brings both count and weight to 0.
    remove_one_from_pack(0);
    remove_one_from_pack(0);
    remove_one_from_pack(0);
    remove_one_from_pack(0);
    EXPECT_EQ(pack.count, 0) << "the last flask takes the slot";
    EXPECT_EQ(pack.weight, 0);
    EXPECT_TRUE(player.status_flags & STATUS_RECHECK_WEIGHT);
}

// Unlike the flasks above, a missile stack leaves as a whole: one call takes all 20 arrows and
// their weight.
TEST_F(Inventory, RemovingFromAMissileStackTakesTheWholeSlot) {
    carry_item(make(KIND_ARROW, 20));
    remove_one_from_pack(0);
    EXPECT_EQ(pack.count, 0);
    EXPECT_EQ(pack.weight, 0);
}

// The ration sorts to slot 0 and the two potions to 1 and 2; their different sub-kinds keep them
// from stacking. When slot 1 is destroyed the second potion drops into it, and the walk goes on to
// slot 2. So even at a chance of 100 only one is lost, and the ration and one potion remain.
TEST_F(Inventory, PackDamageSkipsTheSlotThatMovesDown) {
    carry_item(make(KIND_CURE_LIGHT_WOUNDS));
    item_record other = make(KIND_CURE_LIGHT_WOUNDS);
    other.subval = 80; // another potion kind
    carry_item(other);
    carry_item(make(KIND_RATION));
    // Every potion is hit: the first goes, the second moves into its slot and is not looked at again.
    EXPECT_EQ(damage_pack(shattered_by_cold, 100), 1);
    EXPECT_EQ(pack.count, 2);
    EXPECT_EQ(pack.slots[1].tval, TV_POTION1);
    EXPECT_EQ(damage_pack(shattered_by_cold, 0), 0) << "a zero chance never hits";
}

TEST_F(Inventory, CapacityGrowsWithStrengthUpToAFixedMost) {
    struct capacity_case {
        uint16_t body_weight;
        uint8_t strength;
        int capacity;
    };
    // The first, second and fourth cases fit 130 for each point of strength plus the body weight:
    // 16 * 130 + 180 = 2260. The third would come to 15520 that way and is held at 3000.
    const capacity_case cases[] = {{180, 16, 2260}, {100, 3, 490}, {180, 118, 3000}, {250, 18, 2590}};
    for (const auto& c : cases) {
        player.weight_pounds = c.body_weight;
        player.effective_stats[STAT_STR] = c.strength;
        EXPECT_EQ(carry_capacity(), c.capacity) << c.body_weight << " " << int(c.strength);
    }
}

// What counts is the load after the pickup: 2100 + 80 = 2180 is still in the unslowed step, while
// 2200 + 80 = 2280 is past it.
TEST_F(Inventory, PickingUpKeepsSpeedOnlyWithinTheSameLoadStep) {
    item_record armour = make(KIND_SOFT_LEATHER); // 80
    pack.weight = 2100;
    EXPECT_TRUE(pickup_keeps_speed(armour));
    pack.weight = 2200;
    EXPECT_FALSE(pickup_keeps_speed(armour));
    pack.weight = 2300;
    // Setting pack.weight by hand does not change the slowness, so it is worked out here. The
    // later answers are measured against that 1: 2300 + 80 stays in the step, and 4500 + 80 leaves
    // it.
    check_pack_weight();
    ASSERT_EQ(pack.slowness, 1);
    EXPECT_TRUE(pickup_keeps_speed(armour));
    pack.weight = 4500;
    EXPECT_FALSE(pickup_keeps_speed(armour));
}

} // namespace
