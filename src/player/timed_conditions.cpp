/*
 * Runs the character's temporary conditions from one table, whose rows hold a counter, an optional
 * status bit, the bonuses and the handlers. A counter above zero with its bit still clear means
 * the condition is new: count_down sets the bit, gives the bonuses and calls the start handler,
 * then takes a turn off, and at zero undoes it all. The bit is therefore the record that the
 * bonuses are applied, and the queries at the end rely on it too. Rows with a step function skip
 * this scheme and manage their counter themselves.
 */
#include "player/timed_conditions.h"

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/run_state.h"
#include "dungeon/turn_state.h"
#include "player/activity.h"
#include "player/player_harm.h"
#include "player/player_hooks.h"
#include "player/player_stats.h"
#include "player/status_display.h"

namespace {

player_record& p = player;

// A row without a bit never counts as in force, even while its counter runs, as with paralysis.
bool in_force(const timed_condition_row& row) { return row.status_bit != 0 && (p.status_flags & row.status_bit) != 0; }

// The sum is formed as an int, so the narrowing back to the record's 16 bits is written out.
int16_t add16(int16_t value, int amount) { return static_cast<int16_t>(value + amount); }

void interrupt() { interrupt_activity(false, false); }
// Takes no arguments so that it can stand in the table as a handler; paralysis uses it both for
// each turn and for the end.
void interrupt_stopping_search() { interrupt_activity(true, false); }

// What the condition gives while in force: sign 1 when it starts, -1 when it ends.
void give_bonuses(const timed_condition_row& row, int sign) {
    if (row.armour != 0) {
        // The shown total moves along with the base, so the display is right as soon as a handler
        // calls show_armour.
        p.base_armour = add16(p.base_armour, sign * row.armour);
        p.shown_total_armour = add16(p.shown_total_armour, sign * row.armour);
    }
    if (row.skill != 0) {
        p.melee_skill = add16(p.melee_skill, sign * row.skill);
        p.missile_skill = add16(p.missile_skill, sign * row.skill);
    }
    if (row.hit_points != 0) {
        // Starting raises the maximum and the current points alike, while ending lowers the
        // maximum and cuts the current points only if they exceed it. With heroism 30 of 30
        // becomes 40 of 40; at its end 35 falls to 30, but 25 stays 25.
        p.max_hit_points = add16(p.max_hit_points, sign * row.hit_points);
        if (sign > 0) {
            p.current_hit_points = add16(p.current_hit_points, row.hit_points);
        } else if (p.current_hit_points > p.max_hit_points) {
            p.current_hit_points = p.max_hit_points;
            // Points cut to the maximum must not keep a fraction above it.
            p.hit_point_fraction = 0;
            // Drawn here because the end handlers of both heroisms redraw only the maximum.
            show_hit_points();
        }
    }
    if (row.speed != 0) adjust_player_speed(sign * row.speed); // monster speeds follow the player's
    if (row.infravision != 0) p.infravision_range = add16(p.infravision_range, sign * row.infravision);
    if (row.sees_invisible) {
        if (sign > 0) p.has_see_invisible = 1;
        else recalculate_bonuses(); // the equipment may still give it
    }
}

void count_down(const timed_condition_row& row) {
    // A step function takes over the whole turn, its own counting included; the row's bonuses and
    // other handlers are not used.
    if (row.step != nullptr) {
        row.step();
        return;
    }
    // A reference into the record through the row's member pointer, so the subtraction below
    // changes the real counter.
    int16_t& turns = p.*row.turns;
    if (turns <= 0) return;
    // Only the first turn gets here. Raising the counter of a condition already in force prolongs
    // it without giving the bonuses twice. A row without a bit has no start, so a start handler
    // there would not be called.
    if (row.status_bit != 0 && !in_force(row)) {
        p.status_flags |= row.status_bit;
        give_bonuses(row, 1);
        if (row.start != nullptr) row.start();
    }
    // A counter of 2 starts and drops to 1 in the first call, then reaches 0 and ends in the
    // second. A counter of 1 starts and ends within the same call.
    turns -= 1;
    if (turns == 0) {
        if (row.status_bit != 0) {
            // The bit goes before the bonuses are taken back, so that a recalculation asking
            // timed_armour_in_force or timed_see_invisible_in_force no longer counts this
            // condition.
            p.status_flags &= ~row.status_bit;
            give_bonuses(row, -1);
        }
        if (row.end != nullptr) row.end();
    } else if (row.each_turn != nullptr) {
        // The last turn calls the end handler instead, so a counter of 5 gives four of these
        // calls.
        row.each_turn();
    }
}

// --- what the conditions do ------------------------------------------------------------

void heroism_start() {
    interrupt();
    print_message("You feel like a HERO!");
    // give_bonuses has already changed both figures when a start handler runs; only the drawing is
    // left to do.
    show_max_hit_points();
    show_hit_points();
}
void heroism_end() {
    interrupt();
    print_message("The heroism wears off.");
    show_max_hit_points();
}
void super_heroism_start() {
    interrupt();
    print_message("You feel like a SUPER HERO!");
    show_max_hit_points();
    show_hit_points();
}
void super_heroism_end() {
    interrupt();
    print_message("The super heroism wears off.");
    show_max_hit_points();
}

void blindness_start() {
    draw_map();
    show_blindness();
    interrupt_activity(false, true);
    update_monster_visibility();
}
void blindness_end() {
    // The bit is already clear when an end handler runs, so this prints blanks over the word.
    // Confusion and poison clear their words the same way.
    show_blindness();
    draw_map();
    interrupt_activity(false, true);
    update_monster_visibility();
    print_message("The veil of darkness lifts.");
}

void confusion_end() {
    show_confusion();
    print_message("You feel less confused now.");
    if (p.rest_turns != 0) stop_resting(); // only the rest stops
}

// A hero shrugs fear off on its first turn and hears nothing of it; fear that was already
// shown ends at once.
void fear_step() {
    if (p.fear_turns <= 0) return;
    // The counters are read, not the bits, so heroism that has been granted but not yet started
    // already helps. The table counts heroism down first, so in a pass over both rows its last
    // turn no longer protects.
    bool heroic = p.heroism_turns + p.berserk_turns > 0;
    if ((p.status_flags & STATUS_AFRAID) == 0) {
        if (heroic) {
            // The subtraction below makes this -1, which misses the test for 0 and so keeps the
            // message away; the check at the top treats a negative counter as no fear.
            p.fear_turns = 0;
        } else {
            p.status_flags |= STATUS_AFRAID;
            show_fear();
        }
    } else if (heroic) {
        // The 1 becomes 0 below, so the ordinary ending with its message follows in this same
        // turn.
        p.fear_turns = 1;
    }
    p.fear_turns -= 1;
    if (p.fear_turns == 0) {
        p.status_flags &= ~STATUS_AFRAID;
        show_fear();
        print_message("You feel bolder now.");
        interrupt();
    }
}

int poison_damage() {
    const poison_hurt hurt = poison_hurt_for(p.effective_stats[STAT_CON]);
    // Damage falls only on game turns divisible by the interval, which must therefore never be 0.
    return turn_state.game_turn % hurt.every == 0 ? hurt.damage : 0;
}
void poison_turn() {
    // This is called on the turns between with a damage of 0 as well, and the interruption follows
    // whether or not it hurt.
    damage_player(poison_damage(), "poison");
    interrupt_stopping_search();
}
void poison_end() {
    show_poison();
    print_message("You feel better.");
    interrupt();
}

void haste_start() {
    print_message("You feel yourself moving faster.");
    interrupt();
}
void haste_end() {
    print_message("You feel yourself slow down.");
    interrupt();
}
void slowness_start() {
    print_message("You feel yourself moving slower.");
    interrupt();
}
void slowness_end() {
    print_message("You feel yourself speed up.");
    interrupt();
}

// No status bit is kept, so there is no start to notice: the run is stopped on each turn that it
// lasts.
void hallucination_step() {
    if (p.hallucination_turns <= 0) return;
    stop_run();
    p.hallucination_turns -= 1;
    // The redraw waits for the counter to reach 0, so that the map is drawn with the hallucination
    // over.
    if (p.hallucination_turns == 0) draw_map();
}

void protection_from_evil_end() { print_message("You no longer feel safe from evil."); }

// the steel skin's message comes after the armour is redrawn, the prayer's before
void invulnerability_start() {
    interrupt();
    // give_bonuses has added 100 to the shown armour without drawing it; the blessing's 2 points
    // are drawn by its handlers likewise.
    show_armour();
    print_message("Your skin turns into steel!");
}
void invulnerability_end() {
    interrupt();
    show_armour();
    print_message("Your skin returns to normal.");
}
void blessing_start() {
    interrupt();
    print_message("You feel righteous!");
    show_armour();
}
void blessing_end() {
    interrupt();
    print_message("The prayer has expired.");
    show_armour();
}

void heat_resistance_end() { print_message("You no longer feel safe from flame."); }
void cold_resistance_end() { print_message("You no longer feel safe from cold."); }

void recall_step() {
    if (p.recall_turns <= 0) return;
    // The wait runs down to 1, and the call that finds 1 there carries the character off; a
    // counter of 3 waits two calls and acts on the third.
    if (p.recall_turns > 1) {
        p.recall_turns -= 1;
        return;
    }
    // Added to the counter rather than assigned, so a longer paralysis already running is not cut
    // short.
    p.paralysis_turns += 1;
    turn_state.level_done = 1;
    // Cleared by hand, since this branch does not pass through the subtraction above and would
    // otherwise fire again.
    p.recall_turns = 0;
    // Down in the dungeon the way leads to level 0, and from the town to the deepest level
    // reached. With a deepest level of 0 the character stays in town without a message, though
    // level_done is set all the same.
    if (dungeon.level > 0) {
        dungeon.level = 0;
        print_message("You feel yourself yanked upwards!");
    } else if (p.deepest_level != 0) {
        dungeon.level = static_cast<int16_t>(p.deepest_level);
        print_message("You feel yourself yanked downwards!");
    }
}

} // namespace

// The damage comes first and the interval in turns second, and a better adjustment hurts less: -3
// loses 3 points every turn, 0 loses 1 every turn, and 4 loses 1 on every third.
poison_hurt poison_hurt_for(uint8_t constitution) {
    const int adjustment = hit_point_adjustment(constitution);
    switch (adjustment) {
    case -3:
    case -2: return {3, 1};
    case -1: return {2, 1};
    case 0: return {1, 1};
    case 1:
    case 2:
    case 3: return {1, 2};
    case 4:
    case 5: return {1, 3};
    case 6: return {1, 4};
    // Outside -3 to 6 the low end loses 4 points a turn and the high end none; the interval stays
    // 1 so that poison_damage can still divide by it.
    default: return {adjustment < 0 ? 4 : 0, 1};
    }
}

void update_monster_visibility() {
    // Without a hook installed the call does nothing. It serves as start and end handler for
    // seeing invisible and infravision, and blindness calls it too.
    if (player_hooks.sight_changed != nullptr) player_hooks.sight_changed();
}

// name                   counter                                 bit                   armour skill hp speed infra sees
//                        start                  each turn     end                      step
const timed_condition_row timed_conditions[TIMED_CONDITION_COUNT] = {
    {"heroism",            &player_record::heroism_turns,          STATUS_HERO,           0,  12, 10,  0, 0, false,
                           heroism_start,         nullptr,      heroism_end,             nullptr},
    {"super heroism",      &player_record::berserk_turns,          STATUS_SUPER_HERO,     0,  24, 20,  0, 0, false,
                           super_heroism_start,   nullptr,      super_heroism_end,       nullptr},
    {"blindness",          &player_record::blind_turns,            STATUS_BLIND,          0,   0,  0,  0, 0, false,
                           blindness_start,       nullptr,      blindness_end,           nullptr},
    {"confusion",          &player_record::confusion_turns,        STATUS_CONFUSED,       0,   0,  0,  0, 0, false,
                           show_confusion,        nullptr,      confusion_end,           nullptr},
    {"fear",               &player_record::fear_turns,             STATUS_AFRAID,         0,   0,  0,  0, 0, false,
                           nullptr,               nullptr,      nullptr,                 fear_step},
    {"poison",             &player_record::poison_turns,           STATUS_POISONED,       0,   0,  0,  0, 0, false,
                           show_poison,           poison_turn,  poison_end,              nullptr},
    {"haste",              &player_record::haste_turns,            STATUS_HASTED,         0,   0,  0, -1, 0, false,
                           haste_start,           nullptr,      haste_end,               nullptr},
    {"slowness",           &player_record::slow_turns,             STATUS_SLOWED,         0,   0,  0,  1, 0, false,
                           slowness_start,        nullptr,      slowness_end,            nullptr},
    {"hallucination",      &player_record::hallucination_turns,    0,                     0,   0,  0,  0, 0, false,
                           nullptr,               nullptr,      nullptr,                 hallucination_step},
    {"paralysis",          &player_record::paralysis_turns,        0,                     0,   0,  0,  0, 0, false,
                           nullptr,               interrupt_stopping_search, interrupt_stopping_search, nullptr},
    {"protection from evil", &player_record::evil_protection_turns, 0,                    0,   0,  0,  0, 0, false,
                           nullptr,               nullptr,      protection_from_evil_end, nullptr},
    {"invulnerability",    &player_record::invulnerability_turns,  STATUS_INVULNERABLE, 100,   0,  0,  0, 0, false,
                           invulnerability_start, nullptr,      invulnerability_end,     nullptr},
    {"blessing",           &player_record::blessing_turns,         STATUS_BLESSED,        2,   5,  0,  0, 0, false,
                           blessing_start,        nullptr,      blessing_end,            nullptr},
    {"heat resistance",    &player_record::heat_resistance_turns,  0,                     0,   0,  0,  0, 0, false,
                           nullptr,               nullptr,      heat_resistance_end,     nullptr},
    {"cold resistance",    &player_record::cold_resistance_turns,  0,                     0,   0,  0,  0, 0, false,
                           nullptr,               nullptr,      cold_resistance_end,     nullptr},
    {"see invisible",      &player_record::see_invisible_turns,    STATUS_SEE_INVISIBLE,  0,   0,  0,  0, 0, true,
                           update_monster_visibility, nullptr,  update_monster_visibility, nullptr},
    {"infravision",        &player_record::infravision_turns,      STATUS_INFRAVISION,    0,   0,  0,  0, 1, false,
                           update_monster_visibility, nullptr,  update_monster_visibility, nullptr},
    {"word of recall",     &player_record::recall_turns,           0,                     0,   0,  0,  0, 0, false,
                           nullptr,               nullptr,      nullptr,                 recall_step},
};

void count_down_conditions(timed_condition first, timed_condition last) {
    // Both ends are included, and a condition's number is its index, so the rows must stand in the
    // order of the enumeration. The conditions act in that order as well.
    for (int c = first; c <= last; c++) count_down(timed_conditions[c]);
}

// Sums the armour of the conditions whose bit is set: invulnerability and blessing together give
// 102. One whose counter is raised but which has not started adds nothing, because its bonus is
// not applied yet.
int timed_armour_in_force() {
    int armour = 0;
    for (const auto& row : timed_conditions) {
        if (in_force(row)) armour += row.armour;
    }
    return armour;
}

bool timed_see_invisible_in_force() {
    for (const auto& row : timed_conditions) {
        // Both tests are needed: the row must be one that gives the sight, which only "see
        // invisible" does, and it must have started.
        if (row.sees_invisible && in_force(row)) return true;
    }
    return false;
}
