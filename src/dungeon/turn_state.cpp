#include "dungeon/turn_state.h"

int32_t game_turn = -1;
int level_done;
int teleport_pending;

void reset_turn_state() {
    game_turn = -1;
    level_done = 0;
    teleport_pending = 0;
}
