#pragma once
// Replaying a recorded game: the log's command line, environment, starting files, clock and
// keys fed to a whole game run headless in a folder of its own, so a replay never touches
// the player's saves or scores.
#include <string>

struct replay_result {
    bool replayed = false; // the whole log was played through
    std::string problem;   // why not
    std::string screen;    // 24 lines of 80 columns, UTF-8, as the game last showed them
};

// With before_each_key, that is called before each key of the log is served (a watcher shows
// the screen and waits); when it answers false the replay stops there.
replay_result replay_key_log(const char* log_path, bool (*before_each_key)() = nullptr);

// The screen the headless backend last presented: 24 lines of 80 columns, UTF-8.
std::string presented_screen();
