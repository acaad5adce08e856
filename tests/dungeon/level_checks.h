#pragma once
// Whole-level checks shared by the generator tests; the item pool's own check is the game's
// (item_pool_problem).
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "game/play_checks.h"

// Cells the player can reach from (y, x), walking in eight directions over floor, corridor,
// doors (secret ones too) and rubble.
inline std::vector<uint8_t> reachable_from(int y, int x) {
    std::vector<uint8_t> seen(MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH, 0);
    std::vector<int> queue;
    queue.push_back(y * MAX_LEVEL_WIDTH + x);
    seen[queue.back()] = 1;
    for (size_t head = 0; head < queue.size(); ++head) {
        int cy = queue[head] / MAX_LEVEL_WIDTH;
        int cx = queue[head] % MAX_LEVEL_WIDTH;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int ny = cy + dy;
                int nx = cx + dx;
                if (!inside_level(ny, nx)) continue;
                uint8_t floor = dungeon.map[ny][nx].floor_type;
                if (floor < FLOOR_DARK_ROOM || floor > FLOOR_BLOCKED) continue;
                int index = ny * MAX_LEVEL_WIDTH + nx;
                if (seen[index]) continue;
                seen[index] = 1;
                queue.push_back(index);
            }
    }
    return seen;
}

inline int count_items_of(uint8_t tval) {
    int count = 0;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            uint8_t slot = dungeon.map[y][x].item_slot;
            if (slot != 0 && item_pool.records[slot].tval == tval) ++count;
        }
    return count;
}

// The whole map as one block of bytes, for comparing two generations.
inline std::vector<uint8_t> map_bytes() {
    std::vector<uint8_t> bytes(sizeof dungeon.map);
    std::memcpy(bytes.data(), dungeon.map, sizeof dungeon.map);
    return bytes;
}
