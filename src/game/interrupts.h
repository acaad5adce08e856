#pragma once
// The break key and the floating-point exception: the suicide question during play, a panic
// save, the end of the program otherwise. While saving, restoring or shutting down the break
// key is only counted, and the floating-point fault ends the program at once.

// Signals that arrived while interrupts were held off, for the whole run.
extern int held_interrupts;

void on_signal(int sig);
// What a key read gives once input has ended: escape while an unsaved character plays, so
// that every prompt unwinds and the game gets saved; after a hundred of them, or with no
// game to save, the game ends.
int end_of_input_reached();
// Installs on_signal for the break key and the floating-point exception.
void install_interrupt_handler();

void reset_interrupt_state();
