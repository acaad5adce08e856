#pragma once
// Keypad directions in rotation order: each step to a higher index turns 45 degrees
// counter-clockwise on the screen, to the left of a player facing the earlier direction.

inline constexpr int direction_cycle[17] = {1, 2, 3, 6, 9, 8, 7, 4, 1, 2, 3, 6, 9, 8, 7, 4, 1};

// For each direction 0..9, the index of direction_cycle where it stands with at least two
// entries on either side; 0 and 5 are not headings (-1).
inline constexpr int direction_cycle_home[10] = {-1, 8, 9, 10, 7, -1, 11, 6, 5, 4};

// A diagonal heading (1, 3, 7, 9) as opposed to a straight one (2, 4, 6, 8).
constexpr bool is_diagonal(int direction) { return direction % 2 == 1 && direction != 5; }
