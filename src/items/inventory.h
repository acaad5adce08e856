#pragma once
// What the player carries: 22 pack slots kept sorted and without gaps, stacks of like
// items sharing a slot, then 12 equipment slots; the weight carried, the slowness an
// overloaded pack brings and the penalty of a weapon too heavy to wield.
#include <cstdint>

#include "dungeon/item_record.h"
#include "items/item_tests.h"

inline constexpr int MAX_PACK_SLOTS = 22;
inline constexpr int INVENTORY_SIZE = 34;

// Equipment slots.
enum : int {
    SLOT_WEAPON = 22, SLOT_HEAD = 23, SLOT_NECK = 24, SLOT_BODY = 25, SLOT_ARM = 26,
    SLOT_HANDS = 27, SLOT_RIGHT_RING = 28, SLOT_LEFT_RING = 29, SLOT_FEET = 30,
    SLOT_CLOAK = 31, SLOT_LIGHT = 32, SLOT_SPARE_WEAPON = 33,
};

struct pack_record {
    // Pack slots 0..21, then the equipment; an empty slot holds the "nothing" record.
    item_record slots[INVENTORY_SIZE] = {};
    int16_t count = 0;           // occupied pack slots, always 0..count - 1
    int16_t equipment_count = 0; // occupied equipment slots
    int16_t weight = 0;          // everything carried and worn, tenths of a pound
    int16_t slowness = 0;        // speed penalty now applied for overloading
    int16_t heavy_weapon_flag = 0; // the wielded weapon is too heavy for the player's strength
};
extern pack_record pack;

// Whether two items may share one pack slot: same category and sub-kind of a stacking kind
// (subval 64 and up; from 192 the p1 must match too), at most 255 together, and both of
// known or both of unknown kind.
bool items_can_stack(const item_record& held, const item_record& item);

// Puts the item into the pack, into a stack it can join or at its sorted place; returns the
// pack slot, or -1 (nothing changed) when the pack has no room for it.
int carry_item(const item_record& item);
bool pack_has_room_for(const item_record& item);
// The weight carried is counted in 16 bits: the most the pack and the equipment may weigh
// together, in tenths of a pound.
inline constexpr int32_t MAX_PACK_WEIGHT = INT16_MAX;
// Whether the weight carried can still be counted with the item (a whole stack) added.
bool pack_can_count(const item_record& item);

// The pack is sorted by category, so the items of category type1 or type2 (-1: none) stand
// in one run: its first and last pack slot. False, and both -1, when the pack holds none.
bool find_inventory_range(int type1, int type2, int& first, int& last);

// One item less in the pack slot; the last one, or a stack of missiles, takes the slot.
void remove_one_from_pack(int slot);
// One item of the slot used up, whatever its kind: a stack of spikes or missiles, which
// remove_one_from_pack would take whole, loses just the one.
void use_up_one(int slot);
// The pack closes up over the slot and the freed last slot holds "nothing"; the weight is
// the caller's to settle.
void close_pack_slot(int slot);
// Takes the whole slot, and its weight, out of the pack.
void remove_pack_slot(int slot);
// What is carried grew or shrank by the weight (tenths of a pound).
void add_pack_weight(int tenths);
// The load or the strength changed: the turn loop brings the heavy-weapon state and the
// overload slowness up to date (player/player_stats.h, check_pack_weight).
void mark_pack_changed();

// Elemental harm to the pack: each item the test accepts is destroyed with the percent
// chance. Returns how many were destroyed; the caller tells the player.
int damage_pack(item_test test, int percent);

// A weapon is wielded that the player's strength cannot swing properly.
bool weapon_too_heavy();
// Tenths of a pound the player can carry without slowing down.
int carry_capacity();
// Whether picking up the item would leave the overload slowness as it is.
bool pickup_keeps_speed(const item_record& item);

// Empty pack and equipment, no weight, no penalties.
void reset_inventory_state();
