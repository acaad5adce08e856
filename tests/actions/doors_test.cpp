/*
 * Checks opening, closing, spiking and disarming against whatever lies on the one square east of
 * the player. A test puts a door, chest or trap there, command_east types the direction and runs
 * the command, and east() reads the square again to see what became of it. The item's p1 value
 * carries the state of a door: positive is a lock, negative is stuck, zero is neither. Where
 * chance decides, disarm_power fixes the player's skill and 300 tries under a fixed seed are
 * compared with a band around the expected share.
 */
#include "actions/doors.h"

#include <gtest/gtest.h>

#include "actions/disarming.h"
#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_suffixes.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/treasure_drop.h"
#include "player/character_state.h"

namespace {

constexpr int DOOR_ROW = 11;
constexpr int DOOR_COL = 13;

// The player at (11, 12) in a lit room, with whatever the test puts on (11, 13) to the east.
struct doors_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        // The corner of the drawing is at (10, 10), so the @ in its row 1, column 2 puts the
        // player at (11, 12), next to the door square.
        enter_drawn_level({"######", "#R@RR#", "#RRRR#", "#RRRR#", "######"}, 10, 10);
        // Enough hit points to live through the traps and the exploding chest.
        player.max_hit_points = 500;
        player.current_hit_points = 500;
        rng_set_seed(99);
    }
    item_record& put(int kind, uint8_t floor, int16_t p1 = 0) {
        int slot = place_item(DOOR_ROW, DOOR_COL, kind, floor);
        // Replaces whatever value the kind came with, so an item put down without a third argument
        // has p1 0.
        item_pool.records[slot].p1 = p1;
        return item_pool.records[slot];
    }
    // Follows the map at each call, since a command may change or remove the item. On an empty
    // square it gives record 0, so test item_slot first where the item may be gone.
    item_record& east() { return item_pool.records[dungeon.map[DOOR_ROW][DOOR_COL].item_slot]; }
    // The command, aimed east; whether it took the turn.
    bool command_east(void (*command)()) {
        screen_output_state.message_pending = 0;
        // The result is read from this flag, so a value left by an earlier command must not
        // remain.
        command_state.no_time_taken = 0;
        type_keys("l");
        command();
        return command_state.no_time_taken == 0;
    }
    // A disarming power of `power`: from the skill alone (plain stats, level 0).
    void disarm_power(int power) {
        // Cleared before the power is measured, because the level adds to it.
        player.level = 0;
        // What disarming_power() gives beyond the skill comes from the stats, and the skill makes
        // up the difference. If the stats add 2, a power of 60 needs a skill of 58. Negative
        // powers work the same way.
        player.disarm_skill = static_cast<int16_t>(power - (disarming_power() - player.disarm_skill));
        ASSERT_EQ(disarming_power(), power);
    }
};

TEST_F(doors_test, DisarmingPowerAddsSkillIntelligenceDexterityAndLevel) {
    struct power_case {
        int skill, intelligence, dexterity, level, class_index, expected;
    };
    // The sum is skill + intelligence bonus + twice the dexterity bonus + class rate x level / 3.
    // The first row is 30 + 1 + 0 + 1 = 32, the third 30 + 1 + 16 + 1 = 48, the fourth 30 + 1 - 16
    // + 1 = 16 and the last 45 + 1 + 0 + 40 = 86. A stat of 118 stands for 18/100.
    const power_case cases[] = {
        {30, 10, 10, 1, 1, 32},   // INT 10 gives 1, DEX 10 nothing, a mage's 3 a level / 3 is 1
        {30, 118, 10, 1, 1, 38},  // 18/100 intelligence gives 7 instead
        {30, 10, 118, 1, 1, 48},  // 18/100 dexterity gives 2 x 8
        {30, 10, 3, 1, 1, 16},    // dexterity 3 takes 2 x 8
        {45, 10, 10, 30, 3, 86},  // a rogue of level 30: 4 x 30 / 3 = 40
    };
    for (const power_case& c : cases) {
        player.disarm_skill = static_cast<int16_t>(c.skill);
        player.effective_stats[STAT_INT] = static_cast<uint8_t>(c.intelligence);
        player.effective_stats[STAT_DEX] = static_cast<uint8_t>(c.dexterity);
        player.level = static_cast<uint16_t>(c.level);
        player.class_index = static_cast<uint8_t>(c.class_index);
        EXPECT_EQ(disarming_power(), c.expected) << c.skill << " " << c.intelligence << " " << c.dexterity;
    }
}

TEST_F(doors_test, AnOrdinaryDoorOpensAtOnce) {
    put(KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    EXPECT_TRUE(command_east(open_command));
    EXPECT_EQ(east().tval, TV_OPEN_DOOR);
    EXPECT_EQ(east().p1, 0);
    // The floor has to change together with the item, or an open door would still block the
    // square.
    EXPECT_EQ(dungeon.map[DOOR_ROW][DOOR_COL].floor_type, FLOOR_CORRIDOR);
}

TEST_F(doors_test, PickingALockSucceedsAsThePowerOverTheLockBeatsAHundredDraws) {
    struct pick_case {
        int power, lock;
        double low, high; // the share of doors picked
    };
    // The bands are wide enough for chance: 49 in 100 over 300 doors is about 147 picked, and the
    // first row accepts 120 to 174. The last row allows no success at all.
    const pick_case cases[] = {
        {60, 10, 0.40, 0.58},  // 50 > 1..100: 49 in 100
        {30, 20, 0.04, 0.16},  // 10 > 1..100: 9 in 100
        {20, 20, 0.0, 0.0},    // 0 never beats a draw
    };
    for (const pick_case& c : cases) {
        disarm_power(c.power);
        int picked = 0;
        constexpr int DOORS = 300;
        for (int i = 0; i < DOORS; ++i) {
            remove_cell_item(DOOR_ROW, DOOR_COL);
            // A new door for each try, since a picked one stays open and has lost its lock.
            put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, static_cast<int16_t>(c.lock));
            EXPECT_TRUE(command_east(open_command));
            if (east().tval == TV_OPEN_DOOR) {
                ++picked;
                EXPECT_TRUE(message_seen("You have picked the lock."));
            } else {
                // A failed try must leave the lock as strong as it was.
                EXPECT_EQ(east().p1, c.lock);
            }
        }
        double share = picked / static_cast<double>(DOORS);
        EXPECT_GE(share, c.low) << c.power << " against " << c.lock;
        EXPECT_LE(share, c.high) << c.power << " against " << c.lock;
        EXPECT_EQ(player.experience, picked); // a point for each lock
        // The next row compares experience with its own count of picked doors.
        player.experience = 0;
    }
}

TEST_F(doors_test, AFailedPickKeepsARepeatedOpenGoing) {
    // Power 0 against lock 15 gives -15, which beats no draw from 1 to 100, so the failure is
    // certain.
    disarm_power(0);
    put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, 15);
    command_state.repeat_count = 9;
    command_east(open_command);
    EXPECT_TRUE(message_seen("You failed to pick the lock."));
    // The count must survive the failure; were it cleared, a repeated open would stop at the first
    // miss.
    EXPECT_EQ(command_state.repeat_count, 9);
}

TEST_F(doors_test, ConfusedPlayersCannotPickLocksAndStuckDoorsNeverOpen) {
    // 500 - 15 beats any draw, so if the door stays shut it is the confusion that kept it so.
    disarm_power(500);
    put(KIND_CLOSED_DOOR, FLOOR_BLOCKED, 15);
    player.confusion_turns = 5;
    EXPECT_TRUE(command_east(open_command));
    EXPECT_TRUE(message_seen("You are too confused to pick the lock."));
    EXPECT_EQ(east().tval, TV_CLOSED_DOOR);

    player.confusion_turns = 0;
    // A negative value means stuck, and no amount of skill helps: twenty turns are spent and the
    // value does not move.
    east().p1 = -12;
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(command_east(open_command));
    EXPECT_TRUE(message_seen("It appears to be stuck."));
    EXPECT_EQ(east().tval, TV_CLOSED_DOOR);
    EXPECT_EQ(east().p1, -12);
}

TEST_F(doors_test, NothingToOpenOrCloseTakesNoTime) {
    EXPECT_FALSE(command_east(open_command));
    EXPECT_TRUE(message_seen("I do not see anything you can open there."));
    EXPECT_FALSE(command_east(close_command));
    EXPECT_TRUE(message_seen("I do not see anything you can close there."));
    // Escape at the direction prompt. The command is called directly because command_east would
    // type a direction.
    type_keys("\x1b");
    command_state.no_time_taken = 0;
    open_command();
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(doors_test, AnOpenDoorClosesButABrokenOneRefusesAndTakesTheTurn) {
    put(KIND_OPEN_DOOR, FLOOR_CORRIDOR);
    EXPECT_TRUE(command_east(close_command));
    EXPECT_EQ(east().tval, TV_CLOSED_DOOR);
    EXPECT_EQ(dungeon.map[DOOR_ROW][DOOR_COL].floor_type, FLOOR_BLOCKED);

    remove_cell_item(DOOR_ROW, DOOR_COL);
    // On an open door the same p1 field tells that it is broken, so closing is refused although
    // the turn is spent.
    put(KIND_OPEN_DOOR, FLOOR_CORRIDOR, BROKEN_DOOR_LOCK);
    EXPECT_TRUE(command_east(close_command));
    EXPECT_TRUE(message_seen("The door appears to be broken."));
    EXPECT_EQ(east().tval, TV_OPEN_DOOR);
}

TEST_F(doors_test, EachSpikeMakesTheDoorHarderToForce) {
    struct spike_case {
        int16_t before, after;
    };
    // The value is first made negative or zero, then lowered by 1 + 190 / (10 + its size), so each
    // further spike adds less: 20 for the first, 7 for the second. At the bottom of the 16-bit
    // range the result is held at -32768, because wrapping round would turn a jammed door into a
    // locked one.
    const spike_case cases[] = {
        {0, -20},    // 0 - 1 - 190 / 10
        {-20, -27},  // -21 - 190 / 30
        {5, -18},    // a lock of 5 is jammed: -5 - 1 - 190 / 15
        {-32767, -32768}, {-32768, -32768}, // the value never wraps round to a lock
    };
    for (const spike_case& c : cases) EXPECT_EQ(spiked_lock_value(c.before), c.after) << c.before;
}

TEST_F(doors_test, SpikingUsesOneSpikeOfTheFirstStack) {
    put(KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    const int worn = pack.weight; // the torch
    item_record spikes;
    copy_item_kind(spikes, KIND_IRON_SPIKE);
    spikes.number = 2;
    carry_item(spikes);
    // Taken with both spikes in the pack, as the starting point for the loss of one.
    int weight = pack.weight;
    command_state.repeat_count = 4;
    EXPECT_TRUE(command_east(spike_door));
    EXPECT_TRUE(message_seen("You jam the door with a spike."));
    EXPECT_EQ(command_state.repeat_count, 4); // a repeated spiking goes on
    EXPECT_EQ(east().p1, -20);
    EXPECT_EQ(pack.slots[0].number, 1);
    // The weight in the record is for a single spike, so one use takes off exactly that much.
    EXPECT_EQ(pack.weight, weight - spikes.weight);

    EXPECT_TRUE(command_east(spike_door));
    EXPECT_EQ(east().p1, -27);
    // The last spike frees its slot. The worn torch counts towards the weight but not towards the
    // number of pack items.
    EXPECT_EQ(pack.count, 0);
    EXPECT_EQ(pack.weight, worn);

    EXPECT_FALSE(command_east(spike_door));
    EXPECT_TRUE(message_seen("But you have no spikes."));
}

TEST_F(doors_test, OnlyAClosedDoorTakesASpike) {
    // The player carries no spikes here, so the refusals about the door must come before the one
    // about spikes.
    EXPECT_FALSE(command_east(spike_door));
    EXPECT_TRUE(message_seen("That isn't a door!"));
    put(KIND_OPEN_DOOR, FLOOR_CORRIDOR);
    EXPECT_FALSE(command_east(spike_door));
    EXPECT_TRUE(message_seen("The door must be closed first."));
}

TEST_F(doors_test, AnOpenedChestIsEmptiedOntoTheFloorAround) {
    item_record& chest = put(KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    chest.flags = TREASURE_OBJECTS | TREASURE_DROP_4D2 | MONSTER_WINS_GAME; // 4..8 objects
    // Given a value so that the check below can show that emptying the chest sets it to 0.
    chest.cost = 20;
    EXPECT_TRUE(command_east(open_command));
    EXPECT_EQ(east().tval, TV_CHEST);
    // An emptied chest stays where it is, but loses its flags and value, is named as empty and
    // becomes fully known.
    EXPECT_EQ(east().flags, 0u);
    EXPECT_EQ(east().special_name, SN_EMPTY);
    EXPECT_EQ(east().cost, 0);
    EXPECT_NE(east().known_bits & KNOWN_FULL, 0);
    // Counts squares that hold something within two steps of the chest, leaving out the chest's
    // own square.
    int dropped = 0;
    for (int y = DOOR_ROW - 2; y <= DOOR_ROW + 2; ++y)
        for (int x = DOOR_COL - 2; x <= DOOR_COL + 2; ++x)
            if (inside_level(y, x) && (y != DOOR_ROW || x != DOOR_COL) && item_tval_at(y, x) != TV_NOTHING) ++dropped;
    EXPECT_GE(dropped, 1);
    EXPECT_LE(dropped, 8);
    EXPECT_EQ(character.game_won, 0); // a chest never wins the game
}

TEST_F(doors_test, ALockedChestIsPickedForItsLevelInExperience) {
    disarm_power(200);
    item_record& chest = put(KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    // Plain assignment, so the lock is the only flag and no trap goes off on opening.
    chest.flags = CHEST_LOCKED;
    EXPECT_TRUE(command_east(open_command));
    EXPECT_TRUE(message_seen("You have picked the lock."));
    // A chest pays its kind's level, unlike a door, whose lock is worth a single point.
    EXPECT_EQ(player.experience, item_kinds[KIND_SMALL_WOODEN_CHEST].level);
    EXPECT_EQ(east().flags & CHEST_LOCKED, 0u);
}

TEST_F(doors_test, AnExplodingChestLeavesNothingToEmpty) {
    item_record& chest = put(KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    // Trap and treasure together show the order: the trap goes off first, and a chest that is
    // destroyed drops nothing.
    chest.flags = CHEST_EXPLODE | TREASURE_OBJECTS | TREASURE_DROP_4D2;
    EXPECT_TRUE(command_east(open_command));
    EXPECT_TRUE(message_seen("There is a sudden explosion!"));
    EXPECT_EQ(dungeon.map[DOOR_ROW][DOOR_COL].item_slot, 0);
    EXPECT_EQ(item_pool.count, 1); // and nothing was dropped
    EXPECT_LT(player.current_hit_points, 500);
}

TEST_F(doors_test, DisarmingATrapSucceedsFailsOrSetsItOffByTheSkill) {
    // an arrow trap, level 90: success when skill + 10 beats 1..100; a failure is a near miss
    // when 1..skill beats 5, otherwise the player walks into the trap
    struct disarm_case {
        int power;
        double disarmed_low, disarmed_high, set_off_low, set_off_high;
    };
    // In the first row 40 + 10 = 50 beats 49 of the 100 draws. The other 51 in 100 fail, and 5 in
    // 40 of those set the trap off, which makes about 6 in 100 of all tries.
    const disarm_case cases[] = {
        {40, 0.40, 0.58, 0.02, 0.12}, // 49 in 100 disarmed; of the rest 5 in 40 set it off
        {-20, 0.0, 0.0, 1.0, 1.0},    // no skill: every try sets it off
    };
    for (const disarm_case& c : cases) {
        disarm_power(c.power);
        int disarmed = 0, set_off = 0;
        constexpr int TRIES = 300;
        for (int i = 0; i < TRIES; ++i) {
            // Both disarming and setting off the trap move the player onto its square, so he is
            // put back by hand. His mark, creature slot 1, must be cleared from the old square
            // before the column changes.
            if (dungeon.player_col != 12) {
                dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot = 0;
                dungeon.player_col = 12;
                dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot = 1;
            }
            if (dungeon.map[DOOR_ROW][DOOR_COL].item_slot != 0) remove_cell_item(DOOR_ROW, DOOR_COL);
            put_trap(DOOR_ROW, DOOR_COL, 1);
            // put_trap leaves the trap hidden, and the command does not see a hidden one.
            east().tval = TV_VIS_TRAP;
            // Healed for each try, or the arrows of many failures would add up.
            player.current_hit_points = 500;
            type_keys("    "); // for the -more- of an arrow's messages
            EXPECT_TRUE(command_east(disarm_command));
            // The message is tested before the position, because the player ends up on the same
            // square whether he disarmed the trap or set it off.
            if (message_seen("You have disarmed the trap.")) {
                ++disarmed;
                EXPECT_EQ(dungeon.map[DOOR_ROW][DOOR_COL].item_slot, 0);
                EXPECT_EQ(dungeon.player_col, DOOR_COL); // the player steps where it was
            } else if (dungeon.player_col == DOOR_COL) {
                ++set_off;
                EXPECT_TRUE(message_seen("You set the trap off!"));
            } else {
                EXPECT_TRUE(message_seen("You failed to disarm the trap."));
            }
            // Blanks the latest message, so that it cannot be taken for the result of the next
            // try.
            message_line_state.message_history[message_line_state.last_message][0] = 0;
        }
        EXPECT_GE(disarmed / double(TRIES), c.disarmed_low) << c.power;
        EXPECT_LE(disarmed / double(TRIES), c.disarmed_high) << c.power;
        EXPECT_GE(set_off / double(TRIES), c.set_off_low) << c.power;
        EXPECT_LE(set_off / double(TRIES), c.set_off_high) << c.power;
        // Each disarmed trap pays the p1 value of its kind, and failures pay nothing.
        EXPECT_EQ(player.experience, disarmed * item_kinds[KIND_FIRST_TRAP + 1].p1);
        player.experience = 0;
    }
}

TEST_F(doors_test, AConfusedPlayerSettingATrapOffStillStepsTheChosenWay) {
    // Low enough that the trap is bound to go off.
    disarm_power(-100);
    put_trap(DOOR_ROW, DOOR_COL, 15); // scintillating gas
    east().tval = TV_VIS_TRAP;
    player.confusion_turns = 7;
    EXPECT_TRUE(command_east(disarm_command));
    // Confusion would normally turn a step aside, but here the player must land on the square he
    // chose.
    EXPECT_EQ(dungeon.player_col, DOOR_COL);
    EXPECT_GE(player.confusion_turns, 7 + 16); // the gas comes on top of the old confusion
}

TEST_F(doors_test, TheRuneOfProtectionCanBeDisarmed) {
    disarm_power(100);
    // Put down as it is: unlike a trap from put_trap, the rune needs no change to be visible to
    // the command.
    put(KIND_RUNE_OF_PROTECTION, FLOOR_LIT_ROOM);
    EXPECT_TRUE(command_east(disarm_command));
    EXPECT_TRUE(message_seen("You have disarmed the trap."));
    EXPECT_EQ(dungeon.map[DOOR_ROW][DOOR_COL].item_slot, 0);
}

TEST_F(doors_test, AChestIsDisarmedOnlyWhenItsTrapIsKnown) {
    disarm_power(200);
    item_record& chest = put(KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    chest.flags = CHEST_LOCKED | CHEST_POISON;
    EXPECT_FALSE(command_east(disarm_command));
    EXPECT_TRUE(message_seen("I don't see a trap."));

    chest.known_bits |= KNOWN_FULL;
    EXPECT_TRUE(command_east(disarm_command));
    EXPECT_TRUE(message_seen("You have disarmed the chest."));
    // Disarming takes away the trap and leaves the lock, so the name changes to locked, not to
    // disarmed.
    EXPECT_EQ(chest.flags, CHEST_LOCKED);
    EXPECT_EQ(chest.special_name, SN_LOCKED);
    EXPECT_EQ(player.experience, chest.level);

    // Only the lock is left, and a lock does not count as a trap, so the attempt is free.
    EXPECT_FALSE(command_east(disarm_command));
    EXPECT_TRUE(message_seen("The chest was not trapped."));

    // With no lock beside the trap, the chest ends up named as disarmed.
    chest.flags = CHEST_POISON;
    EXPECT_TRUE(command_east(disarm_command));
    EXPECT_EQ(chest.special_name, SN_DISARMED);
}

TEST_F(doors_test, NothingToDisarmTakesNoTime) {
    EXPECT_FALSE(command_east(disarm_command));
    EXPECT_TRUE(message_seen("I do not see anything to disarm there."));
    put_trap(DOOR_ROW, DOOR_COL, 1); // a hidden trap is not seen to be there
    // The answer is the same as for an empty square, so the player cannot use the command to find
    // hidden traps.
    EXPECT_FALSE(command_east(disarm_command));
    EXPECT_TRUE(message_seen("I do not see anything to disarm there."));
}

} // namespace
