#include "circles.h"

namespace {

// One round watched for: commands given on at most so many cells with nothing got.
struct round_watch {
    int cells[MOST_CIRCLE_CELLS] = {};
    int cell_count = 0;
    int commands = 0;
};

struct circle_watch {
    round_watch tight, wide;
    circle_progress got;
    int closed[MOST_CIRCLE_CELLS] = {};
    int closed_count = 0;
};
circle_watch watch;

bool grown(const circle_progress& now, const circle_progress& before) {
    return now.max_experience > before.max_experience || now.gold > before.gold || now.deepest > before.deepest ||
           now.items > before.items;
}

// The command on the cell, with or without progress; whether it closes the round.
bool round_closed(round_watch& round, int cell, bool progress, int most_cells, int most_commands) {
    int n = 0;
    while (n < round.cell_count && round.cells[n] != cell) ++n;
    if (progress || (n == round.cell_count && n == most_cells)) {
        // something got, or new ground: a new count from here
        round.cells[0] = cell;
        round.cell_count = 1;
        round.commands = 0;
        return false;
    }
    if (n == round.cell_count) round.cells[round.cell_count++] = cell;
    if (++round.commands < most_commands) return false;
    for (int c = 0; c < round.cell_count; ++c) watch.closed[c] = round.cells[c];
    watch.closed_count = round.cell_count;
    // both counts start again, so that one circle is not told twice
    watch.tight = round_watch{};
    watch.wide = round_watch{};
    return true;
}

} // namespace

void start_circle_watch() { watch = circle_watch{}; }

bool circle_closed(int cell, const circle_progress& now) {
    const bool progress = grown(now, watch.got);
    watch.got = now;
    const bool tight = round_closed(watch.tight, cell, progress, CIRCLE_CELLS, CIRCLE_COMMANDS);
    return tight || round_closed(watch.wide, cell, progress, WIDE_CIRCLE_CELLS, WIDE_CIRCLE_COMMANDS);
}

int circle_cells(int* cells) {
    for (int c = 0; c < watch.closed_count; ++c) cells[c] = watch.closed[c];
    return watch.closed_count;
}
