/*
 * Checks that give_starting_kit replaces whatever pack, equipment and spell order it finds with
 * five identified items, four the same for each class and the fifth chosen by class. Each case
 * plants leftovers first, then recomputes order and weight from the slots themselves.
 */
#include <gtest/gtest.h>

#include "data/class_table.h"
#include "dungeon/player_record.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/starting_kit.h"
#include "test_support.h"

namespace {

struct StartingKit : game_test {};

TEST_F(StartingKit, EachClassGetsItsFiveKnownItemsSorted) {
    struct kit_case {
        uint8_t class_index;
        int fifth_kind;
    };
    const kit_case cases[] = {
        {CLASS_WARRIOR, 103}, {CLASS_MAGE, 318}, {CLASS_PRIEST, 322},
        {CLASS_ROGUE, 318},   {CLASS_RANGER, 318}, {CLASS_PALADIN, 322},
    };
    for (const auto& c : cases) {
        reset_game_state();
        // Leftovers of an earlier character must not survive.
        pack.slots[3].tval = TV_SWORD;
        pack.slots[SLOT_WEAPON].tval = TV_SWORD;
        pack.count = 7;
        pack.equipment_count = 1;
        pack.weight = 999;
        player.class_index = c.class_index;
        player.spell_learn_order[5] = 3;

        give_starting_kit();

        ASSERT_EQ(pack.count, 5) << int(c.class_index);
        EXPECT_EQ(pack.equipment_count, 0);
        EXPECT_EQ(pack.slots[SLOT_WEAPON].tval, TV_NOTHING);
        int expected_weight = 0;
        bool has[5] = {};
        // The order here is free, because the loop below ticks off each kind in whichever slot the
        // sorting put it. The five kinds differ, so finding all of them in a pack of five leaves
        // no room for a duplicate or a stranger.
        const int kinds[5] = {344, 365, 123, 30, c.fifth_kind};
        for (int slot = 0; slot < 5; ++slot) {
            const item_record& item = pack.slots[slot];
            if (slot > 0) {
                EXPECT_GE(pack.slots[slot - 1].tval, item.tval) << "sorted by category";
            }
            EXPECT_TRUE(item.known_bits & KNOWN_FULL);
            EXPECT_TRUE(kind_is_known(item));
            EXPECT_EQ((item.known_bits & KNOWN_SHOW_HIT_DAM) != 0, item.tval == TV_SWORD) << item.kind_index;
            // An item's weight is per piece, so a stack counts number times.
            expected_weight += item.number * item.weight;
            for (int k = 0; k < 5; ++k)
                if (item.kind_index == kinds[k]) has[k] = true;
        }
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(has[k]) << "kind " << kinds[k] << " class " << int(c.class_index);
        EXPECT_EQ(pack.weight, expected_weight);
        // The whole order must be cleared, not just the entry planted above.
        for (uint8_t spell : player.spell_learn_order) EXPECT_EQ(spell, NO_SPELL);
    }
}

} // namespace
