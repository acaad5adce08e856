#include "console/keyboard.h"

#include <cstring>

#include "console/console_hooks.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/keypad_tables.h"
#include "platform/platform.h"

bool ibmbios_keypad;
bool raw_input_setting;
int rogue_key_set = 1;
int end_of_input_count;

namespace {

int keypad_key(int scan_code) {
    int column = platform_numlock_on() ? 2 : platform_key_shifted() ? 1 : 0;
    const auto& table = rogue_key_set ? rogue_keypad_table : original_keypad_table;
    return table[scan_code - KEYPAD_FIRST_SCAN_CODE][column];
}

int next_key() {
    int key = platform_read_key();
    if (key != 0) return key;
    int scan_code = platform_read_key();
    if (ibmbios_keypad && scan_code >= KEYPAD_FIRST_SCAN_CODE && scan_code < KEYPAD_FIRST_SCAN_CODE + KEYPAD_KEYS)
        return keypad_key(scan_code);
    return scan_code;
}

int end_of_input() {
    ++end_of_input_count;
    message_pending = 0;
    window_flush();
    if (on_end_of_input != nullptr) return on_end_of_input();
    end_program();
}

} // namespace

int read_key() {
    screen_changed = 1;
    window_flush();
    repeat_count = 0;
    for (;;) {
        int key = next_key();
        if (key == PLATFORM_END_OF_INPUT) return end_of_input();
        if (key == KEY_CODE_REDRAW) {
            // the terminal may hold anything by now: every cell is written again
            platform_repaint_all();
            window_flush();
            terminal_ready = 1;
            platform_set_echo(false);
            continue;
        }
        return key;
    }
}

void flush_input() {
    while (platform_key_waiting()) platform_read_key();
}

bool ask_yes_no(const char* question) {
    show_at(question, 0, 0);
    // The mark stands one blank after the question, over the 0 cell that ends it; a question
    // that runs to the edge of row 0 has its end overwritten rather than its start.
    uint32_t cursor = current_window != nullptr ? current_window->cursor : 0;
    uint32_t column = cursor > 0 ? cursor - 1 : 0;
    if (column > 73) column = 73;
    put_buffer(" [y/n]", 0, static_cast<int>(column));
    int key;
    do key = read_key();
    while (key == ' ');
    if (message_pending) print_message(nullptr);
    clear_line_from(0, 0);
    return key == 'y' || key == 'Y';
}

bool ask_command_key(const char* prompt, int& key) {
    if (prompt != nullptr) {
        clear_line_from(0, 0);
        put_buffer(prompt, 0, 0);
    }
    key = read_key();
    clear_line_from(0, 0);
    return key != KEY_CODE_ESCAPE;
}

namespace {

// Printable in the game's 8-bit character set (ISO 8859-1).
bool printable(int key) { return (key >= 32 && key < 127) || (key >= 160 && key < 256); }

// One cell of the field, drawn as a character rather than a text so that the field may reach
// the last column of the screen.
void show_field_cell(int key, int row, int column) {
    window_move(row, column);
    window_add_char(key);
}

} // namespace

bool read_text_field(char* buffer, int row, int column, int length) {
    const int last_column = column + length - 1 < SCREEN_WIDTH - 1 ? column + length - 1 : SCREEN_WIDTH - 1;
    // the blanked field ends with the row, so a field wider than the room left spares the next row
    window_move(row, column);
    for (int c = column; c <= last_column; ++c) window_add_char(' ');
    window_move(row, column);
    int c = column;
    int end = 0;
    buffer[0] = 0;
    for (;;) {
        int key = read_key();
        if (key == 8 || key == 127) {
            if (c > column) {
                --c;
                show_field_cell(' ', row, c);
                window_move(row, c);
                buffer[--end] = 0;
            }
        } else if (key == '\n' || key == '\r') {
            while (end > 0 && buffer[end - 1] == ' ') --end;
            buffer[end] = 0;
            return true;
        } else if (key == KEY_CODE_ESCAPE) {
            return false;
        } else if (printable(key) && c <= last_column) {
            show_field_cell(key, row, c);
            buffer[end++] = static_cast<char>(key);
            buffer[end] = 0;
            ++c;
        } else {
            ring_bell();
        }
    }
}

void wait_for_key_line(int row) {
    show_at("[Press any key to continue.]", row, 23);
    read_key();
    clear_line_from(row, 0);
}

void wait_or_quit() {
    show_at("[Press any key to continue, or Q to exit.]", 23, 10);
    if (read_key() == 'Q') {
        window_move(23, 0);
        window_clear_to_eol();
        delay(2);
        end_program();
    }
    clear_line_from(23, 0);
}

void delay(int seconds) {
    const uint32_t start = platform_ticks_ms();
    const uint32_t wait = static_cast<uint32_t>(seconds) * 1000u;
    // one sleep for what is left, not a wake-up every few milliseconds to look at the clock
    for (uint32_t waited = 0; waited < wait; waited = platform_ticks_ms() - start)
        platform_sleep_ms(static_cast<int>(wait - waited));
}

void reset_keyboard_state() {
    ibmbios_keypad = false;
    raw_input_setting = false;
    rogue_key_set = 1;
    end_of_input_count = 0;
}
