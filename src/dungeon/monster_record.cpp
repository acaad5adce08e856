#include "dungeon/monster_record.h"

monster_record monster_pool[MONSTER_POOL_SIZE];
int16_t monster_free_index = FIRST_MONSTER_INDEX;

void shift_monster_speeds(int amount) {
    for (int i = monster_free_index - 1; i >= FIRST_MONSTER_INDEX; --i)
        monster_pool[i].speed = static_cast<int16_t>(monster_pool[i].speed + amount);
}
