/*
 * Saves the screen, lends the terminal to a shell, then restores interrupt handling and the saved
 * screen.
 */
#include "console/shell_escape.h"

#include "console/console_hooks.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "platform/platform.h"

void shell_escape() {
    screen_to_save_area();
    clear_screen_all();
    put_buffer("[Entering shell, type 'exit' to resume your game.]\n", 0, 0);
    flush_output();
    platform_set_echo(true);
    // Keeps an interrupt typed in the shell from stopping the waiting game.
    platform_ignore_signal(SIGNAL_INTERRUPT);
    if (!platform_run_shell()) {
        // No shell ran: a bare prompt stays until '!' is read.
        clear_screen_all();
        show_at("M:\\> ", 0, 0);
        while (read_key() != '!') {
        }
    }
    // Ends the ignoring set above, even with no hook installed.
    if (console_hooks.break_key_handler != nullptr) platform_catch_signal(SIGNAL_INTERRUPT, console_hooks.break_key_handler);
    else platform_default_signal(SIGNAL_INTERRUPT);
    screen_from_save_area();
    platform_set_echo(false);
    flush_output();
}
