// Magic on the monsters near the player or in view: who is reached, what is told of the
// unseen, and the extermination of kinds.
#include "console/screen_output.h"
#include "magic/monsters_in_view.h"

#include <gtest/gtest.h>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "dungeon/rng.h"
#include "magic/effect_fixtures.h"
#include "monsters/monster_memory.h"

namespace {

// These rows are looked up by name when the program starts, before a fixture has run, so the
// lookup can rest only on tables that need no setup by a test.
const int URCHIN = kind_named("Filthy Street Urchin"); // level 0: never resists
const int JACKAL = kind_named("Jackal");
const int SKELETON_KOBOLD = kind_named("Skeleton Kobold"); // undead, evil, level 1
const int LICH = kind_named("Lich");                       // undead, level 33
const int ANCIENT_DRAGON = kind_named("Ancient Red Dragon");

struct monsters_in_view_test : effect_test {
    // The big room with a wall across its lower half, and a monster behind it: near but
    // out of sight.
    static int place_behind_wall(int kind) {
        // The wall fills row 15 from one side of the room to the other, so no line of sight passes
        // round its end. What stands in rows 11 to 14 stays on the player's side, while the
        // monster in row 17 is hidden though only seven rows from the player.
        for (int x = ROOM_LEFT; x <= ROOM_RIGHT; ++x) dungeon.map[15][x].floor_type = FLOOR_GRANITE;
        return place(17, 30, kind);
    }
};

TEST_F(monsters_in_view_test, SleepReachesOnlyWhatThePlayerCouldSee) {
    const int seen = place(12, 30, URCHIN);
    const int behind = place_behind_wall(URCHIN);
    EXPECT_TRUE(sleep_monsters_in_view());
    // A sleeper gets exactly 500, whatever it had before, while the hidden one keeps its 0.
    EXPECT_EQ(monster_pool.records[seen].sleep, 500);
    EXPECT_EQ(monster_pool.records[behind].sleep, 0);
    EXPECT_TRUE(message_seen("The Filthy Street Urchin falls asleep."));

    // one in the dark sleeps too, but nothing is told, and that reports nothing
    start_again();
    blind_the_player();
    const int unseen = place(12, 30, URCHIN);
    EXPECT_FALSE(sleep_monsters_in_view());
    EXPECT_EQ(monster_pool.records[unseen].sleep, 500);
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(monsters_in_view_test, TheUndeadNeverSleepAndThatIsLearnt) {
    place(12, 30, SKELETON_KOBOLD);
    // A message is shown here and the result is still false, so the return value stands for a
    // monster seen to fall asleep, not for something having been told.
    EXPECT_FALSE(sleep_monsters_in_view());
    EXPECT_TRUE(message_seen("The Skeleton Kobold is unaffected."));
    EXPECT_TRUE(monster_memory[SKELETON_KOBOLD].learnt_defense_flags & DEFENSE_NO_SLEEP);
}

TEST_F(monsters_in_view_test, SpeedChangesForTheMonstersInView) {
    const int near = place(12, 30, URCHIN);
    const int far = place(20, 50, URCHIN); // in sight, but more than 20 away
    // This guards the premise of the case: if the distance were 20 or less, the unchanged speed of
    // the far one would say nothing about range.
    ASSERT_GT(monster_pool.records[far].distance, 20);
    // The monster is put to sleep first so that the waking which comes with a change of speed can
    // be seen as a drop from 40 to 0.
    monster_pool.records[near].sleep = 40;
    const int speed = monster_pool.records[near].speed;
    EXPECT_TRUE(speed_monsters_in_view(-1));
    EXPECT_EQ(monster_pool.records[near].speed, speed - 1);
    EXPECT_EQ(monster_pool.records[near].sleep, 0);
    EXPECT_EQ(monster_pool.records[far].speed, speed);
    EXPECT_TRUE(message_seen("The Filthy Street Urchin starts moving slower."));
    EXPECT_TRUE(speed_monsters_in_view(2));
    // Changes add up on the record: one slower and then two faster leaves it one above where it
    // began.
    EXPECT_EQ(monster_pool.records[near].speed, speed + 1);

    // a slowing the dragon resists
    start_again();
    const int dragon = place(12, 30, ANCIENT_DRAGON);
    EXPECT_FALSE(speed_monsters_in_view(-1));
    EXPECT_TRUE(message_seen("The Ancient Red Dragon is unaffected."));
    // A record keeps the kind's speed less 10, so the untouched value is worked out from the
    // kind's row.
    EXPECT_EQ(monster_pool.records[dragon].speed, monster_kinds[ANCIENT_DRAGON].speed - 10);
}

TEST_F(monsters_in_view_test, DispelHurtsOnlyTheClassAndTeachesItEvenUnseen) {
    blind_the_player();
    const int undead = place(12, 30, SKELETON_KOBOLD);
    const int living = place(12, 31, JACKAL);
    EXPECT_TRUE(dispel_in_view(DEFENSE_UNDEAD, 30));
    // Monsters placed without a hit point argument start at 1000 here, far above the largest
    // damage of 30. The loss can then be read off exactly, and no kill gets in the way.
    EXPECT_GE(1000 - monster_pool.records[undead].hp, 1);
    EXPECT_LE(1000 - monster_pool.records[undead].hp, 30);
    EXPECT_EQ(monster_pool.records[living].hp, 1000);
    EXPECT_TRUE(message_seen("It shudders."));
    EXPECT_TRUE(monster_memory[SKELETON_KOBOLD].learnt_defense_flags & DEFENSE_UNDEAD);

    start_again();
    // With one hit point left the smallest damage kills, so the death message and the experience
    // do not hang on the roll. The kobold is both undead and evil, which lets the same kind serve
    // for either class. It is named this time, since the player is no longer blind.
    place(12, 30, SKELETON_KOBOLD, 1);
    EXPECT_TRUE(dispel_in_view(DEFENSE_EVIL, 60));
    EXPECT_TRUE(message_seen("The Skeleton Kobold dissolves!"));
    EXPECT_GT(player.experience, 0);
}

TEST_F(monsters_in_view_test, TheUndeadAreTurnedUnlessTooDeep) {
    player.level = 5;
    const int shallow = place(12, 30, SKELETON_KOBOLD);
    const int jackal = place(12, 32, JACKAL);
    EXPECT_TRUE(turn_undead_effect());
    // The confusion lasts as many turns as the player has levels here, 5, and the jackal two
    // columns away keeps 0 because it is not undead.
    EXPECT_EQ(monster_pool.records[shallow].confused, 5);
    EXPECT_EQ(monster_pool.records[jackal].confused, 0);
    EXPECT_TRUE(message_seen("The Skeleton Kobold runs frantically!"));

    // a lich stands its ground four times in five
    int turned = 0;
    // Each try has its own fixed seed, so the count is the same on every run. One chance in five
    // gives about 20 in a hundred, and the bounds of 5 and 40 leave wide room for the draws
    // without letting "always" or "never" pass.
    for (int n = 0; n < 100; ++n) {
        start_again();
        rng_set_seed(static_cast<uint32_t>(n + 1));
        player.level = 5;
        const int lich = place(12, 30, LICH);
        if (turn_undead_effect()) ++turned;
        // The message and the confusion must agree in every single try, whether the lich was
        // turned or not.
        EXPECT_EQ(monster_pool.records[lich].confused != 0, message_seen("The Lich runs frantically!"));
    }
    EXPECT_GT(turned, 5);
    EXPECT_LT(turned, 40);
}

TEST_F(monsters_in_view_test, MassPolymorphChangesTheNearOnesButNotTheWinner) {
    place(12, 30, JACKAL, 3);
    place(13, 30, JACKAL, 3);
    place(14, 30, MONSTER_BALROG);
    EXPECT_TRUE(mass_polymorph());
    // Three monsters went in and three must be left: a changed monster takes the place of the old
    // one and is not added beside it.
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 3);
    EXPECT_EQ(monster_pool.records[monster_at(14, 30)].kind, MONSTER_BALROG);
    for (int y : {12, 13}) {
        const int kind = monster_pool.records[monster_at(y, 30)].kind;
        // The new kind is drawn at random, so only its range is checked: at least level 1, and
        // below the kinds that lie past the levelled ones in the table.
        EXPECT_GE(monster_kinds[kind].level, 1) << y;
        EXPECT_LT(kind, LEVELLED_MONSTER_KIND_COUNT) << y;
    }
}

TEST_F(monsters_in_view_test, GenocideNearbyTakesAllButTheWinnerAndTheFar) {
    place(12, 30, JACKAL);
    place_behind_wall(JACKAL); // out of sight, but near
    place(14, 30, MONSTER_BALROG);
    // This one is also beyond the wall, like the jackal that is taken, so it is distance alone
    // that spares it.
    place(20, 50, JACKAL); // 25 away
    EXPECT_TRUE(genocide_nearby());
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 2);
    EXPECT_EQ(monster_pool.records[monster_at(14, 30)].kind, MONSTER_BALROG);
    // The survivors are looked up by their place on the map. Removing monsters lowers the free
    // index and so closes gaps in the pool, and an index kept from before may then mean another
    // record or none.
    EXPECT_EQ(monster_pool.records[monster_at(20, 50)].kind, JACKAL);
}

TEST_F(monsters_in_view_test, GenocideOfASymbolTakesEveryKindOfItOnTheLevel) {
    // every kind drawn as a fly goes, a far one too; others stay
    const char symbol = 'F';
    int kinds = 0;
    for (int k = 0; k < LEVELLED_MONSTER_KIND_COUNT && kinds < 4; ++k) {
        if (monster_kinds[k].symbol != symbol) continue;
        const bool far = kinds == 3; // 25 away
        // The first three stand in row 18 at columns 12, 15 and 18, and the fourth at row 20,
        // column 50.
        place(far ? 20 : 18, far ? 50 : 12 + 3 * kinds, k);
        ++kinds;
    }
    // Without four such kinds in the table the far monster would never be placed, and the case
    // would prove less than it says.
    ASSERT_EQ(kinds, 4);
    place(12, 30, URCHIN);
    // The key has to be waiting before the call, because the effect itself asks for the symbol.
    type_key(symbol);
    EXPECT_TRUE(genocide_kind());
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 1);
    EXPECT_EQ(monster_pool.records[monster_at(12, 30)].kind, URCHIN);

    // escape changes nothing
    type_key(KEY_CODE_ESCAPE);
    EXPECT_FALSE(genocide_kind());
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 1);
}

TEST_F(monsters_in_view_test, TheFinalMonsterOutlivesTheGenocideOfItsKind) {
    place(14, 30, MONSTER_BALROG);
    type_key(monster_kinds[MONSTER_BALROG].symbol);
    // Nothing was removed, so the result is false even though a message was shown.
    EXPECT_FALSE(genocide_kind());
    EXPECT_TRUE(message_seen("The Balrog is unaffected."));
    EXPECT_EQ(monster_pool.records[monster_at(14, 30)].kind, MONSTER_BALROG);
}

} // namespace
