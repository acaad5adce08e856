#include "game/turn_loop.h"

#include <cstdio>
#include <cstring>

#include "actions/activity.h"
#include "actions/movement.h"
#include "actions/player_harm.h"
#include "actions/running.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "game/command_dispatch.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/inventory_commands.h"
#include "items/item_prompt.h"
#include "platform/platform.h"
#include "player/character_state.h"
#include "player/player_record.h"
#include "player/player_stats.h"
#include "player/status_display.h"

int current_command;
void (*turn_observer)();

namespace {

// Steps left before a run started with a count must stop; 0 at level entry.
int run_limit;

// Regeneration rates in 1/65536 of the maximum per turn, by how well fed the player is.
constexpr int REGEN_FED = 197;
constexpr int REGEN_WEAK = 98;
constexpr int REGEN_FAINTING = 33;
constexpr int REGEN_STARVING = 0;

constexpr int HUNGRY_SATIATION = 2000;
constexpr int WEAK_SATIATION = 1000;
constexpr int FAINT_SATIATION = 300;

player_record& p = player;

bool has_status(uint32_t bit) { return (p.status_flags & bit) != 0; }
void set_status(uint32_t bit) { p.status_flags |= bit; }
void clear_status(uint32_t bit) { p.status_flags &= ~bit; }

// Only the resting part of an interrupt.
void rest_stop() {
    if (p.rest_turns != 0) stop_resting();
}

// Blindness and light changes: what the monsters around look like must be worked out anew.
void update_monster_visibility() {
    // LATER(monsters): process_monsters(false)
}

int16_t add16(int16_t value, int amount) { return static_cast<int16_t>(value + amount); }

void step_heroism(int16_t& turns, uint32_t bit, int hit_points, int skill, const char* start_text,
                  const char* end_text) {
    if (turns <= 0) return;
    if (!has_status(bit)) {
        set_status(bit);
        interrupt_activity(false, false);
        p.max_hit_points = add16(p.max_hit_points, hit_points);
        p.current_hit_points = add16(p.current_hit_points, hit_points);
        p.melee_skill = add16(p.melee_skill, skill);
        p.missile_skill = add16(p.missile_skill, skill);
        print_message(start_text);
        show_max_hit_points();
        show_hit_points();
    }
    turns -= 1;
    if (turns == 0) {
        clear_status(bit);
        interrupt_activity(false, false);
        p.max_hit_points = add16(p.max_hit_points, -hit_points);
        if (p.current_hit_points > p.max_hit_points) {
            p.current_hit_points = p.max_hit_points;
            p.hit_point_fraction = 0;
            show_hit_points();
        }
        p.melee_skill = add16(p.melee_skill, -skill);
        p.missile_skill = add16(p.missile_skill, -skill);
        print_message(end_text);
        show_max_hit_points();
    }
}

// Hunger messages and the regeneration rate that goes with the food left.
int step_hunger() {
    int satiation = p.satiation;
    if (satiation >= HUNGRY_SATIATION) return REGEN_FED;
    if (satiation >= WEAK_SATIATION) {
        if (!has_status(STATUS_HUNGRY)) {
            set_status(STATUS_HUNGRY);
            print_message("You are getting hungry.");
            interrupt_activity(false, false);
            show_hunger();
        }
        return REGEN_FED;
    }
    int rate = satiation >= FAINT_SATIATION ? REGEN_WEAK : satiation >= 0 ? REGEN_FAINTING : REGEN_STARVING;
    if (!has_status(STATUS_WEAK)) {
        set_status(STATUS_WEAK);
        print_message("You are getting weak from hunger.");
        interrupt_activity(false, false);
        show_hunger();
    }
    if (satiation < FAINT_SATIATION && rng_uniform(8) == 1) {
        p.paralysis_turns = add16(p.paralysis_turns, rng_uniform(5));
        print_message("You faint from the lack of food.");
        interrupt_activity(true, false);
    }
    return rate;
}

void step_digestion() {
    // a fast player burns food faster: speed class squared extra units a turn
    if (p.speed_class < 0) p.satiation = add16(p.satiation, -(p.speed_class * p.speed_class));
    p.satiation = add16(p.satiation, -p.digestion_rate);
    if (p.satiation >= 0) return;
    damage_player(-(p.satiation / 16), "starvation");
    interrupt_activity(true, false);
}

void step_regeneration(int rate) {
    if (p.has_regeneration) rate = rate * 3 / 2;
    if (has_status(STATUS_SEARCHING) || p.rest_turns != 0) rate *= 2;
    if (p.poison_turns < 1 && p.current_hit_points < p.max_hit_points) regenerate_hit_points(rate);
    if (p.current_mana < p.max_mana) regenerate_mana(rate);
}

void step_blindness() {
    if (p.blind_turns <= 0) return;
    if (!has_status(STATUS_BLIND)) {
        set_status(STATUS_BLIND);
        draw_map();
        show_blindness();
        interrupt_activity(false, true);
        update_monster_visibility();
    }
    p.blind_turns -= 1;
    if (p.blind_turns == 0) {
        clear_status(STATUS_BLIND);
        show_blindness();
        draw_map();
        interrupt_activity(false, true);
        update_monster_visibility();
        print_message("The veil of darkness lifts.");
    }
}

void step_confusion() {
    if (p.confusion_turns <= 0) return;
    if (!has_status(STATUS_CONFUSED)) {
        set_status(STATUS_CONFUSED);
        show_confusion();
    }
    p.confusion_turns -= 1;
    if (p.confusion_turns == 0) {
        clear_status(STATUS_CONFUSED);
        show_confusion();
        print_message("You feel less confused now.");
        rest_stop();
    }
}

void step_fear() {
    if (p.fear_turns <= 0) return;
    bool heroic = p.heroism_turns + p.berserk_turns > 0;
    if (!has_status(STATUS_AFRAID)) {
        if (heroic) {
            p.fear_turns = 0; // a hero shrugs fear off, and hears nothing of it
        } else {
            set_status(STATUS_AFRAID);
            show_fear();
        }
    } else if (heroic) {
        p.fear_turns = 1;
    }
    p.fear_turns -= 1;
    if (p.fear_turns == 0) {
        clear_status(STATUS_AFRAID);
        show_fear();
        print_message("You feel bolder now.");
        interrupt_activity(false, false);
    }
}

// Poison hurts a sturdy character less, and not every turn.
int poison_damage() {
    int adjustment = hit_point_adjustment(p.effective_stats[STAT_CON]);
    switch (adjustment) {
    case -4: return 4;
    case -3:
    case -2: return 3;
    case -1: return 2;
    case 0: return 1;
    case 1:
    case 2:
    case 3: return game_turn % 2 == 0 ? 1 : 0;
    case 4:
    case 5: return game_turn % 3 == 0 ? 1 : 0;
    case 6: return game_turn % 4 == 0 ? 1 : 0;
    default: return adjustment < -4 ? 4 : 0;
    }
}

void step_poison() {
    if (p.poison_turns <= 0) return;
    if (!has_status(STATUS_POISONED)) {
        set_status(STATUS_POISONED);
        show_poison();
    }
    p.poison_turns -= 1;
    if (p.poison_turns == 0) {
        clear_status(STATUS_POISONED);
        show_poison();
        print_message("You feel better.");
        interrupt_activity(false, false);
        return;
    }
    damage_player(poison_damage(), "poison");
    interrupt_activity(true, false);
}

void step_speed_effect(int16_t& turns, uint32_t bit, int speed_change, const char* start_text,
                       const char* end_text) {
    if (turns <= 0) return;
    if (!has_status(bit)) {
        adjust_player_speed(speed_change); // monster speeds follow the player's
        set_status(bit | STATUS_REDRAW_SPEED);
        print_message(start_text);
        interrupt_activity(false, false);
    }
    turns -= 1;
    if (turns == 0) {
        adjust_player_speed(-speed_change);
        clear_status(bit);
        set_status(STATUS_REDRAW_SPEED);
        print_message(end_text);
        interrupt_activity(false, false);
    }
}

void step_resting() {
    if (p.rest_turns > 0) {
        p.rest_turns -= 1;
        if (p.rest_turns == 0) stop_resting();
    } else if (p.rest_turns < 0) {
        p.rest_turns += 1;
        bool healed = p.current_hit_points == p.max_hit_points && p.current_mana == p.max_mana;
        if (healed || p.rest_turns == 0) stop_resting();
    }
}

// Any key pressed during a repeated command, a run or a rest stops it.
void step_key_press() {
    if (repeat_count <= 0 && !run_active() && p.rest_turns == 0) return;
    if (!platform_key_waiting()) return;
    int key = platform_read_key();
    if (key == 0 && !ibmbios_keypad && platform_key_waiting()) platform_read_key();
    interrupt_activity(false, false);
}

void step_hallucination() {
    if (p.hallucination_turns <= 0) return;
    stop_run();
    p.hallucination_turns -= 1;
    if (p.hallucination_turns == 0) draw_map();
}

void step_countdown(int16_t& turns, const char* end_text) {
    if (turns <= 0) return;
    turns -= 1;
    if (turns == 0) print_message(end_text);
}

// message_first: the message comes before the armour class is redrawn (the prayer), not after
// (the steel skin).
void step_armour_effect(int16_t& turns, uint32_t bit, int armour, int skill, const char* start_text,
                        const char* end_text, bool message_first) {
    if (turns <= 0) return;
    if (!has_status(bit)) {
        set_status(bit);
        interrupt_activity(false, false);
        p.base_armour = add16(p.base_armour, armour);
        p.shown_total_armour = add16(p.shown_total_armour, armour);
        p.melee_skill = add16(p.melee_skill, skill);
        p.missile_skill = add16(p.missile_skill, skill);
        if (message_first) print_message(start_text);
        show_armour();
        if (!message_first) print_message(start_text);
    }
    turns -= 1;
    if (turns == 0) {
        clear_status(bit);
        interrupt_activity(false, false);
        p.base_armour = add16(p.base_armour, -armour);
        p.shown_total_armour = add16(p.shown_total_armour, -armour);
        p.melee_skill = add16(p.melee_skill, -skill);
        p.missile_skill = add16(p.missile_skill, -skill);
        if (message_first) print_message(end_text);
        show_armour();
        if (!message_first) print_message(end_text);
    }
}

void step_see_invisible() {
    if (p.see_invisible_turns <= 0) return;
    if (!has_status(STATUS_SEE_INVISIBLE)) {
        set_status(STATUS_SEE_INVISIBLE);
        p.has_see_invisible = 1;
        update_monster_visibility();
    }
    p.see_invisible_turns -= 1;
    if (p.see_invisible_turns == 0) {
        clear_status(STATUS_SEE_INVISIBLE);
        recalculate_bonuses(); // the equipment may still give it
        update_monster_visibility();
    }
}

void step_infravision() {
    if (p.infravision_turns <= 0) return;
    if (!has_status(STATUS_INFRAVISION)) {
        set_status(STATUS_INFRAVISION);
        p.infravision_range += 1;
        update_monster_visibility();
    }
    p.infravision_turns -= 1;
    if (p.infravision_turns == 0) {
        clear_status(STATUS_INFRAVISION);
        p.infravision_range -= 1;
        update_monster_visibility();
    }
}

void step_recall() {
    if (p.recall_turns <= 0) return;
    if (p.recall_turns > 1) {
        p.recall_turns -= 1;
        return;
    }
    p.paralysis_turns += 1;
    level_done = 1;
    p.recall_turns = 0;
    if (dungeon_level > 0) {
        dungeon_level = 0;
        print_message("You feel yourself yanked upwards!");
    } else if (p.deepest_level != 0) {
        dungeon_level = static_cast<int16_t>(p.deepest_level);
        print_message("You feel yourself yanked downwards!");
    }
}

// The light source burns down a turn at a time; a lit one just put in lights up at once.
void step_light() {
    int16_t& fuel = inventory[SLOT_LIGHT].p1;
    if (player_has_light) {
        if (fuel > 0) {
            fuel -= 1;
            if (fuel == 0) {
                player_has_light = false;
                print_message("Your light has gone out!");
                interrupt_activity(false, true);
                update_monster_visibility();
            } else if (fuel < 40 && rng_uniform(5) == 1 && !player_blind()) {
                interrupt_activity(false, false);
                print_message("Your light is growing faint.");
            }
        } else {
            player_has_light = false;
            interrupt_activity(false, true);
            update_monster_visibility();
        }
    } else if (fuel > 0) {
        fuel -= 1;
        player_has_light = true;
        interrupt_activity(false, true);
        update_monster_visibility();
    }
}

void serve_redraw_requests() {
    if (has_status(STATUS_RECHECK_WEIGHT)) check_pack_weight();
    if (has_status(STATUS_REDRAW_STUDY)) {
        clear_status(STATUS_REDRAW_STUDY);
        show_study();
    }
    if (has_status(STATUS_REDRAW_SPEED)) {
        clear_status(STATUS_REDRAW_SPEED);
        show_speed();
    }
    if (p.paralysis_turns > 0) {
        show_state();
        set_status(STATUS_SHOWING_PARALYSIS);
    } else if (has_status(STATUS_SHOWING_PARALYSIS)) {
        show_state();
        clear_status(STATUS_SHOWING_PARALYSIS);
    } else if (p.rest_turns != 0) {
        show_state();
    }
    if (has_status(STATUS_REDRAW_ARMOUR)) {
        show_armour();
        clear_status(STATUS_REDRAW_ARMOUR);
    }
    if (p.status_flags & STATUS_REDRAW_STATS) {
        for (int stat = 0; stat < STAT_COUNT; stat++) {
            if (has_status(status_redraw_stat(stat))) show_stat(stat);
        }
        clear_status(STATUS_REDRAW_STATS);
    }
    if (has_status(STATUS_REDRAW_HIT_POINTS)) {
        show_max_hit_points();
        show_hit_points();
        clear_status(STATUS_REDRAW_HIT_POINTS);
    }
    if (has_status(STATUS_REDRAW_MANA)) {
        show_mana();
        clear_status(STATUS_REDRAW_MANA);
    }
}

void step_sensing() {
    if (game_turn % 16 != 0 || p.confusion_turns != 0) return;
    if (rng_uniform(750 / (p.level + 5) + 10) != 1) return;
    // worn things are felt more readily than those in the pack
    for (int slot = 0; slot < INVENTORY_SIZE; slot++) {
        if (slot >= pack_count && slot < SLOT_WEAPON) continue;
        item_record& item = inventory[slot];
        if (!item_can_be_sensed(item)) continue;
        if (rng_uniform(slot >= SLOT_WEAPON ? 10 : 50) != 1) continue;
        interrupt_activity(false, false);
        char text[80];
        std::snprintf(text, sizeof text, "There's something about what you are %s...", slot_use_text(slot));
        print_message(text);
        sense_magic(item);
    }
}

// One player action: a step of a run, or a command read or repeated and dispatched.
void player_action() {
    if (has_status(STATUS_SHOWING_REPEAT)) show_state();
    repeat_in_progress = 0;
    no_time_taken = 0;
    if (run_active()) {
        if (run_counter > 100) {
            run_counter += 1;
            print_message("You stop running to catch your breath.");
            stop_run();
        } else {
            run_counter += 1;
            move_player(run_direction, true);
        }
        run_limit -= 1;
        if (run_limit == 0 && run_active()) stop_run();
        flush_output();
        return;
    }
    if (inventory_follow_key != 0) {
        // the inventory screen paused for a turn-taking action and now comes back
        inventory_command(inventory_follow_key);
        return;
    }
    move_cursor_relative(player_row, player_col);
    message_pending = 0; // what is left on row 0 is overwritten later, without -more-
    if (repeat_count > 0) {
        repeat_in_progress = 1;
    } else {
        current_command = read_command();
    }
    clear_line_from(0, 0);
    move_cursor_relative(player_row, player_col);
    flush_output();
    bool was_running = run_active();
    dispatch_command(current_command);
    if (!was_running && run_active()) {
        // the count of a run limits its steps instead of repeating the command; a count of
        // one is the step just taken (a limit of 0 would otherwise never be reached)
        run_limit = repeat_count - 1;
        if (repeat_count == 1) stop_run();
        repeat_count = 0;
    } else if (no_time_taken) {
        repeat_count = 0;
    } else if (repeat_count > 0) {
        repeat_count -= 1;
    }
}

} // namespace

void reset_turn_loop_state() {
    current_command = 0;
    run_limit = 0;
    turn_observer = nullptr;
}

namespace {

// Hit points and mana grow by maximum x percent / 65536 a turn (plus a rounding constant),
// the whole part at once and the rest in the 1/65536 fraction, never past the maximum and
// never wrapping past 32767. True when the whole value changed.
bool regenerate(int16_t& current, uint16_t& fraction, int16_t maximum, int percent, int32_t rounding) {
    int16_t old = current;
    int32_t gain = static_cast<int32_t>(maximum) * percent + rounding;
    int16_t raised = static_cast<int16_t>(current + (gain >> 16));
    if (current > 0 && raised < 0) raised = 32767;
    current = raised;
    uint32_t carried = static_cast<uint32_t>(fraction) + static_cast<uint32_t>(gain & 0xFFFF);
    if (carried > 0xFFFF && current < 32767) current += 1;
    fraction = static_cast<uint16_t>(carried & 0xFFFF);
    if (current >= maximum) {
        current = maximum;
        fraction = 0;
    }
    return current != old;
}

} // namespace

void regenerate_hit_points(int percent) {
    if (regenerate(p.current_hit_points, p.hit_point_fraction, p.max_hit_points, percent, 1442)) show_hit_points();
}

void regenerate_mana(int percent) {
    if (regenerate(p.current_mana, p.mana_fraction, p.max_mana, percent, 524)) show_mana();
}

void enter_level() {
    player_has_light = inventory[SLOT_LIGHT].p1 > 0;
    if (dungeon_level > static_cast<int>(p.deepest_level)) p.deepest_level = static_cast<uint16_t>(dungeon_level);
    dungeon_map[player_row][player_col].creature_slot = 1;
    repeat_count = 0;
    run_limit = 0;
    level_done = 0;
    run_counter = 0;
    teleport_pending = 0;
    // LATER(monsters): the level's monster reproduction count starts at 0
    panel_y = -1; // the first panel check of a level always reports a change
    panel_x = -1;
    refresh_view();
    if (has_status(STATUS_SEARCHING)) search_mode_off();
    update_monster_visibility();
    show_depth();
}

void play_one_turn() {
    game_turn += 1;
    if (dungeon_level != 0 && game_turn % 1000 == 0) {
        // LATER(stores): restock the shops
    }
    if (rng_uniform(160) == 1) {
        // LATER(monsters): a wandering monster, at least 20 cells away and awake
    }
    step_light();
    step_heroism(p.heroism_turns, STATUS_HERO, 10, 12, "You feel like a HERO!", "The heroism wears off.");
    step_heroism(p.berserk_turns, STATUS_SUPER_HERO, 20, 24, "You feel like a SUPER HERO!",
                 "The super heroism wears off.");
    int regeneration = step_hunger();
    step_digestion();
    step_regeneration(regeneration);
    step_blindness();
    step_confusion();
    step_fear();
    step_poison();
    step_speed_effect(p.haste_turns, STATUS_HASTED, -1, "You feel yourself moving faster.",
                      "You feel yourself slow down.");
    step_speed_effect(p.slow_turns, STATUS_SLOWED, 1, "You feel yourself moving slower.",
                      "You feel yourself speed up.");
    step_resting();
    step_key_press();
    step_hallucination();
    if (p.paralysis_turns > 0) {
        p.paralysis_turns -= 1;
        interrupt_activity(true, false);
    }
    step_countdown(p.evil_protection_turns, "You no longer feel safe from evil.");
    step_armour_effect(p.invulnerability_turns, STATUS_INVULNERABLE, 100, 0, "Your skin turns into steel!",
                       "Your skin returns to normal.", false);
    step_armour_effect(p.blessing_turns, STATUS_BLESSED, 2, 5, "You feel righteous!", "The prayer has expired.",
                       true);
    step_countdown(p.heat_resistance_turns, "You no longer feel safe from flame.");
    step_countdown(p.cold_resistance_turns, "You no longer feel safe from cold.");
    step_see_invisible();
    step_infravision();
    step_recall();
    if (p.has_random_teleport && rng_uniform(100) == 1) {
        interrupt_activity(false, false);
        teleport_player(40);
    }
    serve_redraw_requests();
    step_sensing();
    // LATER(monsters): reclaim monster records when fewer than 10 are free

    if (p.paralysis_turns < 1 && p.rest_turns == 0 && !character_dead) {
        do {
            player_action();
        } while (no_time_taken && !level_done && !end_of_input_count);
    } else {
        move_cursor_relative(player_row, player_col);
        flush_output();
    }

    if (teleport_pending) teleport_player(100);
}

void run_turn_loop() {
    enter_level();
    for (;;) {
        play_one_turn();
        if (turn_observer) turn_observer();
        if (level_done) return;
        // LATER(monsters): process_monsters(true), every monster's turn
        if (level_done || end_of_input_count) return;
    }
}
