// Monsters on the move: a full pool of 123 awake monsters around the player (target: at most
// 10 us a game turn). Packed round the player on a generated level they soon crowd in and
// few can step at all, so the first benchmark stands them apart in a wide lit cave, each
// with room to move, and scatters them again to their first cells whenever they have closed
// in; the second starts them afresh every ten turns on the generated level, packed from three
// cells out, while they still close in. The player is kept alive and every "-more-" is
// answered, so the game never waits for a key and never ends; the moves made and the blows
// struck are counted beside the time, and a benchmark that saw none of either reports an
// error instead of a figure.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string_view>

#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/monster_record.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "levels/level_generator.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/character_state.h"

namespace {

constexpr int KIND_WOODEN_TORCH = 365;

int kind_named(const char* name) {
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (std::string_view(monster_kinds[k].name) == name) return k;
    return 0;
}

constexpr int KIND_COUNT_ON_LEVEL = 5;
int kinds_on_level[KIND_COUNT_ON_LEVEL];

// A "-more-" or any other question is answered at once.
int answer_with_space() { return ' '; }

// A level 10 character of endless hit points with a torch that never burns out, on a fresh
// generated level at 500 feet.
void set_up_player_on_level() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    headless_key_source = answer_with_space;
    screen_setup();
    rng_set_seed(4711);
    character.exists = 1;
    turn_state.game_turn = 0;
    dungeon.level = 10;
    generate_level();
    player.level = 10;
    player.max_hit_points = 30000;
    player.current_hit_points = 30000;
    player.stealth_skill = 2;
    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_WOODEN_TORCH);
    pack.slots[SLOT_LIGHT].p1 = 30000;
}

// The level's own monsters taken away, then awake monsters of the benchmark's kinds in turn
// on the free floor from `nearest` to 20 cells from the player, nearest first, until the pool
// is full; with `apart`, only on every other row and column, so that none stands beside
// another.
void place_monsters_round_the_player(int nearest, bool apart) {
    clear_monster_pool();
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x)
            if (dungeon.map[y][x].creature_slot >= FIRST_MONSTER_INDEX) dungeon.map[y][x].creature_slot = 0;
    const char* names[KIND_COUNT_ON_LEVEL] = {"Kobold", "Huge Brown Bat", "Orc", "Giant Brown Bat", "Jackal"};
    for (int k = 0; k < KIND_COUNT_ON_LEVEL; ++k) kinds_on_level[k] = kind_named(names[k]);
    int n = 0;
    for (int radius = nearest; radius <= 20 && monster_pool.free_index < MONSTER_POOL_SIZE; ++radius)
        for (int y = dungeon.player_row - radius; y <= dungeon.player_row + radius; ++y)
            for (int x = dungeon.player_col - radius; x <= dungeon.player_col + radius; ++x) {
                if (monster_pool.free_index >= MONSTER_POOL_SIZE || !inside_interior(y, x)) continue;
                if (apart && ((y - dungeon.player_row) % 2 != 0 || (x - dungeon.player_col) % 2 != 0)) continue;
                if (grid_distance(dungeon.player_row, dungeon.player_col, y, x) != radius) continue;
                const map_cell& cell = dungeon.map[y][x];
                if (cell.floor_type > MAX_PASSABLE_FLOOR || cell.creature_slot != 0) continue;
                put_monster(y, x, kinds_on_level[n++ % KIND_COUNT_ON_LEVEL], false);
            }
    update_all_monsters();
}

// A level full of awake monsters from `nearest` to 20 cells from the player, packed on the
// generated level: hunters that come for the player and bats that flit about.
void set_up_crowded_level(int nearest) {
    set_up_player_on_level();
    enter_level();
    place_monsters_round_the_player(nearest, false);
}

// The same monsters standing apart from 2 to 20 cells out (the nearest strike from the first
// turn), in a lit cave of 21 rows and 61 columns dug out of the generated level (what lay
// there taken away) round the player in the middle of the panel, where every one of them is
// seen and has room to come on.
void set_up_open_level() {
    set_up_player_on_level();
    constexpr int HALF_HEIGHT = 10;
    constexpr int HALF_WIDTH = 30;
    // the middle of the level is the middle of a panel
    dungeon.player_row = static_cast<int16_t>(dungeon.level_height / 2);
    dungeon.player_col = static_cast<int16_t>(dungeon.level_width / 2);
    for (int y = dungeon.player_row - HALF_HEIGHT; y <= dungeon.player_row + HALF_HEIGHT; ++y)
        for (int x = dungeon.player_col - HALF_WIDTH; x <= dungeon.player_col + HALF_WIDTH; ++x) {
            if (dungeon.map[y][x].item_slot != 0) remove_cell_item(y, x);
            dungeon.map[y][x] = map_cell{0, 0, FLOOR_LIT_ROOM, CELL_ROOM | CELL_LIT};
        }
    enter_level();
    place_monsters_round_the_player(2, true);
}

// What the monsters did in the turns measured: the steps they took and the blows they struck.
struct monster_activity {
    int64_t moves = 0;
    int64_t blows = 0;
    uint8_t rows[MONSTER_POOL_SIZE];
    uint8_t cols[MONSTER_POOL_SIZE];

    void note_places() {
        for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
            rows[i] = monster_pool.records[i].row;
            cols[i] = monster_pool.records[i].col;
        }
    }
    // After a game turn: the monsters that stand elsewhere, and the blows the player saw
    // (the kinds' memory of them is emptied again, so that it never reaches its limit).
    void count_turn() {
        for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i)
            if (monster_pool.records[i].row != rows[i] || monster_pool.records[i].col != cols[i]) ++moves;
        note_places();
        for (int kind : kinds_on_level)
            for (uint8_t& count : monster_memory[kind].blow_counts) {
                blows += count;
                count = 0;
            }
    }
    void report(benchmark::State& state, int64_t turns) const {
        state.counters["moves"] = benchmark::Counter(static_cast<double>(moves) / static_cast<double>(turns));
        state.counters["blows"] = benchmark::Counter(static_cast<double>(blows) / static_cast<double>(turns));
        if (moves == 0 || blows == 0) state.SkipWithError("the monsters made no move or struck no blow: half of what is measured is missing");
    }
};

// One game turn of the monsters; the player is kept alive through their blows.
void monsters_take_a_turn(monster_activity& activity) {
    turn_state.game_turn += 1;
    process_monsters(true);
    player.current_hit_points = player.max_hit_points;
    activity.count_turn();
}

// The pool as it was set up, put back on its first cells when the monsters have closed in:
// each monster is taken off the cell it reached (and that cell drawn again), and the records
// as they were stand on theirs once more, to be seen there anew.
monster_record first_places[MONSTER_POOL_SIZE];
int16_t first_free_index;

void note_first_places() {
    std::memcpy(first_places, monster_pool.records, sizeof monster_pool.records);
    first_free_index = monster_pool.free_index;
}

void scatter_to_first_places() {
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        const monster_record& m = monster_pool.records[i];
        dungeon.map[m.row][m.col].creature_slot = 0;
        redraw_cell(m.row, m.col);
    }
    std::memcpy(monster_pool.records, first_places, sizeof monster_pool.records);
    monster_pool.free_index = first_free_index;
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        monster_record& m = monster_pool.records[i];
        dungeon.map[m.row][m.col].creature_slot = static_cast<uint8_t>(i);
        m.visible = 0;
    }
    update_all_monsters();
}

void BM_FullPoolOfAwakeMonstersMoving(benchmark::State& state) {
    set_up_open_level();
    note_first_places();
    const int monsters = monster_pool.free_index - FIRST_MONSTER_INDEX;
    monster_activity activity;
    activity.note_places();
    int64_t scatters = 0;
    for (auto _ : state) {
        const int64_t moves_before = activity.moves;
        monsters_take_a_turn(activity);
        // closed in: fewer than half of them found a step to take
        if (2 * (activity.moves - moves_before) < monsters) {
            scatter_to_first_places();
            activity.note_places();
            ++scatters;
        }
    }
    state.counters["monsters"] = monsters;
    activity.report(state, state.iterations());
    // items are game turns, the scattering counted in their time
    state.counters["scatters"] = benchmark::Counter(static_cast<double>(scatters) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullPoolOfAwakeMonstersMoving)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

// The map and the pool as they were set up, put back before every ten turns.
map_cell saved_map[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
monster_record saved_pool[MONSTER_POOL_SIZE];

void BM_FullPoolOfAwakeMonstersClosingIn(benchmark::State& state) {
    set_up_crowded_level(3);
    const int16_t saved_free = monster_pool.free_index;
    std::memcpy(saved_map, dungeon.map, sizeof dungeon.map);
    std::memcpy(saved_pool, monster_pool.records, sizeof monster_pool.records);
    constexpr int TURNS = 10;
    monster_activity activity;
    for (auto _ : state) {
        std::memcpy(dungeon.map, saved_map, sizeof dungeon.map);
        std::memcpy(monster_pool.records, saved_pool, sizeof monster_pool.records);
        monster_pool.free_index = saved_free;
        activity.note_places();
        for (int turn = 0; turn < TURNS; ++turn) monsters_take_a_turn(activity);
    }
    state.counters["monsters"] = saved_free - FIRST_MONSTER_INDEX;
    activity.report(state, state.iterations() * TURNS);
    // items are game turns, the restoring counted in their time
    state.SetItemsProcessed(state.iterations() * TURNS);
}
BENCHMARK(BM_FullPoolOfAwakeMonstersClosingIn)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

} // namespace
