#pragma once
// Quaffing: a potion from the pack, what each of its effects does, what the player learns of
// its kind, and the nourishment it gives.
#include <span>

#include "magic/item_use.h"

// The quaff command.
void quaff_potion();

// One row per effect number a potion may have: 1..32 for the first category's flag word,
// 33..64 for the second's.
std::span<const effect_row> potion_effects();
