// Whole games of the automatic player: a warrior from the news to the score list, shopping in
// the town and going down, at a fixed seed and turn limit, each game in a folder of its own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "autoplay_game.h"

namespace {

namespace fs = std::filesystem;

void BM_AutoplayGames(benchmark::State& state) {
    std::string base = (fs::temp_directory_path() / "vorda-autoplay-bench-XXXXXX").string();
    if (mkdtemp(base.data()) == nullptr) {
        state.SkipWithError("no folder for the games");
        return;
    }
    autoplay_game_setup setup;
    setup.seed = 1;
    setup.settings.turn_limit = static_cast<int32_t>(state.range(0));
    setup.folder = base + "/game";
    setup.lib_folder = VORDA_LIB_DIR;
    int32_t turns = 0;
    for (auto _ : state) {
        const autoplay_game_result result = play_autoplay_game(setup);
        if (!result.problem.empty()) state.SkipWithError(result.problem.c_str());
        turns += result.turns;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kIsRate);
    std::error_code ignored;
    fs::remove_all(base, ignored);
}
BENCHMARK(BM_AutoplayGames)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
