/*
 * Pins down the random number generator and what is built on it: uniform draws, dice, percentages
 * and normal deviates. The generator's whole state is the global rng_state, so a test sets it or
 * seeds it, draws, and compares either the result or the state left behind. An unchanged state
 * proves that nothing was drawn. The exact sequences matter, since a changed number of draws would
 * shift every later result from the same seed.
 */
#include <gtest/gtest.h>

#include "data/normal_table.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "player/character_state.h"

namespace {

struct RandomNumbers : ::testing::Test {
    void SetUp() override { reset_game_state(); }
};

TEST_F(RandomNumbers, MinimalStandardSequenceFromOne) {
    // A step multiplies the state by 16807 modulo 2147483647. The second value is still plain
    // 16807 squared; the third is the first one reduced by the modulus.
    rng_state = 1;
    const int32_t expected[] = {16807, 282475249, 1622650073};
    for (int32_t e : expected) {
        rng_step();
        EXPECT_EQ(rng_state, e);
    }
}

TEST_F(RandomNumbers, SeedMapsIntoStateRange) {
    struct seed_case { uint32_t seed; int32_t state; };
    // The state is seed % 2147483646 + 1, which keeps it within 1..2147483646 and away from 0,
    // where multiplying would stick. For 0xFFFFFFFF the remainder is 3, giving 4.
    const seed_case cases[] = {{0, 1}, {2147483646u, 1}, {2147483645u, 2147483646}, {5, 6}, {0xFFFFFFFFu, 4}};
    for (auto c : cases) {
        rng_set_seed(c.seed);
        EXPECT_EQ(rng_state, c.state) << c.seed;
    }
}

TEST_F(RandomNumbers, UniformOfOneStillSteps) {
    rng_state = 1;
    EXPECT_EQ(rng_uniform(1), 1);
    EXPECT_EQ(rng_state, 16807);
    // A draw is the stepped state modulo n, plus 1: here 49 + 1 = 50.
    EXPECT_EQ(rng_uniform(100), 282475249 % 100 + 1);
}

TEST_F(RandomNumbers, EmptyRangeGivesNothingAndDrawsNothing) {
    rng_state = 1;
    for (int n : {0, -1, -32768}) {
        EXPECT_EQ(rng_uniform(n), 0) << n;
        EXPECT_EQ(rng_state, 1) << n;
    }
    EXPECT_EQ(rng_dice(3, 0), 0);
    EXPECT_EQ(rng_state, 1);
}

TEST_F(RandomNumbers, UniformStaysInRange) {
    rng_set_seed(12345);
    for (int n : {2, 3, 7, 100, 32767}) {
        int low = n, high = 1;
        for (int i = 0; i < 20000; ++i) {
            int r = rng_uniform(n);
            ASSERT_GE(r, 1);
            ASSERT_LE(r, n);
            low = std::min(low, r);
            high = std::max(high, r);
        }
        // 20000 draws are too few to count on meeting both ends of 1..32767, so the extremes are
        // checked for the small ranges only.
        if (n <= 100) {
            EXPECT_EQ(low, 1);
            EXPECT_EQ(high, n);
        }
    }
}

TEST_F(RandomNumbers, DiceWithNoDiceDrawNothing) {
    rng_state = 77;
    EXPECT_EQ(rng_dice(0, 6), 0);
    EXPECT_EQ(rng_dice(-3, 6), 0);
    EXPECT_EQ(rng_state, 77);
    int total = rng_dice(3, 6);
    EXPECT_GE(total, 3);
    EXPECT_LE(total, 18);
}

TEST_F(RandomNumbers, DiceAreSeparateUniformDraws) {
    rng_state = 999;
    int a = rng_uniform(8), b = rng_uniform(8), c = rng_uniform(8);
    // Going back to the same state replays the same three draws, so the dice must use one draw
    // each.
    rng_state = 999;
    EXPECT_EQ(rng_dice(3, 8), a + b + c);
}

TEST_F(RandomNumbers, PercentChanceEdges) {
    rng_set_seed(4);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(percent_chance(100));
        EXPECT_FALSE(percent_chance(0));
    }
}

TEST_F(RandomNumbers, TakeLowestBit) {
    // 0x28 has bits 3 and 5 set. Each call returns the lowest set bit's index and clears it in the
    // word; an empty word gives -1 and stays 0.
    uint32_t word = 0x28;
    EXPECT_EQ(take_lowest_bit(word), 3);
    EXPECT_EQ(word, 0x20u);
    EXPECT_EQ(take_lowest_bit(word), 5);
    EXPECT_EQ(word, 0u);
    EXPECT_EQ(take_lowest_bit(word), -1);
    EXPECT_EQ(word, 0u);
    uint32_t top = 0x80000000u;
    EXPECT_EQ(take_lowest_bit(top), 31);
}

TEST(NormalTable, AnchorsAndOrder) {
    const uint16_t start[] = {206, 613, 1022, 1430, 1838, 2245, 2652, 3058};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(normal_table[i], start[i]) << i;
    EXPECT_EQ(normal_table[63], 22245);
    EXPECT_EQ(normal_table[127], 31249);
    EXPECT_EQ(normal_table[191], 32677);
    // Five equal entries end the table, so a search for 32766 has several possible answers;
    // NormalSearchIndexEdges fixes which one is found.
    for (int i = 251; i < 256; ++i) EXPECT_EQ(normal_table[i], 32766) << i;
    EXPECT_NE(normal_table[250], 32766);
    for (int i = 1; i < 256; ++i) EXPECT_LE(normal_table[i - 1], normal_table[i]) << i;
}

// Finds a state whose next uniform(32767) draw is u, so a test can steer rng_normal.
int32_t state_before_draw(int u) {
    // walk the sequence from state 1 until the next draw is u
    int32_t s = 1;
    for (int i = 0; i < 50000000; ++i) {
        // The search overwrites rng_state, so the caller has to store the returned state before
        // drawing. A result of -1 means that u did not turn up within the limit.
        rng_state = s;
        rng_step();
        if (rng_state % 32767 + 1 == u) return s;
        s = rng_state;
    }
    return -1;
}

TEST_F(RandomNumbers, NormalWithNoDeviationIsTheMean) {
    rng_set_seed(31337);
    for (int i = 0; i < 5000; ++i) EXPECT_EQ(rng_normal(42, 0), 42);
}

TEST_F(RandomNumbers, NormalSearchIndexEdges) {
    struct normal_case { int u; int deviation; int magnitude; };
    // u up to 206 finds index 0; 207..613 index 1 (offset 0 below deviation 32);
    // 32766 stops at the first equal entry met, 252.
    const normal_case cases[] = {
        {1, 1000, 0}, {206, 1000, 0}, {207, 31, 0}, {613, 31, 0}, {613, 64, 1},
        {32766, 64, 252}, {22245, 64, 63},
    };
    // The magnitudes agree with (deviation * index + 32) / 64 rounded down: index 1 gives 63 / 64
    // = 0 for deviation 31 and 96 / 64 = 1 for 64. With deviation 64 the magnitude is the index
    // itself. The sign is left open.
    for (auto c : cases) {
        int32_t s = state_before_draw(c.u);
        ASSERT_GT(s, 0) << c.u;
        rng_state = s;
        int r = rng_normal(0, c.deviation);
        EXPECT_EQ(std::abs(r), c.magnitude) << "u=" << c.u;
    }
}

TEST_F(RandomNumbers, NormalTailGoesBeyondFourDeviations) {
    // 32767 is above the table's last entry, 32766, so no index fits and the tail is used: 41..50
    // is four deviations of 10 plus 1..10.
    int32_t s = state_before_draw(32767);
    ASSERT_GT(s, 0);
    rng_state = s;
    int r = rng_normal(100, 10);
    EXPECT_GE(std::abs(r - 100), 41);
    EXPECT_LE(std::abs(r - 100), 50);
}

TEST_F(RandomNumbers, NormalDistributionShape) {
    rng_set_seed(2024);
    int within_one = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        int r = rng_normal(0, 100);
        ASSERT_LE(std::abs(r), 500);
        if (std::abs(r) <= 100) ++within_one;
    }
    // about 68% of a normal deviate lies within one deviation
    EXPECT_GT(within_one, n * 64 / 100);
    EXPECT_LT(within_one, n * 72 / 100);
}

} // namespace
