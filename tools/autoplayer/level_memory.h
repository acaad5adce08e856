#pragma once
// What the automatic player knows of the level it stands on, and the ways across it: the
// cells the screen has shown it (the carried light shows only the eight around it, and the
// dark corridor floor it showed is not drawn again, so the player keeps its own memory of it),
// the rock it felt in the dark or dug into, the doors it could not open, where it has
// searched, and the paths from where it stands.
#include <cstdint>

// What a cell is to the player, judged only by what it has been shown.
enum class cell_view : uint8_t {
    unknown,
    floor,
    wall, // rock, and the secret doors that look like it
    closed_door,
    stuck_door, // a door that would not open: bashed, dearer to go through
    rubble,
    trap,
    down_stairs,
    up_stairs,
    shop_entrance,
};

// A new level: nothing known.
void forget_level();
// What the whole map shows now is remembered; called before each command is chosen.
void look_at_the_map();
// The cells lit around the player now are remembered; called after every game turn, so
// that the corridors passed while running or resting are remembered too.
void note_surroundings();
bool cell_known(int y, int x);
cell_view view_of(int y, int x);

// The player walked into the unseen cell in the dark and did not get in: rock.
void mark_felt_wall(int y, int x);
// The player walked into it in the dark and was told it is a door or rubble: known for what it is.
void mark_felt_obstacle(int y, int x, bool door);
// What digging into the rock told of it.
enum class wall_hardness : uint8_t { unknown, vein, granite, permanent };
void mark_wall_hardness(int y, int x, wall_hardness what);
// Bashing the cell told what it is after all: rock, or nothing at all (floor).
void mark_bashed(int y, int x, bool rock);
// The door on the cell would not open: from now on it counts as wall.
void mark_door_stuck(int y, int x);
// Tries at opening the door on the cell; after too many it is given up as stuck.
int door_tries(int y, int x);
void count_door_try(int y, int x);
// The player searched here so many times: the cells round it are searched.
void note_searched(int y, int x, int searches);
// No way on was found: every wall is worth searching again.
void forget_searches();
int times_searched(int y, int x);

// What a path may cross, and at what price in turns.
struct path_rules {
    bool town = false;           // the unseen is open ground; entrances are not crossed
    int entrance_y = -1, entrance_x = -1; // except this one, the shop being walked to
    int monster_cost = 12;       // crossing a monster means fighting it
    const bool* shunned = nullptr; // cells (y * MAX_LEVEL_WIDTH + x) not to be entered
    int shunned_cost = 40;
    bool dig = false;            // through rock (and what is not yet seen)
    bool dig_granite = false;    // granite too, not only the veins
    bool grope = false;          // into what is not yet seen, feeling the way in the dark
};

inline constexpr int NO_PATH = 0x7fffffff;

// Where the player stands, once each turn it decides on. A player that has stepped back and
// forth between two cells for a while (the costs of the paths change with what it sees from
// each) is kept off the cell it keeps going back to for a few turns.
void note_position(int32_t turn);

// Cheapest paths from the player to every cell it may walk to.
void plan_paths(const path_rules& rules);
int path_cost(int y, int x);
// The keypad direction of the first step towards the cell (0: no path or already there).
int first_step(int y, int x);
// Steps on the path to the cell (0 when there is none).
int path_length(int y, int x);
// The first steps of the path to the cell, nearest first; returns how many were written.
int path_start(int y, int x, int* rows, int* cols, int most);

// The cheapest reachable cell that borders on cells not yet seen.
bool nearest_frontier(int& y, int& x);
// Whether the cell still is one: reachable, walkable and next to the unseen.
bool is_frontier(int y, int x);
// The most promising reachable place to search for a secret door: beside walls at the edge of
// what is known that have not been searched often enough, a dead end best, not too far away.
// False when every such wall has had its searches.
bool best_search_spot(int& y, int& x);
bool is_search_spot(int y, int x);
// Where no search spot is left: the floor within reach beside the most walls not searched
// enough, whatever lies behind them (a secret door between two places seen), nearest first.
bool wall_to_search(int& y, int& x);
// The cheapest reachable cell of the view (stairs, for instance).
bool nearest_of_view(cell_view wanted, int& y, int& x);
// Where to dig to when no other way is left (paths planned with dig): past a door that would
// not open, where the corridor it closes goes on; else deep into what is not yet seen.
bool dig_target(int& y, int& x);
// The cheapest cell not yet seen (paths planned with grope).
bool nearest_unknown(int& y, int& x);

void reset_level_memory();
