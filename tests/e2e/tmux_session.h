#pragma once
// Drives the real game in a detached tmux session on a private server, so that end-to-end
// tests see exactly what a player's terminal would show and never touch a player's own tmux.
//
//   tmux_session s;                       // 80 x 24, a fresh game folder holding lib/
//   s.start_shell();                      // a plain bash prompt in the game folder
//   s.type_line(s.game_command("-n"));    // run the game as the player would
//   ASSERT_TRUE(s.wait_for("Welcome"));
//   s.press("C-c");
//
// The destructor kills the server, removes its socket and the game folder.
#include <string>
#include <vector>

struct tmux_session {
    explicit tmux_session(int width = 80, int height = 24);
    ~tmux_session();
    tmux_session(const tmux_session&) = delete;
    tmux_session& operator=(const tmux_session&) = delete;

    // Starts the session with a bash shell (no rc files, prompt PROMPT) in the game folder.
    bool start_shell();
    // Starts the session running one command in the game folder; the pane stays after it ends.
    bool start_command(const std::string& command);

    // The shell command line that runs the game binary with these arguments.
    std::string game_command(const std::string& arguments = "") const;

    // Typed literally, as the player would.
    void type(const std::string& text);
    // A line for the shell: the text and Enter.
    void type_line(const std::string& text);
    // tmux key names: "Enter", "Escape", "C-c", "Up", "NPage" and the like.
    void press(const std::string& key_name);

    // What the pane shows now, one line per row.
    std::string capture() const;
    // Polls the pane until the text appears (true) or the time runs out (false).
    bool wait_for(const std::string& text, int timeout_ms = 10000) const;
    // Polls until the text is gone from the pane.
    bool wait_for_gone(const std::string& text, int timeout_ms = 10000) const;
    // Runs a shell command in the pane and waits for its marked output; returns that output.
    std::string shell_output(const std::string& command, int timeout_ms = 10000);

    // Process id of whatever runs in the pane (the shell, or the started command).
    int pane_pid() const;
    // Process id of the command the pane's shell runs now (its child); 0 when there is none.
    int game_pid() const;
    // The modes a program has left the pane's terminal in, as tmux keeps them: whether the
    // other screen is on, the keypad and cursor keys send application sequences, the cursor
    // shows. "alternate=0 keypad=0 cursor-keys=0 cursor=1" for a terminal given back.
    std::string terminal_flags() const;
    // Makes the window (and its pane) this size, as a player dragging the terminal's corner.
    bool resize(int new_width, int new_height);

    static constexpr const char* PROMPT = "vorda-test$ ";
    // The prompt as a capture shows it: the pane's trailing blanks are not kept.
    static constexpr const char* PROMPT_SEEN = "vorda-test$";

    std::string game_dir;    // working directory of the game: news, VORDA.CNF, saves, scores
    std::string server_dir;  // the private tmux socket lives here
    std::string server_name;
    int width, height;
    bool started = false;

    // Runs tmux with the private server and these arguments; returns its exit status.
    int tmux(const std::vector<std::string>& arguments, std::string* output = nullptr) const;
};

// A screen's rows without their trailing blanks and without the blank rows at its end, so that
// a pane's capture and a replay's screen of 80 full columns compare.
std::string trimmed_rows(const std::string& screen);

// A string safe to put on a shell command line.
std::string shell_quote(const std::string& text);

// A whole file as it stands, "" when it can't be read.
std::string read_file(const std::string& name);

// Starts a new game from the shell (with -n and any further switches) and goes through
// character creation: the race and sex keys, the rolls accepted as they come, the class whose
// name is shown in the class menu, and the name. Switches with -w (a seeded game) are answered
// yes at the wizard-mode question. Stops at the finished character's screen, which waits for a
// key; false when a step did not appear in time.
bool create_new_character(tmux_session& s, char race_key, char sex_key, const std::string& class_name,
                          const std::string& name, const std::string& more_switches = "");

// After a character has died or quit: declines the character record at the tombstone and
// leaves the score list. False when either did not appear in time.
bool leave_tombstone_and_scores(tmux_session& s);

// Quits the game in progress ("Q", yes) and leaves the tombstone and the score list. False
// when a step did not appear in time.
bool quit_to_the_end(tmux_session& s);

// The letter of a menu or list line naming the item, as "c) a Cloak [1,+0]." shows it; 0 if
// the item is not on screen.
char letter_before(const std::string& screen, const std::string& item);
// The pack list as the inventory command shows it, the list closed again after; "" when it
// did not appear in time.
std::string pack_list(tmux_session& s);
// The letter of the pack item the text names, read off the pack list; 0 if none.
char pack_letter(tmux_session& s, const std::string& item);
