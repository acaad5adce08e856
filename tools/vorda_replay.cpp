// vorda_replay FILE: plays a game recorded with VORDA_KEYLOG=FILE again, headless, and prints
// the screen as it stood when the game had read the last key of the log: 24 lines of 80
// columns. Exits 0 when the whole log was replayed, 1 with a message when it could not be.
//
// vorda_replay --watch FILE [--delay MS]: plays it again in the terminal instead, a key of the
// log every MS milliseconds (100 unless told), through the game's own screen: '+' or 'f'
// faster, '-' or 's' slower, space or 'p' to pause, 'q' to stop. The last screen stays up
// until a key is pressed.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/replay.h"
#include "platform/key_log.h"
#include "platform/replay_watch.h"

namespace {

int usage() {
    std::fprintf(stderr, "Usage: vorda_replay KEYLOG\n       vorda_replay --watch KEYLOG [--delay MS]\n");
    return 2;
}

bool watcher_stopped = false;

bool watch_before_each_key() {
    if (watch_next_key()) return true;
    watcher_stopped = true;
    return false;
}

int watch(const char* path, int delay_ms) {
    // a log that cannot be played is told before the terminal is taken
    const key_log log = key_log_read(path);
    if (!log.problem.empty()) {
        std::fprintf(stderr, "vorda_replay: %s: %s\n", path, log.problem.c_str());
        return 1;
    }
    if (!watch_open(delay_ms)) return 1;
    const replay_result result = replay_key_log(path, watch_before_each_key);
    watch_close(watcher_stopped);
    if (!result.replayed) {
        std::fprintf(stderr, "vorda_replay: %s: %s\n", path, result.problem.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--watch") == 0) {
        int delay_ms = 100;
        if (argc == 5 && std::strcmp(argv[3], "--delay") == 0) {
            char* end = nullptr;
            const long delay = std::strtol(argv[4], &end, 10);
            if (end == argv[4] || *end != 0 || delay < 1 || delay > 5000) {
                std::fprintf(stderr, "vorda_replay: the delay is 1 to 5000 milliseconds\n");
                return 2;
            }
            delay_ms = static_cast<int>(delay);
        } else if (argc != 3) {
            return usage();
        }
        return watch(argv[2], delay_ms);
    }
    if (argc != 2) return usage();
    replay_result result = replay_key_log(argv[1]);
    if (!result.replayed) {
        std::fprintf(stderr, "vorda_replay: %s: %s\n", argv[1], result.problem.c_str());
        return 1;
    }
    std::fputs(result.screen.c_str(), stdout);
    return 0;
}
