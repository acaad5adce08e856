/*
 * Shows a replayed game on the real terminal at a pace the watcher sets. The game draws into the
 * headless screen, and show_the_game copies that to the terminal. watch_open must succeed first;
 * watch_next_key then shows the screen and waits before each key, its false meaning stop, and
 * watch_close gives the terminal back.
 */
#include "platform/replay_watch.h"

#include <time.h>

#include <cstdio>

#include "platform/headless.h"
#include "platform/terminal.h"

namespace {

constexpr int SHORTEST_DELAY_MS = 1;
constexpr int LONGEST_DELAY_MS = 5000;
// The watcher's keys are looked for this often while it waits.
constexpr int POLL_MS = 10;

struct watch_state {
    int delay_ms = 100;
    bool paused = false;
    bool open = false;
};
watch_state watch;

void sleep_ms(int ms) {
    // nanosleep writes the time left back into ts, so a signal does not shorten the wait.
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

void show_the_game() { terminal_present(headless_presented_cells(), headless_cursor_row, headless_cursor_col); }

enum class wanted { go_on, stop };

// A key of the watcher's: faster, slower, pause, stop.
wanted answer(int key) {
    switch (key) {
    case '+':
    case 'f':
        // Halving runs 100, 50, 25, 12, 6, 3, 1 and stays at 1, never reaching 0, from which
        // doubling could not climb.
        watch.delay_ms = watch.delay_ms / 2 < SHORTEST_DELAY_MS ? SHORTEST_DELAY_MS : watch.delay_ms / 2;
        break;
    case '-':
    case 's':
        watch.delay_ms = watch.delay_ms * 2 > LONGEST_DELAY_MS ? LONGEST_DELAY_MS : watch.delay_ms * 2;
        break;
    case ' ':
    case 'p': watch.paused = !watch.paused; break;
    case 'q':
    case 'Q':
    case 27:
    case 3:
    case PLATFORM_END_OF_INPUT: return wanted::stop;
    default: break;
    }
    return wanted::go_on;
}

} // namespace

bool watch_open(int delay_ms) {
    watch = watch_state{};
    watch.delay_ms = delay_ms < SHORTEST_DELAY_MS ? SHORTEST_DELAY_MS : delay_ms > LONGEST_DELAY_MS ? LONGEST_DELAY_MS : delay_ms;
    if (const char* refusal = terminal_refusal()) {
        std::fputs(refusal, stderr);
        return false;
    }
    // A terminal that is too small still counts as opened.
    if (terminal_open() == open_result::failed) {
        std::fputs("vorda_replay: cannot take the terminal over\n", stderr);
        return false;
    }
    watch.open = true;
    return true;
}

bool watch_next_key() {
    show_the_game();
    // waited grows during a pause too, so resuming after a long one serves the key at once. Even a
    // delay of 1 sleeps one full poll of 10 ms.
    for (int waited = 0; watch.paused || waited < watch.delay_ms; waited += POLL_MS) {
        while (terminal_key_waiting()) {
            const int key = terminal_read_key();
            if (key == PLATFORM_KEY_INTERRUPTED) continue;
            if (answer(key) == wanted::stop) return false;
        }
        sleep_ms(POLL_MS);
    }
    return true;
}

void watch_close(bool stopped) {
    if (!watch.open) return;
    // After a full replay the last screen stays up until a key is pressed.
    if (!stopped) {
        show_the_game();
        int key;
        do key = terminal_read_key();
        while (key == PLATFORM_KEY_INTERRUPTED);
    }
    terminal_close();
    watch.open = false;
}
