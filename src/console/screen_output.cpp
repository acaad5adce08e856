/*
 * Sets up the terminal, writes text into the current window, and gives the terminal back at the
 * end. Text written here stays in memory until a flush shows it. screen_setup comes first, because
 * it makes the save area that the two copy functions use and sets terminal_ready, without which
 * restore_console does nothing. A write that fails in put_buffer ends in report_screen_error,
 * which itself writes through put_buffer.
 */
#include "console/screen_output.h"

#include <cstdio>
#include <cstring>

#include "console/console_hooks.h"
#include "console/player_options.h"
#include "console/screen_window.h"
#include "platform/platform.h"

screen_output_state_record screen_output_state;

// Every caller has let go of a pending message first, so the report simply takes row 0.
void report_screen_error(const char* format, int row, int column) {
    if (screen_window_state.current_window == nullptr) return; // nowhere to show it
    char text[SCREEN_WIDTH];
    std::snprintf(text, sizeof text, format, row, column);
    if (window_move(0, 0)) window_clear_to_eol();
    // put_buffer comes back here when it fails, so this call has to succeed: the text is at most
    // 79 characters and starts at the first cell.
    put_buffer(text, 0, 0);
    ring_bell();
    delay(2);
}

namespace {

[[noreturn]] void screen_too_small() {
    platform_write_stdout(PLATFORM_TOO_SMALL_TEXT);
    platform_write_stdout("\n");
    platform_exit(1);
}

} // namespace

void screen_setup() {
    bool too_small = false;
    if (console_open(too_small) == nullptr) {
        if (too_small) screen_too_small();
        platform_write_stdout("Error allocating screen in curses package.\n");
        platform_exit(1);
    }
    if (window_rows(screen_window_state.main_window) < SCREEN_HEIGHT || screen_window_state.main_window.width < SCREEN_WIDTH) {
        // terminal_ready is still 0, so restore_console would return at once; the screen is closed
        // directly, before the text goes to stdout.
        platform_close_screen();
        screen_too_small();
    }
    if (!window_create(screen_output_state.save_area, SCREEN_WIDTH, SCREEN_HEIGHT)) {
        platform_write_stdout("Out of memory in starting up curses.\n");
        end_program();
    }
    // window_create leaves 0 in the cells; this turns them into spaces before the first flush.
    window_erase(0);
    window_flush();
    screen_output_state.terminal_ready = 1;
    platform_set_echo(false);
}

void restore_console() {
    // Makes a second call, or one before setup has finished, do nothing.
    if (!screen_output_state.terminal_ready) return;
    flush_output();
    delay(2); // the last screen stays on view long enough to be read
    platform_close_screen();
    std::fflush(stdout);
    screen_output_state.terminal_ready = 0;
}

void end_program() {
    // Runs while the terminal is still held, so what the hook draws in the window is part of the
    // last screen shown.
    if (console_hooks.on_program_end != nullptr) console_hooks.on_program_end();
    restore_console();
    platform_exit(0);
}

void put_buffer(const char* text, int row, int column) {
    if (column > SCREEN_WIDTH - 1) column = SCREEN_WIDTH - 1;
    bool written = false;
    if (column >= 0 && row >= 0 && text != nullptr) {
        char line[SCREEN_WIDTH];
        // One cell is kept for the 0 that window_add_text puts after the text. At column 70 there
        // is room for 9 characters, in columns 70 to 78; at column 79 only the 0 is written.
        std::size_t room = static_cast<std::size_t>(SCREEN_WIDTH - 1 - column);
        std::size_t n = std::strlen(text);
        if (n > room) n = room;
        std::memcpy(line, text, n);
        line[n] = 0;
        written = window_move(row, column) && window_add_text(line);
    }
    if (written || screen_window_state.current_window == nullptr) return;
    // The report is about to overwrite row 0, so a message there can no longer be waiting for its
    // key.
    screen_output_state.message_pending = 0;
    report_screen_error("error in put_buffer, row = %d col = %d", row, column);
}

void clear_from_row(int row) {
    if (window_move(row, 0)) window_clear_to_bottom();
}

void flush_output() {
    screen_output_state.screen_changed = 1;
    window_flush();
}

void ring_bell() {
    // The flush happens even when the option silences the bell, so callers can count on the screen
    // being up to date.
    flush_output();
    if (player_options.beep_for_invalid_character) platform_write_bell();
}

void screen_to_save_area() { window_copy(screen_output_state.save_area, screen_window_state.main_window); }

void screen_from_save_area() {
    window_copy(screen_window_state.main_window, screen_output_state.save_area);
    // The copy changes only memory; without the flush the terminal would keep showing the
    // temporary screen.
    window_flush();
}

void delay(int seconds) {
    const uint32_t start = platform_ticks_ms();
    const uint32_t wait = static_cast<uint32_t>(seconds) * 1000u;
    // one sleep for what is left, not a wake-up every few milliseconds to look at the clock
    for (uint32_t waited = 0; waited < wait; waited = platform_ticks_ms() - start)
        platform_sleep_ms(static_cast<int>(wait - waited));
}
