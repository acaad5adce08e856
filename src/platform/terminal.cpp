#include "platform/terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>
#undef lines
#undef columns

#include <initializer_list>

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
#include <initializer_list>
#include <cstring>

namespace {

SCREEN* game_screen;
bool screen_open;
bool exit_handler_registered;
bool have_saved_modes;
termios saved_modes;
volatile sig_atomic_t input_hung_up;
bool input_ended;

// Keys read from curses and not yet handed over; an extended key becomes 0 and its scan code.
struct queued_key {
    int key;
    bool shifted;
};
constexpr int MAX_QUEUED = 16;
queued_key queued_keys[MAX_QUEUED];
int queued_count;
bool last_key_shifted;

// Key codes of the numeric keypad's grey minus and plus, when the terminal description names them.
int grey_minus_code = -1;
int grey_plus_code = -1;
int shift_up_code = -1;
int shift_down_code = -1;

int extended_key_code(const char* capability) {
    char* sequence = tigetstr(capability);
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) return -1;
    int code = key_defined(sequence);
    return code > 0 ? code : -1;
}

void on_hangup(int) { input_hung_up = 1; }

struct scan_mapping {
    int curses_key;
    int scan_code;
    bool shifted;
};

// curses key code  scan code  shift held
constexpr scan_mapping scan_mappings[] = {
    {KEY_HOME, 71, false},     {KEY_A1, 71, false},   {KEY_SHOME, 71, true},
    {KEY_UP, 72, false},       {KEY_SR, 72, true},
    {KEY_PPAGE, 73, false},    {KEY_A3, 73, false},   {KEY_SPREVIOUS, 73, true},
    {KEY_LEFT, 75, false},     {KEY_SLEFT, 75, true},
    {KEY_B2, 76, false},
    {KEY_RIGHT, 77, false},    {KEY_SRIGHT, 77, true},
    {KEY_END, 79, false},      {KEY_C1, 79, false},   {KEY_SEND, 79, true},
    {KEY_DOWN, 80, false},     {KEY_SF, 80, true},
    {KEY_NPAGE, 81, false},    {KEY_C3, 81, false},   {KEY_SNEXT, 81, true},
    {KEY_IC, 82, false},       {KEY_SIC, 82, true},
    {KEY_DC, 83, false},       {KEY_SDC, 83, true},
};

// Scan code of a curses function key, or -1 when the game has no use for the key.
int scan_code_of(int curses_key, bool& shifted) {
    shifted = false;
    for (const auto& m : scan_mappings) {
        if (m.curses_key == curses_key) {
            shifted = m.shifted;
            return m.scan_code;
        }
    }
    if (curses_key == grey_minus_code) return 74;
    if (curses_key == grey_plus_code) return 78;
    if (curses_key == shift_up_code) {
        shifted = true;
        return 72;
    }
    if (curses_key == shift_down_code) {
        shifted = true;
        return 80;
    }
    if (curses_key == KEY_BACKSPACE) return -8; // the backspace key reads as ^H
    if (curses_key == KEY_ENTER) return -13;
    return -1;
}

} // namespace

namespace {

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

} // namespace

open_result terminal_open() {
    if (screen_open) return open_result::ok;
    std::setlocale(LC_ALL, "");
    if (tcgetattr(STDIN_FILENO, &saved_modes) == 0) have_saved_modes = true;
    set_escdelay(0);
    game_screen = newterm(nullptr, stdout, stdin);
    if (game_screen == nullptr) return open_result::failed;
    set_term(game_screen);
    screen_open = true;
    if (!exit_handler_registered) {
        std::atexit(terminal_close);
        exit_handler_registered = true;
    }
    // SIGTERM and SIGQUIT end the program as they normally would, but never with the
    // terminal left raw
    install_signal_action(SIGTERM, terminal_die_cleanly);
    install_signal_action(SIGQUIT, terminal_die_cleanly);
    install_signal_action(SIGHUP, on_hangup);
    if (LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS) {
        terminal_close();
        return open_result::too_small;
    }
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    set_escdelay(0);
    curs_set(1);
    grey_minus_code = extended_key_code("kpSUB");
    grey_plus_code = extended_key_code("kpADD");
    shift_up_code = extended_key_code("kUP");
    shift_down_code = extended_key_code("kDN");
    clear();
    refresh();
    return open_result::ok;
}

void terminal_close() {
    if (!screen_open) return;
    screen_open = false;
    endwin();
    if (have_saved_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
    std::fflush(stdout);
    release_text(held_stdout, stdout);
    release_text(held_stderr, stderr);
}

void terminal_present(const uint16_t* cells, int cursor_row, int cursor_col) {
    if (!screen_open) return;
    wchar_t line[SCREEN_COLUMNS + 1];
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int col = 0; col < SCREEN_COLUMNS; ++col) {
            wchar_t c = static_cast<wchar_t>(cells[row * SCREEN_COLUMNS + col]);
            line[col] = iswprint(static_cast<wint_t>(c)) ? c : L' ';
        }
        line[SCREEN_COLUMNS] = 0;
        mvaddnwstr(row, 0, line, SCREEN_COLUMNS); // the last cell of the screen may report an error; it is drawn all the same
    }
    if (cursor_row >= SCREEN_ROWS) {
        cursor_row = SCREEN_ROWS - 1;
        cursor_col = SCREEN_COLUMNS - 1;
    }
    move(cursor_row, cursor_col);
    refresh();
}

namespace {

// Turns what curses read into the game's keys, queued; false for keys the game has no use for.
bool queue_game_key(int got, wint_t ch) {
    if (got == KEY_CODE_YES) {
        if (ch == KEY_RESIZE) return false;
        bool shifted = false;
        int scan = scan_code_of(static_cast<int>(ch), shifted);
        if (scan == -1) return false;
        if (scan < 0) {
            queued_keys[queued_count++] = {-scan, false};
            return true;
        }
        queued_keys[queued_count++] = {0, shifted};
        queued_keys[queued_count++] = {scan, shifted};
        return true;
    }
    if (ch > 255) return false; // the game's keys are 8-bit
    queued_keys[queued_count++] = {static_cast<int>(ch), false};
    return true;
}

int take_queued_key() {
    queued_key k = queued_keys[0];
    for (int i = 1; i < queued_count; ++i) queued_keys[i - 1] = queued_keys[i];
    --queued_count;
    last_key_shifted = k.shifted;
    return k.key;
}

bool input_gone() { return input_hung_up || input_ended || !screen_open; }

// Takes every key curses can give without waiting into the queue.
void take_ready_keys() {
    timeout(0);
    while (queued_count <= MAX_QUEUED - 2) {
        wint_t ch = 0;
        int got = wget_wch(stdscr, &ch);
        if (got == ERR) return;
        queue_game_key(got, ch);
    }
}

} // namespace

int terminal_read_key() {
    for (;;) {
        if (queued_count > 0) return take_queued_key();
        if (input_gone()) return PLATFORM_END_OF_INPUT;
        take_ready_keys();
        if (queued_count > 0) continue;
        // Wait in poll rather than inside curses, so that a signal brings the wait back.
        pollfd pfd{STDIN_FILENO, POLLIN, 0};
        int ready = poll(&pfd, 1, -1);
        if (ready < 0) {
            if (errno == EINTR) return -2;
            input_ended = true;
            continue;
        }
        if (!(pfd.revents & POLLIN)) {
            input_ended = true; // hangup or error without anything left to read
            continue;
        }
        timeout(-1);
        errno = 0;
        wint_t ch = 0;
        int got = wget_wch(stdscr, &ch);
        if (got == ERR) {
            if (errno == EINTR) return -2;
            input_ended = true; // readable yet no key: the input is closed
            continue;
        }
        queue_game_key(got, ch);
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

void terminal_set_echo(bool on) {
    if (!screen_open) return;
    if (on)
        echo();
    else
        noecho();
}

void terminal_repaint_all() {
    if (screen_open) clearok(curscr, TRUE);
}

// The command interpreter the player named: COMSPEC where it is set, as the game has always
// looked for it, otherwise the login shell. Nothing when neither is set.
// Sends a terminal capability string (by its terminfo name) when the terminal has it.
static void send_capability(const char* name) {
    char* text = tigetstr(name);
    if (text != nullptr && text != reinterpret_cast<char*>(-1)) putp(text);
}

static const char* player_shell() {
    for (const char* name : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != 0) return value;
    }
    return nullptr;
}

bool terminal_run_shell() {
    const char* shell = player_shell();
    if (shell == nullptr) return false;
    // The shell runs on the game's screen, below the line that says how to come back, with the
    // terminal's own modes and keys restored; leaving curses altogether would switch to the
    // other screen and hide that line.
    if (screen_open) {
        def_prog_mode();
        send_capability("rmkx");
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
        send_capability("smkx");
        // whatever the shell wrote is on the terminal now, not in curses' picture of it
        clearok(curscr, TRUE);
        refresh();
    }
    return started;
}

void terminal_die_cleanly(int sig) {
    terminal_close();
    signal(sig, SIG_DFL);
    raise(sig);
}

void install_signal_action(int sig, void (*action)(int)) {
    struct sigaction sa{};
    sa.sa_handler = action;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, nullptr);
}
