/*
 * Looks for hidden things on the nine squares centred on a point, each with its own roll. search
 * lowers the chance for the player's condition and passes lucky squares to look_at, which
 * announces a trap, secret door or chest trap; the first two are also uncovered and end a run.
 */
#include "actions/searching.h"

#include <cstdio>

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "items/identification.h"
#include "items/item_names.h"
#include "items/item_pool.h"

namespace {

// Something found is shown, uncovered, and ends a run there and then.
void found(int y, int x, const char* text) {
    print_message(text);
    reveal_trap(y, x);
    stop_run();
}

void look_at(int y, int x) {
    int slot = dungeon.map[y][x].item_slot;
    // Item slot 0 means that nothing lies on the square.
    if (slot == 0) return;
    item_record& item = item_pool.records[slot];
    if (item.tval == TV_INVIS_TRAP) {
        char name[DESCRIPTION_SIZE];
        objdes(name, item, true);
        char text[DESCRIPTION_SIZE + 16];
        std::snprintf(text, sizeof text, "You have found %s", name);
        found(y, x, text);
    } else if (item.tval == TV_SECRET_DOOR) {
        found(y, x, "You have found a secret door.");
    } else if (item.tval == TV_CHEST && (item.flags & CHEST_TRAPS)) {
        // a chest's trap is known once the chest is
        if (!(item.known_bits & KNOWN_FULL)) {
            // Marks the chest in the pool itself, so a later search takes the other branch.
            mark_fully_known(item);
            print_message("You have discovered a trap on the chest!");
        } else {
            print_message("The chest is trapped!");
        }
    }
}

} // namespace

// The cuts multiply in whole numbers: 40 becomes 4 when confused and 0 when also blind, which
// finds nothing.
void search(int row, int column, int chance) {
    if (player.confusion_turns > 0) chance /= 10;
    if (player_blind() || player_in_darkness()) chance /= 10;
    if (player.hallucination_turns > 0) chance /= 10;
    for (int y = row - 1; y <= row + 1; ++y)
        for (int x = column - 1; x <= column + 1; ++x) {
            if (!inside_level(y, x)) continue;
            if (rng_uniform(100) < chance) look_at(y, x);
        }
}

void search_command() { search(dungeon.player_row, dungeon.player_col, player.search_skill); }
