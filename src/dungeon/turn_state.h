#pragma once
// What the turn loop and every action share about the current game turn.
#include <cstdint>

// Game turns since the character was born; -1 while no game is in progress.
extern int32_t game_turn;
// The current level ends after this turn: stairs, trap door, recall, death, save or quit.
extern int level_done;
// A teleport was asked for during the turn (traps, monster spells).
extern int teleport_pending;
// The command just carried out used no game time.
extern int no_time_taken;
// The current action repeats a counted command; direction prompts reuse the last answer.
extern int repeat_in_progress;

void reset_turn_state();
