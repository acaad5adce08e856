// Going round in circles: so many commands on a few cells with nothing got close a circle, and
// more commands on a wider round; anything got, or new ground past either round, starts the
// count again.
#include "circles.h"

#include <gtest/gtest.h>

namespace {

// Commands given in turn on the cells (cycling), with nothing got; the command that closed a
// circle, or -1.
int walk(const int* cells, int count, int commands, circle_progress got = {}) {
    for (int c = 0; c < commands; ++c)
        if (circle_closed(cells[c % count], got)) return c;
    return -1;
}

TEST(Circles, FourCellsWithNothingGotCloseACircleAndTellItsCells) {
    start_circle_watch();
    const int four[] = {10, 11, 12, 11};
    EXPECT_EQ(walk(four, 4, 400), CIRCLE_COMMANDS - 1) << "closed by the 150th command";
    int cells[MOST_CIRCLE_CELLS];
    ASSERT_EQ(circle_cells(cells), 3);
    EXPECT_EQ(cells[0], 10);
    EXPECT_EQ(cells[2], 12);
}

TEST(Circles, AWiderRoundClosesAfterMoreCommands) {
    // back and forth over twelve cells: never six for long, but the same twelve
    start_circle_watch();
    int round[22];
    for (int c = 0; c < 12; ++c) round[c] = 100 + c;
    for (int c = 12; c < 22; ++c) round[c] = 100 + 22 - c;
    EXPECT_EQ(walk(round, 22, 2000), WIDE_CIRCLE_COMMANDS - 1);
    int cells[MOST_CIRCLE_CELLS];
    EXPECT_EQ(circle_cells(cells), 12);
    // and the count starts again after it
    EXPECT_EQ(walk(round, 22, 2000), WIDE_CIRCLE_COMMANDS - 1);
}

TEST(Circles, NewGroundOrAnythingGotStartsTheCountAgain) {
    start_circle_watch();
    // a walk down a corridor is ever on new ground
    int corridor[400];
    for (int c = 0; c < 400; ++c) corridor[c] = c;
    EXPECT_EQ(walk(corridor, 400, 400), -1);

    // experience, gold, a deeper level or an item now and then: no circle
    start_circle_watch();
    const int two[] = {5, 6};
    circle_progress got;
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(walk(two, 2, CIRCLE_COMMANDS - 10, got), -1) << round;
        switch (round) {
        case 0: got.max_experience += 1; break;
        case 1: got.gold += 5; break;
        case 2: got.deepest += 1; break;
        default: got.items += 1; break;
        }
    }
    // and once it all stops growing, the circle closes
    EXPECT_EQ(walk(two, 2, 400, got), CIRCLE_COMMANDS) << "the first command after the item was got starts the count";
}

} // namespace
