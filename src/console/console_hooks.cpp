/*
 * Defines the one shared hook set, with every hook starting unset.
 */
#include "console/console_hooks.h"

console_hook_set console_hooks;
