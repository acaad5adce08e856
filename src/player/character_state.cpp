/*
 * Holds the one character record and the two ways its game ends, both of which also end the
 * current level.
 */
#include "player/character_state.h"

#include <cstring>

#include "dungeon/turn_state.h"

character_record character;

void set_death_cause(const char* cause) {
    std::strncpy(character.death_cause, cause, sizeof character.death_cause - 1);
    // strncpy writes no closing zero when the cause fills the field, so the last byte is set here.
    character.death_cause[sizeof character.death_cause - 1] = 0;
}

void kill_player(const char* cause) {
    if (!character.dead) {
        character.dead = 1;
        set_death_cause(cause);
        character.game_won = 0;
    }
    turn_state.level_done = 1;
}

void retire_player(const char* cause) {
    character.dead = 1;
    set_death_cause(cause);
    turn_state.level_done = 1;
}
