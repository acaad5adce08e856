/*
 * Resolves a bash by what stands on the chosen square: a monster comes first, then a door or
 * chest, then bare wall or floor. Strength and body weight drive the force against doors and
 * monsters, while a chest gives way by plain chance. Dexterity decides whether the player keeps
 * balance after striking a monster or failing against a door, and losing it costs turns of
 * paralysis. Outcomes are written straight into the item, monster and player records.
 */
#include "actions/bashing.h"

#include <cstdio>
#include <cstdlib>

#include "actions/melee.h"
#include "actions/movement.h"
#include "actions/throwing.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_death.h"
#include "monsters/monster_pool.h"
#include "player/experience.h"
#include "player/hit_roll.h"

namespace {

constexpr int MAX_STUN = 24;

int strength() { return player.effective_stats[STAT_STR]; }
int dexterity() { return player.effective_stats[STAT_DEX]; }

void message_with(const char* format, const char* name) {
    char text[120];
    std::snprintf(text, sizeof text, format, name);
    print_message(text);
}

// The hit points a monster of the kind has on average.
int average_hit_points(const monster_kind& k) {
    // With the flag, 3d8 counts as its maximum of 24. Without it the result is 3 * 9 / 2 = 13,
    // rounded down once at the end.
    if (k.defense_flags & DEFENSE_MAX_HIT_POINTS) return k.hit_dice.count * k.hit_dice.sides;
    return k.hit_dice.count * (k.hit_dice.sides + 1) / 2;
}

// A door gives way more easily to a heavy, strong basher and less easily to a stronger lock
// or a tighter jam; one locked or jammed as hard as the basher is strong never does.
void bash_door(int row, int column, int direction) {
    item_record& door = item_pool.records[dungeon.map[row][column].item_slot];
    const int count = command_state.repeat_count;
    print_message_keep_count("You smash into the door!");
    const int t = strength() + player.weight_pounds / 2;
    const int lock = std::abs(static_cast<int>(door.p1));
    // With t = 100 and a lock of 20 the roll is out of 4000 and must fall below 800, just under
    // one chance in five; with no lock it is just under one in two. At lock >= t the right side is
    // zero or less, which a roll starting at 1 cannot beat. The sign of p1 is dropped, so a jam
    // resists like a lock of the same size.
    if (rng_uniform(t * (lock + 20)) < 10 * (t - lock)) {
        print_message("The door crashes open!");
        copy_item_kind(door, KIND_OPEN_DOOR);
        // Set after the new kind is copied in, so that the copy cannot overwrite it. The result is
        // 0 or -1, and close_command refuses any open door whose value is not 0.
        door.p1 = static_cast<int16_t>(1 - rng_uniform(2)); // now and then broken for good
        dungeon.map[row][column].floor_type = FLOOR_CORRIDOR;
        // A confused player stays put and the opened door is merely redrawn; otherwise the rush
        // carries the player into the doorway, already turned to corridor.
        if (player.confusion_turns > 0) {
            redraw_cell(row, column);
        } else {
            move_player(direction, false);
        }
    } else if (rng_uniform(150) > dexterity()) {
        print_message("You are off-balance.");
        player.paralysis_turns = static_cast<int16_t>(1 + rng_uniform(2));
    } else if (count == 0) {
        // a repeated bash goes on against the door in silence
        print_message("The door holds firm.");
    }
}

void bash_chest(item_record& chest) {
    // One bash in ten ruins the chest. A locked one that survives has one chance in ten of losing
    // its lock, so 9% overall, and its traps and contents stay.
    if (rng_uniform(10) == 1) {
        print_message("You have destroyed the chest.");
        print_message("and its contents!");
        chest.kind_index = KIND_RUINED_CHEST;
        chest.flags = 0; // no lock, no traps, nothing inside
    } else if ((chest.flags & CHEST_LOCKED) && rng_uniform(10) == 1) {
        print_message("The lock breaks open!");
        chest.flags &= ~CHEST_LOCKED;
    } else {
        print_message_keep_count("The chest holds firm.");
    }
}

} // namespace

void bash_monster(int row, int column) {
    const int i = dungeon.map[row][column].creature_slot;
    monster_record& m = monster_pool.records[i];
    const monster_kind& k = monster_kinds[m.kind];
    // The monster wakes before the hit roll, so even a miss rouses it.
    m.sleep = 0;
    char name[80];
    // The name is taken before the blow, because the slaying message needs it after the monster is
    // gone.
    monster_name(i, false, name, sizeof name);
    const item_record& shield = pack.slots[SLOT_ARM];
    const bool has_shield = shield.tval != TV_NOTHING;

    int base = player.weight_pounds / 10 + shield.weight / 2 + strength();
    if (!m.visible) {
        // Striking at something unseen halves the base and then takes away dexterity and level
        // terms, so the result can be negative.
        base = base / 2 - 2 * dexterity() - player.level * skill_gain_per_level(SKILL_COLUMN_MELEE) / 2;
    }
    if (hit_roll(base, player.level, dexterity(), k.armour_class, SKILL_COLUMN_MELEE)) {
        message_with("You hit %s.", name);
        int damage = has_shield ? rng_dice(shield.damage[0], shield.damage[1]) : 0;
        damage = critical_hit(shield.weight / 4 + strength(), 0, damage, SKILL_COLUMN_MELEE);
        // Body weight hurts even without a shield: 180 pounds adds 180 / 60 + 3 = 6.
        damage += player.weight_pounds / 60 + 3;
        if (damage < 0) damage = 0;
        // A result of zero or more means the monster died; m is read again only on the branch
        // where it lived.
        if (damage_monster(i, damage) >= 0) {
            message_with("You have slain %s.", name);
            check_experience();
        } else {
            // a monster with fewer hit points than its kind's average is dazed more easily
            char capital_name[80];
            monster_name(i, true, capital_name, sizeof capital_name);
            // The left side runs from 102 to 900, so a monster whose current and average hit
            // points add up to 101 or less is stunned without fail, and one at 900 or more never
            // is.
            if (100 + rng_uniform(400) + rng_uniform(400) > m.hp + average_hit_points(k)) {
                const int stunned = m.stunned + 1 + rng_uniform(3);
                // Each stun adds 2 to 4 turns. The sum is capped as an int before it is narrowed
                // to the byte field.
                m.stunned = static_cast<uint8_t>(stunned > MAX_STUN ? MAX_STUN : stunned);
                message_with("%s appears stunned!", capital_name);
            } else {
                message_with("%s ignores your bash!", capital_name);
            }
        }
    } else {
        message_with("You miss %s.", name);
    }
    // Rolled after a hit, a miss or a kill alike. The paralysis of 2 or 3 turns replaces the old
    // count and is not added to it.
    if (rng_uniform(150) > dexterity()) {
        print_message("You are off balance.");
        player.paralysis_turns = static_cast<int16_t>(1 + rng_uniform(2));
    }
}

void bash_command() {
    int direction = 0;
    if (!get_direction(nullptr, direction)) return;
    direction = aim_when_confused(direction);
    int row = dungeon.player_row;
    int column = dungeon.player_col;
    // The fields of the cell are read only once on_level has been tested, so a step off the level
    // ends in the same message as a bash against a wall.
    const bool on_level = move_in_direction(direction, row, column);
    const map_cell& cell = dungeon.map[row][column];
    if (on_level && cell.creature_slot >= FIRST_MONSTER_INDEX) {
        if (player.fear_turns > 0) {
            print_message("You are afraid!");
        } else {
            bash_monster(row, column);
        }
    } else if (on_level && cell.item_slot != 0) {
        item_record& object = item_pool.records[cell.item_slot];
        if (object.tval == TV_CLOSED_DOOR) {
            bash_door(row, column, direction);
        } else if (object.tval == TV_CHEST) {
            bash_chest(object);
        } else {
            print_message("You bash it, but nothing interesting happens.");
        }
    } else if (!on_level || is_wall(cell.floor_type)) {
        print_message("You bash it, but nothing interesting happens.");
    } else {
        print_message("You bash at empty space.");
    }
}
