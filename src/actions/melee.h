#pragma once
// The player's hand-to-hand attack and what hurts and kills monsters: blows, criticals,
// slays and brands, and damage with its experience. The to-hit roll is actions/hit_roll.h's,
// a dead monster's treasure actions/treasure_drop.h's.
#include <cstdint>

#include "dungeon/item_record.h"

// Blows a round with a weapon of the weight, and the to-hit penalty of one too heavy.
int attack_blows(int weight, int& to_hit_penalty);

// The damage as the item's slays and brands multiply it against the kind.
int slay_damage(int damage, const item_record& item, int kind);

// The damage after a possible critical hit ("It was a good hit! (x2 damage)" and better).
int critical_hit(int weight, int plus, int damage, int column);

// The player strikes the monster on the cell with every blow of a round, until it dies.
void player_attack(int y, int x);

// Takes the damage from monster i (waking it). When it dies: its treasure, the player's
// experience (the caller shows it), its removal; returns its kind, or -1 while it lives.
int damage_monster(int i, int damage);
