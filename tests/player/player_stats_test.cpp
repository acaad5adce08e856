// Stat arithmetic, the stat adjustment tables and the bonuses of worn items.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "player/player_stats.h"
#include "test_support.h"

namespace {

// Tests that change the player use this fixture; the pure table lookups above and below it need no
// game state and use plain TEST.
struct PlayerStats : game_test {
    // Sets the maximum, current and effective values alike, which describes a stat that is neither
    // drained nor changed by items. It only stores them: bonuses that depend on the stat stay as
    // they were until something recalculates them.
    void set_stat(int stat, uint8_t value) {
        player.max_stats[stat] = player.current_stats[stat] = player.effective_stats[stat] = value;
    }
};

std::string formatted(uint8_t value) {
    // Six columns and the terminating zero; "18/100" fills the buffer completely.
    char text[7];
    format_stat(value, text);
    return text;
}

// Values above 18 hold 18 plus the percentile in one byte, so 19 reads as 18/01 and 118 as 18/100.
// Shorter texts are padded on the left to keep the column width.
TEST(StatFormat, ShowsEighteenPercentilesInSixColumns) {
    struct format_case { uint8_t value; const char* text; };
    const format_case cases[] = {
        {3, "     3"}, {17, "    17"}, {18, "    18"}, {19, " 18/01"},
        {68, " 18/50"}, {117, " 18/99"}, {118, "18/100"},
    };
    // The cast makes a failure print a number; a uint8_t would be streamed as a character.
    for (auto c : cases) EXPECT_EQ(formatted(c.value), c.text) << int(c.value);
}

TEST(StatEncoding, WholeAndPercentileRoundTrip) {
    EXPECT_EQ(encode_stat(12), 12);
    EXPECT_EQ(encode_stat(18), 18);
    EXPECT_EQ(encode_stat(18, 1), 19);
    EXPECT_EQ(encode_stat(18, 100), 118);
    // Decoding subtracts the 18 again: 68 - 18 = 50. A plain 18 has percentile 0, the same as no
    // percentile at all.
    EXPECT_EQ(stat_percentile(68), 50);
    EXPECT_EQ(stat_percentile(18), 0);
}

// One row of an adjustment table: the encoded stat and the adjustment it should give.
struct band_case { uint8_t stat; int expected; };

// Each table is checked on both sides of every band edge.
TEST(StatAdjustments, ToHitAddsTheDexAndStrParts) {
    // Strength is held at 10, where its own part is 0, so the result is the dexterity part alone.
    // The strength rows below hold dexterity at 10 for the same reason.
    const band_case dex_cases[] = {{3, -3}, {4, -2}, {5, -2}, {6, -1}, {7, -1}, {8, 0}, {15, 0}, {16, 1},
                                   {17, 2}, {18, 3}, {68, 3}, {69, 4}, {117, 4}, {118, 5}};
    for (auto c : dex_cases) EXPECT_EQ(to_hit_adjustment(c.stat, 10), c.expected) << "DEX " << int(c.stat);
    const band_case str_cases[] = {{3, -3}, {4, -2}, {5, -1}, {6, -1}, {7, 0}, {17, 0}, {18, 1}, {93, 1},
                                   {94, 2}, {108, 2}, {109, 3}, {116, 3}, {117, 4}, {118, 4}};
    for (auto c : str_cases) EXPECT_EQ(to_hit_adjustment(10, c.stat), c.expected) << "STR " << int(c.stat);
    // Both parts at their highest: 5 from dexterity and 4 from strength.
    EXPECT_EQ(to_hit_adjustment(118, 118), 9);
}

// The upper edges are percentiles in encoded form: 94 is 18/76, 109 is 18/91 and 117 is 18/99.
// Strength shifts damage by other amounts than it shifts to-hit, so the two tables can't stand in
// for each other.
TEST(StatAdjustments, DamageByStrengthBand) {
    const band_case cases[] = {{3, -2}, {4, -1}, {5, 0}, {15, 0}, {16, 1}, {17, 2}, {18, 3},
                               {93, 3}, {94, 4}, {108, 4}, {109, 5}, {116, 5}, {117, 6}, {118, 6}};
    for (auto c : cases) EXPECT_EQ(damage_adjustment(c.stat), c.expected) << int(c.stat);
}

// The band from 18 ends at 58, which is 18/40, and the next starts at 59, or 18/41. Further steps
// come at 18/76 and 18/99.
TEST(StatAdjustments, ArmourByDexterityBand) {
    const band_case cases[] = {{3, -4}, {4, -3}, {5, -2}, {6, -1}, {7, 0}, {14, 0}, {15, 1}, {17, 1},
                               {18, 2}, {58, 2}, {59, 3}, {93, 3}, {94, 4}, {116, 4}, {117, 5}, {118, 5}};
    for (auto c : cases) EXPECT_EQ(armour_adjustment(c.stat), c.expected) << int(c.stat);
}

// The scale is uneven: it jumps from 2 to 4 at 18 and from 6 to 8 at 117, so the adjustment can't
// be worked out by counting bands.
TEST(StatAdjustments, DisarmByDexterityBand) {
    const band_case cases[] = {{3, -8}, {4, -6}, {5, -4}, {6, -2}, {7, -1}, {8, 0}, {12, 0},
                               {13, 1}, {15, 1}, {16, 2}, {17, 2}, {18, 4}, {58, 4}, {59, 5},
                               {93, 5}, {94, 6}, {116, 6}, {117, 8}, {118, 8}};
    for (auto c : cases) EXPECT_EQ(disarm_adjustment(c.stat), c.expected) << int(c.stat);
}

// Everything from 7 to 16 gives 0, and 17 is the first value to earn a bonus. The top bonus of 4
// already starts at 117, one short of the maximum.
TEST(StatAdjustments, HitPointsByConstitutionBand) {
    const band_case cases[] = {{3, -4}, {4, -3}, {5, -2}, {6, -1}, {7, 0}, {16, 0}, {17, 1},
                               {18, 2}, {93, 2}, {94, 3}, {116, 3}, {117, 4}, {118, 4}};
    for (auto c : cases) EXPECT_EQ(hit_point_adjustment(c.stat), c.expected) << int(c.stat);
}

// Above 18 the steps fall at 18/50, 18/70, 18/90 and 18/100, encoded as 68, 88, 108 and 118. The
// spell tests count on the same scale when they call 18/20 bonus 3 and 18/50 bonus 4.
TEST(StatAdjustments, GeneralBonusScale) {
    const band_case cases[] = {{3, 0}, {7, 0}, {8, 1}, {14, 1}, {15, 2}, {17, 2}, {18, 3}, {67, 3},
                               {68, 4}, {87, 4}, {88, 5}, {107, 5}, {108, 6}, {117, 6}, {118, 7}};
    for (auto c : cases) EXPECT_EQ(stat_bonus_scale(c.stat), c.expected) << int(c.stat);
}

// A lower factor means lower prices, with 100 at charisma 18. The listed rows check chosen points;
// the loop then compares each value from 4 up with the one below it, so a slip between the rows
// shows too.
TEST(StatAdjustments, CharismaPriceFactor) {
    const band_case cases[] = {{3, 130}, {4, 125}, {5, 122}, {6, 120}, {10, 112}, {14, 104}, {15, 103},
                               {17, 101}, {18, 100}, {19, 98}, {67, 98}, {68, 96}, {87, 96}, {88, 94},
                               {107, 94}, {108, 92}, {117, 92}, {118, 90}};
    for (auto c : cases) EXPECT_EQ(charisma_price_factor(c.stat), c.expected) << int(c.stat);
    // a better charisma never makes the shops dearer
    for (int s = 4; s <= 118; s++)
        EXPECT_LE(charisma_price_factor(uint8_t(s)), charisma_price_factor(uint8_t(s - 1))) << s;
}

// A step is one point up to 18 and ten points above it, held between 3 and 118. Three steps up
// from 16 go 17, 18, 28. Going down, a value between 18 and 28 stops at 18 instead of passing it,
// so 25 becomes 18, not 15.
TEST_F(PlayerStats, EquipmentStepsOnTheCurrentStat) {
    struct step_case { uint8_t current; int steps; uint8_t expected; };
    const step_case cases[] = {
        {16, 1, 17}, {16, 2, 18}, {16, 3, 28}, {25, -1, 18}, {18, -1, 17}, {28, -1, 18},
        {38, -1, 28}, {3, -1, 3}, {4, -3, 3}, {107, 1, 117}, {108, 1, 118}, {118, 5, 118},
        {118, -1, 108}, {17, 0, 17},
    };
    for (auto c : cases) {
        player.current_stats[STAT_WIS] = c.current;
        EXPECT_EQ(apply_stat_modifier(STAT_WIS, c.steps), c.expected) << int(c.current) << " " << c.steps;
    }
}

// Below 18 a gain is one point; above, it is rolled and shrinks towards 118: 18 to 34 points from
// 18, but 9 to 16 from 68.
TEST_F(PlayerStats, GainStatRangesByBand) {
    struct gain_case { uint8_t from; int least, most; };
    const gain_case cases[] = {{3, 4, 4}, {17, 18, 18}, {18, 36, 52}, {68, 77, 84},
                               {115, 117, 117}, {116, 117, 117}, {117, 118, 118}};
    for (auto c : cases) {
        // The starting limits lie outside the range of a stat, so the first result replaces both.
        int least = 1000, most = 0;
        // The exact ends of each range are expected, so enough seeds must be tried for the lowest
        // and the highest roll both to turn up.
        for (int seed = 1; seed <= 300; seed++) {
            rng_set_seed(seed);
            // The previous gain raised all three values, so each seed has to start from a reset
            // stat.
            set_stat(STAT_CON, c.from);
            ASSERT_TRUE(gain_stat(STAT_CON));
            least = std::min<int>(least, player.current_stats[STAT_CON]);
            most = std::max<int>(most, player.current_stats[STAT_CON]);
            // The stat began at its maximum, so a gain carries the maximum and the effective value
            // up with it.
            EXPECT_EQ(player.max_stats[STAT_CON], player.current_stats[STAT_CON]);
            EXPECT_EQ(player.effective_stats[STAT_CON], player.current_stats[STAT_CON]);
        }
        EXPECT_EQ(least, c.least) << int(c.from);
        EXPECT_EQ(most, c.most) << int(c.from);
    }
    // At 118 nothing can be gained: the call reports failure and leaves the value alone.
    set_stat(STAT_CON, 118);
    EXPECT_FALSE(gain_stat(STAT_CON));
    EXPECT_EQ(player.current_stats[STAT_CON], 118);
}

// The gain works on the drained value, 10 to 11. The maximum would move only if the current value
// passed it, so it stays at 100.
TEST_F(PlayerStats, GainOnADrainedStatLeavesTheMaximumWhenBelowIt) {
    set_stat(STAT_INT, 100);
    player.current_stats[STAT_INT] = 10;
    ASSERT_TRUE(gain_stat(STAT_INT));
    EXPECT_EQ(player.current_stats[STAT_INT], 11);
    EXPECT_EQ(player.max_stats[STAT_INT], 100);
}

TEST_F(PlayerStats, LoseStatRangesByBandAndKeepsTheMaximum) {
    struct lose_case { uint8_t from; int least, most; };
    // From 68 the loss is 14 to 26 points, but near the top it is small: 2 from 116 and 1 from 117
    // or 118. A loss from above 18 stops at 18, as the rows for 19 and 30 show; from 18 down it is
    // one point.
    const lose_case cases[] = {{68, 68 - 26, 68 - 14}, {19, 18, 18}, {30, 18, 18}, {18, 17, 17},
                               {4, 3, 3}, {117, 116, 116}, {118, 117, 117}, {116, 114, 114}};
    for (auto c : cases) {
        int least = 1000, most = 0;
        for (int seed = 1; seed <= 300; seed++) {
            rng_set_seed(seed);
            set_stat(STAT_DEX, c.from);
            ASSERT_TRUE(lose_stat(STAT_DEX));
            least = std::min<int>(least, player.current_stats[STAT_DEX]);
            most = std::max<int>(most, player.current_stats[STAT_DEX]);
            // Only the current value falls. The untouched maximum is what restore_stat later
            // brings the stat back to.
            EXPECT_EQ(player.max_stats[STAT_DEX], c.from);
        }
        EXPECT_EQ(least, c.least) << int(c.from);
        EXPECT_EQ(most, c.most) << int(c.from);
    }
    // 3 is the floor, so there is nothing left to lose and the call returns false.
    set_stat(STAT_DEX, 3);
    EXPECT_FALSE(lose_stat(STAT_DEX));
}

TEST_F(PlayerStats, RestoreBringsTheDrainedStatBackAndRedrawsIt) {
    set_stat(STAT_STR, 68);
    player.current_stats[STAT_STR] = 40;
    // The effective value is lowered too, so finding 68 in it afterwards proves that the restore
    // updated it.
    player.effective_stats[STAT_STR] = 40;
    EXPECT_TRUE(restore_stat(STAT_STR));
    EXPECT_EQ(player.current_stats[STAT_STR], 68);
    EXPECT_EQ(player.effective_stats[STAT_STR], 68);
    EXPECT_EQ(screen_row(6), "STR :  18/50");
    // A stat already at its maximum has nothing to restore, which the second call reports with
    // false.
    EXPECT_FALSE(restore_stat(STAT_STR));
}

TEST_F(PlayerStats, EffectiveStatFollowsModifiersAndStrengthRecomputesBonuses) {
    set_stat(STAT_STR, 16);
    // Dexterity 10 adds nothing to hit, so the bonus of 1 checked below comes from strength alone.
    set_stat(STAT_DEX, 10);
    player.stat_modifiers[STAT_STR] = 3;
    update_effective_stat(STAT_STR);
    // Three steps from 16 give 28, which is 18/10. The modifier affects only the effective value;
    // the current one stays 16, so removing the item can undo it.
    EXPECT_EQ(player.effective_stats[STAT_STR], 28);
    EXPECT_EQ(player.current_stats[STAT_STR], 16);
    // Strength decides how much can be carried, so a change asks for the pack's weight to be
    // checked again.
    EXPECT_TRUE(player.status_flags & STATUS_RECHECK_WEIGHT);
    EXPECT_EQ(player.to_damage_bonus, 3); // 18/10 hits harder than 16
    EXPECT_EQ(player.to_hit_bonus, 1);
}

TEST_F(PlayerStats, ItemBonusesGoOnAndComeOff) {
    set_stat(STAT_DEX, 15);
    item_record ring{};
    ring.p1 = 2;
    ring.flags = 0x08 | 0x40 | 0x100 | 0x1000 | 0x40000000; // DEX, search, stealth, speed, infravision
    // The second argument is the direction: 1 puts the bonuses on and -1 takes them off. Search
    // frequency and speed class go down by 2 where the others go up, since lower is better for
    // both.
    apply_item_bonuses(ring, 1);
    EXPECT_EQ(player.stat_modifiers[STAT_DEX], 2);
    EXPECT_EQ(player.effective_stats[STAT_DEX], 17);
    EXPECT_TRUE(player.status_flags & status_redraw_stat(STAT_DEX));
    EXPECT_EQ(player.search_skill, 2);
    EXPECT_EQ(player.search_frequency, -2);
    EXPECT_EQ(player.stealth_skill, 2);
    EXPECT_EQ(player.speed_class, -2); // faster
    EXPECT_TRUE(player.status_flags & STATUS_REDRAW_SPEED);
    EXPECT_EQ(player.infravision_range, 2);
    // Taking the ring off must return every total to its start; a remainder would build up each
    // time the ring was worn.
    apply_item_bonuses(ring, -1);
    EXPECT_EQ(player.stat_modifiers[STAT_DEX], 0);
    EXPECT_EQ(player.effective_stats[STAT_DEX], 15);
    EXPECT_EQ(player.search_skill, 0);
    EXPECT_EQ(player.search_frequency, 0);
    EXPECT_EQ(player.stealth_skill, 0);
    EXPECT_EQ(player.speed_class, 0);
    EXPECT_EQ(player.infravision_range, 0);
}

// Unlike the ring's bonuses, these curses start timed conditions when the helm goes on. Removing
// it neither shortens nor clears the turns.
TEST_F(PlayerStats, TakingOffACursedHelmDoesNotCureItsCurses) {
    item_record helm{};
    helm.flags = 0x08000000 | 0x10000000; // blindness, timidity
    apply_item_bonuses(helm, 1);
    EXPECT_EQ(player.blind_turns, 1000);
    EXPECT_EQ(player.fear_turns, 50);
    apply_item_bonuses(helm, -1);
    EXPECT_EQ(player.blind_turns, 1000);
    EXPECT_EQ(player.fear_turns, 50);
}

// A timed condition counts once it is in force (its first turn has set its status bit).
TEST_F(PlayerStats, TimedArmourEffectsAndSeeInvisible) {
    // Dexterity 10 has an armour adjustment of 0, so any armour found below comes from the timed
    // effects.
    set_stat(STAT_DEX, 10);
    set_stat(STAT_STR, 10);
    player.invulnerability_turns = 5;
    player.blessing_turns = 3;
    player.see_invisible_turns = 2;
    recalculate_bonuses();
    EXPECT_EQ(player.base_armour, 0) << "not in force before their first turn";
    EXPECT_EQ(player.has_see_invisible, 0);
    // The assignment also drops every other status bit, so the armour redraw bit found below must
    // have been set by the recalculation.
    player.status_flags = STATUS_INVULNERABLE | STATUS_BLESSED | STATUS_SEE_INVISIBLE;
    recalculate_bonuses();
    // Invulnerability and blessing together account for the 102, as nothing is worn.
    EXPECT_EQ(player.base_armour, 102);
    EXPECT_EQ(player.shown_total_armour, 102);
    EXPECT_TRUE(player.status_flags & STATUS_REDRAW_ARMOUR);
    EXPECT_EQ(player.has_see_invisible, 1);
    // With the bit cleared, a second calculation that reaches the same total must not ask for
    // another redraw.
    player.status_flags &= ~STATUS_REDRAW_ARMOUR;
    recalculate_bonuses();
    EXPECT_FALSE(player.status_flags & STATUS_REDRAW_ARMOUR); // nothing changed
}

// The player stands on open floor with strength 16 and a body of 180 pounds: a capacity of
// 2260 tenths of a pound.
struct PackWeight : game_test {
    void SetUp() override {
        game_test::SetUp();
        player.weight_pounds = 180;
        // Each stat is set in all three forms, so the capacity is the same whichever form is read.
        for (int stat = 0; stat < STAT_COUNT; ++stat) player.max_stats[stat] = player.current_stats[stat] = player.effective_stats[stat] = 16;
    }

    static std::string newest_message() { return message_line_state.message_history[message_line_state.last_message]; }
};

TEST_F(PackWeight, OverloadSlowsByWholeCapacitiesFromTheFirstTenthOver) {
    struct load_case {
        int weight;
        int slowness;
        const char* message;
    };
    // The rows run in order and each starts from the slowness the last one left, so a message is
    // expected only where the slowness changes. The numbers fit whole division by 2261: 4521 /
    // 2261 is 1 and 4522 / 2261 is 2.
    const load_case cases[] = {
        {2260, 0, nullptr},
        {2261, 1, "Your pack is so heavy that it slows you down."},
        {4521, 1, nullptr},
        {4522, 2, "Your pack is so heavy that it slows you down."},
        {100, 0, "You move more easily under the weight of your pack."},
    };
    // Taken once before the loop. Comparing every row with it shows that only the change in
    // slowness is applied; adding the full slowness on each check would drift away from it.
    int speed = player.speed_class;
    for (const auto& c : cases) {
        pack.weight = static_cast<int16_t>(c.weight);
        // Without this the next message would wait at the -more- prompt for a key.
        screen_output_state.message_pending = 0;
        // Blanking the newest entry keeps an old message from passing as a new one, and lets the
        // rows without a message compare with an empty text.
        std::strcpy(message_line_state.message_history[message_line_state.last_message], "");
        check_pack_weight();
        EXPECT_EQ(pack.slowness, c.slowness) << c.weight;
        EXPECT_EQ(player.speed_class, speed + c.slowness) << c.weight;
        EXPECT_EQ(newest_message(), c.message ? c.message : "") << c.weight;
    }
    EXPECT_FALSE(player.status_flags & STATUS_RECHECK_WEIGHT);
}

TEST_F(PackWeight, AWeaponTooHeavyForTheStrengthIsFlaggedUntilItIsNot) {
    copy_item_kind(pack.slots[SLOT_WEAPON], KIND_STILETTO);
    // The limit is 15 x 16 = 240, so 250 is too heavy.
    pack.slots[SLOT_WEAPON].weight = 250; // more than 15 x 16
    // The weapon was written straight into its slot, so the count of worn items has to be raised
    // by hand.
    pack.equipment_count = 1;
    check_pack_weight();
    EXPECT_EQ(pack.heavy_weapon_flag, 1);
    EXPECT_EQ(newest_message(), "You have trouble wielding such a heavy weapon.");

    screen_output_state.message_pending = 0;
    // Only the effective strength changes, and that is enough: 15 x 18 = 270 now covers the 250,
    // so the flag clears and the change is announced.
    player.effective_stats[STAT_STR] = 18;
    check_pack_weight();
    EXPECT_EQ(pack.heavy_weapon_flag, 0);
    EXPECT_EQ(newest_message(), "You are strong enough to wield your weapon.");
}

} // namespace
