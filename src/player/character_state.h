#pragma once
// Whether a character is playing, how its game ended, and the marks that keep it off the
// score list. Every way a character dies goes through kill_player or retire_player.
#include <cstdint>

inline constexpr int DEATH_CAUSE_LENGTH = 80;

struct character_record {
    int exists = 0;
    int dead = 0;
    // What killed the character ("a Kobold", "starvation", "Quitting"), or what a save records.
    char death_cause[DEATH_CAUSE_LENGTH] = {};
    uint16_t game_won = 0;
    int wizard_mode = 0;
    int wizard_requested = 0; // the -w switch was given (a restore may use it up)
    uint16_t score_barred = 0; // 1 resurrected, 2 wizard mode entered
    uint16_t saved_in_panic = 0; // restored from a panic save: never scored
    int32_t birth_time = 0;
};
extern character_record character;

// The character is killed by harm (a monster, poison, starvation, a trap): the first cause
// is kept, a win is lost, and the level ends.
void kill_player(const char* cause);
// The player ends the game (quitting, the break key): dead with the cause, a win is kept.
void retire_player(const char* cause);
// Records the cause without a death (a save names how the game stopped); cut to its field.
void set_death_cause(const char* cause);
