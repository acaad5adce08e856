/*
 * Sends one item of a pack stack across the map and settles where it ends up. The command asks for
 * an item and a direction, splits one off as a record of its own, works out its flight values from
 * the thrower and the wielded launcher, then steps it square by square. After the split the
 * missile is in no pack slot or map cell, so the flight has to end either in a hit, which uses it
 * up, or in drop_missile, which gives it a new pool slot or reports it gone.
 */
#include "actions/throwing.h"

#include <cstdio>

#include "actions/melee.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/launchers.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "items/item_prompt.h"
#include "monsters/monster_death.h"
#include "monsters/monster_pool.h"
#include "player/experience.h"
#include "player/hit_roll.h"

namespace {

// The wielded launcher's row when the missile is its ammunition, otherwise nullptr.
const launcher_row* launcher_for(const item_record& missile) {
    const item_record& wielded = pack.slots[SLOT_WEAPON];
    // The range check on p1 comes before it is used as an index, so a launcher with code 0 or an
    // unknown code gives no bonus instead of reading outside the table.
    if (wielded.tval != TV_LAUNCHER || wielded.p1 < 1 || wielded.p1 >= LAUNCHER_CODE_COUNT) return nullptr;
    const launcher_row& row = launcher_table[wielded.p1];
    return row.ammunition == missile.tval ? &row : nullptr;
}

// A thrown thing lands only inside the outer wall, on open floor that holds nothing yet.
bool missile_can_land(int y, int x) {
    return inside_interior(y, x) && dungeon.map[y][x].floor_type <= MAX_PASSABLE_FLOOR &&
           dungeon.map[y][x].item_slot == 0;
}

// A message with one or two names put in; a format with one %s leaves the second unused.
void message_with(const char* format, const char* first, const char* second = "") {
    char text[2 * DESCRIPTION_SIZE];
    // snprintf cuts a text that is too long for the buffer, so long names shorten the message
    // rather than overrun it.
    std::snprintf(text, sizeof text, format, first, second);
    print_message(text);
}

// The flight ends at monster i, `distance` squares from the player; a hit uses the missile
// up, a miss lets it fall on the square before the monster.
void strike_monster(const item_record& missile, missile_flight flight, int i, int distance, int before_y,
                    int before_x) {
    const monster_record& m = monster_pool.records[i];
    const int kind = m.kind;
    // Read before any damage is dealt, because the death message still needs it after
    // damage_monster, when the record may no longer describe this monster.
    const bool seen = m.visible != 0;
    int skill = flight.skill - distance;
    if (!seen) {
        // Against an unseen monster the skill left after distance is divided again, and the
        // level's share is partly taken back. With skill 60 at distance 3, (60 - 3) / 5 gives 11
        // before the level and plus terms are subtracted.
        skill = skill / (distance + 2) - player.level * skill_gain_per_level(SKILL_COLUMN_MISSILE) / 2 -
                2 * flight.plus;
    }
    if (!hit_roll(skill, player.level, flight.plus, monster_kinds[kind].armour_class, SKILL_COLUMN_MISSILE)) {
        drop_missile(before_y, before_x, missile);
        return;
    }
    char name[DESCRIPTION_SIZE];
    objdes(name, missile, false);
    if (seen) {
        message_with("The %s hits the %s.", name, monster_kinds[kind].name);
    } else {
        message_with("You hear a cry as the %s finds a mark.", name);
    }
    int damage = slay_damage(flight.damage, missile, kind);
    damage = critical_hit(missile.weight, flight.plus, damage, SKILL_COLUMN_MISSILE);
    // A poor to_dam can push the sum below zero: a roll of 1 with -4 starts at -3. Such a hit does
    // no damage.
    if (damage < 0) damage = 0;
    // A negative result means the monster survived; otherwise it is the index of the slain kind,
    // used for its name below.
    const int slain = damage_monster(i, damage);
    if (slain < 0) return;
    if (seen) {
        message_with("You have killed the %s.", monster_kinds[slain].name);
    } else {
        print_message("You have killed something!");
    }
    check_experience();
}

// The missile flies from the player square by square, drawn where the player can see it.
void fly(const item_record& missile, missile_flight flight, int direction) {
    int y = dungeon.player_row;
    int x = dungeon.player_col;
    for (int distance = 1;; ++distance) {
        const int before_y = y;
        const int before_x = x;
        const bool stepped = move_in_direction(direction, y, x);
        // Redrawing the square just left wipes the missile's symbol from it, so one symbol at most
        // is on show.
        redraw_cell(before_y, before_x);
        // The test follows the step, so a range of 7 lets the missile cross seven squares and fall
        // on the seventh when the eighth step is tried. Stopped by a wall, it falls on the last
        // open square, never inside the rock.
        if (!stepped || distance > flight.range || dungeon.map[y][x].floor_type > MAX_PASSABLE_FLOOR) {
            drop_missile(before_y, before_x, missile);
            return;
        }
        const int i = dungeon.map[y][x].creature_slot;
        if (i >= FIRST_MONSTER_INDEX) {
            strike_monster(missile, flight, i, distance, before_y, before_x);
            return;
        }
        if (on_panel(y, x) && !player_blind() && (dungeon.map[y][x].cell_flags & (CELL_LIT | CELL_TEMP_LIT))) {
            print_map_char(missile.tchar, y, x);
            flush_output();
        }
    }
}

} // namespace

int aim_when_confused(int direction) {
    if (player.confusion_turns <= 0) return direction;
    print_message("You are confused.");
    // Draws 1 to 9 and repeats on 5, the middle of the keypad, which leads nowhere; the other
    // eight directions stay equally likely.
    do direction = rng_uniform(9);
    while (direction == 5);
    return direction;
}

item_record take_one_from_pack(int slot) {
    // The copy is made before use_up_one, which empties the slot when this was the last of the
    // stack.
    item_record missile = pack.slots[slot];
    missile.number = 1;
    use_up_one(slot);
    return missile;
}

missile_flight missile_values(const item_record& missile) {
    // A weight of 0 or less counts as 1, since the weight divides the strength below.
    const int weight = missile.weight > 0 ? missile.weight : 1;
    const item_record& wielded = pack.slots[SLOT_WEAPON];
    missile_flight flight;
    flight.damage = rng_dice(missile.damage[0], missile.damage[1]) + missile.to_dam;
    flight.skill = player.missile_skill * 75 / 100;
    // the wielded weapon's own plus counts only when it is swung
    flight.plus = missile.to_hit + player.to_hit_bonus;
    if (wielded.tval != TV_NOTHING) flight.plus -= wielded.to_hit;
    // With strength 16 and weight 50 this is 360 / 50 = 7 squares; with weight 30 it would be 12,
    // which is cut to 10.
    flight.range = (player.effective_stats[STAT_STR] + 20) * 10 / weight;
    if (flight.range > 10) flight.range = 10;
    if (const launcher_row* launcher = launcher_for(missile)) {
        flight.skill = player.missile_skill;
        // The launcher's plus was taken off once above, so adding it twice leaves it counted once
        // on top of to_hit_bonus.
        flight.plus += 2 * wielded.to_hit;
        // The launcher's damage plus is multiplied along with the roll: 6 rolled, +2 on the
        // launcher and a multiplier of 3 give 24.
        flight.damage = (flight.damage + wielded.to_dam) * launcher->multiplier;
        flight.range = launcher->range;
    }
    return flight;
}

void drop_missile(int row, int column, const item_record& missile) {
    // One time in ten the missile breaks without looking for a square.
    if (rng_uniform(10) != 1) {
        int y = row;
        int x = column;
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (attempt > 0) {
                // The first try is the square itself; the nine others each step -1, 0 or 1 from
                // the original square, not from the last try, so the missile ends at most one
                // square away. The same square may be drawn more than once, so a free neighbour
                // can be missed.
                y = row + rng_uniform(3) - 2;
                x = column + rng_uniform(3) - 2;
            }
            if (!missile_can_land(y, x)) continue;
            const int slot = new_item_slot();
            item_pool.records[slot] = missile;
            dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
            redraw_cell(y, x);
            return;
        }
    }
    char name[DESCRIPTION_SIZE];
    objdes(name, missile, false);
    message_with("The %s disappears.", name);
}

void throw_command() {
    if (pack.count == 0) {
        print_message("But you are not carrying anything.");
        command_state.no_time_taken = 1;
        return;
    }
    int slot = 0;
    if (!choose_pack_item("Fire/Throw which one?", nullptr, slot, 0, pack.count - 1, nullptr)) return;
    int direction = 0;
    if (!get_direction(nullptr, direction)) return;
    report_remaining(slot);
    direction = aim_when_confused(direction);
    const item_record missile = take_one_from_pack(slot);
    // The missile is passed as a record, since its pack slot may already be gone or hold another
    // item.
    fly(missile, missile_values(missile), direction);
}
