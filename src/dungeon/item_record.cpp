/*
 * Holds the level's item pool and fills a record from its row of item_kinds, overwriting what a
 * reused record held before.
 */
#include "dungeon/item_record.h"

#include "data/item_kinds.h"

item_pool_record item_pool;

// The index is not checked, so it must be a valid row of item_kinds.
void copy_item_kind(item_record& record, int kind_index) {
    const item_kind& kind = item_kinds[kind_index];
    record.kind_index = static_cast<uint16_t>(kind_index);
    record.special_name = 0;
    // Ending the text at its first byte empties it; the later bytes keep their old contents.
    record.inscription[0] = '\0';
    record.flags = kind.flags;
    record.tval = kind.tval;
    record.tchar = static_cast<uint8_t>(kind.tchar);
    record.p1 = kind.p1;
    record.cost = kind.cost;
    record.subval = kind.subval;
    record.number = kind.number;
    record.weight = kind.weight;
    record.to_hit = kind.to_hit;
    record.to_dam = kind.to_dam;
    record.ac = kind.ac;
    record.to_ac = kind.to_ac;
    record.damage[0] = kind.damage[0];
    record.damage[1] = kind.damage[1];
    record.level = kind.level;
    record.known_bits = 0;
}
