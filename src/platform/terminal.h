#pragma once
// The real terminal through ncursesw. Only platform.cpp calls these, the watcher of a recorded
// game (replay_watch.cpp), and the tests and benchmarks that drive curses on a file or a pipe.
#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

// The one line to print when the game cannot be played here (standard input or output is
// not a terminal, TERM is unset or unknown, the terminal cannot place its cursor); nullptr
// when it can. Looks only: the terminal is not touched.
const char* terminal_refusal();
// Takes the player's terminal over (standard input and output, $TERM).
open_result terminal_open();
// Takes curses over on these streams as a terminal of that type (nullptr for $TERM), without
// asking whether they are a terminal at all.
open_result terminal_open_on(std::FILE* output, std::FILE* input, const char* terminal_type);
void terminal_close();
// Sends the cells that changed since the last present (every cell, on a cleared screen, after
// a repaint request, a resize or the first present) and places the cursor, in one write().
void terminal_present(const uint16_t* cells, int cursor_row, int cursor_col);
// The write() calls the screen has taken since the terminal was opened.
long terminal_write_count();
// A key, or PLATFORM_END_OF_INPUT, or PLATFORM_KEY_INTERRUPTED when a signal cut the wait.
int terminal_read_key();
inline constexpr int PLATFORM_KEY_INTERRUPTED = -2;
bool terminal_key_shifted();
bool terminal_key_waiting();
void terminal_set_echo(bool on);
void terminal_repaint_all();
bool terminal_run_shell();
// Puts the terminal back as it was found with nothing but calls that are safe inside a signal
// handler: for a signal that ends the program while the game has the screen.
void terminal_restore_in_signal();
// Installs a signal action that lets file reads and writes carry on across the signal (the key
// wait in poll comes back at once anyway).
void install_signal_action(int sig, void (*action)(int));
// Text for the plain console; held back while the game has the screen.
void terminal_write_plain(const char* text, bool error_stream);
