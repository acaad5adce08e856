// Each monster's turn: how often it acts, waking, stuns, breeding, rock, confusion, doors,
// runes, trampling and picking up, and what the player sees of it.
#include "monsters/monster_turn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/keyboard.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/turn_loop.h"
#include "items/item_pool.h"
#include "levels/level_generator.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "player/character_state.h"

namespace {

const int KOBOLD = kind_named("Kobold");
const int PURPLE_WORM = kind_named("Giant Purple Worm"); // tramples the weaker
const int NOVICE_ROGUE = kind_named("Novice Rogue");     // picks things up
const int BLACK_ANT = kind_named("Giant Black Ant");     // cannot open doors
const int SKELETON_KOBOLD = kind_named("Skeleton Kobold");
const int FLOATING_EYE = kind_named("Floating Eye");
const int WHITE_LOUSE = kind_named("Giant White Louse");
const int RED_DRAGON = kind_named("Ancient Red Dragon");
const int UMBER_HULK = kind_named("Umber Hulk"); // passes walls

// A long dark corridor with the player at its west end.
const std::initializer_list<const char*> corridor = {"@..............................."};

struct monster_turn_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        rng_set_seed(2718);
        player.stealth_skill = 3;
    }

    // An awake monster of the kind; its record index.
    int place(int y, int x, int kind) {
        EXPECT_TRUE(put_monster(y, x, kind, false)) << y << "," << x;
        return monster_pool.free_index - 1;
    }

    // One game turn of the monsters alone.
    void monsters_act() {
        turn_state.game_turn += 1;
        process_monsters(true);
    }

    // The big room, every cell of it lit.
    void enter_big_room() {
        enter_drawn_level(big_lit_room);
        for (int y = 10; y <= 20; ++y)
            for (int x = 10; x <= 50; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    }

    // One move of monster i outside the turn loop, acting as the loop would set it.
    void one_move(int i) {
        uint32_t learnt = 0;
        monster_pool.active_index = i;
        monster_turn(i, learnt);
        monster_pool.active_index = -1;
    }
};

TEST_F(monster_turn_test, MovesHeadStraightForThePlayerFirst) {
    struct moves_case {
        int dy, dx; // the monster's place less the player's
        int expected[5];
    };
    // the first heads for the player: diagonal unless one distance is more than twice the
    // other; the rest from the table, by which side of the player the monster is
    const moves_case cases[] = {
        {-4, -1, {2, 3, 1, 6, 4}}, // above, a little left: down, then down-right (dx < 0)
        {-4, 1, {2, 1, 3, 4, 6}},  // above, a little right
        {4, -1, {8, 9, 7, 6, 4}},  // below, a little left: up, then up-right
        {4, 1, {8, 7, 9, 4, 6}},
        {-1, -4, {6, 3, 9, 2, 8}}, // left, a little above (dy < 0): right, then down-right
        {1, -4, {6, 9, 3, 8, 2}},
        {-1, 4, {4, 1, 7, 2, 8}},  // right, a little above
        {1, 4, {4, 7, 1, 8, 2}},
        {-3, -2, {3, 2, 6, 1, 9}}, // up-left, taller than wide
        {-2, -3, {3, 6, 2, 9, 1}}, // up-left, wide
        {3, 3, {7, 4, 8, 1, 9}},   // down-right, square counts as wide
        {3, 2, {7, 8, 4, 9, 1}},
        {2, -3, {9, 6, 8, 3, 7}},
        {3, -2, {9, 8, 6, 7, 3}},
        {-2, 3, {1, 4, 2, 7, 3}},
        {-3, 2, {1, 2, 4, 3, 7}},
    };
    enter_big_room();
    for (auto c : cases) {
        clear_monster_pool();
        monster_pool.records[2].row = static_cast<uint8_t>(dungeon.player_row + c.dy);
        monster_pool.records[2].col = static_cast<uint8_t>(dungeon.player_col + c.dx);
        monster_pool.free_index = 3;
        move_list moves = get_moves(2);
        ASSERT_EQ(moves.count, 5);
        for (int n = 0; n < 5; ++n) EXPECT_EQ(moves.directions[n], c.expected[n]) << c.dy << "," << c.dx << " #" << n;
    }
}

TEST_F(monster_turn_test, MovesPerGameTurnFollowSpeed) {
    struct speed_case {
        int speed;
        bool resting;
        int game_turn; // the turn about to be played
        int steps;
    };
    // above 0, that many moves (one while the player rests); at 0 and below, one move on the
    // turns divisible by 2 - speed
    const speed_case cases[] = {
        {1, false, 7, 1}, {3, false, 7, 3}, {3, true, 7, 1}, {0, false, 8, 1},
        {0, false, 9, 0}, {-1, false, 9, 1}, {-1, false, 10, 0}, {-1, false, 11, 0}, {-4, false, 12, 1},
    };
    for (auto c : cases) {
        start_over();
        rng_set_seed(5);
        enter_drawn_level(corridor);
        int i = place(10, 25, KOBOLD);
        monster_pool.records[i].speed = static_cast<int16_t>(c.speed);
        player.rest_turns = c.resting ? 50 : 0;
        turn_state.game_turn = c.game_turn - 1;
        monsters_act();
        EXPECT_EQ(25 - monster_pool.records[i].col, c.steps) << "speed " << c.speed << " turn " << c.game_turn;
    }
}

TEST_F(monster_turn_test, MonstersFarOutOfSightDoNothing) {
    enter_drawn_level(corridor);
    int i = place(10, 10 + monster_kinds[KOBOLD].notice_range + 1, KOBOLD);
    for (int n = 0; n < 20; ++n) monsters_act();
    EXPECT_EQ(monster_pool.records[i].col, 10 + monster_kinds[KOBOLD].notice_range + 1);
}

TEST_F(monster_turn_test, SleepersWakeAgainstThePlayersStealth) {
    struct stealth_case {
        int stealth;
        bool aggravates;
        bool wakes; // within 50 turns
    };
    const stealth_case cases[] = {{0, false, true}, {3, false, true}, {29, false, false}, {40, false, false}, {40, true, true}};
    for (auto c : cases) {
        start_over();
        rng_set_seed(17);
        enter_drawn_level(corridor);
        player.stealth_skill = static_cast<int16_t>(c.stealth);
        player.aggravates_monsters = c.aggravates ? 1 : 0;
        int i = place(10, 15, KOBOLD);
        monster_pool.records[i].sleep = 30;
        int turns = 0;
        while (monster_pool.records[i].sleep > 0 && turns < 50) {
            monsters_act();
            ++turns;
        }
        EXPECT_EQ(monster_pool.records[i].sleep == 0, c.wakes) << "stealth " << c.stealth;
        if (c.aggravates) {
            EXPECT_EQ(turns, 1) << "an aggravating player wakes it at once";
        }
    }
}

TEST_F(monster_turn_test, StunnedMonsterRecoversAndGlares) {
    enter_big_room();
    int i = place(15, 30, KOBOLD);
    update_all_monsters();
    ASSERT_EQ(monster_pool.records[i].visible, 1);
    monster_pool.records[i].stunned = 2;
    monsters_act();
    EXPECT_EQ(monster_pool.records[i].stunned, 1);
    EXPECT_EQ(monster_pool.records[i].row, 15) << "a stunned monster does not move";
    monsters_act();
    EXPECT_EQ(monster_pool.records[i].stunned, 0);
    EXPECT_TRUE(message_seen("The Kobold recovers and glares at you."));
    EXPECT_EQ(monster_pool.records[i].row, 14) << "it moves again in the same move it recovers";
}

// How often a lone louse (or one among `neighbours` floating eyes) breeds in one move.
int breedings_in(int trials, int neighbours) {
    int bred = 0;
    for (int n = 0; n < trials; ++n) {
        clear_monster_pool();
        for (int y = 11; y <= 20; ++y)
            for (int x = 10; x <= 50; ++x) dungeon.map[y][x].creature_slot = 0;
        int louse = FIRST_MONSTER_INDEX;
        put_monster(16, 30, WHITE_LOUSE, false);
        for (int e = 0; e < neighbours; ++e) put_monster(15, 29 + e, FLOATING_EYE, false);
        monster_pool.multiplied_count = 0;
        uint32_t learnt = 0;
        monster_pool.active_index = louse;
        monster_turn(louse, learnt);
        monster_pool.active_index = -1;
        if (monster_pool.multiplied_count > 0) ++bred;
    }
    return bred;
}

TEST_F(monster_turn_test, BreedersBreedLessInACrowd) {
    enter_big_room();
    // alone: 1 in 7; with two more in its block (three counting itself): 1 in 21
    EXPECT_NEAR(breedings_in(7000, 0), 1000, 150);
    EXPECT_NEAR(breedings_in(21000, 2), 1000, 150);
    EXPECT_EQ(breedings_in(2000, 3), 0) << "four in the block: no room to breed";
}

TEST_F(monster_turn_test, BreedingStopsWhenTheLevelIsOverrunOrThePlayerRestsOffTheBeat) {
    // the lice have a room of their own, out of the player's sight and reach
    enter_drawn_level({"@", "", "", "rrrrr", "rrrrr", "rrrrr"});
    int louse = place(14, 12, WHITE_LOUSE);
    struct breed_case {
        int multiplied;
        int rest_turns;
        bool may_breed;
    };
    const breed_case cases[] = {{75, 0, true}, {76, 0, false}, {0, 7, true}, {0, 8, false}, {0, -14, true}, {0, -13, false}};
    for (auto c : cases) {
        player.rest_turns = static_cast<int16_t>(c.rest_turns);
        int bred = 0;
        for (int n = 0; n < 300; ++n) {
            monster_pool.multiplied_count = static_cast<int16_t>(c.multiplied);
            int before = monster_pool.free_index;
            one_move(louse);
            if (monster_pool.free_index > before) {
                ++bred;
                remove_monster(monster_pool.free_index - 1);
            }
        }
        EXPECT_EQ(bred > 0, c.may_breed) << "bred " << c.multiplied << ", resting " << c.rest_turns;
    }
}

TEST_F(monster_turn_test, EntombedMonsterDiesScreamingOnlyOnce) {
    enter_drawn_level(corridor);
    int i = place(5, 40, KOBOLD); // deep inside the granite
    monster_pool.records[i].hp = 5;
    monster_pool.records[i].speed = 3; // three moves a turn, but the first one kills it
    monsters_act();
    EXPECT_EQ(message_count("You hear a scream muffled by rock!"), 1);
    EXPECT_EQ(message_count("A creature digs itself out from the rock!"), 0);
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX);
    EXPECT_EQ(dungeon.map[5][40].creature_slot, 0);
    EXPECT_EQ(player.experience, monster_kinds[KOBOLD].exp_value) << "5 x level 1 / player level 1";
}

TEST_F(monster_turn_test, BreederCompactedAwayForItsYoungMovesNoMore) {
    // a full pool of sound sleepers below a louse: its young need a record, and as every
    // record is at or below the breeding one, compaction can only mark them, the louse too
    enter_big_room();
    player.stealth_skill = 40;
    for (int y = 11; y <= 20; ++y)
        for (int x = 10; x <= 50 && monster_pool.free_index < MONSTER_POOL_SIZE - 1; ++x)
            if (put_monster(y, x, KOBOLD, false)) monster_pool.records[monster_pool.free_index - 1].sleep = 30000;
    int louse = place(15, 30, WHITE_LOUSE); // the sleepers fill the rows 11 to 13
    ASSERT_EQ(louse, MONSTER_POOL_SIZE - 1);
    for (int move = 0; move < 500 && monster_pool.records[louse].hp >= 0; ++move) {
        const int row = monster_pool.records[louse].row;
        const int col = monster_pool.records[louse].col;
        one_move(louse);
        if (monster_pool.records[louse].hp < 0) {
            EXPECT_TRUE(message_seen("Compacting monsters..."));
            EXPECT_EQ(monster_pool.records[louse].row, row) << "marked dead, it took no step";
            EXPECT_EQ(monster_pool.records[louse].col, col) << "marked dead, it took no step";
        }
    }
    EXPECT_LT(monster_pool.records[louse].hp, 0);
    // the walk clears away every record compaction marked
    monsters_act();
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_turn_test, EntombedMonsterThatSurvivesDigsOut) {
    enter_drawn_level(corridor);
    int i = place(5, 40, KOBOLD);
    monster_pool.records[i].hp = 30000;
    monsters_act();
    EXPECT_TRUE(message_seen("A creature digs itself out from the rock!"));
    EXPECT_LT(monster_pool.records[i].hp, 30000 - 7);
    EXPECT_EQ(dungeon.map[5][40].floor_type, FLOOR_CORRIDOR) << "the rock it dug through is floor";
    monsters_act();
    EXPECT_EQ(message_count("A creature digs itself out from the rock!"), 1) << "once out, it stays out";
}

TEST_F(monster_turn_test, EntombedMonsterStepsOutWhereItCan) {
    enter_drawn_level(corridor);
    int i = place(9, 20, KOBOLD); // in the wall above the corridor
    const int hp = monster_pool.records[i].hp;
    one_move(i);
    EXPECT_EQ(monster_pool.records[i].row, 10);
    EXPECT_EQ(monster_pool.records[i].hp, hp);
    EXPECT_EQ(dungeon.map[9][20].creature_slot, 0);
}

TEST_F(monster_turn_test, ConfusedUndeadFleesAndOthersStagger) {
    enter_big_room();
    int skeleton = place(14, 30, SKELETON_KOBOLD);
    monster_pool.records[skeleton].confused = 3;
    one_move(skeleton);
    EXPECT_EQ(monster_pool.records[skeleton].row, 15) << "straight away from the player";
    EXPECT_EQ(monster_pool.records[skeleton].col, 30);
    EXPECT_EQ(monster_pool.records[skeleton].confused, 2);

    // a confused eye neither moves nor strikes
    int eye = place(11, 30, FLOATING_EYE);
    monster_pool.records[eye].confused = 1;
    one_move(eye);
    EXPECT_EQ(monster_pool.records[eye].row, 11);
    EXPECT_EQ(monster_pool.records[eye].confused, 0);
}

TEST_F(monster_turn_test, RuneOfProtectionHoldsAgainstTheWeak) {
    enter_drawn_level({"@."});
    place_new_item(dungeon.player_row, dungeon.player_col, KIND_RUNE_OF_PROTECTION);
    int eye = place(10, 11, FLOATING_EYE);
    for (int n = 0; n < 200; ++n) one_move(eye);
    EXPECT_NE(dungeon.map[dungeon.player_row][dungeon.player_col].item_slot, 0) << "a level-1 kind never breaks it";
    EXPECT_EQ(monster_pool.records[eye].col, 11);
}

TEST_F(monster_turn_test, AMagicOnlyKindBesideThePlayerIsSeenToNeverStrike) {
    const int QUYLTHULG = kind_named("Quylthulg");
    enter_drawn_level({"@..."});
    const int far = place(10, 13, QUYLTHULG);
    one_move(far);
    EXPECT_EQ(monster_memory[QUYLTHULG].blow_counts[0], 0) << "only next to the player";
    const int near = place(10, 11, QUYLTHULG);
    for (int n = 0; n < 20; ++n) one_move(near);
    EXPECT_EQ(monster_memory[QUYLTHULG].blow_counts[0], 20);
    EXPECT_FALSE(monster_memory[QUYLTHULG].learnt_move_flags & MOVE_MAGIC_ONLY);
    one_move(near);
    EXPECT_TRUE(monster_memory[QUYLTHULG].learnt_move_flags & MOVE_MAGIC_ONLY) << "once its count passes 20";
    EXPECT_EQ(player.current_hit_points, player.max_hit_points);
}

TEST_F(monster_turn_test, DeepMonsterBreaksTheRuneUnderThePlayer) {
    enter_drawn_level({"@."});
    place_new_item(dungeon.player_row, dungeon.player_col, KIND_RUNE_OF_PROTECTION);
    int dragon = place(10, 11, RED_DRAGON);
    int moves = 0;
    while (dungeon.map[dungeon.player_row][dungeon.player_col].item_slot != 0 && moves < 5000) {
        one_move(dragon);
        ++moves;
    }
    EXPECT_EQ(dungeon.map[dungeon.player_row][dungeon.player_col].item_slot, 0);
    EXPECT_TRUE(message_seen("The rune of protection is broken!"));
    EXPECT_GT(moves, 1) << "about one move in 75";
    EXPECT_EQ(monster_pool.records[dragon].col, 11) << "it strikes from where it stands";
}

// A monster east of a door in a corridor, the player west of it; the door's item record.
item_record& door_between(int kind, int lock, int& monster) {
    enter_drawn_level({"@....+...."});
    item_record& door = item_pool.records[dungeon.map[10][15].item_slot];
    door.p1 = static_cast<int16_t>(lock);
    put_monster(10, 16, kind, false);
    monster = monster_pool.free_index - 1;
    monster_pool.records[monster].hp = 1000; // strong enough for any lock
    return door;
}

TEST_F(monster_turn_test, LockedDoorIsNeverOpenedInTheTurnItIsUnlocked) {
    int kobold;
    item_record& door = door_between(KOBOLD, 15, kobold);
    int unlocked_in = -1;
    for (int n = 0; n < 50 && door.tval == TV_CLOSED_DOOR; ++n) {
        const int lock_before = door.p1;
        one_move(kobold);
        if (lock_before > 0 && door.p1 == 0) {
            unlocked_in = n;
            EXPECT_EQ(door.tval, TV_CLOSED_DOOR) << "unlocked, still closed";
            EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_BLOCKED);
        }
        EXPECT_EQ(monster_pool.records[kobold].col, 16) << "working at a door, it stays";
    }
    ASSERT_GE(unlocked_in, 0);
    EXPECT_EQ(door.tval, TV_OPEN_DOOR);
    EXPECT_EQ(door.p1, 0);
    EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_CORRIDOR);
    one_move(kobold);
    EXPECT_EQ(monster_pool.records[kobold].col, 15) << "then it walks through";
}

TEST_F(monster_turn_test, StuckDoorsAreForcedAndClosedDoorsBashedOpen) {
    struct door_case {
        int kind;
        int lock;
    };
    // an opener forces a stuck door; a kind that cannot open doors bashes a closed one
    const door_case cases[] = {{KOBOLD, -15}, {BLACK_ANT, 0}, {BLACK_ANT, 12}};
    for (auto c : cases) {
        start_over();
        rng_set_seed(8);
        int monster;
        item_record& door = door_between(c.kind, c.lock, monster);
        for (int n = 0; n < 100 && door.tval == TV_CLOSED_DOOR; ++n) one_move(monster);
        EXPECT_EQ(door.tval, TV_OPEN_DOOR) << monster_kinds[c.kind].name << " " << c.lock;
        EXPECT_TRUE(door.p1 == 0 || door.p1 == -1) << "forced doors may be broken";
        EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_CORRIDOR);
        EXPECT_TRUE(message_seen("You hear a door burst open!"));
    }
}

TEST_F(monster_turn_test, SecretDoorsOpenOnlyForOpeners) {
    int kobold;
    item_record& door = door_between(KOBOLD, 0, kobold);
    copy_item_kind(door, KIND_SECRET_DOOR);
    one_move(kobold);
    EXPECT_EQ(door.tval, TV_OPEN_DOOR) << "found and opened at once";

    start_over();
    int ant;
    item_record& hidden = door_between(BLACK_ANT, 0, ant);
    copy_item_kind(hidden, KIND_SECRET_DOOR);
    for (int n = 0; n < 30; ++n) one_move(ant);
    EXPECT_EQ(hidden.tval, TV_SECRET_DOOR) << "to an ant it is rock";
    EXPECT_FALSE(message_seen("You hear a door burst open!"));
}

TEST_F(monster_turn_test, TramplerKillsTheWeakerWithoutAnyoneActingTwice) {
    // the worm (index 3) acts first and tramples the sleeping kobold (index 2) in its way;
    // the kobold is only marked, and removing it later moves the worm's record down to 2,
    // where the walk must not let it act again
    for (bool worm_first : {true, false}) {
        start_over();
        rng_set_seed(3);
        enter_drawn_level(corridor);
        player.stealth_skill = 40; // the kobold sleeps on
        int kobold, worm;
        if (worm_first) {
            kobold = place(10, 20, KOBOLD);
            worm = place(10, 21, PURPLE_WORM);
        } else {
            worm = place(10, 21, PURPLE_WORM);
            kobold = place(10, 20, KOBOLD);
        }
        monster_pool.records[kobold].sleep = 1000;
        monster_pool.records[worm].speed = 2;
        monsters_act();
        EXPECT_EQ(monster_pool.free_index, 3) << "the kobold is gone";
        EXPECT_EQ(monster_pool.records[2].kind, PURPLE_WORM);
        EXPECT_EQ(monster_pool.records[2].col, 19) << "two moves, no more";
        EXPECT_EQ(monster_pool_problem(), "");
    }
}

TEST_F(monster_turn_test, PickerUpperTakesWhatLiesInItsWay) {
    enter_drawn_level({"@..~.."});
    int rogue = place(10, 14, NOVICE_ROGUE);
    one_move(rogue);
    EXPECT_EQ(monster_pool.records[rogue].col, 13);
    EXPECT_EQ(dungeon.map[10][13].item_slot, 0);
    EXPECT_EQ(item_pool.count, 1);
}

TEST_F(monster_turn_test, WallPasserWalksThroughRock) {
    enter_drawn_level({"@.....", "", "", "", "", ".......####.."});
    int hulk = place(15, 21, UMBER_HULK);
    for (int n = 0; n < 3; ++n) one_move(hulk);
    EXPECT_LT(monster_pool.records[hulk].distance, 11);
    EXPECT_EQ(monster_pool_problem(), "");
    EXPECT_FALSE(message_seen("A creature digs itself out from the rock!")) << "rock is no tomb for it";
}

struct sight_case {
    const char* what;
    int kind;
    bool lit;
    int dy, dx; // the monster's place less the player's
    bool see_invisible;
    int infravision;
    bool blind;
    bool wall_between;
    bool wizard;
    bool seen;
};

TEST_F(monster_turn_test, MonstersAreSeenByLightInfravisionOrWizardry) {
    const int CLEAR_ICKY = kind_named("Clear Icky-Thing"); // invisible and cold
    const int CENTIPEDE = kind_named("Giant White Centipede"); // cold
    const sight_case cases[] = {
        {"lit", KOBOLD, true, 5, 0, false, 0, false, false, false, true},
        {"invisible", CLEAR_ICKY, true, 5, 0, false, 0, false, false, false, false},
        {"see invisible", CLEAR_ICKY, true, 5, 0, true, 0, false, false, false, true},
        {"dark", KOBOLD, false, 5, 0, false, 0, false, false, false, false},
        {"warm in infravision", KOBOLD, false, 5, 0, false, 6, false, false, false, true},
        {"beyond infravision", KOBOLD, false, 5, 0, false, 3, false, false, false, false},
        {"cold", CENTIPEDE, false, 5, 0, false, 6, false, false, false, false},
        {"blind", KOBOLD, true, 5, 0, false, 0, true, false, false, false},
        {"behind a wall", KOBOLD, true, 6, 0, false, 0, false, true, false, false},
        {"wizard behind a wall", KOBOLD, true, 6, 0, false, 0, false, true, true, true},
        {"too far", KOBOLD, true, 10, 20, false, 0, false, false, false, false}, // distance 25
        {"just near enough", KOBOLD, true, 10, 15, false, 0, false, false, false, true}, // 20
    };
    for (auto c : cases) {
        start_over();
        enter_big_room();
        int y = dungeon.player_row + c.dy;
        int x = dungeon.player_col + c.dx;
        if (!c.lit)
            for (int yy = 10; yy <= 20; ++yy)
                for (int xx = 10; xx <= 50; ++xx) dungeon.map[yy][xx].cell_flags &= ~CELL_LIT;
        if (c.wall_between)
            for (int xx = x - 2; xx <= x + 2; ++xx) dungeon.map[y - 3][xx].floor_type = FLOOR_GRANITE;
        player.has_see_invisible = c.see_invisible;
        player.infravision_range = static_cast<int16_t>(c.infravision);
        if (c.blind) player.status_flags |= STATUS_BLIND;
        character.wizard_mode = c.wizard;
        int i = place(y, x, c.kind);
        update_all_monsters();
        EXPECT_EQ(monster_pool.records[i].visible == 1, c.seen) << c.what;
        const int shown = cell_symbol(y, x);
        if (c.seen)
            EXPECT_EQ(shown, monster_kinds[c.kind].symbol) << c.what;
        else
            EXPECT_NE(shown, monster_kinds[c.kind].symbol) << c.what;
    }
}

TEST_F(monster_turn_test, MonsterComingIntoViewDisturbsAndIsDrawn) {
    enter_big_room();
    player.rest_turns = 100;
    player.status_flags |= STATUS_RESTING;
    int i = place(15, 30, KOBOLD);
    update_all_monsters();
    EXPECT_EQ(player.rest_turns, 0);
    EXPECT_EQ(screen_row(panel_screen_row(15))[panel_screen_col(30)], 'k');
    // out of sight again, its cell shows the floor
    player.status_flags |= STATUS_BLIND;
    update_all_monsters();
    EXPECT_EQ(monster_pool.records[i].visible, 0);
    EXPECT_NE(screen_row(panel_screen_row(15))[panel_screen_col(30)], 'k');
}

TEST_F(monster_turn_test, VisibleMonsterMovingIsDrawnWhereItGoes) {
    enter_big_room();
    int i = place(15, 30, KOBOLD);
    update_all_monsters();
    monsters_act();
    ASSERT_EQ(monster_pool.records[i].row, 14);
    EXPECT_EQ(screen_row(panel_screen_row(14))[panel_screen_col(30)], 'k');
    EXPECT_EQ(screen_row(panel_screen_row(15))[panel_screen_col(30)], '.');
}

TEST_F(monster_turn_test, RefreshDuringAMonstersTurnLeavesTheDeadForTheWalk) {
    enter_big_room();
    for (int x = 20; x <= 24; ++x) place(15, x, KOBOLD); // records 2..6
    monster_pool.active_index = 5;
    mark_monster_dead(3);
    update_all_monsters(); // as a spell moving the player would
    EXPECT_EQ(monster_pool.records[3].hp, -1) << "still marked, for the walk to remove";
    EXPECT_EQ(monster_pool.free_index, 7);
    EXPECT_EQ(monster_pool.records[6].col, 24) << "no record moved under the walk";
    monster_pool.active_index = -1;
}

TEST_F(monster_turn_test, ThePlayersDeathStopsTheWalkButLeavesNoDeadBehind) {
    enter_big_room();
    for (int x = 20; x <= 24; ++x) place(15, x, KOBOLD); // records 2..6
    monster_pool.active_index = 6;
    mark_monster_dead(3);
    monster_pool.active_index = -1;
    character.dead = 1;
    monsters_act();
    EXPECT_EQ(monster_pool.free_index, 6);
    EXPECT_EQ(monster_pool_problem(), "");
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) EXPECT_EQ(monster_pool.records[i].row, 15) << "nobody moved";
}

TEST_F(monster_turn_test, CrowdedLevelsStaySoundTurnAfterTurn) {
    // generated levels with every monster awake and a swarm of breeders: trampling,
    // breeding to the limit, compaction and doors, checked after every game turn
    const int WORMS = kind_named("White Worm mass");
    for (int depth : {1, 12, 30}) {
        start_over();
        rng_set_seed(static_cast<uint32_t>(depth) * 101u);
        dungeon.level = static_cast<int16_t>(depth);
        generate_level();
        enter_level();
        for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) monster_pool.records[i].sleep = 0;
        character.wizard_mode = 1; // every monster within 20 is seen, so all of them act
        int worms = 0;
        for (int y = dungeon.player_row - 10; y <= dungeon.player_row + 10; ++y)
            for (int x = dungeon.player_col - 10; x <= dungeon.player_col + 10 && worms < 60; ++x) {
                if (!inside_interior(y, x)) continue;
                const map_cell& cell = dungeon.map[y][x];
                if (cell.floor_type > MAX_PASSABLE_FLOOR || cell.creature_slot != 0) continue;
                if (put_monster(y, x, WORMS, false)) ++worms;
            }
        player.current_hit_points = 30000;
        bool compacted = false;
        // three hundred turns at least, and on until the pool has been compacted
        for (int turn = 0; turn < 300 || (!compacted && turn < 2000); ++turn) {
            monster_pool.multiplied_count = 0; // they breed on until the pool itself is full and compacts
            keyboard_state.end_of_input_count = 0;
            play_one_turn(); // the player stands still; wandering monsters, compaction
            // looked for at once: the blows that follow soon crowd the message history
            compacted = compacted || message_seen("Compacting monsters...");
            process_monsters(true);
            std::string problem = monster_pool_problem();
            ASSERT_EQ(problem, "") << "depth " << depth << " turn " << turn;
            ASSERT_EQ(dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot, 1);
        }
        EXPECT_GT(monster_pool.free_index, 40) << "the breeders bred";
        EXPECT_TRUE(compacted) << "to the pool's limit at depth " << depth;
    }
}

} // namespace
