#pragma once
// Running: the player keeps stepping along a corridor or across a room until something
// worth stopping for comes into view.
#include <cstdint>

// 0 when not running, otherwise 1 + the steps taken since the run began.
extern int32_t run_counter;
// Direction of the next step and of the last one.
extern int run_direction;
extern int run_previous_direction;
// How the surroundings looked when the run began: open ground, or walls on either side.
extern bool run_open_area;
extern bool run_break_left;
extern bool run_break_right;

void reset_running_state();

inline bool run_active() { return run_counter > 0; }

// The run command.
void start_run(int direction);
// After each step of a run: stops it or turns it along the corridor.
void run_step_check(int row, int col);
// Ends a run if one is active and shows the player again.
void stop_run();
