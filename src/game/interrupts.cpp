#include "game/interrupts.h"

#include <cstdio>
#include <cstring>

#include "actions/activity.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "game/game_state.h"
#include "game/startup.h"
#include "platform/platform.h"

int held_interrupts;

namespace {

// After this many interrupts held off, the next one acts as the system would, so that a hung
// save can still be stopped.
constexpr int HELD_INTERRUPT_LIMIT = 10;

[[noreturn]] void end_by_interrupt() {
    show_at("Interrupt!", 0, 0);
    character_dead = 1;
    shut_down();
}

// The player declined: the game goes on where the break key caught it.
void resume_after_interrupt() {
    if (game_turn > 0) interrupt_activity(true, false);
    window_move(0, 0);
    window_clear_to_eol();
    flush_output();
    platform_catch_signal(SIGNAL_INTERRUPT, on_signal);
    signal_state = -1;
    if (at_more_prompt) put_buffer(" -more-", 0, 0);
    flush_output();
}

[[noreturn]] void software_bug(int sig) {
    window_move(23, 0);
    window_clear_to_eol();
    put_buffer("OH NO!!!!!!  A gruesome software bug LEAPS out at you. There is NO defense!", 23, 0);
    if (!character_dead && character_exists && !game_saved) {
        saved_in_panic = 1;
        show_at("Your guardian angel is trying to save you.", 0, 0);
        std::snprintf(death_cause, sizeof death_cause, "(panic save %d)", sig);
        bool saved = false;
        // SAVE CALL SITE: saved = save_game(); once the save file exists
        if (!saved) {
            std::strcpy(death_cause, "software bug");
            character_dead = 1;
            game_turn = -1;
        }
    } else {
        character_dead = 1;
        // SAVE CALL SITE: write_save_file(); once the save file exists (nothing when already saved)
    }
    restore_console();
    platform_exit(1);
}

} // namespace

void on_signal(int sig) {
    if (signal_state >= 0) {
        ++held_interrupts;
        if (held_interrupts > HELD_INTERRUPT_LIMIT) platform_default_signal(sig);
        return;
    }
    signal_state = sig;
    if (sig != SIGNAL_INTERRUPT) software_bug(sig);
    if (character_dead) {
        platform_ignore_signal(SIGNAL_INTERRUPT);
        end_by_interrupt();
    }
    if (character_exists && !game_saved) {
        if (ask_yes_no("Really commit *Suicide*?")) {
            std::strcpy(death_cause, "Interrupting");
            end_by_interrupt();
        }
        resume_after_interrupt();
        return;
    }
    std::strcpy(death_cause, "Abortion");
    end_by_interrupt();
}

void install_interrupt_handler() {
    platform_catch_signal(SIGNAL_INTERRUPT, on_signal);
    platform_catch_signal(SIGNAL_FLOATING_POINT, on_signal);
}

void hold_interrupts_off() {
    if (signal_state < 0) signal_state = 0;
}

void release_interrupts() { signal_state = -1; }

void reset_interrupt_state() { held_interrupts = 0; }
