#include "screen_map.h"

#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <thread>

std::vector<std::string> screen_lines(const std::string& screen) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = screen.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(screen.substr(start, end - start));
    }
    if (start < screen.size()) lines.push_back(screen.substr(start));
    return lines;
}

char screen_char(const std::vector<std::string>& lines, int row, int col) {
    if (row < 0 || row >= static_cast<int>(lines.size()) || col < 0) return ' ';
    const std::string& line = lines[row];
    return col < static_cast<int>(line.size()) ? line[col] : ' ';
}

screen_position find_on_map(const std::string& screen, char symbol) {
    std::vector<std::string> lines = screen_lines(screen);
    for (int row = 1; row <= 22 && row < static_cast<int>(lines.size()); row++) {
        size_t col = lines[row].find(symbol, 13);
        if (col != std::string::npos) return {row, static_cast<int>(col)};
    }
    return {};
}

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::vector<screen_position> letters_on_map(const std::string& screen) {
    std::vector<std::string> lines = screen_lines(screen);
    std::vector<screen_position> found;
    for (int row = 1; row <= 22; row++)
        for (int col = 13; col <= 78; col++)
            if (is_letter(screen_char(lines, row, col))) found.push_back({row, col});
    return found;
}

char move_key(int dy, int dx) {
    static const char keys[3][3] = {{'y', 'k', 'u'}, {'h', '.', 'l'}, {'b', 'j', 'n'}};
    return keys[dy + 1][dx + 1];
}

std::vector<char> plan_path(const std::string& screen, screen_position from, screen_position to, bool blanks_open) {
    std::vector<std::string> lines = screen_lines(screen);
    auto open = [&](int row, int col) {
        if (row < 1 || row > 22 || col < 13 || col > 78) return false;
        if (row == to.row && col == to.col) return true;
        char c = screen_char(lines, row, col);
        if (c == ' ') return blanks_open;
        return c != '#' && c != '%' && c != '+' && c != ':' && !is_letter(c);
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

screen_position wait_for_move(const tmux_session& s, screen_position from) {
    for (int tries = 0; tries < 100; tries++) {
        screen_position at = find_on_map(s.capture(), '@');
        if (at.found() && (at.row != from.row || at.col != from.col)) return at;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return from;
}

bool walk_to(tmux_session& s, screen_position target, bool blanks_open, bool beside) {
    for (int steps = 0; steps < 200; steps++) {
        std::string screen = s.capture();
        std::vector<std::string> lines = screen_lines(screen);
        if (!lines.empty() && lines[0].find("-more-") != std::string::npos) {
            s.press("Space");
            s.wait_for_gone("-more-", 2000);
            continue;
        }
        screen_position at = find_on_map(screen, '@');
        if (!at.found()) return false;
        const int distance = std::max(std::abs(at.row - target.row), std::abs(at.col - target.col));
        if (distance == 0 || (beside && distance == 1)) return true;
        std::vector<char> moves = plan_path(screen, at, target, blanks_open);
        // with `beside`, the last step would be into the target itself
        if (moves.empty() || (beside && moves.size() == 1)) return false;
        s.type(std::string(1, moves.front()));
        // a creature may have stepped into the way: look again either way
        wait_for_move(s, at);
    }
    return false;
}
