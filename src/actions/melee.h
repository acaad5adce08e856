#pragma once
// The player's hand-to-hand attack: blows, criticals, slays and brands. The to-hit roll is
// player/hit_roll.h's, the harm to the monster and its death monsters/monster_death.h's.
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
