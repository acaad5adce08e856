#pragma once
// The player walking one square at a time and resting.

// One step of the player in a keypad direction (5 stays in place).
void move_player(int direction, bool do_pickup);

// The rest command: a count (from a repeat count or asked for) or "*" for until healed.
void rest_command();
