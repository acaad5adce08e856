// The real game in a real (tmux) terminal: what it shows at start and that every way out gives
// the terminal back as it was.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

const char* const TERMINAL_GIVEN_BACK = "alternate=0 keypad=0 cursor-keys=0 cursor=1";

// Line modes as stty lists them: echo, line editing and the signal keys must be on.
void expect_line_modes(const std::string& modes) {
    EXPECT_NE(modes.find("\necho\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-echo\n"), std::string::npos) << modes;
    EXPECT_NE(modes.find("icanon\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-isig"), std::string::npos) << modes;
}

// Terminal modes a player's shell needs back: echo on and line editing, the normal screen, the
// keypad and cursor keys as the shell knows them, a visible cursor.
void expect_clean_terminal(tmux_session& s) {
    EXPECT_EQ(s.terminal_flags(), TERMINAL_GIVEN_BACK);
    expect_line_modes(s.shell_output("stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(echo|icanon|isig)$'"));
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

// Each refusal is one line on the standard error stream, status 1, and a terminal left alone.
TEST(GameStart, InputOrOutputThatIsNotATerminalIsRefused) {
    const struct {
        std::string command;
        const char* line;
    } cases[] = {
        {"%s </dev/null", "vorda is played in a terminal: its standard input is not one."},
        {"echo | %s", "vorda is played in a terminal: its standard input is not one."},
        {"%s >out.txt", "vorda is played in a terminal: its standard output is not one."},
    };
    for (const auto& c : cases) {
        tmux_session s;
        ASSERT_TRUE(s.start_shell());
        std::string command = c.command;
        command.replace(command.find("%s"), 2, s.game_command());
        s.type_line(command + " 2>err.txt");
        EXPECT_EQ(exit_status(s), "status=1\n") << command;
        std::ifstream err(s.game_dir + "/err.txt");
        std::string first, more;
        std::getline(err, first);
        EXPECT_EQ(first, c.line) << command;
        EXPECT_FALSE(std::getline(err, more)) << command << ": one line only, then " << more;
        EXPECT_EQ(s.capture().find("Welcome to the town of Vorda"), std::string::npos) << command;
        std::ifstream out(s.game_dir + "/out.txt");
        std::string written((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
        EXPECT_EQ(written.find('\033'), std::string::npos) << command << ": no screen was drawn into the file";
        expect_clean_terminal(s);
    }
}

TEST(GameStart, TerminalThatCannotPlaceTheCursorIsRefused) {
    const struct {
        const char* terminal_type;
        const char* line;
    } cases[] = {
        {"dumb", "vorda needs a terminal that can place the cursor; TERM=dumb cannot."},
        {"no-such-terminal", "vorda does not know the terminal type TERM=no-such-terminal."},
    };
    for (const auto& c : cases) {
        tmux_session s;
        ASSERT_TRUE(s.start_shell());
        s.type_line(std::string("TERM=") + c.terminal_type + " " + s.game_command());
        EXPECT_TRUE(s.wait_for(c.line)) << s.capture();
        EXPECT_EQ(exit_status(s), "status=1\n");
        EXPECT_EQ(s.capture().find("Welcome to the town of Vorda"), std::string::npos) << s.capture();
        expect_clean_terminal(s);
    }
}

// Starts the game from the shell and gets the new character to the town.
void play_in_town(tmux_session& s) {
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Signal")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
}

// A hang-up or termination ends the game as the end of its input does: through the game's own
// ending, with status 0 and the terminal given back.
TEST(GameStart, HangUpAndTerminationDuringPlayEndTheGameCleanly) {
    for (int sig : {SIGTERM, SIGHUP}) {
        tmux_session s;
        play_in_town(s);
        const int pid = s.game_pid();
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, sig), 0);
        EXPECT_TRUE(s.wait_for_gone("Town level")) << sig;
        EXPECT_EQ(exit_status(s), "status=0\n") << sig;
        expect_clean_terminal(s);
    }
}

TEST(GameStart, TerminationAtTheNewsEndsTheGameCleanly) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    const int pid = s.game_pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(s.wait_for_gone("Welcome to the town of Vorda"));
    EXPECT_EQ(exit_status(s), "status=0\n");
    expect_clean_terminal(s);
}

// A second termination while the game is still ending is not waited for: the program ends by
// the signal at once, and still gives the terminal back. An interactive shell resets the line
// modes of a job a signal has ended, so they are read by a plain sh right after the game.
TEST(GameStart, SecondTerminationEndsAtOnceWithTheTerminalGivenBack) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    {
        std::ofstream script(s.game_dir + "/run.sh");
        script << "\"$@\"; echo \"game status=$?\"; stty -a | tr ' ;' '\\n\\n' > modes.txt\n";
    }
    s.type_line("sh run.sh " + s.game_command());
    ASSERT_TRUE(s.wait_for("Welcome to the town of Vorda"));
    const int shell = s.game_pid();
    ASSERT_GT(shell, 0);
    std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
    int pid = 0;
    children >> pid;
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    // the game shows its last screen for two seconds before it hands the terminal back
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_TRUE(s.wait_for("game status=143")) << "ended by the signal, as the shell sees it\n" << s.capture();
    EXPECT_EQ(s.terminal_flags(), TERMINAL_GIVEN_BACK);
    std::ifstream modes_file(s.game_dir + "/modes.txt");
    const std::string modes((std::istreambuf_iterator<char>(modes_file)), std::istreambuf_iterator<char>());
    expect_line_modes("\n" + modes);
}

// Too small a terminal shows the message and waits, keys typed meanwhile are dropped, and the
// game's screen comes back whole once the terminal is big enough again.
TEST(GameStart, ShrunkTerminalWaitsWithTheMessageAndRepaintsWhenBigAgain) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    s.type_line(s.game_command());
    ASSERT_TRUE(s.wait_for("[Press any key to continue.]"));
    const std::string news = s.capture();
    ASSERT_TRUE(s.resize(60, 20));
    EXPECT_TRUE(s.wait_for("Screen too small for vorda.")) << s.capture();
    EXPECT_EQ(s.capture().find("Welcome to the town of Vorda"), std::string::npos) << s.capture();
    s.type(" "); // would leave the news, were it read
    ASSERT_TRUE(s.resize(80, 24));
    ASSERT_TRUE(s.wait_for("[Press any key to continue.]")) << s.capture();
    EXPECT_EQ(s.capture(), news) << "the same screen as before, every cell of it";
    s.press("C-c");
    EXPECT_EQ(exit_status(s), "status=0\n");
    expect_clean_terminal(s);
}

TEST(GameStart, ResizeDuringPlayRepaintsTheWholeScreen) {
    tmux_session s;
    play_in_town(s);
    const std::string town = s.capture();
    ASSERT_TRUE(s.resize(70, 24));
    EXPECT_TRUE(s.wait_for("Screen too small for vorda.")) << s.capture();
    ASSERT_TRUE(s.resize(100, 30));
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
    // the larger pane has more and longer lines; the game's 80 x 24 are as they were
    std::istringstream before(town), after(s.capture());
    std::string was, is;
    for (int row = 0; row < 24 && std::getline(before, was); ++row) {
        ASSERT_TRUE(std::getline(after, is)) << row;
        EXPECT_EQ(is, was) << "row " << row;
    }
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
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
