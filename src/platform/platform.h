#pragma once
// The only code that touches the terminal, the clock, signals, the standard streams and the
// process exit. Two backends: the ncursesw terminal for play (platform/terminal.h), and a
// headless one for tests (platform/headless.h). Headless is the start value so that a test
// can never take a real terminal over by accident; the game's entry point chooses the
// terminal.
#include <cstdint>

// What platform_read_key gives when input has ended (closed terminal, hangup, EOF on stdin).
inline constexpr int PLATFORM_END_OF_INPUT = -1;

inline constexpr int SCREEN_ROWS = 24;
inline constexpr int SCREEN_COLUMNS = 80;

// PC scan codes of the extended keys, delivered as 0 followed by the code.
inline constexpr int SCAN_HOME = 71;
inline constexpr int SCAN_UP = 72;
inline constexpr int SCAN_PAGE_UP = 73;
inline constexpr int SCAN_GREY_MINUS = 74;
inline constexpr int SCAN_LEFT = 75;
inline constexpr int SCAN_CENTRE = 76;
inline constexpr int SCAN_RIGHT = 77;
inline constexpr int SCAN_GREY_PLUS = 78;
inline constexpr int SCAN_END = 79;
inline constexpr int SCAN_DOWN = 80;
inline constexpr int SCAN_PAGE_DOWN = 81;
inline constexpr int SCAN_INSERT = 82;
inline constexpr int SCAN_DELETE = 83;

// What the terminal shows while it is smaller than the game's screen.
inline constexpr const char* PLATFORM_TOO_SMALL_TEXT = "Screen too small for vorda.";

enum class platform_backend { headless, terminal };
void platform_use_backend(platform_backend backend);

enum class open_result { ok, failed, too_small };

// Take the terminal over (raw, no echo, keypad, no escape delay); report whether it holds 80 x 24.
// A terminal the game cannot be played on (standard input or output not a terminal, TERM unset
// or unknown, no cursor addressing) is refused here: one line on standard error, and the
// program ends with status 1 before anything is drawn.
// From the open on, a hang-up, termination or quit signal (SIGHUP, SIGTERM, SIGQUIT) ends the
// input: platform_read_key reports PLATFORM_END_OF_INPUT from then on, so the game ends through
// its end-of-input path; a second one gives the terminal back and ends the program at once.
open_result platform_open_screen();
// Give the terminal back exactly as it was. Safe to call more than once.
void platform_close_screen();
// Show the whole 80 x 24 surface: cells are Unicode code points, 0 shows as a blank. Only what
// changed since the last present reaches the terminal. While the terminal is smaller than
// 80 x 24 it shows PLATFORM_TOO_SMALL_TEXT instead, and the game's screen again, whole, once it
// has grown back; keys typed in between are dropped (the break key excepted).
void platform_present(const uint16_t* cells, int cursor_row, int cursor_col);
// Next key, unechoed. Extended keys (arrows, keypad, Home, PgUp, Ins, Del...) arrive as
// 0 followed by their scan code. PLATFORM_END_OF_INPUT when input is gone. ^C (3) never
// arrives: it is the break key and runs what is set for SIGNAL_INTERRUPT, as a break signal
// does; a break signal from outside is served here too, between two keys.
int platform_read_key();
// Whether a shift key was held for the last key read (known only for some extended keys on a
// terminal); whether NumLock is on (a terminal cannot tell: always false there).
bool platform_key_shifted();
bool platform_numlock_on();
bool platform_key_waiting();
void platform_set_echo(bool on);
// The next present rewrites every cell of the terminal, not only those that changed, so that
// whatever else scribbled on it is gone.
void platform_repaint_all();

uint32_t platform_ticks_ms();
void platform_sleep_ms(int milliseconds);
int64_t platform_time_seconds();
// Runs the user's shell ($COMSPEC, else $SHELL) with the terminal handed back, and waits for
// it; false when none could be started.
bool platform_run_shell();
void platform_write_bell();

// Whether standard output is a terminal (and not a pipe or a file).
bool platform_stdout_is_terminal();
// Text for the plain console (before the screen is up or after it is given back).
void platform_write_stdout(const char* text);
void platform_write_stderr(const char* text);

// The signals the game handles itself.
extern const int SIGNAL_INTERRUPT;     // the break key (SIGINT)
extern const int SIGNAL_FLOATING_POINT; // SIGFPE
using platform_signal_handler = void (*)(int);
void platform_catch_signal(int sig, platform_signal_handler handler);
void platform_ignore_signal(int sig);
void platform_default_signal(int sig);

// Every exit of the program goes through here. Under the headless backend it throws
// platform_exit_event so a test can catch the end of the program.
[[noreturn]] void platform_exit(int status);
struct platform_exit_event {
    int status;
};

void reset_platform_state();
