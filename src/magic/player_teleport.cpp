#include "magic/player_teleport.h"

#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

// A teleport draws no more cells than this: any level with floor to land on has been hit
// long before.
constexpr int TELEPORT_DRAWS = 10000;
// Beyond this many cells drawn round a monster a level has no free floor left to land on.
constexpr int PULL_DRAWS = 5000;

bool free_floor(int y, int x) {
    const map_cell& cell = dungeon.map[y][x];
    return is_passable_floor(cell.floor_type) && cell.creature_slot < FIRST_MONSTER_INDEX;
}

} // namespace

void land_player(int row, int column) {
    const int old_y = dungeon.player_row;
    const int old_x = dungeon.player_col;
    if (old_y != row || old_x != column) move_creature_slot(old_y, old_x, row, column);
    for (int y = old_y - 1; y <= old_y + 1; ++y)
        for (int x = old_x - 1; x <= old_x + 1; ++x) {
            if (!inside_level(y, x)) continue;
            dungeon.map[y][x].cell_flags &= static_cast<uint8_t>(~CELL_TEMP_LIT);
            redraw_cell(y, x);
        }
    dungeon.player_row = static_cast<int16_t>(row);
    dungeon.player_col = static_cast<int16_t>(column);
    refresh_view();
    update_all_monsters();
}

void teleport_player(int distance) {
    if (distance < 1) distance = 1; // a smaller distance could never be met
    // a level with no floor to land on (the player on rubble walled in) keeps the player
    // where it stands
    int to_y = dungeon.player_row;
    int to_x = dungeon.player_col;
    for (int draws = 0; draws < TELEPORT_DRAWS; ++draws) {
        int y = rng_uniform(dungeon.level_height) - 1;
        int x = rng_uniform(dungeon.level_width) - 1;
        while (grid_distance(dungeon.player_row, dungeon.player_col, y, x) > distance) {
            y += (dungeon.player_row - y) / 2;
            x += (dungeon.player_col - x) / 2;
        }
        const map_cell& cell = dungeon.map[y][x];
        if (cell.floor_type <= MAX_PASSABLE_FLOOR && cell.creature_slot <= 1) {
            to_y = y;
            to_x = x;
            break;
        }
    }
    land_player(to_y, to_x);
    turn_state.teleport_pending = 0;
}

void teleport_player_to(int row, int column) {
    int distance = 1;
    int candidates = 0;
    for (int draws = 0; draws < PULL_DRAWS; ++draws) {
        const int y = row - distance + rng_uniform(2 * distance + 1) - 1;
        const int x = column - distance + rng_uniform(2 * distance + 1) - 1;
        if (!inside_interior(y, x)) continue; // drawn again, and not counted
        if (free_floor(y, x)) {
            land_player(y, x);
            return;
        }
        // the search widens a square every ten cells, never past the whole level
        if (++candidates % 10 == 0 && distance < MAX_LEVEL_WIDTH) ++distance;
    }
}
