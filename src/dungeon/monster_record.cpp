#include "dungeon/monster_record.h"

monster_record monster_pool[MONSTER_POOL_SIZE];
int16_t monster_free_index = FIRST_MONSTER_INDEX;
