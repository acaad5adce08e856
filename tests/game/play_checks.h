#pragma once
// Checks of a game in progress, run after every turn of the random-key games: every item
// is somewhere exactly once, and the map agrees with what lies on it.
#include <string>

#include "dungeon/dungeon_map.h"
#include "dungeon/level_checks.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"

// The pack and equipment: occupied pack slots first and none after, no dungeon feature or
// gold carried, and the weight carried matching what is there.
inline std::string pack_problem() {
    if (pack.count < 0 || pack.count > MAX_PACK_SLOTS) return "pack count " + std::to_string(pack.count);
    int weight = 0;
    int worn = 0;
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        const item_record& item = pack.slots[slot];
        auto where = [&] { return " in slot " + std::to_string(slot); };
        bool in_use = slot < MAX_PACK_SLOTS ? slot < pack.count : item.tval != TV_NOTHING;
        if (slot < MAX_PACK_SLOTS && in_use != (item.tval != TV_NOTHING)) return "pack gap or leftover" + where();
        if (!in_use) continue;
        if (item.tval >= TV_GOLD) return "feature or gold carried" + where();
        if (item.number == 0) return "empty stack" + where();
        weight += item.number * item.weight;
        if (slot >= MAX_PACK_SLOTS) ++worn;
    }
    if (worn != pack.equipment_count) return "equipment count " + std::to_string(pack.equipment_count) + " for " + std::to_string(worn);
    if (weight != pack.weight) return "pack weight " + std::to_string(pack.weight) + " for " + std::to_string(weight);
    return "";
}

// The level: each pool record in use on exactly one cell, the free ones empty, the floor
// under each feature the one it needs, blocked floor only under what blocks, the player on
// the one cell that says so.
inline std::string map_problem() {
    if (item_pool.count < 1 || item_pool.count > MAX_ITEM_POOL) return "pool count " + std::to_string(item_pool.count);
    std::string pool = item_pool_problem();
    if (!pool.empty()) return pool;
    for (int i = item_pool.count; i < MAX_ITEM_POOL; ++i)
        if (item_pool.records[i].tval != TV_NOTHING) return "free pool record " + std::to_string(i) + " not empty";
    int players = 0;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            auto where = [&] { return " at " + std::to_string(y) + "," + std::to_string(x); };
            if (cell.creature_slot == 1) ++players;
            uint8_t tval = item_tval_at(y, x);
            if (cell.item_slot != 0 && tval == TV_NOTHING) return "empty record on the map" + where();
            bool blocks = tval == TV_CLOSED_DOOR || tval == TV_SECRET_DOOR || tval == TV_RUBBLE;
            if (blocks && cell.floor_type != FLOOR_BLOCKED) return "blocking feature on open floor" + where();
            if (cell.floor_type == FLOOR_BLOCKED && !blocks) return "blocked floor with nothing blocking" + where();
            if (is_wall(cell.floor_type) && cell.item_slot != 0 && tval != TV_GOLD) return "item inside rock" + where();
        }
    if (players != 1) return std::to_string(players) + " cells hold the player";
    if (!inside_level(dungeon.player_row, dungeon.player_col) || dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot != 1)
        return "the player is not where the map says";
    // rubble may fall on a player pushed back onto a second falling-rock trap; rock never
    if (is_wall(dungeon.map[dungeon.player_row][dungeon.player_col].floor_type)) return "the player stands in rock";
    return "";
}

// The first problem of any of the checks, or "".
inline std::string game_problem() {
    std::string problem = map_problem();
    if (problem.empty()) problem = monster_pool_problem();
    if (problem.empty()) problem = pack_problem();
    return problem;
}
