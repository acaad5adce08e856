#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "data/item_kinds.h"
#include "data/item_suffixes.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/identification.h"

namespace {

// No console is opened: the checks need the game state at its starting values and nothing on
// screen.
struct ItemKinds : ::testing::Test {
    void SetUp() override { reset_game_state(); }
};

std::string name_of(int row) { return item_kinds[row].name; }

// A record standing for a kind, so the identification helpers can read its category.
item_record record_of(int row) {
    // Zeroed first, so a field that the copy might not set reads as 0 instead of a leftover.
    item_record r{};
    copy_item_kind(r, row);
    return r;
}

// Rests on the numeric order of the categories: from launchers up to rings, with spikes ruled out
// by name. A ring, 45, is the upper end and still counts; a ration, 80, does not.
bool is_wearable(uint8_t tval) { return tval >= TV_LAUNCHER && tval <= TV_RING && tval != TV_SPIKE; }

// What code reads from the rows it takes by number, and the rules the table's telling rows
// stood for, checked over every row they apply to.
TEST_F(ItemKinds, RowsTakenByNumberHoldWhatCodeReadsFromThem) {
    // an empty slot is nothing at all: it counts no items, weighs and costs nothing
    const item_kind& nothing = item_kinds[KIND_NOTHING];
    EXPECT_EQ(nothing.tval, TV_NOTHING);
    EXPECT_EQ(nothing.number, 0);
    EXPECT_EQ(nothing.weight, 0);
    EXPECT_EQ(nothing.cost, 0);
    EXPECT_EQ(nothing.damage[0] * nothing.damage[1], 0);

    // what lies on the map and is never carried (doors, stairs, shop entrances, traps, rubble,
    // runes) weighs nothing and is worth nothing; gold weighs nothing and is worth its coins
    for (int row = 0; row < ITEM_KIND_COUNT; ++row) {
        const item_kind& k = item_kinds[row];
        if (k.tval < TV_GOLD) continue;
        SCOPED_TRACE(row);
        EXPECT_EQ(k.weight, 0) << k.name;
        if (k.tval == TV_GOLD) {
            EXPECT_GT(k.cost, 0) << k.name;
        } else {
            EXPECT_EQ(k.cost, 0) << k.name;
        }
    }

    // a ration feeds as much wherever it was found or bought, and everything eaten nourishes
    for (int row = 0; row < ITEM_KIND_COUNT; ++row) {
        const item_kind& k = item_kinds[row];
        if (k.tval == TV_FOOD) {
            EXPECT_GT(k.p1, 0) << row << " " << k.name;
        }
        if (std::strcmp(k.name, item_kinds[KIND_RATION].name) == 0) {
            EXPECT_EQ(k.p1, item_kinds[KIND_RATION].p1) << row;
        }
    }
    EXPECT_EQ(item_kinds[KIND_SHOP_RATION].p1, item_kinds[KIND_RATION].p1);

    // the lights come with their fuel, the same in the dungeon and in the shop, and a lantern
    // holds more than a torch
    EXPECT_EQ(item_kinds[KIND_SHOP_LANTERN].p1, item_kinds[KIND_BRASS_LANTERN].p1);
    EXPECT_EQ(item_kinds[KIND_SHOP_TORCH].p1, item_kinds[KIND_BRASS_LANTERN + 1].p1);
    EXPECT_GT(item_kinds[KIND_BRASS_LANTERN].p1, item_kinds[KIND_SHOP_TORCH].p1);
    EXPECT_GT(item_kinds[KIND_SHOP_TORCH].p1, 0);

    // the starting and the shops' weapons, arrows and potions are found shallow and can be carried
    for (int row : {KIND_MAIN_GAUCHE, KIND_ARROW, KIND_CURE_LIGHT_WOUNDS, KIND_RATION}) {
        EXPECT_LE(item_kinds[row].level, 2) << row;
        EXPECT_GT(item_kinds[row].weight, 0) << row;
    }

    // a trap's level is how hard it is to disarm, against the skill and a roll of 100
    for (int t = 0; t < 18; ++t) {
        EXPECT_GE(item_kinds[KIND_FIRST_TRAP + t].level, 1) << t;
        EXPECT_LE(item_kinds[KIND_FIRST_TRAP + t].level, 100) << t;
    }

    // speed, the rarest of gifts, is found only at the deepest level the table has
    for (int row = 0; row < DUNGEON_ITEM_KIND_COUNT; ++row) {
        const item_kind& k = item_kinds[row];
        if (is_wearable(k.tval) && (k.flags & IF_SPEED)) {
            EXPECT_EQ(k.level, 50) << row << " " << k.name;
        }
    }
}

TEST_F(ItemKinds, FeatureRowsAreWhereTheCodeLooks) {
    struct feature { int row; const char* name; uint8_t tval; char tchar; };
    // Each entry ties a row the game looks up to its name, category and map symbol. If a row is
    // inserted above them, the KIND_ constants have to move with the table or these checks fail.
    const feature features[] = {
        {KIND_OPEN_DOOR, "& open door", TV_OPEN_DOOR, '\''},
        {KIND_CLOSED_DOOR, "& closed door", TV_CLOSED_DOOR, '+'},
        {KIND_SECRET_DOOR, "& secret door", TV_SECRET_DOOR, '#'},
        {KIND_UP_STAIR, "an up staircase", TV_UP_STAIR, '<'},
        {KIND_DOWN_STAIR, "a down staircase", TV_DOWN_STAIR, '>'},
        {KIND_RUBBLE, "some rubble", TV_RUBBLE, ':'},
        {397, "& Pint~ of Fine Grade Mush", TV_FOOD, ','},
        {KIND_RUNE_OF_PROTECTION, "a strange rune", TV_VIS_TRAP, '^'},
        {KIND_NOTHING, "nothing", TV_NOTHING, ' '},
        {KIND_RUINED_CHEST, "& ruined chest", TV_CHEST, '&'},
    };
    for (const auto& f : features) {
        SCOPED_TRACE(f.row);
        EXPECT_STREQ(item_kinds[f.row].name, f.name);
        EXPECT_EQ(item_kinds[f.row].tval, f.tval);
        EXPECT_EQ(item_kinds[f.row].tchar, f.tchar);
    }
    // The rune shares its category with the open pit, so the sub-kind has to keep them apart:
    // traps use 1 to 18, the rune 99.
    EXPECT_EQ(item_kinds[KIND_RUNE_OF_PROTECTION].subval, 99);
    EXPECT_EQ(item_kinds[KIND_RUNE_OF_PROTECTION].level, 10);
    EXPECT_STREQ(item_kinds[ITEM_KIND_COUNT - 1].name, "");

    const char* shops[] = {"General Store", "Armory", "Weapon Smiths", "Temple", "Alchemy Shop", "Magic Shop"};
    // The six doors stand in consecutive rows, and the shop number gives both the symbol and the
    // sub-kind. The Temple, s = 3, has the symbol '4' and the sub-kind 104.
    for (int s = 0; s < 6; ++s) {
        const item_kind& k = item_kinds[KIND_FIRST_STORE_DOOR + s];
        EXPECT_STREQ(k.name, shops[s]);
        EXPECT_EQ(k.tval, TV_STORE_DOOR);
        EXPECT_EQ(k.tchar, '1' + s);
        EXPECT_EQ(k.subval, 101 + s);
    }
}

// The names code uses for rows point at kinds of those names; the shop rows are level 0.
TEST_F(ItemKinds, NamedRowsAreTheKindsOfTheirNames) {
    struct named { int row; const char* name; };
    // Names are compared as stored, with their & and ~ marks. A constant left pointing at a
    // neighbouring row after the table changed is caught by the name.
    const named rows[] = {
        {KIND_RATION, "& Ration~ of Food"},
        {KIND_MAIN_GAUCHE, "& Dagger (Main Gauche)"},
        {KIND_STILETTO, "& Dagger (Stiletto)"},
        {KIND_ARROW, "& Arrow~"},
        {KIND_SOFT_LEATHER, "Soft Leather Armor"},
        {KIND_CLOAK, "& Cloak"},
        {KIND_GLOVES, "& Set of Leather Gloves"},
        {KIND_RING_OF_STRENGTH, "Strength"},
        {KIND_RING_OF_DEXTERITY, "Dexterity"},
        {KIND_RING_OF_CONSTITUTION, "Constitution"},
        {KIND_CURE_LIGHT_WOUNDS, "Cure Light Wounds"},
        {KIND_LOSE_EXPERIENCE, "Lose Experience"},
        {KIND_FLASK_OF_OIL, "& Flask~ of Oil"},
        {KIND_BEGINNERS_MAGICK, "[Beginners-Magick]"},
        {KIND_BEGINNERS_HANDBOOK, "[Beginners Handbook]"},
        {KIND_SHOP_RATION, "& Ration~ of Food"},
        {KIND_SHOP_TORCH, "& Wooden Torch~"},
        {KIND_MUSHROOM_OF_CURE_POISON, "Cure Poison"},
        {KIND_LONGSWORD, "& Longsword"},
        {KIND_MORNINGSTAR, "& Morningstar"},
        {KIND_MACE, "& Mace"},
        {KIND_AMULET_OF_CHARISMA, "Charisma"},
        {KIND_WAND_OF_MAGIC_MISSILE, "Magic Missile"},
        {KIND_STAFF_OF_LIGHT, "Light"},
        {KIND_SHOP_PICK, "& Pick"},
        {KIND_SHOP_FLASK_OF_OIL, "& Flask~ of Oil"},
    };
    for (const auto& r : rows) EXPECT_STREQ(item_kinds[r.row].name, r.name) << r.row;
    EXPECT_EQ(item_kinds[KIND_SHOP_RATION].level, 0);
    EXPECT_EQ(item_kinds[KIND_SHOP_TORCH].level, 0);
    // names shared by several categories are told apart by the category
    EXPECT_EQ(item_kinds[KIND_MUSHROOM_OF_CURE_POISON].tval, TV_FOOD);
    EXPECT_EQ(item_kinds[KIND_AMULET_OF_CHARISMA].tval, TV_AMULET);
    EXPECT_EQ(item_kinds[KIND_WAND_OF_MAGIC_MISSILE].tval, TV_WAND);
    EXPECT_EQ(item_kinds[KIND_STAFF_OF_LIGHT].tval, TV_STAFF);
    EXPECT_EQ(item_kinds[KIND_SHOP_PICK].level, 0);
    EXPECT_EQ(item_kinds[KIND_SHOP_FLASK_OF_OIL].level, 0);
}

// The trap number decides the effect through the sub-kind, and the dice are the effect's.
TEST_F(ItemKinds, TrapRowsMatchTheirEffects) {
    struct trap { const char* name; uint8_t dice, sides; };
    // The position in this list is the sub-kind minus one. Names cannot identify a trap, since "a
    // gas trap" stands here five times with dice of its own effect. The arrow trap at position 1
    // has sub-kind 2 and dice 1, 8, the values row 379 also shows in the first test.
    const trap traps[18] = {
        {"an open pit", 2, 6}, {"an arrow trap", 1, 8}, {"a covered pit", 2, 6}, {"a trap door", 2, 8},
        {"a gas trap", 1, 4}, {"a loose rock", 0, 0}, {"a dart trap", 1, 4}, {"a strange rune", 0, 0},
        {"some loose rock", 2, 6}, {"a gas trap", 1, 4}, {"a strange rune", 0, 0}, {"a blackened spot", 4, 6},
        {"some corroded rock", 4, 6}, {"a gas trap", 2, 6}, {"a gas trap", 1, 4}, {"a gas trap", 1, 8},
        {"a dart trap", 1, 8}, {"a dart trap", 1, 8},
    };
    for (int t = 0; t < 18; ++t) {
        const item_kind& k = item_kinds[KIND_FIRST_TRAP + t];
        SCOPED_TRACE(t);
        EXPECT_STREQ(k.name, traps[t].name);
        EXPECT_EQ(k.subval, t + 1);
        EXPECT_EQ(k.tval, t == 0 ? TV_VIS_TRAP : TV_INVIS_TRAP); // only the open pit is in plain view
        EXPECT_EQ(k.damage[0], traps[t].dice);
        EXPECT_EQ(k.damage[1], traps[t].sides);
        EXPECT_GE(k.p1, 0);
    }
}

TEST_F(ItemKinds, TreasureRisesInValue) {
    // Names repeat where a material comes in several grades, so the cost is what separates those
    // rows.
    const char* names[18] = {"copper", "copper", "copper", "silver", "silver", "silver", "garnets", "garnets",
                             "gold", "gold", "gold", "opals", "sapphires", "gold", "rubies", "diamonds",
                             "emeralds", "mithril"};
    for (int i = 0; i < 18; ++i) {
        const item_kind& k = item_kinds[KIND_FIRST_TREASURE + i];
        SCOPED_TRACE(i);
        EXPECT_STREQ(k.name, names[i]);
        EXPECT_EQ(k.tval, TV_GOLD);
        if (i > 0) {
            // The rise must be strict: equal neighbours fail too. The first row has nothing before
            // it to compare with, and its cost of 3 is checked in the first test.
            EXPECT_GT(k.cost, item_kinds[KIND_FIRST_TREASURE + i - 1].cost);
        }
    }
}

// Each index range holds one category, so code can find kinds by range.
TEST_F(ItemKinds, CategoriesStandInTheirRanges) {
    struct range { int first, last; std::set<int> tvals; };
    // Both ends of a range are included, and together the ranges cover rows 0 to 366 without a
    // gap. A category may own more than one range: arrows are at 80 and again at 144, where they
    // split the rings. A range lists several categories where its rows are mixed, as with junk and
    // soft armour. Rows 367 to 377 and 396 to 398 are not covered here; some of them are checked
    // by name above.
    const range ranges[] = {
        {0, 27, {TV_FOOD}}, {28, 51, {TV_SWORD}}, {52, 60, {TV_HAFTED}}, {61, 73, {TV_POLEARM}},
        {74, 79, {TV_LAUNCHER}}, {80, 80, {TV_ARROW}}, {81, 81, {TV_BOLT}}, {82, 83, {TV_SLING_AMMO}},
        {84, 84, {TV_SPIKE}}, {85, 86, {TV_LIGHT}}, {87, 90, {TV_DIGGING}}, {91, 93, {TV_BOOTS}},
        {94, 101, {TV_HELM}}, {102, 110, {TV_SOFT_ARMOR}}, {111, 122, {TV_HARD_ARMOR}}, {123, 123, {TV_CLOAK}},
        {124, 125, {TV_GLOVES}}, {126, 131, {TV_SHIELD}}, {132, 143, {TV_RING}}, {144, 144, {TV_ARROW}},
        {145, 162, {TV_RING}}, {163, 169, {TV_AMULET}}, {170, 170, {TV_BOLT}}, {171, 172, {TV_AMULET}},
        {173, 211, {TV_SCROLL1}}, {212, 221, {TV_SCROLL2}}, {222, 253, {TV_POTION1}}, {254, 267, {TV_POTION2}},
        {268, 268, {TV_FLASK}}, {269, 292, {TV_WAND}}, {293, 317, {TV_STAFF}}, {318, 321, {TV_MAGIC_BOOK}},
        {322, 325, {TV_PRAYER_BOOK}}, {326, 331, {TV_CHEST}}, {332, 343, {TV_JUNK, TV_SOFT_ARMOR}},
        {344, 348, {TV_FOOD}}, {349, 350, {TV_DIGGING}}, {351, 359, {TV_SCROLL1, TV_SCROLL2}},
        {360, 363, {TV_POTION1, TV_POTION2}}, {364, 365, {TV_LIGHT}}, {366, 366, {TV_FLASK}},
        {378, 395, {TV_INVIS_TRAP, TV_VIS_TRAP}}, {399, 416, {TV_GOLD}},
    };
    for (const auto& r : ranges)
        for (int row = r.first; row <= r.last; ++row)
            EXPECT_TRUE(r.tvals.count(item_kinds[row].tval)) << row << " " << name_of(row);
}

// Each class's bounds, on both sides: below 64 nothing stacks; 64..191 stack by kind; 192 (the
// Wooden Torch) stacks by its turns and still leaves a stack one at a time; above 192
// (ammunition and spikes) stacks by batch and goes as a whole.
TEST(StackingClasses, EachBoundFallsWhereTheClassesSay) {
    struct subval_case {
        uint8_t subval;
        bool stacks, by_kind, by_p1, moves_whole, moves_singly;
    };
    const subval_case cases[] = {
        {63, false, false, false, false, false},
        {64, true, true, false, false, true},
        {191, true, true, false, false, true},
        {192, true, false, true, false, true},
        {193, true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.subval));
        EXPECT_EQ(subval_stacks(c.subval), c.stacks);
        EXPECT_EQ(subval_stacks_by_kind(c.subval), c.by_kind);
        EXPECT_EQ(subval_stacks_by_p1(c.subval), c.by_p1);
        EXPECT_EQ(subval_stack_moves_whole(c.subval), c.moves_whole);
        EXPECT_EQ(subval_stack_moves_singly(c.subval), c.moves_singly);
    }
}

TEST_F(ItemKinds, SubkindsFollowTheStackingClasses) {
    for (int row = 0; row < KIND_OPEN_DOOR; ++row) {
        const item_kind& k = item_kinds[row];
        SCOPED_TRACE(row);
        switch (k.tval) {
        case TV_SLING_AMMO: case TV_BOLT: case TV_ARROW: case TV_SPIKE:
            EXPECT_GE(k.subval, 192); // separately found stacks must stay apart
            break;
        case TV_LIGHT:
            // torches stack by their fuel, lanterns never
            EXPECT_FALSE(subval_stacks_by_kind(k.subval));
            break;
        case TV_FOOD: case TV_SCROLL1: case TV_SCROLL2: case TV_POTION1: case TV_POTION2:
        case TV_FLASK: case TV_MAGIC_BOOK: case TV_PRAYER_BOOK:
            EXPECT_GE(k.subval, 64);
            EXPECT_LT(k.subval, 192);
            break;
        default:
            EXPECT_LT(k.subval, 64); // each carries its own bonuses, charges or contents
        }
    }
    // the dungeon lights come with an odd sub-kind that enchanting turns into the shop's
    EXPECT_EQ(item_kinds[85].subval | 1, item_kinds[85].subval);
    EXPECT_EQ(item_kinds[85].subval - 1, item_kinds[364].subval);
    EXPECT_EQ(item_kinds[86].subval - 1, item_kinds[365].subval);
    EXPECT_EQ(item_kinds[364].subval, 0); // refilling checks for the lantern by sub-kind 0
}

// Within one category, two kinds share a sub-kind only when they are the same kind (the
// repeats found at several depths, and a shop's version of a dungeon kind).
TEST_F(ItemKinds, SubkindsNameOneKindPerCategory) {
    // Keeps the first name seen for each pair of category and sub-kind.
    std::map<std::pair<int, int>, std::string> seen;
    for (int row = 0; row < KIND_OPEN_DOOR; ++row) {
        const item_kind& k = item_kinds[row];
        auto key = std::make_pair(int(k.tval), int(k.subval));
        // emplace leaves an existing entry alone and returns it, so a repeat is compared with the
        // name that claimed the pair first.
        auto [it, fresh] = seen.emplace(key, k.name);
        EXPECT_TRUE(fresh || it->second == k.name) << row << " " << k.name << " shares with " << it->second;
    }
}

TEST_F(ItemKinds, FlavourSlotsFitTheirTablesAndAreUnique) {
    // Indexed by the class number that flavour_class returns. A slot equal to the size is already
    // one past the end, which is why the check below is a strict less-than.
    const int table_size[FLAVOUR_CLASS_COUNT] = {11, 32, 25, 25, 45, 49, 22};
    // Keyed by flavour class and not by category, since two categories can draw on one table.
    std::map<std::pair<int, int>, std::string> owner;
    for (int row = 0; row < KIND_OPEN_DOOR; ++row) {
        item_record r = record_of(row);
        int flavour = flavour_class(r);
        // A negative class means the kind has no flavour, and the size list must not be indexed
        // with it.
        if (flavour < 0) continue;
        int slot = flavour_slot(r);
        SCOPED_TRACE(row);
        EXPECT_LT(slot, table_size[flavour]);
        // the two scroll and potion groups share one table, so their slots must not collide
        auto [it, fresh] = owner.emplace(std::make_pair(flavour, slot), item_kinds[row].name);
        EXPECT_TRUE(fresh || it->second == item_kinds[row].name) << item_kinds[row].name << " vs " << it->second;
    }
    // juice, apple juice and water keep the three colours that are never shuffled
    EXPECT_EQ(flavour_slot(record_of(222)), 0);
    EXPECT_EQ(flavour_slot(record_of(223)), 1);
    EXPECT_EQ(flavour_slot(record_of(224)), 2);
    // rations and the other plain food are not flavoured
    for (int row : {21, 24, 25, 344, 345, 346, 347, 348, 397}) EXPECT_EQ(flavour_class(record_of(row)), -1) << row;
}

TEST_F(ItemKinds, LevelsSuitTheAllocationTable) {
    // The limit itself is allowed: the ring of Speed stands at exactly 50.
    for (int row = 0; row < DUNGEON_ITEM_KIND_COUNT; ++row) EXPECT_LE(item_kinds[row].level, 50) << row;
    // The rows after the dungeon kinds, up to 366, are the shop versions, and each must be level
    // 0.
    for (int row = DUNGEON_ITEM_KIND_COUNT; row <= 366; ++row) EXPECT_EQ(item_kinds[row].level, 0) << row;
    // a kind listed again is found deeper each time
    for (int row = 1; row < DUNGEON_ITEM_KIND_COUNT; ++row) {
        // Looks at neighbours alone, so the repeats of a kind are compared when they stand in
        // consecutive rows, shallowest first.
        const item_kind& a = item_kinds[row - 1];
        const item_kind& b = item_kinds[row];
        // Name, category and sub-kind must all agree. Some names, such as "Cure Light Wounds",
        // belong to a potion and a staff, which are different kinds.
        if (a.tval == b.tval && a.subval == b.subval && std::strcmp(a.name, b.name) == 0) {
            EXPECT_LT(a.level, b.level) << row;
        }
    }
}

TEST_F(ItemKinds, ShopGoodsAreTheirDungeonKinds) {
    // shop row -> a dungeon row of the same kind
    const std::pair<int, int> pairs[] = {
        {344, 21}, {351, 176}, {352, 181}, {353, 185}, {354, 189}, {355, 192}, {356, 193}, {357, 201},
        {358, 217}, {359, 220}, {360, 237}, {361, 257}, {362, 259}, {363, 264}, {366, 268},
    };
    // The two lights at 364 and 365 are not in the list, because their sub-kinds differ from the
    // dungeon rows by one on purpose. Level and p1 are not compared either.
    for (auto [shop, dungeon] : pairs) {
        const item_kind& s = item_kinds[shop];
        const item_kind& d = item_kinds[dungeon];
        SCOPED_TRACE(shop);
        EXPECT_STREQ(s.name, d.name);
        EXPECT_EQ(s.tval, d.tval);
        // An item bought and the same item found must agree here, or they would count as different
        // kinds when stacks are formed.
        EXPECT_EQ(s.subval, d.subval);
        EXPECT_EQ(s.flags, d.flags);
        EXPECT_EQ(s.cost, d.cost);
        // A shop row may hand out more pieces at a time than the dungeon row, but not fewer.
        EXPECT_GE(s.number, d.number);
    }
}

// Worthless kinds: junk, and the cursed wearables a shop would not pay for.
TEST_F(ItemKinds, RealItemsHaveAValue) {
    for (int row = 0; row < KIND_OPEN_DOOR; ++row) {
        const item_kind& k = item_kinds[row];
        SCOPED_TRACE(row);
        // The flag word means different things by category: in scrolls, potions and food its bits
        // are effect numbers, so the cursed bit is read as a curse on wearables alone.
        bool cursed = is_wearable(k.tval) && (k.flags & IF_CURSED);
        if (k.tval == TV_JUNK || cursed) {
            EXPECT_EQ(k.cost, 0) << k.name;
        } else {
            EXPECT_GT(k.cost, 0) << k.name;
        }
        // Zero pieces is reserved for rows such as "nothing"; a real item must come as at least
        // one.
        EXPECT_GT(k.number, 0);
        EXPECT_NE(k.name[0], '\0');
    }
}

TEST_F(ItemKinds, WeaponsAndArmourHaveTheirDiceAndArmour) {
    for (int row = 0; row < DUNGEON_ITEM_KIND_COUNT; ++row) {
        const item_kind& k = item_kinds[row];
        SCOPED_TRACE(row);
        if (k.tval == TV_HAFTED || k.tval == TV_POLEARM || k.tval == TV_SWORD || k.tval == TV_DIGGING
            || k.tval == TV_ARROW || k.tval == TV_BOLT || k.tval == TV_SLING_AMMO) {
            // The product is 0 when either the number of dice or their sides is 0, so one check
            // covers both.
            EXPECT_GT(k.damage[0] * k.damage[1], 0);
        }
        // Helms are left out, and so is row 334 from the rows that mix junk with soft armour;
        // neither is required to have an armour value.
        if (k.tval >= TV_BOOTS && k.tval <= TV_SOFT_ARMOR && k.tval != TV_HELM && row != 334) {
            EXPECT_GT(k.ac, 0);
        }
        if (k.tval == TV_LAUNCHER) {
            EXPECT_TRUE(k.p1 >= 1 && k.p1 <= 6);
        }
        if (k.tval == TV_DIGGING) {
            EXPECT_TRUE((k.flags & IF_TUNNEL) && k.p1 > 0);
        }
    }
    // launcher codes name the launchers: 1 sling .. 6 heavy crossbow
    const std::pair<int, int> launchers[] = {{79, 1}, {74, 2}, {75, 3}, {76, 4}, {77, 5}, {78, 6}};
    for (auto [row, code] : launchers) EXPECT_EQ(item_kinds[row].p1, code) << row;
}

// The consumables and devices do what their names say: their flags are the effect numbers
// that the eat, quaff, read, aim and use commands walk.
TEST_F(ItemKinds, DeviceFlagsSelectTheNamedEffect) {
    // The position in the list is the number of the flag bit. Bit 13 set in a wand must mean
    // "Magic Missile", entry 13 counted from 0.
    const char* wand_effects[24] = {
        "Light", "Lightning Bolts", "Frost Bolts", "Fire Bolts", "Stone-to-Mud", "Polymorph", "Heal Monster",
        "Haste Monster", "Slow Monster", "Confuse Monster", "Sleep Monster", "Drain Life", "Trap/Door Destruction",
        "Magic Missile", "Wall Building", "Clone Monster", "Teleport Away", "Disarming", "Lightning Balls",
        "Cold Balls", "Fire Balls", "Stinking Cloud", "Acid Balls", "Wonder"};
    // Bits 8 and 23 have no staff of their own; nullptr keeps the later entries at their right
    // numbers.
    const char* staff_effects[25] = {
        "Light", "Door/Stair Location", "Trap Location", "Treasure Location", "Object Location", "Teleportation",
        "Earthquakes", "Summoning", nullptr, "*Destruction*", "Starlight", "Haste Monsters", "Slow Monsters",
        "Sleep Monsters", "Cure Light Wounds", "Detect Invisible", "Speed", "Slowness", "Mass Polymorph",
        "Remove Curse", "Detect Evil", "Curing", "Dispel Evil", nullptr, "Darkness"};
    for (int row = 269; row <= 317; ++row) {
        const item_kind& k = item_kinds[row];
        uint32_t flags = k.flags;
        // Counts the zero bits below the lowest set bit, which is the effect number when a single
        // bit is set.
        int effect = __builtin_ctz(flags);
        SCOPED_TRACE(row);
        // A wand or staff has exactly one effect, so a second bit is an error in the row.
        EXPECT_EQ(__builtin_popcount(flags), 1);
        const char* expected = k.tval == TV_WAND ? wand_effects[effect] : staff_effects[effect];
        // A staff using one of the two empty numbers stops here, before its name is compared with
        // nothing.
        ASSERT_NE(expected, nullptr);
        EXPECT_STREQ(k.name, expected);
    }
}

TEST_F(ItemKinds, ConsumableFlagsSelectTheNamedEffect) {
    // Turns the flag word of a row into the effect numbers used in the cases below, so that they
    // can be written as the commands count them.
    auto effects = [](int row) {
        std::set<int> numbers;
        const item_kind& k = item_kinds[row];
        // Scrolls and potions come in two groups that share one numbering: the first group's bits
        // stand for 1 to 32, and the second goes on at 33. Food counts from 0. Row 237 with {13,
        // 29} thus has bits 12 and 28 set, and row 212 with {33} has bit 0.
        int first = (k.tval == TV_SCROLL2 || k.tval == TV_POTION2) ? 33 : 1;
        if (k.tval == TV_FOOD) first = 0;
        for (int b = 0; b < 32; ++b)
            if (k.flags & (1u << b)) numbers.insert(b + first);
        return numbers;
    };
    struct consumable { int row; std::set<int> effects; };
    const consumable cases[] = {
        {0, {0}}, {11, {16}}, {12, {21}}, {15, {15, 16, 17, 18, 19, 20}}, {20, {25}}, {21, {}},
        {173, {1}}, {176, {4}}, {181, {6}}, {185, {8}}, {191, {14}}, {206, {25}}, {211, {30}},
        {212, {33}}, {220, {41}}, {221, {42}},
        {222, {}}, {225, {1}}, {237, {13, 29}}, {242, {16, 29, 30, 31}}, {244, {18}}, {250, {24}}, {251, {26}},
        {253, {28}}, {254, {34}}, {255, {35}}, {260, {40}}, {265, {45}}, {267, {47}},
    };
    // The empty sets are meant: a ration and a plain drink feed without any effect.
    for (const auto& c : cases) EXPECT_EQ(effects(c.row), c.effects) << c.row << " " << name_of(c.row);

    // the identify scroll is found again after identifying by its flag word being exactly that bit
    EXPECT_EQ(item_kinds[176].flags, 1u << 3);
    // every scroll and every potion other than the drinks does something, and no two
    // different kinds of a group do the same first thing
    std::map<std::pair<int, int>, std::string> first_effect;
    for (int row = 173; row <= 267; ++row) {
        const item_kind& k = item_kinds[row];
        // The drinks leave the loop here, which also keeps a zero word from __builtin_ctz, whose
        // result is undefined for 0.
        if (k.flags == 0) {
            EXPECT_TRUE(row >= 222 && row <= 224) << row;
            continue;
        }
        // The category is part of the key because bit 0 means effect 1 in one group and effect 33
        // in the other.
        auto [it, fresh] = first_effect.emplace(std::make_pair(int(k.tval), __builtin_ctz(k.flags)), k.name);
        EXPECT_TRUE(fresh || it->second == k.name) << row;
    }
}

TEST_F(ItemKinds, BooksShareOutTheSpells) {
    // Rows 318 to 321 are the magic books and 322 to 325 the prayer books; each set of four is
    // added up by itself.
    for (int first : {318, 322}) {
        uint32_t all = 0;
        for (int book = first; book < first + 4; ++book) {
            uint32_t spells = item_kinds[book].flags;
            // Must come before the spells are added to the total, or each book would overlap with
            // itself.
            EXPECT_EQ(all & spells, 0u) << book; // each spell is in one book
            EXPECT_GE(__builtin_popcount(spells), 1);
            EXPECT_LE(__builtin_popcount(spells), 9);
            all |= spells;
        }
        // Bits 0 to 30 set and bit 31 clear: the four books together leave out none of the 31
        // spells.
        EXPECT_EQ(all, 0x7fffffffu); // spells 0..30
    }
    // the first magic book begins with Magic Missile and holds Stinking Cloud, but not
    // Confusion, the rogue's fifth spell of the first levels
    EXPECT_EQ(item_kinds[318].flags, 0x7fu);
}

TEST_F(ItemKinds, SustainsNameTheirStat) {
    // The stat number in p1 counts from 1 and does not simply follow the rows: 159 holds 5 and 160
    // holds 4.
    const std::pair<int, int> sustains[] = {{156, 1}, {157, 2}, {158, 3}, {159, 5}, {160, 4}, {161, 6}};
    for (auto [row, stat] : sustains) {
        EXPECT_EQ(item_kinds[row].p1, stat) << row;
        EXPECT_TRUE(item_kinds[row].flags & IF_SUSTAIN);
    }
}

TEST_F(ItemKinds, SpecialNamesHaveTheirFixedIndexes) {
    // Index 0 is the empty name, the same number that a freshly copied record carries in
    // special_name.
    EXPECT_STREQ(item_suffixes[0], "");
    EXPECT_STREQ(item_suffixes[1], "(R)");
    EXPECT_STREQ(item_suffixes[13], "(FB)");
    EXPECT_STREQ(item_suffixes[14], "of Free Action");
    EXPECT_STREQ(item_suffixes[SN_EMPTY], "(Empty)");
    EXPECT_STREQ(item_suffixes[SN_LOCKED], "(Locked)");
    EXPECT_STREQ(item_suffixes[SN_DISARMED], "(Disarmed)");
    EXPECT_STREQ(item_suffixes[SN_UNLOCKED], "(Unlocked)");
    EXPECT_STREQ(item_suffixes[55], "of Slay Animal");
    // Starts at 1 because the entry at 0 is blank on purpose; a blank one later would be an item
    // with a special name that shows nothing.
    for (int i = 1; i < ITEM_SUFFIX_COUNT; ++i) EXPECT_NE(item_suffixes[i][0], '\0') << i;
}

TEST_F(ItemKinds, CopyingTheNothingRowGivesAnEmptyRecord) {
    item_record r;
    // Filled with a value that none of the checks expect, so a field the copy leaves untouched
    // fails below.
    std::memset(&r, 0x5a, sizeof r); // whatever was in the slot before
    copy_item_kind(r, KIND_NOTHING);
    EXPECT_EQ(r.kind_index, KIND_NOTHING);
    EXPECT_EQ(r.tval, TV_NOTHING);
    EXPECT_EQ(r.number, 0);
    // An empty record is not all zeros: the "nothing" row itself has sub-kind 64, so code must
    // recognise it by category.
    EXPECT_EQ(r.subval, 64);
    EXPECT_EQ(r.special_name, 0);
    EXPECT_EQ(r.inscription[0], '\0');
    EXPECT_EQ(r.known_bits, 0);
    EXPECT_EQ(r.flags, 0u);

    // Copied over the same record, so the values of the previous kind have to be replaced and not
    // merged. The numbers are those of the arrow trap row in the first test.
    copy_item_kind(r, 379);
    EXPECT_EQ(r.tchar, '^');
    EXPECT_EQ(r.p1, 3);
    EXPECT_EQ(r.damage[0], 1);
    EXPECT_EQ(r.damage[1], 8);
    EXPECT_EQ(r.level, 90);
}

} // namespace
