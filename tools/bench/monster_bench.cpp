// Monsters on the move: a full pool of 123 awake monsters around the player on a generated
// level (target: at most 10 us a game turn). Left to themselves they soon crowd round the
// player; the second benchmark starts them afresh every ten turns, while they still close in.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string_view>

#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "levels/level_generator.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "platform/platform.h"
#include "player/character_state.h"

namespace {

constexpr int KIND_WOODEN_TORCH = 365;

int kind_named(const char* name) {
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (std::string_view(monster_kinds[k].name) == name) return k;
    return 0;
}

// A level full of awake monsters from `nearest` to 20 cells from the player: hunters that
// come for the player and bats that flit about.
void set_up_crowded_level(int nearest) {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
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
    enter_level();
    clear_monster_pool();
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x)
            if (dungeon.map[y][x].creature_slot >= FIRST_MONSTER_INDEX) dungeon.map[y][x].creature_slot = 0;
    const int kinds[] = {kind_named("Kobold"), kind_named("Huge Brown Bat"), kind_named("Orc"),
                         kind_named("Giant Brown Bat"), kind_named("Jackal")};
    int n = 0;
    for (int radius = nearest; radius <= 20 && monster_pool.free_index < MONSTER_POOL_SIZE; ++radius)
        for (int y = dungeon.player_row - radius; y <= dungeon.player_row + radius; ++y)
            for (int x = dungeon.player_col - radius; x <= dungeon.player_col + radius; ++x) {
                if (monster_pool.free_index >= MONSTER_POOL_SIZE || !inside_interior(y, x)) continue;
                if (grid_distance(dungeon.player_row, dungeon.player_col, y, x) != radius) continue;
                const map_cell& cell = dungeon.map[y][x];
                if (cell.floor_type > MAX_PASSABLE_FLOOR || cell.creature_slot != 0) continue;
                put_monster(y, x, kinds[n++ % 5], false);
            }
    update_all_monsters();
}

void BM_FullPoolOfAwakeMonstersMoving(benchmark::State& state) {
    set_up_crowded_level(1);
    for (auto _ : state) {
        turn_state.game_turn += 1;
        process_monsters(true);
    }
    state.counters["monsters"] = monster_pool.free_index - FIRST_MONSTER_INDEX;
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
    for (auto _ : state) {
        std::memcpy(dungeon.map, saved_map, sizeof dungeon.map);
        std::memcpy(monster_pool.records, saved_pool, sizeof monster_pool.records);
        monster_pool.free_index = saved_free;
        for (int turn = 0; turn < TURNS; ++turn) {
            turn_state.game_turn += 1;
            process_monsters(true);
        }
    }
    state.counters["monsters"] = saved_free - FIRST_MONSTER_INDEX;
    // items are game turns, the restoring counted in their time
    state.SetItemsProcessed(state.iterations() * TURNS);
}
BENCHMARK(BM_FullPoolOfAwakeMonstersClosingIn)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

} // namespace
