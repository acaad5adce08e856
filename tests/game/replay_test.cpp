// Recorded games: a log made while playing replays to the screen the terminal showed, and a
// damaged or foreign log is refused with a reason.
#include "game/replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path replays = fs::path(__FILE__).parent_path() / "../replays";

// A terminal's capture keeps no trailing blanks; the replay fills every row to 80 columns.
std::string without_trailing_blanks(const std::string& screen) {
    std::string out, line;
    std::istringstream in(screen);
    while (std::getline(in, line)) {
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

struct Replay : game_test {
    temp_directory dir;
};

// The regression games: a walk to the stairs, the inventory, a game in the original keys.
// A change to what a game does shows here as a changed screen; tools/record_game records
// the games anew when the change is meant.
TEST_F(Replay, RecordedGamesEndOnTheScreenTheTerminalShowed) {
    int games = 0;
    for (const auto& entry : fs::directory_iterator(replays)) {
        if (entry.path().extension() != ".log") continue;
        SCOPED_TRACE(entry.path().filename().string());
        replay_result result = replay_key_log(entry.path().c_str());
        ASSERT_TRUE(result.replayed) << result.problem;
        fs::path expected = entry.path();
        expected.replace_extension(".screen");
        EXPECT_EQ(without_trailing_blanks(result.screen), without_trailing_blanks(read_file(expected)));
        games++;
    }
    EXPECT_GE(games, 3);
}

TEST_F(Replay, TheSameLogGivesTheSameScreenTwice) {
    const fs::path log = replays / "walk_to_stairs.log";
    replay_result first = replay_key_log(log.c_str());
    replay_result second = replay_key_log(log.c_str());
    ASSERT_TRUE(first.replayed) << first.problem;
    EXPECT_EQ(first.screen, second.screen);
}

struct bad_log { const char* text; const char* problem; };

TEST_F(Replay, DamagedLogsAreRefusedWithAReason) {
    const std::string start = "vorda key log 1\narg -w5\n";
    const bad_log logs[] = {
        {"", "not a vorda key log (empty file)"},
        {"something else\nkey 32\n", "not a vorda key log (no header line)"},
        {"vorda key log 1\nkey\n", "damaged log: line 2 is not a record"},
        {"vorda key log 1\nkey 32 sideways\n", "damaged log: line 2 is not a record"},
        {"vorda key log 1\nfile ../../outside 41\n", "damaged log: it brings a file named ../../outside"},
        {"vorda key log 1\narg \\x4\n", "damaged log: line 2 is not a record"},
    };
    for (const auto& b : logs) {
        write_file("bad.log", b.text);
        replay_result result = replay_key_log("bad.log");
        EXPECT_FALSE(result.replayed) << b.text;
        EXPECT_EQ(result.problem, b.problem) << b.text;
    }
    replay_result missing = replay_key_log("no-such.log");
    EXPECT_FALSE(missing.replayed);
    EXPECT_NE(missing.problem.find("cannot open no-such.log"), std::string::npos) << missing.problem;
}

// A log whose records do not fit the game (a key where the game reads the clock, a seed of
// another game, records left when the game has ended) is not this game's.
TEST_F(Replay, LogsOfAnotherGameAreRefused) {
    write_file("other.log", "vorda key log 1\narg -w5\nkey 32\n");
    replay_result early_key = replay_key_log("other.log");
    EXPECT_FALSE(early_key.replayed);
    EXPECT_NE(early_key.problem.find("the game asked for"), std::string::npos) << early_key.problem;

    write_file("seed.log", "vorda key log 1\narg -w5\nvalue seed 6\n");
    replay_result seed = replay_key_log("seed.log");
    EXPECT_FALSE(seed.replayed);
    EXPECT_EQ(seed.problem, "the log's seed is not this game's seed");

    // -x is no switch: the usage line ends the game at once, before the keys
    write_file("ended.log", "vorda key log 1\narg -x\nkey 32\nkey 32\n");
    replay_result ended = replay_key_log("ended.log");
    EXPECT_FALSE(ended.replayed);
    EXPECT_EQ(ended.problem, "the game ended with 2 records of the log still to come");
}

} // namespace
