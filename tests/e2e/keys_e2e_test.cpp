// Arrow keys in a real terminal: with the shipped configuration they go through the keypad
// table, so in the rogue-like set Up steps north instead of reading as the letter H.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace {

struct map_position {
    int row = -1, col = -1;
};

map_position player_on_map(const std::string& screen) {
    std::istringstream lines(screen);
    std::string line;
    for (int row = 0; std::getline(lines, line); ++row) {
        size_t col = line.find('@', 13);
        if (row >= 1 && row <= 22 && col != std::string::npos) return {row, static_cast<int>(col)};
    }
    return {};
}

struct step_key {
    const char* key; // a tmux key name, or the literal key when literal is set
    bool literal;
    int dy, dx;
};

// Presses each key once and checks that every step taken went the key's way; at least two of
// them must find open ground.
void expect_steps(tmux_session& s, const std::vector<step_key>& keys) {
    int moves = 0;
    for (const step_key& k : keys) {
        map_position before = player_on_map(s.capture());
        ASSERT_GE(before.row, 0) << s.capture();
        if (k.literal) {
            s.type(k.key);
        } else {
            s.press(k.key);
        }
        map_position after = before;
        for (int tries = 0; tries < 50 && after.row == before.row && after.col == before.col; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string screen = s.capture();
            // the step led into a shop: leaving it shows the player on its entrance
            if (screen.find("ESC) Exit from Building.") != std::string::npos) s.press("Escape");
            after = player_on_map(screen);
            if (after.row < 0) after = before;
        }
        if (after.row == before.row && after.col == before.col) continue; // a wall was in the way
        EXPECT_EQ(after.row - before.row, k.dy) << k.key << "\n" << s.capture();
        EXPECT_EQ(after.col - before.col, k.dx) << k.key << "\n" << s.capture();
        ++moves;
    }
    EXPECT_GE(moves, 2) << "the town is open enough for most single steps";
}

// Q in the rogue-like keys, ^K in the original ones.
void quit(tmux_session& s, const char* quit_key = "Q") {
    s.press(quit_key);
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

TEST(ArrowKeys, ArrowsStepThroughTheKeypadTable) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Arrow")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    expect_steps(s, {{"Up", false, -1, 0}, {"Down", false, 1, 0}, {"Left", false, 0, -1}, {"Right", false, 0, 1}});
    EXPECT_EQ(s.capture().find("Hit any key to continue"), std::string::npos) << "no arrow read as M, the map";
    quit(s);
}

TEST(ArrowKeys, OriginalKeySetStepsWithDigits) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Digits", "-o")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    expect_steps(s, {{"8", true, -1, 0}, {"2", true, 1, 0}, {"4", true, 0, -1}, {"6", true, 0, 1}, {"9", true, -1, 1},
                     {"1", true, 1, -1}});
    quit(s, "C-k");
}

} // namespace
