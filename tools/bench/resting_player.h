#pragma once
// A player resting on a generated dungeon level without monsters, so that every turn runs the
// same steps: the set-up the turn benchmarks share.

// Resets the game on the headless backend and puts the player on level 1, resting.
void set_up_resting_player();
// Kept fed, lit and resting, the rest's count going down a turn at a time as the status line
// shows it; called before every turn.
void keep_resting();
