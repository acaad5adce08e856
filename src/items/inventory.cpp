#include "items/inventory.h"

#include <cstdio>

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "player/player_stats.h"

item_record inventory[INVENTORY_SIZE];
int16_t pack_count;
int16_t equipment_count;
int16_t pack_weight;
int16_t pack_slowness;
int16_t heavy_weapon_flag;

namespace {

// The most a character's strength and body weight let it carry, in tenths of a pound.
constexpr int MAX_CARRY_CAPACITY = 3000;

void add_pack_weight(int tenths) { pack_weight = static_cast<int16_t>(pack_weight + tenths); }

void mark_pack_changed() { player.status_flags |= STATUS_RECHECK_WEIGHT; }

// Takes the whole slot, and its weight, out of the pack.
void remove_pack_slot(int slot) {
    add_pack_weight(-inventory[slot].number * inventory[slot].weight);
    close_pack_slot(slot);
}

const char* take_off_prefix(int slot) {
    if (slot == SLOT_WEAPON || slot == SLOT_SPARE_WEAPON) return "Was wielding ";
    if (slot == SLOT_LIGHT) return "Light source was ";
    return "Was wearing ";
}

} // namespace

void close_pack_slot(int slot) {
    for (int i = slot; i < pack_count - 1; ++i) inventory[i] = inventory[i + 1];
    copy_item_kind(inventory[pack_count - 1], KIND_NOTHING);
    --pack_count;
}

bool weapon_too_heavy() {
    const item_record& weapon = inventory[SLOT_WEAPON];
    return weapon.tval != TV_NOTHING && 15 * player.effective_stats[STAT_STR] < weapon.weight;
}

bool items_can_stack(const item_record& held, const item_record& item) {
    if (held.tval != item.tval || held.subval != item.subval) return false;
    if (item.subval < 64) return false;
    if (held.number + item.number > 255) return false;
    if (item.subval >= 192 && held.p1 != item.p1) return false;
    return kind_is_known(held) == kind_is_known(item);
}

int carry_item(const item_record& item) {
    bool flavoured = flavour_class(item) >= 0;
    for (int slot = 0; slot < MAX_PACK_SLOTS; ++slot) {
        item_record& held = inventory[slot];
        if (slot < pack_count && items_can_stack(held, item)) {
            held.number = static_cast<uint8_t>(held.number + item.number);
        } else if (held.tval < item.tval || (held.tval == item.tval && item.subval < held.subval && !flavoured)) {
            // Its sorted place; a full pack cannot open it without losing the last slot, so
            // the item can only join a stack that stands out of order further on.
            if (pack_count >= MAX_PACK_SLOTS) {
                while (++slot < pack_count && !items_can_stack(inventory[slot], item)) {}
                if (slot >= pack_count) return -1;
                inventory[slot].number = static_cast<uint8_t>(inventory[slot].number + item.number);
                add_pack_weight(item.number * item.weight);
                mark_pack_changed();
                return slot;
            }
            for (int i = pack_count; i > slot; --i) inventory[i] = inventory[i - 1];
            held = item;
            ++pack_count;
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
    if (pack_count < MAX_PACK_SLOTS) return true;
    for (int slot = 0; slot < pack_count; ++slot)
        if (items_can_stack(inventory[slot], item)) return true;
    return false;
}

bool find_inventory_range(int type1, int type2, int& first, int& last) {
    first = last = -1;
    auto of_type = [&](int slot) { return inventory[slot].tval == type1 || inventory[slot].tval == type2; };
    for (int slot = 0; slot < pack_count; ++slot) {
        if (!of_type(slot)) continue;
        first = last = slot;
        while (last + 1 < pack_count && of_type(last + 1)) ++last;
        return true;
    }
    return false;
}

void remove_one_from_pack(int slot) {
    item_record& held = inventory[slot];
    if (held.number <= 1 || held.subval > 192) {
        remove_pack_slot(slot);
    } else {
        --held.number;
        add_pack_weight(-held.weight);
    }
    mark_pack_changed();
}

void use_up_one(int slot) {
    item_record& held = inventory[slot];
    if (held.number <= 1) {
        remove_one_from_pack(slot);
        return;
    }
    --held.number;
    add_pack_weight(-held.weight);
    mark_pack_changed();
}

void drop_item(int slot, bool whole_stack) {
    map_cell& cell = dungeon_map[player_row][player_col];
    if (cell.item_slot != 0) remove_cell_item(player_row, player_col);
    int pool_slot = new_item_slot();
    item_record& dropped = item_pool[pool_slot];
    dropped = inventory[slot];
    cell.item_slot = static_cast<uint8_t>(pool_slot);

    if (slot < MAX_PACK_SLOTS) {
        if (whole_stack || inventory[slot].number <= 1) {
            remove_pack_slot(slot);
        } else {
            dropped.number = 1;
            --inventory[slot].number;
            add_pack_weight(-inventory[slot].weight);
        }
        char description[DESCRIPTION_SIZE];
        objdes(description, dropped, true);
        char text[DESCRIPTION_SIZE + 16];
        std::snprintf(text, sizeof text, "Dropped %s", description);
        print_message(text);
    } else {
        take_off_slot(slot, -1);
    }
    mark_pack_changed();
}

void take_off_slot(int equipment_slot, int pack_slot) {
    item_record& item = inventory[equipment_slot];
    --equipment_count;
    mark_pack_changed();
    add_pack_weight(-item.number * item.weight);

    char description[DESCRIPTION_SIZE];
    objdes(description, item, true);
    char text[DESCRIPTION_SIZE + 32];
    if (pack_slot >= 0)
        std::snprintf(text, sizeof text, "%s%s (%c)", take_off_prefix(equipment_slot), description, 'a' + pack_slot);
    else
        std::snprintf(text, sizeof text, "%s%s", take_off_prefix(equipment_slot), description);
    print_message(text);

    // The spare weapon only rides along; it never gave any bonus.
    if (equipment_slot != SLOT_SPARE_WEAPON) apply_item_bonuses(item, -1);
    copy_item_kind(item, KIND_NOTHING);
}

int damage_pack(item_test test, int percent) {
    int destroyed = 0;
    for (int slot = 0; slot < pack_count; ++slot) {
        if (test(inventory[slot]) && rng_uniform(100) < percent) {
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
    int weight = pack_weight + item.weight * item.number;
    int capacity = carry_capacity();
    if (weight > capacity) return weight / (capacity + 1) == pack_slowness;
    return pack_slowness == 0;
}

void check_pack_weight() {
    if (weapon_too_heavy()) {
        if (!heavy_weapon_flag) {
            print_message("You have trouble wielding such a heavy weapon.");
            heavy_weapon_flag = 1;
            recalculate_bonuses();
        }
    } else if (heavy_weapon_flag) {
        heavy_weapon_flag = 0;
        if (inventory[SLOT_WEAPON].tval != TV_NOTHING) print_message("You are strong enough to wield your weapon.");
        recalculate_bonuses();
    }

    int capacity = carry_capacity();
    int slowness = pack_weight > capacity ? pack_weight / (capacity + 1) : 0;
    if (slowness != pack_slowness) {
        if (slowness > pack_slowness)
            print_message("Your pack is so heavy that it slows you down.");
        else
            print_message("You move more easily under the weight of your pack.");
        adjust_player_speed(slowness - pack_slowness);
        pack_slowness = static_cast<int16_t>(slowness);
    }
    player.status_flags &= ~STATUS_RECHECK_WEIGHT;
}

void reset_inventory_state() {
    for (item_record& item : inventory) copy_item_kind(item, KIND_NOTHING);
    pack_count = 0;
    equipment_count = 0;
    pack_weight = 0;
    pack_slowness = 0;
    heavy_weapon_flag = 0;
}
