#pragma once
// Finding a monster kind by its name, and the check of the monster pool against the map
// (monster_pool_problem, one of the game's checks of a game in progress), for the tests.
#include <cstring>
#include <string>

#include "data/monster_kinds.h"
#include "game/play_checks.h"
#include "monsters/monster_pool.h"

// Row of the kind with that name; -1 when there is none.
inline int kind_named(const char* name) {
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (std::strcmp(monster_kinds[k].name, name) == 0) return k;
    return -1;
}
