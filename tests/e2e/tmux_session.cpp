/*
 * Runs a program in a pane of a private tmux server, sends it keys and reads back the text on its
 * screen. Each session gets its own game folder and socket folder, both removed when it ends.
 * Every tmux request goes through one function that forks a client and collects what it prints;
 * waiting is done by capturing the pane again and again. A command or shell has to be started
 * before keys are sent. The functions after the class methods build on this to lead the game
 * through whole dialogues, waiting for each prompt before answering it.
 */
#include "tmux_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef VORDA_BINARY
#error "VORDA_BINARY must name the game executable"
#endif
#ifndef VORDA_LIB_DIR
#error "VORDA_LIB_DIR must name the folder of the game's lib files"
#endif

namespace fs = std::filesystem;

namespace {

// Together with the process id this makes server names differ, both between sessions of one test
// program and between programs running side by side.
int session_counter;

// mkdtemp writes the final name over the X's, so it is given a writable copy that ends in a zero
// byte. An empty string means no folder was made.
std::string make_temp_dir(const char* stem) {
    std::string templ = std::string("/tmp/") + stem + "-XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back(0);
    const char* made = mkdtemp(buffer.data());
    return made != nullptr ? made : "";
}

} // namespace

// Drops trailing spaces from each row and the blank rows at the end: "a  \n\n\n" becomes "a\n".
// Blank rows in between stay.
std::string trimmed_rows(const std::string& screen) {
    std::string out, line;
    std::istringstream in(screen);
    while (std::getline(in, line)) {
        // On a row with nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
        // whole row is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0) out.pop_back();
    return out;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A single quote cannot stand inside single quotes, so the quoting is closed, an escaped quote
// added and the quoting opened again: it's becomes 'it'\''s'. Empty text becomes '', still one
// word to the shell.
std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

tmux_session::tmux_session(int w, int h) : width(w), height(h) {
    game_dir = make_temp_dir("vorda-e2e-game");
    server_dir = make_temp_dir("vorda-e2e-tmux");
    server_name = "vorda-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++session_counter);
    std::error_code ignored;
    // Only regular files directly in the lib folder are copied, without its subfolders. The game
    // runs on these copies, so files it writes, such as the scores, stay within the session.
    for (const auto& entry : fs::directory_iterator(VORDA_LIB_DIR, ignored)) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(game_dir) / entry.path().filename(), ignored);
    }
}

tmux_session::~tmux_session() {
    std::error_code ignored;
    if (started) {
        // This has to come before the folders are removed, because the client finds the server
        // through the socket in server_dir.
        tmux({"kill-server"});
    }
    fs::remove_all(server_dir, ignored); // the socket with it
    fs::remove_all(game_dir, ignored);
}

// Returns the client's exit status, or -1 when the pipe or fork fails or a signal ended the
// client. The arguments reach tmux as separate words with no shell between, so they need no
// quoting for this step.
int tmux_session::tmux(const std::vector<std::string>& arguments, std::string* output) const {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // the server's socket goes in the private folder, never beside a player's own
        setenv("TMUX_TMPDIR", server_dir.c_str(), 1);
        unsetenv("TMUX");
        dup2(pipe_fds[1], STDOUT_FILENO);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        // -L names this session's own server, and /dev/null as configuration keeps a user's tmux
        // settings from changing the results.
        std::vector<std::string> words = {"tmux", "-L", server_name, "-f", "/dev/null"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of words, which must not change from here until
        // execvp.
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        execvp("tmux", argv.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffered output that
        // the child inherited from the test program.
        _exit(127);
    }
    // While the parent held this write end open, the read loop below would never see the end of
    // the output.
    close(pipe_fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    // The output is read to its end first: a client blocked on a full pipe would never exit to be
    // waited for.
    waitpid(child, &status, 0);
    if (output != nullptr) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool tmux_session::start_command(const std::string& command) {
    const std::string environment = "env -u VORDA_SAV HOME=" + shell_quote(game_dir) + " TERM=screen ";
    // the options are set before the pane's command runs, so even a command that ends at once
    // leaves its pane to be read
    int status = tmux({"start-server", ";", "set-option", "-g", "remain-on-exit", "on", ";", "set-option", "-g", "status",
                       "off", ";", "new-session", "-d", "-s", "game", "-x", std::to_string(width), "-y",
                       std::to_string(height), "-c", game_dir, environment + command});
    started = status == 0;
    return started;
}

bool tmux_session::start_shell() {
    // Bash skips its start-up files, so none of them can replace the prompt that is waited for
    // below.
    const std::string shell = std::string("env PS1=") + shell_quote(PROMPT) + " bash --norc --noprofile";
    return start_command(shell) && wait_for(PROMPT_SEEN);
}

// Only the program path is quoted. The arguments go in as they are, so the shell splits "-n -w7"
// into two switches.
std::string tmux_session::game_command(const std::string& arguments) const {
    return shell_quote(VORDA_BINARY) + (arguments.empty() ? "" : " " + arguments);
}

// With -l the text is sent letter by letter, so "Enter" would be typed as five letters; press
// leaves -l out to send the key of that name.
void tmux_session::type(const std::string& text) { tmux({"send-keys", "-t", "game", "-l", text}); }

void tmux_session::type_line(const std::string& text) {
    type(text);
    press("Enter");
}

void tmux_session::press(const std::string& key_name) { tmux({"send-keys", "-t", "game", key_name}); }

std::string tmux_session::capture() const {
    std::string text;
    tmux({"capture-pane", "-p", "-t", "game"}, &text);
    return text;
}

// Looks before checking the time, so at least one capture is made however short the timeout. A
// text that wraps onto a second row is not matched, as the capture has a line break there.
bool tmux_session::wait_for(const std::string& text, int timeout_ms) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (capture().find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Text that has not yet appeared counts as gone, so where that matters the caller waits for it to
// show first.
bool tmux_session::wait_for_gone(const std::string& text, int timeout_ms) const {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (capture().find(text) == std::string::npos) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// Returns what the command printed between two marker lines, with its last newline, as in
// "status=0\n". The counter keeps markers of earlier calls still on the screen from matching. The
// result is empty on a timeout, and also when the output is so long that the begin marker has
// scrolled off.
std::string tmux_session::shell_output(const std::string& command, int timeout_ms) {
    static int marker_counter;
    const std::string marker = "@@" + std::to_string(++marker_counter) + "@@";
    // The markers are printed with a quote in between so that the typed command line never
    // matches, and the status of the command before is kept for the command given here.
    const std::string quoted_marker = marker.substr(0, 1) + "''" + marker.substr(1);
    // For marker @@1@@ the shell is given '@''@1@@begin' and joins it to @@1@@begin. The
    // subshell's exit sets $? again after the printf, so "echo status=$?" reports the program that
    // ran before this line.
    type_line("vorda_status=$?; printf '%s\\n' '" + quoted_marker + "begin'; (exit $vorda_status); " + command +
              "; printf '%s\\n' '" + quoted_marker + "end'");
    const std::string begin = marker + "begin\n", end = marker + "end";
    if (!wait_for(end, timeout_ms)) return "";
    std::string screen = capture();
    size_t from = screen.rfind(begin);
    size_t to = screen.rfind(end);
    if (from == std::string::npos || to == std::string::npos || to < from) return "";
    from += begin.size();
    return screen.substr(from, to - from);
}

int tmux_session::pane_pid() const {
    std::string text;
    tmux({"display-message", "-p", "-t", "game", "#{pane_pid}"}, &text);
    return std::atoi(text.c_str());
}

// Reads the first child of the pane's shell from Linux's /proc, and gives 0 when there is none. If
// the game was started through a script, this is the script's shell and the game is one level
// further down.
int tmux_session::game_pid() const {
    const int shell = pane_pid();
    std::ifstream children("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
    int pid = 0;
    children >> pid;
    return pid;
}

std::string tmux_session::terminal_flags() const {
    std::string text;
    tmux({"display-message", "-p", "-t", "game",
          "alternate=#{alternate_on} keypad=#{keypad_flag} cursor-keys=#{keypad_cursor_flag} cursor=#{cursor_flag}"},
         &text);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

bool tmux_session::resize(int new_width, int new_height) {
    return tmux({"resize-window", "-t", "game", "-x", std::to_string(new_width), "-y", std::to_string(new_height)}) == 0;
}

// Returns the letter in front of the nearest ") " before the item, so "c) Bless" gives c for
// "Bless", or 0 when no occurrence qualifies.
char letter_before(const std::string& screen, const std::string& item) {
    // the item may also stand in other text (a background that mentions a Mage): only an
    // occurrence with a "x) " before it on its own line counts
    for (size_t at = screen.find(item); at != std::string::npos; at = screen.find(item, at + 1)) {
        size_t line_start = screen.rfind('\n', at);
        line_start = line_start == std::string::npos ? 0 : line_start + 1;
        size_t paren = screen.rfind(") ", at);
        // A ") " found on an earlier row does not count, and at least one character must stand
        // before it on this row to be the letter.
        if (paren != std::string::npos && paren > line_start) return screen[paren - 1];
    }
    return 0;
}

// Gives the whole screen with the pack open, or an empty string if it did not open, in which case
// pack_letter returns 0. The list is closed again so that the next key goes to the game.
std::string pack_list(tmux_session& s) {
    s.type("i");
    if (!s.wait_for("In your pack")) return "";
    std::string screen = s.capture();
    s.press("Escape");
    s.wait_for_gone("In your pack");
    return screen;
}

char pack_letter(tmux_session& s, const std::string& item) { return letter_before(pack_list(s), item); }

bool leave_tombstone_and_scores(tmux_session& s) {
    if (!s.wait_for("Character record?")) return false;
    s.press("Escape");
    if (!s.wait_for("Rank  Points Name")) return false;
    s.type(" ");
    return s.wait_for_gone("Rank  Points Name");
}

bool quit_to_the_end(tmux_session& s) {
    // the messages of the turn before (one of the town's people come up and striking, say)
    // may be waiting for a key, which takes the Q: they are answered and the Q typed again
    s.type("Q");
    for (int tries = 0; tries < 5 && !s.wait_for("Do you really want to quit?", 3000); ++tries) {
        if (s.capture().find("-more-") == std::string::npos) return false;
        s.press("Escape");
        s.wait_for_gone("-more-", 2000);
        s.type("Q");
    }
    // The loop may run out just after typing the last Q, so the question is awaited once more; if
    // it is already showing, this returns at once.
    if (!s.wait_for("Do you really want to quit?")) return false;
    s.type("y");
    return leave_tombstone_and_scores(s);
}

// Stops at the finished character's page, and the caller presses a key to go on to the town. A
// false result leaves the game at whichever prompt did not lead on.
bool create_new_character(tmux_session& s, char race_key, char sex_key, const std::string& class_name,
                          const std::string& name, const std::string& more_switches) {
    s.type_line(s.game_command(more_switches.empty() ? "-n" : "-n " + more_switches));
    if (!s.wait_for("Welcome to the town of Vorda")) return false;
    s.type(" ");
    // The -w switch brings two more questions before the choice of race, and they would otherwise
    // take the keys meant for it.
    if (more_switches.find("-w") != std::string::npos) {
        if (!s.wait_for("Wizard mode is for debugging and experimenting.  -more-")) return false;
        s.type(" ");
        if (!s.wait_for("Are you sure?")) return false;
        s.type("y");
    }
    if (!s.wait_for("Choose a race")) return false;
    s.type(std::string(1, race_key));
    if (!s.wait_for("Choose a sex")) return false;
    s.type(std::string(1, sex_key));
    if (!s.wait_for("ESC to accept")) return false;
    s.press("Escape");
    if (!s.wait_for("Choose a class")) return false;
    char class_key = letter_before(s.capture(), class_name);
    if (class_key == 0) return false;
    s.type(std::string(1, class_key));
    if (!s.wait_for("Enter your player's name")) return false;
    s.type_line(name);
    return s.wait_for("Press any key to continue, or Q to exit.");
}
