#include "game/shut_down.h"

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/turn_state.h"
#include "game/configuration.h"
#include "persist/interrupt_hold.h"
#include "persist/save_file.h"
#include "persist/score_file.h"
#include "persist/tombstone.h"
#include "platform/platform.h"
#include "player/character_state.h"

int shut_down_running;

void shut_down() {
    // row 0 is cleared without a "-more-" pause: nothing more is to be read from it
    screen_output_state.message_pending = 0;
    print_message(nullptr);
    flush_input();
    hold_interrupts_off();
    shut_down_running = 1;
    // a game in progress: a character, and a turn counter that no save has put back
    if (turn_state.game_turn >= 0 && character.exists) {
        if (character.game_won) show_winner();
        show_tombstone();
    }
    if (character.exists) {
        if (!save_file_state.game_saved) save_game(); // a dead character's file is marked dead
        save_file_state.game_saved = 0;
        record_score(configuration_state.score_file_name);
        show_scores(configuration_state.score_file_name);
    }
    window_move(23, 0);
    window_clear_to_eol();
    restore_console();
    // a save that could not be restored is a start that failed, whose reason is on stderr now
    platform_exit(save_file_state.restore_refused ? 1 : 0);
}

void reset_shut_down_state() { shut_down_running = 0; }
