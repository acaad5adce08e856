// Experience turned into levels: the check after every gain, the halved excess, the top level,
// the level lost with drained experience, and hit points kept in proportion.
#include "player/experience.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "dungeon/player_record.h"
#include "player/player_stats.h"

namespace {

struct experience_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        // a hit die of 10: level n has rolled 10n hit points
        for (int level = 1; level <= MAX_PLAYER_LEVEL; ++level)
            player.level_hit_points[level - 1] = static_cast<uint16_t>(10 * level);
        player.max_hit_points = 10;
        player.current_hit_points = 10;
    }
};

TEST_F(experience_test, LevelsFollowTheTableAndEachGainKeepsHalfTheExcess) {
    struct gain_case {
        int32_t experience;
        int level;
        int32_t kept;
    };
    // requirements with factor 100: from level 1 10, from 2 25, from 3 45, from 4 70
    const gain_case cases[] = {
        {9, 1, 9},
        {10, 2, 10},  // exactly enough
        {30, 3, 27},  // level 2; 30 is past 25 by 5, so 25 + 2 = 27, which pays for level 3
        {100, 4, 53}, // level 2: 25 + 75/2 = 62; level 3: 45 + 17/2 = 53; 53 < 70
    };
    for (auto c : cases) {
        start_over();
        SetUp();
        player.experience = c.experience;
        check_experience();
        EXPECT_EQ(player.level, c.level) << c.experience;
        EXPECT_EQ(player.experience, c.kept) << c.experience;
        EXPECT_EQ(player.max_experience, c.kept) << c.experience;
    }
}

TEST_F(experience_test, GainingALevelWelcomesAndShowsIt) {
    player.experience = 12;
    check_experience();
    EXPECT_TRUE(message_seen("Welcome to level 2."));
    EXPECT_EQ(screen_row(13).substr(6, 6), "     2");
    EXPECT_EQ(screen_row(14).substr(6, 6), "    12");
    EXPECT_EQ(player.max_hit_points, 20) << "the rolled hit points of level 2";
}

TEST_F(experience_test, TheLastLevelReadsNoFurtherAndKeepsEveryPoint) {
    player.level = 39;
    player.experience = 6000000; // past the 5000000 that level 39 asks
    check_experience();
    EXPECT_EQ(player.level, 40);
    EXPECT_EQ(player.experience, 6000000) << "there is no next level to halve the excess against";
    player.experience = 20000000;
    check_experience();
    EXPECT_EQ(player.level, 40);
    EXPECT_EQ(player.experience, 9999999);
    EXPECT_EQ(player.max_experience, 9999999);
}

TEST_F(experience_test, DrainedExperienceTakesTheLevelsItNoLongerPaysFor) {
    player.level = 5;
    player.experience = 100;
    player.max_experience = 100;
    lose_experience(80); // 20: enough for level 2 (10), not for 3 (25)
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(player.experience, 20);
    EXPECT_EQ(player.max_experience, 100) << "the maximum is what can be restored";
    lose_experience(500);
    EXPECT_EQ(player.experience, 0);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(screen_row(13).substr(6, 6), "     1");
}

TEST_F(experience_test, HitPointsKeepTheirShareOfANewMaximum) {
    struct hp_case {
        int level;
        uint8_t con;
        uint32_t heroism;
        int old_max, old_current;
        int new_max, new_current;
    };
    // maximum: the rolled hit points of the level + the CON adjustment x level, at least
    // level + 1, and 10 more for heroism (20 for super heroism)
    const hp_case cases[] = {
        {2, 10, 0, 10, 5, 20, 10},               // half of 10 becomes half of 20
        {3, 10, 0, 20, 10, 30, 15},              // 10 of 20 becomes 15 of 30
        {3, 18, 0, 30, 30, 36, 36},              // CON 18 gives 2 a level
        {2, 3, 0, 20, 20, 12, 12},               // CON 3 takes 4 a level
        {1, 10, STATUS_HERO, 10, 10, 20, 20},    // a hero has 10 more
        {1, 10, STATUS_SUPER_HERO, 10, 5, 30, 15},
        {1, 10, 0, 10, 7, 10, 7},                // unchanged: nothing to do
    };
    for (auto c : cases) {
        player.level = static_cast<uint16_t>(c.level);
        player.effective_stats[STAT_CON] = c.con;
        player.status_flags = c.heroism;
        player.max_hit_points = static_cast<int16_t>(c.old_max);
        player.current_hit_points = static_cast<int16_t>(c.old_current);
        player.hit_point_fraction = 0;
        compute_hit_points();
        EXPECT_EQ(player.max_hit_points, c.new_max) << c.level << " " << int(c.con);
        EXPECT_EQ(player.current_hit_points, c.new_current) << c.level << " " << int(c.con);
    }
    // the fewest a level may have is level + 1
    player.level = 2;
    player.level_hit_points[1] = 1;
    player.effective_stats[STAT_CON] = 3;
    player.max_hit_points = 10;
    player.current_hit_points = 10;
    player.status_flags = 0;
    compute_hit_points();
    EXPECT_EQ(player.max_hit_points, 3);
}

TEST_F(experience_test, ConstitutionChangesRescaleHitPoints) {
    player.level = 3;
    player.max_hit_points = 30;
    player.current_hit_points = 15;
    player.current_stats[STAT_CON] = 18;
    update_effective_stat(STAT_CON); // 18 gives +2 a level: 36
    EXPECT_EQ(player.max_hit_points, 36);
    EXPECT_EQ(player.current_hit_points, 18);
}

} // namespace
