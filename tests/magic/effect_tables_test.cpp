// The effect tables against the item kinds: every effect number a kind's flag word holds has
// its row, so that no kind can reach "Internal error in potion()" and the like in play.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "actions/devices.h"
#include "actions/scrolls.h"
#include "data/item_kinds.h"
#include "magic/food.h"
#include "magic/item_use.h"
#include "magic/potions.h"

namespace {

struct effect_class {
    const char* name;
    uint8_t tval1, tval2;   // the categories whose flag words are effect numbers
    int first1, first2;     // the effect number of bit 0 in each
    std::span<const effect_row> table;
};

std::span<const effect_class> effect_classes() {
    static const effect_class classes[] = {
        {"food", TV_FOOD, TV_FOOD, 0, 0, food_effects()},
        {"potion", TV_POTION1, TV_POTION2, 1, 33, potion_effects()},
        {"scroll", TV_SCROLL1, TV_SCROLL2, 1, 33, scroll_effects()},
        {"wand", TV_WAND, TV_WAND, 0, 0, wand_effects()},
        {"staff", TV_STAFF, TV_STAFF, 0, 0, staff_effects()},
    };
    return classes;
}

// The first effect of the kind that its class's table lacks, or "".
std::string kind_problem(int kind, const effect_class& c) {
    const item_kind& k = item_kinds[kind];
    if (k.tval != c.tval1 && k.tval != c.tval2) return "";
    const int first = k.tval == c.tval1 ? c.first1 : c.first2;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(k.flags & (1u << bit))) continue;
        if (find_effect(c.table, first + bit) == nullptr)
            return std::string(c.name) + " " + k.name + " (row " + std::to_string(kind) + "): effect " +
                   std::to_string(first + bit) + " has no row";
    }
    return "";
}

TEST(EffectTables, EveryEffectOfEveryKindHasItsRow) {
    for (const effect_class& c : effect_classes()) {
        int kinds = 0;
        for (int kind = 0; kind < ITEM_KIND_COUNT; ++kind) {
            EXPECT_EQ(kind_problem(kind, c), "");
            kinds += item_kinds[kind].tval == c.tval1 || item_kinds[kind].tval == c.tval2;
        }
        EXPECT_GT(kinds, 0) << c.name;
    }
}

TEST(EffectTables, RowsAreInOrderOfTheirNumbersOnceEach) {
    for (const effect_class& c : effect_classes()) {
        int previous = -1;
        for (const effect_row& row : c.table) {
            EXPECT_GT(row.number, previous) << c.name;
            EXPECT_TRUE(row.learning == EFFECT_NOTICES || row.learning == EFFECT_REPORTS) << c.name << " " << row.number;
            EXPECT_LT(row.number, 64) << c.name;
            previous = row.number;
        }
    }
}

} // namespace
