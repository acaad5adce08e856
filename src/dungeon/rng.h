#pragma once
// The one random number generator: every random decision in the game draws from it,
// so the same seed always replays the same game.
#include <cstdint>

extern int32_t rng_state; // always 1..2147483646

void reset_rng_state();

// One minimal-standard step: state <- 16807 * state mod (2^31 - 1).
inline void rng_step() {
    int32_t hi = rng_state / 127773;
    int32_t lo = rng_state % 127773;
    int32_t t = 16807 * lo - 2836 * hi;
    rng_state = t > 0 ? t : t + 2147483647;
}

// A seed becomes a state only here; putting a saved state back goes through it too.
void rng_set_seed(uint32_t seed);

// 1..n, one step. A range of no numbers (n below 1, as the level of a town kind or a blow of
// no damage can give) draws nothing and gives 0.
inline int rng_uniform(int n) {
    if (n < 1) return 0;
    rng_step();
    return rng_state % n + 1;
}

int rng_normal(int mean, int deviation);
int rng_dice(int count, int sides);
inline bool percent_chance(int n) { return n >= rng_uniform(100); }

// Number of the lowest set bit, cleared in the word; -1 for an empty word.
int take_lowest_bit(uint32_t& flags);
