#pragma once
// Which items an element harms, passed by reference to the routines that damage the pack
// and the floor; and which kinds are too large for a monster carrying small objects.
#include "dungeon/item_record.h"

using item_test = bool (*)(const item_record& item);

// Pack damage.
bool corroded_by_gas(const item_record& item);
bool burnt_by_fire(const item_record& item);
bool shattered_by_cold(const item_record& item);
bool damaged_by_acid(const item_record& item);
bool destroyed_by_lightning(const item_record& item);
bool never_destroyed(const item_record& item);

// Items lying on the floor where a ball bursts.
bool destroyed_by_acid_on_floor(const item_record& item);
bool destroyed_by_fire_on_floor(const item_record& item);

// Chests, launchers, pole arms, body armour and staffs, and heavy weapons and diggers.
bool is_large_kind(const item_kind& kind);
