#pragma once
// Whether the player is running, as every part sees it: the view hides a running player
// unless the options say otherwise, and whatever disturbs the player ends the run. The run
// command, which steps and steers a run, is actions/running.h.
#include <cstdint>

// 0 when not running, otherwise 1 + the steps taken since the run began.
extern int32_t run_counter;

inline bool run_active() { return run_counter > 0; }

// Ends a run if one is active and shows the player again.
void stop_run();

void reset_run_state();
