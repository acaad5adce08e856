// Magic on what the player carries: identification, recharging, enchantment and curses.
#include "console/command_state.h"
#include "magic/item_effects.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actions/play_level.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "data/item_kinds.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "equipment_support.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"

namespace {

struct item_effects_test : play_test {
    // Returns the slot the item ended up in. The pack keeps its own order, so the tests use this
    // index, or the letter made from it, instead of counting what they carried.
    static int carry(int kind, int number = 1) { return carry_item(make(kind, number)); }
};

TEST_F(item_effects_test, IdentifyingAPackItemMakesItsKindAndItselfKnown) {
    carry(KIND_RATION, 2);
    const int slot = carry(KIND_CURE_LIGHT_WOUNDS);
    // Guards the checks below: if the kind were known from the start, they would pass without
    // identify_item doing anything.
    ASSERT_FALSE(kind_is_known(pack.slots[slot]));
    // Slots are chosen by letter from "a", so slot 1 is typed as "b".
    type_keys(std::string(1, static_cast<char>('a' + slot)));
    EXPECT_TRUE(identify_item());
    EXPECT_TRUE(kind_is_known(pack.slots[slot]));
    EXPECT_TRUE(pack.slots[slot].known_bits & KNOWN_FULL);
    const std::string expected = std::string(1, static_cast<char>('a' + slot)) + " a Potion of Cure Light Wounds.";
    EXPECT_TRUE(message_seen(expected)) << expected;
}

TEST_F(item_effects_test, IdentifyingAWornItemNamesHowItIsWorn) {
    carry(KIND_RATION);
    carry(KIND_CURE_LIGHT_WOUNDS);
    wear_new_item(KIND_LONGSWORD);
    // The slash turns the question from the pack to what is worn, and "a" then picks the first
    // worn item, the sword.
    type_keys("/a");
    EXPECT_TRUE(identify_item());
    EXPECT_TRUE(pack.slots[SLOT_WEAPON].known_bits & KNOWN_FULL);
    EXPECT_TRUE(message_seen("wielding: a Longsword (1d10).")) << "as the slot is described";
    EXPECT_TRUE(kind_is_known(pack.slots[SLOT_WEAPON]));
}

TEST_F(item_effects_test, BackingOutOfIdentifyTakesNoTime) {
    carry(KIND_CURE_LIGHT_WOUNDS);
    type_key(KEY_CODE_ESCAPE);
    // False stands for nothing identified; the potion must also be left without its KNOWN_FULL
    // bit.
    EXPECT_FALSE(identify_item());
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_FALSE(pack.slots[0].known_bits & KNOWN_FULL);
}

TEST_F(item_effects_test, RechargingNeedsAWandOrStaff) {
    carry(KIND_RATION);
    // No key is queued, as the refusal comes before any choice of item.
    EXPECT_EQ(recharge_item(60), RECHARGE_NOTHING_TO_RECHARGE);
    EXPECT_TRUE(message_seen("You have nothing to recharge."));
}

TEST_F(item_effects_test, RechargingBackedOutOfTellsSoAndTakesNoTime) {
    // a spell gives its mana back for this, and only for this
    carry(KIND_STAFF_OF_LIGHT);
    type_key(KEY_CODE_ESCAPE);
    // Cleared by hand, so that the 1 found below can only come from this call.
    command_state.no_time_taken = 0;
    EXPECT_EQ(recharge_item(60), RECHARGE_BACKED_OUT);
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.count, 1);
}

TEST_F(item_effects_test, RechargingADeepFullDeviceAlwaysDestroysIt) {
    // chance 20 - 20 charges - level 40 + 50 = 10, below 19
    const int slot = carry(KIND_STAFF_OF_LIGHT);
    pack.slots[slot].p1 = 20;
    pack.slots[slot].level = 40;
    type_keys(std::string(1, static_cast<char>('a' + slot)));
    // The result is still RECHARGE_DONE, because it says that the attempt was made, not that the
    // device survived; the loss shows in the empty pack.
    EXPECT_EQ(recharge_item(20), RECHARGE_DONE);
    EXPECT_TRUE(message_seen("There is a bright flash of light."));
    EXPECT_EQ(pack.count, 0);
}

TEST_F(item_effects_test, RechargingAnEmptyShallowDeviceFailsOneTimeInSix) {
    // chance 20 - 0 - 10 + 50 = 60: destroyed when 1..6 gives 1; else 3 or 4 charges
    int destroyed = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // A fresh start for each seed, since a wand that survived the last round would still be in
        // the pack.
        start_over();
        const int slot = carry(KIND_WAND_OF_MAGIC_MISSILE);
        pack.slots[slot].p1 = 0;
        pack.slots[slot].level = 10;
        // Both bits are set beforehand so that their being cleared can be seen.
        pack.slots[slot].known_bits |= KNOWN_FULL | KNOWN_EMPTY;
        // Seeded after the wand is made, so that the seed governs the recharge alone.
        rng_set_seed(seed);
        type_keys("a");
        EXPECT_EQ(recharge_item(20), RECHARGE_DONE);
        if (pack.count == 0) {
            ++destroyed;
            // The wand is gone, so its slot has no charges to check.
            continue;
        }
        EXPECT_GE(pack.slots[slot].p1, 3);
        EXPECT_LE(pack.slots[slot].p1, 4);
        EXPECT_EQ(pack.slots[slot].known_bits & (KNOWN_FULL | KNOWN_EMPTY), 0) << "the charges are unknown again";
    }
    // One in six of 300 is 50. The bounds leave about three standard deviations (some 6.5 each) on
    // either side, and as the seeds are fixed the count is the same at each run.
    EXPECT_GT(destroyed, 30);
    EXPECT_LT(destroyed, 75);
}

TEST_F(item_effects_test, EnchantmentGrowsHarderTowardsItsLimit) {
    int16_t plus = 0;
    EXPECT_FALSE(enchant_item(plus, 0)) << "no limit, no enchantment";
    EXPECT_TRUE(enchant_item(plus, 10)) << "from nothing it always takes";
    // Exactly 1 also shows that the refused call before it left the number alone.
    EXPECT_EQ(plus, 1);

    // +9 of 10: only a 10 on 1..10 (or the rare lowered threshold) takes; at +10 almost never
    int nine = 0, ten = 0;
    for (int n = 0; n < 4000; ++n) {
        // A new variable each time round, because a success raises it and the next try would then
        // start from +10.
        int16_t high = 9;
        if (enchant_item(high, 10)) ++nine;
        int16_t top = 10;
        if (enchant_item(top, 10)) ++ten;
        // A success at the limit may go past it, but by one step at most.
        EXPECT_LE(top, 11);
    }
    // One in ten of 4000 is 400, and the rare lowered threshold adds some more, so the range
    // reaches further above 400 than below it.
    EXPECT_GT(nine, 300);
    EXPECT_LT(nine, 550);
    EXPECT_LT(ten, 40);
}

TEST_F(item_effects_test, CursesLiftFromWhatIsWornOnTheBody) {
    wear_new_item(KIND_LONGSWORD);
    pack.slots[SLOT_WEAPON].flags |= IF_CURSED;
    pack.slots[SLOT_LIGHT].flags |= IF_CURSED;
    const int carried = carry(KIND_MACE);
    pack.slots[carried].flags |= IF_CURSED;
    EXPECT_TRUE(lift_curses());
    EXPECT_FALSE(pack.slots[SLOT_WEAPON].flags & IF_CURSED);
    EXPECT_TRUE(pack.slots[SLOT_LIGHT].flags & IF_CURSED) << "the light is not worn on the body";
    EXPECT_TRUE(pack.slots[carried].flags & IF_CURSED) << "nor is the pack";
    // Nothing on the body is cursed any more, so the second call reports no work, although the
    // light and the mace still carry the flag.
    EXPECT_FALSE(lift_curses());
}

} // namespace
