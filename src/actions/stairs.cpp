#include "actions/stairs.h"

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "game/turn_loop.h"
#include "items/item_pool.h"

void go_up_stairs() {
    if (item_tval_at(player_row, player_col) != TV_UP_STAIR) {
        print_message("I see no up staircase here.");
        no_time_taken = 1;
        return;
    }
    dungeon_level -= 1;
    level_done = 1;
    print_message("You enter a maze of up staircases.");
    print_message("You pass through a one-way door.");
}

void go_down_stairs() {
    if (item_tval_at(player_row, player_col) != TV_DOWN_STAIR) {
        print_message("I see no down staircase here.");
        no_time_taken = 1;
        return;
    }
    dungeon_level += 1;
    level_done = 1;
    print_message("You enter a maze of down staircases.");
    print_message("You pass through a one-way door.");
}
