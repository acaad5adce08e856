/*
 * Moves the player one level up or down when the staircase underfoot is of the matching category,
 * by changing the depth and marking the level as done. Without such a staircase the command is
 * refused and costs no game time.
 */
#include "actions/stairs.h"

#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/turn_state.h"
#include "items/item_pool.h"

namespace {

// A staircase of the category under the player takes the player one level that way.
void take_staircase(uint8_t tval, int depth_change, const char* missing_text, const char* maze_text) {
    if (item_tval_at(dungeon.player_row, dungeon.player_col) != tval) {
        print_message(missing_text);
        command_state.no_time_taken = 1;
        return;
    }
    dungeon.level = static_cast<int16_t>(dungeon.level + depth_change);
    // Only a flag: this function carries on and prints both messages while the old level is still
    // in place.
    turn_state.level_done = 1;
    print_message(maze_text);
    print_message("You pass through a one-way door.");
}

} // namespace

void go_up_stairs() {
    take_staircase(TV_UP_STAIR, -1, "I see no up staircase here.", "You enter a maze of up staircases.");
}

void go_down_stairs() {
    take_staircase(TV_DOWN_STAIR, 1, "I see no down staircase here.", "You enter a maze of down staircases.");
}
