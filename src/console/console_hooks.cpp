#include "console/console_hooks.h"

end_of_input_handler on_end_of_input;
program_end_handler on_program_end;
platform_signal_handler break_key_handler;

void reset_console_hooks() {
    on_end_of_input = nullptr;
    on_program_end = nullptr;
    break_key_handler = nullptr;
}
