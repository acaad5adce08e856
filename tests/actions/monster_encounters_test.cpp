// Monsters met by the commands that work on the square beside the player, by traps and
// chests that summon them, and what the player learns of them by watching.
#include <gtest/gtest.h>

#include "actions/doors.h"
#include "actions/melee.h"
#include "actions/movement.h"
#include "actions/play_level.h"
#include "actions/traps.h"
#include "actions/tunnelling.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_death.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "player/player_stats.h"

namespace {

constexpr int EAST_ROW = 12;
constexpr int EAST_COL = 13;
const int KOBOLD = kind_named("Kobold");

// The player in the middle of a small lit room; the tests put things on the square east.
struct monster_encounters_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"RRRRR", "RRRRR", "RR@RR", "RRRRR", "RRRRR"}, 10, 10);
        for (int y = 10; y <= 14; ++y)
            for (int x = 10; x <= 14; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
        player.max_hit_points = player.current_hit_points = 500;
        rng_set_seed(606);
    }

    // A monster of the kind on the square east; seen unless the player is blind.
    int monster_east(int kind) {
        EXPECT_TRUE(put_monster(EAST_ROW, EAST_COL, kind, false));
        update_all_monsters();
        return monster_pool.free_index - 1;
    }

    void blind() {
        player.blind_turns = 50;
        player.status_flags |= STATUS_BLIND;
        update_all_monsters();
    }

    // The command aimed east.
    void east(void (*command)()) {
        screen_output_state.message_pending = 0;
        type_keys("l");
        command();
    }
};

TEST_F(monster_encounters_test, AMonsterInTheWayIsNamedOnlyWhenSeen) {
    place_item(EAST_ROW, EAST_COL, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    monster_east(KOBOLD);
    east(open_command);
    EXPECT_TRUE(message_seen("The Kobold is in your way!"));

    blind();
    east(open_command);
    EXPECT_TRUE(message_seen("Something is in your way!"));
}

TEST_F(monster_encounters_test, SpikingADoorNamesTheMonsterThereEvenUnseen) {
    place_item(EAST_ROW, EAST_COL, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    monster_east(KOBOLD);
    blind();
    east(spike_door);
    EXPECT_TRUE(message_seen("The Kobold is in your way!"));
}

TEST_F(monster_encounters_test, TunnellingIntoAMonsterFightsItUnlessAfraid) {
    put_rubble(EAST_ROW, EAST_COL);
    int i = monster_east(KOBOLD);
    monster_pool.records[i].hp = 30000;
    player.melee_skill = 10000;
    tunnel_command(6);
    EXPECT_TRUE(message_seen("The Kobold is in your way!"));
    EXPECT_TRUE(message_seen("You hit the Kobold."));

    player.fear_turns = 10;
    const int hits = message_count("You hit the Kobold.");
    tunnel_command(6);
    EXPECT_TRUE(message_seen("You are too afraid!"));
    EXPECT_EQ(message_count("You hit the Kobold."), hits);
}

TEST_F(monster_encounters_test, ASummoningRuneCallsUpMonstersAroundIt) {
    put_trap(EAST_ROW, EAST_COL, 10); // sub-kind 11, the summoning rune
    move_player(6, true);
    const int summoned = monster_pool.free_index - FIRST_MONSTER_INDEX;
    EXPECT_GE(summoned, 3);
    EXPECT_LE(summoned, 5);
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        EXPECT_LE(std::abs(monster_pool.records[i].row - EAST_ROW), 1);
        EXPECT_LE(std::abs(monster_pool.records[i].col - EAST_COL), 1);
        EXPECT_EQ(monster_pool.records[i].sleep, 0) << "summoned awake";
    }
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_encounters_test, ASummoningChestCallsUpThree) {
    int slot = place_item(EAST_ROW, EAST_COL, KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    item_pool.records[slot].flags = CHEST_SUMMON | CHEST_LOCKED;
    spring_chest_trap(EAST_ROW, EAST_COL);
    EXPECT_EQ(monster_pool.free_index - FIRST_MONSTER_INDEX, 3);
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(monster_encounters_test, ExperienceFromAnySourceRaisesTheLevel) {
    gain_experience(12); // a trap disarmed, a chest opened, something eaten
    EXPECT_EQ(player.level, 2);
    EXPECT_TRUE(message_seen("Welcome to level 2."));
}

TEST_F(monster_encounters_test, WhatThePlayerSeesOfAMonsterIsRemembered) {
    // seen killed: a kill; struck by a slaying weapon: the weakness
    int i = monster_east(kind_named("Jackal"));
    item_record weapon{};
    weapon.tval = TV_SWORD;
    weapon.flags = IF_SLAY_ANIMAL;
    slay_damage(5, weapon, monster_pool.records[i].kind);
    EXPECT_NE(monster_memory[monster_pool.records[i].kind].learnt_defense_flags & DEFENSE_ANIMAL, 0);
    const int jackal = monster_pool.records[i].kind;
    damage_monster(i, 1000);
    EXPECT_EQ(monster_memory[jackal].kill_count, 1);

    // killed unseen, it is not counted
    blind();
    i = monster_east(jackal);
    damage_monster(i, 1000);
    EXPECT_EQ(monster_memory[jackal].kill_count, 1);

    // seen moving: the way it moves
    player.blind_turns = 0;
    player.status_flags &= ~STATUS_BLIND;
    i = monster_east(KOBOLD);
    monster_pool.records[i].row = 14;
    dungeon.map[EAST_ROW][EAST_COL].creature_slot = 0;
    dungeon.map[14][EAST_COL].creature_slot = static_cast<uint8_t>(i);
    update_all_monsters();
    turn_state.game_turn = 1;
    process_monsters(true);
    EXPECT_NE(monster_memory[KOBOLD].learnt_move_flags & MOVE_NORMALLY, 0u);
}

} // namespace
