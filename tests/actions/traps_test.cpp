/*
 * Walks the player onto a trap of each sub-kind from 1 to 18 and checks the message, the damage,
 * what is left on the square and the lasting effects; chest traps are sprung by a direct call
 * instead. Every scene starts from stand_beside_trap, which begins the game afresh, so a test
 * changes player fields and the seed after that call and before the trap goes off. The checks then
 * read the shared player, dungeon, turn_state, item_pool and message state.
 */
#include "actions/traps.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/movement.h"
#include "actions/play_level.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "player/character_state.h"

namespace {

constexpr int TRAP_ROW = 11;
constexpr int TRAP_COL = 13;

// The player at (11, 12) with a hidden trap of sub-kind `subkind` to the east; plenty of
// hit points so that no trap kills.
void stand_beside_trap(int subkind) {
    start_over();
    // The drawing's top left corner lands on (10, 10), so the @ in its second row and third column
    // is (11, 12), and the trap's square is the floor just right of it.
    enter_drawn_level({"######", "#.@..#", "######"}, 10, 10);
    // put_trap counts from zero while the tables here count from 1, so sub-kind 15 goes in as 14.
    put_trap(TRAP_ROW, TRAP_COL, subkind - 1);
    player.max_hit_points = 500;
    player.current_hit_points = 500;
    // Cleared last, so that a zero after the move shows that the move itself printed nothing.
    screen_output_state.message_pending = 0;
}

// Follows the cell's slot number into the shared pool. The reference is to the live record, so
// look it up again after a move that may replace the item.
const item_record& cell_item(int y, int x) { return item_pool.records[dungeon.map[y][x].item_slot]; }

// A null message means that the trap must print nothing, and a null other_message that no second
// outcome is accepted.
struct trap_case {
    int subkind;
    const char* message; // one of these two is shown
    const char* other_message;
    bool hurts;          // hit points fall when the first message is shown
    bool stays;          // the trap stays, visible, where it was
};

TEST(Traps, EachTrapShowsItsMessageHurtsAndStaysAsItShould) {
    const trap_case cases[] = {
        {1, "You fell into a pit!", nullptr, true, true},
        {2, "An arrow hits you.", "An arrow barely misses you.", true, true},
        {3, "You fell into a covered pit.", nullptr, true, true},
        {4, "You fell through a trap door!", nullptr, true, true},
        {5, "You fall asleep.", nullptr, false, true},
        {6, "Hmmm, there was something under this rock.", nullptr, false, false},
        {7, "A small dart weakens you!", "A small dart barely misses you.", true, true},
        {8, "You hit a teleport trap!", nullptr, false, true},
        {9, "You are hit by falling rock.", nullptr, true, false},
        {10, "A strange red gas surrounds you.", nullptr, true, true},
        {11, nullptr, nullptr, false, false}, // the summoning rune just vanishes
        {12, "You are enveloped in flames!", nullptr, true, true},
        {13, "You are splashed with acid!", nullptr, true, true},
        {14, "A pungent green gas surrounds you!", nullptr, true, true},
        {15, "A black gas surrounds you!", nullptr, false, true},
        {16, "A gas of scintillating colors surrounds you!", nullptr, false, true},
        {17, "A small dart hits you!", "A small dart barely misses you.", true, true},
        {18, "A small dart saps your health!", "A small dart barely misses you.", true, true},
    };
    for (const trap_case& c : cases) {
        // Arrows and darts may hit or miss, so a few seeds are tried and either outcome is
        // accepted, as long as text and damage agree.
        for (uint32_t seed : {3u, 4u, 5u, 6u}) {
            SCOPED_TRACE(testing::Message() << "sub-kind " << c.subkind << " seed " << seed);
            stand_beside_trap(c.subkind);
            rng_set_seed(seed);
            move_player(6, true);
            // The rune of sub-kind 11 has no text to look for, so silence is checked in place of
            // message and damage; the checks on death and on the square still apply.
            if (c.message == nullptr) {
                EXPECT_EQ(screen_output_state.message_pending, 0);
            } else {
                bool first = message_seen(c.message);
                EXPECT_TRUE(first || (c.other_message && message_seen(c.other_message)));
                bool hurt = player.current_hit_points < 500;
                // For the arrow of sub-kind 2, a hit gives true && true and demands a loss, while
                // a miss gives false && true and demands all 500 points. For the teleport trap
                // `hurts` is false, so any loss fails.
                EXPECT_EQ(hurt, first && c.hurts);
            }
            EXPECT_FALSE(character.dead);
            uint8_t left = item_tval_at(TRAP_ROW, TRAP_COL);
            // Both trap types count as still there, so a trap that stayed but was not revealed
            // fails on the visibility check below and not as a vanished one.
            bool trap_left = left == TV_VIS_TRAP || left == TV_INVIS_TRAP;
            EXPECT_EQ(trap_left, c.stays);
            if (trap_left) {
                EXPECT_EQ(left, TV_VIS_TRAP); // a sprung trap is seen
            }
        }
    }
}

TEST(Traps, EachTrapLeavesItsLastingEffect) {
    struct effect_case {
        int subkind;
        // The lambdas capture nothing, which lets them convert to plain function pointers. They
        // read the shared state when called, so they must run after the move.
        bool (*effect)();
        const char* what;
    };
    // Durations are given as ranges so that the cases do not hang on one exact roll. The covered
    // pit, sub-kind 3, must end as subval 1, the open pit.
    const effect_case cases[] = {
        {3, [] { return cell_item(TRAP_ROW, TRAP_COL).subval == 1; }, "an open pit is left"},
        {4, [] { return dungeon.level == 2 && turn_state.level_done == 1; }, "one level down"},
        {5, [] { return player.paralysis_turns >= 5 && player.paralysis_turns <= 14; }, "paralysed 5..14 turns"},
        {6, [] { return item_tval_at(TRAP_ROW, TRAP_COL) < TV_GOLD; }, "an item under the rock"},
        {8, [] { return turn_state.teleport_pending == 1; }, "a teleport is due"},
        {9, [] { return item_tval_at(TRAP_ROW, TRAP_COL) == TV_RUBBLE && dungeon.player_col == TRAP_COL - 1; },
         "rubble pushes the player back"},
        {14, [] { return player.poison_turns >= 13; }, "poisoned"},
        {15, [] { return player.blind_turns >= 51 && player.blind_turns <= 100; }, "blind 51..100 turns"},
        {16, [] { return player.confusion_turns >= 16 && player.confusion_turns <= 30; }, "confused 16..30 turns"},
    };
    for (const effect_case& c : cases) {
        SCOPED_TRACE(c.what);
        stand_beside_trap(c.subkind);
        rng_set_seed(11);
        move_player(6, true);
        EXPECT_TRUE(c.effect());
    }
}

TEST(Traps, DartsThatHitDrainTheirStatUnlessItIsSustained) {
    struct dart_case {
        int subkind, stat;
        bool sustained;
        const char* hit_text;
    };
    const dart_case cases[] = {
        {7, STAT_STR, false, "A small dart weakens you!"},
        {7, STAT_STR, true, "A small dart hits you."},
        {18, STAT_CON, false, "A small dart saps your health!"},
        {18, STAT_CON, true, "A small dart hits you."},
    };
    for (const dart_case& c : cases) {
        int hits = 0;
        // One seed may give a miss, which says nothing about the stat, so twelve are tried and the
        // misses skipped.
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            stand_beside_trap(c.subkind);
            // Set after the scene is built, since building it starts the player afresh.
            player.sustained_stats[c.stat] = c.sustained;
            rng_set_seed(seed);
            move_player(6, true);
            if (!message_seen(c.hit_text)) continue;
            ++hits;
            SCOPED_TRACE(testing::Message() << c.hit_text << " seed " << seed);
            // The scene leaves each stat at 10, so anything lower means that the dart drained it.
            EXPECT_EQ(player.current_stats[c.stat] < 10, !c.sustained);
            EXPECT_EQ(player.current_hit_points < 500, !c.sustained); // a sustained stat takes no damage either
        }
        // Without this the test would pass if every dart missed and nothing had been checked.
        EXPECT_GT(hits, 0) << c.hit_text;
    }
}

TEST(Traps, FeatherFallFloatsDownIntoPitsAndStillThroughTrapDoors) {
    // The trap door has to come last: the checks after the loop read the level change it leaves
    // behind, and another scene would wipe that out.
    for (int subkind : {1, 3, 4}) {
        stand_beside_trap(subkind);
        player.has_feather_fall = 1;
        move_player(6, true);
        EXPECT_TRUE(message_seen("You gently float down.")) << subkind;
        EXPECT_EQ(player.current_hit_points, 500) << subkind;
    }
    EXPECT_EQ(dungeon.level, 2); // the last was the trap door
    EXPECT_EQ(turn_state.level_done, 1);
}

TEST(Traps, SleepingGasLeavesTheParalysedAndThoseWithFreeActionAlone) {
    stand_beside_trap(5);
    player.paralysis_turns = 3;
    move_player(6, true);
    EXPECT_EQ(screen_output_state.message_pending, 0); // not even the mist is mentioned
    EXPECT_EQ(player.paralysis_turns, 3);

    // A fresh scene also clears the 3 turns set above; otherwise the final check for zero would
    // fail.
    stand_beside_trap(5);
    player.has_free_action = 1;
    move_player(6, true);
    EXPECT_TRUE(message_seen("A strange white mist surrounds you!"));
    EXPECT_TRUE(message_seen("You are unaffected."));
    EXPECT_EQ(player.paralysis_turns, 0);
}

TEST(Traps, ATrapThatKillsNamesItselfAsTheCause) {
    stand_beside_trap(1);
    // With no hit points left, whatever damage the trap rolls is enough to kill, so no seed is
    // needed.
    player.current_hit_points = 0;
    move_player(6, true);
    EXPECT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "an open pit");

    stand_beside_trap(9);
    player.current_hit_points = 0;
    move_player(6, true);
    EXPECT_STREQ(character.death_cause, "a falling rock");
}

TEST(Traps, FallingRockPushesThePlayerBackOntoTheTrapBehind) {
    stand_beside_trap(9);
    // Index 14 is sub-kind 15 of the tables above, the black gas that blinds, which is why
    // blindness is the sign that it went off.
    put_trap(TRAP_ROW, TRAP_COL - 1, 14); // a black gas trap under the player
    move_player(6, true);                 // onto the falling rock, and back
    EXPECT_EQ(dungeon.player_col, TRAP_COL - 1);
    // The player's column and the creature slots on the map must move together: slot 1 marks the
    // player's square, and the rubble's square must be empty again.
    EXPECT_EQ(dungeon.map[TRAP_ROW][TRAP_COL - 1].creature_slot, 1);
    EXPECT_EQ(dungeon.map[TRAP_ROW][TRAP_COL].creature_slot, 0);
    EXPECT_EQ(item_tval_at(TRAP_ROW, TRAP_COL), TV_RUBBLE);
    EXPECT_EQ(dungeon.map[TRAP_ROW][TRAP_COL].floor_type, FLOOR_BLOCKED);
    EXPECT_GT(player.blind_turns, 0); // the trap behind went off in turn
}

TEST(Traps, TrapsGoOffWithoutPickingUpAndAnUnknownKindSaysSo) {
    stand_beside_trap(15);
    move_player(6, false);
    EXPECT_GT(player.blind_turns, 0);

    stand_beside_trap(1);
    // Written straight into the pool record, so the item is still a trap but its sub-kind lies
    // outside 1 to 18. It must be reported and do no harm.
    item_pool.records[dungeon.map[TRAP_ROW][TRAP_COL].item_slot].subval = 40;
    move_player(6, true);
    EXPECT_TRUE(message_seen("Unknown trap value."));
    EXPECT_EQ(player.current_hit_points, 500);
}

// A chest with the trap bits on the square east of the player.
void beside_trapped_chest(uint32_t traps) {
    // Borrowed for its fresh player with 500 hit points; the pit it places is removed at once to
    // make room for the chest, so its sub-kind does not matter.
    stand_beside_trap(1);
    remove_cell_item(TRAP_ROW, TRAP_COL);
    int slot = place_item(TRAP_ROW, TRAP_COL, KIND_SMALL_WOODEN_CHEST, FLOOR_CORRIDOR);
    // Assigned and not or-ed in, so the chest carries just the given traps and the lock, whatever
    // flags its kind came with.
    item_pool.records[slot].flags = traps | CHEST_LOCKED;
}

TEST(ChestTraps, EachTrapBitDoesItsHarm) {
    beside_trapped_chest(CHEST_LOSE_STR);
    spring_chest_trap(TRAP_ROW, TRAP_COL);
    EXPECT_TRUE(message_seen("You feel weakened!"));
    EXPECT_LT(player.current_stats[STAT_STR], 10);
    // Together with the next check this allows a loss of 1 to 4 points.
    EXPECT_GE(player.current_hit_points, 496);
    EXPECT_LT(player.current_hit_points, 500);

    beside_trapped_chest(CHEST_LOSE_STR);
    player.sustained_stats[STAT_STR] = 1;
    spring_chest_trap(TRAP_ROW, TRAP_COL);
    EXPECT_TRUE(message_seen("You are unaffected."));
    EXPECT_EQ(player.current_hit_points, 500);

    beside_trapped_chest(CHEST_POISON);
    spring_chest_trap(TRAP_ROW, TRAP_COL);
    EXPECT_GE(player.poison_turns, 11);
    EXPECT_LE(player.poison_turns, 30);

    beside_trapped_chest(CHEST_PARALYSE);
    spring_chest_trap(TRAP_ROW, TRAP_COL);
    EXPECT_TRUE(message_seen("You choke and pass out."));
    EXPECT_GE(player.paralysis_turns, 11);

    beside_trapped_chest(CHEST_EXPLODE);
    spring_chest_trap(TRAP_ROW, TRAP_COL);
    EXPECT_TRUE(message_seen("There is a sudden explosion!"));
    // The explosion destroys the chest too, and slot 0 means that the square holds no item.
    EXPECT_EQ(dungeon.map[TRAP_ROW][TRAP_COL].item_slot, 0);
    EXPECT_LE(player.current_hit_points, 495);
}

TEST(ChestTraps, NeedlesComeBeforeGasAndTheExplosionLast) {
    beside_trapped_chest(CHEST_EXPLODE | CHEST_PARALYSE | CHEST_POISON);
    // Free action keeps the player awake, yet the gas must still announce itself, or its place in
    // the order could not be seen.
    player.has_free_action = 1;
    spring_chest_trap(TRAP_ROW, TRAP_COL);
    std::string said;
    // The history is a ring with last_message as its newest entry. Starting one past it reads the
    // oldest first and ends on the newest, so positions in the joined text follow the order of
    // printing.
    for (int i = 1; i <= MESSAGE_HISTORY_SIZE; ++i) said += message_line_state.message_history[(message_line_state.last_message + i) % MESSAGE_HISTORY_SIZE];
    size_t needle = said.find("A small needle"), gas = said.find("yellow gas"), explosion = said.find("explosion");
    // Only the explosion needs this check. A text not found gives npos, the largest size_t, so a
    // missing needle or gas message already fails the comparisons below, while a missing explosion
    // would pass them.
    ASSERT_NE(explosion, std::string::npos);
    EXPECT_LT(needle, gas);
    EXPECT_LT(gas, explosion);
    EXPECT_EQ(player.paralysis_turns, 0);
}

} // namespace
