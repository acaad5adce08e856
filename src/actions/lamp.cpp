/*
 * Pours one flask into the lantern in use, capping the fuel at its capacity. The command is marked
 * as free at the start and costs a turn only once both lantern and flask are found.
 */
#include "actions/lamp.h"

#include "console/command_state.h"
#include "console/message_line.h"
#include "items/inventory.h"
#include "items/item_names.h"

namespace {

// The brass lantern is the only light with sub-kind 0.
constexpr int LANTERN_SUBVAL = 0;

} // namespace

void refill_lantern() {
    command_state.no_time_taken = 1;
    item_record& lamp = pack.slots[SLOT_LIGHT];
    if (lamp.tval != TV_LIGHT || lamp.subval != LANTERN_SUBVAL) {
        print_message("But you are not using a lamp.");
        return;
    }
    int flask = 0, last = 0;
    if (!find_inventory_range(TV_FLASK, -1, flask, last)) {
        print_message("You have no oil.");
        return;
    }
    command_state.no_time_taken = 0;
    // Added as an int and capped before it is narrowed: 14000 plus 7500 gives 21500, stored as
    // 15000. Exactly 15000 counts as more than half full, not as an overflow.
    int fuel = lamp.p1 + pack.slots[flask].p1;
    if (fuel > LANTERN_CAPACITY) {
        fuel = LANTERN_CAPACITY;
        print_message("Your lamp overflows, spilling oil on the ground.");
        print_message("Your lamp is full.");
    } else if (fuel > LANTERN_CAPACITY / 2) {
        print_message("Your lamp is more than half full.");
    } else if (fuel == LANTERN_CAPACITY / 2) {
        print_message("Your lamp is half full.");
    } else {
        print_message("Your lamp is less than half full.");
    }
    lamp.p1 = static_cast<int16_t>(fuel);
    // Reported before the removal, while the slot still holds the flask.
    report_remaining(flask);
    remove_one_from_pack(flask);
}
