#pragma once
// Whether a character is playing, how its game ended, and the marks that keep it off the
// score list. Every way a character dies goes through kill_player or retire_player.
#include <cstdint>

inline constexpr int DEATH_CAUSE_LENGTH = 80;

extern int character_exists;
extern int character_dead;
// What killed the character ("a Kobold", "starvation", "Quitting"), or what a save records.
extern char death_cause[DEATH_CAUSE_LENGTH];
extern uint16_t game_won;
extern int wizard_mode;
extern int wizard_requested; // the -w switch was given (a restore may use it up)
extern uint16_t score_barred; // 1 resurrected, 2 wizard mode entered
extern uint16_t saved_in_panic; // restored from a panic save: never scored
extern int32_t birth_time;

// The character is killed by harm (a monster, poison, starvation, a trap): the first cause
// is kept, a win is lost, and the level ends.
void kill_player(const char* cause);
// The player ends the game (quitting, the break key): dead with the cause, a win is kept.
void retire_player(const char* cause);
// Records the cause without a death (a save names how the game stopped); cut to its field.
void set_death_cause(const char* cause);

void reset_character_state();
