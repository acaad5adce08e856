#pragma once
// Whether the player is running, as every part sees it: the view hides a running player
// unless the options say otherwise, and whatever disturbs the player ends the run. The run
// command, which steps and steers a run, is actions/running.h.
#include <cstdint>

struct run_state_record {
    // 0 when not running, otherwise 1 + the steps taken since the run began.
    int32_t counter = 0;
    // The run command's steering: the direction of the next step and of the last one, and how
    // the surroundings looked when the run began (open ground, or walls on either side).
    int direction = 0;
    int previous_direction = 0;
    bool open_area = false;
    bool break_left = false;
    bool break_right = false;
};
extern run_state_record run_state;

inline bool run_active() { return run_state.counter > 0; }

// Ends a run if one is active and shows the player again.
void stop_run();
