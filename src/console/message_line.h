#pragma once
// Row 0: messages join while they fit, otherwise the previous one waits at " -more-".
// The last 22 messages are kept for message recall and the save file.
#include <cstdint>

inline constexpr int MESSAGE_HISTORY_SIZE = 22;
inline constexpr int MESSAGE_LENGTH = 80;

// A message is on row 0 that the player has not yet acknowledged.
extern int message_pending;
extern char message_history[MESSAGE_HISTORY_SIZE][MESSAGE_LENGTH];
// Slot of the newest message, 0..21.
extern int16_t last_message;
// Set while " -more-" waits for its key.
extern int at_more_prompt;
// Times the current command is still to be repeated; every new message sets it to 0.
extern int repeat_count;

// Shows a message on row 0; nullptr (no text) only acknowledges a pending message and
// clears the line.
void print_message(const char* text);
// A message that must not end a counted command.
void print_message_keep_count(const char* text);

// The newest message after ">" on row 0 (count 1), or the newest count messages (at most
// 22) from the top of the screen down, newest lowest, until a key is pressed.
void show_message_history(int count);

void reset_message_line_state();
