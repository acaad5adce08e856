#pragma once
// Experience turned into levels, and levels into hit points: the check every change of
// experience runs, a level gained or lost, and the maximum hit points recomputed.
#include <cstdint>

// Experience never rises past this.
inline constexpr int32_t MAX_EXPERIENCE = 9999999;

// Caps the experience, gains every level it now pays for, keeps the maximum and shows it.
void check_experience();
// One level up: "Welcome to level %d.", hit points, and at most half the excess kept.
void gain_level();
// The maximum hit points from the rolled hit points of the level, CON and heroism; the
// current hit points keep their proportion of it.
void compute_hit_points();
// Experience lost (draining, not below 0); the level falls to what is left.
void lose_experience(int amount);
