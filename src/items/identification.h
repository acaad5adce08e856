#pragma once
// What the player knows about items: which flavoured kinds are identified or have been
// tried, which items are fully known, and the sensing of magic in worn and carried gear.
#include <cstdint>

#include "dungeon/item_record.h"

// Flavour classes, in the order of the knowledge table.
enum : int {
    FLAVOUR_AMULET = 0, FLAVOUR_RING = 1, FLAVOUR_STAFF = 2, FLAVOUR_WAND = 3,
    FLAVOUR_SCROLL = 4, FLAVOUR_POTION = 5, FLAVOUR_FOOD = 6,
};
inline constexpr int FLAVOUR_CLASS_COUNT = 7;
inline constexpr int FLAVOUR_SLOT_COUNT = 64;

// Bits of a flavour_knowledge byte.
enum : uint8_t { FLAVOUR_TRIED = 0x01, FLAVOUR_KNOWN = 0x02 };

// One byte per class and flavour slot; cleared for a new game and kept in the save file.
extern uint8_t flavour_knowledge[FLAVOUR_CLASS_COUNT][FLAVOUR_SLOT_COUNT];

// 0..6, or -1 for an item whose look says what it is.
int flavour_class(const item_record& item);
// The flavour slot, subval & 63.
inline int flavour_slot(const item_record& item) { return item.subval & 63; }

// True when the player knows what kind the item is: unflavoured, bought in a shop, or its
// flavour identified.
bool kind_is_known(const item_record& item);
// The player used one without finding out what it does.
bool kind_was_tried(const item_record& item);
void mark_tried(const item_record& item);
// The flavour of the item's kind becomes known (and no longer merely tried).
void learn_flavour(const item_record& item);

// Identifies the kind of the pack item at pack_index and merges the stacks this allows:
// shop-bought and found items of one kind were kept apart until now. pack_index follows
// the item when it moves.
void learn_item_kind(int& pack_index);

// Bonuses, charges and special name are shown from now on.
void mark_fully_known(item_record& item);
// As fully known, and the item's kind counts as known whatever the player knows.
void mark_store_bought(item_record& item);

// An item whose magic a character can sense while carrying it: a wearable or missile that
// is not cursed, not yet sensed or identified, and has a good bonus or a good power.
bool item_can_be_sensed(const item_record& item);
// Gives the item its "magik" note.
void sense_magic(item_record& item);

void reset_identification_state();
