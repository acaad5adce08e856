#pragma once
// Program-wide state of a run that only the game's own layer uses: how input ended, the
// save's state, the signal being served, whether a new level is due.
#include <cstdint>

extern int game_saved;
extern int end_of_input_count;
extern int wizard_requested;
extern int signal_state; // -1 normal; 0 or the signal being handled while held off
extern char save_path[80];
extern int new_level_needed;

void reset_lifecycle_state();

// Puts every global of every subsystem back to its start value; each test starts here.
void reset_game_state();
