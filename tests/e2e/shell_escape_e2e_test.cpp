// The shell escape in a real terminal: the player's shell runs on the terminal the game gave
// back, and the game's screen returns when it ends; with no shell to start, the bare prompt
// waits for "!".
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

TEST(ShellEscape, ThePlayersShellRunsAndTheGameComesBack) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line("unset COMSPEC; export SHELL=/bin/sh");
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Shelly")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    s.type("!");
    ASSERT_TRUE(s.wait_for("[Entering shell, type 'exit' to resume your game.]")) << s.capture();
    s.type_line("echo inside-the-shell-$((6*7))");
    ASSERT_TRUE(s.wait_for("inside-the-shell-42")) << s.capture();
    s.type_line("exit");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
    ASSERT_TRUE(s.wait_for_gone("inside-the-shell-42")) << s.capture();

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

TEST(ShellEscape, WithoutAShellTheBarePromptWaitsForBang) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line("unset COMSPEC SHELL");
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Shelly")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    s.type("!");
    ASSERT_TRUE(s.wait_for("M:\\>")) << s.capture();
    s.type("dir");
    s.type("!");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
