#pragma once
// Reading: a scroll from the pack, read where there is light to read by, what each of its
// effects does and what the player learns of its kind.
#include <span>

#include "magic/item_use.h"

// The read command.
void read_scroll_command();

// One row per effect number a scroll may have: 1..32 for the first category's flag word,
// 33..64 for the second's.
std::span<const effect_row> scroll_effects();

// The worn armour an enchantment goes to: a cursed piece first (body armour, shield, cloak,
// helm, gloves, boots), else one of the worn pieces drawn evenly. The equipment slot, or -1
// when no armour is worn.
int armour_to_enchant();
// The worn armour a curse falls on: body armour one time in four, else the shield, the cloak,
// the helm, the gloves and the boots one time in three each, else the first of them worn.
// The equipment slot, or -1 when no armour is worn.
int armour_to_curse();
