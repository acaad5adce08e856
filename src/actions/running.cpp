#include "actions/running.h"

#include "console/command_state.h"
#include "console/player_options.h"
#include "data/direction_cycle.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "actions/movement.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "monsters/monster_pool.h"

namespace {

bool shows_wall(int y, int x) {
    int symbol = cell_symbol(y, x);
    return symbol == map_view.wall_symbol || symbol == '%';
}

// The square one step away in the direction is off the map or looks like a wall.
bool see_wall(int direction, int y, int x) {
    if (!move_in_direction(direction, y, x)) return true;
    return shows_wall(y, x);
}

// The square one step away is on the map and the player has never seen it.
bool see_blank(int direction, int y, int x) {
    if (!move_in_direction(direction, y, x)) return false;
    return cell_symbol(y, x) == ' ';
}

// Objects a run passes without stopping: hidden ones, and open doors when the player
// asked to run through them.
bool run_ignores_item(int item_slot) {
    uint8_t tval = item_pool.records[item_slot].tval;
    if (tval == TV_INVIS_TRAP || tval == TV_SECRET_DOOR) return true;
    return tval == TV_OPEN_DOOR && player_options.run_through_doors;
}

} // namespace

void start_run(int direction) {
    int ahead_y = dungeon.player_row;
    int ahead_x = dungeon.player_col;
    if (move_in_direction(direction, ahead_y, ahead_x)) {
        run_state.direction = direction;
        run_state.previous_direction = direction;
        run_state.counter = 1;
        run_state.break_left = false;
        run_state.break_right = false;
        if (!player_blind()) {
            int h = direction_cycle_home[direction];
            bool short_left = false, deep_left = false, short_right = false, deep_right = false;
            if (see_wall(direction_cycle[h + 1], dungeon.player_row, dungeon.player_col)) {
                short_left = true;
            } else if (see_wall(direction_cycle[h + 1], ahead_y, ahead_x)) {
                deep_left = true;
            }
            run_state.break_left = short_left || deep_left;
            if (see_wall(direction_cycle[h - 1], dungeon.player_row, dungeon.player_col)) {
                short_right = true;
            } else if (see_wall(direction_cycle[h - 1], ahead_y, ahead_x)) {
                deep_right = true;
            }
            run_state.break_right = short_right || deep_right;

            if (run_state.break_left && run_state.break_right) {
                run_state.open_area = false;
                if (is_diagonal(direction)) {
                    // a wall further along on one side turns the expected corridor that way
                    if (deep_left && !deep_right) {
                        run_state.previous_direction = direction_cycle[h - 1];
                    } else if (deep_right && !deep_left) {
                        run_state.previous_direction = direction_cycle[h + 1];
                    }
                } else if (see_wall(direction_cycle[h], ahead_y, ahead_x)) {
                    // a wall two squares ahead: the corridor bends to the open side
                    if (short_left && !short_right) {
                        run_state.previous_direction = direction_cycle[h - 2];
                    } else if (short_right && !short_left) {
                        run_state.previous_direction = direction_cycle[h + 2];
                    }
                }
            } else {
                run_state.open_area = true;
            }
        }
    }
    // Without "print self" the player's symbol vanishes while running and the square shows
    // what lies beneath.
    if (!map_view.carried_light_shown && !player_options.print_self_during_run) redraw_cell(dungeon.player_row, dungeon.player_col);
    move_player(direction, true);
    if (!run_active()) command_state.repeat_count = 0;
}

void run_step_check(int row, int col) {
    if (player_blind()) return; // a blind run goes on until something blocks it
    int p = run_state.previous_direction;
    int h = direction_cycle_home[p];
    int m = is_diagonal(p) ? 2 : 1;
    int first_opening = 0;  // the straight one once there are two
    int second_opening = 0; // the diagonal one
    int mirror = 0;         // the diagonal on the other side of the straight opening

    for (int i = -m; i <= m; i++) {
        int d = direction_cycle[h + i];
        int y = row;
        int x = col;
        if (!move_in_direction(d, y, x)) continue;
        const map_cell& cell = dungeon.map[y][x];
        bool unseen = !map_view.player_has_light && (cell.cell_flags & CELL_SEEN_BITS) == 0;
        if (!unseen) {
            if (cell.item_slot != 0 && !run_ignores_item(cell.item_slot)) {
                stop_run();
                return;
            }
            if (cell.creature_slot >= FIRST_MONSTER_INDEX && monster_pool.records[cell.creature_slot].visible) {
                stop_run();
                return;
            }
        }
        if (cell.floor_type > MAX_PASSABLE_FLOOR && !unseen) {
            // a known wall: in the open, a wall appearing on a side that had none ends the run
            if (run_state.open_area) {
                if (i < 0) {
                    if (run_state.break_left) {
                        stop_run();
                        return;
                    }
                    run_state.break_right = true;
                } else if (i > 0) {
                    if (run_state.break_right) {
                        stop_run();
                        return;
                    }
                    run_state.break_left = true;
                }
            }
        } else if (run_state.open_area) {
            // an opening on a side that was walled ends a run across open ground
            if ((i < 0 && run_state.break_right) || (i > 0 && run_state.break_left)) {
                stop_run();
                return;
            }
        } else if (first_opening == 0) {
            first_opening = d;
        } else if (second_opening != 0) {
            stop_run(); // three ways on: a junction
            return;
        } else if (first_opening != direction_cycle[h + i - 1]) {
            stop_run(); // two openings apart from each other: a fork
            return;
        } else if (is_diagonal(d)) {
            second_opening = d;
            mirror = direction_cycle[h + i - 2];
        } else {
            second_opening = first_opening;
            first_opening = d;
            mirror = direction_cycle[h + i + 1];
        }
    }

    if (run_state.open_area) return;

    if (second_opening == 0) {
        // one way on: follow it; none at all: the next step meets the wall and ends the run
        if (first_opening != 0) {
            run_state.direction = first_opening;
            run_state.previous_direction = first_opening;
        }
        return;
    }

    // A corner: the straight opening and the diagonal beside it.
    int straight = first_opening;
    int diagonal = second_opening;
    if (player_options.examine_potential_corners && !player_options.cut_known_corners) {
        run_state.direction = straight;
        run_state.previous_direction = diagonal;
        return;
    }
    int y1 = row;
    int x1 = col;
    move_in_direction(straight, y1, x1);
    if (see_wall(straight, y1, x1) && see_wall(mirror, y1, x1)) {
        // a known corner
        run_state.direction = player_options.cut_known_corners ? diagonal : straight;
        run_state.previous_direction = diagonal;
    } else if (!player_options.examine_potential_corners) {
        stop_run();
    } else if (see_blank(straight, y1, x1) && see_blank(diagonal, y1, x1)) {
        run_state.direction = straight;
        run_state.previous_direction = diagonal;
    } else {
        stop_run();
    }
}
