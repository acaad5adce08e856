/*
 * Keeps one flag, not a count: a single release ends nested holds.
 */
#include "persist/interrupt_hold.h"

int signal_state = -1;

void hold_interrupts_off() {
    if (signal_state < 0) signal_state = 0;
}

void release_interrupts() {
    if (signal_state == 0) signal_state = -1;
}

void reset_interrupt_hold_state() { signal_state = -1; }
