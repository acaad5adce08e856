/*
 * Switches wizard mode on and off; the bar in score_barred outlives the mode, so entering again in
 * the same game asks nothing.
 */
#include "game/wizard_mode.h"

#include "console/message_line.h"
#include "console/prompts.h"
#include "player/character_state.h"
#include "player/status_display.h"

bool confirm_wizard_mode() {
    if (character.score_barred == 0) {
        print_message("Wizard mode is for debugging and experimenting.");
        if (!ask_yes_no("The game will not be scored if you enter wizard mode. Are you sure?")) return false;
    }
    // Or-ed in, so that other bits already set in score_barred stay.
    character.score_barred |= 2;
    character.wizard_mode = 1;
    return true;
}

void toggle_wizard_mode() {
    if (character.wizard_mode) {
        // the bar stays: the game has been in wizard mode
        character.wizard_mode = 0;
        print_message("Wizard mode off.");
    } else if (confirm_wizard_mode()) {
        print_message("Wizard mode on.");
    }
    show_mode();
}
