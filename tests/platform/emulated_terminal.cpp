/*
 * Turns a stream of terminal output into a grid of characters. feed puts the bytes left from last
 * time in front of the new ones and lets take consume one character, control byte or escape
 * sequence after another; when take answers 0 the rest waits for the next feed. Printable
 * characters go through put, and cursor moves and erasing through control_sequence. They share the
 * cursor, which has to stay inside the grid because cells are written without a bounds check.
 */
#include "platform/emulated_terminal.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A number that is missing, empty or 0 gives the default, so "ESC[A" and "ESC[0A" both move up one
// row.
int number_or(const std::vector<int>& numbers, std::size_t i, int otherwise) {
    return i < numbers.size() && numbers[i] > 0 ? numbers[i] : otherwise;
}

} // namespace

// Both sizes must be at least 1, as the cursor starts on cell 0, 0.
emulated_terminal::emulated_terminal(int r, int c) : rows(r), columns(c), screen(r, std::u32string(c, U' ')) {}

// Rows are added or cut at the bottom and columns at the right, so what remains keeps its place.
// The cursor is pulled in after the sizes change: column 79 becomes 39 when the width shrinks to
// 40.
void emulated_terminal::resize(int r, int c) {
    screen.resize(r, std::u32string(c, U' '));
    for (auto& line : screen) line.resize(c, U' ');
    rows = r;
    columns = c;
    row = std::min(row, rows - 1);
    col = std::min(col, columns - 1);
    wrap_pending = false;
}

// Keeps the column. On the bottom row the top line is dropped and a blank one added, so the grid
// keeps its height and the cursor its row.
void emulated_terminal::line_feed() {
    if (row < rows - 1) {
        ++row;
        return;
    }
    screen.erase(screen.begin());
    screen.push_back(std::u32string(columns, U' '));
}

// Wrapping is put off until the next character. In 80 columns the 80th character stays in the last
// column and the 81st starts a new row, so filling the bottom right cell does not scroll by
// itself.
void emulated_terminal::put(char32_t c) {
    if (wrap_pending) {
        col = 0;
        line_feed();
        wrap_pending = false;
    }
    screen[row][col] = c;
    if (col == columns - 1)
        wrap_pending = true;
    else
        ++col;
}

void emulated_terminal::control_sequence(const std::string& parameters, char final_byte) {
    if (!parameters.empty() && (parameters[0] == '?' || parameters[0] == '>')) return; // modes
    std::vector<int> numbers;
    std::size_t at = 0;
    // The <= lets an empty string still yield one number, 0, and "5;" yield 5 and 0.
    while (at <= parameters.size()) {
        std::size_t end = parameters.find(';', at);
        if (end == std::string::npos) end = parameters.size();
        numbers.push_back(std::atoi(parameters.substr(at, end - at).c_str()));
        at = end + 1;
    }
    const int n = number_or(numbers, 0, 1);
    wrap_pending = false;
    switch (final_byte) {
    case 'H':
    case 'f':
        // Positions count from 1 in the sequence and from 0 here: "5;10" is row 4, column 9.
        // Numbers past the edge stop at the last row or column.
        row = std::min(n, rows) - 1;
        col = std::min(number_or(numbers, 1, 1), columns) - 1;
        break;
    case 'A': row = std::max(row - n, 0); break;
    case 'B': row = std::min(row + n, rows - 1); break;
    case 'C': col = std::min(col + n, columns - 1); break;
    case 'D': col = std::max(col - n, 0); break;
    case 'G': col = std::min(n, columns) - 1; break;
    case 'd': row = std::min(n, rows) - 1; break;
    case 'K': {
        // 0 clears from the cursor to the end of the row, 1 from the start through the cursor, 2
        // the whole row. The end is exclusive, hence col + 1.
        const int how = number_or(numbers, 0, 0);
        const int from = how == 0 ? col : 0;
        const int to = how == 1 ? col + 1 : columns;
        std::fill(screen[row].begin() + from, screen[row].begin() + to, U' ');
        break;
    }
    case 'J': {
        const int how = number_or(numbers, 0, 0);
        for (int r = 0; r < rows; ++r) {
            // Rows wholly on the side to be kept are skipped; the cursor's own row is cleared only
            // in part, and with 2 nothing is kept. The cursor does not move.
            if ((how == 0 && r < row) || (how == 1 && r > row)) continue;
            int from = 0, to = columns;
            if (how == 0 && r == row) from = col;
            if (how == 1 && r == row) to = col + 1;
            std::fill(screen[r].begin() + from, screen[r].begin() + to, U' ');
        }
        break;
    }
    default: break; // attributes, scrolling regions and the like change no cell
    }
}

std::size_t emulated_terminal::take(const std::string& bytes, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(bytes[at]);
    const std::size_t left = bytes.size() - at;
    if (c == 0x1b) {
        if (left < 2) return 0;
        const char kind = bytes[at + 1];
        if (kind == '[') {
            for (std::size_t i = at + 2; i < bytes.size(); ++i) {
                const unsigned char b = static_cast<unsigned char>(bytes[i]);
                // The first byte in this range ends the sequence. "ESC[2;5H" passes "2;5" and 'H'
                // on and returns 6.
                if (b >= 0x40 && b <= 0x7e) {
                    control_sequence(bytes.substr(at + 2, i - at - 2), static_cast<char>(b));
                    return i - at + 1;
                }
            }
            return 0;
        }
        if (kind == ']') { // an operating system command, to the bell or the string end
            for (std::size_t i = at + 2; i < bytes.size(); ++i) {
                if (bytes[i] == '\a') return i - at + 1;
                // An escape as the last byte so far may be half of the string end, so the loop
                // runs out and the whole command waits for more.
                if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '\\') return i - at + 2;
            }
            return 0;
        }
        if (kind == '(' || kind == ')' || kind == '*' || kind == '+') return left < 3 ? 0 : 3; // character sets
        return 2; // keypad modes, saving the cursor and the like
    }
    if (c < 0x20 || c == 0x7f) {
        switch (c) {
        case '\r': col = 0; wrap_pending = false; break;
        case '\n': line_feed(); wrap_pending = false; break;
        case '\b': col = std::max(col - 1, 0); wrap_pending = false; break;
        // To the next multiple of 8: column 3 goes to 8, column 8 to 16, and column 78 of 80 stops
        // at 79.
        case '\t': col = std::min((col / 8 + 1) * 8, columns - 1); break;
        default: break; // the bell, shifting the character set
        }
        return 1;
    }
    // UTF-8
    std::size_t length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    if (left < length) return 0;
    // The shift leaves the first byte's own bits, 0x1f for two bytes and 0x0f for three; each
    // further byte adds six. C3 A9 gives 3, then 0xE9.
    char32_t code = length == 1 ? c : c & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3f);
    put(code);
    return length;
}

void emulated_terminal::feed(const std::string& bytes) {
    const std::string all = pending + bytes;
    pending.clear();
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t n = take(all, at);
        if (n == 0) {
            pending = all.substr(at);
            return;
        }
        at += n;
    }
}

// Blanks at the end of the row are kept, so the result covers the full width.
std::string emulated_terminal::text(int r) const {
    std::string line;
    for (char32_t c : screen[r]) {
        if (c < 0x80) {
            line += static_cast<char>(c);
        } else if (c < 0x800) {
            line += static_cast<char>(0xc0 | c >> 6);
            line += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            line += static_cast<char>(0xe0 | c >> 12);
            line += static_cast<char>(0x80 | (c >> 6 & 0x3f));
            line += static_cast<char>(0x80 | (c & 0x3f));
        }
    }
    return line;
}
