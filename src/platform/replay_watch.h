#pragma once
// Watching a recorded game in the terminal: the game is replayed headless, and before each
// key of the log is served, the screen it has presented is shown on the real terminal through
// the curses backend and the watcher waits a while. The watcher's own keys come from the
// terminal, the game's from the log: '+' or 'f' faster, '-' or 's' slower, space or 'p' to
// pause and go on, 'q' (or Escape, or the break key) to stop.

// Takes the terminal; false (with a message on standard error) when it cannot be had.
bool watch_open(int delay_ms);
// Shows the screen the game last presented, then waits the delay (or while paused); false
// when the watcher asked to stop.
bool watch_next_key();
// The replay is over: its last screen stays up until a key is pressed, then the terminal is
// given back. With stopped, the watcher has stopped it already and nothing is waited for.
void watch_close(bool stopped);
