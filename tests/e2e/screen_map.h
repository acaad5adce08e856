#pragma once
// Reading the map panel off a captured screen and walking the player over it, for the
// end-to-end tests that play the game.
#include <string>
#include <vector>

#include "tmux_session.h"

struct screen_position {
    int row = -1;
    int col = -1;
    bool found() const { return row >= 0; }
};

std::vector<std::string> screen_lines(const std::string& screen);

// The character shown at a screen position; ' ' off the captured text.
char screen_char(const std::vector<std::string>& lines, int row, int col);

// Where the symbol first stands on the map panel (rows 1-22, columns 13-78).
screen_position find_on_map(const std::string& screen, char symbol);

// The letters on the map panel: monsters (and skeletons lying about, as 's').
std::vector<screen_position> letters_on_map(const std::string& screen);

// The rogue-like move key for a step by the row and column change.
char move_key(int dy, int dx);

// The shortest way over what the screen shows, first step first; empty when there is none.
// Walls, seams, closed doors, rubble and other creatures block; blank (unknown) cells block
// only when blanks_open is false. The target itself may hold anything.
std::vector<char> plan_path(const std::string& screen, screen_position from, screen_position to, bool blanks_open);

// Waits until the player's symbol has left `from` (a move was made) or the time is up.
screen_position wait_for_move(const tmux_session& s, screen_position from);

// Walks to the target a confirmed step at a time, planning again after every step as the
// creatures around move; true when the player stands on it (or next to it, with `beside`).
bool walk_to(tmux_session& s, screen_position target, bool blanks_open, bool beside = false);
