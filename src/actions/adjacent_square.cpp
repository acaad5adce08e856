/*
 * Turns a prompted direction into the neighbouring square a command works on, and makes the
 * command give way when a monster stands there. Callers ask for the square first and test it for a
 * monster second.
 */
#include "actions/adjacent_square.h"

#include <cstdio>

#include "console/command_state.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "dungeon/dungeon_map.h"
#include "monsters/monster_pool.h"

bool choose_adjacent_square(int& direction, int& row, int& column) {
    if (!get_direction(nullptr, direction)) return false;
    // The player's own square is the starting point, and move_in_direction moves it in place to
    // the neighbour.
    row = dungeon.player_row;
    column = dungeon.player_col;
    if (move_in_direction(direction, row, column)) return true;
    command_state.no_time_taken = 1; // off the level: nothing there to work on
    return false;
}

bool monster_in_the_way(int row, int column, bool named_even_unseen) {
    const int i = dungeon.map[row][column].creature_slot;
    if (i < FIRST_MONSTER_INDEX) return false;
    char text[100];
    if (monster_pool.records[i].visible || named_even_unseen)
        std::snprintf(text, sizeof text, "The %s is in your way!", monster_kinds[monster_pool.records[i].kind].name);
    else
        std::snprintf(text, sizeof text, "Something is in your way!");
    print_message(text);
    return true;
}
