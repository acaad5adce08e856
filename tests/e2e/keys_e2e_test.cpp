// Arrow and keypad keys in a real terminal: with the shipped configuration they go through the
// keypad table, so in the rogue-like set Up steps north instead of reading as the letter H, and
// the keypad in application mode (escape sequences) steps as the keypad does.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace {

// A seeded town whose start leaves open ground all round the player.
const char* const SEEDED_TOWN = "-w1234";

std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct map_position {
    int row = -1, col = -1;
};

map_position player_on_map(const std::string& screen) {
    std::vector<std::string> lines = screen_lines(screen);
    for (int row = 1; row <= 22 && row < static_cast<int>(lines.size()); ++row) {
        size_t col = lines[row].find('@', 13);
        if (col != std::string::npos) return {row, static_cast<int>(col)};
    }
    return {};
}

// What the screen shows at a cell; a blank past the end of a captured line.
char cell_at(const std::string& screen, int row, int col) {
    std::vector<std::string> lines = screen_lines(screen);
    if (row < 0 || row >= static_cast<int>(lines.size()) || col < 0) return ' ';
    return col < static_cast<int>(lines[row].size()) ? lines[row][col] : ' ';
}

struct step_key {
    const char* key; // a tmux key name, or the literal key when literal is set
    bool literal;
    int dy, dx;      // 0, 0: a key that does not step
};

// Presses each key once. Where the key's cell is open ground the player must step there; only
// a wall ('#') may stop the step, and a key that does not step must leave the player where it
// was. No key may leave a prompt or a message behind (as a sequence read as separate letters
// would: escape, O and w open the wear prompt).
void expect_steps(tmux_session& s, const std::vector<step_key>& keys) {
    for (const step_key& k : keys) {
        const std::string before_screen = s.capture();
        map_position before = player_on_map(before_screen);
        ASSERT_GE(before.row, 0) << before_screen;
        const char aimed_at = cell_at(before_screen, before.row + k.dy, before.col + k.dx);
        const bool steps = (k.dy != 0 || k.dx != 0) && aimed_at != '#';
        if (k.literal) {
            s.type(k.key);
        } else {
            s.press(k.key);
        }
        map_position after = before;
        // a step shows at once; a key that does not step is given the same time to do harm
        for (int tries = 0; tries < 50 && after.row == before.row && after.col == before.col; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string screen = s.capture();
            // the step led into a shop: leaving it shows the player on its entrance
            if (screen.find("ESC) Exit from Building.") != std::string::npos) s.press("Escape");
            after = player_on_map(screen);
            if (after.row < 0) after = before;
        }
        const std::string screen = s.capture();
        if (steps) {
            EXPECT_EQ(after.row - before.row, k.dy) << k.key << " onto '" << aimed_at << "'\n" << screen;
            EXPECT_EQ(after.col - before.col, k.dx) << k.key << " onto '" << aimed_at << "'\n" << screen;
        } else {
            EXPECT_EQ(after.row, before.row) << k.key << " onto '" << aimed_at << "'\n" << screen;
            EXPECT_EQ(after.col, before.col) << k.key << " onto '" << aimed_at << "'\n" << screen;
        }
        EXPECT_EQ(screen_lines(screen)[0].find_first_not_of(' '), std::string::npos) << k.key << "\n" << screen;
    }
}

// Q in the rogue-like keys, ^K in the original ones.
void quit(tmux_session& s, const char* quit_key = "Q") {
    s.press(quit_key);
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    ASSERT_TRUE(leave_tombstone_and_scores(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

void start_in_town(tmux_session& s, const std::string& switches) {
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Keys", switches)) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
}

// The whole numeric keypad, once round the start and back, then the centre key, which stays.
const std::vector<step_key> KEYPAD_ROUND = {
    {"KP7", false, -1, -1}, {"KP3", false, 1, 1}, {"KP9", false, -1, 1}, {"KP1", false, 1, -1},
    {"KP8", false, -1, 0},  {"KP2", false, 1, 0}, {"KP4", false, 0, -1}, {"KP6", false, 0, 1},
    {"KP5", false, 0, 0},
};

TEST(ArrowKeys, ArrowsStepThroughTheKeypadTable) {
    tmux_session s;
    start_in_town(s, SEEDED_TOWN);
    expect_steps(s, {{"Up", false, -1, 0}, {"Down", false, 1, 0}, {"Left", false, 0, -1}, {"Right", false, 0, 1}});
    quit(s);
}

TEST(ArrowKeys, OriginalKeySetStepsWithDigits) {
    tmux_session s;
    start_in_town(s, std::string(SEEDED_TOWN) + " -o");
    expect_steps(s, {{"8", true, -1, 0}, {"2", true, 1, 0}, {"4", true, 0, -1}, {"6", true, 0, 1}, {"9", true, -1, 1},
                     {"1", true, 1, -1}});
    quit(s, "C-k");
}

TEST(KeypadKeys, ApplicationKeypadStepsInTheRogueLikeKeys) {
    tmux_session s;
    start_in_town(s, SEEDED_TOWN);
    expect_steps(s, KEYPAD_ROUND);
    quit(s);
}

TEST(KeypadKeys, ApplicationKeypadStepsInTheOriginalKeys) {
    tmux_session s;
    start_in_town(s, std::string(SEEDED_TOWN) + " -o");
    expect_steps(s, KEYPAD_ROUND);
    quit(s, "C-k");
}

TEST(KeypadKeys, InsertKeyOfTheKeypadListsThePack) {
    tmux_session s;
    start_in_town(s, SEEDED_TOWN);
    s.press("KP0");
    EXPECT_TRUE(s.wait_for("In your pack there is")) << s.capture();
    s.press("Escape");
    EXPECT_TRUE(s.wait_for_gone("In your pack there is")) << "a lone escape is not held back as the start of a sequence";
    quit(s);
}

} // namespace
