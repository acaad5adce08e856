#pragma once
// Items: everything that can lie in a cell or be carried, doors, stairs, traps,
// rubble and shop entrances included, is an item_record made from a row of item_kinds. The
// level's items are kept here as plain state that every part reads; the rules of the pool
// (taking and freeing slots, compaction) are items/item_pool.h.
#include <cstdint>

#include "data/item_kinds.h"

// Field order is the save file's order.
struct item_record {
    uint16_t kind_index;
    uint8_t special_name; // 0 or an index 1..55 into item_suffixes
    char inscription[13];
    uint32_t flags;
    uint8_t tval;
    uint8_t tchar;
    int16_t p1;
    int32_t cost;
    uint8_t subval;
    uint8_t number;
    uint16_t weight;
    int16_t to_hit, to_dam, ac, to_ac;
    uint8_t damage[2];
    uint8_t level;
    uint8_t known_bits;
};

// known_bits
enum : uint8_t {
    KNOWN_MAGIK = 0x01, KNOWN_DAMNED = 0x02, KNOWN_EMPTY = 0x04, KNOWN_FULL = 0x08,
    KNOWN_STORE_BOUGHT = 0x10, KNOWN_SHOW_HIT_DAM = 0x20, KNOWN_NO_P1 = 0x40, KNOWN_SHOW_P1 = 0x80,
};

inline constexpr int MAX_ITEM_POOL = 175; // index 0 is never used

// The items lying on the current level; a cell refers to its item through item_slot.
struct item_pool_record {
    item_record records[MAX_ITEM_POOL] = {};
    int16_t count = 1; // next free index, 1 on a new level
};
extern item_pool_record item_pool;

void copy_item_kind(item_record& record, int kind_index);
