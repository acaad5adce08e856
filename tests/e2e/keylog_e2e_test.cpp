// A game played in a terminal with VORDA_KEYLOG set replays headless to the very screen the
// terminal showed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

std::string command_output(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    status = pclose(pipe);
    return output;
}

TEST(KeyLog, TerminalGameReplaysToTheSameScreen) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    const std::string log = s.game_dir + "/game.log";
    s.type_line("export VORDA_KEYLOG=" + shell_quote(log));
    ASSERT_TRUE(create_new_character(s, 'c', 'f', "Mage", "Keylog"));
    s.type(" ");
    ASSERT_TRUE(s.wait_for("You can learn some new spells now."));
    s.type(" ");
    ASSERT_TRUE(s.wait_for("Town level"));
    // the steps, then the pack list once they are taken (a monster coming into view during a
    // step would discard keys typed ahead of it)
    s.type("llj");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    s.type("i");
    ASSERT_TRUE(s.wait_for("In your pack")) << s.capture();
    const std::string terminal = s.capture();

    int status = -1;
    const std::string replayed = command_output(shell_quote(VORDA_REPLAY_BINARY) + " " + shell_quote(log), status);
    EXPECT_EQ(status, 0) << replayed;
    EXPECT_EQ(trimmed_rows(replayed), trimmed_rows(terminal));

    s.press("Escape");
    EXPECT_TRUE(quit_to_the_end(s)) << s.capture();
}

} // namespace
