#pragma once
// The only code that touches the terminal, the clock, signals and the process exit.
// Two backends: the ncursesw terminal for play, and a headless one for tests
// (platform/headless.h).
#include <cstdint>

// What platform_read_key gives when input has ended (closed terminal or stdin).
inline constexpr int PLATFORM_END_OF_INPUT = -1;

inline constexpr int SCREEN_ROWS = 24;
inline constexpr int SCREEN_COLUMNS = 80;

enum class open_result { ok, failed, too_small };

// Take the terminal over (raw, no echo, keypad, no escape delay); report whether it holds 80 x 24.
open_result platform_open_screen();
// Give the terminal back exactly as it was. Safe to call more than once.
void platform_close_screen();
// Show the whole 80 x 24 surface: cells are Unicode code points, 0 shows as a blank.
void platform_present(const uint16_t* cells, int cursor_row, int cursor_col);
// Next key, unechoed. Extended keys (arrows, keypad, Home, PgUp, Ins, Del...) arrive as
// 0 followed by their scan code. PLATFORM_END_OF_INPUT when input is gone.
int platform_read_key();
bool platform_key_waiting();
void platform_set_echo(bool on);

uint32_t platform_ticks_ms();
void platform_sleep_ms(int milliseconds);
int64_t platform_time_seconds();
// Runs the user's shell and waits for it; false when none could be started.
bool platform_run_shell();
void platform_write_bell();

// Every exit of the program goes through here. Under the headless backend it throws
// platform_exit_event so a test can catch the end of the program.
[[noreturn]] void platform_exit(int status);
struct platform_exit_event {
    int status;
};
