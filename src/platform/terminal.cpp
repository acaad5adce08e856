#include "platform/terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <wctype.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/terminal_keys.h"
#include "platform/terminal_output.h"

namespace {

constexpr int SCREEN_CELLS = SCREEN_ROWS * SCREEN_COLUMNS;

SCREEN* game_screen;
bool screen_open;
volatile sig_atomic_t screen_taken; // what a signal handler may look at
bool exit_handler_registered;
int input_fd = STDIN_FILENO;
int output_fd = STDOUT_FILENO;
bool have_saved_modes;
termios saved_modes;
bool input_ended;

// What leaves the game's screen mode (attributes, cursor, keypad, the other screen), worked
// out when the terminal is taken over so that a signal handler can send it as it is.
char leave_sequence[256];
std::size_t leave_length;

// --- the screen ---------------------------------------------------------------------------

// The cells and cursor of the last present, kept for a terminal too small to show them and
// for a repaint after a resize or a shell.
uint16_t presented[SCREEN_CELLS];
int presented_row = -1, presented_col = -1;
// The terminal has shrunk below the game's screen: only the message is on view, presents are
// kept for when it grows again, and keys typed at a screen that cannot be seen are dropped.
bool too_small;
// Keys are read through a pad of their own: reading never makes curses draw, so everything on
// the terminal is what terminal_output sent.
WINDOW* key_pad;
bool echo_on;
bool after_extended_prefix;

void show_presented_screen() {
    if (presented_row >= 0) output_present(presented, presented_row, presented_col, LINES, COLS);
}

// After a resize: the message while the terminal is too small, otherwise the game's screen
// again, every cell of it, whatever the terminal made of its old picture.
void fit_to_new_size() {
    too_small = LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS;
    if (too_small) {
        output_show_line(PLATFORM_TOO_SMALL_TEXT);
        return;
    }
    output_forget_picture();
    show_presented_screen();
}

// --- keys -----------------------------------------------------------------------------------

// Keys read from curses and not yet handed over; an extended key is two of them, 0 and its
// scan code.
struct queued_key {
    int key;
    bool shifted;
};
constexpr int MAX_QUEUED = 32;
queued_key queued_keys[MAX_QUEUED];
int queued_count;
bool last_key_shifted;
int named_key_codes[NAMED_KEY_COUNT];

// The rest of an escape sequence may arrive a moment after its start.
constexpr int ESCAPE_REST_WAIT_MS = 20;

void look_up_named_keys() {
    for (int i = 0; i < NAMED_KEY_COUNT; ++i) {
        named_key_codes[i] = -1;
        char* sequence = tigetstr(named_keys[i].capability);
        if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
        int code = key_defined(sequence);
        if (code > 0) named_key_codes[i] = code;
    }
}

void queue_key(int key, bool shifted) {
    if (queued_count < MAX_QUEUED) queued_keys[queued_count++] = {key, shifted};
}

void queue_terminal_key(const terminal_key& k) {
    if (k.scan_code != 0) {
        queue_key(0, k.shifted);
        queue_key(k.scan_code, k.shifted);
    } else {
        queue_key(k.plain, k.shifted);
    }
}

// One key from curses, waiting at most that long (0: only one already there; -1: as long as
// it takes); false when none came.
bool next_curses_key(int wait_ms, int& got, wint_t& ch) {
    wtimeout(key_pad, wait_ms);
    errno = 0;
    ch = 0;
    got = wget_wch(key_pad, &ch);
    return got != ERR;
}

// An escape starts the keypad and cursor keys curses does not know on this terminal. They are
// decoded only when the rest of the sequence is already there, so that a lone escape counts
// at once; bytes that make no key go back to be read as the keys they are.
void take_escape() {
    int bytes[LONGEST_ESCAPE_SEQUENCE];
    int count = 0;
    terminal_key key{};
    int used = 0;
    escape_match match = escape_match::incomplete;
    int other_got = ERR;
    wint_t other = 0;
    while (match == escape_match::incomplete && count < LONGEST_ESCAPE_SEQUENCE) {
        int got = ERR;
        wint_t ch = 0;
        if (!next_curses_key(count == 0 ? 0 : ESCAPE_REST_WAIT_MS, got, ch)) break;
        if (got == KEY_CODE_YES || ch > 127) {
            other_got = got;
            other = ch;
            break;
        }
        bytes[count++] = static_cast<int>(ch);
        match = decode_escape_sequence(bytes, count, key, used);
    }
    if (match == escape_match::key) {
        queue_terminal_key(key);
        return;
    }
    if (match == escape_match::ignored) return;
    queue_key(27, false);
    // back in the order they came: curses hands back the last one pushed first
    if (other_got == KEY_CODE_YES)
        ungetch(static_cast<int>(other));
    else if (other_got != ERR)
        unget_wch(static_cast<wchar_t>(other));
    for (int i = count - 1; i >= 0; --i) unget_wch(static_cast<wchar_t>(bytes[i]));
}

void take_key(int got, wint_t ch) {
    if (got == KEY_CODE_YES) {
        if (ch == KEY_RESIZE) {
            fit_to_new_size();
            return;
        }
        terminal_key key{};
        if (!too_small && key_of_curses_code(static_cast<int>(ch), named_key_codes, key)) queue_terminal_key(key);
        return;
    }
    // the break key still counts at a screen too small to play on: it is the way out
    if (too_small && ch != 3) return;
    if (ch == 27) {
        take_escape();
        return;
    }
    if (ch > 255) return; // the game's keys are 8-bit
    queue_key(static_cast<int>(ch), false);
}

int take_queued_key() {
    queued_key k = queued_keys[0];
    for (int i = 1; i < queued_count; ++i) queued_keys[i - 1] = queued_keys[i];
    --queued_count;
    last_key_shifted = k.shifted;
    // the scan code after an extended key's 0 is no character typed
    if (echo_on && !after_extended_prefix) output_echo(k.key);
    after_extended_prefix = k.key == 0;
    return k.key;
}

bool input_gone() { return input_ended || !screen_open; }

// Takes every key curses can give without waiting into the queue, leaving room for the
// longest key an escape can bring.
void take_ready_keys() {
    while (queued_count <= MAX_QUEUED - 2 - LONGEST_ESCAPE_SEQUENCE) {
        int got = ERR;
        wint_t ch = 0;
        if (!next_curses_key(0, got, ch)) return;
        take_key(got, ch);
    }
}

// --- taking the terminal over and giving it back --------------------------------------------

const char* capability(const char* name) {
    char* text = tigetstr(name);
    return text == nullptr || text == reinterpret_cast<char*>(-1) ? nullptr : text;
}

void note_leave_sequence() {
    leave_length = 0;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
        const char* text = capability(name);
        for (; text != nullptr && *text != 0; ++text) {
            if (text[0] == '$' && text[1] == '<') { // a padding delay, not for the terminal
                while (*text != 0 && *text != '>') ++text;
                if (*text == 0) break;
                continue;
            }
            if (leave_length < sizeof leave_sequence) leave_sequence[leave_length++] = *text;
        }
    }
}

// Plain-console text written while the game has the screen waits until the terminal is
// handed back, so that it is not lost with the game's screen.
constexpr int HELD_TEXT_SIZE = 2048;
char held_stdout[HELD_TEXT_SIZE];
char held_stderr[HELD_TEXT_SIZE];

void hold_text(char* held, const char* text) {
    std::size_t used = std::strlen(held);
    std::size_t n = std::strlen(text);
    if (n > HELD_TEXT_SIZE - 1 - used) n = HELD_TEXT_SIZE - 1 - used;
    std::memcpy(held + used, text, n);
    held[used + n] = 0;
}

void release_text(char* held, std::FILE* stream) {
    if (held[0] == 0) return;
    std::fputs(held, stream);
    std::fflush(stream);
    held[0] = 0;
}

// The command interpreter the player named: COMSPEC where it is set, as the game has always
// looked for it, otherwise the login shell. Nothing when neither is set.
const char* player_shell() {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != 0) return value;
    }
    return nullptr;
}

} // namespace

const char* terminal_refusal() {
    static char refusal[160];
    if (!isatty(STDIN_FILENO)) return "vorda is played in a terminal: its standard input is not one.\n";
    if (!isatty(STDOUT_FILENO)) return "vorda is played in a terminal: its standard output is not one.\n";
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == 0) return "vorda needs TERM to name the terminal type.\n";
    int error = 0;
    if (setupterm(type, STDOUT_FILENO, &error) != OK) {
        std::snprintf(refusal, sizeof refusal, "vorda does not know the terminal type TERM=%.64s.\n", type);
        return refusal;
    }
    const bool places_cursor = capability("cup") != nullptr;
    del_curterm(cur_term);
    if (places_cursor) return nullptr;
    std::snprintf(refusal, sizeof refusal, "vorda needs a terminal that can place the cursor; TERM=%.64s cannot.\n", type);
    return refusal;
}

open_result terminal_open() { return terminal_open_on(stdout, stdin, nullptr); }

open_result terminal_open_on(std::FILE* output, std::FILE* input, const char* terminal_type) {
    if (screen_open) return open_result::ok;
    std::setlocale(LC_ALL, "");
    input_fd = fileno(input);
    output_fd = fileno(output);
    have_saved_modes = tcgetattr(input_fd, &saved_modes) == 0;
    set_escdelay(0);
    game_screen = newterm(terminal_type, output, input);
    if (game_screen == nullptr) return open_result::failed;
    set_term(game_screen);
    screen_open = true;
    input_ended = false;
    too_small = false;
    echo_on = false;
    after_extended_prefix = false;
    queued_count = 0;
    presented_row = presented_col = -1;
    if (!exit_handler_registered) {
        std::atexit(terminal_close);
        exit_handler_registered = true;
    }
    if (LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS) {
        terminal_close();
        return open_result::too_small;
    }
    raw();
    noecho();
    nonl();
    key_pad = newpad(1, 1);
    if (key_pad == nullptr) {
        terminal_close();
        return open_result::failed;
    }
    keypad(key_pad, TRUE);
    meta(key_pad, TRUE);
    intrflush(key_pad, FALSE);
    set_escdelay(0);
    curs_set(1);
    look_up_named_keys();
    note_leave_sequence();
    output_open(output_fd);
    screen_taken = 1;
    return open_result::ok;
}

void terminal_close() {
    if (!screen_open) return;
    screen_taken = 0;
    screen_open = false;
    endwin();
    if (have_saved_modes) tcsetattr(input_fd, TCSADRAIN, &saved_modes);
    if (key_pad != nullptr) delwin(key_pad);
    key_pad = nullptr;
    delscreen(game_screen);
    game_screen = nullptr;
    std::fflush(stdout);
    release_text(held_stdout, stdout);
    release_text(held_stderr, stderr);
}

void terminal_restore_in_signal() {
    if (!screen_taken) return;
    screen_taken = 0;
    ssize_t written = write(output_fd, leave_sequence, leave_length);
    (void)written;
    if (have_saved_modes) tcsetattr(input_fd, TCSANOW, &saved_modes);
}

void terminal_present(const uint16_t* cells, int cursor_row, int cursor_col) {
    if (!screen_open) return;
    if (cursor_row >= SCREEN_ROWS) {
        cursor_row = SCREEN_ROWS - 1;
        cursor_col = SCREEN_COLUMNS - 1;
    }
    std::memcpy(presented, cells, sizeof presented);
    presented_row = cursor_row;
    presented_col = cursor_col;
    if (!too_small) output_present(cells, cursor_row, cursor_col, LINES, COLS);
}

int terminal_read_key() {
    for (;;) {
        if (queued_count > 0) return take_queued_key();
        if (input_gone()) return PLATFORM_END_OF_INPUT;
        take_ready_keys();
        if (queued_count > 0) continue;
        // Wait in poll rather than inside curses, so that a signal brings the wait back.
        pollfd pfd{input_fd, POLLIN, 0};
        int ready = poll(&pfd, 1, -1);
        if (ready < 0) {
            if (errno == EINTR) return PLATFORM_KEY_INTERRUPTED;
            input_ended = true;
            continue;
        }
        if (!(pfd.revents & POLLIN)) {
            input_ended = true; // hangup or error without anything left to read
            continue;
        }
        int got = ERR;
        wint_t ch = 0;
        if (!next_curses_key(-1, got, ch)) {
            if (errno == EINTR) return PLATFORM_KEY_INTERRUPTED;
            input_ended = true; // readable yet no key: the input is closed
            continue;
        }
        take_key(got, ch);
    }
}

bool terminal_key_shifted() { return last_key_shifted; }

void terminal_write_plain(const char* text, bool error_stream) {
    if (screen_open) {
        hold_text(error_stream ? held_stderr : held_stdout, text);
        return;
    }
    std::FILE* stream = error_stream ? stderr : stdout;
    std::fputs(text, stream);
    std::fflush(stream);
}

bool terminal_key_waiting() {
    if (queued_count == 0 && !input_gone()) take_ready_keys();
    return queued_count > 0;
}

void terminal_set_echo(bool on) { echo_on = on; }

void terminal_repaint_all() {
    if (screen_open) output_forget_picture();
}

long terminal_write_count() { return screen_open ? output_write_count() : 0; }

bool terminal_run_shell() {
    const char* shell = player_shell();
    if (shell == nullptr) return false;
    // The shell runs on the game's screen, below the line that says how to come back, with the
    // terminal's own modes and keys restored; leaving curses altogether would switch to the
    // other screen and hide that line.
    if (screen_open) {
        def_prog_mode();
        output_capability("rmkx");
        std::fflush(stdout);
        reset_shell_mode();
    }
    // A pipe closed by a successful exec tells the two failures apart: the shell could not be
    // started, or it ran and ended with some status.
    int report[2];
    bool started = false;
    if (pipe2(report, O_CLOEXEC) == 0) {
        pid_t child = fork();
        if (child == 0) {
            signal(SIGINT, SIG_DFL);
            signal(SIGQUIT, SIG_DFL);
            signal(SIGTERM, SIG_DFL);
            signal(SIGHUP, SIG_DFL);
            execl(shell, shell, static_cast<char*>(nullptr));
            int e = errno;
            ssize_t w = write(report[1], &e, sizeof e);
            (void)w;
            _exit(127);
        }
        close(report[1]);
        if (child > 0) {
            int e = 0;
            ssize_t n;
            do n = read(report[0], &e, sizeof e);
            while (n < 0 && errno == EINTR);
            started = n == 0;
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
        close(report[0]);
    }
    if (screen_open) {
        reset_prog_mode();
        output_capability("smkx");
        // whatever the shell wrote is on the terminal now: the game's screen goes over it whole
        output_forget_picture();
        if (!too_small) show_presented_screen();
    }
    return started;
}

void install_signal_action(int sig, void (*action)(int)) {
    struct sigaction sa{};
    sa.sa_handler = action;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}
