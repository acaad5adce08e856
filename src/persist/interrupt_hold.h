#pragma once
// Whether the break key and the floating-point fault are served as they come. The save, the
// restore and the shut-down hold them off while they work on the game's files; the handler
// then only counts what arrives.

// -1 while interrupts are served; 0 while they are held off; the signal's number while its
// handler runs.
extern int signal_state;

// Interrupts are only counted from here on; a signal being handled stays so.
void hold_interrupts_off();
// Interrupts are served again, unless a signal's handler is the one running.
void release_interrupts();

void reset_interrupt_hold_state();
