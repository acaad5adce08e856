/*
 * Builds a new level in the shared map: the town at depth 0, otherwise a dungeon of rooms joined
 * by tunnels. A dungeon is made in passes that read the floor codes left by earlier ones, so their
 * order matters. Rooms go down first, tunnels are dug through the undefined rock between them, the
 * remaining rock becomes granite, and veins and the outer wall follow. Doors, staircases, the
 * player, monsters and loose things are then put on the finished layout. Tunnels leave behind door
 * points in level_generator_state, and the door pass tries the cells around each of them.
 */
#include "levels/level_generator.h"

#include <cstdlib>
#include <cstring>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "items/item_creation.h"
#include "items/item_pool.h"
#include "levels/room_builders.h"
#include "levels/town_generator.h"
#include "monsters/monster_pool.h"

level_generator_state_record level_generator_state;

namespace {

// One room for each slot of the 6 by 6 grid in generate_dungeon; the array of centres has one more
// entry to close the cycle.
constexpr int MAX_ROOMS = 36;
constexpr int MAX_TUNNEL_CELLS = 1000;
constexpr int MAX_TUNNEL_STEPS = 2000;

struct cell_position {
    int16_t y;
    int16_t x;
};

// Scratch of the walk from the player's cell: the cells reached, in the order found.
int walked_to[MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH];

// Scratch of one tunnel, cleared as each begins: cells it carved through rock, and room walls
// it pierced.
cell_position tunnel_cells[MAX_TUNNEL_CELLS];
int tunnel_cell_count;
cell_position pierced_walls[MAX_TUNNEL_CELLS];
int pierced_wall_count;

inline int sign_of(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

void direction_toward(int py, int px, int ty, int tx, int& dy, int& dx) {
    dy = sign_of(ty - py);
    dx = sign_of(tx - px);
    // tunnels run straight, never diagonally
    if (dy != 0 && dx != 0) {
        // Both axes still need work, so one is dropped at an even chance. When a single axis is
        // left, it is kept as it is.
        if (rng_uniform(2) == 1)
            dy = 0;
        else
            dx = 0;
    }
}

void random_direction(int& dy, int& dx) {
    switch (rng_uniform(4)) {
    case 1: dy = -1; dx = 0; break;
    case 2: dy = 1; dx = 0; break;
    case 3: dy = 0; dx = -1; break;
    default: dy = 0; dx = 1; break;
    }
}

void choose_tunnel_direction(int py, int px, int ty, int tx, int& dy, int& dx) {
    // One draw in nine ignores the target, which lets a walk get round cells it may not enter.
    if (rng_uniform(9) == 1)
        random_direction(dy, dx);
    else
        direction_toward(py, px, ty, tx, dy, dx);
}

void record_cell(cell_position* list, int& count, int y, int x) {
    // Entries beyond the array's size are not stored, so the count can be used as a loop bound
    // later.
    if (count < MAX_TUNNEL_CELLS) list[count++] = {static_cast<int16_t>(y), static_cast<int16_t>(x)};
}

// Marks the room wall around a tunnel opening so the tunnel cannot run along the wall or
// open it again beside the first hole.
void mark_opening(int y, int x) {
    for (int row = y - 1; row <= y + 1; ++row)
        for (int col = x - 1; col <= x + 1; ++col)
            if (inside_interior(row, col) && dungeon.map[row][col].floor_type == FLOOR_GRANITE)
                dungeon.map[row][col].floor_type = FLOOR_PIERCED_WALL;
}

} // namespace

// A third of the depth, held between 2 and 10: level 4 gives 2, level 20 gives 6 and level 50
// gives 10. It scales the numbers of monsters, rubble and traps.
int alloc_level() {
    int level = dungeon.level / 3;
    if (level < 2) return 2;
    if (level > 10) return 10;
    return level;
}

void generate_level() {
    dungeon.player_row = -1;
    dungeon.player_col = -1;
    map_view.panel_top = map_view.panel_bottom = map_view.panel_left = map_view.panel_right = 0;
    // Cells refer to items and monsters by pool index, so both pools and the map are cleared
    // together; an index left in a cell would point at a record that is no longer its own.
    reset_item_pool_state();
    clear_monster_pool();
    std::memset(dungeon.map, 0, sizeof dungeon.map);
    if (dungeon.level == 0) {
        dungeon.level_height = TOWN_HEIGHT;
        dungeon.level_width = TOWN_WIDTH;
        map_view.panel_y_limit = map_view.panel_x_limit = map_view.panel_y = map_view.panel_x = 0;
        generate_town();
    } else {
        dungeon.level_height = MAX_LEVEL_HEIGHT;
        dungeon.level_width = MAX_LEVEL_WIDTH;
        map_view.panel_y_limit = map_view.panel_x_limit = map_view.panel_y = map_view.panel_x = 4;
        generate_dungeon();
    }
}

void generate_dungeon() {
    // The level is divided into slots of 11 rows by 33 columns. The results must not exceed 6, the
    // size of slot_marked.
    const int slot_rows = 2 * dungeon.level_height / 22;
    const int slot_cols = 2 * dungeon.level_width / 66;

    bool slot_marked[6][6] = {};
    const int marks = rng_normal(32, 2);
    for (int i = 0; i < marks; ++i) {
        // Draws start at 1, hence the subtraction. Several marks can hit the same slot, so there
        // are usually fewer rooms than marks.
        int row = rng_uniform(slot_rows) - 1;
        int col = rng_uniform(slot_cols) - 1;
        slot_marked[row][col] = true;
    }

    cell_position centres[MAX_ROOMS + 1];
    int rooms = 0;
    for (int j = 0; j < slot_rows; ++j)
        for (int k = 0; k < slot_cols; ++k) {
            if (!slot_marked[j][k]) continue;
            // The middle of the slot: row 2, column 3 gives the centre (27, 115).
            int yc = 11 * j + 5;
            int xc = 33 * k + 16;
            centres[rooms++] = {static_cast<int16_t>(yc), static_cast<int16_t>(xc)};
            // Special rooms grow with depth: on level 1 no draw is below 1, on level 30 the draws
            // 1 to 29 of 300 qualify. The three kinds are then equally likely.
            if (rng_uniform(300) < dungeon.level) {
                switch (rng_uniform(3)) {
                case 1: build_overlapping_room(yc, xc); break;
                case 2: build_inner_room(yc, xc); break;
                default: build_cross_room(yc, xc); break;
                }
            } else {
                build_simple_room(yc, xc);
            }
        }

    // Swapping random pairs mixes the order in which rooms are linked; otherwise tunnels would
    // mostly join neighbours in grid order.
    for (int i = 0; i < rooms; ++i) {
        int a = rng_uniform(rooms) - 1;
        int b = rng_uniform(rooms) - 1;
        cell_position swap = centres[a];
        centres[a] = centres[b];
        centres[b] = swap;
    }

    // one cycle through every room: the last tunnel leads back to the first room
    level_generator_state.door_point_count = 0;
    level_generator_state.abandoned_tunnel_count = 0;
    if (rooms > 0) {
        centres[rooms] = centres[0];
        for (int i = 0; i < rooms; ++i)
            dig_tunnel(centres[i + 1].y, centres[i + 1].x, centres[i].y, centres[i].x);
    }

    // This has to wait for the tunnels, which tell undefined rock from the granite of room walls,
    // and come before the veins, which replace granite only.
    fill_undefined_rock(FLOOR_GRANITE);
    for (int i = 0; i < 3; ++i) lay_vein(FLOOR_MAGMA, 90);
    for (int i = 0; i < 2; ++i) lay_vein(FLOOR_QUARTZ, 40);
    wall_boundary();

    // Four neighbours of each meeting point are tried, not the point itself. By now the temporary
    // rock codes are gone, so between_walls sees final walls.
    for (int i = 0; i < level_generator_state.door_point_count; ++i) {
        int x = level_generator_state.door_points[i].x;
        int y = level_generator_state.door_points[i].y;
        maybe_door(y, x - 1);
        maybe_door(y, x + 1);
        maybe_door(y - 1, x);
        maybe_door(y + 1, x);
    }

    put_staircases(rng_uniform(2) + 2, STAIRS_DOWN, 3);
    put_staircases(rng_uniform(2), STAIRS_UP, 3);
    // The player's cell must be known before the next call, which searches outward from it.
    place_player_randomly();
    give_the_player_a_way_on();

    const int level_alloc = alloc_level();
    // On level 20 this asks for 21 to 28 monsters: a draw of 1 to 8, plus 6, plus 14.
    spawn_monsters(rng_uniform(8) + level_alloc + 14, 0, true);

    scatter_things(rng_uniform(level_alloc), is_corridor_or_blocked, SCATTER_RUBBLE);
    scatter_things(rng_normal(7, 3), is_room_floor, SCATTER_ITEM);
    scatter_things(rng_normal(2, 3), is_item_floor, SCATTER_ITEM);
    scatter_things(rng_normal(2, 3), is_item_floor, SCATTER_GOLD);
    scatter_things(rng_uniform(level_alloc), is_item_floor, SCATTER_TRAP);

    if (dungeon.level >= 50) put_winning_monster();
}

void dig_tunnel(int y1, int x1, int y2, int x2) {
    tunnel_cell_count = 0;
    pierced_wall_count = 0;
    int py = y1;
    int px = x1;
    int dy;
    int dx;
    direction_toward(py, px, y2, x2, dy, dx);

    bool finished = false;
    bool just_met_corridor = false;
    bool joined_corridors = false;
    int steps = 0;
    do {
        // the step that passes the limit is still taken
        if (++steps > MAX_TUNNEL_STEPS) finished = true;
        // About three steps in ten choose a direction anew; the others carry straight on.
        if (rng_uniform(100) > 70) choose_tunnel_direction(py, px, y2, x2, dy, dx);
        int ny = py + dy;
        int nx = px + dx;
        while (!inside_interior(ny, nx)) {
            choose_tunnel_direction(py, px, y2, x2, dy, dx);
            ny = py + dy;
            nx = px + dx;
        }
        switch (dungeon.map[ny][nx].floor_type) {
        case FLOOR_UNDEFINED:
            // The cell is only noted here and carved after the walk. Carved at once, it would look
            // like an existing corridor when the walk crossed its own path, adding door points and
            // perhaps ending the tunnel early.
            record_cell(tunnel_cells, tunnel_cell_count, ny, nx);
            just_met_corridor = false;
            py = ny;
            px = nx;
            break;
        case FLOOR_PIERCED_WALL:
            break; // stand still; a new direction comes later
        case FLOOR_GRANITE:
            // Granite at this stage is a room wall. mark_opening also changes this cell to the
            // pierced code, which the last loop looks for.
            record_cell(pierced_walls, pierced_wall_count, ny, nx);
            py = ny;
            px = nx;
            mark_opening(ny, nx);
            break;
        case FLOOR_CORRIDOR:
        case FLOOR_BLOCKED:
            // One door point per meeting: the flag stays set while the walk follows the corridor
            // and is cleared when it enters undefined rock again.
            if (!just_met_corridor) {
                if (level_generator_state.door_point_count < MAX_DOOR_POINTS)
                    level_generator_state.door_points[level_generator_state.door_point_count++] = {static_cast<int16_t>(nx), static_cast<int16_t>(ny)};
                just_met_corridor = true;
            }
            // joined the corridor system far from home: good enough
            if (rng_uniform(100) > 15 && (std::abs(ny - y1) > 10 || std::abs(nx - x1) > 10)) {
                finished = true;
                joined_corridors = true;
            }
            py = ny;
            px = nx;
            break;
        default:
            py = ny;
            px = nx;
            break;
        }
    } while (!(py == y2 && px == x2) && !finished);
    // Counts walks that ran out of steps with neither the target nor a corridor reached. Their
    // recorded cells are still carved below.
    if (!joined_corridors && !(py == y2 && px == x2)) ++level_generator_state.abandoned_tunnel_count;

    for (int i = 0; i < tunnel_cell_count; ++i)
        dungeon.map[tunnel_cells[i].y][tunnel_cells[i].x].floor_type = FLOOR_CORRIDOR;
    // Each opening becomes a door or plain corridor. The marked wall cells beside it keep their
    // code until fill_undefined_rock, so later tunnels are held off there too.
    for (int i = 0; i < pierced_wall_count; ++i) {
        int y = pierced_walls[i].y;
        int x = pierced_walls[i].x;
        if (dungeon.map[y][x].floor_type != FLOOR_PIERCED_WALL) continue;
        if (rng_uniform(100) < 25)
            put_random_door(y, x);
        else
            dungeon.map[y][x].floor_type = FLOOR_CORRIDOR;
    }
}

// The cell should hold no item beforehand, as its item_slot is overwritten without releasing the
// old record.
void put_door(int y, int x, door_kind kind) {
    int slot = new_item_slot();
    map_cell& cell = dungeon.map[y][x];
    cell.item_slot = static_cast<uint8_t>(slot);
    item_record& door = item_pool.records[slot];
    switch (kind) {
    case DOOR_OPEN:
    case DOOR_BROKEN:
        copy_item_kind(door, KIND_OPEN_DOOR);
        door.p1 = kind == DOOR_BROKEN ? BROKEN_DOOR_LOCK : 0;
        cell.floor_type = FLOOR_CORRIDOR;
        break;
    case DOOR_CLOSED:
    case DOOR_LOCKED:
    case DOOR_STUCK:
        copy_item_kind(door, KIND_CLOSED_DOOR);
        // The sign of p1 tells the two apart: 11 to 20 for a locked door, -11 to -20 for a stuck
        // one, 0 for one that is neither.
        if (kind == DOOR_LOCKED)
            door.p1 = static_cast<int16_t>(rng_uniform(10) + 10);
        else if (kind == DOOR_STUCK)
            door.p1 = static_cast<int16_t>(-(rng_uniform(10) + 10));
        else
            door.p1 = 0;
        cell.floor_type = FLOOR_BLOCKED;
        break;
    case DOOR_SECRET:
        copy_item_kind(door, KIND_SECRET_DOOR);
        door.p1 = 0;
        cell.floor_type = FLOOR_BLOCKED;
        break;
    }
}

// Open, closed and secret doors get a third each. Of the open ones a quarter are broken; of the
// closed ones 9 in 12 are plain, 2 in 12 locked and 1 in 12 stuck.
void put_random_door(int y, int x) {
    switch (rng_uniform(3)) {
    case 1:
        put_door(y, x, rng_uniform(4) == 1 ? DOOR_BROKEN : DOOR_OPEN);
        break;
    case 2: {
        int r = rng_uniform(12);
        put_door(y, x, r >= 4 ? DOOR_CLOSED : (r == 3 ? DOOR_STUCK : DOOR_LOCKED));
        break;
    }
    default:
        put_door(y, x, DOOR_SECRET);
        break;
    }
}

// Reads all four neighbours, so the cell must not lie on the map's edge; maybe_door checks that
// first. Walls on two opposite sides make the cell a passage that a door can close.
bool between_walls(int y, int x) {
    if (count_adjacent_corridors(y, x) < 3) return false;
    if (is_wall(dungeon.map[y - 1][x].floor_type) && is_wall(dungeon.map[y + 1][x].floor_type)) return true;
    return is_wall(dungeon.map[y][x - 1].floor_type) && is_wall(dungeon.map[y][x + 1].floor_type);
}

void maybe_door(int y, int x) {
    if (!inside_interior(y, x)) return;
    map_cell& cell = dungeon.map[y][x];
    if (cell.floor_type != FLOOR_CORRIDOR) return;
    // a doorway that already holds a door keeps it: a second door would orphan the first
    if (rng_uniform(100) > 15 && between_walls(y, x) && cell.item_slot == 0) put_random_door(y, x);
}

void lay_vein(uint8_t code, int gold_chance) {
    // The vein starts near the middle of the level, from 12 rows above to 10 below and from 17
    // columns left to 15 right.
    int yc = dungeon.level_height / 2 + 11 - rng_uniform(23);
    int xc = dungeon.level_width / 2 + 16 - rng_uniform(33);
    int direction = rng_uniform(8);
    // Draws 5 to 8 become 6 to 9, leaving out 5, which is no direction on a keypad.
    if (direction > 4) ++direction;
    do {
        for (int i = 0; i < 5; ++i) {
            int y = yc + rng_uniform(5) - 3;
            int x = xc + rng_uniform(5) - 3;
            // Each step tries five cells within two of the centre. Only granite changes, so rooms,
            // corridors and earlier veins stay intact.
            if (!inside_interior(y, x) || dungeon.map[y][x].floor_type != FLOOR_GRANITE) continue;
            dungeon.map[y][x].floor_type = code;
            // the treasure lies inside the vein, to be dug out
            if (rng_uniform(gold_chance) == 1) put_gold(y, x);
        }
    } while (move_in_direction(direction, yc, xc));
}

void fill_undefined_rock(uint8_t code) {
    // The outermost cells are left out, as wall_boundary sets them.
    for (int y = 1; y <= dungeon.level_height - 2; ++y)
        for (int x = 1; x <= dungeon.level_width - 2; ++x) {
            uint8_t& floor = dungeon.map[y][x].floor_type;
            if (floor == FLOOR_UNDEFINED || floor == FLOOR_INNER_WALL || floor == FLOOR_PIERCED_WALL) floor = code;
        }
}

void wall_boundary() {
    for (int y = 0; y < dungeon.level_height; ++y) {
        dungeon.map[y][0].floor_type = FLOOR_PERMANENT;
        dungeon.map[y][dungeon.level_width - 1].floor_type = FLOOR_PERMANENT;
    }
    for (int x = 0; x < dungeon.level_width; ++x) {
        dungeon.map[0][x].floor_type = FLOOR_PERMANENT;
        dungeon.map[dungeon.level_height - 1][x].floor_type = FLOOR_PERMANENT;
    }
}

void put_staircase(int y, int x, staircase_kind kind) {
    place_new_item(y, x, kind == STAIRS_UP ? KIND_UP_STAIR : KIND_DOWN_STAIR);
}

namespace {

int walls_around(int y, int x) {
    int walls = 0;
    if (is_wall(dungeon.map[y - 1][x].floor_type)) ++walls;
    if (is_wall(dungeon.map[y + 1][x].floor_type)) ++walls;
    if (is_wall(dungeon.map[y][x - 1].floor_type)) ++walls;
    if (is_wall(dungeon.map[y][x + 1].floor_type)) ++walls;
    return walls;
}

// First free floor cell of the 12 x 12 block with at least `walls` walled sides.
bool find_staircase_cell(int top, int left, int walls, int& found_y, int& found_x) {
    for (int y = top; y < top + 12; ++y)
        for (int x = left; x < left + 12; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            if (cell.floor_type > MAX_OPEN_FLOOR || cell.item_slot != 0) continue;
            if (walls_around(y, x) >= walls) {
                found_y = y;
                found_x = x;
                return true;
            }
        }
    return false;
}

} // namespace

// There must be a free open cell within reach of the random blocks, since the loop goes on until
// every staircase is placed.
void put_staircases(int count, staircase_kind kind, int walls) {
    for (int i = 0; i < count; ++i) {
        bool placed = false;
        while (!placed) {
            for (int attempt = 0; attempt < 31 && !placed; ++attempt) {
                // The top row is at most the height less 14, so the block ends at least two rows
                // short of the bottom edge and the neighbour checks stay on the map.
                int top = rng_uniform(dungeon.level_height - 14);
                int left = rng_uniform(dungeon.level_width - 14);
                int y;
                int x;
                if (find_staircase_cell(top, left, walls, y, x)) {
                    put_staircase(y, x, kind);
                    placed = true;
                }
            }
            // each round asks a little less of the place, so later staircases settle anywhere
            --walls;
        }
    }
}

void place_player_randomly() {
    for (;;) {
        int y = rng_uniform(dungeon.level_height - 2);
        int x = rng_uniform(dungeon.level_width - 2);
        const map_cell& cell = dungeon.map[y][x];
        if (cell.floor_type <= MAX_PASSABLE_FLOOR && cell.creature_slot == 0 && cell.item_slot == 0) {
            dungeon.player_row = static_cast<int16_t>(y);
            dungeon.player_col = static_cast<int16_t>(x);
            return;
        }
    }
}

// Returns true only when a staircase was added; false means one was already within reach or no
// free cell was found.
bool give_the_player_a_way_on() {
    const int count = cells_walkable_from(dungeon.player_row, dungeon.player_col, walked_to);
    for (int i = 0; i < count; ++i) {
        // The walk stores a cell as y * MAX_LEVEL_WIDTH + x, so division gives the row and the
        // remainder the column.
        const uint8_t tval = item_tval_at(walked_to[i] / MAX_LEVEL_WIDTH, walked_to[i] % MAX_LEVEL_WIDTH);
        if (tval == TV_UP_STAIR || tval == TV_DOWN_STAIR) return false;
    }
    // cut off: the staircase goes on one of the free open cells reached, the player's excepted
    int free_cells = 0;
    for (int i = 1; i < count; ++i) {
        const map_cell& cell = dungeon.map[walked_to[i] / MAX_LEVEL_WIDTH][walked_to[i] % MAX_LEVEL_WIDTH];
        // Filtering in place is possible because the write position stays behind i. The loop
        // starts at 1, as entry 0 is the player's cell.
        if (cell.floor_type <= MAX_OPEN_FLOOR && cell.item_slot == 0) walked_to[free_cells++] = walked_to[i];
    }
    if (free_cells == 0) return false;
    const int chosen = walked_to[rng_uniform(free_cells) - 1];
    put_staircase(chosen / MAX_LEVEL_WIDTH, chosen % MAX_LEVEL_WIDTH, STAIRS_DOWN);
    return true;
}

// The count is an upper limit: each trap gets six tries and is dropped if none finds a suitable
// free cell. The area must lie within the map, as cells are read without a bounds check.
void scatter_traps_near(int count, int y, int x, int dy, int dx) {
    for (int i = 0; i < count; ++i)
        for (int attempt = 0; attempt < 6; ++attempt) {
            // The draw covers y - dy to y + dy evenly: with y = 20 and dy = 2 it gives 18 to 22.
            int ty = y - dy + rng_uniform(2 * dy + 1) - 1;
            int tx = x - dx + rng_uniform(2 * dx + 1) - 1;
            const map_cell& cell = dungeon.map[ty][tx];
            if (cell.floor_type >= 1 && cell.floor_type <= MAX_ITEM_FLOOR && cell.item_slot == 0) {
                put_trap(ty, tx, rng_uniform(18) - 1);
                break;
            }
        }
}
