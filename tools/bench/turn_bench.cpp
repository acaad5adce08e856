// Game turns per second on a generated dungeon level while the player rests (no monsters).
#include <benchmark/benchmark.h>

#include "game/turn_loop.h"
#include "resting_player.h"

namespace {

void BM_RestingTurns(benchmark::State& state) {
    set_up_resting_player();
    for (auto _ : state) {
        keep_resting();
        play_one_turn();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RestingTurns);

} // namespace
