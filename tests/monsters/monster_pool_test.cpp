// The pool of monsters: choosing kinds by depth, placing, stocking, summoning, the final
// monster, compaction and deletion.
#include "monsters/monster_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actions/play_level.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "monsters/monster_checks.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "player/player_stats.h"

namespace {

// The fixed seed is set after the common set-up, so each test starts from the same point in the
// random sequence whatever the set-up has drawn.
struct monster_pool_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        rng_set_seed(31337);
    }
};

const int KOBOLD = kind_named("Kobold");

// The totals are running counts, so the kinds of level n fill the rows from total n-1 up to, but
// not including, total n. This holds only while the kind table is sorted by level; a row out of
// order fails here. Level 0 is the town people, and the final monsters stand after the last total.
// A level without kinds has two equal totals and an empty inner loop.
TEST(MonsterLevelTotals, CountTheLevelledKindsUpToEachLevel) {
    build_monster_level_totals();
    EXPECT_EQ(monster_level_totals[0], TOWN_MONSTER_KIND_COUNT);
    EXPECT_EQ(monster_level_totals[MAX_MONSTER_LEVEL], LEVELLED_MONSTER_KIND_COUNT);
    for (int level = 1; level <= MAX_MONSTER_LEVEL; ++level) {
        // the kinds of exactly this level stand in the rows between the two totals
        for (int k = monster_level_totals[level - 1]; k < monster_level_totals[level]; ++k)
            ASSERT_EQ(monster_kinds[k].level, level) << k;
    }
}

TEST_F(monster_pool_test, RandomKindsKeepToTheirDepth) {
    struct depth_case {
        int depth;
        int lowest_level;  // no kind shallower
        int highest_level; // no kind deeper
    };
    // the town gives town people only; the 1 in 50 deeper kind reaches at most level 40
    const depth_case cases[] = {{0, 0, 0}, {1, 1, 40}, {10, 1, 40}, {40, 1, 40}, {41, 1, 40}, {200, 1, 40}};
    for (auto c : cases) {
        int deeper = 0;
        for (int n = 0; n < 3000; ++n) {
            int kind = random_monster_kind(c.depth);
            ASSERT_GE(kind, 0);
            ASSERT_LT(kind, LEVELLED_MONSTER_KIND_COUNT) << "the final monsters never come by depth";
            int level = monster_kinds[kind].level;
            ASSERT_GE(level, c.lowest_level) << "depth " << c.depth;
            ASSERT_LE(level, c.highest_level) << "depth " << c.depth;
            if (level > c.depth) ++deeper;
        }
        // One in fifty of 3000 draws is 60, and the bounds of 20 and 120 leave wide room for
        // chance. The other depths are left out: the town never goes deeper, and from 40 down no
        // kind lies deeper than the depth itself.
        if (c.depth == 1 || c.depth == 10) {
            // about one in fifty comes from deeper down
            EXPECT_GT(deeper, 20) << "depth " << c.depth;
            EXPECT_LT(deeper, 120) << "depth " << c.depth;
        }
    }
}

TEST_F(monster_pool_test, DepthsBelowFortyChooseAsFortyDoes) {
    for (int depth : {41, 50, 1000}) {
        // Both runs start from one seed, so the 50 kinds agree only if the depth is cut to 40
        // before it can affect a draw. A single extra draw would shift all that follow.
        rng_set_seed(99);
        int at_forty[50];
        for (int& k : at_forty) k = random_monster_kind(40);
        rng_set_seed(99);
        for (int k : at_forty) ASSERT_EQ(random_monster_kind(depth), k) << depth;
    }
}

// At depth 20, levels 6 to 14 count for neither side. The factor of two asks for a clear lean and
// does not pin the exact spread.
TEST_F(monster_pool_test, RandomKindsLeanTowardsTheDeepEnd) {
    int shallow = 0, deep = 0;
    for (int n = 0; n < 4000; ++n) {
        int level = monster_kinds[random_monster_kind(20)].level;
        if (level <= 5) ++shallow;
        if (level >= 15) ++deep;
    }
    EXPECT_GT(deep, shallow * 2);
}

TEST_F(monster_pool_test, PlacedMonsterTakesTheNextRecordAndItsCell) {
    enter_drawn_level(big_lit_room);
    // Has to be set before the placing, because the record's speed is worked out when the monster
    // is put down: the kind's speed less 10, plus the player's class.
    player.speed_class = 1; // a slow player: monsters are a step faster than their kind
    ASSERT_TRUE(put_monster(15, 20, KOBOLD, false));
    ASSERT_EQ(monster_pool.free_index, 3);
    const monster_record& m = monster_pool.records[2];
    EXPECT_EQ(dungeon.map[15][20].creature_slot, 2);
    EXPECT_EQ(m.kind, KOBOLD);
    EXPECT_EQ(m.row, 15);
    EXPECT_EQ(m.col, 20);
    EXPECT_EQ(m.speed, monster_kinds[KOBOLD].speed - 10 + 1);
    EXPECT_EQ(m.distance, grid_distance(dungeon.player_row, dungeon.player_col, 15, 20));
    EXPECT_EQ(m.sleep, 0);
    // Placing does not decide whether the player sees the monster, so even in a lit room it starts
    // unseen.
    EXPECT_EQ(m.visible, 0);
    const monster_dice dice = monster_kinds[KOBOLD].hit_dice;
    EXPECT_GE(m.hp, dice.count);
    EXPECT_LE(m.hp, dice.count * dice.sides);
}

TEST_F(monster_pool_test, SleepAndHitPointsFollowTheKind) {
    enter_drawn_level(big_lit_room);
    const int golem = kind_named("Clay Golem"); // always at its maximum hit points
    // This check and the one on the shrieker guard the kind table: if either kind changed there,
    // the test would stop here instead of failing later for an unclear reason.
    ASSERT_NE(monster_kinds[golem].defense_flags & DEFENSE_MAX_HIT_POINTS, 0);
    const int shrieker = kind_named("Shrieker Mushroom patch"); // never sleeps
    ASSERT_EQ(monster_kinds[shrieker].sleep_value, 0);
    const int s = monster_kinds[KOBOLD].sleep_value;
    for (int n = 0; n < 40; ++n) {
        put_monster(12, 1 + n % 40, KOBOLD, true);
        const monster_record& kobold = monster_pool.records[monster_pool.free_index - 1];
        // The bounds are those of 2s plus a roll of 1 to 10s. With s = 10 that would be 21 to 120.
        EXPECT_GE(kobold.sleep, 2 * s + 1);
        EXPECT_LE(kobold.sleep, 12 * s);
        // Taking each kobold away again leaves the pool empty, which is why the golem, the
        // shrieker and the last kobold below are records 2, 3 and 4.
        remove_monster(monster_pool.free_index - 1);
    }
    put_monster(13, 5, golem, true);
    EXPECT_EQ(monster_pool.records[2].hp, monster_kinds[golem].hit_dice.count * monster_kinds[golem].hit_dice.sides);
    put_monster(13, 6, shrieker, true);
    EXPECT_EQ(monster_pool.records[3].sleep, 0) << "a kind that never sleeps is placed awake";
    put_monster(13, 7, KOBOLD, false);
    EXPECT_EQ(monster_pool.records[4].sleep, 0);
}

TEST_F(monster_pool_test, SpawnedMonstersStandFarEnoughOnFreeFloor) {
    enter_drawn_level(big_lit_room);
    dungeon.level = 5;
    spawn_monsters(30, 6, false);
    // The first monster is record 2, so 30 placed monsters fill records 2 to 31 and the next free
    // one is 32. Fewer would mean that some found no cell.
    EXPECT_EQ(monster_pool.free_index, 32);
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i)
        EXPECT_GT(grid_distance(dungeon.player_row, dungeon.player_col, monster_pool.records[i].row, monster_pool.records[i].col), 6);
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_pool_test, ADragonPutsTheRestOfItsBatchToSleep) {
    enter_drawn_level(big_lit_room);
    dungeon.level = 40;
    int batches_with_a_dragon = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // The map has marks of its own, so emptying the pool is not enough: cells left over from
        // the last batch would look taken. Only marks from FIRST_MONSTER_INDEX up are cleared,
        // which spares any lower mark.
        clear_monster_pool();
        for (int y = 10; y <= 20; ++y)
            for (int x = 10; x <= 50; ++x)
                if (dungeon.map[y][x].creature_slot >= FIRST_MONSTER_INDEX) dungeon.map[y][x].creature_slot = 0;
        rng_set_seed(seed);
        spawn_monsters(12, 0, false);
        bool dragon_seen = false;
        for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
            const monster_record& m = monster_pool.records[i];
            const monster_kind& k = monster_kinds[m.kind];
            const bool dragon = k.symbol == 'd' || k.symbol == 'D';
            // Set before the sleep is compared, so the first dragon itself must already be asleep.
            // The loop relies on records standing in the order they were placed.
            if (dragon) dragon_seen = true;
            // A kind that never sleeps is awake on either side of the dragon and proves nothing.
            if (k.sleep_value == 0) continue;
            EXPECT_EQ(m.sleep > 0, dragon_seen) << "seed " << seed << " monster " << i << " " << k.name;
        }
        if (dragon_seen) ++batches_with_a_dragon;
    }
    // Without enough dragons among the 60 batches the loop above would pass without having tested
    // the rule.
    EXPECT_GT(batches_with_a_dragon, 5);
}

TEST_F(monster_pool_test, SearchesForAFreeCellEndOnAFullLevel) {
    // nothing but the player's cell is floor: no monster can be placed anywhere
    enter_drawn_level({"@"});
    dungeon.level = 60;
    // Both calls have to stop after a limited search; one that insisted on a free cell would never
    // come back.
    spawn_monsters(5, 0, false);
    put_winning_monster();
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX);
}

TEST_F(monster_pool_test, SummonedMonsterLandsNextToThePoint) {
    enter_drawn_level(big_lit_room);
    dungeon.level = 3;
    for (int n = 0; n < 20; ++n) {
        // summon_near changes y and x to the cell where the monster landed, so each round needs
        // fresh copies of the point 15,30.
        int y = 15;
        int x = 30;
        // Only nine cells lie within one step of the point, so at most nine of the twenty calls
        // can succeed and later ones must fail. The check after the loop asks for at least six.
        if (!summon_near(y, x, false)) continue;
        EXPECT_LE(std::abs(y - 15), 1);
        EXPECT_LE(std::abs(x - 30), 1);
        const monster_record& m = monster_pool.records[monster_pool.free_index - 1];
        EXPECT_EQ(m.row, y);
        EXPECT_EQ(m.col, x);
    }
    EXPECT_GT(monster_pool.free_index, FIRST_MONSTER_INDEX + 5);
    EXPECT_EQ(monster_pool_problem(), "");

    // a point walled in all round has no room
    int y = 5;
    int x = 100;
    const int before = monster_pool.free_index;
    EXPECT_FALSE(summon_near(y, x, false));
    EXPECT_EQ(monster_pool.free_index, before);
}

TEST_F(monster_pool_test, SummonedUndeadAreUndeadAndAwake) {
    enter_drawn_level(big_lit_room);
    for (int n = 0; n < 10; ++n) {
        int y = 15;
        // Points three columns apart, from 10 to 37, keep the summoned from crowding one another
        // out, so every call can be required to succeed.
        int x = 10 + 3 * n;
        ASSERT_TRUE(summon_undead_near(y, x));
        const monster_record& m = monster_pool.records[monster_pool.free_index - 1];
        EXPECT_NE(monster_kinds[m.kind].defense_flags & DEFENSE_UNDEAD, 0) << monster_kinds[m.kind].name;
        EXPECT_LT(m.kind, LEVELLED_MONSTER_KIND_COUNT);
        EXPECT_EQ(m.sleep, 0);
    }
}

TEST_F(monster_pool_test, FinalMonsterComesAwakeAndFarUnlessTheGameIsWon) {
    // a long hall: the far end lies more than 20 cells away
    enter_drawn_level({"@RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"});
    put_winning_monster();
    ASSERT_EQ(monster_pool.free_index, 3);
    const monster_record& m = monster_pool.records[2];
    // Either of the two final monsters may come, so the test accepts both.
    EXPECT_TRUE(m.kind == MONSTER_EVIL_IGGY || m.kind == MONSTER_BALROG);
    EXPECT_GT(grid_distance(dungeon.player_row, dungeon.player_col, m.row, m.col), 20);
    EXPECT_EQ(m.sleep, 0);

    clear_monster_pool();
    dungeon.map[m.row][m.col].creature_slot = 0;
    // Emptying the pool and the cell first makes the won game the only reason left for nothing to
    // be placed.
    character.game_won = 1;
    put_winning_monster();
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX);
}

// Fills the pool with monsters of the kind, all over the room but off the player's row.
void fill_pool(int kind) {
    // Both loops watch the pool, because one more put_monster on a full pool would start a
    // compaction instead of stopping. The 10 rows of 41 columns offer 410 cells. Row 10 stays
    // empty so that the tests can still place a monster at 10,11.
    for (int y = 11; y <= 20 && monster_pool.free_index < MONSTER_POOL_SIZE; ++y)
        for (int x = 10; x <= 50 && monster_pool.free_index < MONSTER_POOL_SIZE; ++x) put_monster(y, x, kind, false);
}

TEST_F(monster_pool_test, FullPoolIsCompactedToMakeRoom) {
    enter_drawn_level(big_lit_room);
    fill_pool(KOBOLD);
    ASSERT_EQ(monster_pool.free_index, MONSTER_POOL_SIZE);
    // The pool is full, so put_monster must compact it first and then use the record at the new
    // end. How many kobolds go is left to chance, hence only an upper bound on the count.
    EXPECT_TRUE(put_monster(10, 11, KOBOLD, false));
    EXPECT_TRUE(message_seen("Compacting monsters..."));
    EXPECT_LE(monster_pool.free_index, MONSTER_POOL_SIZE);
    EXPECT_EQ(dungeon.map[10][11].creature_slot, monster_pool.free_index - 1);
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_pool_test, CompactionNeverTakesTheWinningMonster) {
    enter_drawn_level(big_lit_room);
    fill_pool(MONSTER_BALROG);
    // Every record is a Balrog, without whose death the game could not be won, so none may go. The
    // placing that follows must then fail and leave the pool as it was.
    EXPECT_FALSE(reclaim_monster_slots());
    EXPECT_FALSE(put_monster(10, 11, KOBOLD, false)) << "nothing could be freed, so nothing is placed";
    EXPECT_EQ(monster_pool.free_index, MONSTER_POOL_SIZE);
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_pool_test, CompactionDuringATurnSkipsTheDeadAndMarksTheRest) {
    enter_drawn_level(big_lit_room);
    fill_pool(KOBOLD);
    // record 5 died earlier this turn; the final monster has since stepped onto its cell
    const int dead_y = monster_pool.records[5].row;
    const int dead_x = monster_pool.records[5].col;
    // With the last record acting, a removal would shift records the turn has yet to reach, so
    // compaction may only mark its victims and frees no record at once.
    monster_pool.active_index = MONSTER_POOL_SIZE - 1; // every record is at or below the acting one
    mark_monster_dead(5);
    const int balrog = 6;
    // Moves the Balrog by hand: its old cell is emptied, then its record and the dead one's cell
    // are made to point at each other. Record 5 still holds the same row and column, so clearing
    // that cell again would wipe the Balrog off the map.
    dungeon.map[monster_pool.records[balrog].row][monster_pool.records[balrog].col].creature_slot = 0;
    monster_pool.records[balrog].kind = MONSTER_BALROG;
    monster_pool.records[balrog].row = static_cast<uint8_t>(dead_y);
    monster_pool.records[balrog].col = static_cast<uint8_t>(dead_x);
    dungeon.map[dead_y][dead_x].creature_slot = balrog;
    // Set after record 5 was marked, so that its death is not part of the sum. If 40 more are
    // marked the count must read 160; 159 would mean record 5 was counted twice.
    monster_pool.multiplied_count = 200;

    EXPECT_FALSE(reclaim_monster_slots()) << "records at or below the acting one are only marked";
    int marked = 0;
    for (int i = FIRST_MONSTER_INDEX; i < MONSTER_POOL_SIZE; ++i)
        if (i != 5 && monster_pool.records[i].hp < 0) ++marked;
    EXPECT_GT(marked, 0);
    EXPECT_EQ(monster_pool.multiplied_count, 200 - marked) << "the dead record was not counted again";
    EXPECT_EQ(dungeon.map[dead_y][dead_x].creature_slot, balrog) << "the dead record's old cell is the Balrog's";
    EXPECT_GE(monster_pool.records[balrog].hp, 0);
    monster_pool.active_index = -1;
}

TEST_F(monster_pool_test, RemovalMovesTheLastRecordIntoTheGap) {
    enter_drawn_level(big_lit_room);
    for (int x = 11; x <= 14; ++x) put_monster(15, x, KOBOLD, false); // records 2..5
    monster_pool.multiplied_count = 1;
    // Records 2 to 5 stand in columns 11 to 14. Removing 3 empties column 12 and moves record 5
    // down to 3, and the map cell in column 14 must follow. An index of 5 held from before no
    // longer names a monster.
    remove_monster(3);
    EXPECT_EQ(monster_pool.free_index, 5);
    EXPECT_EQ(dungeon.map[15][12].creature_slot, 0);
    EXPECT_EQ(monster_pool.records[3].col, 14) << "the last record took the freed place";
    EXPECT_EQ(dungeon.map[15][14].creature_slot, 3);
    EXPECT_EQ(monster_pool.multiplied_count, 0);
    remove_monster(4); // the last one: nothing moves
    EXPECT_EQ(monster_pool.free_index, 4);
    EXPECT_EQ(monster_pool.multiplied_count, 0) << "never below 0";
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_pool_test, MarkedMonsterKeepsItsRecordWithoutACell) {
    enter_drawn_level(big_lit_room);
    for (int x = 11; x <= 13; ++x) put_monster(15, x, KOBOLD, false); // records 2..4
    // Marking takes the monster off the map and sets its hit points to -1 but moves no record, so
    // indexes stay good until remove_dead_monster closes the gap. Then record 4, from column 13,
    // becomes record 2.
    mark_monster_dead(2);
    EXPECT_EQ(monster_pool.records[2].hp, -1);
    EXPECT_EQ(dungeon.map[15][11].creature_slot, 0);
    EXPECT_EQ(monster_pool.free_index, 5);
    remove_dead_monster(2);
    EXPECT_EQ(monster_pool.free_index, 4);
    EXPECT_EQ(monster_pool.records[2].col, 13);
    EXPECT_EQ(dungeon.map[15][13].creature_slot, 2);
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_pool_test, DeletionRemovesWhatHasActedAndMarksTheRest) {
    enter_drawn_level(big_lit_room);
    for (int x = 11; x <= 15; ++x) put_monster(15, x, KOBOLD, false); // records 2..6
    // Records above the acting one have had their turn, so the last record can fill a gap there
    // without harm. Moved to a place at or below the acting one, it could act a second time, so
    // those dead are only marked.
    monster_pool.active_index = 4;
    delete_monster(5); // above the acting one: gone at once
    EXPECT_EQ(monster_pool.free_index, 6);
    delete_monster(3); // below: marked
    EXPECT_EQ(monster_pool.records[3].hp, -1);
    EXPECT_EQ(monster_pool.free_index, 6);
    delete_monster(4); // the acting one itself is marked
    EXPECT_EQ(monster_pool.records[4].hp, -1);
    monster_pool.active_index = -1;
}

TEST_F(monster_pool_test, HealingStopsAtTheWidestHitPoints) {
    enter_drawn_level(big_lit_room);
    put_monster(15, 11, KOBOLD, false);
    // 32700 + 500 is 33200, which in 16 signed bits would turn into -32336.
    monster_pool.records[2].hp = 32700;
    heal_monster(2, 500);
    EXPECT_EQ(monster_pool.records[2].hp, MAX_MONSTER_HP) << "a wrap would make it read as dead";
    monster_pool.records[2].hp = -1;
    // A marked monster has no cell on the map any more, so healing it back above 0 would leave a
    // living monster that stands nowhere.
    heal_monster(2, 50);
    EXPECT_EQ(monster_pool.records[2].hp, -1) << "the dead stay dead";
}

TEST_F(monster_pool_test, MonsterSpeedsFollowThePlayersSpeed) {
    enter_drawn_level(big_lit_room);
    put_monster(15, 11, KOBOLD, false);
    put_monster(15, 12, MONSTER_BALROG, false);
    // The kobold goes from 1 to 2 and the Balrog from 3 to 4: a change in the player's speed is
    // added to monsters already placed, not only to new ones. The -2 below then brings them to 0
    // and 2.
    search_mode_on(); // one step slower: the monsters are one step faster
    EXPECT_EQ(monster_pool.records[2].speed, 2);
    EXPECT_EQ(monster_pool.records[3].speed, 4);
    adjust_player_speed(-2);
    EXPECT_EQ(monster_pool.records[2].speed, 0);
    EXPECT_EQ(monster_pool.records[3].speed, 2);
}

TEST_F(monster_pool_test, MonstersAreNamedOnlyWhenSeen) {
    enter_drawn_level(big_lit_room);
    put_monster(15, 11, KOBOLD, false);
    char name[80];
    // The second argument asks for a capital letter, for use at the start of a sentence. The
    // monster is unseen as placed, so only a pronoun is given until the visible mark is set.
    monster_name(2, true, name, sizeof name);
    EXPECT_STREQ(name, "It");
    monster_name(2, false, name, sizeof name);
    EXPECT_STREQ(name, "it");
    monster_pool.records[2].visible = 1;
    monster_name(2, true, name, sizeof name);
    EXPECT_STREQ(name, "The Kobold");
    monster_name(2, false, name, sizeof name);
    EXPECT_STREQ(name, "the Kobold");
}

} // namespace
