/*
 * Handles doors and chests on an adjacent square through the value p1 of the door's record and the
 * flag word of the chest. On a closed door a positive p1 is a lock, a negative one a jam and 0 is
 * free to open; on an open door anything but 0 means broken. The commands pick the square, look at
 * the item's type, let a monster block the way, and only then change anything. A door changes kind
 * and floor type together, so the map and the item agree.
 */
#include "actions/doors.h"

#include "actions/adjacent_square.h"
#include "actions/disarming.h"
#include "actions/traps.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "data/item_suffixes.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/treasure_drop.h"
#include "player/player_stats.h"
#include "player/status_display.h"

namespace {

// Picking a lock of the given difficulty; a confused player cannot even try. True when
// the lock opened.
bool pick_lock(int difficulty, int experience) {
    // This is the whole effect of confusion on locks, because the power used below is not reduced
    // for it.
    if (player.confusion_turns > 0) {
        print_message("You are too confused to pick the lock.");
        return false;
    }
    // Power 60 against difficulty 20 needs a roll below 40, so 39 chances in 100.
    if (disarming_power() - difficulty > rng_uniform(100)) {
        print_message("You have picked the lock.");
        gain_experience(experience);
        show_experience();
        return true;
    }
    // a repeated open goes on trying
    print_message_keep_count("You failed to pick the lock.");
    return false;
}

void change_door(int row, int column, int kind, uint8_t floor) {
    copy_item_kind(item_pool.records[dungeon.map[row][column].item_slot], kind);
    dungeon.map[row][column].floor_type = floor;
    redraw_cell(row, column);
}

void open_door(int row, int column) {
    item_record& door = item_pool.records[dungeon.map[row][column].item_slot];
    if (door.p1 > 0) {
        if (pick_lock(door.p1, 1)) door.p1 = 0;
    } else if (door.p1 < 0) {
        print_message("It appears to be stuck.");
    }
    // Tested afresh and not as an else, so that a lock picked just above opens the door in the
    // same turn.
    if (door.p1 == 0) {
        change_door(row, column, KIND_OPEN_DOOR, FLOOR_CORRIDOR);
        // The work is done, so a repeated open must not go on.
        command_state.repeat_count = 0;
    }
}

void open_chest(int row, int column) {
    item_record& chest = item_pool.records[dungeon.map[row][column].item_slot];
    // A failed pick leaves the chest untouched, traps included. Its level serves as both
    // difficulty and reward.
    if ((chest.flags & CHEST_LOCKED) && !pick_lock(chest.level, chest.level)) return;
    chest.flags &= ~CHEST_LOCKED;
    chest.special_name = SN_EMPTY;
    mark_fully_known(chest);
    chest.cost = 0;
    // Runs while the trap bits are still in the flags, and may destroy the chest, so the square is
    // looked up again afterwards.
    spring_chest_trap(row, column);
    // the explosion leaves nothing to open
    if (item_tval_at(row, column) != TV_CHEST) return;
    item_record& opened = item_pool.records[dungeon.map[row][column].item_slot];
    // what it held spills out as a slain monster's treasure would; it never wins the game
    uint32_t contents = opened.flags & ~MONSTER_WINS_GAME;
    // Cleared once the contents are copied out, so opening the chest again yields nothing more.
    opened.flags = 0; // empty and untrapped from now on
    on_monster_killed(row, column, contents);
}

} // namespace

void open_command() {
    int direction = 0, row = 0, column = 0;
    if (!choose_adjacent_square(direction, row, column)) return;
    uint8_t tval = item_tval_at(row, column);
    if (tval == TV_CLOSED_DOOR || tval == TV_CHEST) {
        if (monster_in_the_way(row, column)) return;
        if (tval == TV_CLOSED_DOOR) {
            open_door(row, column);
        } else {
            open_chest(row, column);
        }
        return;
    }
    print_message("I do not see anything you can open there.");
    command_state.no_time_taken = 1;
}

void close_command() {
    int direction = 0, row = 0, column = 0;
    if (!choose_adjacent_square(direction, row, column)) return;
    // The type is checked before the monster, so a square with no open door takes no time even
    // when occupied.
    if (item_tval_at(row, column) != TV_OPEN_DOOR) {
        print_message("I do not see anything you can close there.");
        command_state.no_time_taken = 1;
        return;
    }
    if (monster_in_the_way(row, column)) return;
    if (item_pool.records[dungeon.map[row][column].item_slot].p1 != 0) {
        print_message("The door appears to be broken.");
        // Finding the door broken uses the turn, unlike finding no door at all.
        return;
    }
    change_door(row, column, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
}

int16_t spiked_lock_value(int16_t lock) {
    int value = lock > 0 ? -lock : lock;
    // The value is never positive here, so the divisor is at least 10. A lock of 5 becomes -5 and
    // then -5 - 1 - 12 = -18; -27 goes to -33, each spike adding less, but at least 1.
    value = value - 1 - 190 / (10 - value);
    // so many spikes that the value would wrap round to a lock: it stays jammed
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : value);
}

void spike_door() {
    int direction = 0, row = 0, column = 0;
    if (!choose_adjacent_square(direction, row, column)) return;
    uint8_t tval = item_tval_at(row, column);
    if (tval == TV_CLOSED_DOOR) {
        // here the blocking monster is named by its kind even when unseen
        if (monster_in_the_way(row, column, true)) return;
        int first = 0, last = 0;
        // Looked for after the monster check, so a blocked player loses the turn even without
        // spikes; first is the slot the spike is taken from.
        if (!find_inventory_range(TV_SPIKE, -1, first, last)) {
            print_message("But you have no spikes.");
            command_state.no_time_taken = 1;
            return;
        }
        // a repeated spike command goes on jamming
        print_message_keep_count("You jam the door with a spike.");
        item_record& door = item_pool.records[dungeon.map[row][column].item_slot];
        door.p1 = spiked_lock_value(door.p1);
        use_up_one(first);
        return;
    }
    print_message(tval == TV_OPEN_DOOR ? "The door must be closed first." : "That isn't a door!");
    command_state.no_time_taken = 1;
}
