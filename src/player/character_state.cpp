/*
 * Keeps the marks of a character's life and end; both ways of dying set the dead flag, store a
 * cause and raise level_done, which kill_player does even for a character already dead.
 */
#include "player/character_state.h"

#include <cstring>

#include "dungeon/turn_state.h"

int character_exists;
int character_dead;
char death_cause[DEATH_CAUSE_LENGTH];
uint16_t game_won;
int wizard_mode;
int wizard_requested;
uint16_t score_barred;
uint16_t saved_in_panic;
int32_t birth_time;

void set_death_cause(const char* cause) {
    // strncpy writes no NUL when the cause fills its count, so the last byte is set here; 79
    // characters at most are kept.
    std::strncpy(death_cause, cause, sizeof death_cause - 1);
    death_cause[sizeof death_cause - 1] = 0;
}

void kill_player(const char* cause) {
    if (!character_dead) {
        character_dead = 1;
        set_death_cause(cause);
        game_won = 0;
    }
    level_done = 1;
}

void retire_player(const char* cause) {
    character_dead = 1;
    set_death_cause(cause);
    level_done = 1;
}

void reset_character_state() {
    character_exists = 0;
    character_dead = 0;
    std::memset(death_cause, 0, sizeof death_cause);
    game_won = 0;
    wizard_mode = 0;
    wizard_requested = 0;
    score_barred = 0;
    saved_in_panic = 0;
    birth_time = 0;
}
