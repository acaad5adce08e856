/*
 * Runs the turns of one level, from the player's arrival until the level is done or input ends.
 * run_turn_loop sets the level up with enter_level, then alternates play_one_turn with the
 * monsters' moves. A turn first applies what time does to the player (light, hunger, healing,
 * conditions), then draws what changed, and only then lets the player act. The steps talk through
 * shared globals: the player record and its status flags, command_state, run_state and turn_state.
 * Replays repeat a recorded seed and keys, so changing the order or number of random draws changes
 * how an old log plays out.
 */
#include "game/turn_loop.h"

#include <cstdio>
#include <cstring>

#include "actions/movement.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "game/command_dispatch.h"
#include "dungeon/turn_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_prompt.h"
#include "magic/player_teleport.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "platform/platform.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "player/inventory_commands.h"
#include "player/player_harm.h"
#include "player/player_stats.h"
#include "player/timed_conditions.h"
#include "player/status_display.h"
#include "stores/store_stock.h"

turn_loop_state_record turn_loop_state;

namespace {

// Regeneration rates in 1/65536 of the maximum per turn, by how well fed the player is.
constexpr int REGEN_FED = 197;
constexpr int REGEN_WEAK = 98;
constexpr int REGEN_FAINTING = 33;
// Even at 0 a little healing remains, because regenerate adds its rounding constant: 1442 a turn
// gives a hit point about every 46 turns.
constexpr int REGEN_STARVING = 0;

constexpr int HUNGRY_SATIATION = 2000;
constexpr int WEAK_SATIATION = 1000;
constexpr int FAINT_SATIATION = 300;

player_record& p = player;

bool has_status(uint32_t bit) { return (p.status_flags & bit) != 0; }
void set_status(uint32_t bit) { p.status_flags |= bit; }
void clear_status(uint32_t bit) { p.status_flags &= ~bit; }

int16_t add16(int16_t value, int amount) { return static_cast<int16_t>(value + amount); }

// Hunger messages and the regeneration rate that goes with the food left.
int step_hunger() {
    int satiation = p.satiation;
    if (satiation >= HUNGRY_SATIATION) return REGEN_FED;
    if (satiation >= WEAK_SATIATION) {
        // The flag makes the message and the interruption happen once rather than on every hungry
        // turn; nothing in this function clears it.
        if (!has_status(STATUS_HUNGRY)) {
            set_status(STATUS_HUNGRY);
            print_message("You are getting hungry.");
            interrupt_activity(false, false);
            show_hunger();
        }
        return REGEN_FED;
    }
    // Satiation 300 to 999 gives the weak rate, 0 to 299 the fainting one, and below 0 the
    // starving one. All three share the single weakness message below.
    int rate = satiation >= FAINT_SATIATION ? REGEN_WEAK : satiation >= 0 ? REGEN_FAINTING : REGEN_STARVING;
    if (!has_status(STATUS_WEAK)) {
        set_status(STATUS_WEAK);
        print_message("You are getting weak from hunger.");
        interrupt_activity(false, false);
        show_hunger();
    }
    // The comparison comes first, so no random number is drawn unless the player is below 300. A
    // faint adds to any paralysis already running instead of replacing it.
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
    // With speed class -2 and a digestion rate of 2, a turn costs 4 + 2 = 6 units; a slow player
    // gets no discount.
    p.satiation = add16(p.satiation, -p.digestion_rate);
    if (p.satiation >= 0) return;
    // Damage grows as the deficit deepens: satiation -160 costs 10 hit points a turn, while -1 to
    // -15 divide to 0.
    damage_player(-(p.satiation / 16), "starvation");
    interrupt_activity(true, false);
}

void step_regeneration(int rate) {
    // The bonuses multiply: a fed player's 197 becomes 295 with regeneration, then 590 while
    // searching or resting. Poison holds back hit points but not mana.
    if (p.has_regeneration) rate = rate * 3 / 2;
    if (has_status(STATUS_SEARCHING) || p.rest_turns != 0) rate *= 2;
    if (p.poison_turns < 1 && p.current_hit_points < p.max_hit_points) regenerate_hit_points(rate);
    if (p.current_mana < p.max_mana) regenerate_mana(rate);
}

void step_resting() {
    if (p.rest_turns > 0) {
        p.rest_turns -= 1;
        if (p.rest_turns == 0) stop_resting();
    } else if (p.rest_turns < 0) {
        // A negative count is a rest until healed: it climbs towards 0 and ends early once hit
        // points and mana are both full, so its size is the longest the rest can last.
        p.rest_turns += 1;
        bool healed = p.current_hit_points == p.max_hit_points && p.current_mana == p.max_mana;
        if (healed || p.rest_turns == 0) stop_resting();
    }
}

// Any key pressed during a repeated command, a run or a rest stops it.
void step_key_press() {
    // With nothing to interrupt, the key is left unread for read_command; reading it here would
    // lose the player's next command.
    if (command_state.repeat_count <= 0 && !run_active() && p.rest_turns == 0) return;
    if (!platform_key_waiting()) return;
    int key = platform_read_key();
    // A zero can be the first half of a two-part key. Its second half is read as well, or it would
    // be taken for a command later.
    if (key == 0 && !keyboard_state.ibmbios_keypad && platform_key_waiting()) platform_read_key();
    interrupt_activity(false, false);
}

// The light source burns down a turn at a time; a lit one just put in lights up at once.
void step_light() {
    // A reference into the light slot, so each decrement below changes the worn item itself.
    int16_t& fuel = pack.slots[SLOT_LIGHT].p1;
    if (map_view.player_has_light) {
        if (fuel > 0) {
            fuel -= 1;
            if (fuel == 0) {
                map_view.player_has_light = false;
                print_message("Your light has gone out!");
                interrupt_activity(false, true);
                update_monster_visibility();
            } else if (fuel < 40 && rng_uniform(5) == 1 && !player_blind()) {
                interrupt_activity(false, false);
                print_message("Your light is growing faint.");
            }
        } else {
            // Marked as lit but with no fuel in the slot, so the light goes off without the
            // message for one that burned out.
            map_view.player_has_light = false;
            interrupt_activity(false, true);
            update_monster_visibility();
        }
    } else if (fuel > 0) {
        fuel -= 1;
        map_view.player_has_light = true;
        interrupt_activity(false, true);
        update_monster_visibility();
    }
}

void serve_redraw_requests() {
    // Other code raises flags in status_flags, and the drawing is done here once a turn, however
    // often a flag was raised.
    if (has_status(STATUS_RECHECK_WEIGHT)) check_pack_weight();
    if (has_status(STATUS_REDRAW_STUDY)) {
        clear_status(STATUS_REDRAW_STUDY);
        show_study();
    }
    if (has_status(STATUS_REDRAW_SPEED)) {
        clear_status(STATUS_REDRAW_SPEED);
        show_speed();
    }
    // Paralysis takes precedence over resting on the state display. The SHOWING_PARALYSIS flag
    // outlives the paralysis by one pass, so that the display is drawn once more when it is over.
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
            // The flags of single stats are tested first and cleared together after the loop;
            // clearing the group earlier would lose which stats changed.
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
    if (turn_state.game_turn % 16 != 0 || p.confusion_turns != 0) return;
    // Higher levels sense more often: the bound is 750 / 6 + 10 = 135 at level 1 and 750 / 50 + 10
    // = 25 at level 45.
    if (rng_uniform(750 / (p.level + 5) + 10) != 1) return;
    // worn things are felt more readily than those in the pack
    for (int slot = 0; slot < INVENTORY_SIZE; slot++) {
        // Skips the empty slots between the end of the pack and the first worn item.
        if (slot >= pack.count && slot < SLOT_WEAPON) continue;
        item_record& item = pack.slots[slot];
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
    command_state.repeat_in_progress = 0;
    command_state.no_time_taken = 0;
    if (run_active()) {
        if (run_state.counter > 100) {
            run_state.counter += 1;
            print_message("You stop running to catch your breath.");
            stop_run();
        } else {
            run_state.counter += 1;
            move_player(run_state.direction, true);
        }
        // Counts down only to an exact 0. A run begun with a count of 5 has a limit of 4 after its
        // first step and stops after four more; one without a count starts at -1 and never gets
        // there.
        turn_loop_state.run_limit -= 1;
        if (turn_loop_state.run_limit == 0 && run_active()) stop_run();
        flush_output();
        return;
    }
    if (inventory_commands_state.inventory_follow_key != 0) {
        // the inventory screen paused for a turn-taking action and now comes back
        inventory_command(inventory_commands_state.inventory_follow_key);
        return;
    }
    move_cursor_relative(dungeon.player_row, dungeon.player_col);
    screen_output_state.message_pending = 0; // what is left on row 0 is overwritten later, without -more-
    // A repeat dispatches the stored current_command again without reading a key.
    if (command_state.repeat_count > 0) {
        command_state.repeat_in_progress = 1;
    } else {
        turn_loop_state.current_command = read_command();
    }
    clear_line_from(0, 0);
    move_cursor_relative(dungeon.player_row, dungeon.player_col);
    flush_output();
    bool was_running = run_active();
    dispatch_command(turn_loop_state.current_command);
    if (!was_running && run_active()) {
        // the count of a run limits its steps instead of repeating the command; a count of
        // one is the step just taken (a limit of 0 would otherwise never be reached)
        turn_loop_state.run_limit = command_state.repeat_count - 1;
        if (command_state.repeat_count == 1) stop_run();
        command_state.repeat_count = 0;
    } else if (command_state.no_time_taken) {
        // A command that took no time also drops its remaining repeats, so that the loop in
        // play_one_turn does not run through them within one turn.
        command_state.repeat_count = 0;
    } else if (command_state.repeat_count > 0) {
        // Lowered after the dispatch, so a count of 3 carries out the command three times in all.
        command_state.repeat_count -= 1;
    }
}

} // namespace

namespace {

// Hit points and mana grow by maximum x percent / 65536 a turn (plus a rounding constant),
// the whole part at once and the rest in the 1/65536 fraction, never past the maximum and
// never wrapping past 32767. True when the whole value changed.
bool regenerate(int16_t& current, uint16_t& fraction, int16_t maximum, int percent, int32_t rounding) {
    int16_t old = current;
    // For a maximum of 100 at rate 197 and rounding 1442 the gain is 21142, under one whole point.
    // From an empty fraction, the fourth turn reaches 84568, which adds 1 and carries 19032 over.
    int32_t gain = static_cast<int32_t>(maximum) * percent + rounding;
    int16_t raised = static_cast<int16_t>(current + (gain >> 16));
    // A sum past 32767 turns negative in 16 bits; a positive value that did so is held at 32767.
    if (current > 0 && raised < 0) raised = 32767;
    current = raised;
    uint32_t carried = static_cast<uint32_t>(fraction) + static_cast<uint32_t>(gain & 0xFFFF);
    if (carried > 0xFFFF && current < 32767) current += 1;
    fraction = static_cast<uint16_t>(carried & 0xFFFF);
    if (current >= maximum) {
        // The fraction is dropped at the maximum, so that healing after a later wound starts from
        // nothing saved up.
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
    map_view.player_has_light = pack.slots[SLOT_LIGHT].p1 > 0;
    if (dungeon.level > static_cast<int>(p.deepest_level)) p.deepest_level = static_cast<uint16_t>(dungeon.level);
    // Slot 1 stands for the player on the map; monster records start at 2.
    dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot = 1;
    command_state.repeat_count = 0;
    turn_loop_state.run_limit = 0;
    // Must be cleared before the first turn: left over from the previous level, it would make
    // run_turn_loop return after one turn.
    turn_state.level_done = 0;
    run_state.counter = 0;
    turn_state.teleport_pending = 0;
    monster_pool.multiplied_count = 0;
    map_view.panel_y = -1; // the first panel check of a level always reports a change
    map_view.panel_x = -1;
    refresh_view();
    if (has_status(STATUS_SEARCHING)) search_mode_off();
    update_monster_visibility();
    show_depth();
}

void play_one_turn() {
    turn_state.game_turn += 1;
    if (dungeon.level != 0 && turn_state.game_turn % 1000 == 0) restock_stores();
    if (rng_uniform(160) == 1) spawn_monsters(1, 20, false); // a wandering monster
    step_light();
    count_down_conditions(TIMED_HEROISM, TIMED_SUPER_HEROISM);
    // The rate comes from the food left before this turn's digestion; step_digestion then lowers
    // it, and healing uses the earlier figure.
    int regeneration = step_hunger();
    step_digestion();
    step_regeneration(regeneration);
    count_down_conditions(TIMED_BLINDNESS, TIMED_SLOWNESS);
    step_resting();
    step_key_press();
    count_down_conditions(TIMED_HALLUCINATION, TIMED_RECALL);
    if (p.has_random_teleport && rng_uniform(100) == 1) {
        interrupt_activity(false, false);
        teleport_player(40);
    }
    serve_redraw_requests();
    step_sensing();
    // Done before process_monsters runs, so that fewer than ten free records at the end of the
    // pool prompt a clean-up first.
    if (MONSTER_POOL_SIZE - monster_pool.free_index < 10) reclaim_monster_slots();

    if (p.paralysis_turns < 1 && p.rest_turns == 0 && !character.dead) {
        do {
            // Commands that take no time are followed by another at once, without the monsters
            // moving. The other two tests let the loop end when the level is finished or no more
            // input can come.
            player_action();
        } while (command_state.no_time_taken && !turn_state.level_done && !keyboard_state.end_of_input_count);
    } else {
        move_cursor_relative(dungeon.player_row, dungeon.player_col);
        flush_output();
    }

    // A teleport asked for during the action waits until here, so the command finishes with the
    // player where it began to act.
    if (turn_state.teleport_pending) teleport_player(100);
}

void run_turn_loop() {
    enter_level();
    for (;;) {
        play_one_turn();
        // Skipped once the level is done, so the monsters of a level being left get no last move.
        if (!turn_state.level_done) process_monsters(true);
        if (turn_loop_state.turn_observer) turn_loop_state.turn_observer();
        // Death alone does not end this loop; level_done must be set as well. run_outer_loop then
        // tells the cases apart, checking for the end of input before death.
        if (turn_state.level_done || keyboard_state.end_of_input_count) return;
    }
}
