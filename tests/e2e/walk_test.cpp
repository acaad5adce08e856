// A new character walks across the town to the down staircase, takes it, sees the first
// dungeon level and quits; the terminal is handed back as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace {

struct screen_position {
    int row = -1;
    int col = -1;
    bool found() const { return row >= 0; }
};

std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(screen.substr(start, end - start));
    }
    if (start < screen.size()) lines.push_back(screen.substr(start));
    return lines;
}

// Where the symbol stands on the map panel (rows 1-22, columns 13-78).
screen_position find_on_map(const std::string& screen, char symbol) {
    std::vector<std::string> lines = screen_lines(screen);
    for (int row = 1; row <= 22 && row < static_cast<int>(lines.size()); row++) {
        size_t col = lines[row].find(symbol, 13);
        if (col != std::string::npos) return {row, static_cast<int>(col)};
    }
    return {};
}

// Rogue-like move keys by row and column change.
char move_key(int dy, int dx) {
    static const char keys[3][3] = {{'y', 'k', 'u'}, {'h', '.', 'l'}, {'b', 'j', 'n'}};
    return keys[dy + 1][dx + 1];
}

// Waits until the player's symbol has left `from` (a move was made) or the time is up.
screen_position wait_for_move(const tmux_session& s, screen_position from) {
    for (int tries = 0; tries < 100; tries++) {
        screen_position at = find_on_map(s.capture(), '@');
        if (at.found() && (at.row != from.row || at.col != from.col)) return at;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return from;
}

// The shortest way over the town as the screen shows it: walls ('#') block, everything else
// (floor, dark ground, shop entrances) can be walked on. The moves, first step first.
std::vector<char> plan_path(const std::string& screen, screen_position from, screen_position to) {
    std::vector<std::string> lines = screen_lines(screen);
    auto open = [&](int row, int col) {
        if (row < 1 || row > 22 || col < 13 || row >= static_cast<int>(lines.size())) return false;
        const std::string& line = lines[row];
        return col < static_cast<int>(line.size()) ? line[col] != '#' : true;
    };
    constexpr int ROWS = 24, COLS = 80;
    std::vector<int> came_from(ROWS * COLS, -1);
    std::vector<int> queue{from.row * COLS + from.col};
    came_from[queue[0]] = queue[0];
    for (size_t next = 0; next < queue.size(); next++) {
        int row = queue[next] / COLS, col = queue[next] % COLS;
        if (row == to.row && col == to.col) break;
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                int r = row + dy, c = col + dx;
                if ((dy == 0 && dx == 0) || c >= COLS || !open(r, c) || came_from[r * COLS + c] >= 0) continue;
                came_from[r * COLS + c] = queue[next];
                queue.push_back(r * COLS + c);
            }
        }
    }
    std::vector<char> moves;
    int at = to.row * COLS + to.col;
    if (came_from[at] < 0) return moves;
    while (at != came_from[at]) {
        int before = came_from[at];
        moves.insert(moves.begin(), move_key(at / COLS - before / COLS, at % COLS - before % COLS));
        at = before;
    }
    return moves;
}

// Walks the planned way one confirmed step at a time; true when the player stands on the target.
bool walk_to(tmux_session& s, screen_position target) {
    std::string screen = s.capture();
    screen_position at = find_on_map(screen, '@');
    if (!at.found()) return false;
    for (char key : plan_path(screen, at, target)) {
        s.type(std::string(1, key));
        screen_position next = wait_for_move(s, at);
        if (next.row == at.row && next.col == at.col) return false;
        at = next;
    }
    return at.row == target.row && at.col == target.col;
}

TEST(Walking, NewCharacterTakesTheTownStaircaseAndQuits) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Walker")) << s.capture(); // a Human
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    std::string town = s.capture();
    screen_position stairs = find_on_map(town, '>');
    ASSERT_TRUE(stairs.found()) << town;
    ASSERT_TRUE(find_on_map(town, '@').found()) << town;
    ASSERT_TRUE(walk_to(s, stairs)) << s.capture();

    s.type(">");
    ASSERT_TRUE(s.wait_for("50 feet")) << s.capture();
    std::string dungeon = s.capture();
    EXPECT_NE(dungeon.find("You enter a maze of down staircases."), std::string::npos) << dungeon;
    EXPECT_EQ(dungeon.find("Town level"), std::string::npos) << dungeon;
    EXPECT_TRUE(find_on_map(dungeon, '@').found()) << dungeon;

    s.type("Q");
    ASSERT_TRUE(s.wait_for("Do you really want to quit?"));
    s.type("y");
    ASSERT_TRUE(leave_tombstone_and_scores(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
    // the terminal is the player's again: echo and line editing
    const std::string modes = s.shell_output("stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(echo|icanon)$'");
    EXPECT_NE(modes.find("\necho\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-echo\n"), std::string::npos) << modes;
    EXPECT_EQ(modes.find("-icanon"), std::string::npos) << modes;
}

} // namespace
