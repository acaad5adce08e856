#pragma once
// The real terminal through ncursesw. Only platform.cpp calls these.
#include <cstdint>

#include "platform/platform.h"

open_result terminal_open();
void terminal_close();
void terminal_present(const uint16_t* cells, int cursor_row, int cursor_col);
int terminal_read_key();
bool terminal_key_shifted();
bool terminal_key_waiting();
void terminal_set_echo(bool on);
void terminal_repaint_all();
bool terminal_run_shell();
// A signal whose default action ends the process: the terminal is given back first, then the
// signal does what it normally would.
void terminal_die_cleanly(int sig);
// Installs a signal action that lets file reads and writes carry on across the signal (the key
// wait in poll comes back at once anyway).
void install_signal_action(int sig, void (*action)(int));
// Text for the plain console; held back while the game has the screen.
void terminal_write_plain(const char* text, bool error_stream);
