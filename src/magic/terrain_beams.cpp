#include "magic/terrain_beams.h"

#include <cstdio>

#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/item_creation.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "magic/effect_rules.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

// What stone to mud does to a monster made of the rock it melts.
constexpr int ROCK_REMOVER_DAMAGE = 100;
// Disarming reaches the start cell and this many beyond it.
constexpr int DISARM_REACH = 19;

const monster_kind& kind_at(int y, int x) { return monster_kinds[monster_pool.records[dungeon.map[y][x].creature_slot].kind]; }

bool holds_monster(int y, int x) { return dungeon.map[y][x].creature_slot >= FIRST_MONSTER_INDEX; }

bool known_cell(const map_cell& cell) { return (cell.cell_flags & (CELL_REMEMBERED | CELL_LIT)) != 0; }

// A wall of the beam's way turns to mud; true when the player knew it was there.
bool melt_wall(int y, int x) {
    const bool known = known_cell(dungeon.map[y][x]);
    wall_to_floor(y, x);
    if (known) print_message("The wall turns into mud.");
    return known;
}

// The door or rubble in the beam's way melts; true when the player saw it.
bool melt_feature(int y, int x) {
    const map_cell& cell = dungeon.map[y][x];
    item_record& item = item_pool.records[cell.item_slot];
    bool seen = false;
    if (on_panel(y, x) && known_cell(cell)) {
        char name[DESCRIPTION_SIZE];
        objdes(name, item, false);
        char text[DESCRIPTION_SIZE + 40];
        std::snprintf(text, sizeof text, "The %s turns into mud.", name);
        print_message(text);
        seen = true;
    }
    if (item.tval == TV_RUBBLE) {
        remove_cell_item(y, x);
        // rubble sometimes hid something
        if (rng_uniform(10) == 1) {
            put_random_item(y, x, false);
            if (dungeon.map[y][x].cell_flags & (CELL_LIT | CELL_TEMP_LIT)) print_message("You have found something!");
        }
        redraw_cell(y, x);
    } else {
        remove_cell_item(y, x);
    }
    return seen;
}

// A monster of rock in the beam's way; true when the beam ends on it.
bool melt_monster(int y, int x) {
    if (!holds_monster(y, x) || (kind_at(y, x).defense_flags & DEFENSE_HURT_BY_ROCK_REMOVER) == 0) return false;
    const int i = dungeon.map[y][x].creature_slot;
    learn_defense(i, DEFENSE_HURT_BY_ROCK_REMOVER);
    harm_monster(i, ROCK_REMOVER_DAMAGE, "%s dissolves!", "%s grunts in pain!");
    return true;
}

// A trap or door on the cell is destroyed, a trapped or locked chest opened. Returns whether
// anything was, and says the seen destruction.
bool destroy_trap_or_door(int y, int x) {
    const int slot = dungeon.map[y][x].item_slot;
    if (slot == 0) return false;
    if (is_trap_or_door(item_pool.records[slot].tval)) {
        if (!remove_cell_item(y, x)) return false;
        print_message("There is a bright flash of light!");
        return true;
    }
    if (!unlock_chest_at(y, x)) return false;
    print_message("Click!");
    return true;
}

// What disarming does to the cell; true when it counts for the result.
bool disarm_cell(int y, int x) {
    const int slot = dungeon.map[y][x].item_slot;
    if (slot == 0) return false;
    if (unlock_chest_at(y, x)) {
        print_message("Click!");
        return true;
    }
    item_record& item = item_pool.records[slot];
    switch (item.tval) {
    case TV_INVIS_TRAP:
    case TV_VIS_TRAP: return remove_cell_item(y, x);
    case TV_CLOSED_DOOR:
        item.p1 = 0; // neither locked nor stuck any more
        return false;
    case TV_SECRET_DOOR:
        dungeon.map[y][x].cell_flags |= CELL_REMEMBERED;
        reveal_trap(y, x);
        return true;
    default: return false;
    }
}

void light_cell(int y, int x) {
    map_cell& cell = dungeon.map[y][x];
    if ((cell.cell_flags & (CELL_LIT | CELL_TEMP_LIT)) == 0) {
        cell.cell_flags |= CELL_LIT;
        if (cell.floor_type == FLOOR_LIT_ROOM && on_panel(y, x)) illuminate_room_block(y, x);
        redraw_cell(y, x);
    }
    cell.cell_flags |= CELL_LIT;
    if (!holds_monster(y, x)) return;
    const int i = cell.creature_slot;
    update_monster(i);
    if ((kind_at(y, x).defense_flags & DEFENSE_HURT_BY_LIGHT) == 0) return;
    learn_defense(i, DEFENSE_HURT_BY_LIGHT);
    harm_monster(i, rng_dice(2, 8), "%s shrivels away in the light!", "%s cringes from the light!");
}

} // namespace

bool wall_to_mud_line(int direction, int row, int column) {
    int y = row;
    int x = column;
    bool seen = false;
    for (int steps = 1; steps <= EFFECT_RANGE; ++steps) {
        move_in_direction(direction, y, x); // at the level's edge the step is taken in place
        const map_cell& cell = dungeon.map[y][x];
        bool stopped = false;
        if (is_wall(cell.floor_type) && cell.floor_type != FLOOR_PERMANENT) {
            seen = melt_wall(y, x) || seen;
            stopped = true;
        } else if (!is_open_cell(y, x) && cell.item_slot != 0) {
            seen = melt_feature(y, x) || seen;
            stopped = true;
        }
        // a creature of the rock suffers where the rock melts, and stops the beam
        if (melt_monster(y, x)) stopped = true;
        // the permanent rock stops it unchanged
        if (stopped || !is_open_cell(y, x)) break;
    }
    return seen;
}

bool wall_building_line(int direction, int row, int column) {
    int y = row;
    int x = column;
    for (int steps = 1; steps <= EFFECT_RANGE; ++steps) {
        int next_y = y;
        int next_x = x;
        move_in_direction(direction, next_y, next_x);
        if (!is_open_cell(next_y, next_x)) break;
        y = next_y;
        x = next_x;
        if (dungeon.map[y][x].item_slot != 0) remove_cell_item(y, x);
        const bool last = holds_monster(y, x);
        if (last) rock_falls_on_monster(dungeon.map[y][x].creature_slot);
        map_cell& cell = dungeon.map[y][x];
        const bool lit = (cell.cell_flags & (CELL_LIT | CELL_TEMP_LIT)) != 0;
        cell.floor_type = FLOOR_MAGMA;
        cell.cell_flags &= static_cast<uint8_t>(~(CELL_REMEMBERED | CELL_LIT));
        if (lit) cell.cell_flags |= CELL_LIT;
        redraw_cell(y, x);
        if (last) break;
    }
    return true;
}

bool destroy_doors_and_traps_line(int direction, int row, int column) {
    int y = row;
    int x = column;
    bool destroyed = false;
    for (int steps = 1;; ++steps) {
        const bool moved = move_in_direction(direction, y, x);
        destroyed = destroy_trap_or_door(y, x) || destroyed;
        // through anything for the first cells, then on while the way is open; never past
        // the level's edge
        if (!moved || (steps > EFFECT_RANGE && !is_open_cell(y, x))) break;
    }
    return destroyed;
}

bool disarm_line(int direction, int row, int column) {
    int y = row;
    int x = column;
    bool affected = false;
    for (int steps = 0;; ++steps) {
        affected = disarm_cell(y, x) || affected;
        if (!is_open_cell(y, x) || steps == DISARM_REACH) break;
        move_in_direction(direction, y, x);
    }
    return affected;
}

void light_beam(int direction, int row, int column) {
    int y = row;
    int x = column;
    light_cell(y, x);
    for (int steps = 1; steps <= EFFECT_RANGE; ++steps) {
        move_in_direction(direction, y, x);
        if (!is_open_cell(y, x)) return;
        light_cell(y, x);
    }
}

void starlight(int row, int column) {
    if (!player_blind()) print_message("The end of the staff bursts into a blue shimmering light.");
    for (int direction = 1; direction <= 9; ++direction)
        if (direction != 5) light_beam(direction, row, column);
}
