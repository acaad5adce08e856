/*
 * Runs the game on the terminal; recording starts before run_game because start-up already logs
 * its files and the random seed.
 */
#include <cstdio>
#include <cstdlib>

#include "game/startup.h"
#include "platform/key_log.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    platform_use_backend(platform_backend::terminal);
    // VORDA_KEYLOG names a file that records this game for vorda_replay
    if (const char* log = std::getenv("VORDA_KEYLOG"); log != nullptr && *log != 0) {
        if (key_log_start(log, argc, argv)) {
            key_log_environment("USER");
        } else {
            // Printed while the screen is not yet set up.
            std::fprintf(stderr, "vorda: cannot record the game in %s; playing without a record\n", log);
        }
    }
    run_game(argc, argv);
}
