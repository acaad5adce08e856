#pragma once
// The command being carried out, as the key reader, the message line and the prompts that
// serve it see it: how often it is still to be repeated, whether this is a repeat, whether it
// took game time, and the direction it was last given.
#include <cstdint>

struct command_state_record {
    // Times the current command is still to be repeated; every key read and every new message
    // sets it to 0.
    int repeat_count = 0;
    // The current action repeats a counted command; direction prompts reuse the last answer.
    int repeat_in_progress = 0;
    // The command just carried out used no game time (an escaped prompt, a refused action).
    int no_time_taken = 0;
    // The last direction accepted by get_direction; a repeated command reuses it.
    int8_t last_direction = 0;
};
extern command_state_record command_state;

// The count given with the command, used up; 0 without one.
inline int take_repeat_count() {
    const int count = command_state.repeat_count;
    command_state.repeat_count = 0;
    return count;
}
