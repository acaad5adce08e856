/*
 * Holds the single level grid that the whole program shares and answers questions about it: how
 * far, what can be seen, where a step leads, what can be walked to. The functions read the grid
 * and never change it. Those that look at neighbours or take a step test inside_level themselves,
 * while in_line_of_sight does not, so its two end cells must already lie in the level.
 */
#include "dungeon/dungeon_map.h"

#include <cstdlib>
#include <cstring>

#include "dungeon/item_record.h"

dungeon_state_record dungeon;

// The sum is doubled before the halving so that integer division rounds the result down: 3 rows
// and 5 columns give (16 - 3) / 2 = 6.
int grid_distance(int y1, int x1, int y2, int x2) {
    int dy = std::abs(y1 - y2);
    int dx = std::abs(x1 - x2);
    int shorter = dy < dx ? dy : dx;
    return (2 * (dy + dx) - shorter) / 2;
}

static inline bool cell_blocks_sight(int y, int x) { return blocks_sight(dungeon.map[y][x].floor_type); }

bool in_line_of_sight(int y1, int x1, int y2, int x2) {
    int dy = y2 - y1;
    int dx = x2 - x1;
    // Touching cells see each other whatever their terrain, and a cell sees itself.
    if (std::abs(dy) <= 1 && std::abs(dx) <= 1) return true;

    if (dx == 0) {
        int low = y1 < y2 ? y1 : y2;
        int high = y1 < y2 ? y2 : y1;
        for (int y = low + 1; y < high; ++y)
            if (cell_blocks_sight(y, x1)) return false;
        return true;
    }
    if (dy == 0) {
        int low = x1 < x2 ? x1 : x2;
        int high = x1 < x2 ? x2 : x1;
        for (int x = low + 1; x < high; ++x)
            if (cell_blocks_sight(y1, x)) return false;
        return true;
    }

    // Walk the line in doubled units: frac measures how far the line has drifted across the
    // minor axis. Passing exactly through a corner (frac == m) tests neither neighbour.
    int m = std::abs(dx * dy);
    int sx = dx < 0 ? -1 : 1;
    int sy = dy < 0 ? -1 : 1;
    if (std::abs(dx) >= std::abs(dy)) {
        int x = x1 + sx;
        int y = y1;
        int frac = dy * dy;
        // Equal only on an exact diagonal: the row then changes at once and only the cells on the
        // diagonal are tested.
        if (frac == m) {
            y = y1 + sy;
            frac = dy * dy - 2 * m;
        }
        while (x != x2) {
            if (cell_blocks_sight(y, x)) return false;
            frac += 2 * dy * dy;
            // The line leaves this column in the next row, so it crosses two cells here and both
            // must be open.
            if (frac > m) {
                y += sy;
                if (cell_blocks_sight(y, x)) return false;
                frac -= 2 * m;
            } else if (frac == m) {
                y += sy;
                frac -= 2 * m;
            }
            x += sx;
        }
        return true;
    }
    // Steeper than a diagonal: the same walk with rows and columns exchanged.
    int y = y1 + sy;
    int x = x1;
    int frac = dx * dx;
    if (frac == m) {
        x = x1 + sx;
        frac = dx * dx - 2 * m;
    }
    while (y != y2) {
        if (cell_blocks_sight(y, x)) return false;
        frac += 2 * dx * dx;
        if (frac > m) {
            x += sx;
            if (cell_blocks_sight(y, x)) return false;
            frac -= 2 * m;
        } else if (frac == m) {
            x += sx;
            frac -= 2 * m;
        }
        y += sy;
    }
    return true;
}

int count_adjacent_corridors(int y, int x) {
    int count = 0;
    for (int row = y - 1; row <= y + 1; ++row)
        for (int col = x - 1; col <= x + 1; ++col) {
            if (!inside_level(row, col)) continue;
            const map_cell& cell = dungeon.map[row][col];
            if (cell.floor_type != FLOOR_CORRIDOR) continue;
            // an open door lies on corridor floor but is not corridor
            if (cell.item_slot == 0 || item_pool.records[cell.item_slot].tval < TV_OPEN_DOOR) ++count;
        }
    return count;
}

// The direction is checked before it indexes the tables, and y and x are written only once the new
// cell has passed. Directions 0 and 5 succeed without moving.
bool move_in_direction(int direction, int& y, int& x) {
    if (direction < 0 || direction > 9) return false;
    int new_y = y + direction_row_change[direction];
    int new_x = x + direction_col_change[direction];
    if (!inside_level(new_y, new_x)) return false;
    y = new_y;
    x = new_x;
    return true;
}

// Breadth-first search in which the result array is also the queue: head reads cells while count
// appends them. A cell is marked when appended, so it enters once and the array cannot overflow.
// The start cell's own terrain is not tested.
int cells_walkable_from(int y, int x, int* cells) {
    static uint8_t reached[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
    std::memset(reached, 0, sizeof reached);
    int count = 0;
    // Packed with the fixed grid width, not the level's: (2, 3) becomes 2 * 198 + 3 = 399.
    cells[count++] = y * MAX_LEVEL_WIDTH + x;
    reached[y][x] = 1;
    for (int head = 0; head < count; ++head) {
        const int cy = cells[head] / MAX_LEVEL_WIDTH, cx = cells[head] % MAX_LEVEL_WIDTH;
        for (int ny = cy - 1; ny <= cy + 1; ++ny)
            for (int nx = cx - 1; nx <= cx + 1; ++nx) {
                if (!inside_level(ny, nx) || reached[ny][nx]) continue;
                const uint8_t floor = dungeon.map[ny][nx].floor_type;
                if (floor < FLOOR_DARK_ROOM || floor > FLOOR_BLOCKED) continue;
                reached[ny][nx] = 1;
                cells[count++] = ny * MAX_LEVEL_WIDTH + nx;
            }
    }
    return count;
}
