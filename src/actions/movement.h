#pragma once
// The player walking one square at a time, teleporting and resting.

// One step of the player in a keypad direction (5 stays in place).
void move_player(int direction, bool do_pickup);

// Moves the player to a random free floor cell at most about distance away.
void teleport_player(int distance);

// The rest command: a count (from a repeat count or asked for) or "*" for until healed.
void rest_command();
