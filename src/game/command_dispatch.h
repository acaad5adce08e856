#pragma once
// Turning keystrokes into commands: the repeat count, the "^" control-key entry, the
// original key set's translation and the table of rogue-like commands.

// Key of the previous dispatched command (after translation); message recall reads it.
extern int last_command_key;

void reset_command_dispatch_state();

// Reads one command key with its repeat count and control-key entry; a count accepted for
// the command is left in repeat_count.
int read_command();

// Whether the rogue-like key carries out a command outside wizard mode (escape and space, which
// do nothing, are none): what the command help of the key set must list.
bool key_has_command(int key);
// Whether the rogue-like key is one of the wizard's commands.
bool is_wizard_command(int key);

// Whether the rogue-like command accepts a repeat count.
bool valid_with_count(int key);

// Carries out one rogue-like command; free commands set no_time_taken.
void dispatch_command(int key);
