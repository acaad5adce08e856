// The start-up the player waits for. From a save, as most games start: the configuration (its
// deliberate pause costs nothing on the headless clock), the news, the tables built at start,
// the shops, the 350-foot sample restored, its character screen and the first map drawn. And
// the terminal's own set-up and hand-back through curses, on a file. With the program's
// loading (measured outside, with perf stat) these make the CPU time from exec to the first
// map; the target is under 7.5 ms for all of it.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dungeon/dungeon_map.h"
#include "game/game_state.h"
#include "game/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "player/character_state.h"

namespace fs = std::filesystem;

namespace {

// The day the sample was saved: restored the same day, no shop restocks first.
constexpr int64_t SAMPLE_SAVE_DAY = 1'700'000'000;

int answer_with_escape() { return 27; }

// A game folder of its own with the shipped files and the sample save, the working directory
// while the object lives.
struct game_folder {
    std::string path;
    fs::path was;
    bool ready = false;

    game_folder() {
        char made[] = "/tmp/vorda-bench-start-XXXXXX";
        if (mkdtemp(made) == nullptr) return;
        path = made;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(VORDA_LIB_DIR, error))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(path) / entry.path().filename(), error);
        fs::copy_file(VORDA_SAMPLE_SAVE, fs::path(path) / "VORDA.SAV", error);
        if (error) return;
        was = fs::current_path(error);
        ready = !error && chdir(path.c_str()) == 0;
        setenv("VORDA_SAV", (path + "/VORDA.SAV").c_str(), 1);
    }
    ~game_folder() {
        unsetenv("VORDA_SAV");
        std::error_code ignored;
        if (ready) fs::current_path(was, ignored);
        fs::remove_all(path, ignored);
    }
};

void BM_StartUpFromASaveToTheFirstMap(benchmark::State& state) {
    game_folder folder;
    if (!folder.ready) {
        state.SkipWithError("no game folder could be made");
        return;
    }
    char program[] = "vorda";
    char* argv[] = {program, nullptr};
    for (auto _ : state) {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
        headless_clock_seconds = SAMPLE_SAVE_DAY;
        headless_key_source = answer_with_escape; // the news and the character screen
        try {
            start_game(1, argv);
        } catch (const platform_exit_event& e) {
            state.SkipWithError(("the game ended during its start-up, status " + std::to_string(e.status)).c_str());
            return;
        }
        if (dungeon.level == 0 || !character.exists) {
            state.SkipWithError("the sample's character did not come back on its level");
            return;
        }
    }
}
BENCHMARK(BM_StartUpFromASaveToTheFirstMap)->Unit(benchmark::kMicrosecond);

void BM_TerminalSetUpAndHandBack(benchmark::State& state) {
    std::FILE* output = std::tmpfile();
    int key_pipe[2] = {-1, -1};
    std::FILE* input = output != nullptr && pipe(key_pipe) == 0 ? fdopen(key_pipe[0], "r") : nullptr;
    if (input == nullptr) {
        state.SkipWithError("no file and pipe for curses");
        return;
    }
    platform_use_backend(platform_backend::terminal);
    for (auto _ : state) {
        if (terminal_open_on(output, input, "xterm-256color") != open_result::ok) {
            state.SkipWithError("curses could not be opened on a file");
            break;
        }
        terminal_close();
    }
    platform_use_backend(platform_backend::headless);
    std::setlocale(LC_ALL, "C");
    std::fclose(output);
    std::fclose(input);
    close(key_pipe[1]);
}
BENCHMARK(BM_TerminalSetUpAndHandBack)->Unit(benchmark::kMicrosecond);

} // namespace
