/*
 * Puts messages on row 0 and makes sure the player has seen one before it is replaced.
 * print_message either joins new text to the pending message or waits for a key first, and it
 * records what it shows in a ring of slots. The functions that write other text call it with
 * nullptr when row 0 is about to be overwritten. It measures the pending message by the newest
 * slot, so the pending flag, that slot and row 0 have to change together.
 */
#include "console/message_line.h"

#include <cstring>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "console/screen_window.h"

message_line_state_record message_line_state;

namespace {

// Messages join on row 0 while the line stays below this length.
constexpr int JOIN_LIMIT = 73;
constexpr int MORE_COLUMN = 73;

// " -more-" cell by cell, so that at column 73 it reaches the last column whole.
void show_more(int column) {
    window_move(0, column);
    // Put cell by cell, the seven characters fill columns 73 to 79; window_add_text would also
    // write a 0 cell, into the first column of row 1.
    for (const char* c = " -more-"; *c != 0; ++c) window_add_char(*c);
}

// print_message clears the row through the window calls and not through show_at, so this does not
// call itself in a circle.
void acknowledge_before_row_zero(int row) {
    if (row == 0 && screen_output_state.message_pending) print_message(nullptr);
}

void wait_for_more(int column) {
    // A message of 40 characters gets the prompt at column 41. One of 79 would need column 80, so
    // the prompt is held at 73 and covers its last six characters.
    show_more(column < MORE_COLUMN ? column : MORE_COLUMN);
    message_line_state.at_more_prompt = 1;
    int key;
    do key = read_key();
    while (key != ' ' && key != KEY_CODE_ESCAPE && key != '\n' && key != '\r');
    message_line_state.at_more_prompt = 0;
}

} // namespace

void print_message(const char* text) {
    int len = 0;
    bool joined = false;
    if (screen_output_state.message_pending) {
        len = static_cast<int>(std::strlen(message_line_state.message_history[message_line_state.last_message]));
        // With 40 characters pending, a text of 29 gives 72 and joins; one of 30 gives 73 and has
        // to wait.
        if (text != nullptr && len + 3 + static_cast<int>(std::strlen(text)) < JOIN_LIMIT)
            joined = true;
        else
            wait_for_more(len + 1);
    }
    if (!joined) {
        window_move(0, 0);
        window_clear_to_eol();
    }
    if (text == nullptr) {
        screen_output_state.message_pending = 0;
        return;
    }
    // A shown message ends a counted command; the call without text has returned before this.
    command_state.repeat_count = 0;
    screen_output_state.message_pending = 1;
    if (joined) {
        put_buffer(text, 0, len + 3);
        char* newest = message_line_state.message_history[message_line_state.last_message];
        // The join test leaves at most 71 characters here, so both strcat calls stay inside the
        // 80-byte slot.
        std::strcat(newest, "  ");
        std::strcat(newest, text);
        return;
    }
    put_buffer(text, 0, 0);
    // The slots form a ring: after slot 21 comes slot 0, which overwrites the oldest message.
    message_line_state.last_message = static_cast<int16_t>((message_line_state.last_message + 1) % MESSAGE_HISTORY_SIZE);
    std::strncpy(message_line_state.message_history[message_line_state.last_message], text, MESSAGE_LENGTH - 1);
    // strncpy writes no terminating 0 when the text has 79 characters or more.
    message_line_state.message_history[message_line_state.last_message][MESSAGE_LENGTH - 1] = 0;
}

void print_message_keep_count(const char* text) {
    int count = command_state.repeat_count;
    print_message(text);
    command_state.repeat_count = count;
}

void show_message_history(int count) {
    if (count > MESSAGE_HISTORY_SIZE) count = MESSAGE_HISTORY_SIZE;
    if (count <= 1) {
        show_at(">", 0, 0);
        // Starting at column 1 keeps the ">" in column 0, since show_at clears only from its own
        // column on.
        show_at(message_line_state.message_history[message_line_state.last_message], 0, 1);
        return;
    }
    screen_to_save_area();
    int slot = message_line_state.last_message;
    for (int row = count - 1; row >= 0; row--) {
        show_at(message_line_state.message_history[slot], row, 0);
        // Walks back from newest to oldest, from slot 0 round to slot 21, while the rows go
        // upward.
        slot = slot == 0 ? MESSAGE_HISTORY_SIZE - 1 : slot - 1;
    }
    clear_line_from(count, 0);
    wait_for_key_line(count);
    screen_from_save_area();
}

void show_at(const char* text, int row, int column) {
    acknowledge_before_row_zero(row);
    // After a failed move nothing is cleared, but put_buffer still runs and reports a row off the
    // screen.
    if (window_move(row, column)) window_clear_to_eol();
    put_buffer(text, row, column);
}

void clear_line_from(int row, int column) {
    acknowledge_before_row_zero(row);
    if (window_move(row, column)) window_clear_to_eol();
}

void clear_screen_all() {
    if (screen_output_state.message_pending) print_message(nullptr);
    window_erase(0);
}

void wait_for_key_line(int row) {
    show_at("[Press any key to continue.]", row, 23);
    read_key();
    clear_line_from(row, 0);
}
