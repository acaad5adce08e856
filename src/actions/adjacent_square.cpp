#include "actions/adjacent_square.h"

#include "actions/movement.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/turn_state.h"

bool choose_adjacent_square(int& direction, int& row, int& column) {
    if (!get_direction(nullptr, direction)) return false;
    row = player_row;
    column = player_col;
    if (move_in_direction(direction, row, column)) return true;
    no_time_taken = 1; // off the level: nothing there to work on
    return false;
}

bool monster_in_the_way(int row, int column) {
    if (dungeon_map[row][column].creature_slot < 2) return false;
    // LATER(monsters): "The %s is in your way!" with the kind's name when the monster is
    // visible; an unseen one is "Something"
    print_message("Something is in your way!");
    return true;
}
