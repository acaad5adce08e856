#pragma once
// Every unit's state at once.

// Puts every global of every subsystem back to its start value; each test starts here.
void reset_game_state();
