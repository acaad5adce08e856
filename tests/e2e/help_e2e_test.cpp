// Help, the version, the symbols and the character sheet in a real terminal: "?" pages through
// the command help of the key set in use, "/" tells a symbol, "f" on the character screen
// writes a sheet to the game folder; and a character who quits with a pack scores its worth.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tmux_session.h"

namespace {

// Joins the name to the session's game folder with a slash, so the bare name typed at the game's
// file prompt also finds the file on disk.
std::string file_in(const tmux_session& s, const std::string& name) { return read_file(s.game_dir + "/" + name); }

// The number after the label on the screen ("Gold       :     123" gives 123); -1 if missing.
long number_after(const std::string& screen, const std::string& label) {
    // Only the first occurrence of the label counts, so a label has to be distinctive enough not
    // to turn up earlier on the screen.
    size_t at = screen.find(label);
    if (at == std::string::npos) return -1;
    // The label's own length is skipped first, then strtol passes over the blanks and stops at the
    // first character that is not a digit. In the example above the label takes 12 characters, the
    // five blanks are passed over and 123 is read. A label followed by text that is no number
    // gives 0, not -1.
    return std::strtol(screen.c_str() + at + label.size(), nullptr, 10);
}

TEST(Help, CommandHelpOfTheRogueLikeKeysPagesThrough) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Gawain")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    const std::string town = s.capture();

    s.type("?");
    ASSERT_TRUE(s.wait_for("vorda: the commands of the rogue-like key set")) << s.capture();
    EXPECT_NE(s.capture().find("page 1 of 5"), std::string::npos) << s.capture();
    EXPECT_NE(s.capture().find("[Press any key to continue.]"), std::string::npos);
    // Each space is sent only once the page before it has shown, so four spaces lead from page 1
    // to page 5 and no key runs ahead of the display.
    for (const char* page : {"page 2 of 5", "page 3 of 5", "page 4 of 5", "page 5 of 5"}) {
        s.type(" ");
        ASSERT_TRUE(s.wait_for(page)) << s.capture();
        // The spell line is looked for inside the loop because the next space turns page 4 away.
        // The std::string makes this a comparison of text; two bare char pointers would compare
        // addresses.
        if (std::string(page) == "page 4 of 5") {
            EXPECT_NE(s.capture().find("m        cast a spell from a magic book"), std::string::npos) << s.capture();
        }
    }
    EXPECT_NE(s.capture().find("^X       save the game and leave"), std::string::npos) << s.capture();
    // Page 5 is still up after the loop, so it takes one more space to leave the help.
    s.type(" ");
    ASSERT_TRUE(s.wait_for_gone("[Press any key to continue.]")) << s.capture();
    EXPECT_NE(s.capture().find("Town level"), std::string::npos) << "back in the game";

    // escape on the first page ends it at once
    s.type("?");
    ASSERT_TRUE(s.wait_for("page 1 of 5"));
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("page 1 of 5"));

    s.type("v");
    ASSERT_TRUE(s.wait_for("vorda 5.5.2")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("vorda 5.5.2"));

    s.type("/");
    ASSERT_TRUE(s.wait_for("Enter character to be identified :"));
    s.type("@");
    // The answer carries the name given at creation, so the two have to be changed together.
    ASSERT_TRUE(s.wait_for("@ - Gawain")) << s.capture();
    s.type("/");
    ASSERT_TRUE(s.wait_for("Enter character to be identified :"));
    s.type("1");
    ASSERT_TRUE(s.wait_for("1 - Entrance to General Store.")) << s.capture();
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
}

TEST(Help, OriginalKeysShowTheirOwnHelp) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'f', "Warrior", "Enid", "-o")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    s.type("h");
    ASSERT_TRUE(s.wait_for("vorda: the commands of the original key set")) << s.capture();
    EXPECT_NE(s.capture().find("7 8 9    step north-west, north or north-east"), std::string::npos) << s.capture();
    s.press("Escape");
    // The heading must be gone before "?" is typed, or the next wait could be met by the page that
    // "h" opened.
    ASSERT_TRUE(s.wait_for_gone("original key set"));
    s.type("?");
    ASSERT_TRUE(s.wait_for("vorda: the commands of the original key set")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("original key set"));
    s.type("\x0b"); // ^K quits with the original keys
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    ASSERT_TRUE(leave_tombstone_and_scores(s)) << s.capture();
}

TEST(Help, WelcomeInTheCreationMenus) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    // The game is started by hand here because create_new_character would go on past the menus
    // this test has to stop in.
    s.type_line(s.game_command("-n"));
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    s.type(" ");
    ASSERT_TRUE(s.wait_for("Choose a race"));
    s.type("?");
    ASSERT_TRUE(s.wait_for("vorda: making a character")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Choose a race")) << s.capture();
    EXPECT_EQ(s.capture().find("making a character"), std::string::npos);
    s.press("C-c"); // outside play the break key ends the game
    // The echo can only be answered by the shell, so its output shows that the game has ended and
    // given the terminal back.
    EXPECT_EQ(s.shell_output("echo done", 15000), "done\n");
}

TEST(CharacterSheet, FiledFromTheCharacterScreenAndReadBack) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'f', "Warrior", "Lynette")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    s.type("C");
    ASSERT_TRUE(s.wait_for("<f>ile character description."));
    s.type("f");
    ASSERT_TRUE(s.wait_for("File name:"));
    s.type_line("lynette.txt");
    // The file is read from disk only after the character screen has gone, which the test takes as
    // the sign that the sheet is written.
    ASSERT_TRUE(s.wait_for_gone("<f>ile character description.")) << s.capture();

    const std::string sheet = file_in(s, "lynette.txt");
    EXPECT_EQ(sheet.substr(0, 3), "\f\n\n");
    EXPECT_NE(sheet.find(" Name        : Lynette"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find(" Class       : Warrior"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("(Miscellaneous Abilities)"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("  [General Inventory List]"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Rations of Food"), std::string::npos) << sheet;
    // A form feed closes the sheet as one opened it.
    EXPECT_EQ(sheet.back(), '\f');

    // the same name again: the player is asked before the file is replaced
    s.type("C");
    ASSERT_TRUE(s.wait_for("<f>ile character description."));
    s.type("f");
    ASSERT_TRUE(s.wait_for("File name:"));
    s.type_line("lynette.txt");
    ASSERT_TRUE(s.wait_for("Replace existing file lynette.txt? [y/n]")) << s.capture();
    // Refusing the replacement is reported as a file that can't be opened, and escape then leaves
    // the prompt so that the quit keys reach the game.
    s.type("n");
    ASSERT_TRUE(s.wait_for("Can't open file lynette.txt:")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
}

TEST(Scores, QuittingWithAPackScoresWhatItIsWorth) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Percival")) << s.capture();
    const long gold = number_after(s.capture(), "Gold       :");
    // This also catches a missing label, since -1 fails it just as 0 does.
    ASSERT_GT(gold, 0) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    // The quit is typed out step by step because the score list has to stay up to be read.
    s.type("Q");
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    ASSERT_TRUE(s.wait_for("Character record?"));
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Rank  Points Name")) << s.capture();
    // a new character of level 1 on the town level: gold / 100 and the worth of its five items
    const long points = number_after(s.capture(), "\n1   ");
    // The division drops the remainder: 250 gold would count for 2, so at least 3 points are
    // needed and the pack must have added something. A missing first row reads as -1 and fails as
    // well.
    EXPECT_GT(points, gold / 100) << s.capture();
    s.type(" ");
    // This has to be the first command after the game, as $? holds the status of the last one
    // only.
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");

    // the list into a pipe: plain lines (after the configuration's notice), the same points
    const std::string piped = s.shell_output(s.game_command("-s") + " | cat; echo status=${PIPESTATUS[0]}", 15000);
    EXPECT_NE(piped.find("\nRank  Points Name              Sex Race       Class  Lvl Killed By\n"), std::string::npos)
        << piped;
    // The newline in the label ties the 1 to the start of a row, so a 1 elsewhere in the list is
    // not taken for the rank.
    EXPECT_EQ(number_after(piped, "\n1   "), points) << piped;
    EXPECT_NE(piped.find("Percival            M Human      Warrior  1 Quitting\n"), std::string::npos) << piped;
    // PIPESTATUS[0] is bash's record of the first command in the pipe, the game; $? would give the
    // status of cat.
    EXPECT_NE(piped.find("status=0"), std::string::npos) << piped;
}

} // namespace
