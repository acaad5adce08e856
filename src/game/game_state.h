#pragma once
// Program-wide state of a run that only the game's own layer uses: whether a new level is due.
#include <cstdint>

extern int new_level_needed;

void reset_lifecycle_state();

// Puts every global of every subsystem back to its start value; each test starts here.
void reset_game_state();
