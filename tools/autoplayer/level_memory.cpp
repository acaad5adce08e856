#include "level_memory.h"

#include <cstdio>
#include <cstring>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"

namespace {

constexpr int CELLS = MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH;
// a door that has resisted this many tries is taken for stuck
constexpr int DOOR_TRIES_LIMIT = 12;
// searches beside a wall after which it is taken for plain rock
constexpr int SEARCHES_FOR_A_WALL = 30;

uint8_t seen[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
uint8_t stuck[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
uint8_t tries[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
uint8_t searched[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
uint8_t felt[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];

// The back and forth: the cells stood on at the last decisions, newest first.
constexpr int POSITIONS_KEPT = 8;
constexpr int AVOIDED_TURNS = 10;
constexpr int AVOIDED_COST = 60;
int positions[POSITIONS_KEPT];
int32_t last_turn_noted = -1;
int avoided_cell = -1;
int32_t avoided_until = -1;

// The paths: Dijkstra's search with one bucket per cost, costs of a step being small.
constexpr int BUCKETS = 128; // more than the dearest single step
constexpr int MOST_ENTRIES = CELLS * 8;
struct queue_entry {
    int32_t cell;
    int32_t next;
};
queue_entry entries[MOST_ENTRIES];
int32_t bucket_head[BUCKETS];
int32_t cost_to[CELLS];
int16_t entry_costs[CELLS]; // of the rules being planned with, each cell reckoned once
uint8_t came_by[CELLS]; // keypad direction of the step into the cell; 0 at the start
int start_cell = -1;

int cell_index(int y, int x) { return y * MAX_LEVEL_WIDTH + x; }

uint8_t tval_on(const map_cell& cell) { return cell.item_slot != 0 ? item_pool.records[cell.item_slot].tval : uint8_t{TV_NOTHING}; }

bool walkable(cell_view v) {
    switch (v) {
    case cell_view::floor:
    case cell_view::closed_door:
    case cell_view::stuck_door:
    case cell_view::rubble:
    case cell_view::trap:
    case cell_view::down_stairs:
    case cell_view::up_stairs: return true;
    default: return false;
    }
}

// The turns it takes to get onto the cell; negative where the path may not go.
int entry_cost(int y, int x, const path_rules& rules) {
    int cost;
    switch (view_of(y, x)) {
    case cell_view::floor:
    case cell_view::down_stairs:
    case cell_view::up_stairs: cost = 1; break;
    case cell_view::trap: cost = 30; break;
    case cell_view::closed_door: cost = 3; break;
    case cell_view::stuck_door: cost = 20; break; // it is bashed open
    case cell_view::rubble: cost = 6; break;
    case cell_view::shop_entrance:
        if (y != rules.entrance_y || x != rules.entrance_x) return -1;
        cost = 1;
        break;
    case cell_view::wall:
        if (!rules.dig) return -1;
        switch (dungeon.map[y][x].floor_type) {
        case FLOOR_MAGMA:
        case FLOOR_QUARTZ: cost = 12; break;
        case FLOOR_PERMANENT: return -1;
        default:
            if (!rules.dig_granite) return -1;
            cost = 40;
            break;
        }
        break;
    case cell_view::unknown:
        if (rules.grope) {
            cost = 5;
            break;
        }
        if (!rules.dig) return -1;
        cost = 40;
        break;
    default: return -1;
    }
    const int slot = dungeon.map[y][x].creature_slot;
    if (slot >= FIRST_MONSTER_INDEX && monster_pool.records[slot].visible) cost += rules.monster_cost;
    if (rules.shunned != nullptr && rules.shunned[cell_index(y, x)]) cost += rules.shunned_cost;
    if (cell_index(y, x) == avoided_cell && last_turn_noted < avoided_until) cost += AVOIDED_COST;
    return cost;
}

bool borders_unknown(int y, int x) {
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        int ny = y + direction_row_change[d], nx = x + direction_col_change[d];
        if (inside_level(ny, nx) && !cell_known(ny, nx)) return true;
    }
    return false;
}

int walls_around(int y, int x) {
    int walls = 0;
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        int ny = y + direction_row_change[d], nx = x + direction_col_change[d];
        if (!inside_level(ny, nx) || view_of(ny, nx) == cell_view::wall) ++walls;
    }
    return walls;
}

} // namespace

void forget_level() {
    std::memset(seen, 0, sizeof seen);
    std::memset(stuck, 0, sizeof stuck);
    std::memset(tries, 0, sizeof tries);
    std::memset(searched, 0, sizeof searched);
    std::memset(felt, 0, sizeof felt);
    for (int& p : positions) p = -1;
    last_turn_noted = -1;
    avoided_cell = -1;
    avoided_until = -1;
    start_cell = -1;
}

void reset_level_memory() { forget_level(); }

void note_surroundings() {
    if (!inside_level(dungeon.player_row, dungeon.player_col)) return;
    seen[dungeon.player_row][dungeon.player_col] = 1;
    for (int y = dungeon.player_row - 1; y <= dungeon.player_row + 1; ++y)
        for (int x = dungeon.player_col - 1; x <= dungeon.player_col + 1; ++x)
            if (inside_level(y, x) && (dungeon.map[y][x].cell_flags & CELL_SEEN_BITS)) seen[y][x] = 1;
}

bool cell_known(int y, int x) {
    if (!inside_level(y, x)) return false;
    if (dungeon.level == 0) return true; // the town is known at a glance, by day or night
    return seen[y][x] || felt[y][x] || (dungeon.map[y][x].cell_flags & CELL_SEEN_BITS) != 0;
}

cell_view view_of(int y, int x) {
    if (!cell_known(y, x)) return cell_view::unknown;
    if (felt[y][x] && !seen[y][x] && (dungeon.map[y][x].cell_flags & CELL_SEEN_BITS) == 0) return cell_view::wall;
    const map_cell& cell = dungeon.map[y][x];
    switch (tval_on(cell)) {
    case TV_CLOSED_DOOR: return stuck[y][x] || tries[y][x] >= DOOR_TRIES_LIMIT ? cell_view::stuck_door : cell_view::closed_door;
    case TV_SECRET_DOOR: return cell_view::wall;
    case TV_RUBBLE: return cell_view::rubble;
    case TV_VIS_TRAP: return cell_view::trap;
    case TV_DOWN_STAIR: return cell_view::down_stairs;
    case TV_UP_STAIR: return cell_view::up_stairs;
    case TV_STORE_DOOR: return cell_view::shop_entrance;
    default: break;
    }
    return is_passable_floor(cell.floor_type) ? cell_view::floor : cell_view::wall;
}

void mark_felt_wall(int y, int x) {
    if (inside_level(y, x)) felt[y][x] = 1;
}

void note_position(int32_t turn) {
    if (turn == last_turn_noted) return;
    last_turn_noted = turn;
    for (int i = POSITIONS_KEPT - 1; i > 0; --i) positions[i] = positions[i - 1];
    positions[0] = cell_index(dungeon.player_row, dungeon.player_col);
    // A B A B A B A B: the next step would be to B again
    bool back_and_forth = positions[0] != positions[1];
    for (int i = 2; back_and_forth && i < POSITIONS_KEPT; ++i) back_and_forth = positions[i] == positions[i % 2];
    if (!back_and_forth) return;
    avoided_cell = positions[1];
    avoided_until = turn + AVOIDED_TURNS;
}

void forget_searches() { std::memset(searched, 0, sizeof searched); }

void mark_felt_obstacle(int y, int x) {
    if (inside_level(y, x)) seen[y][x] = 1;
}

void mark_door_stuck(int y, int x) {
    if (inside_level(y, x)) stuck[y][x] = 1;
}

int door_tries(int y, int x) { return inside_level(y, x) ? tries[y][x] : 0; }

void count_door_try(int y, int x) {
    if (inside_level(y, x) && tries[y][x] < 255) ++tries[y][x];
}

void note_searched(int y, int x, int searches) {
    // a search looks at the eight cells round the player
    for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (!inside_level(ny, nx)) continue;
            const int total = searched[ny][nx] + searches;
            searched[ny][nx] = static_cast<uint8_t>(total > 255 ? 255 : total);
        }
}

int times_searched(int y, int x) { return inside_level(y, x) ? searched[y][x] : 0; }

void plan_paths(const path_rules& rules) {
    for (int i = 0; i < CELLS; ++i) cost_to[i] = NO_PATH;
    for (int& head : bucket_head) head = -1;
    start_cell = -1;
    if (!inside_level(dungeon.player_row, dungeon.player_col)) return;
    int used = 0;
    int pending = 0;
    auto push = [&](int cell, int cost) {
        if (used >= MOST_ENTRIES) return;
        entries[used] = {cell, bucket_head[cost % BUCKETS]};
        bucket_head[cost % BUCKETS] = used++;
        ++pending;
    };
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) entry_costs[cell_index(y, x)] = static_cast<int16_t>(entry_cost(y, x, rules));
    start_cell = cell_index(dungeon.player_row, dungeon.player_col);
    cost_to[start_cell] = 0;
    came_by[start_cell] = 0;
    push(start_cell, 0);
    for (int current = 0; pending > 0; ++current) {
        int& head = bucket_head[current % BUCKETS];
        while (head >= 0) {
            const queue_entry e = entries[head];
            head = e.next;
            --pending;
            if (cost_to[e.cell] != current) continue; // bettered since it was queued
            const int y = e.cell / MAX_LEVEL_WIDTH, x = e.cell % MAX_LEVEL_WIDTH;
            for (int d = 1; d <= 9; ++d) {
                if (d == 5) continue;
                const int ny = y + direction_row_change[d], nx = x + direction_col_change[d];
                if (!inside_level(ny, nx)) continue;
                const int next = cell_index(ny, nx);
                const int step = entry_costs[next];
                if (step < 0) continue;
                if (current + step >= cost_to[next]) continue;
                cost_to[next] = current + step;
                came_by[next] = static_cast<uint8_t>(d);
                push(next, current + step);
            }
        }
    }
}

int path_cost(int y, int x) { return inside_level(y, x) ? cost_to[cell_index(y, x)] : NO_PATH; }

int first_step(int y, int x) {
    if (!inside_level(y, x) || cost_to[cell_index(y, x)] == NO_PATH) return 0;
    int cell = cell_index(y, x);
    int direction = 0;
    while (cell != start_cell) {
        direction = came_by[cell];
        cell -= direction_row_change[direction] * MAX_LEVEL_WIDTH + direction_col_change[direction];
    }
    return direction;
}

int path_length(int y, int x) {
    if (!inside_level(y, x) || cost_to[cell_index(y, x)] == NO_PATH) return 0;
    int length = 0;
    for (int c = cell_index(y, x); c != start_cell;
         c -= direction_row_change[came_by[c]] * MAX_LEVEL_WIDTH + direction_col_change[came_by[c]])
        ++length;
    return length;
}

int path_start(int y, int x, int* rows, int* cols, int most) {
    if (!inside_level(y, x) || cost_to[cell_index(y, x)] == NO_PATH) return 0;
    auto back = [](int c) { return c - (direction_row_change[came_by[c]] * MAX_LEVEL_WIDTH + direction_col_change[came_by[c]]); };
    int length = 0;
    for (int c = cell_index(y, x); c != start_cell; c = back(c)) ++length;
    // walking back from the end, the i-th cell of the path is met at i = length - 1 down to 0
    int i = length - 1;
    for (int c = cell_index(y, x); c != start_cell; c = back(c), --i) {
        if (i >= most) continue;
        rows[i] = c / MAX_LEVEL_WIDTH;
        cols[i] = c % MAX_LEVEL_WIDTH;
    }
    return length < most ? length : most;
}

bool nearest_frontier(int& fy, int& fx) {
    int best = NO_PATH;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            const int cost = cost_to[cell_index(y, x)];
            if (cost >= best || !walkable(view_of(y, x)) || !borders_unknown(y, x)) continue;
            best = cost;
            fy = y;
            fx = x;
        }
    return best != NO_PATH;
}

bool is_frontier(int y, int x) {
    return inside_level(y, x) && cost_to[cell_index(y, x)] != NO_PATH && walkable(view_of(y, x)) && borders_unknown(y, x);
}

// A wall that may hide a secret door: seen, at the edge of what is known, and searched from
// beside it fewer times than would find nearly any door.
bool suspect_wall(int y, int x) {
    return inside_interior(y, x) && view_of(y, x) == cell_view::wall && searched[y][x] < SEARCHES_FOR_A_WALL &&
           borders_unknown(y, x);
}

// How promising a search for a secret door is here, the higher the better; 0 for a place not
// worth it. Each suspect wall beside the place counts, and a dead end (secret doors end
// corridors) counts most.
int search_promise(int y, int x) {
    if (y < 1 || x < 1 || y >= dungeon.level_height - 1 || x >= dungeon.level_width - 1) return 0;
    if (cost_to[cell_index(y, x)] == NO_PATH || view_of(y, x) != cell_view::floor) return 0;
    int suspects = 0;
    for (int d = 1; d <= 9; ++d)
        if (d != 5 && suspect_wall(y + direction_row_change[d], x + direction_col_change[d])) ++suspects;
    if (suspects < 2) return 0;
    const bool dead_end = walls_around(y, x) >= 7;
    const bool in_room = (dungeon.map[y][x].cell_flags & CELL_ROOM) != 0;
    return (dead_end ? 200 : 0) + suspects * (in_room ? 30 : 20);
}

bool is_search_spot(int y, int x) { return inside_level(y, x) && search_promise(y, x) > 0; }

bool best_search_spot(int& sy, int& sx) {
    int best = NO_PATH;
    for (int y = 1; y < dungeon.level_height - 1; ++y)
        for (int x = 1; x < dungeon.level_width - 1; ++x) {
            const int promise = search_promise(y, x);
            if (promise <= 0) continue;
            const int score = cost_to[cell_index(y, x)] - promise;
            if (score >= best) continue;
            best = score;
            sy = y;
            sx = x;
        }
    return best != NO_PATH;
}

bool dig_target(int& ty, int& tx) {
    int best = NO_PATH;
    for (int y = 1; y < dungeon.level_height - 1; ++y)
        for (int x = 1; x < dungeon.level_width - 1; ++x) {
            if (view_of(y, x) != cell_view::stuck_door) continue;
            for (int d = 1; d <= 9; ++d) {
                const int by = y + direction_row_change[d], bx = x + direction_col_change[d];
                if (d == 5 || !inside_interior(by, bx) || cell_known(by, bx)) continue;
                if (cost_to[cell_index(by, bx)] >= best) continue;
                best = cost_to[cell_index(by, bx)];
                ty = by;
                tx = bx;
            }
        }
    if (best != NO_PATH) return true;
    for (int y = 3; y < dungeon.level_height - 3; ++y)
        for (int x = 3; x < dungeon.level_width - 3; ++x) {
            if (cost_to[cell_index(y, x)] >= best || cell_known(y, x)) continue;
            bool deep = true;
            for (int ny = y - 2; deep && ny <= y + 2; ++ny)
                for (int nx = x - 2; deep && nx <= x + 2; ++nx) deep = !cell_known(ny, nx);
            if (!deep) continue;
            best = cost_to[cell_index(y, x)];
            ty = y;
            tx = x;
        }
    return best != NO_PATH;
}

bool nearest_unknown(int& uy, int& ux) {
    int best = NO_PATH;
    for (int y = 1; y < dungeon.level_height - 1; ++y)
        for (int x = 1; x < dungeon.level_width - 1; ++x) {
            const int cost = cost_to[cell_index(y, x)];
            if (cost >= best || cell_known(y, x)) continue;
            best = cost;
            uy = y;
            ux = x;
        }
    return best != NO_PATH;
}

bool nearest_of_view(cell_view wanted, int& wy, int& wx) {
    int best = NO_PATH;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            const int cost = cost_to[cell_index(y, x)];
            if (cost >= best || view_of(y, x) != wanted) continue;
            best = cost;
            wy = y;
            wx = x;
        }
    return best != NO_PATH;
}

bool staircase_within_walking_reach(std::FILE* trace) {
    static int cells[MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH];
    const int count = cells_walkable_from(dungeon.player_row, dungeon.player_col, cells);
    bool found = false;
    for (int i = 1; i < count; ++i) {
        const int y = cells[i] / MAX_LEVEL_WIDTH, x = cells[i] % MAX_LEVEL_WIDTH;
        const uint8_t tval = item_tval_at(y, x);
        if (tval == TV_UP_STAIR || tval == TV_DOWN_STAIR) {
            found = true;
            if (trace != nullptr) std::fprintf(trace, "a staircase within walking reach at %d,%d\n", y, x);
        }
        const cell_view view = view_of(y, x);
        if (trace != nullptr && (view == cell_view::wall || !cell_known(y, x)))
            std::fprintf(trace, "  missed: %d,%d floor %d tval %d view %d known %d\n", y, x,
                         dungeon.map[y][x].floor_type, tval, static_cast<int>(view), cell_known(y, x));
    }
    return found;
}
