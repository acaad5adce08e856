#include "circles.h"

namespace {

struct circle_watch {
    int cells[CIRCLE_CELLS] = {};
    int cell_count = 0;
    int commands = 0;
    circle_progress got;
    int closed[CIRCLE_CELLS] = {};
    int closed_count = 0;
};
circle_watch watch;

bool grown(const circle_progress& now, const circle_progress& before) {
    return now.max_experience > before.max_experience || now.gold > before.gold || now.deepest > before.deepest ||
           now.items > before.items;
}

} // namespace

void start_circle_watch() { watch = circle_watch{}; }

bool circle_closed(int cell, const circle_progress& now) {
    const bool progress = grown(now, watch.got);
    watch.got = now;
    int n = 0;
    while (n < watch.cell_count && watch.cells[n] != cell) ++n;
    if (progress || (n == watch.cell_count && n == CIRCLE_CELLS)) {
        // something got, or new ground: a new count from here
        watch.cells[0] = cell;
        watch.cell_count = 1;
        watch.commands = 0;
        return false;
    }
    if (n == watch.cell_count) watch.cells[watch.cell_count++] = cell;
    if (++watch.commands < CIRCLE_COMMANDS) return false;
    for (int c = 0; c < watch.cell_count; ++c) watch.closed[c] = watch.cells[c];
    watch.closed_count = watch.cell_count;
    watch.commands = 0;
    return true;
}

int circle_cells(int* cells) {
    for (int c = 0; c < watch.closed_count; ++c) cells[c] = watch.closed[c];
    return watch.closed_count;
}
