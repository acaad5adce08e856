#pragma once
// Walking a character across the town as a player would, reading the map off the screen.
#include <string>
#include <vector>

#include "tmux_session.h"

struct screen_position {
    int row = -1;
    int col = -1;
    bool found() const { return row >= 0; }
};

std::vector<std::string> screen_lines(const std::string& screen);

// Where the symbol stands on the map panel (rows 1-22, columns 13-78).
screen_position find_on_map(const std::string& screen, char symbol);

// The shortest way over the town as the screen shows it, first step first: walls ('#')
// block, and so do the shop entrances ('1'-'6') other than the target, which would open
// their shop; everything else can be walked on. Empty when there is no way.
std::vector<char> plan_path(const std::string& screen, screen_position from, screen_position to);

// Walks the planned way one confirmed step at a time and stops `short_by` steps before the
// target; true when the player stands there. The remaining keys go to rest_of_way.
bool walk_to(tmux_session& s, screen_position target, int short_by = 0, std::vector<char>* rest_of_way = nullptr);
