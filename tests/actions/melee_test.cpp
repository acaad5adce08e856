// The player's melee and what it does to monsters: the to-hit roll, blows, slays, criticals,
// damage with its experience, death with its treasure, and the winning kill.
#include "actions/melee.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/movement.h"
#include "actions/play_level.h"
#include "actions/running.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "player/hit_roll.h"

namespace {

// Initialized at namespace scope, outside any fixture, so the lookup cannot depend on what SetUp
// prepares.
const int KOBOLD = kind_named("Kobold");

struct melee_test : small_room_test {
    // The generator set so the next draw of 1..20 gives `roll`.
    void next_d20_is(int roll) {
        // Tries seeds from 1 upward until one opens with the wanted number. The roll must lie in 1
        // to 20, or the search never ends.
        for (uint32_t seed = 1;; ++seed) {
            rng_set_seed(seed);
            if (rng_uniform(20) == roll) {
                // The trial draw has already used up the wanted number, so the same seed is set
                // again to make it come next.
                rng_set_seed(seed);
                return;
            }
        }
    }
};

TEST_F(melee_test, NaturalOneMissesAndTwentyHitsWhateverTheOdds) {
    next_d20_is(1);
    EXPECT_FALSE(hit_roll(10000, 40, 100, 0, SKILL_COLUMN_MELEE));
    next_d20_is(20);
    EXPECT_TRUE(hit_roll(0, 0, 0, 10000, SKILL_COLUMN_MELEE));
    next_d20_is(20);
    EXPECT_TRUE(hit_roll(-50, 0, 0, 0, SKILL_COLUMN_MELEE)) << "even with no chance at all";
    // Together with the two checks above, covering 2 to 19 shows that the automatic hit belongs to
    // 20 alone.
    for (int roll = 2; roll <= 19; ++roll) {
        next_d20_is(roll);
        EXPECT_FALSE(hit_roll(-50, 0, 0, 0, SKILL_COLUMN_MELEE)) << "no chance, roll " << roll;
    }
}

TEST_F(melee_test, AttackingStopsRestingAndRunning) {
    player.rest_turns = 20;
    player.status_flags |= STATUS_RESTING;
    run_state.counter = 4;
    // The result is ignored: the roll itself must end the rest and the run, whether or not it
    // hits, with no movement or monster involved.
    hit_roll(50, 1, 0, 10, SKILL_COLUMN_MELEE);
    EXPECT_EQ(player.rest_turns, 0);
    EXPECT_FALSE(run_active());
}

TEST_F(melee_test, BlowsFollowStrengthDexterityAndWeight) {
    struct blows_case {
        int str, dex, weight;
        int blows, penalty;
    };
    // strength row from str x 10 / weight, dexterity column from dex
    const blows_case cases[] = {
        {3, 3, 60, 1, -15},   // 45 < 60: too heavy, one blow and the excess as a penalty
        {10, 10, 150, 1, 0},  // exactly 15 x strength is not too heavy; ratio 0 -> 1
        {18, 18, 12, 2, 0},   // ratio 15 -> row 6, dex 18 -> column 1
        {118, 118, 12, 4, 0}, // ratio 98 -> row 6, column 5
        {10, 68, 50, 1, 0},   // ratio 2 -> row 1, column 3
        {16, 19, 30, 2, 0},   // ratio 5 -> row 4, column 2
        {40, 108, 100, 3, 0}, // ratio 4 -> row 3, column 4
        {10, 9, 0, 2, 0},     // a weightless thing swings as weight 1: ratio 100 -> row 6, column 0
    };
    for (auto c : cases) {
        player.effective_stats[STAT_STR] = static_cast<uint8_t>(c.str);
        player.effective_stats[STAT_DEX] = static_cast<uint8_t>(c.dex);
        // No row expects 99, so a call that leaves the penalty unwritten fails the check, even
        // where the right answer is 0.
        int penalty = 99;
        EXPECT_EQ(attack_blows(c.weight, penalty), c.blows) << c.str << "/" << c.dex << "/" << c.weight;
        EXPECT_EQ(penalty, c.penalty) << c.str << "/" << c.dex << "/" << c.weight;
    }
}

TEST_F(melee_test, SlaysMultiplyAgainstTheirKindsFirstMatchFirst) {
    struct slay_case {
        const char* kind;
        uint8_t tval;
        uint32_t flags;
        int damage;
    };
    const slay_case cases[] = {
        {"Young Blue Dragon", TV_SWORD, IF_SLAY_DRAGON | IF_SLAY_EVIL, 40},  // a dragon x4 before evil x2
        {"Young Blue Dragon", TV_SWORD, IF_SLAY_EVIL, 20},                   // it is evil too
        {"Skeleton Kobold", TV_HAFTED, IF_SLAY_UNDEAD | IF_SLAY_EVIL, 30},   // undead x3
        {"Jackal", TV_ARROW, IF_SLAY_ANIMAL, 20},                            // animals x2
        {"Jackal", TV_SWORD, IF_SLAY_EVIL | IF_SLAY_UNDEAD, 10},             // nothing that applies
        {"Green Jelly", TV_POLEARM, IF_FROST_BRAND, 15},                     // hurt by frost: x1.5
        {"White Jelly", TV_FLASK, IF_FIRE_BRAND, 15},                        // a flask of oil burns
        {"White Jelly", TV_RING, IF_FIRE_BRAND, 10},                         // rings do not slay
        {"Young Blue Dragon", TV_SWORD, 0, 10},
    };
    for (auto c : cases) {
        // Value-initialized, so the type and flags set below are the only things that can change
        // the damage.
        item_record item{};
        item.tval = c.tval;
        item.flags = c.flags;
        int kind = kind_named(c.kind);
        // Stops the test at a negative kind, before it can be handed to slay_damage.
        ASSERT_GE(kind, 0) << c.kind;
        EXPECT_EQ(slay_damage(10, item, kind), c.damage) << c.kind << " " << int(c.tval);
    }
    // An odd damage shows the order of the steps: 7 x 3 = 21, halved to 10, whereas halving first
    // would give 3 x 3 = 9.
    item_record brand{};
    brand.tval = TV_SWORD;
    brand.flags = IF_FROST_BRAND;
    EXPECT_EQ(slay_damage(7, brand, kind_named("Green Jelly")), 10) << "x3 then halved, rounded down";
}

TEST_F(melee_test, HeavyBlowsAreCriticalAndSaySo) {
    // weight 5000 always criticals, and weight plus the draw is at least 900: x5 + 20
    EXPECT_EQ(critical_hit(5000, 0, 3, SKILL_COLUMN_MELEE), 35);
    // The 35 above is 3 x 5 + 20.
    EXPECT_TRUE(message_seen("It was a *GREAT* hit! (x5 damage)"));
    // a sure critical of a light weapon is good or excellent
    for (int n = 0; n < 50; ++n) {
        int damage = critical_hit(0, 1000, 4, SKILL_COLUMN_MELEE);
        // From a base of 4, a good hit gives 4 x 2 + 5 = 13 and an excellent one 4 x 3 + 10 = 22.
        // The fifty draws have to produce both, since both messages are expected afterwards.
        EXPECT_TRUE(damage == 13 || damage == 22) << damage;
    }
    EXPECT_TRUE(message_seen("It was a good hit! (x2 damage)"));
    EXPECT_TRUE(message_seen("It was an excellent hit! (x3 damage)"));
}

TEST_F(melee_test, WalkingIntoAMonsterAttacksItByName) {
    monster_east(KOBOLD);
    player.melee_skill = 60;
    move_player(6, true);
    EXPECT_EQ(dungeon.player_col, 14) << "the player stays put";
    // The dice decide between hit and miss, so either message proves that the step became an
    // attack.
    EXPECT_TRUE(message_seen("You hit the Kobold.") || message_seen("You miss the Kobold."));
    EXPECT_EQ(command_state.no_time_taken, 0);
}

TEST_F(melee_test, UnseenMonstersAreAttackedAsIt) {
    int i = monster_east(KOBOLD);
    player.status_flags |= STATUS_BLIND;
    player.blind_turns = 10;
    // Visibility is stored in the monster's record, so it has to be worked out again after the
    // blindness is set; otherwise the attack would still name the kobold.
    update_all_monsters();
    ASSERT_EQ(monster_pool.records[i].visible, 0);
    move_player(6, true);
    EXPECT_TRUE(message_seen("You hit it.") || message_seen("You miss it."));
}

TEST_F(melee_test, FearAndRunningKeepThePlayerFromAttacking) {
    monster_east(KOBOLD);
    player.fear_turns = 5;
    move_player(6, true);
    EXPECT_TRUE(message_seen("You are too afraid!"));
    EXPECT_EQ(command_state.no_time_taken, 0) << "being afraid takes the turn";
    EXPECT_FALSE(message_seen("You hit") || message_seen("You miss"));

    // With the fear gone, the run counter is what holds the player back in this second half.
    player.fear_turns = 0;
    run_state.counter = 5;
    move_player(6, true);
    EXPECT_FALSE(run_active());
    EXPECT_EQ(command_state.no_time_taken, 1) << "running into a visible monster costs nothing";
    // Messages from the first half count here too, so this covers both halves: no blow was struck
    // in either.
    EXPECT_FALSE(message_seen("You hit") || message_seen("You miss"));
}

TEST_F(melee_test, UnseenMonsterInAWallIsBumpedIntoAsTheWall) {
    dungeon.map[dungeon.player_row][dungeon.player_col + 1].floor_type = FLOOR_GRANITE;
    dungeon.map[dungeon.player_row][dungeon.player_col + 1].cell_flags &= ~CELL_LIT;
    put_monster(dungeon.player_row, dungeon.player_col + 1, kind_named("Poltergeist"), false);
    move_player(6, true);
    // An attack takes the turn and would leave 0 here; bumping into the wall costs nothing, and
    // the monster stays unannounced.
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_FALSE(message_seen("You hit") || message_seen("You miss"));
}

TEST_F(melee_test, RunningStopsWhenAMonsterComesAlongside) {
    // across the middle of an open lit hall, with a kobold off to one side of the way
    enter_drawn_level({"RRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRR", "@RRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRR",
                       "RRRRRRRRRRRRRRRRRRRR"});
    for (int y = 10; y <= 14; ++y)
        for (int x = 10; x <= 29; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    put_monster(13, 20, KOBOLD, false);
    update_all_monsters();
    // The kobold is in sight before the first step, ten columns ahead, so seeing it is not enough
    // to prevent the run. What stops it must be coming close: from column 19 the kobold at row 13,
    // column 20 is diagonally adjacent.
    ASSERT_EQ(monster_pool.records[2].visible, 1);
    start_run(6);
    // Thirty steps are more than the hall's twenty columns, so a run that fails to stop ends the
    // loop and fails the check instead of hanging. The direction is read afresh before each step
    // because the run state holds it.
    for (int n = 0; n < 30 && run_active(); ++n) move_player(run_state.direction, true);
    EXPECT_EQ(dungeon.player_col, 19) << "the run stopped with the kobold beside the next step";
}

TEST_F(melee_test, SmallFightEndsWithTheKoboldSlainAndTheExperienceGained) {
    wear_new_item(KIND_STILETTO);
    player.melee_skill = 70;
    player.to_damage_bonus = 0;
    int i = monster_east(KOBOLD);
    // The place is saved now because the record is given up when the kobold dies, and the map
    // square is checked after that.
    const int kobold_row = monster_pool.records[i].row;
    const int kobold_col = monster_pool.records[i].col;
    int rounds = 0;
    // The kobold is the only monster, so the free index falls back to the first index once it is
    // dead. Testing this before each move also keeps the player from walking onto the emptied
    // square.
    while (monster_pool.free_index > FIRST_MONSTER_INDEX && rounds < 200) {
        move_player(6, true);
        ++rounds;
    }
    EXPECT_TRUE(message_seen("You have slain the Kobold."));
    EXPECT_TRUE(message_seen("You hit the Kobold."));
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(dungeon.map[kobold_row][kobold_col].creature_slot, 0);
    EXPECT_EQ(player.experience, 5) << "experience 5 x level 1 / player level 1";
    EXPECT_EQ(screen_row(14).substr(6, 6), "     5");
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(melee_test, BareHandsHitForOneAndTheKillingBlowIsTheLast) {
    player.melee_skill = 10000;
    player.to_damage_bonus = 0;
    int i = monster_east(KOBOLD);
    monster_pool.records[i].hp = 0; // one point of damage kills it
    int hits_before_kill = 0;
    // Even with this skill a natural 1 misses, hence up to ten attempts. The loop condition ends
    // them once the kobold is gone.
    for (int n = 0; n < 10 && monster_pool.free_index > FIRST_MONSTER_INDEX; ++n) player_attack(dungeon.player_row, dungeon.player_col + 1);
    // Counts lines of the message history, so another blow landing after the kill would show up as
    // a second hit.
    for (const auto& line : message_line_state.message_history)
        if (std::string(line).find("You hit the Kobold.") != std::string::npos) ++hits_before_kill;
    EXPECT_EQ(hits_before_kill, 1) << "the first hit kills and the second blow is never struck";
    EXPECT_TRUE(message_seen("You have slain the Kobold."));
}

TEST_F(melee_test, MissilesInTheHandAreUsedUpOnePerHit) {
    wear_new_item(KIND_ARROW, 3);
    const int worn = pack.equipment_count;
    player.melee_skill = -2; // about half the blows land
    int i = monster_east(kind_named("White Jelly"));
    // Enough hit points for the jelly to outlast the three arrows, so the attacks stop because the
    // weapon slot is empty.
    monster_pool.records[i].hp = 30000;
    for (int n = 0; n < 200 && pack.slots[SLOT_WEAPON].tval != TV_NOTHING; ++n) player_attack(dungeon.player_row, dungeon.player_col + 1);
    EXPECT_EQ(pack.slots[SLOT_WEAPON].tval, TV_NOTHING) << "the last arrow went";
    // Three arrows fill one equipment slot, so the count drops by one, and only when the last
    // arrow goes.
    EXPECT_EQ(pack.equipment_count, worn - 1);
    // Exactly three hits for three arrows also means that no further blow lands within the attack
    // that uses up the last one.
    EXPECT_EQ(message_count("You hit the White Jelly."), 3);
    EXPECT_GT(message_count("You miss the White Jelly."), 0) << "and misses kept them";
}

TEST_F(melee_test, ConfusingTouchIsSpentOnTheFirstHit) {
    player.melee_skill = 10000;
    player.confusing_touch = 1;
    int i = monster_east(KOBOLD);
    // Keeps the kobold alive through the attack, so that its record can still be read for the
    // confusion.
    monster_pool.records[i].hp = 30000;
    player_attack(dungeon.player_row, dungeon.player_col + 1);
    EXPECT_EQ(player.confusing_touch, 0);
    EXPECT_TRUE(message_seen("Your hands stop glowing."));
    EXPECT_TRUE(message_seen("The Kobold appears confused.") || message_seen("The Kobold is unaffected."));
    // The touch is spent whether or not the kobold resists; the length of the confusion is checked
    // only if it took hold.
    if (message_seen("appears confused")) {
        EXPECT_GE(monster_pool.records[i].confused, 3);
        EXPECT_LE(monster_pool.records[i].confused, 18);
    }
    // a kind that cannot be slept shrugs it off
    remove_monster(i);
    // The removal above frees the square east for the jelly and makes the old index useless, so a
    // new one is taken.
    int jelly = monster_east(kind_named("White Jelly"));
    monster_pool.records[jelly].hp = 30000;
    // The first hit used up the touch, so it has to be given again.
    player.confusing_touch = 1;
    player_attack(dungeon.player_row, dungeon.player_col + 1);
    EXPECT_TRUE(message_seen("The White Jelly is unaffected."));
    EXPECT_EQ(monster_pool.records[jelly].confused, 0);
}

} // namespace
