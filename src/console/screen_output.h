#pragma once
// The game's screen vocabulary on top of the main window: text at a row and column,
// clearing, the bell, pauses, a kept copy of the screen, and opening and giving back the
// console. Row 0 is the message line (console/message_line.h): writing there with its
// pending message in mind is the message line's.
#include "console/screen_window.h"

struct screen_output_state_record {
    // Set by flush_output, ring_bell and read_key; other parts clear it and test it.
    int screen_changed = 0;
    // A message is on row 0 that the player has not yet acknowledged.
    int message_pending = 0;
    // The console has been set up and not yet given back.
    int terminal_ready = 0;
    // A copy of the whole screen kept while something else is shown.
    screen_window save_area;
};
extern screen_output_state_record screen_output_state;

// Opens the console and both windows; a terminal that cannot be had or is too small ends
// the program with status 1.
void screen_setup();
// Shows the last screen for two seconds and hands the terminal back.
void restore_console();
// Ends the program through on_program_end (console/console_hooks.h), then gives the
// console back.
[[noreturn]] void end_program();

// Writes text at (row, column), cut at column 79; a text that does not fit is refused and
// reported on the message line.
void put_buffer(const char* text, int row, int column);
// Clears every row from this one to the bottom of the screen.
void clear_from_row(int row);

// A write that does not fit the screen changes nothing but this report on row 0 (format
// takes the row and the column), over any pending message; play goes on.
void report_screen_error(const char* format, int row, int column);

void flush_output();
void ring_bell();
void screen_to_save_area();
void screen_from_save_area();
// Waits the seconds with the screen as it is.
void delay(int seconds);
