#include "magic/player_effects.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/screen_output.h"
#include "dungeon/player_record.h"

namespace {

TEST_F(play_test, HealingSaysHowMuchBetterByFivesAndNeverPassesTheMaximum) {
    struct heal_case {
        int amount;
        const char* text;
    };
    const heal_case cases[] = {
        {4, "You feel a little better."}, {5, "You feel better."},   {14, "You feel better."},
        {15, "You feel much better."},    {34, "You feel much better."}, {35, "You feel very good."},
    };
    for (const heal_case& c : cases) {
        start_over();
        player.max_hit_points = 30;
        player.current_hit_points = 1;
        player.hit_point_fraction = 999;
        EXPECT_TRUE(heal_player(c.amount));
        EXPECT_TRUE(message_seen(c.text)) << c.amount;
        EXPECT_EQ(player.current_hit_points, c.amount + 1 > 30 ? 30 : c.amount + 1);
        EXPECT_EQ(player.hit_point_fraction, c.amount + 1 >= 30 ? 0 : 999) << c.amount;
    }
    screen_output_state.message_pending = 0;
    EXPECT_FALSE(heal_player(10)); // already whole
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(play_test, CuresLeaveOneTurnForTheTurnLoopToEnd) {
    player.confusion_turns = 9;
    EXPECT_TRUE(cure_confused());
    EXPECT_EQ(player.confusion_turns, 1);
    EXPECT_FALSE(cure_confused()); // one turn left is not "on" enough to cure again
    EXPECT_FALSE(cure_fear());
}

TEST_F(play_test, ASustainedStatResistsTheDrain) {
    player.sustained_stats[STAT_INT] = 1;
    lose_intelligence();
    EXPECT_TRUE(message_seen("You become dizzy for a moment,  it passes."));
    EXPECT_EQ(player.current_stats[STAT_INT], 10);
    lose_charisma();
    EXPECT_TRUE(message_seen("Your skin starts to itch."));
    EXPECT_EQ(player.current_stats[STAT_CHR], 9);
}

} // namespace
