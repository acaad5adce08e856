#pragma once
// A monster next to the player strikes with its blows: each rolled against the player's
// armour, its method telling how it lands and its effect what it does, from plain wounds to
// theft, drained stats and absorbed charges. What the player sees of the blows is
// remembered for the monster's kind.
#include <cstdint>

inline constexpr int MONSTER_NAME_SIZE = 80;

// Monster i attacks the player with every blow of its kind, until the player dies or a
// thief vanishes with its loot.
void monster_attack(int i);
// The same with a list of blows (rows of monster_blows, ending at the first 0) in place of
// the kind's own; each blow is remembered under its slot of the list.
void monster_attack_with(int i, const uint8_t (&blows)[4]);

// What the tombstone says killed the player: "a Kobold", "an Orc", or "The Balrog" for the
// kind that wins the game.
void monster_death_cause(int kind, char* out, int size);
