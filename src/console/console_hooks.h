#pragma once
// What the console cannot decide by itself, because it belongs to the game above it. The
// game installs these at start-up; until then the console falls back on plain endings.
#include "platform/platform.h"

// Input has ended: returns the key read_key hands out instead (escape, so that every prompt
// unwinds), or ends the program itself. Unset: the program ends.
using end_of_input_handler = int (*)();
// The one sequence every ending after the screen is up goes through. Unset: the console is
// given back and the program exits with status 0.
using program_end_handler = void (*)();

struct console_hook_set {
    end_of_input_handler on_end_of_input = nullptr;
    program_end_handler on_program_end = nullptr;
    // The break key's handler, put back when the shell escape returns.
    platform_signal_handler break_key_handler = nullptr;
};
extern console_hook_set console_hooks;
