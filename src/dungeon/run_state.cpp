/*
 * Ends a run, clearing the counter before the view update so that run_active() is already false
 * then.
 */
#include "dungeon/run_state.h"

#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"

run_state_record run_state;

void stop_run() {
    if (!run_active()) return;
    run_state.counter = 0;
    update_view_after_step(dungeon.player_row, dungeon.player_col, dungeon.player_row, dungeon.player_col);
}
