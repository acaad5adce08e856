// A new character walks across the town to the down staircase, takes it, sees the first
// dungeon level and quits; the terminal is handed back as it was.
#include <gtest/gtest.h>

#include <string>

#include "screen_map.h"

namespace {

TEST(Walking, NewCharacterTakesTheTownStaircaseAndQuits) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Walker")) << s.capture(); // a Human
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    std::string town = s.capture();
    screen_position stairs = find_on_map(town, '>');
    ASSERT_TRUE(stairs.found()) << town;
    ASSERT_TRUE(find_on_map(town, '@').found()) << town;
    // the buildings' walls block, and the shop entrances, which would open their shops
    ASSERT_TRUE(walk_to(s, stairs, "#123456")) << s.capture();

    s.type(">");
    ASSERT_TRUE(s.wait_for("50 feet")) << s.capture();
    std::string dungeon = s.capture();
    EXPECT_NE(dungeon.find("You enter a maze of down staircases."), std::string::npos) << dungeon;
    EXPECT_EQ(dungeon.find("Town level"), std::string::npos) << dungeon;
    EXPECT_TRUE(find_on_map(dungeon, '@').found()) << dungeon;

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
    // the terminal is the player's again: echo and line editing
    const std::string modes = s.shell_output("stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(echo|icanon)$'");
    EXPECT_NE(modes.find("\necho\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-echo\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
}

} // namespace
