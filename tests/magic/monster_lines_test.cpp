// Magic aimed along a line at monsters: which monster it reaches, what stops it, the level
// checks that let a monster shrug it off, and what each one does.
#include "magic/monster_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "console/message_line.h"
#include "dungeon/rng.h"
#include "magic/effect_fixtures.h"
#include "monsters/monster_memory.h"

namespace {

// The kinds are looked up by name, so the tests do not depend on where a kind stands in the table.
const int URCHIN = kind_named("Filthy Street Urchin");      // level 0: never resists a level check
const int JACKAL = kind_named("Jackal");
const int SKELETON_KOBOLD = kind_named("Skeleton Kobold");  // undead, never sleeps
const int ANCIENT_DRAGON = kind_named("Ancient Red Dragon"); // level 40: always resists slowing
const int SORCERER = kind_named("Sorcerer");                 // level 38, and it can be charmed

// Adds nothing to the shared stage; the type gives these tests a suite name of their own.
struct monster_lines_test : effect_test {};

// Directions follow the numeric keypad: 2 runs down from the player at (10, 30) through (13, 30)
// and (15, 30), 6 runs right. The second jackal stands on the same line, so its untouched 1000
// shows that the first one stopped the bolt.
TEST_F(monster_lines_test, TheLineReachesTheFirstMonsterAndStopsAtRock) {
    const int first = place(13, 30, JACKAL);
    const int second = place(15, 30, JACKAL);
    EXPECT_TRUE(damage_line(2, PLAYER_Y, PLAYER_X, 7));
    EXPECT_EQ(monster_pool.records[first].hp, 993);
    EXPECT_EQ(monster_pool.records[second].hp, 1000);
    EXPECT_TRUE(message_seen("The Jackal screams in agony."));

    // rock between: nothing is reached
    enter_drawn_level({"@..#.."});
    // The drawing starts at (10, 10), so the rock is at column 13 and the jackal right behind it
    // at 14.
    const int behind = place(10, 14, JACKAL);
    EXPECT_FALSE(damage_line(6, 10, 10, 7));
    EXPECT_EQ(monster_pool.records[behind].hp, 1000);
}

TEST_F(monster_lines_test, HealingAlongTheLineStopsAtWhatARecordHolds) {
    // Five below the most a record holds, so healing 20 would overshoot by 15. Negative damage is
    // how the line heals.
    const int i = place(13, 30, JACKAL, MAX_MONSTER_HP - 5);
    EXPECT_TRUE(damage_line(2, PLAYER_Y, PLAYER_X, -20));
    EXPECT_EQ(monster_pool.records[i].hp, MAX_MONSTER_HP) << "not wrapped round into a dead monster";
    EXPECT_FALSE(message_seen("screams")) << "healing hurts nobody";
}

TEST_F(monster_lines_test, DrainLifeSparesTheUndead) {
    const int undead = place(13, 30, SKELETON_KOBOLD);
    EXPECT_FALSE(drain_life_line(2, PLAYER_Y, PLAYER_X));
    EXPECT_EQ(monster_pool.records[undead].hp, 1000);
    // The failed drain is not wasted: the player's memory of the kind now holds that it is undead.
    EXPECT_TRUE(monster_memory[SKELETON_KOBOLD].learnt_defense_flags & DEFENSE_UNDEAD);
    const int living = place(13, 31, JACKAL);
    // Starting two columns to the left, direction 3 goes (11, 29), (12, 30), (13, 31). That
    // reaches the jackal without touching the kobold, which still stands at (13, 30).
    EXPECT_TRUE(drain_life_line(3, PLAYER_Y, PLAYER_X - 2));
    // The drain takes 75 from the 1000.
    EXPECT_EQ(monster_pool.records[living].hp, 925);
}

TEST_F(monster_lines_test, SpeedChangesUnlessASlowingIsResisted) {
    struct speed_case {
        int kind;
        int amount;
        bool changed;
        const char* text;
    };
    // The dragon appears twice to show that the level check guards against slowing alone; the same
    // monster takes a speeding up without resisting.
    const speed_case cases[] = {
        {URCHIN, -1, true, "The Filthy Street Urchin starts moving slower."},
        {ANCIENT_DRAGON, -1, false, "The Ancient Red Dragon is unaffected."},
        {ANCIENT_DRAGON, 1, true, "The Ancient Red Dragon starts moving faster."},
    };
    for (const speed_case& c : cases) {
        // Clears away the last row's monster, which would otherwise still occupy the cell.
        start_again();
        const int i = place(13, 30, c.kind);
        // Put to sleep first, so that waking can be told from having been awake all along.
        monster_pool.records[i].sleep = 30;
        // Read before the change, because kinds differ in speed and the check is of the
        // difference.
        const int speed = monster_pool.records[i].speed;
        EXPECT_EQ(change_monster_speed(2, PLAYER_Y, PLAYER_X, c.amount), c.changed) << c.text;
        EXPECT_EQ(monster_pool.records[i].speed, c.changed ? speed + c.amount : speed) << c.text;
        EXPECT_EQ(monster_pool.records[i].sleep, 0) << "woken either way";
        EXPECT_TRUE(message_seen(c.text));
    }
}

TEST_F(monster_lines_test, ConfusionTakesHoldOrIsShruggedOff) {
    const int i = place(13, 30, URCHIN);
    EXPECT_TRUE(confuse_monster_line(2, PLAYER_Y, PLAYER_X));
    const int first = monster_pool.records[i].confused;
    // The first hit rolls a length of 3 to 18 turns; a hit on a monster already confused adds a
    // flat 3, whatever the first roll was.
    EXPECT_GE(first, 3);
    EXPECT_LE(first, 18);
    EXPECT_TRUE(confuse_monster_line(2, PLAYER_Y, PLAYER_X));
    EXPECT_EQ(monster_pool.records[i].confused, first + 3);
    // 254 + 3 would be 257, which an eight-bit counter would wrap to 1, nearly curing the monster.
    monster_pool.records[i].confused = 254;
    EXPECT_TRUE(confuse_monster_line(2, PLAYER_Y, PLAYER_X));
    EXPECT_EQ(monster_pool.records[i].confused, 255) << "the counter holds no more, and does not wrap";
    EXPECT_TRUE(message_seen("The Filthy Street Urchin appears confused."));

    // the undead cannot be charmed (learnt) and sleep on; a deep kind resists, awake
    start_again();
    const int undead = place(13, 30, SKELETON_KOBOLD);
    monster_pool.records[undead].sleep = 30;
    EXPECT_FALSE(confuse_monster_line(2, PLAYER_Y, PLAYER_X));
    // Still asleep at 30: being immune is not the same as resisting, which wakes the monster, as
    // the Sorcerer shows below.
    EXPECT_EQ(monster_pool.records[undead].sleep, 30);
    EXPECT_TRUE(monster_memory[SKELETON_KOBOLD].learnt_defense_flags & DEFENSE_NO_SLEEP);
    // a deep caster resists the sleep check but for 2 in 40, and is woken by the try
    const int deep = place(13, 31, SORCERER);
    // One resisted try is enough and ends the test. With 2 chances in 40 of the spell taking hold,
    // all five tries doing so is about one in three million, and the failure after the loop is for
    // that case.
    for (int tries = 0; tries < 5; ++tries) {
        // Sleep and confusion are set anew at each try, since a try that took hold leaves its own
        // marks behind.
        monster_pool.records[deep].sleep = 30;
        monster_pool.records[deep].confused = 0;
        if (confuse_monster_line(3, PLAYER_Y, PLAYER_X - 2)) continue; // the rare 39 or 40
        EXPECT_EQ(monster_pool.records[deep].confused, 0);
        EXPECT_EQ(monster_pool.records[deep].sleep, 0);
        EXPECT_TRUE(message_seen("The Sorcerer is unaffected."));
        return;
    }
    ADD_FAILURE() << "the Sorcerer never resisted";
}

TEST_F(monster_lines_test, SleepComesToThoseThatCanSleep) {
    const int i = place(13, 30, URCHIN);
    EXPECT_TRUE(sleep_monster_line(2, PLAYER_Y, PLAYER_X));
    // A sleep counter of 500; 0 means awake, which is how place() leaves a monster.
    EXPECT_EQ(monster_pool.records[i].sleep, 500);
    EXPECT_TRUE(message_seen("The Filthy Street Urchin falls asleep."));
    const int undead = place(13, 31, SKELETON_KOBOLD);
    // Aimed along the diagonal again, past the urchin that is now asleep at (13, 30).
    EXPECT_FALSE(sleep_monster_line(3, PLAYER_Y, PLAYER_X - 2));
    EXPECT_EQ(monster_pool.records[undead].sleep, 0);
    EXPECT_TRUE(message_seen("The Skeleton Kobold is unaffected."));
}

TEST_F(monster_lines_test, PolymorphPassesTheResistantAndChangesTheNext) {
    // The dragon stands nearer on the same line. It resists, and the bolt goes on to the urchin
    // instead of ending there.
    const int dragon = place(12, 30, ANCIENT_DRAGON);
    place(15, 30, URCHIN);
    EXPECT_TRUE(polymorph_monster(2, PLAYER_Y, PLAYER_X)) << "the new monster stands in the lit room";
    EXPECT_EQ(monster_pool.records[dragon].kind, ANCIENT_DRAGON);
    EXPECT_TRUE(message_seen("The Ancient Red Dragon is unaffected."));
    // Looked up by cell, as the new monster need not have the old one's index.
    const int changed = monster_at(15, 30);
    ASSERT_GE(changed, FIRST_MONSTER_INDEX);
    const int level = monster_kinds[monster_pool.records[changed].kind].level;
    // The new kind is at least level 1, and the urchin is level 0, so it cannot turn into another
    // urchin.
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 40);
    EXPECT_EQ(monster_pool.records[changed].sleep, 0);
    // Two monsters as before: the new one replaces the urchin and is not added beside it.
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 2);
    EXPECT_EQ(monster_pool_problem(), "");

    // in the dark, off the lit room, the change is not seen
    start_again();
    // Darkens the whole of row 15 but leaves the player's own row lit. The cast is needed because
    // ~ works on an int, while the flags are a byte.
    for (int x = ROOM_LEFT; x <= ROOM_RIGHT; ++x) dungeon.map[15][x].cell_flags &= static_cast<uint8_t>(~CELL_LIT);
    place(15, 30, URCHIN);
    // False although the urchin does change: the result says whether the player saw it, not
    // whether it happened.
    EXPECT_FALSE(polymorph_monster(2, PLAYER_Y, PLAYER_X));
    EXPECT_NE(monster_pool.records[monster_at(15, 30)].kind, URCHIN);
}

TEST_F(monster_lines_test, ACloneIsBornNextToTheMonster) {
    const int i = place(14, 30, JACKAL);
    monster_pool.records[i].sleep = 30;
    EXPECT_TRUE(duplicate_monster_line(2, PLAYER_Y, PLAYER_X));
    EXPECT_EQ(monster_pool.records[i].sleep, 0);
    // Has to hold before the next record is read, since without a second monster that record would
    // not be the copy.
    ASSERT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 2);
    const monster_record& copy = monster_pool.records[FIRST_MONSTER_INDEX + 1];
    EXPECT_EQ(copy.kind, JACKAL);
    EXPECT_LE(std::abs(copy.row - 14), 1);
    EXPECT_LE(std::abs(copy.col - 30), 1);
}

TEST_F(monster_lines_test, TeleportOtherSendsAwayEveryMonsterOnTheLine) {
    // A fixed seed, so that the places they are sent to are the same at each run.
    rng_set_seed(5);
    const int near = place(12, 30, JACKAL, 3);
    const int far = place(17, 30, JACKAL, 3);
    const int aside = place(17, 31, JACKAL, 3);
    // Unlike the damage line this one does not stop at the first monster, so both on column 30 are
    // moved, while the one a column to the side stays.
    EXPECT_TRUE(teleport_monster_line(2, PLAYER_Y, PLAYER_X));
    // Compares indices instead of asking for an empty cell, because another monster may have
    // landed there.
    EXPECT_NE(monster_at(12, 30), near);
    EXPECT_NE(monster_at(17, 30), far);
    EXPECT_EQ(monster_at(17, 31), aside);
    EXPECT_EQ(monster_pool_problem(), "");
    // Direction 8 goes up, and the player stands in the room's top row, so the very next cell is
    // rock.
    EXPECT_FALSE(teleport_monster_line(8, PLAYER_Y, PLAYER_X)) << "into the rock: nobody";
}

} // namespace
