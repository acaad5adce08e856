#pragma once
// The one shut-down sequence every ending after the screen is up goes through.

// The shut-down sequence has begun: its own questions are answered, not a second one begun.
extern int shut_down_running;

// Clears the message line, discards keys, holds interrupts off, shows the tombstone and
// records the score when a game was in progress, gives the terminal back, exits with 0.
[[noreturn]] void shut_down();

void reset_shut_down_state();
