/*
 * Defines the one shared hook set, whose pointer starts out null.
 */
#include "monsters/monster_hooks.h"

monster_hook_set monster_hooks;
