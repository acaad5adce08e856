/*
 * Covers how search mode and interruption change the shared player, command and run records.
 * Turning search mode on or off moves its flag, speed class and digestion rate together, while
 * interrupt_activity ends repeats, rest and runs and drops the typed-ahead keys.
 */
#include "player/activity.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "platform/headless.h"

namespace {

struct activity_test : play_test {};

TEST_F(activity_test, SearchModeSlowsThePlayerAndDigestsFaster) {
    enter_drawn_level({"###", "#@#", "###"});
    search_mode_on();
    EXPECT_NE(player.status_flags & STATUS_SEARCHING, 0u);
    EXPECT_EQ(player.speed_class, 1);
    EXPECT_EQ(player.digestion_rate, 3);
    EXPECT_EQ(screen_row(23).substr(38, 9), "Searching");
    search_mode_off();
    EXPECT_EQ(player.status_flags & STATUS_SEARCHING, 0u);
    EXPECT_EQ(player.speed_class, 0);
    EXPECT_EQ(player.digestion_rate, 2);
}

TEST_F(activity_test, InterruptStopsRepeatsRestAndRuns) {
    enter_drawn_level({"#####", "#@..#", "#####"});
    command_state.repeat_count = 4;
    player.rest_turns = 9;
    player.status_flags |= STATUS_RESTING | STATUS_SEARCHING;
    player.digestion_rate = 1;
    run_state.counter = 3;
    type_keys("abc");
    interrupt_activity(false, false);
    EXPECT_EQ(command_state.repeat_count, 0);
    EXPECT_EQ(player.rest_turns, 0);
    EXPECT_EQ(player.digestion_rate, 2);
    EXPECT_FALSE(run_active());
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_NE(player.status_flags & STATUS_SEARCHING, 0u) << "search mode stays without stop_searching";
    // By now repeats, rest and run are already cleared, so the first argument is what makes the
    // difference: true ends search mode too, where false left it on.
    interrupt_activity(true, false);
    EXPECT_EQ(player.status_flags & STATUS_SEARCHING, 0u);
}

} // namespace
