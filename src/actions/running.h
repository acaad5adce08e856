#pragma once
// Running: the player keeps stepping along a corridor or across a room until something
// worth stopping for comes into view. Whether a run is on, and ending it, is the dungeon's
// (dungeon/run_state.h), as every part may stop one.

// Direction of the next step and of the last one.
extern int run_direction;
extern int run_previous_direction;
// How the surroundings looked when the run began: open ground, or walls on either side.
extern bool run_open_area;
extern bool run_break_left;
extern bool run_break_right;

void reset_running_state();

// The run command.
void start_run(int direction);
// After each step of a run: stops it or turns it along the corridor.
void run_step_check(int row, int col);
