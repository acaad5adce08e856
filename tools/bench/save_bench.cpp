// Saving and restoring a full level: the 350-foot sample save (tools/save_samples), whose pack
// is full and whose level holds all the items and monsters it has room for. The target is
// under 3 ms for each, and a file under 32 KB.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "console/screen_output.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "platform/headless.h"
#include "player/character_state.h"

namespace {

// The samples were saved on this day: restored the same day, no shop restocks first.
constexpr int64_t SAMPLE_SAVE_DAY = 1'700'000'000;

// A folder of the benchmark's own, where the files are written.
const std::string& bench_folder() {
    // kept in plain bytes, which outlive every destructor, for the removal at the exit
    static char made[] = "/tmp/vorda-bench-XXXXXX";
    static const std::string folder = [] {
        if (mkdtemp(made) == nullptr) return std::string(".");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return std::string(made);
    }();
    return folder;
}

// The sample brought back into a fresh program; false when it could not be.
bool restore_sample(const std::string& path) {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    headless_clock_seconds = SAMPLE_SAVE_DAY;
    std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", path.c_str());
    int new_level_needed = 1;
    try {
        return restore_game(new_level_needed) && new_level_needed == 0;
    } catch (const platform_exit_event&) {
        return false;
    }
}

// The sample as a file of the folder, and the game restored from it.
bool set_up_full_level(benchmark::State& state, std::string& copy) {
    copy = bench_folder() + "/full.sav";
    std::error_code failed;
    std::filesystem::copy_file(VORDA_SAMPLE_SAVE, copy, std::filesystem::copy_options::overwrite_existing, failed);
    if (failed || !restore_sample(copy)) {
        state.SkipWithError("the sample save tools/fuzz/corpus/restore_fuzz/deep.sav does not restore");
        return false;
    }
    if (item_pool.count != MAX_ITEM_POOL || monster_pool.free_index != MONSTER_POOL_SIZE) {
        state.SkipWithError("the sample's level is not full");
        return false;
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(copy));
    return true;
}

// The game copied out and encoded, without the file: the part of a save that is the game's.
void BM_EncodeFullLevel(benchmark::State& state) {
    std::string copy;
    if (!set_up_full_level(state, copy)) return;
    auto image = std::make_unique<saved_game>();
    for (auto _ : state) {
        gather_saved_game(*image);
        std::vector<uint8_t> bytes = encode_saved_game(*image, 7);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodeFullLevel)->Unit(benchmark::kMicrosecond);

// The whole save: the new file written, made lasting, renamed over the old, the folder made
// lasting. What the disk takes for that is most of it.
void BM_SaveFullLevel(benchmark::State& state) {
    std::string copy;
    if (!set_up_full_level(state, copy)) return;
    const int32_t turn = turn_state.game_turn;
    for (auto _ : state) {
        save_file_state.game_saved = 0;
        turn_state.game_turn = turn;
        if (!write_save_file()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveFullLevel)->Unit(benchmark::kMicrosecond);

// The whole restore: the file read, checked field by field and made the game.
void BM_RestoreFullLevel(benchmark::State& state) {
    std::string copy;
    if (!set_up_full_level(state, copy)) return;
    for (auto _ : state) {
        state.PauseTiming();
        reset_game_state();
        screen_setup();
        headless_clock_seconds = SAMPLE_SAVE_DAY;
        std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", copy.c_str());
        int new_level_needed = 1;
        state.ResumeTiming();
        bool alive = false;
        try {
            alive = restore_game(new_level_needed);
        } catch (const platform_exit_event&) {
        }
        if (!alive) state.SkipWithError("the restore failed");
    }
}
BENCHMARK(BM_RestoreFullLevel)->Unit(benchmark::kMicrosecond);

} // namespace
