#include "items/starting_kit.h"

#include "data/starting_kits.h"
#include "dungeon/player_record.h"
#include "items/identification.h"
#include "items/inventory.h"

void give_starting_kit() {
    for (item_record& item : pack.slots) copy_item_kind(item, KIND_NOTHING);
    // The counters follow the slots, so carrying starts from a truly empty pack.
    pack.count = 0;
    pack.equipment_count = 0;
    pack.weight = 0;

    for (uint16_t kind : starting_kits[player.class_index]) {
        item_record item{}; // the save file keeps all 13 inscription bytes
        copy_item_kind(item, kind);
        // The character knows its own things as well as anything bought in a shop.
        mark_store_bought(item);
        if (item.tval == TV_SWORD) item.known_bits |= KNOWN_SHOW_HIT_DAM;
        carry_item(item);
    }
    for (uint8_t& spell : player.spell_learn_order) spell = NO_SPELL;
}
