#pragma once
// What the terminal is sent. The game's screen goes out as the bytes that bring the terminal
// from the picture it shows to the cells presented: only the cells that differ, the cheapest
// cursor moves the terminal's description offers in place of runs of blanks, a clear to the
// end of the line where a line now ends in blanks. Everything one present sends goes out in
// one write(). Only terminal.cpp calls these, once curses has set the terminal up.
#include <cstdint>

// Looks the terminal's capabilities up (the terminal curses has just opened) and writes to fd
// from now on; the picture is unknown, so the first present clears the screen.
void output_open(int fd);
// The terminal may show anything now (a repaint request, a resize, a shell): the next present
// clears it and draws every cell.
void output_forget_picture();
// Brings the terminal to these cells (code points, 0 a blank) with the cursor there, on a
// terminal of that many rows and columns (the game's screen in its top-left corner).
void output_present(const uint16_t* cells, int cursor_row, int cursor_col, int terminal_rows, int terminal_columns);
// Clears the terminal and shows one line at its top-left corner; the picture is unknown after.
void output_show_line(const char* text);
// Shows a key typed while echo is on at the cursor, as a terminal's own echo would.
void output_echo(int key);
// Sends a capability (by its terminfo name) at once, when the terminal has it.
void output_capability(const char* name);
// The write() calls made to the terminal since output_open.
long output_write_count();
