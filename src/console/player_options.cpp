/*
 * Defines the one option record, which starts with its members' defaults.
 */
#include "console/player_options.h"

option_settings player_options;
