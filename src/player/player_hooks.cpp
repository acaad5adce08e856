/*
 * Holds the one shared hook set, whose pointers start null.
 */
#include "player/player_hooks.h"

player_hook_set player_hooks;
