#pragma once
// A character standing in the town with a shop about them: a Human with charisma 18 (no
// charisma markup), some gold, and a shop owner chosen by the test.
#include <cstring>
#include <string>

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "items/identification.h"
#include "player/character_state.h"
#include "stores/store_stock.h"
#include "platform/headless.h"
#include "test_support.h"

struct store_test : game_test {
    void SetUp() override {
        game_test::SetUp();
        headless_record_history(true);
        character.exists = 1; // an ended input then reads as escape
        turn_state.game_turn = 100;
        player.race_index = 0;
        player.weight_pounds = 180;
        for (int stat = 0; stat < STAT_COUNT; ++stat)
            player.max_stats[stat] = player.current_stats[stat] = player.effective_stats[stat] = 18;
        player.gold = 1000;
        dungeon.player_row = 5;
        dungeon.player_col = 5;
        dungeon.map[5][5].floor_type = FLOOR_CORRIDOR;
        dungeon.map[5][5].creature_slot = 1;
    }
};

// An item as a shop stocks it: made from the kind and fully known.
inline item_record shop_goods(int kind, int number = 1) {
    item_record item;
    copy_item_kind(item, kind);
    item.number = static_cast<uint8_t>(number);
    mark_store_bought(item);
    return item;
}

// An item as found in the dungeon: nothing known about it.
inline item_record found_item(int kind, int number = 1) {
    item_record item;
    copy_item_kind(item, kind);
    item.number = static_cast<uint8_t>(number);
    return item;
}

inline bool message_was_shown(const char* text) {
    for (const auto& line : message_line_state.message_history)
        if (std::strstr(line, text) != nullptr) return true;
    return false;
}
