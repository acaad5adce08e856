/*
 * Checks that leaving the game for a shell and coming back restores the screen, echo setting and
 * break key handler, and that a shell that fails to start gives a prompt instead.
 */
#include "console/shell_escape.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen_output.h"
#include "game/interrupts.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

struct ShellEscape : game_test {};

TEST_F(ShellEscape, ShellEscapeBringsTheScreenBack) {
    install_interrupt_handler();
    put_buffer("the town", 12, 30);
    headless_shell_works = true;
    shell_escape();
    EXPECT_EQ(headless_shell_runs, 1);
    EXPECT_EQ(screen_row(12), std::string(30, ' ') + "the town");
    EXPECT_FALSE(headless_echo_on);
    EXPECT_EQ(headless_signal_handler(SIGNAL_INTERRUPT), &on_signal) << "the break key is handled again";
}

TEST_F(ShellEscape, ShellThatCannotStartLeavesTheBarePromptUntilBang) {
    // The prompt is gone again by the time shell_escape returns, so only the recorded history can
    // show it.
    headless_record_history(true);
    headless_shell_works = false;
    put_buffer("the town", 12, 30);
    // Everything before the bang, the return included, is read and does not end the prompt.
    type_keys("dir\r!");
    shell_escape();
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(screen_row(12), std::string(30, ' ') + "the town");
    EXPECT_TRUE(headless_text_was_shown("M:\\> ")) << "the prompt was on view while keys were read";
}

} // namespace
