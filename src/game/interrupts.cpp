#include "game/interrupts.h"

#include <cstdio>
#include <cstring>

#include "console/console_hooks.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/turn_state.h"
#include "game/shut_down.h"
#include "persist/interrupt_hold.h"
#include "persist/save_file.h"
#include "persist/score_file.h"
#include "platform/platform.h"
#include "player/activity.h"
#include "player/character_state.h"

int held_interrupts;

namespace {

// After this many interrupts held off, the next one acts as the system would, so that a hung
// save can still be stopped.
constexpr int HELD_INTERRUPT_LIMIT = 10;

// Input that has ended reads as escape this many times while an unsaved character plays.
constexpr int END_OF_INPUT_ESCAPES = 100;

[[noreturn]] void end_by_interrupt(const char* cause) {
    show_at("Interrupt!", 0, 0);
    if (cause != nullptr) retire_player(cause);
    character.dead = 1;
    shut_down();
}

// The player declined: the game goes on where the break key caught it.
void resume_after_interrupt() {
    if (turn_state.game_turn > 0) interrupt_activity(true, false);
    window_move(0, 0);
    window_clear_to_eol();
    flush_output();
    platform_catch_signal(SIGNAL_INTERRUPT, on_signal);
    signal_state = -1;
    if (message_line_state.at_more_prompt) put_buffer(" -more-", 0, 0);
    flush_output();
}

[[noreturn]] void software_bug(int sig) {
    window_move(23, 0);
    window_clear_to_eol();
    put_buffer("OH NO!!!!!!  A gruesome software bug LEAPS out at you. There is NO defense!", 23, 0);
    if (!character.dead && character.exists && !save_file_state.game_saved) {
        character.saved_in_panic = 1;
        show_at("Your guardian angel is trying to save you.", 0, 0);
        char cause[DEATH_CAUSE_LENGTH];
        std::snprintf(cause, sizeof cause, "(panic save %d)", sig);
        set_death_cause(cause);
        if (!save_game()) {
            set_death_cause("software bug");
            character.dead = 1;
            turn_state.game_turn = -1;
        }
    } else {
        character.dead = 1;
        write_save_file(); // nothing when already saved, or when there is no character
    }
    restore_console();
    platform_exit(1);
}

} // namespace

void on_signal(int sig) {
    if (signal_state >= 0) {
        // a floating-point fault returned from would only strike again: while the files are
        // being written it ends the program at once, and the old save stays as it was
        if (sig != SIGNAL_INTERRUPT) {
            restore_console();
            platform_exit(1);
        }
        ++held_interrupts;
        if (held_interrupts > HELD_INTERRUPT_LIMIT) platform_default_signal(sig);
        return;
    }
    signal_state = sig;
    if (sig != SIGNAL_INTERRUPT) software_bug(sig);
    if (character.dead) {
        platform_ignore_signal(SIGNAL_INTERRUPT);
        end_by_interrupt(nullptr);
    }
    if (character.exists && !save_file_state.game_saved) {
        if (ask_yes_no("Really commit *Suicide*?")) end_by_interrupt("Interrupting");
        resume_after_interrupt();
        return;
    }
    end_by_interrupt("Abortion");
}

int end_of_input_reached() {
    // the tombstone and the score list unwind as if escape was pressed, and the one shut-down
    // goes on to its end; a save's own questions give up, and the save is left to its caller
    if (shut_down_running || save_file_state.save_in_progress) return KEY_CODE_ESCAPE;
    if (character.exists && !save_file_state.game_saved) {
        interrupt_activity(false, false);
        if (keyboard_state.end_of_input_count <= END_OF_INPUT_ESCAPES) return KEY_CODE_ESCAPE;
        character.saved_in_panic = 1;
        set_death_cause(END_OF_INPUT_PANIC_CAUSE);
        if (!save_game()) {
            set_death_cause("panic: unexpected eof");
            character.dead = 1;
        }
    }
    shut_down();
}

void install_interrupt_handler() {
    console_hooks.break_key_handler = on_signal;
    platform_catch_signal(SIGNAL_INTERRUPT, on_signal);
    platform_catch_signal(SIGNAL_FLOATING_POINT, on_signal);
}

void reset_interrupt_state() { held_interrupts = 0; }
