/*
 * Turns captured terminal text into map positions and steers the player by key presses. A capture
 * is cut into rows first, so that indexes into the text are screen rows and columns. A walk
 * repeats one cycle: capture, find the '@', plan a shortest way, press its first key, wait for the
 * '@' to move. No map is kept between steps; the target is carried over and shifted when the map
 * scrolls.
 */
#include "screen_map.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

// Blank rows inside the text are kept, so an index stays a screen row. A final newline adds no
// extra row, and an empty capture gives no rows.
std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(screen.substr(start, end - start));
    }
    if (start < screen.size()) lines.push_back(screen.substr(start));
    return lines;
}

screen_position find_on_map(const std::string& screen, char symbol) {
    std::vector<std::string> lines = screen_lines(screen);
    for (int row = 1; row <= 22 && row < static_cast<int>(lines.size()); row++) {
        // Starting at column 13 passes over what stands left of the map; on a shorter row the
        // search simply fails.
        size_t col = lines[row].find(symbol, 13);
        if (col != std::string::npos) return {row, static_cast<int>(col)};
    }
    return {};
}

char symbol_at(const std::string& screen, screen_position at) {
    std::vector<std::string> lines = screen_lines(screen);
    if (at.row < 0 || at.row >= static_cast<int>(lines.size())) return ' ';
    const std::string& line = lines[at.row];
    return at.col >= 0 && at.col < static_cast<int>(line.size()) ? line[at.col] : ' ';
}

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::vector<screen_position> letters_on_map(const std::string& screen) {
    std::vector<screen_position> found;
    for (int row = 1; row <= 22; row++)
        for (int col = 13; col <= 78; col++)
            if (is_letter(symbol_at(screen, {row, col}))) found.push_back({row, col});
    return found;
}

// Both changes must lie in -1..1, as they index the table after adding 1: up and right, (-1, 1),
// reads keys[0][2], 'u'.
char move_key(int dy, int dx) {
    static const char keys[3][3] = {{'y', 'k', 'u'}, {'h', '.', 'l'}, {'b', 'j', 'n'}};
    return keys[dy + 1][dx + 1];
}

// A breadth-first search over cells numbered row * 80 + column, so row 5, column 20 is 420. A
// diagonal step costs the same as a straight one. `from` must be a found position, since its
// number indexes came_from.
std::vector<char> plan_path(const std::string& screen, screen_position from, screen_position to,
                            const std::string& blocking) {
    std::vector<std::string> lines = screen_lines(screen);
    auto open = [&](int row, int col) {
        if (row < 1 || row > 22 || col < 13 || row >= static_cast<int>(lines.size())) return false;
        // Tested before the symbol, so that a shop entrance or a monster can be the goal though it
        // would block elsewhere.
        if (row == to.row && col == to.col) return true;
        char symbol = symbol_at(screen, {row, col});
        return blocking.find(symbol) == std::string::npos && !is_letter(symbol);
    };
    constexpr int ROWS = 24, COLS = 80;
    std::vector<int> came_from(ROWS * COLS, -1);
    std::vector<int> queue{from.row * COLS + from.col};
    // The start is its own predecessor, which marks it visited and ends the walk back from the
    // target.
    came_from[queue[0]] = queue[0];
    for (size_t next = 0; next < queue.size(); next++) {
        int row = queue[next] / COLS, col = queue[next] % COLS;
        if (row == to.row && col == to.col) break;
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                int r = row + dy, c = col + dx;
                // open() sets no right-hand limit, so c is checked here: column 80 would count as
                // column 0 of the next row. open() also comes before the came_from lookup, to keep
                // that inside the grid.
                if ((dy == 0 && dx == 0) || c >= COLS || !open(r, c) || came_from[r * COLS + c] >= 0) continue;
                came_from[r * COLS + c] = queue[next];
                queue.push_back(r * COLS + c);
            }
        }
    }
    std::vector<char> moves;
    int at = to.row * COLS + to.col;
    // An empty result means no way or already there; walk_to compares the positions to tell which.
    if (came_from[at] < 0) return moves;
    while (at != came_from[at]) {
        int before = came_from[at];
        moves.insert(moves.begin(), move_key(at / COLS - before / COLS, at % COLS - before % COLS));
        at = before;
    }
    return moves;
}

namespace {

// Waits until the player's symbol has left `from` (a move was made) or the time is up.
screen_position wait_for_move(const tmux_session& s, screen_position from) {
    // Gives up after 100 looks, two seconds of sleeping; a capture without an '@' counts as no
    // move yet.
    for (int tries = 0; tries < 100; tries++) {
        screen_position at = find_on_map(s.capture(), '@');
        if (at.found() && (at.row != from.row || at.col != from.col)) return at;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return from;
}

} // namespace

bool walk_to(tmux_session& s, screen_position target, const std::string& blocking, int short_by,
             std::vector<char>* rest_of_way) {
    for (int steps = 0; steps < 300; steps++) {
        std::string screen = s.capture();
        std::vector<std::string> lines = screen_lines(screen);
        if (!lines.empty() && lines[0].find("-more-") != std::string::npos) {
            s.press("Space");
            s.wait_for_gone("-more-", 2000);
            continue;
        }
        screen_position at = find_on_map(screen, '@');
        if (!at.found()) return false;
        std::vector<char> moves = plan_path(screen, at, target, blocking);
        // With short_by 0 only an empty plan stops the walk, and the position tells arrival from a
        // blocked way. With short_by 1 a plan of one key also stops it, with true.
        if (static_cast<int>(moves.size()) <= short_by) {
            if (rest_of_way != nullptr) rest_of_way->assign(moves.begin(), moves.end());
            return (at.row == target.row && at.col == target.col) || (short_by > 0 && !moves.empty());
        }
        const char key = moves.front();
        s.type(std::string(1, key));
        // a creature may have stepped into the way: the next round plans afresh either way
        screen_position next = wait_for_move(s, at);
        if (next.row == at.row && next.col == at.col) continue;
        // a step that lands far from where it should has scrolled the map: the target moved
        // on the screen by as much
        int dy = 0, dx = 0;
        for (int y = -1; y <= 1; y++)
            for (int x = -1; x <= 1; x++)
                if (move_key(y, x) == key) dy = y, dx = x;
        // Both differences are zero after a plain step. If 'l' from column 70 shows the '@' at
        // column 38 instead of 71, the target's column drops by 33.
        target.row += next.row - (at.row + dy);
        target.col += next.col - (at.col + dx);
    }
    return false;
}

int steps_between(screen_position a, screen_position b) {
    return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
}

std::string settled_top_line(tmux_session& s) {
    for (int tries = 0; tries < 20; tries++) {
        std::string top = screen_lines(s.capture())[0];
        if (top.find("-more-") == std::string::npos) return top;
        s.press("Space");
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    // After 20 answers the line is returned as it stands, prompt or not.
    return screen_lines(s.capture())[0];
}

screen_position monster_followed(const std::string& screen, screen_position last_seen) {
    screen_position nearest;
    // Of two equally near letters the first in reading order stays; whether it is the same letter
    // as before is not compared.
    for (screen_position m : letters_on_map(screen))
        if (steps_between(m, last_seen) <= 2 && (!nearest.found() || steps_between(m, last_seen) < steps_between(nearest, last_seen)))
            nearest = m;
    return nearest;
}

screen_position reachable_monster(const std::string& screen) {
    screen_position at = find_on_map(screen, '@');
    // Takes the first in reading order that has a way to it, not the nearest.
    for (screen_position m : letters_on_map(screen)) {
        if (symbol_at(screen, m) == 's') continue; // perhaps a skeleton lying there
        if (!plan_path(screen, at, m, DUNGEON_BLOCKS).empty()) return m;
    }
    return {};
}
