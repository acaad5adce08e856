#include "console/command_state.h"

int repeat_count;
int repeat_in_progress;
int no_time_taken;
int8_t last_direction;

void reset_command_state() {
    repeat_count = 0;
    repeat_in_progress = 0;
    no_time_taken = 0;
    last_direction = 0;
}
