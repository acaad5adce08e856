#include "actions/movement.h"

#include "actions/melee.h"
#include "actions/pick_up.h"
#include "actions/running.h"
#include "actions/searching.h"
#include "actions/traps.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "player/activity.h"
#include "player/status_display.h"

namespace {

constexpr int REST_UNTIL_DONE = -32767;

// Moving the creature slot onto its own cell would clear it.
void move_player_slot(int y1, int x1, int y2, int x2) {
    if (y1 != y2 || x1 != x2) move_creature_slot(y1, x1, y2, x2);
}

} // namespace

void move_player(int direction, bool do_pickup) {
    if (player.confusion_turns > 0) {
        // three times in four a confused player stumbles off in any direction, standing
        // still included; asking to stay put is never redirected
        if (rng_uniform(4) > 1 && direction != 5) {
            direction = rng_uniform(9);
            stop_run();
        }
    }
    int old_y = dungeon.player_row;
    int old_x = dungeon.player_col;
    int y = old_y;
    int x = old_x;
    if (!move_in_direction(direction, y, x)) return;
    map_cell& target = dungeon.map[y][x];

    // A monster in the way is attacked; one unseen inside a wall is bumped into as the wall.
    if (target.creature_slot >= FIRST_MONSTER_INDEX) {
        const bool visible = monster_pool.records[target.creature_slot].visible != 0;
        if (visible || target.floor_type <= MAX_PASSABLE_FLOOR) {
            const bool was_running = run_active();
            stop_run();
            if (visible && was_running) {
                command_state.no_time_taken = 1; // running into it stops the run and costs nothing
            } else if (player.fear_turns >= 1) {
                print_message("You are too afraid!");
            } else {
                player_attack(y, x);
            }
            return;
        }
    }

    if (target.floor_type > MAX_PASSABLE_FLOOR) {
        if (!run_active() && target.item_slot != 0) {
            uint8_t tval = item_pool.records[target.item_slot].tval;
            if (tval == TV_RUBBLE) {
                print_message("There is rubble blocking your way.");
            } else if (tval == TV_CLOSED_DOOR) {
                print_message("There is a closed door blocking your way.");
            }
        } else {
            stop_run();
        }
        command_state.no_time_taken = 1;
        return;
    }

    move_player_slot(old_y, old_x, y, x);
    dungeon.player_row = static_cast<int16_t>(y);
    dungeon.player_col = static_cast<int16_t>(x);
    if (adjust_panel(y, x, false)) draw_map();
    if (run_active()) run_step_check(y, x);

    bool searches = player.search_frequency <= 1 || rng_uniform(player.search_frequency) == 1 ||
                    (player.status_flags & STATUS_SEARCHING) != 0;
    if (searches) search(y, x, player.search_skill);

    light_room_around(y, x); // a lit room lights up as the player steps into it or its doorway
    update_view_after_step(old_y, old_x, y, x);

    if (target.item_slot != 0) pick_up_at(y, x, do_pickup); // traps and shop entrances too

    // A falling-rock trap has just filled the square: the player is pushed back.
    if (item_tval_at(y, x) == TV_RUBBLE) {
        move_player_slot(y, x, old_y, old_x);
        update_view_after_step(y, x, old_y, old_x);
        dungeon.player_row = static_cast<int16_t>(old_y);
        dungeon.player_col = static_cast<int16_t>(old_x);
        uint8_t below = item_tval_at(old_y, old_x);
        if (below == TV_INVIS_TRAP || below == TV_VIS_TRAP || below == TV_STORE_DOOR) spring_trap(old_y, old_x);
    }
}

void rest_command() {
    int count = 0;
    if (command_state.repeat_count > 0) {
        count = take_repeat_count();
    } else {
        print_message(nullptr);
        show_at("Rest for how long? ", 0, 0);
        char answer[6] = {};
        if (!read_text_field(answer, 0, 19, 5)) {
            clear_line_from(0, 0);
            command_state.no_time_taken = 1;
            return;
        }
        count = answer[0] == '*' ? REST_UNTIL_DONE : typed_number(answer);
    }
    if (count == REST_UNTIL_DONE || (count >= 1 && count <= 32766)) {
        if (player.status_flags & STATUS_SEARCHING) search_mode_off();
        player.status_flags |= STATUS_RESTING;
        player.rest_turns = static_cast<int16_t>(count);
        show_state();
        player.digestion_rate -= 1;
        print_message(nullptr);
        show_at("Press any key to stop resting...", 0, 0);
        return;
    }
    if (count != 0) print_message("Invalid rest count.");
    clear_line_from(0, 0);
    command_state.no_time_taken = 1;
}
