#pragma once
// The command being carried out, as the key reader, the message line and the prompts that
// serve it see it: how often it is still to be repeated, whether this is a repeat, whether it
// took game time, and the direction it was last given.
#include <cstdint>

// Times the current command is still to be repeated; every key read and every new message
// sets it to 0.
extern int repeat_count;
// The current action repeats a counted command; direction prompts reuse the last answer.
extern int repeat_in_progress;
// The command just carried out used no game time (an escaped prompt, a refused action).
extern int no_time_taken;
// The last direction accepted by get_direction; a repeated command reuses it.
extern int8_t last_direction;

void reset_command_state();
