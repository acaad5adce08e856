// The screen through the terminal backend, as a player's terminal gets it: drawn for an xterm
// into a file (standing in for the terminal), keys read from a pipe nobody writes to. Each
// benchmark reports the bytes the terminal was sent and the write() calls they took per
// iteration beside the time (targets: one write a present; a full redraw in at most two
// writes and at most 2.0 bytes for each cell that is not blank).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/screen_output.h"
#include "console/screen_window.h"
#include "game/turn_loop.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "resting_player.h"

namespace {

constexpr int CELLS = SCREEN_ROWS * SCREEN_COLUMNS;

// Curses on a temporary file for as long as the object lives.
struct curses_on_a_file {
    std::FILE* output = std::tmpfile();
    std::FILE* input = nullptr;
    int key_pipe[2] = {-1, -1};
    bool open = false;

    curses_on_a_file() {
        if (output == nullptr || pipe(key_pipe) != 0) return;
        input = fdopen(key_pipe[0], "r");
        platform_use_backend(platform_backend::terminal);
        open = input != nullptr && terminal_open_on(output, input, "xterm-256color") == open_result::ok;
    }
    ~curses_on_a_file() {
        terminal_close();
        platform_use_backend(platform_backend::headless);
        std::setlocale(LC_ALL, "C");
        if (output != nullptr) std::fclose(output);
        if (input != nullptr) std::fclose(input);
        if (key_pipe[1] >= 0) close(key_pipe[1]);
    }
    long bytes_sent() const { return output == nullptr ? 0 : lseek(fileno(output), 0, SEEK_CUR); }
};

// What the iterations sent, from the figures taken before the first.
struct sent_so_far {
    long bytes, writes;
};

sent_so_far sent_now(const curses_on_a_file& terminal) { return {terminal.bytes_sent(), terminal_write_count()}; }

void report_sent(benchmark::State& state, const curses_on_a_file& terminal, sent_so_far before) {
    const sent_so_far now = sent_now(terminal);
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(now.bytes - before.bytes), benchmark::Counter::kAvgIterations);
    state.counters["writes"] = benchmark::Counter(static_cast<double>(now.writes - before.writes), benchmark::Counter::kAvgIterations);
}

int cells_not_blank(const uint16_t* cells) {
    int n = 0;
    for (int i = 0; i < CELLS; ++i) n += cells[i] != 0 && cells[i] != ' ';
    return n;
}

// A whole resting turn with its present: the rest's count goes down on the status line, as in
// a real rest.
void BM_CursesRestingTurn(benchmark::State& state) {
    set_up_resting_player(); // the game's screen is made on the headless backend, then shown through curses
    curses_on_a_file terminal;
    if (!terminal.open) {
        state.SkipWithError("curses could not be opened on a file");
        return;
    }
    platform_repaint_all();
    keep_resting();
    play_one_turn(); // the first present sends the whole screen; the turns measured send what changes
    const sent_so_far before = sent_now(terminal);
    for (auto _ : state) {
        keep_resting();
        play_one_turn();
    }
    report_sent(state, terminal, before);
    if (terminal.bytes_sent() == before.bytes) state.SkipWithError("the turns sent nothing: they changed nothing a real turn changes");
}
BENCHMARK(BM_CursesRestingTurn);

// ^R on the resting player's screen: the terminal is cleared and every cell that is not blank
// is sent again.
void BM_CursesFullRedraw(benchmark::State& state) {
    set_up_resting_player();
    curses_on_a_file terminal;
    if (!terminal.open) {
        state.SkipWithError("curses could not be opened on a file");
        return;
    }
    keep_resting();
    play_one_turn();
    const uint16_t* cells = screen_window_state.main_window.cells.data();
    const sent_so_far before = sent_now(terminal);
    for (auto _ : state) {
        platform_repaint_all();
        flush_output();
    }
    report_sent(state, terminal, before);
    const double bytes = static_cast<double>(terminal.bytes_sent() - before.bytes) / static_cast<double>(state.iterations());
    state.counters["bytes_per_cell"] = bytes / cells_not_blank(cells);
}
BENCHMARK(BM_CursesFullRedraw);

// A step on a lit room: the player's symbol leaves one cell for the next and the cursor follows.
void BM_CursesStepPresent(benchmark::State& state) {
    curses_on_a_file terminal;
    if (!terminal.open) {
        state.SkipWithError("curses could not be opened on a file");
        return;
    }
    static uint16_t cells[CELLS];
    for (int i = 0; i < CELLS; ++i) cells[i] = i % SCREEN_COLUMNS < 13 ? ' ' : '.';
    int col = 40;
    platform_present(cells, 10, col);
    const sent_so_far before = sent_now(terminal);
    for (auto _ : state) {
        cells[10 * SCREEN_COLUMNS + col] = '.';
        col = col == 40 ? 41 : 40;
        cells[10 * SCREEN_COLUMNS + col] = '@';
        platform_present(cells, 10, col);
    }
    report_sent(state, terminal, before);
}
BENCHMARK(BM_CursesStepPresent);

// Every cell changes from one present to the next (a new level, a full-screen list).
void BM_CursesFullChangePresent(benchmark::State& state) {
    curses_on_a_file terminal;
    if (!terminal.open) {
        state.SkipWithError("curses could not be opened on a file");
        return;
    }
    static uint16_t frames[2][CELLS];
    for (int i = 0; i < CELLS; ++i) {
        frames[0][i] = static_cast<uint16_t>('a' + i % 26);
        frames[1][i] = static_cast<uint16_t>('A' + i % 26);
    }
    int which = 0;
    const sent_so_far before = sent_now(terminal);
    for (auto _ : state) {
        platform_present(frames[which], 0, 0);
        which ^= 1;
    }
    report_sent(state, terminal, before);
}
BENCHMARK(BM_CursesFullChangePresent);

} // namespace
