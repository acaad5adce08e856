/*
 * Checks how things are made for the dungeon: the table of kinds sorted by level, random draws
 * from it, the enchanting of a fresh record, and the placing of items, gold, traps and rubble on
 * the map. Enchantment tests prepare pool slot 1 with fresh(), call enchant_new_item on it and
 * judge the record, or the rates over thousands of them. Placing tests paint the map's floors
 * first, then follow a cell's item_slot into the pool. The generator, the pool, the map and the
 * message history are shared global state, so the tests rely on the fixture's set-up and seed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "data/item_suffixes.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "items/item_creation.h"
#include "items/item_pool.h"
#include "items/item_tests.h"
#include "test_support.h"

namespace {

struct ItemCreation : game_test {
    void SetUp() override {
        game_test::SetUp();
        // The seed is set after the base set-up, so the rates measured below repeat from run to
        // run. An extra draw inside a test shifts all its later samples.
        rng_set_seed(12345);
    }

    // A bare record of the category in pool slot 1, ready to be enchanted.
    static item_record& fresh(uint8_t tval, uint8_t subval, int cost = 100, uint8_t dice = 2, uint8_t sides = 5) {
        // A count of 2 makes slot 1 the last one in use; slot 0 stands for no item. Every call
        // returns the same record, so a reference from an earlier call sees the new contents, and
        // anything needed from the old item must be copied first.
        item_pool.count = 2;
        item_record& item = item_pool.records[1];
        // Wipes what the last sample left, such as its curse flag, bonuses and special name. Tests
        // that need a particular p1, level or flags set them after this call.
        copy_item_kind(item, KIND_NOTHING);
        item.tval = tval;
        item.subval = subval;
        item.cost = cost;
        item.number = 1;
        item.weight = 50;
        item.damage[0] = dice;
        item.damage[1] = sides;
        return item;
    }

    static std::string suffix(const item_record& item) { return item_suffixes[item.special_name]; }

    static bool history_has(const char* text) {
        for (const auto& line : message_line_state.message_history)
            if (std::strstr(line, text)) return true;
        return false;
    }
};

// kinds_up_to_level[n] counts the kinds of level n or less, so those of exactly level n start at
// position kinds_up_to_level[n - 1] and end just before kinds_up_to_level[n]. With totals of 3 and
// 5 for levels 0 and 1, level 1 owns positions 3 and 4.
TEST_F(ItemCreation, AllocationTableSortsDungeonKindsByLevelNewestRowFirst) {
    EXPECT_EQ(kinds_up_to_level[MAX_ITEM_LEVEL], DUNGEON_ITEM_KIND_COUNT);
    std::set<int> seen;
    for (int level = 0; level <= MAX_ITEM_LEVEL; ++level) {
        int first = level == 0 ? 0 : kinds_up_to_level[level - 1];
        ASSERT_LE(first, kinds_up_to_level[level]) << "running totals never fall, level " << level;
        for (int position = first; position < kinds_up_to_level[level]; ++position) {
            int kind = kinds_by_level[position];
            EXPECT_EQ(item_kinds[kind].level, level) << "position " << position;
            if (position > first) { EXPECT_LT(kind, kinds_by_level[position - 1]) << "reverse row order, level " << level; }
            seen.insert(kind);
        }
    }
    // The loops visit DUNGEON_ITEM_KIND_COUNT positions in all, so the set reaches that size only
    // when no kind is repeated. Together with the next check on the largest row, this leaves no
    // room for a missing row.
    EXPECT_EQ(static_cast<int>(seen.size()), DUNGEON_ITEM_KIND_COUNT) << "every dungeon kind once";
    EXPECT_LT(*seen.rbegin(), DUNGEON_ITEM_KIND_COUNT) << "no shop goods or features";
}

// random_item_kind returns a position in kinds_by_level, not a row of item_kinds. Positions are
// sorted by level, so comparing one with kinds_up_to_level tells whether the kind lies deeper than
// asked.
TEST_F(ItemCreation, RandomKindsStayInRangeAndSmallOnlyRefusesLargeKinds) {
    int out_of_depth = 0;
    for (int i = 0; i < 3000; ++i) {
        int town = random_item_kind(0, true);
        ASSERT_GE(town, 0);
        ASSERT_LT(town, kinds_up_to_level[0]);

        int position = random_item_kind(10, true);
        ASSERT_GE(position, 0);
        ASSERT_LT(position, DUNGEON_ITEM_KIND_COUNT);
        EXPECT_FALSE(is_large_kind(item_kinds[kinds_by_level[position]])) << kinds_by_level[position];
        if (position >= kinds_up_to_level[10]) ++out_of_depth;

        int deep = random_item_kind(80, false);
        ASSERT_GE(deep, 0);
        ASSERT_LT(deep, DUNGEON_ITEM_KIND_COUNT);
    }
    // One in twelve draws reaches deeper; some of those still land within the level.
    EXPECT_GT(out_of_depth, 60);
    // 3000 / 12 gives 250 draws that reach deeper, so the limit is 310. Those that land within the
    // level are not counted, which can only lower the figure.
    EXPECT_LT(out_of_depth, 3000 / 12 + 60);
}

// Each case takes 2000 draws that must lie between the base and a ceiling. The ceilings use
// whole-number division, so 5 + 275 / 10 is 5 + 27 = 32.
TEST_F(ItemCreation, MagicBonusGrowsSlowlyAndNeverFallsBelowBase) {
    struct bonus_case {
        int base, max, level;
        int highest; // four deviations of the spread, over ten
        double share_of_base_at_least;
    };
    const bonus_case cases[] = {
        {1, 30, 1, 1 + 40 / 10, 0.70}, // spread 8: mostly 1, now and then 2
        {0, 4, 100, 0 + 20 / 10, 0.0}, // spread capped at max
        {5, 55, 40, 5 + 275 / 10, 0.0},
        {10, 100, 90, 10 + 500 / 10, 0.0},
    };
    for (const auto& c : cases) {
        int at_base = 0;
        for (int i = 0; i < 2000; ++i) {
            int bonus = magic_bonus(c.base, c.max, c.level);
            ASSERT_GE(bonus, c.base);
            ASSERT_LE(bonus, c.highest);
            if (bonus == c.base) ++at_base;
        }
        EXPECT_GE(at_base / 2000.0, c.share_of_base_at_least) << c.base << "," << c.max << "," << c.level;
    }
}

// Share of cursed and of specially named items among many made at one level.
struct rate_case {
    const char* what;
    uint8_t tval, subval;
    int cost, level;
    double cursed, named;
};

// The expected shares are products of the rolls on the way. At level 55 soft armour is good 70% of
// the time and then special 11%, so 0.077 are named; the other 30% are cursed 53% of the time,
// which gives 0.159. Swords and arrows raise the special chance by half, so 11 becomes 16. Cursed
// boots and cloaks always take a name, so their whole cursed share is added, while gloves and
// helms name 11% of their cursed items.
TEST_F(ItemCreation, EnchantmentRatesFollowTheDepth) {
    // Level 55: good 70%, special 11%, cursed 53% of the rest. Level 0: 15%, 2%, 11%.
    const rate_case cases[] = {
        {"soft armour", TV_SOFT_ARMOR, 2, 100, 55, 0.30 * 0.53, 0.70 * 0.11},
        {"shield", TV_SHIELD, 2, 100, 0, 0.85 * 0.11, 0.15 * 0.02},
        {"sword", TV_SWORD, 3, 100, 55, 0.30 * 0.53, 0.70 * 0.16},
        {"sword in the town", TV_SWORD, 3, 100, 0, 0.85 * 0.11, 0.15 * 0.03},
        {"launcher", TV_LAUNCHER, 1, 100, 55, 0.30 * 0.53, 0.0},
        {"digger", TV_DIGGING, 1, 100, 55, 0.70 / 3, 0.0},
        {"gloves", TV_GLOVES, 1, 100, 55, 0.30 * 0.53, 0.70 * 0.11 + 0.30 * 0.53 * 0.11},
        {"boots", TV_BOOTS, 1, 100, 55, 0.30 * 0.53, 0.70 * 0.11 + 0.30 * 0.53},
        {"helm", TV_HELM, 2, 100, 55, 0.30 * 0.53, 0.70 * 0.11 + 0.30 * 0.53 * 0.11},
        {"crown", TV_HELM, 7, 500, 55, 0.25 * 0.53, 0.75 * 0.22 + 0.25 * 0.53 * 0.22},
        {"cloak", TV_CLOAK, 1, 100, 55, 0.30 * 0.53, 0.70 * 0.11 + 0.30 * 0.53},
        {"arrows", TV_ARROW, 193, 1, 55, 0.30 * 0.53, 0.70 * 0.16},
        {"spikes", TV_SPIKE, 193, 1, 55, 0.0, 0.0},
        {"ring of strength", TV_RING, 0, 100, 55, 0.53, 0.0},
        {"ring of speed", TV_RING, 4, 100, 55, 0.53, 0.0},
        {"ring of protection", TV_RING, 21, 100, 55, 0.53, 0.0},
        {"amulet of searching", TV_AMULET, 2, 100, 55, 0.53, 0.0},
        {"amulet of the magi", TV_AMULET, 8, 100, 55, 0.0, 0.0},
        {"potion", TV_POTION1, 79, 100, 55, 0.0, 0.0},
    };
    // With 6000 samples a share near one half has a standard deviation of about 0.0065, so the
    // tolerance of 0.02 is about three of them.
    constexpr int samples = 6000;
    for (const auto& c : cases) {
        int cursed = 0, named = 0;
        for (int i = 0; i < samples; ++i) {
            item_record& item = fresh(c.tval, c.subval, c.cost);
            enchant_new_item(c.level, 1);
            if (item.flags & IF_CURSED) {
                ++cursed;
                // A cursed ring or amulet that cost 100 must end at -100 or lower. Cursed items of
                // the other categories end at exactly 0.
                if (c.tval == TV_RING || c.tval == TV_AMULET) {
                    EXPECT_LE(item.cost, -c.cost) << c.what << ": cursed jewellery is priced below nothing";
                } else {
                    EXPECT_EQ(item.cost, 0) << c.what << ": a cursed item is worth nothing";
                }
            }
            if (item.special_name) ++named;
        }
        EXPECT_NEAR(cursed / double(samples), c.cursed, 0.02) << c.what;
        EXPECT_NEAR(named / double(samples), c.named, 0.015) << c.what;
    }
}

// The order of the draws is part of the game: the same seed must give the same sword.
// The draws of a sword of 2d5 at depth 30, taken one by one in the order the rules give.
TEST_F(ItemCreation, SwordDrawsComeInTheirOrder) {
    // At depth 30 the chance of a good sword is 45%. The whole-number divisions below give 45 / 6
    // = 7 for special, raised to 7 * 3 / 2 = 10, and 450 / 13 = 34 for a curse.
    const int level = 30;
    int named = 0, cursed = 0;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
        rng_set_seed(static_cast<uint32_t>(seed) * 48271u);
        // The state is read back after seeding so that the replay can return to it by plain
        // assignment. Nothing may draw between here and enchant_new_item, or the two runs would
        // not start alike.
        const int32_t start = rng_state;
        item_record& item = fresh(TV_SWORD, 10, 100, 2, 5);
        enchant_new_item(level, 1);
        const int32_t after = rng_state;

        rng_state = start;
        int to_hit = 0, to_dam = 0, to_ac = 0, p1 = 0, cost = 100, name = 0;
        const int chance = 45, special = chance / 6, curse_chance = chance * 10 / 13;
        // The curse is rolled only after this roll fails, so a good sword uses no draw for it.
        // Rolling both chances up front would shift every draw that follows.
        if (percent_chance(chance)) {
            to_hit += magic_bonus(0, 40, level);
            // The 10 in 4 * 10 and at the front of 10 * level / 10 is the sword's two dice times
            // their five sides. That makes the limit 40 and the level passed on 30.
            to_dam += magic_bonus(0, 4 * 10, 10 * level / 10);
            if (percent_chance(special * 3 / 2)) {
                // rng_uniform(16) gives 1 to 16, so entry 0 of each table is never used. A roll of
                // 9 adds 3 to hit, 3 to damage and 5000 to the price, and picks name 11.
                const int r = rng_uniform(16);
                const int hit[17] = {0, 5, 3, 2, 2, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1};
                const int dam[17] = {0, 5, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1};
                const int worth[17] = {0, 0, 0, 3000, 3000, 4000, 4000, 4000, 4000, 5000, 5000,
                                       2000, 2000, 2000, 1200, 1200, 1200};
                const int names[17] = {0, 6, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 12, 13, 13, 13};
                to_hit += hit[r];
                to_dam += dam[r];
                cost += worth[r];
                name = names[r];
                // The armour bonus is drawn before p1. Both draws are 1 to 4, so swapping them
                // would leave the generator in the same state and show only in the two values.
                // With p1 = 2 the price grows by 22 * 500 = 11000.
                if (r == 1) {
                    to_ac += rng_uniform(4);
                    p1 = rng_uniform(4);
                    cost += (p1 + 20) * 500;
                } else if (r == 2) {
                    to_ac += rng_uniform(5) + 5;
                    p1 = rng_uniform(3);
                    cost += (p1 + 15) * 500;
                }
            }
        } else if (percent_chance(curse_chance)) {
            to_hit -= magic_bonus(1, 55, level);
            to_dam -= magic_bonus(1, 11 * 10 / 2, 10 * level / 10);
            cost = 0;
        }
        // Comparing the end states catches an extra or missing draw even where the item itself
        // comes out right.
        EXPECT_EQ(rng_state, after) << seed;
        EXPECT_EQ(item.to_hit, to_hit) << seed;
        EXPECT_EQ(item.to_dam, to_dam) << seed;
        EXPECT_EQ(item.to_ac, to_ac) << seed;
        EXPECT_EQ(item.p1, p1) << seed;
        EXPECT_EQ(item.cost, cost) << seed;
        EXPECT_EQ(item.special_name, name) << seed;
        if (name) ++named;
        if (item.flags & IF_CURSED) ++cursed;
    }
    // About 45% of 10%, or 135 of the 3000 swords, should be named, and about 55% of 34%, or 560,
    // cursed. The two minimums make sure those branches were really compared.
    EXPECT_GT(named, 50) << "the special names were reached";
    EXPECT_GT(cursed, 300) << "the curses were reached";
}

// Each special name comes with its powers, and with the curse only where it is a curse.
struct name_case {
    uint8_t tval, subval;
    const char* suffix;
    uint32_t flags;
    bool cursed;
};

TEST_F(ItemCreation, SpecialNamesCarryTheirPowers) {
    const uint32_t resists = IF_RES_LIGHTNING | IF_RES_COLD | IF_RES_ACID | IF_RES_FIRE;
    const name_case cases[] = {
        {TV_HARD_ARMOR, 2, "(R)", resists, false},
        {TV_HARD_ARMOR, 2, "(RA)", IF_RES_ACID, false},
        {TV_HARD_ARMOR, 2, "(RF)", IF_RES_FIRE, false},
        {TV_HARD_ARMOR, 2, "(RC)", IF_RES_COLD, false},
        {TV_HARD_ARMOR, 2, "(RL)", IF_RES_LIGHTNING, false},
        {TV_SWORD, 3, "(HA)", IF_SEE_INVISIBLE | IF_SUSTAIN | IF_SLAY_UNDEAD | IF_SLAY_EVIL | IF_STR, false},
        {TV_SWORD, 3, "(DF)", IF_FEATHER_FALL | IF_FREE_ACTION | IF_REGENERATE | IF_STEALTH | resists | IF_SEE_INVISIBLE, false},
        {TV_SWORD, 3, "(SA)", IF_SLAY_ANIMAL, false},
        {TV_SWORD, 3, "(SD)", IF_SLAY_DRAGON, false},
        {TV_SWORD, 3, "(SE)", IF_SLAY_EVIL, false},
        {TV_SWORD, 3, "(SU)", IF_SLAY_UNDEAD | IF_SEE_INVISIBLE, false},
        {TV_SWORD, 3, "(FT)", IF_FIRE_BRAND, false},
        {TV_SWORD, 3, "(FB)", IF_FROST_BRAND, false},
        {TV_GLOVES, 1, "of Free Action", IF_FREE_ACTION, false},
        {TV_GLOVES, 1, "of Slaying", 0, false},
        {TV_GLOVES, 1, "of Clumsiness", IF_DEX, true},
        {TV_GLOVES, 1, "of Weakness", IF_STR, true},
        {TV_BOOTS, 1, "of Slow Descent", IF_FEATHER_FALL, false},
        {TV_BOOTS, 1, "of Speed", IF_SPEED, false},
        {TV_BOOTS, 1, "of Stealth", IF_STEALTH, false},
        {TV_BOOTS, 1, "of Slowness", IF_SPEED, true},
        {TV_BOOTS, 1, "of Noise", IF_AGGRAVATE, true},
        {TV_BOOTS, 1, "of Great Mass", 0, true},
        {TV_HELM, 2, "of Intelligence", IF_INT, false},
        {TV_HELM, 2, "of Wisdom", IF_WIS, false},
        {TV_HELM, 2, "of Infra-Vision", IF_INFRAVISION, false},
        {TV_HELM, 2, "of Stupidity", IF_INT, true},
        {TV_HELM, 2, "of Dullness", IF_WIS, true},
        {TV_HELM, 2, "of Blindness", IF_BLINDNESS, true},
        {TV_HELM, 2, "of Timidness", IF_FEAR, true},
        {TV_HELM, 2, "of Weakness", IF_STR, true},
        {TV_HELM, 2, "of Teleportation", IF_TELEPORT, true},
        {TV_HELM, 2, "of Ugliness", IF_CHR, true},
        {TV_HELM, 7, "of Might", IF_FREE_ACTION | IF_CON | IF_DEX | IF_STR, false},
        {TV_HELM, 7, "of Lordliness", IF_CHR | IF_WIS, false},
        {TV_HELM, 7, "of the Magi", resists | IF_INT, false},
        {TV_HELM, 7, "of Beauty", IF_CHR, false},
        {TV_HELM, 7, "of Seeing", IF_SEE_INVISIBLE | IF_SEARCH, false},
        {TV_HELM, 7, "of Regeneration", IF_REGENERATE, false},
        {TV_HELM, 7, "of Stupidity", IF_INT, true},
        {TV_HELM, 7, "of Dullness", IF_WIS, true},
        {TV_HELM, 7, "of Blindness", IF_BLINDNESS, true},
        {TV_HELM, 7, "of Timidness", IF_FEAR, true},
        {TV_HELM, 7, "of Weakness", IF_STR, true},
        {TV_HELM, 7, "of Teleportation", IF_TELEPORT, true},
        {TV_HELM, 7, "of Ugliness", IF_CHR, true},
        {TV_CLOAK, 1, "of Protection", 0, false},
        {TV_CLOAK, 1, "of Stealth", IF_STEALTH, false},
        {TV_CLOAK, 1, "of Irritation", IF_AGGRAVATE, true},
        {TV_CLOAK, 1, "of Vulnerability", 0, true},
        {TV_CLOAK, 1, "of Enveloping", 0, true},
        {TV_ARROW, 193, "of Slaying", 0, false},
        {TV_ARROW, 193, "of Fire", IF_FIRE_BRAND, false},
        {TV_ARROW, 193, "of Slay Evil", IF_SLAY_EVIL, false},
        {TV_ARROW, 193, "of Slay Animal", IF_SLAY_ANIMAL, false},
        {TV_ARROW, 193, "of Dragon Slaying", IF_SLAY_DRAGON, false},
    };
    // The same suffix can belong to several kinds, such as "of Weakness" for gloves and helms, so
    // names are grouped by category and sub-kind. The map holds pointers into cases, which must
    // outlive it.
    std::map<std::pair<int, int>, std::map<std::string, const name_case*>> by_kind;
    for (const auto& c : cases) by_kind[{c.tval, c.subval}][c.suffix] = &c;

    for (const auto& [kind, names] : by_kind) {
        std::set<std::string> seen;
        for (int i = 0; i < 20000; ++i) {
            item_record& item = fresh(static_cast<uint8_t>(kind.first), static_cast<uint8_t>(kind.second));
            enchant_new_item(50, 1);
            if (!item.special_name) continue;
            auto found = names.find(suffix(item));
            // This has to stop the test, because the next line reads through the iterator.
            ASSERT_NE(found, names.end()) << "tval " << kind.first << " got " << suffix(item);
            const name_case& c = *found->second;
            // The listed flags are a minimum and the item may carry others. The curse is compared
            // on its own, in both directions.
            EXPECT_EQ(item.flags & c.flags, c.flags) << c.suffix;
            EXPECT_EQ((item.flags & IF_CURSED) != 0, c.cursed) << c.suffix;
            seen.insert(c.suffix);
        }
        // Only listed names get into seen, so equal sizes mean that each of them turned up at
        // least once.
        EXPECT_EQ(seen.size(), names.size()) << "tval " << kind.first << " subval " << kind.second;
    }
}

TEST_F(ItemCreation, StatBonusNamesShowTheirBonusWithTheRightSign) {
    for (int i = 0; i < 20000; ++i) {
        item_record& item = fresh(TV_BOOTS, 1);
        enchant_new_item(50, 1);
        std::string name = suffix(item);
        if (name == "of Speed") { EXPECT_EQ(item.p1, 1); }
        if (name == "of Slowness") { EXPECT_EQ(item.p1, -1); }
        if (name == "of Stealth") {
            EXPECT_GE(item.p1, 1);
            EXPECT_LE(item.p1, 3);
        }
        if (name == "of Great Mass") { EXPECT_EQ(item.weight, 250); }
        if (name == "of Speed" || name == "of Slowness" || name == "of Stealth") { EXPECT_TRUE(item.known_bits & KNOWN_SHOW_P1); }

        // This is the same pool record as the boots, so the checks on those have to come first.
        item_record& helm = fresh(TV_HELM, 2);
        enchant_new_item(50, 1);
        if (helm.special_name && (helm.flags & (IF_INT | IF_WIS | IF_STR | IF_CHR))) {
            EXPECT_TRUE(helm.known_bits & KNOWN_SHOW_P1);
            // p1 must be below zero exactly when the helm is cursed. A cursed helm with a p1 of 0
            // would fail as well.
            EXPECT_EQ(helm.p1 < 0, (helm.flags & IF_CURSED) != 0) << suffix(helm);
        }
    }
}

// One item of each category at level 1 is enough, because the mark must be set whatever the
// enchantment rolls give, even on a plain item.
TEST_F(ItemCreation, WeaponsAndLaunchersShowBothBonuses) {
    for (uint8_t tval : {TV_HAFTED, TV_POLEARM, TV_SWORD, TV_LAUNCHER, TV_DIGGING, TV_ARROW}) {
        item_record& item = fresh(tval, 1);
        enchant_new_item(1, 1);
        EXPECT_TRUE(item.known_bits & KNOWN_SHOW_HIT_DAM) << int(tval);
    }
}

TEST_F(ItemCreation, EachNewMissileStackGetsItsOwnNumber) {
    std::set<int> numbers;
    for (int i = 0; i < 200; ++i) {
        item_record& item = fresh(TV_ARROW, 193, 1, 1, 4);
        enchant_new_item(5, 1);
        EXPECT_GE(item.number, 7);
        EXPECT_LE(item.number, 42);
        // missile_stack_counter starts at 0 here and is raised before it is used, so the first
        // stack gets 1.
        EXPECT_EQ(item.p1, i + 1);
        numbers.insert(item.number);
    }
    EXPECT_GT(numbers.size(), 15u) << "sums of seven dice spread out";

    // At the top of the 16-bit range the next number is -32768, not 32768. Spikes take their
    // numbers from the same counter as arrows.
    missile_stack_counter = 32767;
    item_record& wrapped = fresh(TV_SPIKE, 193, 1, 1, 1);
    enchant_new_item(5, 1);
    EXPECT_EQ(wrapped.p1, -32768);
}

// A light of odd sub-kind gets a random p1 no higher than the 4000 it started with, and moves to
// the even sub-kind just below, 193 to 192.
TEST_F(ItemCreation, DungeonLightsBurnPartlyDownAndBecomeTheShopKind) {
    int lowest = 5000, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        item_record& torch = fresh(TV_LIGHT, 193, 1, 1, 1);
        torch.p1 = 4000;
        enchant_new_item(3, 1);
        EXPECT_EQ(torch.subval, 192);
        lowest = std::min<int>(lowest, torch.p1);
        highest = std::max<int>(highest, torch.p1);
    }
    EXPECT_GE(lowest, 1);
    EXPECT_LE(highest, 4000);
    EXPECT_GT(highest - lowest, 3000);

    item_record& bought = fresh(TV_LIGHT, 192, 1, 1, 1);
    bought.p1 = 4000;
    enchant_new_item(3, 1);
    EXPECT_EQ(bought.p1, 4000) << "an even subval is already the shop kind";
    EXPECT_EQ(bought.subval, 192);
}

TEST_F(ItemCreation, DevicesComeCharged) {
    struct charge_case {
        uint8_t tval, subval;
        int lowest, highest, level;
    };
    const charge_case cases[] = {
        {TV_WAND, 0, 7, 16, 20},   {TV_WAND, 4, 4, 7, 20},    {TV_WAND, 11, 4, 6, 20},
        {TV_WAND, 23, 13, 24, 20}, {TV_STAFF, 0, 13, 32, 20}, {TV_STAFF, 5, 6, 9, 20},
        {TV_STAFF, 7, 2, 4, 10},   {TV_STAFF, 22, 7, 16, 5},  {TV_STAFF, 15, 5, 7, 20},
    };
    for (const auto& c : cases) {
        std::set<int> charges;
        for (int i = 0; i < 400; ++i) {
            item_record& device = fresh(c.tval, c.subval);
            // Every device starts at level 20, so the cases that expect 10 or 5 show that
            // enchanting replaces the level of those staffs, while the others keep theirs.
            device.level = 20;
            enchant_new_item(30, 1);
            charges.insert(device.p1);
            EXPECT_EQ(device.level, c.level) << int(c.tval) << "/" << int(c.subval);
        }
        // Both ends must actually occur. If the 20 values from 13 to 32 are equally likely, 400
        // devices miss a given end about once in a billion runs.
        EXPECT_EQ(*charges.begin(), c.lowest) << int(c.tval) << "/" << int(c.subval);
        EXPECT_EQ(*charges.rbegin(), c.highest) << int(c.tval) << "/" << int(c.subval);
    }
}

TEST_F(ItemCreation, ChestTrapsMatchTheirNames) {
    std::set<std::string> shallow, deep;
    for (int level : {0, 30}) {
        for (int i = 0; i < 3000; ++i) {
            item_record& chest = fresh(TV_CHEST, 1);
            chest.flags = 0x01000000; // what the chest holds
            enchant_new_item(level, 1);
            std::string name = suffix(chest);
            (level == 0 ? shallow : deep).insert(name);
            uint32_t traps = chest.flags & CHEST_TRAPS;
            // An empty chest loses its contents bit and has no lock either, so the checks after
            // this do not apply to it.
            if (name == "(Empty)") {
                EXPECT_EQ(chest.flags, 0u);
                continue;
            }
            EXPECT_TRUE(chest.flags & CHEST_LOCKED) << name;
            EXPECT_TRUE(chest.flags & 0x01000000) << name << ": the contents stay";
            if (name == "(Locked)") { EXPECT_EQ(traps, 0u); }
            // One name covers two different traps, but not both at once.
            if (name == "(Poison Needle)") { EXPECT_TRUE(traps == CHEST_LOSE_STR || traps == CHEST_POISON); }
            if (name == "(Gas Trap)") { EXPECT_EQ(traps, CHEST_PARALYSE); }
            if (name == "(Explosion Device)") { EXPECT_EQ(traps, CHEST_EXPLODE); }
            if (name == "(Summoning Runes)") { EXPECT_EQ(traps, CHEST_SUMMON); }
            if (name == "(Multiple Traps)") {
                EXPECT_TRUE(traps == (CHEST_LOSE_STR | CHEST_POISON | CHEST_PARALYSE) || traps == (CHEST_EXPLODE | CHEST_SUMMON));
            }
        }
    }
    // The sets must match exactly: a Gas Trap at level 0 would fail, and so would the absence of
    // any of these three.
    EXPECT_EQ(shallow, (std::set<std::string>{"(Empty)", "(Locked)", "(Poison Needle)"}));
    EXPECT_EQ(deep.size(), 7u);
}

// Enchanting gives certain food, scrolls and potions a fixed level, so that copies found through
// different rows match. Food of sub-kind 90 goes from 10 to 0, while 91 is already at its level of
// 1.
TEST_F(ItemCreation, KindsListedAtSeveralDepthsGiveEqualItems) {
    struct level_case {
        uint8_t tval, subval, level_before, level_after;
    };
    const level_case cases[] = {
        {TV_FOOD, 90, 10, 0}, {TV_FOOD, 92, 20, 6},     {TV_FOOD, 91, 1, 1},        {TV_SCROLL1, 67, 15, 1},
        {TV_SCROLL1, 69, 5, 0}, {TV_SCROLL1, 80, 20, 5}, {TV_SCROLL1, 81, 30, 5},   {TV_POTION1, 79, 5, 0},
        {TV_POTION1, 76, 5, 5}, {TV_POTION2, 79, 5, 5},
    };
    for (const auto& c : cases) {
        item_record& item = fresh(c.tval, c.subval);
        item.level = c.level_before;
        enchant_new_item(30, 1);
        EXPECT_EQ(item.level, c.level_after) << int(c.tval) << "/" << int(c.subval);
    }
}

TEST_F(ItemCreation, EveryRepeatedFlavouredOrStackingKindEndsAtOneLevel) {
    // rows that describe the same item (same category and sub-kind) must not be told apart
    // by the level they were found at
    for (int a = 0; a < DUNGEON_ITEM_KIND_COUNT; ++a) {
        for (int b = a + 1; b < DUNGEON_ITEM_KIND_COUNT; ++b) {
            const item_kind& ka = item_kinds[a];
            const item_kind& kb = item_kinds[b];
            if (ka.tval != kb.tval || ka.subval != kb.subval || ka.level == kb.level) continue;
            if (ka.tval != TV_FOOD && ka.tval != TV_SCROLL1 && ka.tval != TV_POTION1) continue;
            item_record& first = fresh(ka.tval, ka.subval);
            first.level = ka.level;
            enchant_new_item(30, 1);
            // Saved as a plain number because first and second are the same record, which the next
            // fresh() wipes.
            int level_a = first.level;
            item_record& second = fresh(kb.tval, kb.subval);
            second.level = kb.level;
            enchant_new_item(30, 1);
            EXPECT_EQ(level_a, second.level) << "rows " << a << " and " << b;
        }
    }
}

TEST_F(ItemCreation, GoldGrowsWithDepthAndIsWorthMoreThanItsKind) {
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 60; ++x) dungeon.map[y][x].floor_type = FLOOR_DARK_ROOM;
    struct gold_case {
        int depth;
        int shallowest_kind, deepest_kind;
    };
    // At depth 1 the first three kinds, and one more with the one-in-twelve bonus.
    const gold_case cases[] = {{1, 399, 400}, {100, 399, 416}};
    for (const auto& c : cases) {
        dungeon.level = static_cast<int16_t>(c.depth);
        int ordinary = 0, deepest = 0;
        for (int i = 0; i < 2000; ++i) {
            // Each round starts with an empty pool and a bare cell. Resetting the pool alone would
            // leave the cell pointing at a record that is no longer in use.
            reset_item_pool_state();
            dungeon.map[5][5].item_slot = 0;
            put_gold(5, 5);
            const item_record& gold = item_pool.records[dungeon.map[5][5].item_slot];
            EXPECT_EQ(gold.tval, TV_GOLD);
            EXPECT_GT(gold.cost, item_kinds[gold.kind_index].cost);
            // A kind with a cost of 10 must therefore give gold worth 11 to 98.
            EXPECT_LE(gold.cost, 9 * item_kinds[gold.kind_index].cost + 8);
            if (gold.kind_index >= c.shallowest_kind && gold.kind_index <= c.deepest_kind) ++ordinary;
            ASSERT_LT(gold.kind_index, KIND_NOTHING);
            deepest = std::max<int>(deepest, gold.kind_index);
        }
        // 2000 * 11 / 12 is 1833, so with the margin of 60 at least 1774 draws must stay in the
        // ordinary range.
        EXPECT_GT(ordinary, 2000 * 11 / 12 - 60) << c.depth;
        EXPECT_EQ(deepest, c.depth == 1 ? 402 : 416) << c.depth;
    }
}

// The first placement is on a cell without a creature and must stay silent. The second is on a
// cell whose creature_slot is 1, the player's, and must give the message.
TEST_F(ItemCreation, ThingsAppearingUnderThePlayerAreFelt) {
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 60; ++x) dungeon.map[y][x].floor_type = FLOOR_DARK_ROOM;
    dungeon.level = 5;
    put_gold(3, 3);
    EXPECT_FALSE(history_has("You feel something roll beneath your feet."));
    dungeon.map[4][4].creature_slot = 1;
    put_random_item(4, 4, false);
    EXPECT_TRUE(history_has("You feel something roll beneath your feet."));
    EXPECT_NE(dungeon.map[4][4].item_slot, 0);
    EXPECT_LT(item_pool.records[dungeon.map[4][4].item_slot].tval, TV_GOLD) << "a real item";
}

TEST_F(ItemCreation, ScatteredThingsLandOnFreeCellsOfTheirFloor) {
    // Left half room floor, right half corridor; the player in the room.
    for (int y = 1; y < dungeon.level_height - 1; ++y)
        for (int x = 1; x < dungeon.level_width - 1; ++x)
            dungeon.map[y][x].floor_type = x < 100 ? FLOOR_DARK_ROOM : FLOOR_CORRIDOR;
    dungeon.player_row = 10;
    dungeon.player_col = 10;
    dungeon.map[10][10].creature_slot = 1;
    dungeon.level = 10;

    // Each call is handed the test for the floors it may use. Rubble turns its own cells into
    // FLOOR_BLOCKED, which the loop below checks along with the column.
    scatter_things(20, is_corridor_or_blocked, SCATTER_RUBBLE);
    scatter_things(20, is_room_floor, SCATTER_TRAP);
    scatter_things(20, is_item_floor, SCATTER_GOLD);
    scatter_things(20, is_room_floor, SCATTER_ITEM);

    std::map<int, int> by_tval;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            int slot = dungeon.map[y][x].item_slot;
            if (!slot) continue;
            const item_record& item = item_pool.records[slot];
            if (item.tval == TV_RUBBLE) {
                EXPECT_GE(x, 100);
                EXPECT_EQ(dungeon.map[y][x].floor_type, FLOOR_BLOCKED);
                ++by_tval[TV_RUBBLE];
            } else if (item.tval == TV_INVIS_TRAP || item.tval == TV_VIS_TRAP) {
                EXPECT_LT(x, 100);
                ++by_tval[TV_INVIS_TRAP];
            } else if (item.tval == TV_GOLD) {
                ++by_tval[TV_GOLD];
            } else {
                EXPECT_LT(x, 100);
                ++by_tval[0];
            }
        }
    EXPECT_EQ(dungeon.map[10][10].item_slot, 0) << "never on the player";
    EXPECT_EQ(by_tval[TV_RUBBLE], 20);
    EXPECT_EQ(by_tval[TV_INVIS_TRAP], 20);
    EXPECT_EQ(by_tval[TV_GOLD], 20);
    EXPECT_EQ(by_tval[0], 20);
    // Four calls of 20 things make 80 records, and slot 0 brings the count to 81. The 80 were also
    // found on the map, so no thing replaced another.
    EXPECT_EQ(item_pool.count, 81);
}

TEST_F(ItemCreation, ItemsScatteredNearAPointStayCloseAndOffWalls) {
    // Cells where x + y is a multiple of 3 become granite. In columns 17 to 23, rows 18 to 22 hold
    // 2, 3, 2, 2 and 3 of them, which leaves 35 - 12 = 23 free cells, the upper limit below.
    for (int y = 1; y < 40; ++y)
        for (int x = 1; x < 40; ++x) dungeon.map[y][x].floor_type = (x + y) % 3 ? FLOOR_DARK_ROOM : FLOOR_GRANITE;
    dungeon.level = 10;
    scatter_items_near(20, 20, 6);
    int placed = 0, gold = 0;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            int slot = dungeon.map[y][x].item_slot;
            if (!slot) continue;
            ++placed;
            EXPECT_GE(y, 18);
            EXPECT_LE(y, 22);
            EXPECT_GE(x, 17);
            EXPECT_LE(x, 23);
            EXPECT_LE(dungeon.map[y][x].floor_type, FLOOR_BLOCKED);
            if (item_pool.records[slot].tval == TV_GOLD) ++gold;
        }
    // About one thing per request; every placement earns one more look, which may place
    // another, so a request can fill several of the window's free cells.
    EXPECT_GE(placed, 5);
    EXPECT_LE(placed, 23) << "the free cells of the 5 x 7 window";
    // One record for each occupied cell, not counting slot 0: nothing was created without a place,
    // and nothing covered an earlier thing.
    EXPECT_EQ(placed, item_pool.count - 1);
}

TEST_F(ItemCreation, APlacementOnTheLastLookIsStillFollowedByOneMore) {
    // One free cell beside the point: find a seed whose first ten looks miss it and whose
    // eleventh finds it.
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) dungeon.map[y][x].floor_type = FLOOR_GRANITE;
    // The window around (20, 20) spans rows 18 to 22 and columns 17 to 23, so this cell lies
    // inside it. A look finds it with a row draw of 2 and a column draw of 5.
    const int ty = 19, tx = 21;
    dungeon.map[ty][tx].floor_type = FLOOR_DARK_ROOM;
    dungeon.level = 5;
    int32_t seed = 0;
    // A look hits the cell once in 35 times, so about one seed in 47 has its first hit on the
    // eleventh look, and the search ends early.
    for (int32_t s = 1; s < 100000 && seed == 0; ++s) {
        rng_state = s;
        int first_hit = -1;
        for (int attempt = 0; attempt <= 10 && first_hit < 0; ++attempt) {
            // The row is drawn before the column. Swapping the two would predict other cells than
            // the scattering looks at.
            int y = 20 + rng_uniform(5) - 3;
            int x = 20 + rng_uniform(7) - 4;
            if (y == ty && x == tx) first_hit = attempt;
        }
        if (first_hit == 10) seed = s;
    }
    ASSERT_NE(seed, 0);

    rng_state = seed;
    scatter_items_near(20, 20, 1);
    const int32_t after = rng_state;
    ASSERT_NE(dungeon.map[ty][tx].item_slot, 0);

    // The same draws by hand: eleven looks, the placement, then one more look that finds
    // the cell taken.
    reset_item_pool_state();
    dungeon.map[ty][tx].item_slot = 0;
    rng_state = seed;
    // Eleven looks of two draws each, a row and a column, make 22 steps.
    for (int i = 0; i < 22; ++i) rng_step();
    if (rng_uniform(100) < 75)
        put_random_item(ty, tx, false);
    else
        put_gold(ty, tx);
    // The last look takes two more draws and places nothing. A scattering that stopped straight
    // after its placement would end two steps short of this state.
    rng_step();
    rng_step();
    EXPECT_EQ(rng_state, after);
}

TEST_F(ItemCreation, ScatteringNearTheLevelEdgeNeverTouchesTheBoundary) {
    // The boundary is painted as room floor too, so the floor type alone would allow things there
    // and only a check of the position keeps them off.
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) dungeon.map[y][x].floor_type = FLOOR_DARK_ROOM;
    dungeon.level = 3;
    // Around (0, 0) the window spans rows -2 to 2 and columns -3 to 3, so most looks fall outside
    // the map or on its edge. Rows 1 to 2 and columns 1 to 3 are the cells left to fill.
    for (int i = 0; i < 30; ++i) scatter_items_near(0, 0, 2);
    for (int y = 0; y < dungeon.level_height; ++y) {
        EXPECT_EQ(dungeon.map[y][0].item_slot, 0);
    }
    for (int x = 0; x < dungeon.level_width; ++x) {
        EXPECT_EQ(dungeon.map[0][x].item_slot, 0);
    }
}

} // namespace
