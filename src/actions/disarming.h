#pragma once
// Disarming traps and chests; the same skill picks locks.

// The player's skill at disarming and lock picking: the class and race skill, intelligence,
// dexterity and the character's level.
int disarming_power();

// The disarm command: a visible trap (the rune of protection too) or a trapped chest in a
// direction. Failing badly sets the trap off.
void disarm_command();
