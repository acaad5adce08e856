#pragma once
// The current level: one fixed grid of cells shared by every subsystem, the terrain
// codes and cell bits, and the geometry everybody uses (bounds, distance, sight).
#include <cstdint>

inline constexpr int MAX_LEVEL_HEIGHT = 66;
inline constexpr int MAX_LEVEL_WIDTH = 198;
inline constexpr int TOWN_HEIGHT = 22;
inline constexpr int TOWN_WIDTH = 66;

// Exactly four bytes; the save file stores cells as they are.
struct map_cell {
    uint8_t creature_slot; // 0 empty, 1 the player, 2 and up a monster_pool index
    uint8_t item_slot;     // 0 nothing, otherwise an item_pool index
    uint8_t floor_type;    // terrain code, FLOOR_*
    uint8_t cell_flags;    // CELL_* bits
};
static_assert(sizeof(map_cell) == 4, "a map cell is four bytes");

// Terrain codes.
enum : uint8_t {
    FLOOR_UNDEFINED = 0,    // only while a level is being built
    FLOOR_DARK_ROOM = 1,    // also the town's open ground
    FLOOR_LIT_ROOM = 2,
    FLOOR_CORRIDOR = 3,     // also open or broken doors and shop entrances
    FLOOR_BLOCKED = 4,      // closed, locked, stuck or secret doors, rubble
    FLOOR_INNER_WALL = 8,   // only while a level is being built
    FLOOR_PIERCED_WALL = 9, // room wall beside a tunnel opening, only while building
    FLOOR_GRANITE = 12,
    FLOOR_MAGMA = 13,
    FLOOR_QUARTZ = 14,
    FLOOR_PERMANENT = 15,   // level boundary and town buildings
};

// Terrain classes.
inline constexpr uint8_t MAX_PASSABLE_FLOOR = FLOOR_CORRIDOR; // 1..3: a creature may stand here
inline constexpr uint8_t MAX_OPEN_FLOOR = FLOOR_CORRIDOR;     // 0..3 let sight through
inline constexpr uint8_t MAX_ITEM_FLOOR = FLOOR_BLOCKED;      // 0..4 take scattered things
inline constexpr uint8_t MIN_WALL = FLOOR_GRANITE;            // 12 and up count as wall

inline bool is_passable_floor(uint8_t floor) { return floor >= 1 && floor <= MAX_PASSABLE_FLOOR; }
inline bool blocks_sight(uint8_t floor) { return floor > MAX_OPEN_FLOOR; }
inline bool is_wall(uint8_t floor) { return floor >= MIN_WALL; }

// Cell bits. A cell is drawn when any of REMEMBERED, LIT or TEMP_LIT is set.
enum : uint8_t {
    CELL_ROOM = 1,       // floor or surrounding wall of a room
    CELL_REMEMBERED = 2, // a seen door, staircase, trap or rubble stays drawn
    CELL_LIT = 4,        // permanently lit or known
    CELL_TEMP_LIT = 8,   // lit this turn by the light the player carries
};
inline constexpr uint8_t CELL_SEEN_BITS = CELL_REMEMBERED | CELL_LIT | CELL_TEMP_LIT;

struct dungeon_state_record {
    map_cell map[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH] = {};
    int16_t level_height = MAX_LEVEL_HEIGHT; // 66 in the dungeon, 22 in the town
    int16_t level_width = MAX_LEVEL_WIDTH;   // 198 in the dungeon, 66 in the town
    int16_t level = 0;                       // current depth, 0 for the town
    // The player's cell; -1 from the start of a level's generation until the player is placed.
    int16_t player_row = -1;
    int16_t player_col = -1;
};
extern dungeon_state_record dungeon;

// The player's cell is neither permanently nor temporarily lit.
inline bool player_in_darkness() {
    return (dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags & (CELL_LIT | CELL_TEMP_LIT)) == 0;
}

inline bool inside_level(int y, int x) { return y >= 0 && y < dungeon.level_height && x >= 0 && x < dungeon.level_width; }
// Off the permanent boundary: where the generator and the placement routines may build.
inline bool inside_interior(int y, int x) {
    return y >= 1 && y <= dungeon.level_height - 2 && x >= 1 && x <= dungeon.level_width - 2;
}

// dy + dx - ceil(min(dy, dx) / 2): a diagonal step costs one, long diagonals a little more.
int grid_distance(int y1, int x1, int y2, int x2);

// The cells the player can walk to from (y, x), in the eight directions over floor and
// corridor and through doors (secret ones too) and rubble: y * MAX_LEVEL_WIDTH + x each, in
// the order found, (y, x) first. `cells` holds MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH; returns
// how many were found.
int cells_walkable_from(int y, int x, int* cells);

// Whether nothing blocks the straight line from the viewer (first) to the target; the end
// cells themselves are never tested. Not symmetric: always pass the viewer first.
bool in_line_of_sight(int y1, int x1, int y2, int x2);

// Corridor cells (open doors excluded) in the 3 x 3 block around (y, x), centre included.
int count_adjacent_corridors(int y, int x);

// Row and column change of each keypad direction 0..9 (0 and 5 stay in place).
inline constexpr int direction_row_change[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
inline constexpr int direction_col_change[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};

// Steps (y, x) by one keypad direction; a step that would leave the level changes nothing
// and reports false.
bool move_in_direction(int direction, int& y, int& x);
