/*
 * Holds the monster pool and shifts every occupied record's speed, killed-but-unremoved ones
 * included.
 */
#include "dungeon/monster_record.h"

monster_pool_record monster_pool;

void shift_monster_speeds(int amount) {
    for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i)
        monster_pool.records[i].speed = static_cast<int16_t>(monster_pool.records[i].speed + amount);
}
