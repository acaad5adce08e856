#pragma once
// The stage the effect library's tests share: the big lit room of the drawn levels, every
// cell of it lit, the player in the middle of its top row (10, 30), and monsters put on it by
// hand, awake and with hit points to spare.
#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

// The room spans rows 10..20 and columns 10..50; the player stands at (10, 30).
inline constexpr int ROOM_TOP = 10;
inline constexpr int ROOM_BOTTOM = 20;
inline constexpr int ROOM_LEFT = 10;
inline constexpr int ROOM_RIGHT = 50;
inline constexpr int PLAYER_Y = 10;
inline constexpr int PLAYER_X = 30;

struct effect_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_lit_room();
    }

    // The test character in the big room, lit all over, as a new case of a table starts.
    static void enter_lit_room() {
        enter_drawn_level(big_lit_room);
        for (int y = ROOM_TOP; y <= ROOM_BOTTOM; ++y)
            for (int x = ROOM_LEFT; x <= ROOM_RIGHT; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    }

    // Every global back to its start, then the room again.
    static void start_again() {
        start_over();
        enter_lit_room();
    }

    // An awake monster of the kind with the hit points, seen or not as the player would; its index.
    static int place(int y, int x, int kind, int hp = 1000) {
        EXPECT_TRUE(put_monster(y, x, kind, false)) << y << "," << x;
        const int i = monster_pool.free_index - 1;
        monster_pool.records[i].hp = static_cast<int16_t>(hp);
        update_monster(i);
        return i;
    }

    // The monster standing on the cell (0 for none).
    static int monster_at(int y, int x) { return dungeon.map[y][x].creature_slot; }

    // Hit points the monster on the cell has lost out of the 1000 it was given; -1 when it
    // is gone.
    static int loss_at(int y, int x) {
        const int i = monster_at(y, x);
        return i >= FIRST_MONSTER_INDEX ? 1000 - monster_pool.records[i].hp : -1;
    }

    static void blind_the_player() {
        player.blind_turns = 50;
        player.status_flags |= STATUS_BLIND;
    }
};
