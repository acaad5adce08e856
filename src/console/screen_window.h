#pragma once
// The in-memory character grid everything is drawn into: a window of cells with a linear
// cursor, reaching the terminal only when flushed as a whole.
#include <cstdint>
#include <vector>

struct screen_window {
    int32_t origin_row;
    int32_t origin_col;
    uint32_t width;
    uint32_t cursor;              // row * width + column of the next cell to write
    std::vector<uint16_t> cells;  // width * height code points, row by row; 0 until written
};

inline constexpr int SCREEN_HEIGHT = 24;
inline constexpr int SCREEN_WIDTH = 80;

struct screen_window_state_record {
    screen_window main_window;                // empty until the console is opened
    screen_window* current_window = nullptr;  // the window all drawing acts on
};
extern screen_window_state_record screen_window_state;

// Number of cells of a window; 0 for a window never made.
inline uint32_t window_cell_count(const screen_window& w) { return static_cast<uint32_t>(w.cells.size()); }
inline uint32_t window_rows(const screen_window& w) { return w.width ? window_cell_count(w) / w.width : 0; }

// Takes the terminal over and makes the main window; nullptr when the terminal cannot be had.
// too_small is set when the terminal holds fewer than 80 x 24 cells.
screen_window* console_open(bool& too_small);
// Makes a window with every cell 0; false when memory runs out.
bool window_create(screen_window& w, uint32_t width, uint32_t height);

// These act on the current window and fail (false) instead of writing outside it.
bool window_move(int row, int column);
// A byte (negative values are taken as the byte they were) or a code point.
bool window_add_char(int c);
// 8-bit text: each byte becomes the code point of the same value; a 0 cell follows it.
bool window_add_text(const char* text);
// Mode 0 the whole window, 1 to the bottom, 2 to the end of the line; clearing writes spaces.
void window_erase(int mode);
inline void window_clear_to_bottom() { window_erase(1); }
inline void window_clear_to_eol() { window_erase(2); }
// Copies every cell; cursors stay as they were.
void window_copy(screen_window& destination, const screen_window& source);
// Shows the current window on the terminal, cursor where the window's cursor is.
void window_flush();
