/*
 * Runs the installed end handler first; when it is unset or returns, restores the console and
 * exits with status 0.
 */
#include "console/console_hooks.h"

#include "console/screen_output.h"

end_of_input_handler on_end_of_input;
program_end_handler on_program_end;
platform_signal_handler break_key_handler;

void end_program() {
    if (on_program_end != nullptr) on_program_end();
    restore_console();
    platform_exit(0);
}

void reset_console_hooks() {
    on_end_of_input = nullptr;
    on_program_end = nullptr;
    break_key_handler = nullptr;
}
