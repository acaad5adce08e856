// The bash command: doors crashed open or holding firm, chests broken, monsters hit and
// stunned, losing one's balance, and what every outcome costs.
#include "actions/bashing.h"

#include <gtest/gtest.h>

#include <set>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "game/turn_loop.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

const int KOBOLD = kind_named("Kobold"); // 3d7 hit points, 12 on average, worth 5

// The drawing is placed at 10, 10 and the @ stands one row and one column inside it, hence 11, 11.
constexpr int ROW = 11;
constexpr int COL = 11;           // the player
constexpr int EAST_COL = COL + 1; // what is bashed

// The player in a corridor walled in on every side but the east, where the test puts a door,
// a chest or a monster.
struct bashing_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"#####", "#@..#", "#####"}, 10, 10);
        dungeon.map[ROW][EAST_COL].cell_flags |= CELL_LIT;
        rng_set_seed(77);
    }

    // Clears the cell's old item first, so tests can call this repeatedly on one level. For doors
    // p1 is the lock, positive when locked and negative when jammed. The result refers to the pool
    // record itself, so it shows later changes.
    item_record& put(int kind, uint8_t floor, int16_t p1 = 0) {
        if (dungeon.map[ROW][EAST_COL].item_slot != 0) remove_cell_item(ROW, EAST_COL);
        const int slot = place_item(ROW, EAST_COL, kind, floor);
        item_pool.records[slot].p1 = p1;
        return item_pool.records[slot];
    }
    // Goes through the map on each call, so it follows whatever item the cell holds now. Meant for
    // use after put; an empty cell has slot 0.
    item_record& east() { return item_pool.records[dungeon.map[ROW][EAST_COL].item_slot]; }

    // The level as the test started, with the generator at another seed.
    void fresh_level(uint32_t seed) {
        // SetUp seeds the generator with 77 itself, so the wanted seed has to be set after it.
        // Tests also give the player his stats again after this call.
        SetUp();
        rng_set_seed(seed);
    }

    // Bashes east with the history cleared, the repeat count given and spaces ready for a
    // -more-; whether the bash took the turn.
    bool bash_east(const char* keys = "l", int count = 0) {
        // Message checks after this call therefore concern this one bash alone, which matters in
        // loops that count outcomes.
        message_line_state = {};
        screen_output_state.message_pending = 0;
        command_state.repeat_count = count;
        command_state.no_time_taken = 0;
        // Clearing this first lets a nonzero value afterwards mean that this very bash cost the
        // balance.
        player.paralysis_turns = 0;
        type_keys(std::string(keys) + "   ");
        // Spaces that no -more- used up are drained below, or the next command would read them as
        // its input.
        bash_command();
        while (headless_keys_waiting() > 0) headless_read_key();
        return command_state.no_time_taken == 0;
    }

    // A monster of the kind to the east, awake and seen; its index.
    int monster_east(int kind, int hp) {
        EXPECT_TRUE(put_monster(ROW, EAST_COL, kind, false));
        update_all_monsters();
        // A new monster takes the last place in use, just below free_index.
        const int i = monster_pool.free_index - 1;
        // Replaces the rolled hit points so damage can be checked exactly. The field has 16 bits,
        // so values must stay within 32767; the tests use up to 30000.
        monster_pool.records[i].hp = static_cast<int16_t>(hp);
        return i;
    }

    // A strong, heavy, nimble basher of level 1: t = 118 + 300 / 2 for doors, and against
    // monsters a base of 148 with 3 x 118 as the plus.
    void strong_basher() {
        player.effective_stats[STAT_STR] = 118;
        player.effective_stats[STAT_DEX] = 118;
        player.weight_pounds = 300;
    }
};

TEST_F(bashing_test, ADoorCrashesOpenAndTheBasherStepsIntoTheDoorway) {
    strong_basher();
    std::set<int> locks;
    int opened = 0;
    for (int door = 0; door < 40; ++door) {
        fresh_level(door + 1);
        strong_basher();
        put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, door % 2 == 0 ? 5 : -20); // locked or jammed alike
        // One bash may fail, so each door gets up to 50. A door still closed after that is skipped
        // below and caught by the count of 40.
        for (int n = 0; n < 50 && east().tval == TV_CLOSED_DOOR; ++n) {
            // A bash aims at the cell next to the player, so after a step another one would hit
            // the wrong cell.
            if (dungeon.player_col != COL) break;
            EXPECT_TRUE(bash_east());
            EXPECT_TRUE(message_seen("You smash into the door!"));
        }
        if (east().tval != TV_OPEN_DOOR) continue;
        ++opened;
        EXPECT_TRUE(message_seen("The door crashes open!"));
        EXPECT_EQ(east().kind_index, KIND_OPEN_DOOR);
        EXPECT_EQ(dungeon.map[ROW][EAST_COL].floor_type, FLOOR_CORRIDOR);
        EXPECT_EQ(dungeon.player_col, EAST_COL) << "into the doorway";
        locks.insert(east().p1);
    }
    EXPECT_EQ(opened, 40);
    // Comparing the whole set demands that both outcomes turn up among the 40 doors and that no
    // third lock value does.
    EXPECT_EQ(locks, (std::set<int>{0, BROKEN_DOOR_LOCK})) << "open, or broken for good";
}

TEST_F(bashing_test, AConfusedBasherWhoOpensADoorStaysPut) {
    for (int door = 0; door < 8; ++door) {
        fresh_level(door + 1);
        strong_basher();
        // bash_east does not reset confusion, so one setting serves the whole run of tries at this
        // door.
        player.confusion_turns = 50;
        put(KIND_CLOSED_DOOR, FLOOR_BLOCKED);
        for (int n = 0; n < 400 && east().tval == TV_CLOSED_DOOR; ++n) EXPECT_TRUE(bash_east());
        // An assertion that ends the test, since the checks below mean nothing while the door is
        // closed.
        ASSERT_EQ(east().tval, TV_OPEN_DOOR);
        EXPECT_TRUE(message_seen("You are confused."));
        EXPECT_EQ(dungeon.player_col, COL);
        // The map must agree with the player's coordinates: slot 1, the player's own mark, is
        // still on the starting cell.
        EXPECT_EQ(dungeon.map[ROW][COL].creature_slot, 1);
    }
}

// Runs two sides of a strict limit: a lock equal to t holds through 3000 tries, while one a single
// point weaker gives way in the end.
TEST_F(bashing_test, ALockOrJamAsStrongAsTheBasherNeverGivesWay) {
    struct door_case {
        int16_t lock;
        int weight, strength; // t = strength + weight / 2
        bool ever_opens;
    };
    const door_case cases[] = {
        {10, 0, 10, false},   // t = L: never
        {-10, 0, 10, false},  // jammed counts the same
        {30, 40, 10, false},  // t = 30
        {-9, 0, 10, true},    // 10 in 290 a try
        {29, 40, 10, true},   // 10 in 1470
    };
    for (const door_case& c : cases) {
        // Also puts the seed back to 77, so each case draws the same numbers whatever ran before
        // it.
        SetUp();
        player.weight_pounds = static_cast<uint16_t>(c.weight);
        player.effective_stats[STAT_STR] = static_cast<uint8_t>(c.strength);
        player.effective_stats[STAT_DEX] = 118; // rarely off balance
        put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, c.lock);
        bool opened = false;
        bool held = false;
        // At 10 in 1470 an opening comes about once in 147 tries, so 3000 tries leave room for
        // some 20. The loop stops at the first.
        for (int n = 0; n < 3000 && !opened; ++n) {
            EXPECT_TRUE(bash_east());
            opened = east().tval == TV_OPEN_DOOR;
            // Collected over all tries, because bash_east wipes the messages each time and a lost
            // balance replaces this text.
            held = held || message_seen("The door holds firm.");
        }
        EXPECT_EQ(opened, c.ever_opens) << c.lock << " against t = " << c.strength + c.weight / 2;
        EXPECT_TRUE(held) << c.lock;
        if (!c.ever_opens) {
            EXPECT_EQ(east().p1, c.lock) << "the lock is as it was";
        }
    }
}

// Balance is lost or the door is reported as holding firm, one or the other, so each try is sorted
// by its paralysis and checked for the absence of the other message.
TEST_F(bashing_test, AFailedBashAtADoorMayThrowTheBasherOffBalance) {
    player.effective_stats[STAT_DEX] = 60; // off balance when a draw of 1..150 exceeds 60
    put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, 10); // t = 10: never opens
    int off_balance = 0;
    for (int n = 0; n < 300; ++n) {
        EXPECT_TRUE(bash_east());
        if (player.paralysis_turns == 0) {
            EXPECT_TRUE(message_seen("The door holds firm."));
            continue;
        }
        ++off_balance;
        EXPECT_TRUE(message_seen("You are off-balance."));
        EXPECT_FALSE(message_seen("The door holds firm."));
        EXPECT_GE(player.paralysis_turns, 2);
        EXPECT_LE(player.paralysis_turns, 3);
    }
    // 90 in 150 makes 180 expected losses in 300 tries; the limits leave 30 on either side.
    EXPECT_GT(off_balance, 150); // 90 in 150
    EXPECT_LT(off_balance, 210);
}

TEST_F(bashing_test, ARepeatedBashGoesOnSilentlyAgainstTheDoor) {
    player.effective_stats[STAT_DEX] = 118;
    put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, 10);
    // No key is typed in this test: the direction comes from the stored one, 6 being east, as for
    // a command already under way.
    command_state.last_direction = 6;
    command_state.repeat_in_progress = 1;
    int silent = 0;
    for (int n = 0; n < 20; ++n) {
        // Done by hand here instead of through bash_east, which would type a direction and clear
        // the history along with its own repeat count.
        message_line_state = {};
        screen_output_state.message_pending = 0;
        command_state.repeat_count = 5;
        player.paralysis_turns = 0;
        bash_command();
        EXPECT_TRUE(message_seen("You smash into the door!"));
        EXPECT_FALSE(message_seen("The door holds firm."));
        if (player.paralysis_turns == 0) {
            ++silent;
            // bash_command does not count down by itself, so the 5 set above must still be there.
            EXPECT_EQ(command_state.repeat_count, 5) << "neither message ends the repetition";
        } else {
            EXPECT_EQ(command_state.repeat_count, 0) << "losing balance does";
        }
    }
    // Dexterity 118 keeps the balance in 118 of 150 draws, about 16 of the 20 tries.
    EXPECT_GT(silent, 10);
    // The flag is global, so it is put back to keep later commands from passing for repeats.
    command_state.repeat_in_progress = 0;
}

TEST_F(bashing_test, ACountedBashRunsItsCountThroughTheTurns) {
    // through the command reader and the turn loop: a count of 4 and one direction
    int full_runs = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        fresh_level(seed);
        player.effective_stats[STAT_DEX] = 118;
        put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, 10);
        // The count, the bash command and its direction, typed once for all four turns.
        type_keys("4fl");
        // Stops at a lost balance, since the paralysis would use up the turns that follow.
        for (int turn = 0; turn < 4 && player.paralysis_turns == 0; ++turn) play_one_turn();
        // All three keys are gone, which shows that the direction was not asked for again or left
        // over.
        EXPECT_EQ(headless_keys_waiting(), 0);
        EXPECT_FALSE(message_seen("The door holds firm."));
        const int smashes = message_count("You smash into the door!");
        if (message_seen("You are off-balance.")) {
            EXPECT_LE(smashes, 4);
        } else {
            EXPECT_EQ(smashes, 4) << "seed " << seed;
            EXPECT_EQ(command_state.repeat_count, 0);
            ++full_runs;
        }
    }
    // Keeping the balance four times running has odds of about 38 in 100, so among eight seeds one
    // full run is expected. Without this check the exact count of 4 might go untested.
    EXPECT_GT(full_runs, 0);
}

TEST_F(bashing_test, ChestsBreakTheirLocksOrAreDestroyedOrHoldFirm) {
    constexpr uint32_t FILLED = CHEST_LOCKED | CHEST_POISON | 0x03000000; // locked, trapped, full
    int destroyed = 0, lock_broke = 0, held = 0;
    for (int n = 0; n < 400; ++n) {
        // A new chest for each try, because a destroyed or unlocked one would spoil the odds of
        // the next.
        item_record& chest = put(KIND_SMALL_WOODEN_CHEST, FLOOR_CORRIDOR);
        chest.flags = FILLED;
        // A copy, not a reference: chest refers to the pool record that the bash may change.
        const item_record before = chest;
        EXPECT_TRUE(bash_east("l", 3));
        if (east().kind_index == KIND_RUINED_CHEST) {
            ++destroyed;
            EXPECT_TRUE(message_seen("You have destroyed the chest."));
            EXPECT_TRUE(message_seen("and its contents!"));
            EXPECT_EQ(east().flags, 0u) << "no lock, no traps, nothing inside";
            EXPECT_EQ(east().tval, before.tval) << "nothing else changes";
            EXPECT_EQ(east().weight, before.weight);
        } else if (east().flags == (FILLED & ~CHEST_LOCKED)) {
            ++lock_broke;
            EXPECT_TRUE(message_seen("The lock breaks open!"));
        } else {
            ++held;
            EXPECT_EQ(east().flags, FILLED);
            EXPECT_TRUE(message_seen("The chest holds firm."));
            EXPECT_EQ(command_state.repeat_count, 3) << "a repeated bash goes on";
        }
    }
    // 400 tries make about 40 destroyed chests, and a tenth of the remaining 360 makes about 36
    // broken locks. The limits are wide around both.
    EXPECT_GT(destroyed, 20); // 1 in 10
    EXPECT_LT(destroyed, 65);
    EXPECT_GT(lock_broke, 15); // 1 in 10 of the other 9 in 10
    EXPECT_LT(lock_broke, 60);
    EXPECT_EQ(destroyed + lock_broke + held, 400);
}

TEST_F(bashing_test, WhatCannotBeBashedStillTakesTheTurn) {
    struct target_case {
        int kind;       // -1: nothing lying there
        uint8_t floor;
        const char* message;
    };
    const target_case cases[] = {
        {-1, FLOOR_CORRIDOR, "You bash at empty space."},
        {-1, FLOOR_DARK_ROOM, "You bash at empty space."},
        {-1, FLOOR_GRANITE, "You bash it, but nothing interesting happens."},
        {-1, FLOOR_PERMANENT, "You bash it, but nothing interesting happens."},
        {KIND_RUBBLE, FLOOR_BLOCKED, "You bash it, but nothing interesting happens."},
        {KIND_SECRET_DOOR, FLOOR_BLOCKED, "You bash it, but nothing interesting happens."},
        {KIND_OPEN_DOOR, FLOOR_CORRIDOR, "You bash it, but nothing interesting happens."},
        {KIND_MACE, FLOOR_CORRIDOR, "You bash it, but nothing interesting happens."},
    };
    for (const target_case& c : cases) {
        SetUp();
        // Set directly because the cases without an item do not go through put, which sets the
        // floor for the others.
        dungeon.map[ROW][EAST_COL].floor_type = c.floor;
        if (c.kind >= 0) put(c.kind, c.floor);
        EXPECT_TRUE(bash_east()) << c.message;
        EXPECT_TRUE(message_seen(c.message)) << int(c.floor);
        EXPECT_EQ(dungeon.player_col, COL);
    }
    // The one case here that costs no turn: without a direction there is no bash.
    EXPECT_FALSE(bash_east("\x1b")) << "escape at the direction is free";
}

TEST_F(bashing_test, AnAfraidPlayerDoesNotBashAMonster) {
    const int i = monster_east(KOBOLD, 10);
    player.fear_turns = 5;
    // Fear stops the blow but not the clock: the turn is spent although the monster keeps its 10
    // hit points.
    EXPECT_TRUE(bash_east());
    EXPECT_TRUE(message_seen("You are afraid!"));
    EXPECT_EQ(monster_pool.records[i].hp, 10);
    EXPECT_FALSE(message_seen("You hit") || message_seen("You miss"));
}

TEST_F(bashing_test, AStrongBashHurtsAndWoundedMonstersAreStunned) {
    strong_basher(); // damage without a shield: 0 dice + 300 / 60 + 3 = 8
    int hits = 0;
    for (int n = 0; n < 30; ++n) {
        fresh_level(n + 1);
        strong_basher();
        const int i = monster_east(KOBOLD, 20);
        // Put to sleep on purpose, since monster_east makes it awake and the waking could not be
        // seen otherwise. The check comes before the miss is sorted out, so a miss has to wake it
        // too.
        monster_pool.records[i].sleep = 40;
        EXPECT_TRUE(bash_east());
        EXPECT_EQ(monster_pool.records[i].sleep, 0) << "a bash wakes it";
        if (message_seen("You miss the Kobold.")) continue;
        ++hits;
        EXPECT_TRUE(message_seen("You hit the Kobold."));
        // A critical hit changes the damage, so only plain hits are held to 20 - 8 = 12.
        if (message_seen("It was a")) continue; // a critical may even kill it
        EXPECT_EQ(monster_pool.records[i].hp, 12);
        // 100 + 2..800 always beats the 12 left and the average of 12
        EXPECT_TRUE(message_seen("The Kobold appears stunned!"));
        EXPECT_GE(monster_pool.records[i].stunned, 2);
        EXPECT_LE(monster_pool.records[i].stunned, 4);
    }
    EXPECT_GT(hits, 24);
}

TEST_F(bashing_test, StunsAddUpToAtMostTwentyFourAndTheHaleIgnoreThem) {
    strong_basher();
    const int i = monster_east(KOBOLD, 20000);
    monster_pool.records[i].stunned = 0;
    for (int n = 0; n < 10; ++n) bash_east();
    // The history is cleared on each call, so this message comes from the tenth bash; the seed of
    // 77 from SetUp makes that bash the same in every run.
    EXPECT_TRUE(message_seen("The Kobold ignores your bash!"));
    // The draw reaches 100 + 800 = 900 at most, far below 20000.
    EXPECT_EQ(monster_pool.records[i].stunned, 0) << "far more hit points than any draw";

    monster_pool.records[i].hp = 5000;
    for (int n = 0; n < 100; ++n) {
        monster_pool.records[i].hp = 20;
        // A stun adds 2 to 4, so from 22 the sum would be 24 to 26 and the cap always decides the
        // result.
        monster_pool.records[i].stunned = 22;
        bash_east();
        if (message_seen("appears stunned!")) {
            EXPECT_EQ(monster_pool.records[i].stunned, 24);
        }
    }
}

TEST_F(bashing_test, AShieldAddsItsDiceToTheBash) {
    item_record shield = make(item_kind_named("& Small Leather Shield"));
    shield.damage[0] = 5;
    // One-sided dice give a fixed sum, so the damage is exactly 8 + 5 = 13 and needs no range.
    shield.damage[1] = 1; // 5d1: five more
    wear_new_item(shield);
    strong_basher(); // after the bonuses the wear recalculates
    int hits = 0;
    for (int n = 0; n < 20; ++n) {
        // A new kobold each time, removed at the end of the pass, so every hit is measured from a
        // full 30000.
        const int i = monster_east(KOBOLD, 30000);
        bash_east();
        if (message_seen("You hit the Kobold.") && !message_seen("It was a")) {
            ++hits;
            EXPECT_EQ(monster_pool.records[i].hp, 30000 - 13);
        }
        remove_monster(i);
    }
    EXPECT_GT(hits, 10);
}

TEST_F(bashing_test, AKillingBashSlaysAndGivesTheExperience) {
    strong_basher();
    for (int n = 0; n < 10 && !message_seen("You have slain the Kobold."); ++n) {
        // Only when none is left in the pool: after a miss the same kobold is bashed again. Its 5
        // hit points are fewer than the 8 of a plain hit, so the first hit kills.
        if (monster_pool.free_index == FIRST_MONSTER_INDEX) monster_east(KOBOLD, 5);
        bash_east();
    }
    EXPECT_TRUE(message_seen("You have slain the Kobold."));
    EXPECT_EQ(player.experience, 5);
    // A dead monster must also be gone from the map, or its slot number would still block the
    // cell.
    EXPECT_EQ(dungeon.map[ROW][EAST_COL].creature_slot, 0);
}

TEST_F(bashing_test, AnUnseenMonsterIsBashedAsItAndHarderToHit) {
    // a warrior of level 1 with strength, dexterity and weight that give a base of 10 seen:
    // 10 + 3 x 10 + 4 against armour 16; unseen 5 - 20 - 2 leaves only the natural 20
    struct sight_case {
        bool seen;
        int low, high; // hits of 100
    };
    // A natural 20 alone is 1 in 20, about 5 hits in 100 for the unseen kobold, well inside 0 to
    // 15.
    const sight_case cases[] = {{true, 45, 80}, {false, 0, 15}};
    for (const sight_case& c : cases) {
        SetUp();
        player.weight_pounds = 0;
        const int i = monster_east(KOBOLD, 30000);
        // Set by hand after monster_east, whose update has already decided the visibility.
        monster_pool.records[i].visible = c.seen ? 1 : 0;
        int hits = 0;
        for (int n = 0; n < 100; ++n) {
            bash_east();
            const bool hit = message_seen(c.seen ? "You hit the Kobold." : "You hit it.");
            // Each bash must report a hit or a miss in the wording that fits; for an unseen kobold
            // the name may not appear anywhere in the history.
            EXPECT_TRUE(hit || message_seen(c.seen ? "You miss the Kobold." : "You miss it."));
            if (!c.seen) {
                EXPECT_FALSE(message_seen("Kobold"));
                if (hit) {
                    EXPECT_TRUE(message_seen("It ignores your bash!"));
                }
            }
            hits += hit;
        }
        EXPECT_GE(hits, c.low) << c.seen;
        EXPECT_LE(hits, c.high) << c.seen;
    }
}

// Unlike at a door, the loss of balance is counted here whether the blow hit or missed. The
// expected numbers are 98 in 100 at dexterity 3 and about 21 in 100 at 118.
TEST_F(bashing_test, BashingAMonsterCanThrowTheBasherOffBalance) {
    struct balance_case {
        uint8_t dexterity;
        int low, high; // of 100 bashes
    };
    const balance_case cases[] = {
        {3, 90, 100},  // 147 in 150
        {118, 8, 35},  // 32 in 150
    };
    for (const balance_case& c : cases) {
        SetUp();
        player.effective_stats[STAT_DEX] = c.dexterity;
        // With 30000 hit points the kobold outlasts the 100 bashes, so every one of them has a
        // target.
        const int i = monster_east(KOBOLD, 30000);
        int off = 0;
        for (int n = 0; n < 100; ++n) {
            bash_east();
            if (player.paralysis_turns == 0) continue;
            ++off;
            EXPECT_TRUE(message_seen("You are off balance."));
            EXPECT_FALSE(message_seen("off-balance")) << "the door's text is another";
            EXPECT_GE(player.paralysis_turns, 2);
            EXPECT_LE(player.paralysis_turns, 3);
        }
        EXPECT_GE(off, c.low) << int(c.dexterity);
        EXPECT_LE(off, c.high) << int(c.dexterity);
        remove_monster(i);
    }
}

} // namespace
