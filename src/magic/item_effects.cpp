/*
 * Effects on carried items, each working directly on the pack slots or on a bonus handed in by
 * reference. Identifying and recharging first ask the player for an item and can be backed out of;
 * enchanting and lifting curses ask nothing. Changes to worn items are followed by
 * recalculate_bonuses.
 */
#include "magic/item_effects.h"

#include <cstdio>

#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_prompt.h"
#include "player/player_stats.h"

namespace {

// Below this chance a recharge always ends in the flash.
constexpr int SURE_FAILURE_CHANCE = 19;

void show_identified(int slot) {
    char description[DESCRIPTION_SIZE];
    objdes(description, pack.slots[slot], true);
    char text[DESCRIPTION_SIZE + 40];
    // Pack slots are shown by letter, slot 0 as 'a'; higher slots are worn and shown by their use.
    if (slot < MAX_PACK_SLOTS)
        std::snprintf(text, sizeof text, "%c %s", 'a' + slot, description);
    else
        std::snprintf(text, sizeof text, "%s: %s", slot_use_text(slot), description);
    print_message(text);
}

} // namespace

bool identify_item() {
    int slot = 0;
    if (!choose_pack_item("Item you wish identified?", nullptr, slot, 0, INVENTORY_SIZE - 1, nullptr)) {
        command_state.no_time_taken = 1;
        return false;
    }
    learn_item_kind(slot);
    mark_fully_known(pack.slots[slot]);
    if (slot >= MAX_PACK_SLOTS) recalculate_bonuses();
    show_identified(slot);
    return true;
}

recharge_result recharge_item(int strength) {
    int first = 0, last = 0;
    if (!find_inventory_range(TV_STAFF, TV_WAND, first, last)) {
        print_message("You have nothing to recharge.");
        return RECHARGE_NOTHING_TO_RECHARGE;
    }
    int slot = 0;
    if (!choose_pack_item("Recharge which item?", nullptr, slot, first, last, nullptr)) return RECHARGE_BACKED_OUT;
    item_record& device = pack.slots[slot];
    // Strength 60 on a level 10 device with 5 charges gives 95, so the flash comes 1 time in 9. A
    // chance of 19 divides down to 1 and always fails, while 20 fails half the time. The first
    // test also keeps the draw from a range of zero.
    const int chance = strength - device.p1 - device.level + 50;
    if (chance < SURE_FAILURE_CHANCE || rng_uniform(chance / 10) == 1) {
        print_message("There is a bright flash of light.");
        remove_one_from_pack(slot);
        return RECHARGE_DONE;
    }
    // In the same example 60 / 12 + 1 allows a draw of 1..6, so 5 charges become 8 to 13.
    const int charges = device.p1 + rng_uniform(strength / (device.level + 2) + 1) + 2;
    device.p1 = static_cast<int16_t>(charges > INT16_MAX ? INT16_MAX : charges);
    device.known_bits &= static_cast<uint8_t>(~(KNOWN_FULL | KNOWN_EMPTY));
    return RECHARGE_DONE;
}

// A bonus of 4 with limit 10 fails on draws 1..4, or 40 in 100, and a bonus of 0 or less always
// rises. Once in 100 tries the threshold is redrawn below the bonus, which lets even one at the
// limit rise.
bool enchant_item(int16_t& plus, int limit) {
    if (limit <= 0) return false;
    int threshold = 0;
    if (plus > 0) {
        threshold = plus;
        if (rng_uniform(100) == 1) threshold = rng_uniform(plus) - 1;
    }
    if (rng_uniform(limit) <= threshold) return false;
    plus = static_cast<int16_t>(plus + 1);
    return true;
}

bool lift_curses() {
    bool lifted = false;
    for (int slot = SLOT_WEAPON; slot <= SLOT_CLOAK; ++slot) {
        item_record& item = pack.slots[slot];
        if ((item.flags & IF_CURSED) == 0) continue;
        item.flags &= ~IF_CURSED;
        recalculate_bonuses();
        lifted = true;
    }
    return lifted;
}
