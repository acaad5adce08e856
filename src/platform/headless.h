#pragma once
// A pretend terminal for tests: keys come from a queue (an empty queue is end of input),
// the last presented screen can be read back, the clock is a counter that sleeping
// advances, and the process exit is thrown as platform_exit_event.
#include <cstdint>
#include <string>

#include "platform/platform.h"

// What the next platform_open_screen reports.
extern open_result headless_open_result;
// What platform_run_shell reports.
extern bool headless_shell_works;
// Keys reach the game only as it reads them, never as typed-ahead keys waiting in the queue,
// so nothing a key check or a flush does can see or discard them.
extern bool headless_keys_arrive_when_read;
// Where keys come from once the queue is empty: an automatic player answers each read with
// the key it chooses (PLATFORM_END_OF_INPUT ends the input). Unset, an empty queue is the
// end of input. Its keys are never waiting: each is chosen only when the game reads it.
extern int (*headless_key_source)();
extern int headless_shell_runs;

extern int headless_bell_count;
extern int headless_present_count;
extern int headless_full_repaints; // asked for by platform_repaint_all
extern int headless_cursor_row, headless_cursor_col; // as last presented
extern bool headless_screen_open;
extern bool headless_echo_on;
extern uint32_t headless_ticks;   // milliseconds; advanced only by platform_sleep_ms
extern int64_t headless_clock_seconds;
extern std::string headless_stdout, headless_stderr;
// What platform_stdout_is_terminal reports (true unless a test says otherwise).
extern bool headless_stdout_is_terminal;

void headless_push_key(int key, bool shifted = false);
void headless_push_end_of_input();
int headless_keys_waiting();

// The last presented screen, one row: code points below 256 as the byte of that value,
// others as '?', 0 cells as blanks; trailing blanks kept.
std::string headless_presented_row(int row);
// The whole last presented screen, SCREEN_ROWS * SCREEN_COLUMNS cells.
const uint16_t* headless_presented_cells();

// Keeping the screens shown costs more than drawing them, so it is off until a test asks for
// it; a reset turns it off again and forgets the screens kept.
void headless_record_history(bool on);
// Whether a text appeared within one row of any of the last 256 different screens presented
// since the history was turned on; prompts that are gone again by the time a call returns can
// be checked this way. Asking with the history off is a mistake in the test and throws
// std::logic_error, so that a check for a text never shown cannot pass by default.
bool headless_text_was_shown(const std::string& text);

// Runs what the platform has set up for the signal, as its arrival would: a noted break, a
// noted hang-up or termination, the game's handler, or the end of the program (thrown as
// platform_exit_event with 128 + the signal) where the system's default would end it.
void headless_deliver_signal(int sig);
// What the handler for a signal is: 0 default, 1 ignored, 2 caught by handler.
int headless_signal_disposition(int sig);
platform_signal_handler headless_signal_handler(int sig);

void reset_headless_state();

// The backend itself, called through platform.h.
int headless_read_key();
void headless_present(const uint16_t* cells, int cursor_row, int cursor_col);
extern bool headless_last_key_shifted;
