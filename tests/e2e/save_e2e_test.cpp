// Saving and resuming in a real terminal: ^X saves and ends the game, and the next start has
// the same character standing on the same spot; a hang-up in the middle of play saves the game
// too, and it is there at the next start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "screen_map.h"
#include "tmux_session.h"

namespace {

// The status-area field of the row that starts with the label, as shown.
std::string status_line(const std::string& screen, const std::string& label) {
    for (const std::string& line : screen_lines(screen))
        if (line.rfind(label, 0) == 0) return line.substr(0, 13);
    return "";
}

bool file_exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// A new character in the town, a few steps taken; the screen as it then stands.
std::string play_a_little(tmux_session& s) {
    EXPECT_TRUE(s.start_shell());
    EXPECT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Zed")) << s.capture();
    s.press("Escape");
    EXPECT_TRUE(s.wait_for("Town level"));
    for (int i = 0; i < 3; ++i) {
        s.type("j");
        s.type("l");
    }
    // the character screen comes only once the steps have been taken; leaving it shows the map.
    // A step into one of the town's people strikes it, and the messages of the blows wait for
    // a key; a step onto a shop's entrance goes in. The messages are answered, the shop is
    // left, and the screen asked for again.
    s.type("C");
    for (int tries = 0; tries < 5 && !s.wait_for("Name        : Zed", 3000); ++tries) {
        const std::string screen = s.capture();
        if (screen.find("-more-") != std::string::npos) {
            s.press("Escape");
            s.wait_for_gone("-more-", 2000);
        } else if (screen.find("Exit from Building") != std::string::npos) {
            s.press("Escape");
            s.wait_for_gone("Exit from Building", 2000);
        } else {
            break;
        }
        s.type("C");
    }
    EXPECT_TRUE(s.wait_for("Name        : Zed")) << s.capture();
    s.press("Escape");
    EXPECT_TRUE(s.wait_for_gone("Name        : Zed")) << s.capture();
    EXPECT_TRUE(s.wait_for("Town level"));
    return s.capture();
}

// The next start: the news, the restored character's screen, then the town again.
std::string start_again(tmux_session& s) {
    s.type_line(s.game_command());
    EXPECT_TRUE(s.wait_for("Welcome to the town of Vorda")) << s.capture();
    s.type(" ");
    EXPECT_TRUE(s.wait_for("Name        : Zed")) << s.capture();
    const std::string sheet = s.capture();
    EXPECT_EQ(sheet.find("Choose a race"), std::string::npos) << "no new character is made";
    s.press("Escape");
    EXPECT_TRUE(s.wait_for("Town level")) << s.capture();
    return s.capture();
}

TEST(SaveAndResume, SavedWithControlXTheSameCharacterStandsOnTheSameSpot) {
    tmux_session s;
    const std::string before = play_a_little(s);
    const screen_position at = find_on_map(before, '@');
    ASSERT_TRUE(at.found()) << before;

    s.press("C-x");
    ASSERT_TRUE(s.wait_for("Rank  Points Name")) << s.capture();
    EXPECT_NE(s.capture().find("(saved)"), std::string::npos) << "the saved game keeps its place on the list";
    s.type(" ");
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
    EXPECT_TRUE(file_exists(s.game_dir + "/VORDA.SAV"));

    const std::string after = start_again(s);
    const screen_position again = find_on_map(after, '@');
    EXPECT_EQ(again.row, at.row) << after;
    EXPECT_EQ(again.col, at.col) << after;
    EXPECT_EQ(status_line(after, "GOLD"), status_line(before, "GOLD"));
    EXPECT_EQ(status_line(after, "CHP"), status_line(before, "CHP"));
    EXPECT_NE(after.find("Warrior"), std::string::npos);

    // and the resumed game goes on: it can be left by quitting as any other
    s.type("Q");
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    ASSERT_TRUE(s.wait_for("RIP")) << s.capture();
    EXPECT_TRUE(leave_tombstone_and_scores(s));
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

TEST(SaveAndResume, HangUpInTheMiddleOfPlayKeepsTheGame) {
    tmux_session s;
    const std::string before = play_a_little(s);
    const screen_position at = find_on_map(before, '@');
    ASSERT_TRUE(at.found()) << before;
    const int pid = s.game_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGHUP), 0);
    EXPECT_TRUE(s.wait_for_gone("Town level")) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
    ASSERT_TRUE(file_exists(s.game_dir + "/VORDA.SAV")) << "the hang-up saved the game";

    const std::string after = start_again(s);
    const screen_position again = find_on_map(after, '@');
    EXPECT_EQ(again.row, at.row) << after;
    EXPECT_EQ(again.col, at.col) << after;
    EXPECT_EQ(status_line(after, "GOLD"), status_line(before, "GOLD"));
}

} // namespace

namespace {

TEST(SaveAndResume, RefusedSaveSaysWhyOnceTheTerminalIsBack) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    {
        std::ofstream damaged(s.game_dir + "/VORDA.SAV", std::ios::binary);
        damaged << "not a save file at all";
    }
    // the reason goes to the error stream, here kept in a file to be read whole
    s.type_line(s.game_command() + " 2> reason.txt");
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    s.type(" ");
    ASSERT_TRUE(s.wait_for("Please try again without that savefile.")) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=1\n") << s.capture();
    std::ifstream reason(s.game_dir + "/reason.txt");
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(reason)), std::istreambuf_iterator<char>()),
              "vorda: the save file " + s.game_dir + "/VORDA.SAV was not restored: it is from a different version "
              "of vorda. It is left as it is; -n starts a new character.\n");
    std::ifstream kept(s.game_dir + "/VORDA.SAV", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
              "not a save file at all");
}

} // namespace
