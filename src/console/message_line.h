#pragma once
// Row 0: messages join while they fit, otherwise the previous one waits at " -more-".
// The last 22 messages are kept for message recall and the save file. Whatever else writes
// on a screen row goes through here too, so that a pending message is seen first.
#include <cstdint>

inline constexpr int MESSAGE_HISTORY_SIZE = 22;
inline constexpr int MESSAGE_LENGTH = 80;

struct message_line_state_record {
    char message_history[MESSAGE_HISTORY_SIZE][MESSAGE_LENGTH] = {};
    // Slot of the newest message, 0..21.
    int16_t last_message = 0;
    // Set while " -more-" waits for its key.
    int at_more_prompt = 0;
};
extern message_line_state_record message_line_state;

// Shows a message on row 0; nullptr (no text) only acknowledges a pending message and
// clears the line.
void print_message(const char* text);
// A message that must not end a counted command.
void print_message_keep_count(const char* text);

// The newest message after ">" on row 0 (count 1), or the newest count messages (at most
// 22) from the top of the screen down, newest lowest, until a key is pressed.
void show_message_history(int count);

// Clears the line from (row, column), then writes text there; on row 0 a pending message
// is first acknowledged.
void show_at(const char* text, int row, int column);
void clear_line_from(int row, int column);
// The whole screen cleared, a pending message acknowledged first.
void clear_screen_all();
// "[Press any key to continue.]" on the row, then clears it.
void wait_for_key_line(int row);
