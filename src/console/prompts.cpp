#include "console/prompts.h"

#include <cstdint>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"

bool ask_yes_no(const char* question) {
    show_at(question, 0, 0);
    // The mark stands one blank after the question, over the 0 cell that ends it; a question
    // that runs to the edge of row 0 has its end overwritten rather than its start.
    uint32_t cursor = screen_window_state.current_window != nullptr ? screen_window_state.current_window->cursor : 0;
    uint32_t column = cursor > 0 ? cursor - 1 : 0;
    if (column > 73) column = 73;
    put_buffer(" [y/n]", 0, static_cast<int>(column));
    int key;
    do key = read_key();
    while (key == ' ');
    if (screen_output_state.message_pending) print_message(nullptr);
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

bool ask_text(const char* prompt, int column, char* buffer, int length) {
    show_at(prompt, 0, 0); // a message waiting there is seen first
    if (read_text_field(buffer, 0, column, length)) return true;
    clear_line_from(0, 0);
    return false;
}

namespace {

// The typed answer's sign and digits, its size counted one past the largest int32 at most (so
// that the negative end fits too, and a size past INT32_MAX is still told apart).
int64_t typed_value(const char* text) {
    while (*text == ' ') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    constexpr int64_t LIMIT = int64_t{INT32_MAX} + 1;
    int64_t n = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        n = n * 10 + (*text - '0');
        if (n > LIMIT) n = LIMIT;
    }
    return negative ? -n : n;
}

} // namespace

int32_t typed_number(const char* text) {
    const int64_t n = typed_value(text);
    return static_cast<int32_t>(n > INT32_MAX ? INT32_MAX : n);
}

bool typed_number_fits(const char* text, int32_t& number) {
    const int64_t n = typed_value(text);
    if (n > INT32_MAX || n < -int64_t{INT32_MAX}) return false;
    number = static_cast<int32_t>(n);
    return true;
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

namespace {

// Asks with the prompt until a keypad direction is given (5 only when staying is allowed);
// false, with no time taken, when the player escapes.
bool read_direction(const char* prompt, bool allow_stay, int& direction) {
    for (;;) {
        // reading a key clears the count; a pending repeat survives the prompt
        int saved_count = command_state.repeat_count;
        int key = 0;
        bool answered = ask_command_key(prompt, key);
        command_state.repeat_count = saved_count;
        if (!answered) {
            command_state.no_time_taken = 1;
            return false;
        }
        if (player_options.rogue_key_set) key = roguelike_direction_key(key);
        if (key >= '1' && key <= '9' && (allow_stay || key != '5')) {
            direction = key - '0';
            return true;
        }
        ring_bell();
    }
}

} // namespace

bool get_direction(const char* prompt, int& direction) {
    if (command_state.repeat_in_progress) {
        direction = command_state.last_direction;
        return true;
    }
    if (!read_direction(prompt != nullptr ? prompt : "Which direction?", false, direction)) return false;
    command_state.last_direction = static_cast<int8_t>(direction);
    return true;
}

bool get_look_direction(int& direction) { return read_direction("Look which direction?", true, direction); }

int roguelike_direction_key(int key) {
    switch (key) {
    case 'h': return '4';
    case 'j': return '2';
    case 'k': return '8';
    case 'l': return '6';
    case 'y': return '7';
    case 'u': return '9';
    case 'b': return '1';
    case 'n': return '3';
    case '.': return '5';
    default: return key;
    }
}
