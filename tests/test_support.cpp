/*
 * Puts the program into a known state for a test and gives the test its input and output. Keys go
 * into the headless queue, and what the code under test drew is read straight from the cells of
 * the main window. The working directory, the environment and the home folder are process-wide, so
 * the objects that change them save the old value and put it back, and a listener swaps the home
 * folder for the whole run.
 */
#include "test_support.h"

#include "console/screen_output.h"
#include "console/screen_window.h"
#include "game/game_state.h"
#include "player/character_state.h"

void game_test::SetUp() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    // Opened last, so that the reset doesn't undo it.
    screen_setup();
}

void type_keys(const std::string& keys) {
    // The cast keeps bytes from 128 up positive where char is signed: "\xe9" arrives as 233, not
    // -23.
    for (char c : keys) headless_push_key(static_cast<unsigned char>(c));
}

void type_key(int key) { headless_push_key(key); }

void type_scan_code(int scan_code, bool shifted) {
    headless_push_key(0, shifted);
    headless_push_key(scan_code, shifted);
}

void type_end_of_input() { headless_push_end_of_input(); }

std::string screen_row(int row) {
    std::string line;
    // A row off the screen, or a window whose cells aren't there yet, gives "".
    if (row < 0 || row >= SCREEN_HEIGHT || screen_window_state.main_window.cells.size() < SCREEN_WIDTH * SCREEN_HEIGHT) return line;
    for (int col = 0; col < SCREEN_WIDTH; ++col) {
        uint16_t c = screen_window_state.main_window.cells[row * SCREEN_WIDTH + col];
        line += c == 0 ? ' ' : c < 256 ? static_cast<char>(c) : '?';
    }
    // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string screen_text() {
    std::string text;
    for (int row = 0; row < SCREEN_HEIGHT; ++row) {
        if (row > 0) text += '\n';
        text += screen_row(row);
    }
    return text;
}

// The cursor is one index over all cells: at width 80, cursor 165 is row 2, column 5. A width of 0
// gives 0 rather than a division by zero.
int cursor_row() { return screen_window_state.main_window.width ? static_cast<int>(screen_window_state.main_window.cursor / screen_window_state.main_window.width) : 0; }
int cursor_col() { return screen_window_state.main_window.width ? static_cast<int>(screen_window_state.main_window.cursor % screen_window_state.main_window.width) : 0; }

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

temp_directory::temp_directory() {
    // mkdtemp writes the name it made over the X's, so this must be a writable array.
    char templ[] = "/tmp/vorda-test-XXXXXX";
    const char* made = mkdtemp(templ);
    path = made != nullptr ? made : "";
    previous = std::filesystem::current_path().string();
    if (!path.empty()) std::filesystem::current_path(path);
}

temp_directory::~temp_directory() {
    // Leaves the directory before removing it. The error code keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

void write_file(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary);
    out << text;
}

std::string read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

scoped_env::scoped_env(const char* variable, const char* value) : name(variable) {
    const char* old = std::getenv(variable);
    had_value = old != nullptr;
    // Copied at once, since setenv may invalidate the pointer getenv gave. had_value tells a
    // variable that was empty from one that was unset.
    if (had_value) old_value = old;
    if (value != nullptr)
        setenv(variable, value, 1);
    else
        unsetenv(variable);
}

scoped_env::~scoped_env() {
    if (had_value)
        setenv(name.c_str(), old_value.c_str(), 1);
    else
        unsetenv(name.c_str());
}

namespace {

// Every test runs with a home folder of its own, emptied before each test, and with no save
// file named in the environment: a game that saves to the default place never reaches the
// real home of whoever runs the tests, nor finds a save some earlier test left there.
struct private_home : ::testing::EmptyTestEventListener {
    std::string folder;
    // made only when tests run (not when they are merely listed), and removed when they end
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        char templ[] = "/tmp/vorda-home-XXXXXX";
        const char* made = mkdtemp(templ);
        folder = made != nullptr ? made : "/nonexistent-vorda-home";
        setenv("HOME", folder.c_str(), 1);
        unsetenv("VORDA_SAV");
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Initialising this constant installs the listener, with no call from a test. The listener list
// owns the object and deletes it.
const bool private_home_installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new private_home);
    return true;
}();

} // namespace
