#include "magic/item_use.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/screen_output.h"
#include "data/class_table.h"
#include "console/message_line.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "dungeon/player_record.h"
#include "player/player_stats.h"

namespace {

struct item_use_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        rng_set_seed(5);
    }
};

// What the effects of a made-up class of items did, in order.
int effects_run[8];
int effects_count = 0;
bool run_and_show(item_use&) {
    effects_run[effects_count++] = 1;
    return true;
}
bool run_unseen(item_use&) {
    effects_run[effects_count++] = 2;
    return false;
}

// number  what it does   learning
constexpr effect_row test_effects[] = {
    {0, run_and_show, EFFECT_NOTICES},
    {1, run_unseen,   EFFECT_NOTICES},
    {2, run_and_show, EFFECT_REPORTS},
    {3, run_unseen,   EFFECT_REPORTS},
};

bool noticed_after(uint32_t flags) {
    item_use use;
    use.remaining = flags;
    effects_count = 0;
    run_effects(test_effects, "Internal error in test()", use);
    return use.noticed;
}

TEST_F(item_use_test, NoticingEffectsRaiseTheFlagAndTheLastReportDecides) {
    struct flag_case {
        uint32_t flags;
        bool noticed;
    };
    const flag_case cases[] = {
        {0x01, true},  // notices, and showed itself
        {0x02, false}, // notices, but showed nothing
        {0x03, true},  // one of two noticing effects is enough
        {0x04, true},  // reports that it did something
        {0x08, false}, // reports that it did nothing
        {0x09, false}, // a report after a notice replaces it
        {0x06, true},  // a report of something after a silent notice
        {0x0c, false}, // of two reports the last decides
    };
    for (const flag_case& c : cases) EXPECT_EQ(noticed_after(c.flags), c.noticed) << std::hex << c.flags;
}

TEST_F(item_use_test, EffectsRunLowestFirstAndANumberNoRowNamesIsReportedOnly) {
    item_use use;
    use.remaining = 0x20 | 0x08 | 0x01; // 5 has no row
    effects_count = 0;
    screen_output_state.message_pending = 0;
    type_keys("   ");
    run_effects(test_effects, "Internal error in test()", use);
    ASSERT_EQ(effects_count, 2);
    EXPECT_EQ(effects_run[0], 1);
    EXPECT_EQ(effects_run[1], 2);
    EXPECT_TRUE(message_seen("Internal error in test()"));
    EXPECT_EQ(use.remaining, 0u);

    // numbered from first_number, as the second category of potions and scrolls is
    use.remaining = 0x01;
    use.first_number = 3;
    effects_count = 0;
    run_effects(test_effects, "Internal error in test()", use);
    ASSERT_EQ(effects_count, 1);
    EXPECT_EQ(effects_run[0], 2);
}

TEST_F(item_use_test, WhatWasNoticedTeachesTheKindForExperienceAndWhatWasNotMarksItTried) {
    player.level = 4;
    carry_item(make(KIND_CURE_LIGHT_WOUNDS + 2)); // level 2
    item_use use = begin_use(0, 1);
    use.noticed = true;
    ASSERT_TRUE(learn_from_use(use));
    EXPECT_TRUE(kind_is_known(pack.slots[0]));
    EXPECT_EQ(player.experience, (2 + 4 / 2) / 4);

    start_over();
    carry_item(make(KIND_LOSE_EXPERIENCE));
    use = begin_use(0, 33);
    ASSERT_TRUE(learn_from_use(use));
    EXPECT_FALSE(kind_is_known(pack.slots[0]));
    EXPECT_TRUE(kind_was_tried(pack.slots[0]));
    EXPECT_EQ(player.experience, 0);
}

TEST_F(item_use_test, TheItemIsFoundAgainWhereverItsStackWent) {
    // a found stack of Cure Light Wounds after a shop-bought one: learning the kind merges
    // them into the lower slot, and the potion in use goes with it
    item_record bought = make(KIND_SHOP_CURE_LIGHT_WOUNDS, 2);
    mark_store_bought(bought);
    carry_item(bought);
    carry_item(make(KIND_CURE_LIGHT_WOUNDS, 3));
    ASSERT_EQ(pack.count, 2);
    item_use use = begin_use(1, 1);
    use.noticed = true;
    type_keys("   ");
    ASSERT_TRUE(learn_from_use(use));
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(use.slot, 0);
    EXPECT_EQ(pack.slots[0].number, 5);

    // an item whose slot was taken by what came after it is found where it went
    start_over();
    carry_item(make(KIND_CURE_LIGHT_WOUNDS, 3));
    carry_item(make(KIND_LOSE_EXPERIENCE)); // the second category sorts first
    ASSERT_EQ(pack.slots[1].kind_index, KIND_CURE_LIGHT_WOUNDS);
    use = begin_use(1, 1);
    close_pack_slot(0);
    ASSERT_TRUE(learn_from_use(use));
    EXPECT_EQ(use.slot, 0);
    EXPECT_EQ(pack.slots[0].kind_index, KIND_CURE_LIGHT_WOUNDS);

    // one gone from the pack is not looked for further, and nothing else is used up
    close_pack_slot(0);
    carry_item(make(KIND_SHOP_RATION, 5));
    ASSERT_FALSE(learn_from_use(use));
    use_up(use);
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].number, 5);
}

// The device roll's chance against a device of the level: the character's skill less the
// level. The roll is then checked against the draws it makes, seed by seed.
int level_for_chance(int chance) { return magic_device_skill() - chance; }

TEST_F(item_use_test, TheDeviceRollAtItsBounds) {
    player.saving_throw = 30;
    player.effective_stats[STAT_INT] = 10;
    struct roll_case {
        int chance;
        int raise_draw; // the draw that raises a low chance to 3 (0: none)
    };
    const roll_case cases[] = {{-5, 9}, {0, 4}, {1, 3}, {2, 2}, {3, 0}, {4, 0}, {20, 0}};
    for (const roll_case& c : cases) {
        int worked = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            rng_set_seed(seed);
            const bool works = device_works(level_for_chance(c.chance), false);
            rng_set_seed(seed);
            int chance = c.chance;
            if (c.raise_draw > 0) chance = rng_uniform(c.raise_draw) == 1 ? 3 : (chance <= 0 ? 1 : chance);
            EXPECT_EQ(works, rng_uniform(chance) >= 3) << "chance " << c.chance << " seed " << seed;
            worked += works;
        }
        // only a raised chance or one of 3 and more can ever work, and none always does
        EXPECT_GT(worked, 0) << c.chance;
        EXPECT_LT(worked, 300) << c.chance;
    }
}

TEST_F(item_use_test, AStaffIsHarderByFiveAndConfusionHalvesTheChance) {
    player.saving_throw = 40;
    player.level = 10;
    const int skill = magic_device_skill();
    ASSERT_GT(skill, 30);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        rng_set_seed(seed);
        const bool staff = device_works(10, true);
        rng_set_seed(seed);
        EXPECT_EQ(staff, device_works(15, false)) << seed;

        player.confusion_turns = 5;
        rng_set_seed(seed);
        const bool confused = device_works(skill - 21, false); // 21 halved toward zero is 10
        player.confusion_turns = 0;
        rng_set_seed(seed);
        EXPECT_EQ(confused, device_works(skill - 10, false)) << seed;
    }
}

TEST_F(item_use_test, TheDeviceSkillGrowsWithLevelAndIntelligence) {
    player.class_index = CLASS_MAGE; // 4 a level, a third of it counted
    player.saving_throw = 30;
    player.effective_stats[STAT_INT] = 10;
    const int base = magic_device_skill();
    player.level = 10;
    EXPECT_EQ(magic_device_skill(), base + 40 / 3 - 4 / 3);
    player.effective_stats[STAT_INT] = encode_stat(18, 100);
    EXPECT_GT(magic_device_skill(), base + 40 / 3 - 4 / 3);
}

} // namespace
