#pragma once
// Eating: the eat command with what each food does, and the nourishment every food and
// potion gives.
#include <span>

#include "magic/item_use.h"

// Above this the player is full, above the next overfed.
inline constexpr int FULL_SATIATION = 10000;
inline constexpr int OVERFED_SATIATION = 15000;

// Adds amount to the food in the player's stomach; eating past overfed slows the player.
void feed_player(int amount);

// The eat command: a food or mushroom from the pack, its effects, what the player learns
// of its kind, its nourishment.
void eat_food();

// One row per effect number a food may have.
std::span<const effect_row> food_effects();
