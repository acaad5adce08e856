#pragma once
// The player walking one square at a time, the direction prompts, teleporting and resting.
#include <cstdint>

// The last direction accepted by get_direction; a repeated command reuses it.
extern int8_t last_direction;

void reset_movement_state();

// Asks for a direction other than 5 ("Which direction?" when prompt is null). False when
// the player escaped; the command then takes no time.
bool get_direction(const char* prompt, int& direction);
// Asks "Look which direction?" for a direction 1..9, 5 included.
bool get_look_direction(int& direction);
// The rogue-like movement letters as keypad digits; every other key unchanged.
int roguelike_direction_key(int key);

// One step of the player in a keypad direction (5 stays in place).
void move_player(int direction, bool do_pickup);

// Moves the player to a random free floor cell at most about distance away.
void teleport_player(int distance);

// The rest command: a count (from a repeat count or asked for) or "*" for until healed.
void rest_command();

// The player's cell is neither permanently nor temporarily lit.
bool player_in_darkness();
