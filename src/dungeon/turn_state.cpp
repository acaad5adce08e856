/*
 * Defines the shared turn record, which starts with no game in progress.
 */
#include "dungeon/turn_state.h"

turn_state_record turn_state;
