// A character quits and is buried: the tombstone names it and why it ended, the record is
// declined, and the score list shows its entry, then and again with -s.
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

TEST(GameEnd, QuitterIsBuriedAndListed) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'f', "Warrior", "Gwendolyn")) << s.capture(); // a Human
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    s.type("Q");
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    ASSERT_TRUE(s.wait_for("RIP")) << s.capture();
    const std::string stone = s.capture();
    EXPECT_NE(stone.find("Gwendolyn"), std::string::npos) << stone;
    EXPECT_NE(stone.find("killed by"), std::string::npos) << stone;
    EXPECT_NE(stone.find("|            Quitting.            |"), std::string::npos) << stone;
    EXPECT_NE(stone.find("Warrior"), std::string::npos) << stone;
    EXPECT_NE(stone.find("Character record?"), std::string::npos) << stone;
    EXPECT_NE(stone.find("(ESC to abort, return to print on screen, or file name)"), std::string::npos) << stone;

    s.press("Escape"); // no record
    ASSERT_TRUE(s.wait_for("Rank  Points Name")) << s.capture();
    const std::string list = s.capture();
    EXPECT_NE(list.find("Gwendolyn           F Human      Warrior  1 Quitting"), std::string::npos) << list;
    EXPECT_NE(list.find("[Press any key to continue.]"), std::string::npos) << list;
    s.type(" ");
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");

    // the list is kept in the game folder and shown again by -s alone
    s.type_line(s.game_command("-s"));
    ASSERT_TRUE(s.wait_for("Rank  Points Name")) << s.capture();
    EXPECT_NE(s.capture().find("Gwendolyn           F Human      Warrior  1 Quitting"), std::string::npos) << s.capture();
    s.type(" ");
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
