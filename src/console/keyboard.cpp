/*
 * Turns raw platform input into single key codes for the rest of the game. Reading a key first
 * shows pending screen changes and cancels the repeat count, then waits until a key other than
 * redraw arrives or input ends.
 */
#include "console/keyboard.h"

#include "console/command_state.h"
#include "console/console_hooks.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "data/keypad_tables.h"
#include "platform/platform.h"

keyboard_state_record keyboard_state;

namespace {

int keypad_key(int scan_code) {
    // Num lock takes precedence over shift when both are on.
    int column = platform_numlock_on() ? 2 : platform_key_shifted() ? 1 : 0;
    const auto& table = player_options.rogue_key_set ? rogue_keypad_table : original_keypad_table;
    return table[scan_code - KEYPAD_FIRST_SCAN_CODE][column];
}

int next_key() {
    int key = platform_read_key();
    if (key != 0) return key;
    // A first value of 0 announces a special key, whose scan code is the next value read.
    int scan_code = platform_read_key();
    if (keyboard_state.ibmbios_keypad && scan_code >= KEYPAD_FIRST_SCAN_CODE && scan_code < KEYPAD_FIRST_SCAN_CODE + KEYPAD_KEYS)
        return keypad_key(scan_code);
    return scan_code;
}

int end_of_input() {
    ++keyboard_state.end_of_input_count;
    // Cleared before the hook runs, so no message is left marked as waiting while the game unwinds
    // or ends.
    screen_output_state.message_pending = 0;
    window_flush();
    if (console_hooks.on_end_of_input != nullptr) return console_hooks.on_end_of_input();
    end_program();
}

} // namespace

int read_key() {
    screen_output_state.screen_changed = 1;
    window_flush();
    command_state.repeat_count = 0;
    for (;;) {
        int key = next_key();
        if (key == PLATFORM_END_OF_INPUT) return end_of_input();
        if (key == KEY_CODE_REDRAW) {
            // the terminal may hold anything by now: every cell is written again
            platform_repaint_all();
            window_flush();
            screen_output_state.terminal_ready = 1;
            platform_set_echo(false);
            continue;
        }
        return key;
    }
}

void flush_input() {
    while (platform_key_waiting()) platform_read_key();
}
