/*
 * Decides what happens to the object under the player. pick_up_at works down a chain of early
 * returns: things that are not carried, then gold, then a stack that does not fit, then the
 * player's own refusals, and only what passes them all reaches take_item. Gold and taken items are
 * removed from the cell after they are credited to the player.
 */
#include "actions/pick_up.h"

#include <cstdio>

#include "actions/traps.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/prompts.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "player/status_display.h"

namespace {

// "question item?" with the item's description ending in the question mark.
bool ask_about(const char* question, const item_record& item) {
    char description[DESCRIPTION_SIZE];
    describe_as_question(description, item);
    char text[DESCRIPTION_SIZE + 48];
    std::snprintf(text, sizeof text, "%s %s", question, description);
    return ask_yes_no(text);
}

void take_gold(int row, int column, const item_record& gold) {
    player.gold += gold.cost;
    char description[DESCRIPTION_SIZE];
    objdes(description, gold, true);
    char text[DESCRIPTION_SIZE + 48];
    std::snprintf(text, sizeof text, "You have found %ld gold pieces worth of %s", static_cast<long>(gold.cost),
                  description);
    print_message(text);
    show_gold();
    remove_cell_item(row, column);
}

void take_item(int row, int column, const item_record& item) {
    // The message describes the pack's slot rather than the floor's item, so it tells what the
    // slot now holds; slot 2 shows as (c).
    int slot = carry_item(item);
    char description[DESCRIPTION_SIZE];
    objdes(description, pack.slots[slot], true);
    char text[DESCRIPTION_SIZE + 16];
    std::snprintf(text, sizeof text, "You have %s (%c)", description, 'a' + slot);
    print_message(text);
    remove_cell_item(row, column);
}

} // namespace

void pick_up_at(int row, int column, bool do_pickup) {
    // a copy: taking the item off the map moves pool records
    const item_record item = item_pool.records[dungeon.map[row][column].item_slot];
    if (item.tval > TV_GOLD) {
        if (item.tval == TV_INVIS_TRAP || item.tval == TV_VIS_TRAP || item.tval == TV_STORE_DOOR)
            spring_trap(row, column);
        return; // rubble, doors and staircases are only walked over
    }
    stop_run();
    if (item.tval == TV_GOLD) {
        take_gold(row, column, item);
        return;
    }
    // a stack the pack's weight could not count is as much too much as one with no slot
    if (!pack_has_room_for(item) || !pack_can_count(item)) {
        char description[DESCRIPTION_SIZE];
        objdes(description, item, true);
        char text[DESCRIPTION_SIZE + 16];
        std::snprintf(text, sizeof text, "You can't carry %s", description);
        print_message(text);
        return;
    }
    // Tested only after the room check, so walking over something that does not fit still says it
    // can't be carried.
    if (!do_pickup) return;
    if (player_options.prompt_pick_up && !ask_about("Pick up", item)) return;
    // This question is separate from the one above and is asked even with that prompt switched
    // off; refusing either leaves the item on the floor.
    if (!pickup_keeps_speed(item) && !ask_about("Exceed your weight limit to pick up", item)) return;
    take_item(row, column, item);
}
