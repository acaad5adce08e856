#include "equipment_support.h"

#include <gtest/gtest.h>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "items/inventory.h"
#include "platform/headless.h"
#include "player/inventory_commands.h"
#include "player/player_stats.h"

void wear_new_item(const item_record& item) {
    if (item.tval == TV_RING && pack.slots[SLOT_RIGHT_RING].tval != TV_NOTHING && pack.slots[SLOT_LEFT_RING].tval != TV_NOTHING) {
        ADD_FAILURE() << "both hands wear a ring already: the wear command would ask which to replace";
        return;
    }
    if (headless_keys_waiting() > 0) {
        ADD_FAILURE() << "keys typed before the equipment is put on would answer its messages";
        return;
    }
    // what is said while the equipment is put on is no part of the situation a test sets up:
    // a "-more-" between its messages is answered, and the line is left as it was
    const message_line_state_record messages = message_line_state;
    const int pending = screen_output_state.message_pending;
    int (*const key_source)() = headless_key_source;
    headless_key_source = [] { return int{' '}; };
    screen_output_state.message_pending = 0;

    const int slot = carry_item(item);
    if (slot < 0)
        ADD_FAILURE() << "no room in the pack for the item to be worn";
    else if (wear_item(slot))
        recalculate_bonuses();
    else
        ADD_FAILURE() << "the wear command would not put the item on";

    headless_key_source = key_source;
    screen_output_state.message_pending = 0;
    print_message(nullptr); // the line cleared without waiting for a key
    message_line_state = messages;
    screen_output_state.message_pending = pending;
    if (pending) put_buffer(message_line_state.message_history[message_line_state.last_message], 0, 0);
}

void wear_new_item(int kind, int number) { wear_new_item(make(kind, number)); }
