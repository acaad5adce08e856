// The real game in a real (tmux) terminal: what it shows at start and that every way out gives
// the terminal back as it was.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <string>

#include "tmux_session.h"

namespace {

// Terminal modes a player's shell needs back: echo on and line editing.
void expect_clean_terminal(tmux_session& s) {
    const std::string modes = s.shell_output("stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(echo|icanon|isig)$'");
    EXPECT_NE(modes.find("\necho\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-echo\n"), std::string::npos) << modes;
    EXPECT_NE(modes.find("icanon\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-isig"), std::string::npos) << modes;
    // what is typed shows up again, on the normal screen
    s.type_line("echo typed-back-$((6*7))");
    EXPECT_TRUE(s.wait_for("typed-back-42"));
    EXPECT_NE(s.capture().find("echo typed-back-$((6*7))"), std::string::npos) << "the command line was echoed";
}

std::string exit_status(tmux_session& s) { return s.shell_output("echo status=$?"); }

TEST(GameStart, UnknownSwitchPrintsUsage) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command("-x"));
    EXPECT_TRUE(s.wait_for("Usage: vorda [-norsw] [savefile]"));
    EXPECT_EQ(exit_status(s), "status=0\n");
    expect_clean_terminal(s);
}

TEST(GameStart, SmallTerminalIsRefused) {
    tmux_session s(60, 20);
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    EXPECT_TRUE(s.wait_for("Screen too small for vorda."));
    EXPECT_EQ(exit_status(s), "status=1\n");
    expect_clean_terminal(s);
}

TEST(GameStart, FirstScreenIsTheNews) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    const std::string screen = s.capture();
    EXPECT_NE(screen.find("                       [Press any key to continue.]"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(tmux_session::PROMPT_SEEN), std::string::npos) << "the game has the whole screen";
    s.type(" ");
    EXPECT_TRUE(s.wait_for_gone("Welcome to the town of Vorda"));
    EXPECT_EQ(s.capture().find(tmux_session::PROMPT_SEEN), std::string::npos) << "the game goes on after the news";
    s.press("C-c");
    EXPECT_EQ(exit_status(s), "status=0\n");
    expect_clean_terminal(s);
}

TEST(GameStart, ConfigurationNoticeAndScoreFileInTheGameFolder) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command("-x"));
    EXPECT_TRUE(s.wait_for("Usage: vorda"));
    EXPECT_EQ(exit_status(s), "status=0\n");
    EXPECT_NE(s.capture().find("Reading configuration from VORDA.CNF"), std::string::npos);
    EXPECT_TRUE(std::ifstream(s.game_dir + "/scores").good()) << "the score file was created beside the configuration";
}

TEST(GameStart, BreakKeyLeavesTheTerminalClean) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    s.press("C-c");
    EXPECT_TRUE(s.wait_for_gone("Welcome to the town of Vorda"));
    EXPECT_EQ(exit_status(s), "status=0\n");
    expect_clean_terminal(s);
}

TEST(GameStart, ClosedInputEndsTheGameCleanly) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command() + " </dev/null");
    EXPECT_EQ(exit_status(s), "status=0\n");
    expect_clean_terminal(s);
}

TEST(GameStart, TerminationSignalLeavesTheTerminalClean) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line("sh -c 'echo $$ > game.pid; exec " + s.game_command() + "'");
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    int pid = 0;
    std::ifstream(s.game_dir + "/game.pid") >> pid;
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(s.wait_for_gone("Welcome to the town of Vorda"));
    EXPECT_EQ(exit_status(s), "status=143\n") << "ended by the signal, as the shell sees it";
    expect_clean_terminal(s);
}

TEST(GameStart, RedrawKeyWipesWhatElseWroteOnTheTerminal) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    std::string tty;
    ASSERT_EQ(s.tmux({"display-message", "-p", "#{pane_tty}"}, &tty), 0);
    while (!tty.empty() && (tty.back() == '\n' || tty.back() == '\r')) tty.pop_back();
    {
        std::ofstream other(tty); // another program writing on the game's terminal
        ASSERT_TRUE(other.good()) << tty;
        other << "\033[11;30HSCRIBBLED-OVER" << std::flush;
    }
    ASSERT_TRUE(s.wait_for("SCRIBBLED-OVER"));
    s.press("C-r");
    EXPECT_TRUE(s.wait_for_gone("SCRIBBLED-OVER"));
    EXPECT_NE(s.capture().find("Welcome to the town of Vorda"), std::string::npos) << "still at the news";
    s.press("C-c");
    EXPECT_EQ(exit_status(s), "status=0\n");
}

TEST(GameStart, LargerTerminalShowsTheGameAtTheTopLeft) {
    tmux_session s(100, 30);
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    const std::string screen = s.capture();
    // the prompt stands on row 23 as it would on an 80 x 24 screen
    size_t row = 0, at = 0;
    while (row < 23 && (at = screen.find('\n', at)) != std::string::npos) ++row, ++at;
    EXPECT_EQ(screen.compare(at, 51, "                       [Press any key to continue.]"), 0) << screen;
    s.press("C-c");
    EXPECT_EQ(exit_status(s), "status=0\n");
}

} // namespace
