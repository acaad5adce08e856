/*
 * Stops the player's long activities and switches search mode on and off, with interrupt_activity
 * as the common stop that ends whatever is under way. The speed and digestion changes are relative
 * steps, so each start must be matched by exactly one stop.
 */
#include "player/activity.h"

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "player/player_stats.h"
#include "player/status_display.h"

void stop_resting() {
    player.status_flags &= ~STATUS_RESTING;
    player.rest_turns = 0;
    show_state();
    print_message(nullptr);
    player.digestion_rate += 1; // resting digested one unit less each turn
}

void interrupt_activity(bool stop_searching, bool redraw_view) {
    command_state.repeat_count = 0;
    // The flag is tested first because search_mode_off takes a step off speed and digestion on
    // every call; a second call would leave both wrong.
    if (stop_searching && (player.status_flags & STATUS_SEARCHING)) search_mode_off();
    if (player.rest_turns != 0) stop_resting();
    if (redraw_view || run_active()) {
        // this is how a run ends when something disturbs it
        run_state.counter = 0;
        refresh_view();
    }
    flush_input();
}

void search_mode_on() {
    adjust_player_speed(1); // higher is slower; monster speeds follow
    player.status_flags |= STATUS_SEARCHING;
    show_state();
    show_speed();
    player.digestion_rate += 1;
}

void search_mode_off() {
    refresh_view();
    adjust_player_speed(-1);
    player.status_flags &= ~STATUS_SEARCHING;
    show_state();
    show_speed();
    player.digestion_rate -= 1;
}
