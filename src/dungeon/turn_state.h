#pragma once
// What the turn loop and every action share about the current game turn. What the command
// itself shares with the prompts (no time taken, a repeat) is the console's
// (console/command_state.h).
#include <cstdint>

struct turn_state_record {
    // Game turns since the character was born; -1 while no game is in progress.
    int32_t game_turn = -1;
    // The current level ends after this turn: stairs, trap door, recall, death, save or quit.
    int level_done = 0;
    // A teleport was asked for during the turn (traps, monster spells).
    int teleport_pending = 0;
};
extern turn_state_record turn_state;
