#pragma once
// What the turn loop and every action share about the current game turn. What the command
// itself shares with the prompts (no time taken, a repeat) is the console's
// (console/command_state.h).
#include <cstdint>

// Game turns since the character was born; -1 while no game is in progress.
extern int32_t game_turn;
// The current level ends after this turn: stairs, trap door, recall, death, save or quit.
extern int level_done;
// A teleport was asked for during the turn (traps, monster spells).
extern int teleport_pending;

void reset_turn_state();
