#pragma once
// Going round in circles: the automatic player has given this many commands since it last got
// anything (a new depth, experience, gold or an item), all on a few cells, or more commands on
// a wider round of cells (back and forth between two aims that take turns). Whatever it is
// after there, it is not getting it.
#include <cstdint>

inline constexpr int CIRCLE_COMMANDS = 150;
inline constexpr int CIRCLE_CELLS = 6;
inline constexpr int WIDE_CIRCLE_COMMANDS = 600;
inline constexpr int WIDE_CIRCLE_CELLS = 30;
inline constexpr int MOST_CIRCLE_CELLS = WIDE_CIRCLE_CELLS;

// What the player has got so far; any of it growing is progress.
struct circle_progress {
    int32_t max_experience = 0, gold = 0;
    int deepest = 0, items = 0;
};

// A new level, or a new game: the count starts afresh.
void start_circle_watch();
// A command is given on the cell with this much got; whether that closes a circle (the count
// then starts again).
bool circle_closed(int cell, const circle_progress& now);
// The cells of the circle closed last; returns how many were written.
int circle_cells(int* cells);
