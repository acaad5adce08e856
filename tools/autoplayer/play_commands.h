#pragma once
// The automatic player's commands, chosen at the command prompt: in the town its round of the
// shops, its equipment and the way to the stairs; in the dungeon fighting or fleeing, eating,
// light and equipment, resting, hunting, fetching, exploring, searching, digging and leaving
// the level. Each gives the first key of the command and plans the rest.
#include <string>

int town_command();
// message_row is the screen's row 0, where the last command's answer stands.
int dungeon_command(const std::string& message_row);

// A new level: what was planned for the old one is forgotten.
void commands_enter_level();
// Every key's message row is read for what it teaches (a curse found when wearing).
void commands_read_message(const std::string& message_row);
// What the command chosen last was for: "explore", "fight", ... (for the trace).
const char* command_reason();

void reset_commands();
