/*
 * Keeps the screen as cells in memory and sends them to the terminal only in window_flush.
 * console_open has to succeed first, since it sets the current window that drawing acts on;
 * without one, moves and writes return false. Position is a single linear cursor: window_move sets
 * it, and writing or erasing carries it forward. Callers therefore move again after an erase
 * before they write in the cleared place.
 */
#include "console/screen_window.h"

#include <algorithm>
#include <new>

#include "platform/platform.h"

screen_window_state_record screen_window_state;

namespace {

constexpr uint32_t NEXT_ROW_WIDTH = 80; // a newline always moves to the start of the next 80-column row

// Cursor 85 gives 165 / 80 = 2, so 160. A cursor already at a row start, such as 80, also moves a
// whole row on, to 160.
uint32_t next_row_start(uint32_t cursor) { return (cursor + NEXT_ROW_WIDTH) / NEXT_ROW_WIDTH * NEXT_ROW_WIDTH; }

// The byte-to-character mapping of all text: byte b is the code point b.
uint16_t cell_of_byte(char c) { return static_cast<unsigned char>(c); }

} // namespace

bool window_create(screen_window& w, uint32_t width, uint32_t height) {
    w.origin_row = 0;
    w.origin_col = 0;
    w.width = width;
    w.cursor = 0;
    w.cells.clear();
    try {
        w.cells.assign(static_cast<size_t>(width) * height, 0);
    } catch (const std::bad_alloc&) {
        // With no width and no cells, the window counts as one never made, and moves in it fail.
        w.width = 0;
        return false;
    }
    return true;
}

screen_window* console_open(bool& too_small) {
    too_small = false;
    open_result r = platform_open_screen();
    if (r == open_result::failed) return nullptr;
    if (r == open_result::too_small) {
        too_small = true;
        return nullptr;
    }
    // A main window made by an earlier call is kept, with its cells and cursor.
    if (screen_window_state.main_window.cells.empty() && !window_create(screen_window_state.main_window, SCREEN_WIDTH, SCREEN_HEIGHT)) return nullptr;
    screen_window_state.current_window = &screen_window_state.main_window;
    return screen_window_state.current_window;
}

bool window_move(int row, int column) {
    screen_window* w = screen_window_state.current_window;
    if (w == nullptr || row < 0 || column < 0) return false;
    uint32_t r = static_cast<uint32_t>(row), c = static_cast<uint32_t>(column);
    // The column needs its own test: row 1, column 85 is cell 165, inside the window but on row 2.
    // A refused move leaves the cursor where it was.
    if (c >= w->width || r * w->width + c >= window_cell_count(*w)) return false;
    w->cursor = r * w->width + c;
    return true;
}

bool window_add_char(int c) {
    screen_window* w = screen_window_state.current_window;
    if (w == nullptr || w->cursor >= window_cell_count(*w)) return false;
    if (c == '\n') {
        // No cell is written. From the last row the cursor lands just past the window, and further
        // writes fail until the next move.
        w->cursor = next_row_start(w->cursor);
        return true;
    }
    // A signed char above 127 arrives negative: -23 becomes 233, the same code point cell_of_byte
    // gives.
    w->cells[w->cursor++] = c < 0 ? static_cast<uint16_t>(c & 0xFF) : static_cast<uint16_t>(c);
    return true;
}

bool window_add_text(const char* text) {
    screen_window* w = screen_window_state.current_window;
    if (w == nullptr || text == nullptr) return false;
    const uint32_t count = window_cell_count(*w);
    const char* piece = text;
    for (;;) {
        const char* end = piece;
        while (*end != 0 && *end != '\n') ++end;
        uint32_t length = static_cast<uint32_t>(end - piece);
        if (*end == '\n') {
            // Each piece is tested on its own, so lines before a refused one stay written.
            if (w->cursor + length >= count) return false;
            // Taken from where the piece begins, before the cursor changes; the piece's length
            // does not affect which row comes next.
            uint32_t row_start = next_row_start(w->cursor);
            for (uint32_t i = 0; i < length; ++i) w->cells[w->cursor + i] = cell_of_byte(piece[i]);
            w->cursor = row_start;
            piece = end + 1;
            continue;
        }
        // the last piece carries the terminating 0 with it
        if (w->cursor + length + 1 >= count) return false;
        for (uint32_t i = 0; i < length; ++i) w->cells[w->cursor + i] = cell_of_byte(piece[i]);
        // The 0 needs a cell, and the test above also keeps the window's last cell free. In 1920
        // cells, a text at cell 1910 may have 8 characters; 9 are refused.
        w->cells[w->cursor + length] = 0;
        // The cursor ends beyond the 0, so text added without a move leaves that cell between the
        // two.
        w->cursor += length + 1;
        return true;
    }
}

void window_erase(int mode) {
    screen_window* w = screen_window_state.current_window;
    if (w == nullptr) return;
    const uint32_t count = window_cell_count(*w);
    uint32_t n = 0;
    switch (mode) {
    case 0:
        if (w->width > 0 && count > 0) w->cursor = 0;
        n = count;
        break;
    case 1:
        n = w->cursor < count ? count - w->cursor : 0;
        break;
    case 2:
        // Cells left in the row: at cursor 85 this is 80 * 2 - 85 = 75, and the cursor ends at
        // 160, the start of the next row.
        if (w->width > 0) n = w->width * ((w->width + w->cursor) / w->width) - w->cursor;
        break;
    default:
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (w->cursor < count) w->cells[w->cursor++] = ' ';
    }
}

void window_copy(screen_window& destination, const screen_window& source) {
    if (&destination == &source) return;
    // The smaller size limits the copy. Cells are matched by index, so rows line up only when both
    // windows have the same width.
    size_t n = std::min(destination.cells.size(), source.cells.size());
    std::copy_n(source.cells.begin(), n, destination.cells.begin());
}

void window_flush() {
    screen_window* w = screen_window_state.current_window;
    // Only a full 80 x 24 window is presented; with a window of another size current, nothing
    // reaches the terminal.
    if (w == nullptr || w->width != SCREEN_WIDTH || window_cell_count(*w) != SCREEN_WIDTH * SCREEN_HEIGHT) return;
    platform_present(w->cells.data(), static_cast<int>(w->cursor / w->width), static_cast<int>(w->cursor % w->width));
}
