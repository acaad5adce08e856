// Monsters sent away and roused.

#include <gtest/gtest.h>

#include <cstdlib>

#include "actions/play_level.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_effects.h"
#include "monsters/monster_pool.h"

namespace {

const int KOBOLD = kind_named("Kobold");

// A long corridor with the player at its west end.
const std::initializer_list<const char*> corridor = {"@........................................................."};
// A room of 15 rows and 40 columns with the player in its north-west corner.
const std::initializer_list<const char*> room = {
    "@rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr", "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr",
};

struct monster_effects_test : play_test {
    // Gives the index of the new record, which is the last one in use. The distance is filled in
    // here because rousing picks out near monsters and the tests set up no turn that would refresh
    // it.
    int place(int y, int x, bool asleep = false) {
        EXPECT_TRUE(put_monster(y, x, KOBOLD, asleep));
        const int i = monster_pool.free_index - 1;
        monster_pool.records[i].distance = distance_to_player(y, x);
        return i;
    }
};

// The room covers rows 10 to 24 and columns 10 to 49, so a distance of 5 around 17,30 reaches rows
// 12 to 22 and columns 25 to 35, all of it inside.
TEST_F(monster_effects_test, ASentMonsterLandsOnFreeFloorWithinTheDistance) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        start_over();
        enter_drawn_level(room);
        // Seeded after the level is drawn, so that the placing and the landing depend on this seed
        // alone.
        rng_set_seed(seed);
        // A neighbour one step east takes up a cell that the search may well draw and must then
        // refuse.
        const int other = place(17, 31);
        const int i = place(17, 30);
        teleport_monster_away(5, i);
        const monster_record& m = monster_pool.records[i];
        // the room all round is free floor, so the first cell drawn off the two monsters is
        // taken, before the search widens
        EXPECT_LE(std::abs(m.row - 17), 5);
        EXPECT_LE(std::abs(m.col - 30), 5);
        EXPECT_FALSE(m.row == 17 && (m.col == 30 || m.col == 31)) << "not where it was, nor onto another monster";
        // Map and record have to change together: the old cell is emptied, the new one holds the
        // index, and the stored distance is worked out again.
        EXPECT_EQ(dungeon.map[17][30].creature_slot, 0);
        EXPECT_EQ(dungeon.map[m.row][m.col].creature_slot, i);
        EXPECT_EQ(m.distance, distance_to_player(m.row, m.col));
        EXPECT_EQ(monster_pool.records[other].col, 31);
    }
}

TEST_F(monster_effects_test, TheSearchWidensUntilItFindsFloor) {
    // the monster on a cell of floor walled in, the nearest other floor two squares west
    enter_drawn_level({"@##############################.#."});
    const int i = place(10, 43);
    // Distance 1 covers columns 42 to 44, where the only floor is the monster's own cell. The
    // search must grow to 2 before it reaches column 41.
    teleport_monster_away(1, i);
    EXPECT_EQ(monster_pool.records[i].row, 10);
    EXPECT_EQ(monster_pool.records[i].col, 41);
}

TEST_F(monster_effects_test, AMonsterWithNowhereToGoStaysWhereItIs) {
    enter_drawn_level({"@."});
    const int i = place(10, 11);
    // Both floor cells are taken, one by the player and one by the monster itself, so the search
    // has to give up rather than widen for ever.
    teleport_monster_away(20, i);
    EXPECT_EQ(monster_pool.records[i].col, 11);
    EXPECT_EQ(dungeon.map[10][11].creature_slot, i);
}

TEST_F(monster_effects_test, RousingWakesEveryoneAndHastensTheSlowNearOnes) {
    enter_drawn_level(corridor);
    const int near_slow = place(10, 15, true);
    const int near_fast = place(10, 16, true);
    const int far = place(10, 45, true);
    // Speeds are set by hand so that the outcome does not hang on the kobold's own. The monsters
    // stand 5, 6 and 35 columns from the player: only the first is both near and slow, and it goes
    // from 1 to 2.
    monster_pool.records[near_slow].speed = 1;
    monster_pool.records[near_fast].speed = 2;
    monster_pool.records[far].speed = 1;
    EXPECT_TRUE(rouse_all_monsters());
    EXPECT_TRUE(message_seen("You hear a sudden stirring in the distance!"));
    for (int i : {near_slow, near_fast, far}) EXPECT_EQ(monster_pool.records[i].sleep, 0);
    EXPECT_EQ(monster_pool.records[near_slow].speed, 2);
    EXPECT_EQ(monster_pool.records[near_fast].speed, 2);
    EXPECT_EQ(monster_pool.records[far].speed, 1) << "more than 20 squares off";

    start_over();
    enter_drawn_level(corridor);
    place(10, 45, true);
    // A lone sleeper 35 columns off is beyond the range for hastening, so the call gives false and
    // no message. The result does not tell whether somebody woke.
    EXPECT_FALSE(rouse_all_monsters());
    EXPECT_FALSE(message_seen("stirring"));
}

} // namespace
