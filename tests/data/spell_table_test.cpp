// Invariants of the spell table: each class's spells rise in level, spells a class never uses
// are marked alike, the rows code looks up by class stay in their own columns, and the books
// of a realm hold every spell once.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>
#include <string>

#include "data/class_table.h"
#include "data/item_kinds.h"
#include "data/spell_table.h"

namespace {

// The design rules of one class's column, or "" when it keeps them all.
std::string column_problem(uint8_t class_index) {
    int last_level = 0;
    bool first_level_spell = false;
    for (int n = 0; n < SPELLS_PER_REALM; ++n) {
        const spell_entry& e = *class_spell(class_index, n);
        const std::string where = std::string(class_table[class_index].name) + " spell " + std::to_string(n);
        if (e.level == NEVER_LEVEL) {
            if (e.mana != 99 || e.fail != 0 || e.experience != 0) return where + ": a spell never learnt has other values";
            continue;
        }
        if (e.level < last_level) return where + ": lower in level than the spell before it";
        if (e.level > 40) return where + ": above the last level";
        if (e.mana == 0 || e.fail == 0 || e.fail > 99 || e.experience == 0) return where + ": a value out of range";
        if (e.level == class_table[class_index].first_spell_level) first_level_spell = true;
        last_level = e.level;
    }
    if (!first_level_spell) return std::string(class_table[class_index].name) + ": no spell at its first spell level";
    return "";
}

TEST(SpellTable, EachCastersColumnKeepsTheDesignRules) {
    for (uint8_t c : {CLASS_MAGE, CLASS_ROGUE, CLASS_RANGER, CLASS_PRIEST, CLASS_PALADIN})
        EXPECT_EQ(column_problem(c), "");
}

TEST(SpellTable, LookupsStayInTheirClassAndRealm) {
    EXPECT_EQ(class_spell(CLASS_WARRIOR, 0), nullptr) << "a Warrior has no spells";
    EXPECT_EQ(class_spell(CLASS_COUNT, 0), nullptr);
    EXPECT_EQ(class_spell(CLASS_MAGE, -1), nullptr);
    EXPECT_EQ(class_spell(CLASS_MAGE, SPELLS_PER_REALM), nullptr);
    // the rows code refers to: the first spells of each class and the last of the realms
    EXPECT_EQ(class_spell(CLASS_MAGE, 0)->fail, 22);         // Magic Missile
    EXPECT_EQ(class_spell(CLASS_ROGUE, 0)->level, NEVER_LEVEL);
    EXPECT_EQ(class_spell(CLASS_RANGER, 30)->level, NEVER_LEVEL);
    EXPECT_EQ(class_spell(CLASS_PRIEST, 2)->mana, 2);        // Bless
    EXPECT_EQ(class_spell(CLASS_PALADIN, 30)->level, 39);
    EXPECT_STREQ(realm_spell_name(REALM_MAGIC, 0), "Magic Missile");
    EXPECT_STREQ(realm_spell_name(REALM_PRAYER, 2), "Bless");
    EXPECT_STREQ(realm_spell_name(REALM_PRAYER, 30), "Holy Word");
    EXPECT_STREQ(realm_spell_name(REALM_NONE, 0), "");
}

TEST(SpellTable, NamesAreUniqueInTheirRealmAndFitTheList) {
    for (uint8_t realm : {REALM_MAGIC, REALM_PRAYER}) {
        std::set<std::string> names;
        for (int n = 0; n < SPELLS_PER_REALM; ++n) {
            const char* name = realm_spell_name(realm, n);
            EXPECT_GT(std::strlen(name), 0u);
            EXPECT_LE(std::strlen(name), 30u) << name; // the list's name column
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

TEST(SpellTable, TheBooksOfARealmHoldEverySpellOnce) {
    for (uint8_t tval : {uint8_t{TV_MAGIC_BOOK}, uint8_t{TV_PRAYER_BOOK}}) {
        uint32_t all = 0;
        int books = 0;
        for (int k = 0; k < ITEM_KIND_COUNT; ++k) {
            if (item_kinds[k].tval != tval) continue;
            const uint32_t spells = item_kinds[k].flags;
            EXPECT_EQ(spells & ~ALL_SPELLS, 0u) << item_kinds[k].name;
            EXPECT_EQ(all & spells, 0u) << item_kinds[k].name << " repeats a spell of another book";
            EXPECT_LE(std::popcount(spells), 9) << item_kinds[k].name;
            all |= spells;
            books++;
        }
        EXPECT_EQ(books, 4);
        EXPECT_EQ(all, ALL_SPELLS) << int(tval);
    }
}

} // namespace
