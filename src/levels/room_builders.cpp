/*
 * Builds one dungeon room around a centre cell by writing floor codes and flags straight into
 * dungeon.map. A builder draws one floor code, fills a rectangle with it, walls the ring outside,
 * and may then add inner walls, doors, items, monsters and traps. A later write replaces an
 * earlier one, so the order of the steps matters. The centre must lie at least 5 rows and 12
 * columns inside the map, since the outer ring can reach that far.
 */
#include "levels/room_builders.h"

#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "items/item_creation.h"
#include "items/item_pool.h"
#include "levels/level_generator.h"
#include "monsters/monster_pool.h"

// Draws run from 1 to 25, so level 1 is lit without fail, level 10 on the 16 draws from 10 to 25,
// and from level 26 on rooms are dark.
uint8_t draw_room_floor() { return dungeon.level <= rng_uniform(25) ? FLOOR_LIT_ROOM : FLOOR_DARK_ROOM; }

void fill_room_rectangle(int y1, int y2, int x1, int x2, uint8_t floor) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            dungeon.map[y][x].floor_type = floor;
            dungeon.map[y][x].cell_flags |= CELL_ROOM;
        }
}

namespace {

void wall_cell(int y, int x, int keep_floor) {
    map_cell& cell = dungeon.map[y][x];
    if (keep_floor >= 0 && cell.floor_type == keep_floor) return;
    cell.floor_type = FLOOR_GRANITE;
    cell.cell_flags |= CELL_ROOM;
}

// Only the floor code changes; CELL_ROOM, set by the earlier fill, stays on the cell.
void inner_wall(int y, int x) { dungeon.map[y][x].floor_type = FLOOR_INNER_WALL; }

void inner_wall_block(int y1, int y2, int x1, int x2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) inner_wall(y, x);
}

// The eight cells around the centre, leaving the centre open: a vault.
void vault_walls(int yc, int xc) {
    for (int y = yc - 1; y <= yc + 1; ++y) {
        inner_wall(y, xc - 1);
        inner_wall(y, xc + 1);
    }
    inner_wall(yc - 1, xc);
    inner_wall(yc + 1, xc);
}

// One door in the middle of one side of the vault around the centre.
void vault_door(int yc, int xc, door_kind kind) {
    switch (rng_uniform(4)) {
    case 1: put_door(yc - 1, xc, kind); break;
    case 2: put_door(yc + 1, xc, kind); break;
    case 3: put_door(yc, xc - 1, kind); break;
    default: put_door(yc, xc + 1, kind); break;
    }
}

void secret_door_in_inner_wall(int yc, int xc) {
    switch (rng_uniform(4)) {
    case 1: put_door(yc - 3, xc, DOOR_SECRET); break;
    case 2: put_door(yc + 3, xc, DOOR_SECRET); break;
    case 3: put_door(yc, xc - 10, DOOR_SECRET); break;
    default: put_door(yc, xc + 10, DOOR_SECRET); break;
    }
}

// Sleeping inhabitants on free floor next to (y, x), each chosen for two levels deeper.
void monsters_next_to(int count, int y, int x) {
    for (int n = 0; n < count; ++n) {
        int my = y;
        int mx = x;
        summon_near(my, mx, true);
    }
}

// Each offset is at least 1, so the centre has floor on all sides: 3 x 3 cells at the smallest, 8
// rows (4 + 1 + 3) by 23 columns (11 + 1 + 11) at the largest.
void simple_rectangle(int yc, int xc, int& y1, int& y2, int& x1, int& x2) {
    y1 = yc - rng_uniform(4);
    y2 = yc + rng_uniform(3);
    x1 = xc - rng_uniform(11);
    x2 = xc + rng_uniform(11);
}

void inner_room_plain(int yc, int xc) {
    secret_door_in_inner_wall(yc, xc);
    monsters_next_to(1, yc, xc);
}

void inner_room_treasure_vault(int yc, int xc) {
    secret_door_in_inner_wall(yc, xc);
    vault_walls(yc, xc);
    vault_door(yc, xc, DOOR_LOCKED);
    // Of ten draws, 1 gives stairs up, 2 stairs down and 3 to 10 an item.
    int t = rng_uniform(10);
    if (t >= 3)
        put_random_item(yc, xc, false);
    else
        put_staircase(yc, xc, t == 1 ? STAIRS_UP : STAIRS_DOWN);
    monsters_next_to(rng_uniform(3) + 2, yc, xc);
    scatter_traps_near(rng_uniform(3) + 2, yc, xc, 4, 10);
}

void inner_room_pillars(int yc, int xc) {
    secret_door_in_inner_wall(yc, xc);
    inner_wall_block(yc - 1, yc + 1, xc - 1, xc + 1);
    if (rng_uniform(2) == 1) {
        // With o = 1 the side pillars stand 4 to 6 columns from the centre, with o = 2 they stand
        // 5 to 7, leaving a gap of two or three cells beside the central pillar.
        int o = rng_uniform(2);
        inner_wall_block(yc - 1, yc + 1, xc - 5 - o, xc - 3 - o);
        inner_wall_block(yc - 1, yc + 1, xc + 3 + o, xc + 5 + o);
    }
    if (rng_uniform(3) == 1) {
        // two closed chambers either side of the central pillar
        for (int x = xc - 5; x <= xc + 5; ++x) {
            inner_wall(yc - 1, x);
            inner_wall(yc + 1, x);
        }
        // The end walls leave columns 2 to 4 on each side as a chamber, or just 2 and 3 where a
        // side pillar with o = 1 fills column 4. Column 3 is open either way, so the doors lead
        // inside.
        inner_wall(yc, xc - 5);
        inner_wall(yc, xc + 5);
        put_door(rng_uniform(2) == 1 ? yc - 1 : yc + 1, xc - 3, DOOR_SECRET);
        put_door(rng_uniform(2) == 1 ? yc - 1 : yc + 1, xc + 3, DOOR_SECRET);
        if (rng_uniform(3) == 1) put_random_item(yc, xc - 2, false);
        if (rng_uniform(3) == 1) put_random_item(yc, xc + 2, false);
        monsters_next_to(rng_uniform(2), yc, xc - 2);
        monsters_next_to(rng_uniform(2), yc, xc + 2);
    }
}

// Cells inside the ring whose row plus column is odd become wall, so the open cells touch one
// another only at their corners.
void inner_room_checkerboard(int yc, int xc) {
    secret_door_in_inner_wall(yc, xc);
    for (int y = yc - 2; y <= yc + 2; ++y)
        for (int x = xc - 9; x <= xc + 9; ++x)
            if ((y + x) % 2 != 0) inner_wall(y, x);
    monsters_next_to(rng_uniform(3), yc, xc - 5);
    monsters_next_to(rng_uniform(3), yc, xc + 5);
    scatter_traps_near(rng_uniform(3), yc, xc - 3, 2, 8);
    scatter_traps_near(rng_uniform(3), yc, xc + 3, 2, 8);
    for (int i = 0; i < 3; ++i) scatter_items_near(yc, xc, 1);
}

// A cross of walls splits the inside into four parts of 2 rows by 9 columns. Each part needs its
// own door, so secret_door_in_inner_wall, which makes just one, is not used.
void inner_room_compartments(int yc, int xc) {
    for (int y = yc - 2; y <= yc + 2; ++y) inner_wall(y, xc);
    for (int x = xc - 9; x <= xc + 9; ++x) inner_wall(yc, x);
    if (rng_uniform(2) == 1) {
        // The doors mirror each other and i starts at 1, so none sits at the end of a dividing
        // wall: i = 4 gives columns xc - 4 and xc + 4 in both the top and the bottom wall.
        int i = rng_uniform(10);
        put_door(yc - 3, xc - i, DOOR_SECRET);
        put_door(yc - 3, xc + i, DOOR_SECRET);
        put_door(yc + 3, xc - i, DOOR_SECRET);
        put_door(yc + 3, xc + i, DOOR_SECRET);
    } else {
        int i = rng_uniform(3);
        put_door(yc + i, xc - 10, DOOR_SECRET);
        put_door(yc - i, xc - 10, DOOR_SECRET);
        put_door(yc + i, xc + 10, DOOR_SECRET);
        put_door(yc - i, xc + 10, DOOR_SECRET);
    }
    scatter_items_near(yc, xc, rng_uniform(2) + 2);
    monsters_next_to(rng_uniform(2), yc + 2, xc - 4);
    monsters_next_to(rng_uniform(2), yc + 2, xc + 4);
    monsters_next_to(rng_uniform(2), yc - 2, xc - 4);
    monsters_next_to(rng_uniform(2), yc - 2, xc + 4);
}

void cross_room_treasure_vault(int yc, int xc) {
    vault_walls(yc, xc);
    vault_door(yc, xc, DOOR_SECRET);
    put_random_item(yc, xc, false);
    monsters_next_to(rng_uniform(2) + 2, yc, xc);
    scatter_traps_near(rng_uniform(3) + 1, yc, xc, 4, 4);
}

// Each test draws anew, so later shapes are rarer: of 27 cases, 9 give the eight pillars, 6 the
// plus, 4 the single pillar, and 8 leave the crossing empty.
void cross_room_pillars(int yc, int xc) {
    if (rng_uniform(3) == 1) {
        inner_wall(yc - 1, xc - 2);
        inner_wall(yc + 1, xc - 2);
        inner_wall(yc - 1, xc + 2);
        inner_wall(yc + 1, xc + 2);
        inner_wall(yc - 2, xc - 1);
        inner_wall(yc - 2, xc + 1);
        inner_wall(yc + 2, xc - 1);
        inner_wall(yc + 2, xc + 1);
        if (rng_uniform(3) == 1) {
            // The eight pillars leave one gap at the mouth of each arm; doors in all four close
            // off the crossing.
            put_door(yc, xc - 2, DOOR_SECRET);
            put_door(yc, xc + 2, DOOR_SECRET);
            put_door(yc - 2, xc, DOOR_SECRET);
            put_door(yc + 2, xc, DOOR_SECRET);
        }
    } else if (rng_uniform(3) == 1) {
        inner_wall(yc, xc);
        inner_wall(yc - 1, xc);
        inner_wall(yc + 1, xc);
        inner_wall(yc, xc - 1);
        inner_wall(yc, xc + 1);
    } else if (rng_uniform(3) == 1) {
        inner_wall(yc, xc);
    }
}

} // namespace

void wall_room_rectangle(int y1, int y2, int x1, int x2, int keep_floor) {
    for (int y = y1 - 1; y <= y2 + 1; ++y) {
        wall_cell(y, x1 - 1, keep_floor);
        wall_cell(y, x2 + 1, keep_floor);
    }
    for (int x = x1; x <= x2; ++x) {
        wall_cell(y1 - 1, x, keep_floor);
        wall_cell(y2 + 1, x, keep_floor);
    }
}

void build_simple_room(int yc, int xc) {
    uint8_t floor = draw_room_floor();
    int y1, y2, x1, x2;
    simple_rectangle(yc, xc, y1, y2, x1, x2);
    fill_room_rectangle(y1, y2, x1, x2, floor);
    wall_room_rectangle(y1, y2, x1, x2, -1);
}

// Lays two or three rectangles that all hold the centre, so they are bound to join. Filling one
// opens any earlier wall inside it, and passing floor to the walling keeps the new ring from
// cutting through floor already laid.
void build_overlapping_room(int yc, int xc) {
    uint8_t floor = draw_room_floor();
    int rectangles = rng_uniform(2) + 1;
    for (int i = 0; i < rectangles; ++i) {
        int y1, y2, x1, x2;
        simple_rectangle(yc, xc, y1, y2, x1, x2);
        fill_room_rectangle(y1, y2, x1, x2, floor);
        wall_room_rectangle(y1, y2, x1, x2, floor);
    }
}

// The outer room is 9 x 23 cells. The inner ring leaves a walkway one cell wide along the outer
// wall and shuts in 5 rows by 19 columns, which the inner_room functions furnish and give doors.
void build_inner_room(int yc, int xc) {
    uint8_t floor = draw_room_floor();
    fill_room_rectangle(yc - 4, yc + 4, xc - 11, xc + 11, floor);
    wall_room_rectangle(yc - 4, yc + 4, xc - 11, xc + 11, -1);
    for (int x = xc - 9; x <= xc + 9; ++x) {
        inner_wall(yc - 3, x);
        inner_wall(yc + 3, x);
    }
    for (int y = yc - 3; y <= yc + 3; ++y) {
        inner_wall(y, xc - 10);
        inner_wall(y, xc + 10);
    }
    switch (rng_uniform(5)) {
    case 1: inner_room_plain(yc, xc); break;
    case 2: inner_room_treasure_vault(yc, xc); break;
    case 3: inner_room_pillars(yc, xc); break;
    case 4: inner_room_checkerboard(yc, xc); break;
    default: inner_room_compartments(yc, xc); break;
    }
}

void build_cross_room(int yc, int xc) {
    uint8_t floor = draw_room_floor();
    int h = rng_uniform(2) + 2;
    fill_room_rectangle(yc - h, yc + h, xc - 1, xc + 1, floor);
    wall_room_rectangle(yc - h, yc + h, xc - 1, xc + 1, -1);
    int w = rng_uniform(9) + 2;
    // Filling the second bar breaks through the side walls of the first where they cross; its ring
    // must then spare the first bar's floor, which -1 would wall off.
    fill_room_rectangle(yc - 1, yc + 1, xc - w, xc + w, floor);
    wall_room_rectangle(yc - 1, yc + 1, xc - w, xc + w, floor);
    switch (rng_uniform(4)) {
    case 1: inner_wall_block(yc - 1, yc + 1, xc - 1, xc + 1); break;
    case 2: cross_room_treasure_vault(yc, xc); break;
    case 3: cross_room_pillars(yc, xc); break;
    default: break;
    }
}
