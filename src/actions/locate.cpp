/*
 * Lets the player look around the level one map panel at a time without moving. A point starting
 * at the player's square is stepped in the chosen direction until the panel changes or the level
 * ends, and escaping the prompt brings the view back to the player.
 */
#include "actions/locate.h"

#include <cstdio>

#include "console/message_line.h"
#include "console/prompts.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"

void locate_map_sectors() {
    if (player_blind() || player_in_darkness()) {
        print_message("You can't see your map.");
        return;
    }
    if (adjust_panel(dungeon.player_row, dungeon.player_col, true)) draw_map();
    // Taken after the first adjustment, so that home is the panel holding the player.
    int home_y = map_view.panel_y;
    int home_x = map_view.panel_x;
    int y = dungeon.player_row;
    int x = dungeon.player_col;
    for (;;) {
        char words[24] = "";
        if (map_view.panel_y != home_y || map_view.panel_x != home_x) {
            const char* north_south = map_view.panel_y < home_y ? " North" : map_view.panel_y > home_y ? " South" : "";
            const char* west_east = map_view.panel_x < home_x ? " West" : map_view.panel_x > home_x ? " East" : "";
            std::snprintf(words, sizeof words, "%s%s of", north_south, west_east);
        }
        char prompt[96];
        std::snprintf(prompt, sizeof prompt, "Map sector [%d,%d], which is%s your sector. Look which direction?",
                      map_view.panel_y, map_view.panel_x, words);
        int direction = 0;
        if (!get_direction(prompt, direction)) break;
        // Directions follow the number pad: 9 gives 11 rows up and 33 columns right.
        int row_step = direction >= 7 ? -11 : direction <= 3 ? 11 : 0;
        int col_step = direction % 3 == 1 ? -33 : direction % 3 == 0 ? 33 : 0;
        for (;;) {
            y += row_step;
            x += col_step;
            if (!inside_level(y, x)) {
                print_message("You've gone past the end of your map.");
                // Only the last step is undone, which puts the point back inside the level.
                y -= row_step;
                x -= col_step;
                break;
            }
            // One step may not leave the panel, so stepping goes on until the view shifts.
            if (adjust_panel(y, x, true)) {
                draw_map();
                break;
            }
        }
    }
    if (adjust_panel(dungeon.player_row, dungeon.player_col, false)) draw_map();
}
