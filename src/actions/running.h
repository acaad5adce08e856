#pragma once
// Running: the player keeps stepping along a corridor or across a room until something
// worth stopping for comes into view. The run's state, and ending it, is the dungeon's
// (dungeon/run_state.h), as every part may stop a run.

// The run command.
void start_run(int direction);
// After each step of a run: stops it or turns it along the corridor.
void run_step_check(int row, int col);
