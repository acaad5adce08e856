/*
 * Calls the effects that act on the character or on the square under it, one at a time and without
 * an item or spell in between. Each case writes the condition it needs into the shared player
 * record, makes the call, and reads back the record, the messages and, where there is one, the
 * returned bool. Cases that expect silence clear the pending message flag first, since an earlier
 * message would still be standing there. The cases about the floor draw a small level whose "@"
 * lands on row 10, column 10, and look for the item in that cell.
 */
#include "magic/player_effects.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "items/item_pool.h"
#include "player/experience.h"

namespace {

TEST_F(play_test, HealingSaysHowMuchBetterByFivesAndNeverPassesTheMaximum) {
    struct heal_case {
        int amount;
        const char* text;
    };
    // The amounts sit on the edges of the four wordings: below 5, from 5 to 14, from 15 to 34, and
    // from 35 up.
    const heal_case cases[] = {
        {4, "You feel a little better."}, {5, "You feel better."},   {14, "You feel better."},
        {15, "You feel much better."},    {34, "You feel much better."}, {35, "You feel very good."},
    };
    for (const heal_case& c : cases) {
        start_over();
        player.max_hit_points = 30;
        player.current_hit_points = 1;
        player.hit_point_fraction = 999;
        EXPECT_TRUE(heal_player(c.amount));
        EXPECT_TRUE(message_seen(c.text)) << c.amount;
        EXPECT_EQ(player.current_hit_points, c.amount + 1 > 30 ? 30 : c.amount + 1);
        // The fraction is dropped only when the maximum is reached. Healing 15 gives 16 hit points
        // and keeps 999, while healing 34 would give 35, is held at 30 and clears it.
        EXPECT_EQ(player.hit_point_fraction, c.amount + 1 >= 30 ? 0 : 999) << c.amount;
    }
    screen_output_state.message_pending = 0;
    EXPECT_FALSE(heal_player(10)); // already whole
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(play_test, CuresLeaveOneTurnForTheTurnLoopToEnd) {
    player.confusion_turns = 9;
    EXPECT_TRUE(cure_confused());
    EXPECT_EQ(player.confusion_turns, 1);
    EXPECT_FALSE(cure_confused()); // one turn left is not "on" enough to cure again
    // No fear was set, so there is nothing to cure.
    EXPECT_FALSE(cure_fear());
}

TEST_F(play_test, ASustainedStatResistsTheDrain) {
    player.sustained_stats[STAT_INT] = 1;
    lose_intelligence();
    EXPECT_TRUE(message_seen("You become dizzy for a moment,  it passes."));
    EXPECT_EQ(player.current_stats[STAT_INT], 10);
    // Charisma is not sustained and falls from 10 to 9, which shows that the sustain guards its
    // own stat only.
    lose_charisma();
    EXPECT_TRUE(message_seen("Your skin starts to itch."));
    EXPECT_EQ(player.current_stats[STAT_CHR], 9);
}

} // namespace

namespace {

TEST_F(play_test, EasingPoisonHalvesItButLeavesATurn) {
    struct ease_case {
        int16_t before, after;
        bool eased;
    };
    // Halving rounds down, so 9 becomes 4. A single turn would halve to 0 but is kept at 1, and it
    // still counts as eased; only a character without poison gets false.
    for (const ease_case c : {ease_case{9, 4, true}, ease_case{1, 1, true}, ease_case{0, 0, false}}) {
        player.poison_turns = c.before;
        EXPECT_EQ(ease_poison(), c.eased) << c.before;
        EXPECT_EQ(player.poison_turns, c.after) << c.before;
    }
    EXPECT_TRUE(message_seen("The effect of the poison has been reduced."));
}

TEST_F(play_test, ProtectionFromEvilReportsOnlyANewProtection) {
    player.level = 10;
    EXPECT_TRUE(protect_from_evil());
    const int first = player.evil_protection_turns;
    // At level 10 the range fits three times the level plus a roll of 1 to 25: from 30 + 1 to 30 +
    // 25.
    EXPECT_GE(first, 31);
    EXPECT_LE(first, 55);
    EXPECT_FALSE(protect_from_evil());
    // The second call adds its turns to those still running, at least 31 more, and returns false
    // because the protection was already on.
    EXPECT_GE(player.evil_protection_turns, first + 31);
}

TEST_F(play_test, RestoredExperienceBringsBackItsLevels) {
    player.max_experience = 1000;
    player.experience = 10;
    EXPECT_TRUE(restore_experience());
    EXPECT_TRUE(message_seen("You feel your life energies returning."));
    EXPECT_EQ(player.experience, 1000);
    // The expected level is counted up from 1 for as long as 1000 points pay for the next one,
    // independently of the level the effect has stored.
    EXPECT_EQ(player.level, [] {
        int level = 1;
        while (level < MAX_PLAYER_LEVEL && 1000 >= experience_to_advance(level)) ++level;
        return level;
    }());
    screen_output_state.message_pending = 0;
    EXPECT_FALSE(restore_experience()) << "nothing lost";
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(play_test, AMaximumPastTheLimitOfExperienceIsRestoredToTheLimit) {
    // a winner's maximum, or one a save brought, lies past what experience can reach
    player.max_experience = 15000000;
    player.experience = 20;
    EXPECT_TRUE(restore_experience());
    EXPECT_EQ(player.experience, MAX_EXPERIENCE);
    EXPECT_EQ(player.level, MAX_PLAYER_LEVEL);
    // The maximum still reads higher than the experience, so a plain comparison of the two would
    // report a loss at every call.
    EXPECT_FALSE(restore_experience()) << "at the limit nothing more is missing";
}

TEST_F(play_test, FoodIsConjuredOnlyOnABareFloor) {
    enter_drawn_level({"@."});
    conjure_food();
    const uint8_t slot = dungeon.map[10][10].item_slot;
    ASSERT_NE(slot, 0);
    EXPECT_EQ(item_pool.records[slot].kind_index, KIND_FINE_GRADE_MUSH);
    EXPECT_TRUE(message_seen("You feel something roll beneath your feet."));
    EXPECT_EQ(command_state.no_time_taken, 0);

    // The mush from the first call now lies on the square, so this call is refused and gives the
    // turn back.
    conjure_food();
    EXPECT_TRUE(message_seen("There is already an object under you."));
    EXPECT_EQ(command_state.no_time_taken, 1);
    // The count is 2 with one item on the level because it starts at 1: slot 0 means "no item" on
    // the map.
    EXPECT_EQ(item_pool.count, 2) << "nothing more was made";
}

TEST_F(play_test, AWardGlyphGoesOnlyWhereNothingLies) {
    enter_drawn_level({"@."});
    place_ward_glyph();
    EXPECT_EQ(item_pool.records[dungeon.map[10][10].item_slot].kind_index, KIND_RUNE_OF_PROTECTION);

    start_over();
    enter_drawn_level({"@."});
    place_item(10, 10, KIND_IRON_SPIKE, FLOOR_CORRIDOR);
    place_ward_glyph();
    EXPECT_EQ(item_pool.records[dungeon.map[10][10].item_slot].kind_index, KIND_IRON_SPIKE);
    // The spike is still the only item, so no rune was made and left lying in the pool either.
    EXPECT_EQ(item_pool.count, 2);
}

} // namespace
