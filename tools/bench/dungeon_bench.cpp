// Whole-level generation and a full redraw of the map panel.
#include <benchmark/benchmark.h>

#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "dungeon/turn_state.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "player/character_state.h"
#include "console/screen_output.h"
#include "platform/platform.h"

namespace {

// Shared by the dungeon and the town benchmarks; depth 0 asks for the town. The state is reset
// once, before the loop, so each level is generated over the one before it.
void generate_at(benchmark::State& state, int depth) {
    reset_game_state();
    uint32_t seed = 1;
    turn_state.game_turn = 1;
    for (auto _ : state) {
        // Every pass gets a new level, yet each run repeats the same series because the seed
        // starts at 1. The increment falls between the two uses: the first pass seeds the
        // generator with 1 and the town layout with 2.
        rng_set_seed(seed++);
        town_layout_seed = seed;
        dungeon.level = static_cast<int16_t>(depth);
        generate_level();
        benchmark::DoNotOptimize(dungeon.map[dungeon.player_row][dungeon.player_col]);
    }
}

void BM_GenerateDungeonLevel(benchmark::State& state) { generate_at(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_GenerateDungeonLevel)->Arg(1)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

void BM_GenerateTown(benchmark::State& state) { generate_at(state, 0); }
BENCHMARK(BM_GenerateTown)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

void BM_DrawMap(benchmark::State& state) {
    reset_game_state();
    platform_use_backend(platform_backend::headless);
    screen_setup();
    rng_set_seed(42u);
    dungeon.level = 10;
    generate_level();
    // everything known, so every cell of the panel is drawn
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    // No panel has the number -1, so the panel left from before cannot pass for the one
    // adjust_panel now picks around the player.
    map_view.panel_y = map_view.panel_x = -1;
    adjust_panel(dungeon.player_row, dungeon.player_col, true);
    // The level is generated and lit once, outside the timing; only the redraw is measured.
    for (auto _ : state) draw_map();
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

} // namespace
