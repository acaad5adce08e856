/*
 * Defines the one shared command record, with every field starting at 0.
 */
#include "console/command_state.h"

command_state_record command_state;
