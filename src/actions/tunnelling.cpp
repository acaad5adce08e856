/*
 * Lets the player dig into a neighbouring square, comparing a digging power taken from the wielded
 * weapon and strength with a random draw for the material. Rubble and secret doors are recognised
 * by the item on the square, rock by the floor type. Each try is independent and leaves no
 * progress behind, so the messages of a failed try keep the repeat count, letting a counted
 * command go on digging.
 */
#include "actions/tunnelling.h"

#include "actions/adjacent_square.h"
#include "actions/melee.h"
#include "actions/searching.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_creation.h"
#include "items/item_pool.h"

namespace {

// What each kind of rock asks of the digger: success when the power exceeds base plus a
// draw 1..range.
struct rock_row {
    uint8_t floor;
    int base, range;
    const char* dig_text; // not through yet
};

// floor            base range  dig_text
constexpr rock_row rock_table[] = {
    {FLOOR_GRANITE,    80, 1200, "You tunnel into the granite wall."},
    {FLOOR_MAGMA,      10,  600, "You tunnel into the magma intrusion."},
    {FLOOR_QUARTZ,     10,  400, "You tunnel into the quartz vein."},
};
constexpr int RUBBLE_RANGE = 180;

const rock_row* rock_of(uint8_t floor) {
    for (const rock_row& row : rock_table)
        if (row.floor == floor) return &row;
    return nullptr;
}

void dig_rubble(int row, int column, int power) {
    // Power 45 gets through on draws 1 to 44 of 180, about one try in four; power 181 or more
    // cannot fail, and power 0 cannot succeed.
    if (power <= rng_uniform(RUBBLE_RANGE)) {
        print_message_keep_count("You dig in the rubble.");
        return;
    }
    // The result is kept because the find below is announced only if it was true; otherwise the
    // item is placed without a word.
    bool seen = remove_cell_item(row, column);
    print_message("You have removed the rubble.");
    if (rng_uniform(10) == 1) {
        put_random_item(row, column, false);
        if (seen) print_message("You have found something!");
    }
    redraw_cell(row, column);
}

// Digging at a secret door the player takes for granite: it gives nothing away, but the
// player looks about while at it.
void dig_secret_door() {
    print_message_keep_count("You tunnel into the granite wall.");
    search(dungeon.player_row, dungeon.player_col, player.search_skill);
}

} // namespace

int digging_power() {
    const item_record& weapon = pack.slots[SLOT_WEAPON];
    if (weapon.tval == TV_NOTHING) return 0;
    int strength = player.effective_stats[STAT_STR]; // 18/xx counts as 18 + xx
    int power;
    if (weapon.flags & IF_TUNNEL) {
        // Strength 18 with p1 of 2 gives 18 + 25 + 100 = 143, so each point of p1 outweighs a good
        // deal of strength.
        power = strength + 25 + 50 * weapon.p1;
    } else {
        // Strength 18 with a +2, +3 weapon of 2d5 gives (18 + 2 + 3 + 10) / 2 = 16.
        power = (strength + weapon.to_hit + weapon.to_dam + weapon.damage[0] * weapon.damage[1]) / 2;
    }
    if (weapon_too_heavy()) {
        // The added term is negative once the weight exceeds 15 times the strength: power 16,
        // strength 10 and weight 200 give 16 + 150 - 200 = -34, raised to 0.
        power += 15 * strength - weapon.weight;
        if (power < 0) power = 0;
    }
    return power;
}

void tunnel_command(int direction) {
    // A confused player digs in a random direction three times out of four.
    if (player.confusion_turns > 0 && rng_uniform(4) > 1) direction = rng_uniform(9);
    int row = dungeon.player_row;
    int column = dungeon.player_col;
    move_in_direction(direction, row, column);
    const map_cell& cell = dungeon.map[row][column];
    uint8_t tval = item_tval_at(row, column);
    // Rubble and secret doors are let through by tval, as the floor type under them need not be
    // rock. A refusal here costs no game time.
    if (cell.floor_type < FLOOR_GRANITE && tval != TV_RUBBLE && tval != TV_SECRET_DOOR) {
        print_message(cell.item_slot != 0 ? "You can't tunnel through that." : "Tunnel through what?  Empty air?!?");
        command_state.no_time_taken = 1;
        return;
    }
    // Tested before the weapon, so bare hands do not prevent the attack. Being too afraid still
    // uses the turn.
    if (monster_in_the_way(row, column)) {
        if (player.fear_turns >= 1)
            print_message("You are too afraid!");
        else
            player_attack(row, column);
        return;
    }
    if (pack.slots[SLOT_WEAPON].tval == TV_NOTHING) {
        print_message("You dig with your hands, making no progress.");
        return;
    }
    int power = digging_power();
    if (tval == TV_RUBBLE) {
        dig_rubble(row, column, power);
    } else if (tval == TV_SECRET_DOOR) {
        dig_secret_door();
    } else if (const rock_row* rock = rock_of(cell.floor_type)) {
        // Granite needs more than 80 plus a draw of at least 1, so power below 82 never gets
        // through. Power 50 opens magma on draws 1 to 39 of 600.
        if (power > rock->base + rng_uniform(rock->range)) {
            wall_to_floor(row, column);
            print_message("You have finished the tunnel.");
        } else {
            print_message_keep_count(rock->dig_text);
        }
    } else {
        // permanent rock, and any wall code the table does not know
        print_message_keep_count("This seems to be permanent rock.");
    }
}
