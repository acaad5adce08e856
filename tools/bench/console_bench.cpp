// How fast the generator draws and the screen is written and flushed (headless backend).
#include <benchmark/benchmark.h>

#include "console/screen_output.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "platform/platform.h"

namespace {

void BM_rng_uniform(benchmark::State& state) {
    // The fixed seed makes each run of the benchmark start from the same point in the sequence of
    // draws, so timings of two runs compare like with like.
    rng_set_seed(42);
    for (auto _ : state) benchmark::DoNotOptimize(rng_uniform(100));
}
BENCHMARK(BM_rng_uniform);

void BM_rng_normal(benchmark::State& state) {
    rng_set_seed(42);
    for (auto _ : state) benchmark::DoNotOptimize(rng_normal(100, 15));
}
BENCHMARK(BM_rng_normal);

void BM_rng_dice(benchmark::State& state) {
    rng_set_seed(42);
    for (auto _ : state) benchmark::DoNotOptimize(rng_dice(4, 6));
}
BENCHMARK(BM_rng_dice);

// Called before the timed loop by both screen benchmarks below. The backend is chosen before
// screen_setup, so the setup already runs on the headless one.
void open_headless_screen() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
}

void BM_put_buffer(benchmark::State& state) {
    open_headless_screen();
    const char* line = "You feel something roll beneath your feet.";
    int row = 1;
    for (auto _ : state) {
        put_buffer(line, row, 13);
        // Cycles through rows 1 to 22 and leaves row 0 alone: 1 % 22 + 1 gives 2, and 22 % 22 + 1
        // gives 1 again.
        row = row % 22 + 1;
    }
}
BENCHMARK(BM_put_buffer);

void BM_full_flush(benchmark::State& state) {
    open_headless_screen();
    for (int row = 0; row < 23; ++row) put_buffer("#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#", row, 0);
    // Nothing is written between passes: the rows are filled once, before the loop.
    for (auto _ : state) flush_output();
}
BENCHMARK(BM_full_flush);

} // namespace
