/*
 * Runs the two stair commands on both kinds of staircase, and checks that a matching one changes
 * the depth by one and ends the level, while the wrong one gives a message and costs no time.
 */
#include "actions/stairs.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/turn_state.h"

namespace {

TEST_F(play_test, StaircasesLeadOneLevelThatWayOnly) {
    struct stairs_case {
        int stairs;
        void (*command)();
        int depth_after;
        const char* text;
    };
    const stairs_case cases[] = {
        {KIND_UP_STAIR, go_up_stairs, 4, "You enter a maze of up staircases."},
        {KIND_DOWN_STAIR, go_down_stairs, 6, "You enter a maze of down staircases."},
        {KIND_DOWN_STAIR, go_up_stairs, 5, "I see no up staircase here."},
        {KIND_UP_STAIR, go_down_stairs, 5, "I see no down staircase here."},
    };
    for (const stairs_case& c : cases) {
        start_over();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        // The drawing starts at 10, 10 with the player in its centre, so 11, 11 is underfoot.
        place_item(11, 11, c.stairs, FLOOR_CORRIDOR);
        dungeon.level = 5;
        command_state.no_time_taken = 0;
        c.command();
        EXPECT_EQ(dungeon.level, c.depth_after) << c.text;
        EXPECT_TRUE(message_seen(c.text));
        // Depth 5 afterwards marks a refused command.
        EXPECT_EQ(turn_state.level_done, c.depth_after != 5);
        EXPECT_EQ(command_state.no_time_taken, c.depth_after == 5);
    }
}

} // namespace
