#include "monsters/monster_effects.h"

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

// Monsters farther than this are not near the player.
constexpr int NEAR_DISTANCE = 20;
// A monster this fast is not sped up any more.
constexpr int ROUSED_SPEED_LIMIT = 2;

// Beyond this many tries a level has no free floor left to send a monster to.
constexpr int TELEPORT_TRIES = 5000;

int larger_side() { return dungeon.level_height > dungeon.level_width ? dungeon.level_height : dungeon.level_width; }

bool free_floor(int y, int x) {
    const map_cell& cell = dungeon.map[y][x];
    return cell.floor_type <= MAX_PASSABLE_FLOOR && cell.creature_slot == 0;
}

} // namespace

void teleport_monster_away(int distance, int i) {
    monster_record& m = monster_pool.records[i];
    int y = 0, x = 0;
    bool found = false;
    for (int tries = 1; tries <= TELEPORT_TRIES && !found; ++tries) {
        do {
            y = m.row - distance + rng_uniform(2 * distance + 1) - 1;
            x = m.col - distance + rng_uniform(2 * distance + 1) - 1;
        } while (!inside_interior(y, x));
        found = free_floor(y, x);
        // the search widens, but never past the whole level, or almost every cell drawn
        // would fall outside it
        if (tries % 10 == 0 && distance < larger_side()) distance += 5;
    }
    if (!found) return;
    const int old_y = m.row;
    const int old_x = m.col;
    move_creature_slot(old_y, old_x, y, x);
    redraw_cell(old_y, old_x);
    m.row = static_cast<uint8_t>(y);
    m.col = static_cast<uint8_t>(x);
    m.visible = 0;
    m.distance = distance_to_player(y, x);
    update_monster(i);
}

bool rouse_all_monsters() {
    bool sped_up = false;
    for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i) {
        monster_record& m = monster_pool.records[i];
        if (m.hp < 0) continue; // dead, waiting for the walk to take it away
        m.sleep = 0;
        if (m.distance <= NEAR_DISTANCE && m.speed < ROUSED_SPEED_LIMIT) {
            m.speed += 1;
            sped_up = true;
        }
    }
    if (sped_up) print_message("You hear a sudden stirring in the distance!");
    return sped_up;
}

bool summon_monsters_near_player(int most, bool undead) {
    bool any = false;
    int done = 0;
    do {
        int y = dungeon.player_row;
        int x = dungeon.player_col;
        if (undead ? summon_undead_near(y, x) : summon_near(y, x, false)) any = true;
        ++done;
    } while (done < rng_uniform(most));
    return any;
}
