#pragma once
// The game's screen vocabulary on top of the main window: text at a row and column, map
// symbols at dungeon positions, clearing, the bell, a kept copy of the screen, the reduced
// and the shell escape. Row 0 is the message line (console/message_line.h).
#include "console/screen_window.h"

// Set by flush_output, ring_bell and read_key; other parts clear it and test it.
extern int screen_changed;
// The console has been set up and not yet given back.
extern int terminal_ready;
// A copy of the whole screen kept while something else is shown.
extern screen_window save_area;

// Opens the console and both windows; a terminal that cannot be had or is too small ends
// the program with status 1.
void screen_setup();
// Shows the last screen for two seconds and hands the terminal back.
void restore_console();

// Writes text at (row, column), cut at column 79; a text that does not fit is refused and
// reported on the message line.
void put_buffer(const char* text, int row, int column);
// Clears the line from (row, column), then writes text there; on row 0 a pending message
// is first acknowledged.
void show_at(const char* text, int row, int column);
void clear_line_from(int row, int column);
// Clears every row from this one to the bottom of the screen.
void clear_from_row(int row);
void clear_screen_all();

// A write that does not fit the screen changes nothing but this report on row 0 (format
// takes the row and the column); play goes on.
void report_screen_error(const char* format, int row, int column);

void flush_output();
void ring_bell();
void screen_to_save_area();
void screen_from_save_area();

// Runs the player's shell ($COMSPEC, else $SHELL) and comes back to the game.
void shell_escape();

// Main window, save area, message line and flags back to their start values.
void reset_console_state();
