// The options screen and wizard mode in a real terminal: "=" turns on the question before
// picking up, which then asks at the next pick-up and still asks after a save and a restore;
// wizard mode asked for in play, then ^D to a level by answer and by count, and off again.
#include <gtest/gtest.h>

#include <string>

#include "tmux_session.h"

namespace {

TEST(Options, PickUpQuestionTurnedOnHoldsAfterASaveAndARestore) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'f', "Warrior", "Ysolde")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    s.type("=");
    ASSERT_TRUE(s.wait_for("ESC when finished, y/n to set options")) << s.capture();
    EXPECT_NE(s.capture().find("Prompt to pick up objects             : no"), std::string::npos) << s.capture();
    s.type("     y"); // down to the sixth option, and on
    ASSERT_TRUE(s.wait_for("Prompt to pick up objects             : yes")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("ESC when finished")) << s.capture();
    ASSERT_TRUE(s.wait_for("Town level")) << "the map is back";

    const char cloak = pack_letter(s, "a Cloak");
    ASSERT_NE(cloak, 0);
    s.type("d");
    ASSERT_TRUE(s.wait_for("Drop which one?"));
    s.type(std::string(1, cloak));
    ASSERT_TRUE(s.wait_for("Dropped a Cloak")) << s.capture();
    s.type(".");
    ASSERT_TRUE(s.wait_for("Pick up a Cloak [1,+0]? [y/n]")) << s.capture();
    s.type("n");
    ASSERT_TRUE(s.wait_for_gone("Pick up a Cloak")) << s.capture();
    EXPECT_EQ(pack_letter(s, "a Cloak"), 0) << "left where it lies";

    s.press("C-x");
    ASSERT_TRUE(s.wait_for("Rank  Points Name")) << s.capture();
    s.type(" ");
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");

    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda")) << s.capture();
    s.type(" ");
    ASSERT_TRUE(s.wait_for("Name        : Ysolde")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
    s.type(".");
    ASSERT_TRUE(s.wait_for("Pick up a Cloak [1,+0]? [y/n]")) << "the option came back with the game: " << s.capture();
    s.type("y");
    ASSERT_TRUE(s.wait_for("You have a Cloak [1,+0].")) << s.capture();

    s.type("=");
    ASSERT_TRUE(s.wait_for("Prompt to pick up objects             : yes")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("ESC when finished"));
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
}

TEST(Wizard, AskedForInPlayThenControlDToALevel) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Merlin")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    // outside wizard mode the wizard's keys are no commands
    s.press("C-d");
    ASSERT_TRUE(s.wait_for("Type '?' for help.")) << s.capture();

    s.press("C-w");
    ASSERT_TRUE(s.wait_for("Wizard mode is for debugging and experimenting.  -more-")) << s.capture();
    s.type(" ");
    ASSERT_TRUE(s.wait_for("The game will not be scored if you enter wizard mode. Are you sure? [y/n]")) << s.capture();
    s.type("y");
    ASSERT_TRUE(s.wait_for("Wizard mode on.")) << s.capture();
    ASSERT_TRUE(s.wait_for("Is wizard")) << s.capture();

    s.press("C-d");
    ASSERT_TRUE(s.wait_for("Go to which level (0-99) ?")) << s.capture();
    s.type_line("5");
    ASSERT_TRUE(s.wait_for("250 feet")) << s.capture();

    s.type("12");
    s.press("C-d"); // a count: no question
    ASSERT_TRUE(s.wait_for("600 feet")) << s.capture();

    s.press("C-d");
    ASSERT_TRUE(s.wait_for("Go to which level (0-99) ?")) << s.capture();
    s.type_line("150");
    ASSERT_TRUE(s.wait_for("4950 feet")) << "past 99 is 99: " << s.capture();

    s.press("C-w");
    ASSERT_TRUE(s.wait_for("Wizard mode off.")) << s.capture();
    ASSERT_TRUE(s.wait_for("Was wizard")) << s.capture();
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
}

} // namespace
