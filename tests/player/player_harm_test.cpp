
/*
 * Sends acid, fire, cold, lightning, corrosive gas and poison gas at a player on a one-square
 * floor and compares the hit points lost with exact figures or rolled ranges. The fixture supplies
 * 1000 hit points and a fixed random seed, and taken() measures loss from that 1000, so a test
 * that strikes twice must refill the points in between. Worn armour and the pack are checked as
 * well, because some damage lands on items. The last test counts to-hit rolls and needs no damage.
 */
#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "player/hit_roll.h"
#include "player/player_harm.h"

namespace {

struct harm_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        // The maximum rises along with the current points, and 1000 leaves room for several blows
        // of 100 without the player dying.
        player.max_hit_points = 1000;
        player.current_hit_points = 1000;
        rng_set_seed(31);
    }
    int taken() const { return 1000 - player.current_hit_points; }
    // Soft leather armour put on, with the flags; what was worn before goes into the pack.
    void wear_soft_leather(uint32_t flags = 0) {
        item_record armour = make(KIND_SOFT_LEATHER);
        armour.flags = flags;
        wear_new_item(armour);
    }
};

// Integer division sets the figures: 100 / 3 is 33, and a second resistance makes it 33 / 3 = 11.
TEST_F(harm_test, ResistancesDivideTheElementsDamage) {
    struct element_case {
        void (*element)(int, const char*);
        bool permanent, timed;
        int expected;
    };
    const element_case cases[] = {
        {fire_damage, false, false, 100},
        {fire_damage, true, false, 33},
        {fire_damage, true, true, 11}, // a third of a third, each cut down
        {cold_damage, false, true, 33},
        {cold_damage, true, true, 11},
        {lightning_damage, true, false, 33},
        {lightning_damage, false, true, 100}, // there is no timed resistance to lightning
    };
    for (const element_case& c : cases) {
        player.current_hit_points = 1000;
        // All three permanent resistances are switched together, so the function in the row
        // decides which one counts. The timed ones cover only heat and cold, which is why the
        // timed lightning row stays at 100.
        player.resists_fire = player.resists_cold = player.resists_lightning = c.permanent;
        player.heat_resistance_turns = player.cold_resistance_turns = c.timed ? 5 : 0;
        c.element(100, "a test");
        EXPECT_EQ(taken(), c.expected) << c.permanent << c.timed;
    }
}

TEST_F(harm_test, AcidIsEasedByArmourThatTakesItAndByResistance) {
    acid_damage(100, "acid");
    EXPECT_EQ(taken(), 100); // nothing worn, nothing resisted

    player.current_hit_points = 1000;
    wear_soft_leather();
    acid_damage(100, "acid");
    EXPECT_EQ(taken(), 50);
    EXPECT_EQ(pack.slots[SLOT_BODY].to_ac, -1);
    EXPECT_TRUE(message_seen("Your Soft Leather Armor is damaged!"));

    player.current_hit_points = 1000;
    // A fresh suit replaces the one just damaged, so a to_ac of 0 afterwards shows that the
    // resisting armour lost nothing.
    wear_soft_leather(IF_RES_ACID);
    player.resists_acid = 1;
    acid_damage(100, "acid");
    EXPECT_EQ(taken(), 25); // divided by 1 + 1 + 2
    EXPECT_EQ(pack.slots[SLOT_BODY].to_ac, 0);
    EXPECT_TRUE(message_seen("Your Soft Leather Armor resists damage!"));
}

TEST_F(harm_test, CorrosionHurtsOnlyWhenNoArmourTakesIt) {
    corrosive_gas_damage("corrosion gas");
    // The damage is rolled, so only its range of 1 to 8 can be checked.
    EXPECT_GE(taken(), 1);
    EXPECT_LE(taken(), 8);

    player.current_hit_points = 1000;
    wear_soft_leather();
    corrosive_gas_damage("corrosion gas");
    EXPECT_EQ(taken(), 0);
}

TEST_F(harm_test, PoisonGasHurtsAndPoisons) {
    poison_gas_damage("a poison gas trap", 6);
    EXPECT_EQ(taken(), 6);
    // The blow is exactly the 6 passed in, while the length of the poisoning is rolled, so a
    // window is tested.
    EXPECT_GE(player.poison_turns, 13);
    EXPECT_LE(player.poison_turns, 18);
}

TEST_F(harm_test, FireBurnsScrollsInThePackNowAndThen) {
    item_record scrolls;
    copy_item_kind(scrolls, KIND_SCROLL_OF_LIGHT);
    scrolls.number = 200;
    carry_item(scrolls);
    // Zero damage keeps the player unhurt through 300 fires. At 2 in 100 about 6 scrolls should
    // burn; the bounds accept 1 to 14.
    for (int i = 0; i < 300; ++i) fire_damage(0, "fire");
    EXPECT_LT(pack.slots[0].number, 200);
    EXPECT_GT(pack.slots[0].number, 185); // 2 in 100
    EXPECT_TRUE(message_seen("There is smoke coming from your pack!"));
}

TEST_F(harm_test, TheToHitRollAlwaysLetsANaturalTwentyThroughAndNeverAOne) {
    int hits_against_stone = 0, hits_against_nothing = 0;
    // One roll in twenty is 5%, or about 100 hits in 2000 against the hopeless target and about
    // 1900 against the helpless one. The limits allow 40 either way, 60 to 140 and 1860 to 1940,
    // so chance alone rarely breaks them.
    for (int i = 0; i < 2000; ++i) {
        hits_against_stone += hit_roll(125, 0, 0, 30000, SKILL_COLUMN_TRAP);
        hits_against_nothing += hit_roll(30000, 0, 0, 0, SKILL_COLUMN_TRAP);
    }
    EXPECT_GT(hits_against_stone, 2000 * 3 / 100);
    EXPECT_LT(hits_against_stone, 2000 * 7 / 100);
    EXPECT_GT(hits_against_nothing, 2000 * 93 / 100);
    EXPECT_LT(hits_against_nothing, 2000 * 97 / 100);
}

} // namespace
