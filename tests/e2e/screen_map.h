#pragma once
// Reading the map panel off a captured screen and walking the player over it, one
// confirmed step at a time, round the creatures on the way.
#include <string>
#include <vector>

#include "tmux_session.h"

struct screen_position {
    int row = -1;
    int col = -1;
    bool found() const { return row >= 0; }
};

std::vector<std::string> screen_lines(const std::string& screen);

// Walls, doors, rubble and the unknown block a walk in the dungeon; the town's walls and the
// shop entrances (which would open their shops) block one over the square.
inline const std::string DUNGEON_BLOCKS = "# +:%";
inline const std::string TOWN_BLOCKS = "#123456";

// How many king's moves apart two places are.
int steps_between(screen_position a, screen_position b);

// Where the symbol first stands on the map panel (rows 1-22, columns 13-78).
screen_position find_on_map(const std::string& screen, char symbol);
// The symbol shown at a place of the screen (a blank past the end of its line).
char symbol_at(const std::string& screen, screen_position at);

// The letters on the map panel: monsters (and skeletons lying about, shown as 's').
std::vector<screen_position> letters_on_map(const std::string& screen);

// Rogue-like move keys by row and column change.
char move_key(int dy, int dx);

// The shortest way over the map as the screen shows it, never through a symbol of
// `blocking` nor through a creature (the target itself excepted). The moves, first step
// first; none when there is no way.
std::vector<char> plan_path(const std::string& screen, screen_position from, screen_position to,
                            const std::string& blocking);

// Walks the planned way, waiting for each step to show and planning again after it, as the
// creatures around move; true when the player stands on the target. With short_by, stops
// that many steps before it and leaves those steps' keys in rest_of_way (the last step onto a
// shop entrance opens the shop, which shows no '@').
bool walk_to(tmux_session& s, screen_position target, const std::string& blocking, int short_by = 0,
             std::vector<char>* rest_of_way = nullptr);

// The top line, after any "-more-" of it has been answered.
std::string settled_top_line(tmux_session& s);

// Where a monster last seen at `last_seen` stands now: the letter nearest to that place, as in
// one of the player's steps it moves two at the most; not found once it is out of sight.
screen_position monster_followed(const std::string& screen, screen_position last_seen);

// A monster the player can walk up to over the floor the screen shows; not found if none.
screen_position reachable_monster(const std::string& screen);
