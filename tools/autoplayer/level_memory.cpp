/*
 * Keeps what the player has learnt of the level and plans paths over it. The map readers and the
 * mark and note functions fill the per-cell arrays, and view_of boils these down to one view of a
 * cell, from which entry_cost sets its price. plan_paths then fills cost_to and came_by for the
 * whole level, and the path and target functions only read them. So plan_paths must run before
 * those are asked, and again once the player has moved or the memory has changed. forget_level
 * clears the memory for a new level.
 */
#include "level_memory.h"

#include <cstring>

#include "what_the_player_knows.h"

namespace {

constexpr int CELLS = MOST_MAP_CELLS;
// a door that has resisted this many tries is taken for stuck
constexpr int DOOR_TRIES_LIMIT = 12;
// searches beside a wall after which it is taken for plain rock
constexpr int SEARCHES_FOR_A_WALL = 30;

// what each cell showed when the player last stood beside it (map_shows::nothing: never)
map_shows remembered[MOST_MAP_HEIGHT][MOST_MAP_WIDTH];
// Set when the door is found stuck; view_of also takes a door for stuck after enough tries.
uint8_t stuck[MOST_MAP_HEIGHT][MOST_MAP_WIDTH];
uint8_t tries[MOST_MAP_HEIGHT][MOST_MAP_WIDTH];
// Searches made beside the cell, held at 255.
uint8_t searched[MOST_MAP_HEIGHT][MOST_MAP_WIDTH];
uint8_t felt[MOST_MAP_HEIGHT][MOST_MAP_WIDTH]; // walked into in the dark: rock
// What digging showed of the cell. Rubble uses it too: permanent there means that it could not be
// cleared.
wall_hardness hardness[MOST_MAP_HEIGHT][MOST_MAP_WIDTH];

// The back and forth: the cells stood on at the last decisions, newest first.
constexpr int POSITIONS_KEPT = 8;
constexpr int AVOIDED_TURNS = 10;
// Dear enough to favour a detour, but the cell stays open when it is the only way.
constexpr int AVOIDED_COST = 60;
int positions[POSITIONS_KEPT];
// Also the clock entry_cost uses to see whether the avoided cell is still avoided.
int32_t last_turn_noted = -1;
int avoided_cell = -1;
int32_t avoided_until = -1;

// The paths: Dijkstra's search with one bucket per cost, costs of a step being small.
constexpr int BUCKETS = 128; // more than the dearest single step
// A cell is expanded once, at its final cost, and queues at most its eight neighbours, so this
// many entries are enough.
constexpr int MOST_ENTRIES = CELLS * 8;
// An entry of a bucket's linked list; next is an index into entries, and -1 ends the list.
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

// The row stride is the full width even on a smaller level, so an index means the same cell
// whatever cols is.
int cell_index(int y, int x) { return y * MOST_MAP_WIDTH + x; }

// The level's size, as the map showed it last.
int rows = MOST_MAP_HEIGHT, cols = MOST_MAP_WIDTH;
// Bounds of the present level, which may be smaller than the arrays.
inline bool inside(int y, int x) { return y >= 0 && y < rows && x >= 0 && x < cols; }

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
    case cell_view::rubble:
        // rubble the player found it could not dig (with its bare hands) is as good as rock
        if (hardness[y][x] == wall_hardness::permanent) return -1;
        cost = 6;
        break;
    case cell_view::shop_entrance:
        if (y != rules.entrance_y || x != rules.entrance_x) return -1;
        cost = 1;
        break;
    case cell_view::wall:
        // what the rock is, the player learns by digging into it; the edge is permanent
        if (!rules.dig || !inside_map_interior(y, x)) return -1;
        // Known vein is cheapest and known granite dearest; rock not yet tried lies between, at
        // 20, or 30 when granite may be dug.
        switch (hardness[y][x]) {
        case wall_hardness::vein: cost = 12; break;
        case wall_hardness::permanent: return -1;
        case wall_hardness::granite:
            if (!rules.dig_granite) return -1;
            cost = 40;
            break;
        default: cost = rules.dig_granite ? 30 : 20; break;
        }
        break;
    case cell_view::unknown:
        // the town is open ground between the shops, whose walls are always in view
        if (rules.town) {
            cost = 2;
            break;
        }
        // Comes before the digging rule, so with both set an unknown cell costs 5 and not 40.
        if (rules.grope) {
            cost = 5;
            break;
        }
        if (!rules.dig) return -1;
        cost = 40;
        break;
    default: return -1;
    }
    // The extras come on top of the cell's own cost, and the sum must stay below BUCKETS. A step
    // of 128 or more would land in a bucket that comes round too early, where plan_paths would
    // drop it as outdated.
    if (monster_shown_at(y, x) >= 0) cost += rules.monster_cost;
    if (rules.shunned != nullptr && rules.shunned[cell_index(y, x)]) cost += rules.shunned_cost;
    if (cell_index(y, x) == avoided_cell && last_turn_noted < avoided_until) cost += AVOIDED_COST;
    return cost;
}

bool borders_unknown(int y, int x) {
    // The directions are those of the keypad, where 5 is the middle and no step.
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        int ny = y + row_step[d], nx = x + col_step[d];
        if (inside(ny, nx) && !cell_known(ny, nx)) return true;
    }
    return false;
}

int walls_around(int y, int x) {
    int walls = 0;
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        int ny = y + row_step[d], nx = x + col_step[d];
        // Cells off the map count as walls.
        if (!inside(ny, nx) || view_of(ny, nx) == cell_view::wall) ++walls;
    }
    return walls;
}

} // namespace

// The costs and directions of the last plan are left as they are while start_cell is cleared, so
// plan_paths must run before a path is walked back again.
void forget_level() {
    for (auto& row : remembered)
        for (map_shows& cell : row) cell = map_shows::nothing;
    for (auto& row : hardness)
        for (wall_hardness& cell : row) cell = wall_hardness::unknown;
    std::memset(stuck, 0, sizeof stuck);
    std::memset(tries, 0, sizeof tries);
    std::memset(searched, 0, sizeof searched);
    std::memset(felt, 0, sizeof felt);
    // -1 is no cell, so the back and forth can show only after eight real positions.
    for (int& p : positions) p = -1;
    last_turn_noted = -1;
    avoided_cell = -1;
    avoided_until = -1;
    start_cell = -1;
}

void reset_level_memory() { forget_level(); }

void look_at_the_map() {
    rows = map_height();
    cols = map_width();
    static map_shows now[MOST_MAP_CELLS];
    // Filled by the same indexes as cell_index gives. A cell that shows nothing now keeps what was
    // remembered of it.
    whole_map_shown(now);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            if (now[cell_index(y, x)] != map_shows::nothing) remembered[y][x] = now[cell_index(y, x)];
}

void note_surroundings() {
    rows = map_height();
    cols = map_width();
    const self_known me = self();
    if (!inside(me.row, me.col)) return;
    remembered[me.row][me.col] = map_at(me.row, me.col);
    // The player stands here, so the cell can be walked on even if the map shows nothing of it.
    if (remembered[me.row][me.col] == map_shows::nothing) remembered[me.row][me.col] = map_shows::floor;
    for (int y = me.row - 1; y <= me.row + 1; ++y)
        for (int x = me.col - 1; x <= me.col + 1; ++x) {
            if (!inside(y, x)) continue;
            const map_shows now = map_at(y, x);
            if (now != map_shows::nothing) remembered[y][x] = now;
        }
}

bool cell_known(int y, int x) {
    return inside(y, x) && (remembered[y][x] != map_shows::nothing || felt[y][x]);
}

cell_view view_of(int y, int x) {
    if (!inside(y, x)) return cell_view::unknown;
    switch (remembered[y][x]) {
    // What was felt counts only while nothing was seen; a later sight of the cell overrules it.
    case map_shows::nothing: return felt[y][x] ? cell_view::wall : cell_view::unknown;
    case map_shows::closed_door:
        // After eleven tries the door is still a closed one at cost 3; the twelfth makes it a
        // stuck one at cost 20.
        return stuck[y][x] || tries[y][x] >= DOOR_TRIES_LIMIT ? cell_view::stuck_door : cell_view::closed_door;
    case map_shows::wall: return cell_view::wall;
    case map_shows::rubble: return cell_view::rubble;
    case map_shows::trap: return cell_view::trap;
    case map_shows::down_stairs: return cell_view::down_stairs;
    case map_shows::up_stairs: return cell_view::up_stairs;
    case map_shows::shop_entrance: return cell_view::shop_entrance;
    default: return cell_view::floor;
    }
}

void mark_felt_wall(int y, int x) {
    if (inside(y, x)) felt[y][x] = 1;
}

void note_position(int32_t turn) {
    // Several decisions in one turn count once, or the same cell would fill the list and hide the
    // pattern.
    if (turn == last_turn_noted) return;
    last_turn_noted = turn;
    for (int i = POSITIONS_KEPT - 1; i > 0; --i) positions[i] = positions[i - 1];
    const self_known me = self();
    positions[0] = cell_index(me.row, me.col);
    // A B A B A B A B: the next step would be to B again
    bool back_and_forth = positions[0] != positions[1];
    // Even places must match the newest cell and odd ones the cell before it.
    for (int i = 2; back_and_forth && i < POSITIONS_KEPT; ++i) back_and_forth = positions[i] == positions[i % 2];
    if (!back_and_forth) return;
    avoided_cell = positions[1];
    // Noted at turn 100, the cell is dear while the last noted turn is below 110.
    avoided_until = turn + AVOIDED_TURNS;
}

// Walls given up as plain rock can be suspected again after this.
void forget_searches() { std::memset(searched, 0, sizeof searched); }

void mark_felt_obstacle(int y, int x, bool door) {
    // Goes in with what was seen, so the cell counts as known and the next plan prices it as a
    // door or rubble.
    if (inside(y, x)) remembered[y][x] = door ? map_shows::closed_door : map_shows::rubble;
}

void mark_wall_hardness(int y, int x, wall_hardness what) {
    if (inside(y, x)) hardness[y][x] = what;
}

void mark_bashed(int y, int x, bool rock) {
    if (!inside(y, x)) return;
    remembered[y][x] = rock ? map_shows::wall : map_shows::floor;
    // Cleared so that a door shown here later starts with no tries against it.
    stuck[y][x] = tries[y][x] = 0;
}

void mark_door_stuck(int y, int x) {
    if (inside(y, x)) stuck[y][x] = 1;
}

int door_tries(int y, int x) { return inside(y, x) ? tries[y][x] : 0; }

void count_door_try(int y, int x) {
    // Stops at 255: one more would wrap to 0 and the door would seem untried.
    if (inside(y, x) && tries[y][x] < 255) ++tries[y][x];
}

void note_searched(int y, int x, int searches) {
    // a search looks at the eight cells round the player
    for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (!inside(ny, nx)) continue;
            // Added up as an int and then capped: 250 + 10 is kept as 255, where a byte alone
            // would wrap to 4.
            const int total = searched[ny][nx] + searches;
            searched[ny][nx] = static_cast<uint8_t>(total > 255 ? 255 : total);
        }
}

int times_searched(int y, int x) { return inside(y, x) ? searched[y][x] : 0; }

void plan_paths(const path_rules& rules) {
    // Clears the full array, not just the present level, so that no cost of a larger level stays
    // behind.
    for (int i = 0; i < CELLS; ++i) cost_to[i] = NO_PATH;
    for (int& head : bucket_head) head = -1;
    start_cell = -1;
    const self_known me = self();
    if (!inside(me.row, me.col)) return;
    int used = 0;
    int pending = 0;
    auto push = [&](int cell, int cost) {
        if (used >= MOST_ENTRIES) return;
        // The new entry goes to the front of its bucket. An older, dearer entry of the same cell
        // stays queued and is passed over when its turn comes.
        entries[used] = {cell, bucket_head[cost % BUCKETS]};
        bucket_head[cost % BUCKETS] = used++;
        ++pending;
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) entry_costs[cell_index(y, x)] = static_cast<int16_t>(entry_cost(y, x, rules));
    start_cell = cell_index(me.row, me.col);
    // The cell stood on costs nothing, whatever it is.
    cost_to[start_cell] = 0;
    came_by[start_cell] = 0;
    push(start_cell, 0);
    // Costs are taken in rising order, the buckets going round in a ring. From cost 100 a step of
    // 40 makes 140, which waits in bucket 140 % 128 = 12 until current reaches 140.
    for (int current = 0; pending > 0; ++current) {
        int& head = bucket_head[current % BUCKETS];
        while (head >= 0) {
            const queue_entry e = entries[head];
            head = e.next;
            --pending;
            if (cost_to[e.cell] != current) continue; // bettered since it was queued
            const int y = e.cell / MOST_MAP_WIDTH, x = e.cell % MOST_MAP_WIDTH;
            for (int d = 1; d <= 9; ++d) {
                if (d == 5) continue;
                const int ny = y + row_step[d], nx = x + col_step[d];
                if (!inside(ny, nx)) continue;
                const int next = cell_index(ny, nx);
                const int step = entry_costs[next];
                if (step < 0) continue;
                // Only a strictly cheaper way is taken, so a cell is never queued twice at one
                // cost, and between equal ways the first found stays.
                if (current + step >= cost_to[next]) continue;
                cost_to[next] = current + step;
                came_by[next] = static_cast<uint8_t>(d);
                push(next, current + step);
            }
        }
    }
}

int path_cost(int y, int x) { return inside(y, x) ? cost_to[cell_index(y, x)] : NO_PATH; }

// Walks back from the goal to the start; the last step undone is the first to take. 0 means no
// path, or that the player is there already.
int first_step(int y, int x) {
    if (!inside(y, x) || cost_to[cell_index(y, x)] == NO_PATH) return 0;
    int cell = cell_index(y, x);
    int direction = 0;
    while (cell != start_cell) {
        direction = came_by[cell];
        cell -= row_step[direction] * MOST_MAP_WIDTH + col_step[direction];
    }
    return direction;
}

// Counts steps, not turns: a stuck door is one step here but 20 in path_cost.
int path_length(int y, int x) {
    if (!inside(y, x) || cost_to[cell_index(y, x)] == NO_PATH) return 0;
    int length = 0;
    for (int c = cell_index(y, x); c != start_cell;
         c -= row_step[came_by[c]] * MOST_MAP_WIDTH + col_step[came_by[c]])
        ++length;
    return length;
}

// Writes the first cells of the path in walking order, without the start. Here rows and cols are
// the caller's arrays and hide the level's size; both need room for most entries.
int path_start(int y, int x, int* rows, int* cols, int most) {
    if (!inside(y, x) || cost_to[cell_index(y, x)] == NO_PATH) return 0;
    auto back = [](int c) { return c - (row_step[came_by[c]] * MOST_MAP_WIDTH + col_step[came_by[c]]); };
    int length = 0;
    for (int c = cell_index(y, x); c != start_cell; c = back(c)) ++length;
    // walking back from the end, the i-th cell of the path is met at i = length - 1 down to 0
    int i = length - 1;
    for (int c = cell_index(y, x); c != start_cell; c = back(c), --i) {
        // With a path of 5 and room for 3, i = 4 and 3 are passed over, 2 down to 0 are written,
        // and 3 is returned.
        if (i >= most) continue;
        rows[i] = c / MOST_MAP_WIDTH;
        cols[i] = c % MOST_MAP_WIDTH;
    }
    return length < most ? length : most;
}

bool nearest_frontier(int& fy, int& fx) {
    int best = NO_PATH;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const int cost = cost_to[cell_index(y, x)];
            // Starting from NO_PATH, this also turns away cells that cannot be reached. When none
            // is left, fy and fx stay untouched and the result is false.
            if (cost >= best || !walkable(view_of(y, x)) || !borders_unknown(y, x)) continue;
            best = cost;
            fy = y;
            fx = x;
        }
    return best != NO_PATH;
}

bool is_frontier(int y, int x) {
    return inside(y, x) && cost_to[cell_index(y, x)] != NO_PATH && walkable(view_of(y, x)) && borders_unknown(y, x);
}

// A wall that may hide a secret door: seen, at the edge of what is known, and searched from
// beside it fewer times than would find nearly any door.
bool suspect_wall(int y, int x) {
    // Once searched 30 times a wall is no longer suspect, which in the end moves the search
    // elsewhere.
    return inside_map_interior(y, x) && view_of(y, x) == cell_view::wall && searched[y][x] < SEARCHES_FOR_A_WALL &&
           borders_unknown(y, x);
}

// How promising a search for a secret door is here, the higher the better; 0 for a place not
// worth it. Each suspect wall beside the place counts, and a dead end (secret doors end
// corridors) counts most.
int search_promise(int y, int x) {
    if (y < 1 || x < 1 || y >= rows - 1 || x >= cols - 1) return 0;
    if (cost_to[cell_index(y, x)] == NO_PATH || view_of(y, x) != cell_view::floor) return 0;
    int suspects = 0;
    for (int d = 1; d <= 9; ++d)
        if (d != 5 && suspect_wall(y + row_step[d], x + col_step[d])) ++suspects;
    // A single suspect wall is too little to stop for.
    if (suspects < 2) return 0;
    // A corridor's end has one way out, so seven of its eight neighbours are walls.
    const bool dead_end = walls_around(y, x) >= 7;
    const bool in_room = room_cell(y, x);
    // A dead end outside a room with seven suspects gives 200 + 7 * 20 = 340; a place along a
    // room's wall with three gives 90.
    return (dead_end ? 200 : 0) + suspects * (in_room ? 30 : 20);
}

bool is_search_spot(int y, int x) { return inside(y, x) && search_promise(y, x) > 0; }

bool best_search_spot(int& sy, int& sx) {
    int best = NO_PATH;
    for (int y = 1; y < rows - 1; ++y)
        for (int x = 1; x < cols - 1; ++x) {
            const int promise = search_promise(y, x);
            if (promise <= 0) continue;
            // Promise is set against the way there, lowest score first. The dead end of 340 at
            // cost 200 scores -140 and beats the room's 90 at cost 20, which scores -70.
            const int score = cost_to[cell_index(y, x)] - promise;
            if (score >= best) continue;
            best = score;
            sy = y;
            sx = x;
        }
    return best != NO_PATH;
}

// A looser search than best_search_spot: the walls need not border the unknown, and one is enough.
bool wall_to_search(int& sy, int& sx) {
    int best = NO_PATH;
    for (int y = 1; y < rows - 1; ++y)
        for (int x = 1; x < cols - 1; ++x) {
            if (cost_to[cell_index(y, x)] == NO_PATH || view_of(y, x) != cell_view::floor) continue;
            int walls = 0;
            for (int d = 1; d <= 9; ++d) {
                const int wy = y + row_step[d], wx = x + col_step[d];
                walls += d != 5 && inside_map_interior(wy, wx) && view_of(wy, wx) == cell_view::wall &&
                         searched[wy][wx] < SEARCHES_FOR_A_WALL;
            }
            if (walls == 0) continue;
            // Three walls at cost 25 score -5 and beat one wall at cost 8, which scores -2.
            const int score = cost_to[cell_index(y, x)] - 10 * walls;
            if (score >= best) continue;
            best = score;
            sy = y;
            sx = x;
        }
    return best != NO_PATH;
}

// Picks an unknown cell to make for: first the cheapest one beside a stuck door, and failing that
// the cheapest one deep in unknown ground. Both need a plan whose rules let paths enter unknown
// cells; otherwise those cells have no cost and nothing is found.
bool dig_target(int& ty, int& tx) {
    int best = NO_PATH;
    for (int y = 1; y < rows - 1; ++y)
        for (int x = 1; x < cols - 1; ++x) {
            if (view_of(y, x) != cell_view::stuck_door) continue;
            for (int d = 1; d <= 9; ++d) {
                const int by = y + row_step[d], bx = x + col_step[d];
                if (d == 5 || !inside_map_interior(by, bx) || cell_known(by, bx)) continue;
                if (cost_to[cell_index(by, bx)] >= best) continue;
                best = cost_to[cell_index(by, bx)];
                ty = by;
                tx = bx;
            }
        }
    if (best != NO_PATH) return true;
    // Three cells off the edge, so that the five by five square tested below stays clear of the
    // outermost rows and columns.
    for (int y = 3; y < rows - 3; ++y)
        for (int x = 3; x < cols - 3; ++x) {
            if (cost_to[cell_index(y, x)] >= best || cell_known(y, x)) continue;
            // The cell counts only when its whole square is unknown, not just a gap beside
            // explored ground.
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
    for (int y = 1; y < rows - 1; ++y)
        for (int x = 1; x < cols - 1; ++x) {
            const int cost = cost_to[cell_index(y, x)];
            // An unknown cell has a cost only if the last plan could enter it, by town, grope or
            // dig.
            if (cost >= best || cell_known(y, x)) continue;
            best = cost;
            uy = y;
            ux = x;
        }
    return best != NO_PATH;
}

bool nearest_of_view(cell_view wanted, int& wy, int& wx) {
    int best = NO_PATH;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const int cost = cost_to[cell_index(y, x)];
            // The player's own cell counts, at cost 0, so standing on the wanted view gives that
            // very cell.
            if (cost >= best || view_of(y, x) != wanted) continue;
            best = cost;
            wy = y;
            wx = x;
        }
    return best != NO_PATH;
}
