// vorda_replay FILE: plays a game recorded with VORDA_KEYLOG=FILE again, headless, and prints
// the screen as it stood when the game had read the last key of the log: 24 lines of 80
// columns. Exits 0 when the whole log was replayed, 1 with a message when it could not be.
#include <cstdio>

#include "game/replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: vorda_replay KEYLOG\n");
        return 2;
    }
    replay_result result = replay_key_log(argv[1]);
    if (!result.replayed) {
        std::fprintf(stderr, "vorda_replay: %s: %s\n", argv[1], result.problem.c_str());
        return 1;
    }
    std::fputs(result.screen.c_str(), stdout);
    return 0;
}
