/*
 * Sets up a private folder on first use and gives each fuzz input a freshly reset headless game.
 * Paths come from fuzz_path, which calls fuzz_folder, so asking for a path is enough to create the
 * folder and redirect the environment. Later calls reuse the same folder.
 */
#include "fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/screen_output.h"
#include "game/game_state.h"
#include "platform/headless.h"
#include "platform/platform.h"

const std::string& fuzz_folder() {
    // kept in plain bytes, which outlive every destructor, for the removal at the exit
    static char made[64];
    static const std::string folder = [] {
        std::snprintf(made, sizeof made, "%s",
                      access("/dev/shm", W_OK) == 0 ? "/dev/shm/vorda-fuzz-XXXXXX" : "/tmp/vorda-fuzz-XXXXXX");
        // mkdtemp replaces the X's in place, so made must be writable and afterwards holds the
        // real name.
        if (mkdtemp(made) == nullptr) {
            std::perror("vorda fuzz: no private folder");
            std::abort();
        }
        setenv("HOME", made, 1);
        setenv("PATH", made, 1);
        unsetenv("VORDA_SAV");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return std::string(made);
    }();
    return folder;
}

std::string fuzz_path(const char* name) { return fuzz_folder() + "/" + name; }

void start_fuzz_game() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
}

void write_fuzz_file(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    // Empty input skips fwrite and leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}
