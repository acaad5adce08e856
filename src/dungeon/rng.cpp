/*
 * Builds bell-shaped values and dice sums from rng_uniform draws, and takes flag words apart bit
 * by bit.
 */
#include "dungeon/rng.h"

#include "data/normal_table.h"

int32_t rng_state = 1;

void reset_rng_state() { rng_state = 1; }

// The remainder is 0..2147483645, so adding 1 keeps the state in its range and never at 0.
void rng_set_seed(uint32_t seed) { rng_state = static_cast<int32_t>(seed % 2147483646u) + 1; }

int rng_normal(int mean, int deviation) {
    int u = rng_uniform(32767);
    int offset;
    if (u == 32767) {
        // the far tail: beyond four deviations
        offset = deviation > 0 ? 4 * deviation + rng_uniform(deviation) : 0;
    } else {
        int lo = 0, hi = 256, i = 128;
        while (normal_table[i] != u && hi != lo + 1) {
            if (normal_table[i] > u) {
                hi = i;
                i = lo + (i - lo) / 2;
            } else {
                lo = i;
                i = i + (hi - i) / 2;
            }
        }
        if (normal_table[i] < u) ++i;
        // Adding 32 rounds to the nearest; 64 table steps make one deviation, so deviation 10 at i
        // = 96 gives 992 / 64 = 15.
        offset = (deviation * i + 32) / 64;
    }
    if (rng_uniform(2) == 1) offset = -offset;
    return mean + offset;
}

int rng_dice(int count, int sides) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += rng_uniform(sides);
    return sum;
}

int take_lowest_bit(uint32_t& flags) {
    if (flags == 0) return -1;
    int bit = __builtin_ctz(flags);
    flags &= flags - 1;
    return bit;
}
