#include "platform/platform.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"
#include "platform/key_log.h"
#include "platform/terminal.h"

namespace {

platform_backend active_backend = platform_backend::headless;

bool is_terminal() { return active_backend == platform_backend::terminal; }

constexpr int MAX_SIGNAL = 65;

// What the game asked for each signal. On the terminal the break key is not run inside the
// signal itself: it is noted and served between two key reads, so the handler never cuts into
// the middle of a screen update.
enum disposition { DISPOSITION_DEFAULT, DISPOSITION_IGNORED, DISPOSITION_CAUGHT };
disposition dispositions[MAX_SIGNAL];
platform_signal_handler handlers[MAX_SIGNAL];
// The action installed for each signal (nullptr: none, the system's default), kept so that the
// headless backend can run what a signal would.
void (*actions[MAX_SIGNAL])(int);
volatile sig_atomic_t break_pending;
// A hang-up, termination or quit signal seen: input has ended from then on.
volatile sig_atomic_t ending_signal;

void set_action(int sig, void (*action)(int)) {
    actions[sig] = action;
    if (is_terminal()) install_signal_action(sig, action == nullptr ? SIG_DFL : action);
}

// A signal that ends the program: the terminal is given back first, then the signal does what
// it normally would. Runs inside a signal handler, so only calls that are safe there.
void die_by_signal(int sig) {
    if (!is_terminal()) platform_exit(128 + sig);
    terminal_restore_in_signal();
    signal(sig, SIG_DFL);
    raise(sig); // inside the handler the signal is held until the handler returns
}

void note_break(int) { break_pending = 1; }

// The game is ended as at the end of its input, between two key reads, so that it goes through
// its own ending (and saves); a second such signal is not waited for.
void note_ending_signal(int sig) {
    if (ending_signal != 0) die_by_signal(sig);
    ending_signal = sig;
}

void catch_ending_signals() {
    for (int sig : {SIGHUP, SIGTERM, SIGQUIT}) set_action(sig, note_ending_signal);
}

void run_break_handler() {
    break_pending = 0;
    switch (dispositions[SIGINT]) {
    case DISPOSITION_CAUGHT:
        handlers[SIGINT](SIGINT);
        break;
    case DISPOSITION_DEFAULT:
        die_by_signal(SIGINT);
        platform_exit(128 + SIGINT);
    case DISPOSITION_IGNORED:
        break;
    }
}

int read_backend_key() { return is_terminal() ? terminal_read_key() : headless_read_key(); }

} // namespace

const int SIGNAL_INTERRUPT = SIGINT;
const int SIGNAL_FLOATING_POINT = SIGFPE;

void platform_use_backend(platform_backend backend) { active_backend = backend; }

open_result platform_open_screen() {
    open_result result = headless_open_result;
    if (is_terminal()) {
        if (const char* refusal = terminal_refusal()) {
            platform_write_stderr(refusal);
            platform_exit(1);
        }
        result = terminal_open();
    } else {
        headless_screen_open = result == open_result::ok;
    }
    if (result == open_result::ok) catch_ending_signals();
    return result;
}

void platform_close_screen() {
    if (is_terminal())
        terminal_close();
    else
        headless_screen_open = false;
}

void platform_present(const uint16_t* cells, int cursor_row, int cursor_col) {
    if (is_terminal()) {
        terminal_present(cells, cursor_row, cursor_col);
        return;
    }
    headless_present(cells, cursor_row, cursor_col);
}

namespace {

bool replayed_key_shifted;

int replayed_key() {
    for (;;) {
        int key = 0;
        if (key_log_next_read(key, replayed_key_shifted) == replayed_read::break_key) {
            run_break_handler();
            continue;
        }
        return key;
    }
}

} // namespace

int platform_read_key() {
    if (key_log_replaying()) return replayed_key();
    for (;;) {
        if (ending_signal) {
            key_log_note_key(PLATFORM_END_OF_INPUT, false);
            return PLATFORM_END_OF_INPUT;
        }
        if (break_pending) {
            key_log_note_break();
            run_break_handler();
            continue;
        }
        int key = read_backend_key();
        if (key == PLATFORM_KEY_INTERRUPTED) continue; // a signal cut the wait: serve it and read again
        // With the terminal in raw mode the break key arrives as ^C; it acts as the
        // interrupt signal does.
        if (key == 3) {
            key_log_note_break();
            run_break_handler();
            continue;
        }
        key_log_note_key(key, platform_key_shifted());
        return key;
    }
}

bool platform_key_shifted() {
    if (key_log_replaying()) return replayed_key_shifted;
    if (is_terminal()) return terminal_key_shifted();
    return headless_last_key_shifted;
}

bool platform_numlock_on() { return false; }

bool platform_key_waiting() {
    if (key_log_replaying()) return key_log_next_waiting();
    if (ending_signal) return false;
    bool waiting = is_terminal() ? terminal_key_waiting()
                                 : !headless_keys_arrive_when_read && headless_keys_waiting() > 0;
    if (waiting) key_log_note_waiting();
    return waiting;
}

void platform_set_echo(bool on) {
    if (is_terminal())
        terminal_set_echo(on);
    else
        headless_echo_on = on;
}

void platform_repaint_all() {
    if (is_terminal())
        terminal_repaint_all();
    else
        ++headless_full_repaints;
}

uint32_t platform_ticks_ms() {
    if (!is_terminal()) return headless_ticks;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void platform_sleep_ms(int milliseconds) {
    if (milliseconds <= 0) return;
    if (!is_terminal()) {
        headless_ticks += static_cast<uint32_t>(milliseconds);
        return;
    }
    timespec ts{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

int64_t platform_time_seconds() {
    if (key_log_replaying()) return key_log_next_time();
    int64_t seconds = is_terminal() ? static_cast<int64_t>(time(nullptr)) : headless_clock_seconds;
    key_log_note_time(seconds);
    return seconds;
}

bool platform_run_shell() {
    if (is_terminal()) return terminal_run_shell();
    ++headless_shell_runs;
    return headless_shell_works;
}

void platform_write_bell() {
    if (!is_terminal()) {
        ++headless_bell_count;
        return;
    }
    ssize_t written = write(STDOUT_FILENO, "\a", 1);
    (void)written;
}

bool platform_stdout_is_terminal() {
    if (!is_terminal()) return headless_stdout_is_terminal;
    return isatty(STDOUT_FILENO) == 1;
}

void platform_write_stdout(const char* text) {
    if (!is_terminal()) {
        headless_stdout += text;
        return;
    }
    terminal_write_plain(text, false);
}

void platform_write_stderr(const char* text) {
    if (!is_terminal()) {
        headless_stderr += text;
        return;
    }
    terminal_write_plain(text, true);
}

void platform_catch_signal(int sig, platform_signal_handler handler) {
    if (sig <= 0 || sig >= MAX_SIGNAL) return;
    dispositions[sig] = DISPOSITION_CAUGHT;
    handlers[sig] = handler;
    // the floating-point fault cannot wait: it is served where it happens
    set_action(sig, sig == SIGINT ? note_break : handler);
}

void platform_ignore_signal(int sig) {
    if (sig <= 0 || sig >= MAX_SIGNAL) return;
    dispositions[sig] = DISPOSITION_IGNORED;
    set_action(sig, SIG_IGN);
}

void platform_default_signal(int sig) {
    if (sig <= 0 || sig >= MAX_SIGNAL) return;
    dispositions[sig] = DISPOSITION_DEFAULT;
    set_action(sig, die_by_signal);
}

int headless_signal_disposition(int sig) {
    if (sig <= 0 || sig >= MAX_SIGNAL) return 0;
    return static_cast<int>(dispositions[sig]);
}

void headless_deliver_signal(int sig) {
    if (sig <= 0 || sig >= MAX_SIGNAL || actions[sig] == SIG_IGN) return;
    if (actions[sig] == nullptr) platform_exit(128 + sig); // what the system's default does
    actions[sig](sig);
}

platform_signal_handler headless_signal_handler(int sig) {
    if (sig <= 0 || sig >= MAX_SIGNAL || dispositions[sig] != DISPOSITION_CAUGHT) return nullptr;
    return handlers[sig];
}

void platform_exit(int status) {
    if (!is_terminal()) throw platform_exit_event{status};
    std::exit(status); // the terminal is given back by the exit handler
}

void reset_platform_state() {
    for (int i = 0; i < MAX_SIGNAL; ++i) {
        dispositions[i] = DISPOSITION_DEFAULT;
        handlers[i] = nullptr;
        actions[i] = nullptr;
    }
    break_pending = 0;
    ending_signal = 0;
    replayed_key_shifted = false;
    reset_key_log_state();
    reset_headless_state();
}
