#pragma once
// The town at depth 0: six shops and a down staircase rebuilt from the town seed on every
// visit, so they never move during a game; the arrival point, the light and the people do.

#include <cstdint>

inline constexpr int TOWN_SHOP_COUNT = 6;

// The town's own seed, drawn at start-up: the shops stand where it puts them all game long.
extern uint32_t town_layout_seed;

void generate_town();
// Shop s (0 General Store .. 5 Magic Shop) as a solid block with one entrance, in building
// slot (i, j) of the 2 x 3 grid.
void build_shop(int s, int i, int j);
// Day while game turn / 5000 is even.
bool town_is_daytime();

void reset_town_state();
