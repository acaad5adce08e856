#include <gtest/gtest.h>

#include <set>

#include "data/item_kinds.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/item_tests.h"

namespace {

struct ItemTests : ::testing::Test {
    void SetUp() override { reset_game_state(); }
};

item_record of_category(int tval, uint32_t flags = 0) {
    item_record r{};
    copy_item_kind(r, KIND_NOTHING);
    r.tval = static_cast<uint8_t>(tval);
    r.flags = flags;
    r.number = 1;
    return r;
}

struct test_case {
    const char* name;
    item_test test;
    std::set<int> always;      // categories harmed whatever they carry
    std::set<int> unless;      // categories spared by the resistance
    uint32_t resistance;
};

// Every category code from 0 to 110 is tried, so a category harmed by mistake shows too.
TEST_F(ItemTests, EachElementHarmsExactlyItsCategories) {
    const std::set<int> wood_and_leather = {12, 20, 21, 22, 30, 31, 32, 36};
    const test_case cases[] = {
        {"gas", corroded_by_gas, {23, 33, 34, 35, 65}, {}, 0},
        {"fire", burnt_by_fire, {55, 70, 71}, wood_and_leather, IF_RES_FIRE},
        {"cold", shattered_by_cold, {75, 76, 77}, {}, 0},
        {"acid", damaged_by_acid, {1, 2}, {11, 12, 20, 21, 22, 30, 31, 32, 36}, IF_RES_ACID},
        {"lightning", destroyed_by_lightning, {13, 45, 65}, {}, 0},
        {"never", never_destroyed, {}, {}, 0},
        {"acid on the floor", destroyed_by_acid_on_floor, {55, 70, 71, 80, 104, 105},
         {12, 20, 21, 22, 30, 31, 32, 33, 34, 35, 36}, IF_RES_ACID},
        {"fire on the floor", destroyed_by_fire_on_floor, {55, 70, 71, 75, 76, 77, 80, 104, 105},
         wood_and_leather, IF_RES_FIRE},
    };
    for (const auto& c : cases) {
        for (int tval = 0; tval <= 110; ++tval) {
            bool harmed = c.always.count(tval) || c.unless.count(tval);
            EXPECT_EQ(c.test(of_category(tval)), harmed) << c.name << " on category " << tval;
            if (c.resistance != 0) {
                bool harmed_resisting = c.always.count(tval) > 0;
                EXPECT_EQ(c.test(of_category(tval, c.resistance)), harmed_resisting)
                    << c.name << " on resisting category " << tval;
            }
        }
    }
    // the other resistance does not protect
    EXPECT_TRUE(burnt_by_fire(of_category(TV_CLOAK, IF_RES_ACID)));
    EXPECT_TRUE(damaged_by_acid(of_category(TV_CLOAK, IF_RES_FIRE)));
}

TEST_F(ItemTests, LargeKindsAreTheBulkyOnes) {
    struct large_case { int row; bool large; };
    const large_case cases[] = {
        {326, true},  // small wooden chest
        {74, true},   // short bow
        {68, true},   // spear: every pole arm
        {112, true},  // chain mail
        {102, true},  // robe: soft armour too
        {293, true},  // staff
        {37, false},  // broadsword, exactly 15 lb
        {38, true},   // claymore
        {54, false},  // wooden club
        {60, true},   // lead-filled mace
        {88, true},   // dwarven pick
        {89, false},  // gnomish shovel
        {28, false}, {123, false}, {136, false}, {237, false}, {80, false}, {269, false},
    };
    for (auto c : cases) EXPECT_EQ(is_large_kind(item_kinds[c.row]), c.large) << c.row << " " << item_kinds[c.row].name;
}

} // namespace
