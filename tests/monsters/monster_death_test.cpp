/*
 * Kills, wounds and wakes monsters and checks what follows: experience, treasure on the floor, and
 * the end of the game. damage_monster gives the row of the kind it killed, or -1 when nothing
 * died, so its result serves as the sign of a kill throughout. Some tests call drop_treasure and
 * on_monster_killed directly, to fix the place and the flags of a drop. The packed numbers these
 * two return tell only of the drops the player could see.
 */
#include "monsters/monster_death.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/level_checks.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "monsters/treasure_drop.h"
#include "player/character_state.h"

namespace {

const int KOBOLD = kind_named("Kobold");
const int URCHIN = kind_named("Filthy Street Urchin");
const int FLOATING_EYE = kind_named("Floating Eye"); // worth 1 x level 1

using monster_death_test = small_room_test;

TEST_F(monster_death_test, TownPeopleAreWorthNothing) {
    int i = monster_east(URCHIN);
    EXPECT_EQ(damage_monster(i, 1000), URCHIN);
    EXPECT_EQ(player.experience, 0);
    EXPECT_EQ(player.experience_fraction, 0);
}

// At level 3 each kill is worth 1 x 1 / 3 of a point, so the whole points read 0, 0, 1. Thirds cut
// short in binary would add up to just under one, so the third kill also pins the rounding.
TEST_F(monster_death_test, ThirdsOfAPointAddUpToAPoint) {
    player.level = 3;
    for (int kill = 1; kill <= 3; ++kill) {
        int i = monster_east(FLOATING_EYE); // 1 x level 1 / player level 3
        ASSERT_EQ(damage_monster(i, 1000), FLOATING_EYE);
        EXPECT_EQ(player.experience, kill == 3 ? 1 : 0) << "kill " << kill;
    }
}

TEST_F(monster_death_test, ExperienceIsValueTimesLevelOverThePlayersLevel) {
    player.level = 4;
    int worm = monster_east(kind_named("Giant Purple Worm")); // 654 x level 28 = 18312
    damage_monster(worm, 30000);
    EXPECT_EQ(player.experience, 18312 / 4);
}

TEST_F(monster_death_test, TheDeadAreNotKilledTwice) {
    int i = monster_east(kind_named("Scruffy-Looking Hobbit"));
    // Being the acting monster keeps record i in the pool after its death. Otherwise the second
    // call could meet an empty or reused record.
    monster_pool.active_index = i; // killed during its own turn: it is only marked
    ASSERT_GE(damage_monster(i, 1000), 0);
    const int32_t experience = player.experience;
    const int items = item_pool.count;
    EXPECT_EQ(damage_monster(i, 1000), -1);
    EXPECT_EQ(player.experience, experience);
    EXPECT_EQ(item_pool.count, items) << "no second drop";
    monster_pool.active_index = -1;
}

// 10 - 10 leaves 0, which still counts as living; only a negative value means dead. The blow also
// ends the sleep of 50 at once.
TEST_F(monster_death_test, DamageWakesAndLeavesTheLivingInPlace) {
    int i = monster_east(KOBOLD);
    monster_pool.records[i].sleep = 50;
    monster_pool.records[i].hp = 10;
    EXPECT_EQ(damage_monster(i, 10), -1) << "at 0 hit points it still lives";
    EXPECT_EQ(monster_pool.records[i].hp, 0);
    EXPECT_EQ(monster_pool.records[i].sleep, 0);
}

TEST_F(monster_death_test, TreasureFallsWhereThePlayerCanSeeIt) {
    // Gold counts in steps of 256 and objects in ones, so three gold give 768 and two objects give
    // 2.
    EXPECT_EQ(drop_treasure(12, 16, 3, 2), 3 * 256) << "three gold";
    EXPECT_EQ(drop_treasure(12, 16, 2, 1), 2) << "two objects";
    EXPECT_EQ(item_pool_problem(), "");
    // out of sight the same drops are not seen
    for (int y = 10; y <= 14; ++y)
        for (int x = 10; x <= 18; ++x) dungeon.map[y][x].cell_flags = 0;
    EXPECT_EQ(drop_treasure(12, 16, 2, 2), 0);
    // a cell walled in on every side has no room
    const int before = item_pool.count;
    EXPECT_EQ(drop_treasure(5, 100, 4, 2), 0);
    EXPECT_EQ(item_pool.count, before);
}

TEST_F(monster_death_test, DeathDropsFollowTheKindsFlags) {
    // gold and objects, 2d2 drops: two to four, each told in the drop bits
    const uint32_t flags = MOVE_CARRIES_GOLD | MOVE_CARRIES_OBJECTS | MOVE_DROP_2D2;
    uint32_t seen = on_monster_killed(12, 16, flags);
    // The number of drops stands from bit 26 up, above the flags that tell what was dropped.
    int count = static_cast<int>(seen >> 26);
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 4);
    // Which sort falls is left to chance, so either flag will do.
    EXPECT_NE(seen & (MOVE_CARRIES_GOLD | MOVE_CARRIES_OBJECTS), 0u);
    EXPECT_EQ(on_monster_killed(12, 16, MOVE_NORMALLY), 0u) << "nothing carried, nothing dropped";
}

TEST_F(monster_death_test, KillingTheBalrogWinsOnlyForTheLiving) {
    int i = monster_east(MONSTER_BALROG);
    damage_monster(i, 32000);
    EXPECT_EQ(character.game_won, 1);
    EXPECT_TRUE(message_seen("*** CONGRATULATIONS *** You have won the game."));
    EXPECT_TRUE(message_seen("You cannot save this game, but you may retire when ready."));
    EXPECT_EQ(screen_row(22).substr(0, 8), "*Winner*");

    start_over();
    enter_drawn_level(small_lit_room);
    // Set after the new level is entered, since start_over begins a fresh game. The death is then
    // reported directly with the Balrog's own flags, and only the dead character can be what
    // prevents the win.
    character.dead = 1;
    on_monster_killed(12, 15, monster_kinds[MONSTER_BALROG].move_flags);
    EXPECT_EQ(character.game_won, 0);
    EXPECT_FALSE(message_seen("CONGRATULATIONS"));
}

} // namespace
