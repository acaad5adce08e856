#pragma once
// The one to-hit roll that melee, missiles, bashing, traps and monsters' blows share.

// Columns of the class's skill gains a roll counts the player's level in.
enum : int {
    SKILL_COLUMN_MELEE = 0,
    SKILL_COLUMN_MISSILE = 1,
    SKILL_COLUMN_TRAP = 4, // traps and monsters' blows against the player
};

// What the class adds to a skill of the column for each level of the player; criticals count
// it too.
int skill_gain_per_level(int column);

// Whether an attack with the base skill, the attacker's level and plus to hit gets through
// the armour class. Any attack, on either side, first stops resting, running and repeats.
bool hit_roll(int base, int level, int plus, int armour_class, int column);
