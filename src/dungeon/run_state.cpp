#include "dungeon/run_state.h"

#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"

int32_t run_counter;

void stop_run() {
    if (!run_active()) return;
    run_counter = 0;
    update_view_after_step(player_row, player_col, player_row, player_col);
}

void reset_run_state() { run_counter = 0; }
