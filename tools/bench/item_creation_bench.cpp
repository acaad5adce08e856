// Item creation for a level: what the level generator scatters (rubble, items in rooms and
// anywhere, gold, traps) on a dungeon-sized level, and a full pool being compacted.
#include <benchmark/benchmark.h>

#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/item_creation.h"
#include "items/item_pool.h"
#include "platform/headless.h"

namespace {

// Left half room floor, right half corridors, the player near the top-left corner.
void set_up_open_level(int depth) {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    rng_set_seed(4242);
    for (int y = 1; y < dungeon.level_height - 1; ++y)
        for (int x = 1; x < dungeon.level_width - 1; ++x)
            dungeon.map[y][x].floor_type = x < 100 ? FLOOR_LIT_ROOM : FLOOR_CORRIDOR;
    dungeon.player_row = 3;
    dungeon.player_col = 3;
    dungeon.map[3][3].creature_slot = 1;
    dungeon.level = static_cast<int16_t>(depth);
}

void clear_level_items() {
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            dungeon.map[y][x].item_slot = 0;
            if (dungeon.map[y][x].floor_type == FLOOR_BLOCKED) dungeon.map[y][x].floor_type = FLOOR_CORRIDOR;
        }
    item_pool.count = 1;
}

// The generator's treasure pass, about forty things on a mid-depth level.
void BM_ScatterLevelTreasure(benchmark::State& state) {
    set_up_open_level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        clear_level_items();
        scatter_things(rng_uniform(8), is_corridor_or_blocked, SCATTER_RUBBLE);
        scatter_things(rng_normal(7, 3), is_room_floor, SCATTER_ITEM);
        scatter_things(rng_normal(2, 3), is_item_floor, SCATTER_ITEM);
        scatter_things(rng_normal(2, 3), is_item_floor, SCATTER_GOLD);
        scatter_things(rng_uniform(8), is_item_floor, SCATTER_TRAP);
        for (int i = 0; i < 6; ++i) scatter_items_near(20 + i * 5, 30 + i * 10, 2);
        benchmark::DoNotOptimize(item_pool.count);
    }
}
BENCHMARK(BM_ScatterLevelTreasure)->Arg(1)->Arg(20)->Arg(50);

// One new item: kind choice and enchantment.
void BM_PutRandomItem(benchmark::State& state) {
    set_up_open_level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        dungeon.map[30][50].item_slot = 0;
        item_pool.count = 1;
        put_random_item(30, 50, false);
        benchmark::DoNotOptimize(item_pool.records[1]);
    }
}
BENCHMARK(BM_PutRandomItem)->Arg(5)->Arg(40);

// A full pool asking for one more slot: the whole level is visited at least once.
void BM_CompactFullPool(benchmark::State& state) {
    set_up_open_level(10);
    for (auto _ : state) {
        state.PauseTiming();
        clear_level_items();
        for (int n = 0; item_pool.count < MAX_ITEM_POOL; ++n) put_trap(20 + n / 90, 5 + 2 * (n % 90), 1);
        screen_output_state.message_pending = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(new_item_slot());
    }
}
BENCHMARK(BM_CompactFullPool);

} // namespace
