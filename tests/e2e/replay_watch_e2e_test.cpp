// Watching a recorded game: vorda_replay --watch plays a log of tests/replays in the terminal
// through the game's own screen, ends on the screen the log's game ended on, and stops at q.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tmux_session.h"

namespace {

namespace fs = std::filesystem;

const fs::path replays = fs::path(__FILE__).parent_path() / "../replays";

std::string watch_command(const std::string& log, int delay_ms) {
    return shell_quote(VORDA_REPLAY_BINARY) + " --watch " + shell_quote(log) + " --delay " + std::to_string(delay_ms) +
           "; echo \"watch ended $?\"";
}

TEST(ReplayWatch, PlaysTheRecordedGameToItsLastScreenAndWaitsForAKey) {
    const std::string expected = trimmed_rows(read_file(replays / "walk_to_stairs.screen"));
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(watch_command((replays / "walk_to_stairs.log").string(), 5));
    // the last screen's message, then the whole screen as the recording ended on it
    ASSERT_TRUE(s.wait_for("You pass through a one-way door.", 30000)) << s.capture();
    EXPECT_EQ(trimmed_rows(s.capture()), expected);
    EXPECT_EQ(s.capture().find("watch ended"), std::string::npos) << "it waits for a key at the end";
    s.press("q");
    ASSERT_TRUE(s.wait_for("watch ended 0")) << s.capture();
    EXPECT_EQ(s.terminal_flags(), "alternate=0 keypad=0 cursor-keys=0 cursor=1") << "the terminal is given back";
}

TEST(ReplayWatch, StopsAtQ) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    // a key every five seconds: the log's game is far from over when q comes
    s.type_line(watch_command((replays / "walk_to_stairs.log").string(), 5000));
    ASSERT_TRUE(s.wait_for("Press any key")) << s.capture();
    s.press("q");
    ASSERT_TRUE(s.wait_for("watch ended 0", 3000)) << s.capture();
    EXPECT_EQ(s.capture().find("You pass through a one-way door."), std::string::npos);
}

TEST(ReplayWatch, RefusesADamagedLogBeforeTakingTheTerminal) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    const std::string log = s.game_dir + "/damaged.log";
    std::ofstream(log) << "this is no key log\n";
    s.type_line(watch_command(log, 5));
    ASSERT_TRUE(s.wait_for("watch ended 1")) << s.capture();
    EXPECT_NE(s.capture().find("vorda_replay: "), std::string::npos) << s.capture();
}

} // namespace
