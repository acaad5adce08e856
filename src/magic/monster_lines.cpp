/*
 * Sends magic down a line of cells and applies it to the monsters found there. walk_line does the
 * stepping and hands each monster's pool index to a callback, whose answer ends the walk or lets
 * it go on. first_monster_on_line stops at the first one met for the effects with a single target,
 * while polymorph and teleport-other pass callbacks of their own. The effects work on the shared
 * monster_pool records, so a change made here is what the rest of the game sees.
 */
#include "magic/monster_lines.h"

#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "magic/effect_rules.h"
#include "monsters/monster_effects.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

// What drain life takes.
constexpr int DRAIN_LIFE_DAMAGE = 75;
// Teleport-other sends monsters this far.
constexpr int TELEPORT_OTHER_DISTANCE = 20;
// A confusion counter holds no more.
constexpr int MAX_CONFUSION = 255;

// Walks the line from (y, x): for each monster met while the line lasts, `act` runs with its
// index and says whether the line ends there.
template <class Act>
void walk_line(int direction, int y, int x, Act act) {
    for (int steps = 1; steps <= EFFECT_RANGE; ++steps) {
        move_in_direction(direction, y, x); // at the level's edge the step is taken in place
        // Tested before the creature slot, so a monster in a cell that is not open is never met. A
        // step has already been taken by now, so the walk begins beside the starting cell.
        if (!is_open_cell(y, x)) return;
        const int slot = dungeon.map[y][x].creature_slot;
        if (slot >= FIRST_MONSTER_INDEX && act(slot)) return;
    }
}

// The first monster on the line, or 0.
int first_monster_on_line(int direction, int y, int x) {
    int found = 0;
    walk_line(direction, y, x, [&found](int i) {
        found = i;
        return true;
    });
    return found;
}

const monster_kind& kind_of(int i) { return monster_kinds[monster_pool.records[i].kind]; }

bool never_sleeps(int i) { return (kind_of(i).defense_flags & DEFENSE_NO_SLEEP) != 0; }

} // namespace

bool damage_line(int direction, int row, int column, int damage) {
    const int i = first_monster_on_line(direction, row, column);
    if (i == 0) return false;
    harm_monster(i, damage, "%s dies in a fit of agony.", "%s screams in agony.");
    return true;
}

bool drain_life_line(int direction, int row, int column) {
    const int i = first_monster_on_line(direction, row, column);
    if (i == 0) return false;
    if (kind_of(i).defense_flags & DEFENSE_UNDEAD) {
        learn_defense(i, DEFENSE_UNDEAD);
        return false;
    }
    harm_monster(i, DRAIN_LIFE_DAMAGE, "%s dies in a fit of agony.", "%s screams in agony.");
    return true;
}

bool change_monster_speed(int direction, int row, int column, int amount) {
    const int i = first_monster_on_line(direction, row, column);
    if (i == 0) return false;
    monster_record& m = monster_pool.records[i];
    // A hastening skips the resistance check altogether, while an amount of 0 still has to pass
    // it.
    if (amount <= 0 && resists_slow_check(m.kind)) {
        m.sleep = 0;
        say_of_monster("%s is unaffected.", i);
        return false;
    }
    m.sleep = 0;
    m.speed = static_cast<int16_t>(m.speed + amount);
    say_of_monster(amount > 0 ? "%s starts moving faster." : "%s starts moving slower.", i);
    return true;
}

bool confuse_monster_line(int direction, int row, int column) {
    const int i = first_monster_on_line(direction, row, column);
    if (i == 0) return false;
    monster_record& m = monster_pool.records[i];
    if (resists_sleep_check(m.kind) || never_sleeps(i)) {
        if (never_sleeps(i))
            learn_defense(i, DEFENSE_NO_SLEEP);
        else
            m.sleep = 0;
        say_of_monster("%s is unaffected.", i);
        return false;
    }
    // A new confusion lasts 3 to 18 turns. The sum is kept in an int and capped before the cast:
    // 254 + 3 = 257 would wrap to 1 in the 8-bit counter, but becomes 255.
    const int confused = m.confused == 0 ? rng_uniform(16) + 2 : m.confused + 3;
    m.confused = static_cast<uint8_t>(confused > MAX_CONFUSION ? MAX_CONFUSION : confused);
    m.sleep = 0;
    say_of_monster("%s appears confused.", i);
    return true;
}

bool sleep_monster_line(int direction, int row, int column) {
    const int i = first_monster_on_line(direction, row, column);
    return i != 0 && sleep_monster(i);
}

bool polymorph_monster(int direction, int row, int column) {
    bool seen = false;
    walk_line(direction, row, column, [&seen](int i) {
        if (resists_slow_check(monster_pool.records[i].kind)) {
            say_of_monster("%s is unaffected.", i);
            return false;
        }
        const int changed = polymorph_in_place(i);
        // The new monster may have another index, so its record is looked up by changed and not by
        // i. On 0 there is no replacement to look at, yet the line still ends.
        if (changed != 0) {
            const monster_record& m = monster_pool.records[changed];
            seen = on_panel(m.row, m.col) && (dungeon.map[m.row][m.col].cell_flags & (CELL_LIT | CELL_TEMP_LIT)) != 0;
        }
        return true;
    });
    return seen;
}

bool duplicate_monster_line(int direction, int row, int column) {
    const int i = first_monster_on_line(direction, row, column);
    if (i == 0) return false;
    monster_record& m = monster_pool.records[i];
    // The original wakes even when no copy can be made.
    m.sleep = 0;
    return multiply_monster(m.row, m.col, m.kind, i);
}

bool teleport_monster_line(int direction, int row, int column) {
    bool moved = false;
    walk_line(direction, row, column, [&moved](int i) {
        monster_pool.records[i].sleep = 0;
        teleport_monster_away(TELEPORT_OTHER_DISTANCE, i);
        moved = true;
        // Returning false keeps the walk going. The map is read afresh at each step, so a monster
        // that landed further along the line would be met and moved again.
        return false;
    });
    return moved;
}
