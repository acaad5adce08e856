/*
 * Points the monsters' cast_spell hook at monster_cast_spell, the spell routine kept with magic.
 */
#include "magic/magic_hooks.h"

#include "magic/monster_spells.h"
#include "monsters/monster_hooks.h"

void install_magic_hooks() { monster_hooks.cast_spell = monster_cast_spell; }
