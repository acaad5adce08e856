// A new character in the town throws the first thing in its pack and bashes at whatever
// stands beside it, with the keys a player presses, and quits.
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

TEST(ThrowAndBash, NewCharacterThrowsFromItsPackAndBashes) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Hurler", "-w5")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();

    s.type("t");
    ASSERT_TRUE(s.wait_for("Fire/Throw which one?")) << s.capture();
    s.type("a");
    ASSERT_TRUE(s.wait_for("Which direction?")) << s.capture();
    s.type("l");
    ASSERT_TRUE(s.wait_for("You have ")) << s.capture(); // what is left of the stack

    s.type("f");
    ASSERT_TRUE(s.wait_for("Which direction?")) << s.capture();
    s.type("k");
    ASSERT_TRUE(s.wait_for_gone("Which direction?")) << s.capture();
    const std::string top = s.capture().substr(0, s.capture().find('\n'));
    EXPECT_TRUE(top.find("You bash") != std::string::npos || top.find("You hit") != std::string::npos ||
                top.find("You miss") != std::string::npos)
        << top;

    s.press("Escape");
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
}

} // namespace
