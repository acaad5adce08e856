#pragma once
// Wands and staffs: a wand aimed in a direction, a staff used around the player. Either must
// pass the magic-device roll and have a charge left; a use that works spends a charge, does
// every effect of the device, teaches its kind when that was noticed, and tells the charges
// left of a device whose charges are known.
#include <span>

#include "magic/item_use.h"

// The aim command.
void aim_wand();
// The use command.
void use_staff();

// One row per effect number a wand, or a staff, may have (bit n of its flag word is effect n).
std::span<const effect_row> wand_effects();
std::span<const effect_row> staff_effects();
