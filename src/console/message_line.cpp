#include "console/message_line.h"

#include <cstring>

#include "console/keyboard.h"
#include "console/screen_output.h"

int message_pending;
char message_history[MESSAGE_HISTORY_SIZE][MESSAGE_LENGTH];
int16_t last_message;
int at_more_prompt;
int repeat_count;

namespace {

// Messages join on row 0 while the line stays below this length.
constexpr int JOIN_LIMIT = 73;
constexpr int MORE_COLUMN = 73;

void wait_for_more(int column) {
    put_buffer(" -more-", 0, column < MORE_COLUMN ? column : MORE_COLUMN);
    at_more_prompt = 1;
    int key;
    do key = read_key();
    while (key != ' ' && key != KEY_CODE_ESCAPE && key != '\n' && key != '\r');
    at_more_prompt = 0;
}

} // namespace

void print_message(const char* text) {
    int len = 0;
    bool joined = false;
    if (message_pending) {
        len = static_cast<int>(std::strlen(message_history[last_message]));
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
        message_pending = 0;
        return;
    }
    repeat_count = 0;
    message_pending = 1;
    if (joined) {
        put_buffer(text, 0, len + 3);
        char* newest = message_history[last_message];
        std::strcat(newest, "  ");
        std::strcat(newest, text);
        return;
    }
    put_buffer(text, 0, 0);
    last_message = static_cast<int16_t>((last_message + 1) % MESSAGE_HISTORY_SIZE);
    std::strncpy(message_history[last_message], text, MESSAGE_LENGTH - 1);
    message_history[last_message][MESSAGE_LENGTH - 1] = 0;
}

void print_message_keep_count(const char* text) {
    int count = repeat_count;
    print_message(text);
    repeat_count = count;
}

void reset_message_line_state() {
    message_pending = 0;
    std::memset(message_history, 0, sizeof message_history);
    last_message = 0;
    at_more_prompt = 0;
    repeat_count = 0;
}
