/*
 * Keeps the carried items sorted by descending tval and, for unflavoured kinds, ascending subval,
 * with no gap before pack.count. Items come in through carry_item, which joins a stack or shifts
 * later slots up, and they leave through remove_pack_slot or by lowering a stack's number. Both
 * ways adjust pack.weight in the same step, while mark_pack_changed only raises a flag for the
 * later speed and weapon check. Code that edits slots directly has to keep order, count and weight
 * in agreement itself.
 */
#include "items/inventory.h"

#include <cstdio>

#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"

pack_record pack;

namespace {

// The most a character's strength and body weight let it carry, in tenths of a pound.
constexpr int MAX_CARRY_CAPACITY = 3000;

} // namespace

void add_pack_weight(int tenths) { pack.weight = static_cast<int16_t>(pack.weight + tenths); }

void mark_pack_changed() { player.status_flags |= STATUS_RECHECK_WEIGHT; }

// The weight is taken off first, because closing the slot overwrites the number and weight it is
// worked out from.
void remove_pack_slot(int slot) {
    add_pack_weight(-pack.slots[slot].number * pack.slots[slot].weight);
    close_pack_slot(slot);
}

// The slot must lie in 0..count - 1; with an empty pack the last-slot index would be -1.
void close_pack_slot(int slot) {
    for (int i = slot; i < pack.count - 1; ++i) pack.slots[i] = pack.slots[i + 1];
    copy_item_kind(pack.slots[pack.count - 1], KIND_NOTHING);
    --pack.count;
}

// Strength 10 manages a weapon of up to 150 tenths of a pound; at 151 it is too heavy.
bool weapon_too_heavy() {
    const item_record& weapon = pack.slots[SLOT_WEAPON];
    return weapon.tval != TV_NOTHING && 15 * player.effective_stats[STAT_STR] < weapon.weight;
}

bool items_can_stack(const item_record& held, const item_record& item) {
    if (held.tval != item.tval || held.subval != item.subval) return false;
    if (!subval_stacks(item.subval)) return false;
    // The count is held in a byte, so 200 and 56 stay apart while 200 and 55 join.
    if (held.number + item.number > 255) return false;
    if (subval_stacks_by_p1(item.subval) && held.p1 != item.p1) return false;
    return kind_is_known(held) == kind_is_known(item);
}

int carry_item(const item_record& item) {
    // A flavoured item is never placed by subval: it goes behind the others of its tval, so its
    // position gives no hint of its kind.
    bool flavoured = flavour_class(item) >= 0;
    for (int slot = 0; slot < MAX_PACK_SLOTS; ++slot) {
        item_record& held = pack.slots[slot];
        if (slot < pack.count && items_can_stack(held, item)) {
            held.number = static_cast<uint8_t>(held.number + item.number);
        } else if (held.tval < item.tval || (held.tval == item.tval && item.subval < held.subval && !flavoured)) {
            // Its sorted place; a full pack cannot open it without losing the last slot, so
            // the item can only join a stack that stands out of order further on.
            if (pack.count >= MAX_PACK_SLOTS) {
                while (++slot < pack.count && !items_can_stack(pack.slots[slot], item)) {}
                if (slot >= pack.count) return -1;
                pack.slots[slot].number = static_cast<uint8_t>(pack.slots[slot].number + item.number);
                add_pack_weight(item.number * item.weight);
                mark_pack_changed();
                return slot;
            }
            // Shifting runs from the end downwards so that nothing is overwritten; held still
            // refers to this slot and receives the new item afterwards.
            for (int i = pack.count; i > slot; --i) pack.slots[i] = pack.slots[i - 1];
            held = item;
            ++pack.count;
        } else {
            continue;
        }
        add_pack_weight(item.number * item.weight);
        mark_pack_changed();
        return slot;
    }
    return -1;
}

bool pack_has_room_for(const item_record& item) {
    if (pack.count < MAX_PACK_SLOTS) return true;
    for (int slot = 0; slot < pack.count; ++slot)
        if (items_can_stack(pack.slots[slot], item)) return true;
    return false;
}

bool pack_can_count(const item_record& item) {
    // Widened to 32 bits before adding: 32000 carried plus ten items of 80 makes 32800, above
    // 32767, so the answer is no.
    return int32_t{pack.weight} + int32_t{item.number} * item.weight <= MAX_PACK_WEIGHT;
}

bool find_inventory_range(int type1, int type2, int& first, int& last) {
    first = last = -1;
    auto of_type = [&](int slot) { return pack.slots[slot].tval == type1 || pack.slots[slot].tval == type2; };
    for (int slot = 0; slot < pack.count; ++slot) {
        if (!of_type(slot)) continue;
        first = last = slot;
        while (last + 1 < pack.count && of_type(last + 1)) ++last;
        return true;
    }
    return false;
}

void remove_one_from_pack(int slot) {
    item_record& held = pack.slots[slot];
    if (held.number <= 1 || subval_stack_moves_whole(held.subval)) {
        remove_pack_slot(slot);
    } else {
        --held.number;
        add_pack_weight(-held.weight);
    }
    mark_pack_changed();
}

void use_up_one(int slot) {
    item_record& held = pack.slots[slot];
    if (held.number <= 1) {
        remove_one_from_pack(slot);
        return;
    }
    --held.number;
    add_pack_weight(-held.weight);
    mark_pack_changed();
}

// A stack that remove_one_from_pack takes whole counts as one destroyed.
int damage_pack(item_test test, int percent) {
    int destroyed = 0;
    for (int slot = 0; slot < pack.count; ++slot) {
        if (test(pack.slots[slot]) && rng_uniform(100) < percent) {
            remove_one_from_pack(slot);
            ++destroyed;
        }
    }
    return destroyed;
}

int carry_capacity() {
    int capacity = player.weight_pounds + 130 * player.effective_stats[STAT_STR];
    return capacity < MAX_CARRY_CAPACITY ? capacity : MAX_CARRY_CAPACITY;
}

bool pickup_keeps_speed(const item_record& item) {
    int weight = pack.weight + item.weight * item.number;
    int capacity = carry_capacity();
    // With a capacity of 1450, loads of 1451 to 2901 give slowness 1 and 2902 gives 2; the result
    // is compared with the penalty now in force.
    if (weight > capacity) return weight / (capacity + 1) == pack.slowness;
    return pack.slowness == 0;
}

void reset_inventory_state() {
    // Zeroing clears the counters; the loop then gives pack and equipment slots alike the
    // "nothing" record.
    pack = {};
    for (item_record& item : pack.slots) copy_item_kind(item, KIND_NOTHING);
}
