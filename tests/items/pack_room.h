#pragma once
// The pack's tests stand the player on open floor in the middle of a small room, with the
// weight and the strength to carry what a test gives it.
#include <string>

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "test_support.h"

struct pack_room_test : game_test {
    void SetUp() override {
        game_test::SetUp();
        for (int y = 1; y < 10; ++y)
            for (int x = 1; x < 10; ++x) dungeon.map[y][x].floor_type = FLOOR_DARK_ROOM;
        dungeon.player_row = 5;
        dungeon.player_col = 5;
        dungeon.map[5][5].creature_slot = 1;
        player.weight_pounds = 180;
        for (int stat = 0; stat < STAT_COUNT; ++stat)
            player.max_stats[stat] = player.current_stats[stat] = player.effective_stats[stat] = 16;
    }

    static std::string newest_message() { return message_line_state.message_history[message_line_state.last_message]; }
};
