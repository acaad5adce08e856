#pragma once
// Program-wide state of a run: whether a character exists, how the game ends, the seeds.
#include <cstdint>

extern int character_exists;
extern int game_saved;
extern int character_dead;
extern int end_of_input_count;
extern int wizard_requested;
extern int wizard_mode;
extern uint16_t score_barred; // 1 resurrected, 2 wizard mode entered
extern char death_cause[80];
extern int32_t birth_time;
extern int32_t game_turn; // -1: no game in progress
extern uint16_t game_won;
extern uint16_t saved_in_panic;
extern int signal_state; // -1 normal; 0 or the signal being handled while held off
extern char save_path[80];
extern uint32_t flavour_seed;
extern uint32_t town_layout_seed;
extern int rogue_key_set;
extern int new_level_needed;

void reset_lifecycle_state();

// Puts every global of every subsystem back to its start value; each test starts here.
void reset_game_state();
