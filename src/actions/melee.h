#pragma once
// The player's hand-to-hand attack and what hurts and kills monsters: the to-hit roll every
// attack shares, blows, criticals, slays and brands, damage with its experience, and the
// treasure a dead monster leaves.
#include <cstdint>

#include "items/item_record.h"

// Columns of class_skill_gains a to-hit roll adds for the attacker's level.
enum : int { SKILL_MELEE = 0, SKILL_MISSILES = 1, SKILL_TRAPS = 4 };

// Whether an attack of the skill (plus the to-hit plus three times, plus the level's share of
// the class's gains in the column) beats the armour class. A natural 1 misses, a 20 hits.
// Any attack, by either side, disturbs the player.
bool hit_roll(int base, int level, int plus, int armour_class, int column);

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

// A monster of the kind's move_flags died on the cell: its drops and, for the winning kind,
// the victory. Returns what was seen dropped, in move_flags bits (the count in bits 26-30).
uint32_t on_monster_killed(int y, int x, uint32_t move_flags);

// count drops of the treasure type (1 objects, 2 gold, 4 small objects) around the cell.
// Returns how many the player saw fall: objects in the low byte, gold counted by 256.
int drop_treasure(int y, int x, int count, int type);
