/*
 * Settles whether a blow lands: a 1 on the twenty-sided roll misses, a 20 hits, and otherwise a
 * random number up to the total skill must beat the armour class.
 */
#include "player/hit_roll.h"

#include "data/class_table.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "player/activity.h"

int skill_gain_per_level(int column) {
    const skill_gains& gains = class_skill_gains[player.class_index];
    switch (column) {
    case 0: return gains.melee;
    case 1: return gains.missile;
    case 2: return gains.device;
    case 3: return gains.disarm;
    default: return gains.saving_throw;
    }
}

bool hit_roll(int base, int level, int plus, int armour_class, int column) {
    interrupt_activity(true, false);
    int chance = base + plus * 3 + level * skill_gain_per_level(column);
    int d = rng_uniform(20);
    if (d == 1) return false;
    if (d == 20) return true;
    // The test on `chance` comes first, so the generator is not asked for a number up to zero or
    // less.
    return chance > 0 && rng_uniform(chance) > armour_class;
}
