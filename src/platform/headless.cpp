/*
 * Stands in for a terminal with plain memory: keys pushed into a queue are read back in order, and
 * each presented screen is copied to where its cells or rows can be looked at. With the history
 * on, presented screens are also kept as text and can be searched. The state is global, so
 * reset_headless_state must run between uses that should not see each other's keys, screens or
 * settings.
 */
#include "platform/headless.h"

#include <cstring>
#include <deque>
#include <stdexcept>

open_result headless_open_result = open_result::ok;
bool headless_shell_works;
bool headless_keys_arrive_when_read;
int (*headless_key_source)();
int headless_shell_runs;
int headless_bell_count;
int headless_present_count;
int headless_full_repaints;
int headless_cursor_row, headless_cursor_col;
bool headless_screen_open;
bool headless_echo_on = true;
uint32_t headless_ticks;
// reset_headless_state repeats this start value; a change belongs in both places.
int64_t headless_clock_seconds = 1000000000;
std::string headless_stdout, headless_stderr;
bool headless_stdout_is_terminal = true;
bool headless_last_key_shifted;

namespace {

struct queued_key {
    int key;
    bool shifted;
};

std::deque<queued_key> key_queue;
uint16_t presented[SCREEN_ROWS * SCREEN_COLUMNS];

constexpr int KEPT_SCREENS = 256;
bool recording_history;
std::string kept_screens[KEPT_SCREENS];
// Counts the screens kept since the last reset, not the slots in use; the remainder by 256 picks
// the slot. After 300 screens the newest is in slot 43 and the next one replaces slot 44.
int kept_count;

// The screen as text, rows joined by newlines, kept unless it is the one kept last.
void keep_presented_screen() {
    std::string screen;
    screen.reserve(SCREEN_ROWS * (SCREEN_COLUMNS + 1));
    for (int row = 0; row < SCREEN_ROWS; ++row) screen += headless_presented_row(row) + '\n';
    if (kept_count > 0 && kept_screens[(kept_count - 1) % KEPT_SCREENS] == screen) return;
    kept_screens[kept_count++ % KEPT_SCREENS] = std::move(screen);
}

} // namespace

void headless_push_key(int key, bool shifted) { key_queue.push_back({key, shifted}); }

void headless_push_end_of_input() { key_queue.push_back({PLATFORM_END_OF_INPUT, false}); }

int headless_keys_waiting() {
    // keys queued after an end-of-input mark are not waiting yet: input has ended before them
    int n = 0;
    // With two keys, the mark and a third key queued the answer is 2; once the mark itself has
    // been read it is 1.
    for (const auto& k : key_queue) {
        if (k.key == PLATFORM_END_OF_INPUT) break;
        ++n;
    }
    return n;
}

int headless_read_key() {
    if (key_queue.empty()) {
        // Cleared before the source is asked, so a source may set it for the key it gives.
        headless_last_key_shifted = false;
        return headless_key_source != nullptr ? headless_key_source() : PLATFORM_END_OF_INPUT;
    }
    queued_key k = key_queue.front();
    key_queue.pop_front();
    headless_last_key_shifted = k.shifted;
    return k.key;
}

void headless_present(const uint16_t* cells, int cursor_row, int cursor_col) {
    std::memcpy(presented, cells, sizeof presented);
    headless_cursor_row = cursor_row;
    headless_cursor_col = cursor_col;
    ++headless_present_count;
    if (recording_history) keep_presented_screen();
}

// Switching the history off or on drops no stored screen; a reset does.
void headless_record_history(bool on) { recording_history = on; }

bool headless_text_was_shown(const std::string& text) {
    // False would look like a text that never appeared, so asking with the history off is an
    // error.
    if (!recording_history) throw std::logic_error("the screen history is off: call headless_record_history(true) first");
    for (int i = 0; i < KEPT_SCREENS && i < kept_count; ++i) {
        if (kept_screens[i].find(text) != std::string::npos) return true;
    }
    return false;
}

const uint16_t* headless_presented_cells() { return presented; }

std::string headless_presented_row(int row) {
    std::string line;
    if (row < 0 || row >= SCREEN_ROWS) return line;
    for (int col = 0; col < SCREEN_COLUMNS; ++col) {
        uint16_t c = presented[row * SCREEN_COLUMNS + col];
        // An empty cell becomes a blank and one above 255 a question mark, so a row keeps its full
        // width: 65 gives 'A', 300 gives '?'.
        line += c == 0 ? ' ' : c < 256 ? static_cast<char>(c) : '?';
    }
    return line;
}

void reset_headless_state() {
    headless_open_result = open_result::ok;
    headless_shell_works = false;
    headless_keys_arrive_when_read = false;
    headless_key_source = nullptr;
    headless_shell_runs = 0;
    headless_bell_count = 0;
    headless_present_count = 0;
    headless_full_repaints = 0;
    headless_cursor_row = headless_cursor_col = 0;
    headless_screen_open = false;
    headless_echo_on = true;
    headless_ticks = 0;
    headless_clock_seconds = 1000000000;
    headless_stdout.clear();
    headless_stdout_is_terminal = true;
    headless_stderr.clear();
    headless_last_key_shifted = false;
    key_queue.clear();
    recording_history = false;
    for (auto& kept : kept_screens) kept.clear();
    kept_count = 0;
    std::memset(presented, 0, sizeof presented);
}
