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

TEST(ArrowKeys, ArrowsStepThroughTheKeypadTable) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Arrow")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    struct arrow {
        const char* key;
        int dy, dx;
    };
    const arrow arrows[] = {{"Up", -1, 0}, {"Down", 1, 0}, {"Left", 0, -1}, {"Right", 0, 1}};
    int moves = 0;
    for (const arrow& a : arrows) {
        map_position before = player_on_map(s.capture());
        ASSERT_GE(before.row, 0) << s.capture();
        s.press(a.key);
        map_position after = before;
        for (int tries = 0; tries < 50 && after.row == before.row && after.col == before.col; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            after = player_on_map(s.capture());
        }
        if (after.row == before.row && after.col == before.col) continue; // a wall was in the way
        EXPECT_EQ(after.row - before.row, a.dy) << a.key << "\n" << s.capture();
        EXPECT_EQ(after.col - before.col, a.dx) << a.key << "\n" << s.capture();
        ++moves;
    }
    EXPECT_GE(moves, 2) << "the town is open enough for most single steps";
    EXPECT_EQ(s.capture().find("ÉÍÍ"), std::string::npos) << "no arrow read as M, the whole-level map";

    s.type("Q");
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
