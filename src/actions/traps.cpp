/*
 * Carries out what happens when the player sets off a trap underfoot or the traps of a chest. A
 * floor trap is a pool item: the cell's item slot leads to a record whose subval picks the effect,
 * whose dice give the damage and whose description can name the cause of death. A chest keeps its
 * traps as flag bits instead, so several can go off in one call. The results land in shared state:
 * the player's timers and stats, the map cell, and turn flags such as level_done and
 * teleport_pending, which are only set here.
 */
#include "actions/traps.h"

#include <cstring>

#include "actions/searching.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "dungeon/turn_state.h"
#include "items/item_creation.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "player/hit_roll.h"
#include "player/player_harm.h"
#include "player/player_stats.h"
#include "stores/store_screen.h"

namespace {

// Trap sub-kinds.
enum : int {
    TRAP_OPEN_PIT = 1, TRAP_ARROW = 2, TRAP_COVERED_PIT = 3, TRAP_DOOR = 4, TRAP_SLEEP_GAS = 5,
    TRAP_LOOSE_ROCK = 6, TRAP_STRENGTH_DART = 7, TRAP_TELEPORT_RUNE = 8, TRAP_FALLING_ROCK = 9,
    TRAP_CORROSIVE_GAS = 10, TRAP_SUMMON_RUNE = 11, TRAP_FIRE = 12, TRAP_ACID = 13,
    TRAP_POISON_GAS = 14, TRAP_BLINDING_GAS = 15, TRAP_CONFUSING_GAS = 16, TRAP_SLOWING_DART = 17,
    TRAP_HEALTH_DART = 18, TRAP_NOTHING = 19, RUNE_OF_PROTECTION = 99,
    LAST_SHOP_ENTRANCE = STORE_ENTRANCE_FIRST_SUBVAL + 5,
};

// The trap's own name is the cause of death: "an arrow trap".
void trap_cause(const item_record& trap, char* cause) {
    objdes(cause, trap, true);
    size_t length = std::strlen(cause);
    // A closing full stop is cut off so that the cause is a bare name. The length test keeps an
    // empty description from being indexed at -1.
    if (length > 0 && cause[length - 1] == '.') cause[length - 1] = 0;
}

// A trap's darts and arrows aim at the player's armour.
bool trap_hits() {
    int armour_class = player.base_armour + player.armour_bonus;
    // Level and plus are passed as 0, so the player's armour is the only thing here that varies
    // the odds.
    return hit_roll(125, 0, 0, armour_class, SKILL_COLUMN_TRAP);
}

// Falling into something: feather fall lets the player float down unhurt.
void fall(int damage, const char* cause) {
    if (player.has_feather_fall) {
        print_message("You gently float down.");
    } else {
        damage_player(damage, cause);
    }
}

void dart_misses() { print_message("A small dart barely misses you."); }

// A dart that drains a stat unless the stat is sustained, in which case it only stings.
void draining_dart(int stat, int damage, const char* cause, const char* drained_text) {
    if (!trap_hits()) {
        dart_misses();
    } else if (player.sustained_stats[stat]) {
        print_message("A small dart hits you.");
    } else {
        lose_stat(stat);
        damage_player(damage, cause);
        print_message(drained_text);
    }
}

} // namespace

void spring_trap(int row, int column) {
    stop_run();
    // Revealing comes before the copy below, so whatever reveal_trap changes in the record is in
    // the copy too.
    reveal_trap(row, column);
    // a copy: several traps take themselves off the map, which moves pool records
    const item_record trap = item_pool.records[dungeon.map[row][column].item_slot];
    // Rolled for every sub-kind, even those that do no damage; moving the roll into the cases
    // would change the sequence of random draws.
    int damage = rng_dice(trap.damage[0], trap.damage[1]);
    char cause[DESCRIPTION_SIZE];
    trap_cause(trap, cause);

    switch (trap.subval) {
    case TRAP_OPEN_PIT:
        print_message("You fell into a pit!");
        fall(damage, cause);
        break;
    case TRAP_ARROW:
        if (trap_hits()) {
            damage_player(damage, cause);
            print_message("An arrow hits you.");
        } else {
            print_message("An arrow barely misses you.");
        }
        break;
    case TRAP_COVERED_PIT:
        print_message("You fell into a covered pit.");
        fall(damage, cause);
        // the cover is gone: an open pit is left, in the same pool record
        copy_item_kind(item_pool.records[dungeon.map[row][column].item_slot], KIND_FIRST_TRAP);
        redraw_cell(row, column);
        break;
    case TRAP_DOOR:
        print_message("You fell through a trap door!");
        dungeon.level = static_cast<int16_t>(dungeon.level + 1);
        turn_state.level_done = 1;
        // Feather fall spares the player the damage but not the drop: the level has already been
        // changed above.
        fall(damage, cause);
        print_message(nullptr); // seen before the new level is drawn
        break;
    case TRAP_SLEEP_GAS:
        // A player who is already paralysed is left alone, so the gas cannot lengthen a paralysis
        // that is running.
        if (player.paralysis_turns > 0) break;
        print_message("A strange white mist surrounds you!");
        if (player.has_free_action) {
            print_message("You are unaffected.");
        } else {
            print_message("You fall asleep.");
            // Adds 5 to 14 turns.
            add_turns(player.paralysis_turns, rng_uniform(10) + 4);
        }
        break;
    case TRAP_LOOSE_ROCK:
        // The trap itself fills the cell's one item slot, so it has to go before the new item is
        // put there.
        remove_cell_item(row, column);
        put_random_item(row, column, false);
        print_message("Hmmm, there was something under this rock.");
        break;
    case TRAP_STRENGTH_DART:
        draining_dart(STAT_STR, damage, cause, "A small dart weakens you!");
        break;
    case TRAP_TELEPORT_RUNE:
        turn_state.teleport_pending = 1; // the turn loop sends the player away at the end of the turn
        print_message("You hit a teleport trap!");
        update_view_after_step(row, column, row, column);
        break;
    case TRAP_FALLING_ROCK:
        damage_player(damage, "a falling rock");
        // The trap gives up the cell's item slot before the rubble takes it. The damage was rolled
        // earlier and does not depend on the record.
        remove_cell_item(row, column);
        put_rubble(row, column); // which pushes the player back where they came from
        print_message("You are hit by falling rock.");
        break;
    case TRAP_CORROSIVE_GAS:
        print_message("A strange red gas surrounds you.");
        corrosive_gas_damage("corrosion gas");
        break;
    case TRAP_SUMMON_RUNE:
        remove_cell_item(row, column);
        // Makes 3 to 5 calls. Each gets fresh copies of the coordinates, so whatever summon_near
        // does with them, the next call starts from the rune's square again.
        for (int n = 2 + rng_uniform(3); n > 0; --n) {
            int y = row;
            int x = column;
            summon_near(y, x, false);
        }
        break;
    case TRAP_FIRE:
        print_message("You are enveloped in flames!");
        fire_damage(damage, "a fire trap");
        break;
    case TRAP_ACID:
        print_message("You are splashed with acid!");
        acid_damage(damage, "an acid trap");
        break;
    case TRAP_POISON_GAS:
        print_message("A pungent green gas surrounds you!");
        // Takes the cause first and the damage second, the other way round from fire_damage and
        // acid_damage.
        poison_gas_damage("a poison gas trap", damage);
        break;
    case TRAP_BLINDING_GAS:
        print_message("A black gas surrounds you!");
        // Adds 51 to 100 turns of blindness.
        add_turns(player.blind_turns, rng_uniform(50) + 50);
        break;
    case TRAP_CONFUSING_GAS:
        print_message("A gas of scintillating colors surrounds you!");
        // Adds 16 to 30 turns of confusion.
        add_turns(player.confusion_turns, rng_uniform(15) + 15);
        break;
    case TRAP_SLOWING_DART:
        if (!trap_hits()) {
            dart_misses();
            break;
        }
        damage_player(damage, cause);
        print_message("A small dart hits you!");
        // Free action keeps off the slowing only; the dart's damage has already been dealt.
        if (player.has_free_action) {
            print_message("You are unaffected.");
        } else {
            add_turns(player.slow_turns, rng_uniform(20) + 10);
        }
        break;
    case TRAP_HEALTH_DART:
        draining_dart(STAT_CON, damage, cause, "A small dart saps your health!");
        break;
    case TRAP_NOTHING:
    case RUNE_OF_PROTECTION: // it stops monsters, not the player
        break;
    default:
        // Shop entrances come through here as well, told apart from traps by their tval. The six
        // subvals from STORE_ENTRANCE_FIRST_SUBVAL on become store numbers 0 to 5.
        if (trap.tval == TV_STORE_DOOR && trap.subval >= STORE_ENTRANCE_FIRST_SUBVAL &&
            trap.subval <= LAST_SHOP_ENTRANCE) {
            enter_store(trap.subval - STORE_ENTRANCE_FIRST_SUBVAL);
            break;
        }
        print_message("Unknown trap value.");
        break;
    }
}

void spring_chest_trap(int row, int column) {
    // The flags are copied out, so the tests below do not depend on the chest's record staying
    // where it is. Each bit is tested on its own, and a chest with several bits set fires them in
    // this order.
    uint32_t traps = item_pool.records[dungeon.map[row][column].item_slot].flags;
    if (traps & CHEST_LOSE_STR) {
        print_message("A small needle has pricked you!");
        // Sustained strength wards off the needle's damage as well as the loss.
        if (player.sustained_stats[STAT_STR]) {
            print_message("You are unaffected.");
        } else {
            lose_stat(STAT_STR);
            damage_player(rng_dice(1, 4), "a poison needle");
            print_message("You feel weakened!");
        }
    }
    if (traps & CHEST_POISON) {
        print_message("A small needle has pricked you!");
        damage_player(rng_dice(1, 6), "a poison needle");
        // Adds 11 to 30 turns on top of the needle's own 1 to 6 points.
        add_turns(player.poison_turns, 10 + rng_uniform(20));
    }
    if (traps & CHEST_PARALYSE) {
        print_message("A puff of yellow gas surrounds you!");
        if (player.has_free_action) {
            print_message("You are unaffected.");
        } else {
            print_message("You choke and pass out.");
            // Set, not added: any paralysis still running is replaced by 11 to 30 turns.
            player.paralysis_turns = static_cast<int16_t>(10 + rng_uniform(20));
        }
    }
    if (traps & CHEST_SUMMON) {
        for (int n = 0; n < 3; ++n) {
            int y = row;
            int x = column;
            summon_near(y, x, false);
        }
    }
    if (traps & CHEST_EXPLODE) {
        print_message("There is a sudden explosion!");
        // The chest leaves the map before the 5 to 40 points are dealt. This has to stay the last
        // trap, since there is no chest on the square afterwards.
        remove_cell_item(row, column);
        damage_player(rng_dice(5, 8), "an exploding chest");
    }
}
