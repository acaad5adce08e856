#include "magic/bolts_and_balls.h"

#include <cstdio>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "items/item_pool.h"
#include "magic/effect_rules.h"
#include "magic/elements.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_death.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "monsters/treasure_drop.h"
#include "platform/platform.h"
#include "player/experience.h"

namespace {

// How long the flying '*' stays on each cell, and the burst on the screen: a ball across a
// room shows for about a fifth of a second. The headless backend (tests, replays) only counts
// the pause.
constexpr int FLIGHT_STEP_MS = 10;
constexpr int BURST_SHOWN_MS = 50;

constexpr char FLIGHT_SYMBOL = '*';

bool player_sees_cell(int y, int x) { return on_panel(y, x) && !player_blind(); }

// The flying symbol on an open cell the player could see: drawn, shown and held a moment.
void show_flight(int y, int x) {
    if (!player_sees_cell(y, x)) return;
    print_map_char(FLIGHT_SYMBOL, y, x);
    flush_output();
    platform_sleep_ms(FLIGHT_STEP_MS);
}

// A struck monster shows in the flash: its cell is lit while the player looks at it.
void flash_on(int i) {
    const monster_record& m = monster_pool.records[i];
    map_cell& cell = dungeon.map[m.row][m.col];
    const uint8_t lit_before = cell.cell_flags & CELL_LIT;
    cell.cell_flags |= CELL_LIT;
    update_monster(i);
    cell.cell_flags = static_cast<uint8_t>((cell.cell_flags & ~CELL_LIT) | lit_before);
    flush_output();
}

// One step of a flight: the cell left shows what is there again. False once the 19th step
// has been taken (the flight is over).
bool fly_one_step(int direction, int& y, int& x, int& steps) {
    const int old_y = y;
    const int old_x = x;
    move_in_direction(direction, y, x); // at the level's edge the step is taken in place
    ++steps;
    redraw_cell(old_y, old_x);
    return steps <= EFFECT_RANGE;
}

bool burst_reaches(int centre_y, int centre_x, int y, int x) {
    return inside_interior(y, x) && grid_distance(centre_y, centre_x, y, x) <= BLAST_RADIUS &&
           in_line_of_sight(centre_y, centre_x, y, x);
}

// The floor item on the cell, if the element destroys it, is gone.
void burn_floor_item(const element_flags& flags, int y, int x) {
    const int slot = dungeon.map[y][x].item_slot;
    if (slot != 0 && flags.destroys(item_pool.records[slot])) remove_cell_item(y, x);
}

void redraw_burst(int centre_y, int centre_x) {
    for (int y = centre_y - BLAST_RADIUS; y <= centre_y + BLAST_RADIUS; ++y)
        for (int x = centre_x - BLAST_RADIUS; x <= centre_x + BLAST_RADIUS; ++x)
            if (burst_reaches(centre_y, centre_x, y, x)) redraw_cell(y, x);
}

void show_burst(bool drawn) {
    flush_output();
    if (drawn) platform_sleep_ms(BURST_SHOWN_MS);
}

void strike_with_bolt(const element_flags& flags, int i, int damage, const char* spell_name) {
    flash_on(i);
    char name[MONSTER_NAME_SIZE];
    monster_name(i, false, name, sizeof name);
    char text[MONSTER_NAME_SIZE + 80];
    std::snprintf(text, sizeof text, "The %s strikes %s.", spell_name, name);
    print_message(text);
    harm_monster(i, element_damage_to_monster(flags, i, damage, true), "%s dies in a fit of agony.",
                 "%s screams in agony.");
}

// A ball bursts on the centre: what it destroys and whom it hurts.
void explode_ball(const element_flags& flags, int centre_y, int centre_x, int damage, const char* spell_name) {
    int affected = 0;
    int killed = 0;
    bool drawn = false;
    for (int y = centre_y - BLAST_RADIUS; y <= centre_y + BLAST_RADIUS; ++y)
        for (int x = centre_x - BLAST_RADIUS; x <= centre_x + BLAST_RADIUS; ++x) {
            if (!burst_reaches(centre_y, centre_x, y, x)) continue;
            burn_floor_item(flags, y, x);
            if (!is_open_cell(y, x)) continue;
            const int slot = dungeon.map[y][x].creature_slot;
            if (slot >= FIRST_MONSTER_INDEX) {
                flash_on(slot);
                ++affected;
                const int share = element_damage_to_monster(flags, slot, damage, true) /
                                  (grid_distance(centre_y, centre_x, y, x) + 1);
                if (damage_monster(slot, share) >= 0) ++killed;
            } else if (slot == 0 && player_sees_cell(y, x)) {
                print_map_char(FLIGHT_SYMBOL, y, x);
                drawn = true;
            }
        }
    show_burst(drawn);
    redraw_burst(centre_y, centre_x);

    char text[120];
    if (affected > 0) {
        std::snprintf(text, sizeof text, affected == 1 ? "The %s envelops a creature!" : "The %s envelops several creatures!",
                      spell_name);
        print_message(text);
    }
    if (killed == 1) print_message("There is a scream of agony!");
    if (killed > 1) print_message("There are several screams of agony!");
    check_experience();
}

// A monster caught in another's breath: no experience for the player, and no win either.
void breath_hits_monster(const element_flags& flags, int i, int damage, int distance, int breather) {
    monster_record& m = monster_pool.records[i];
    const int hp = m.hp - element_damage_to_monster(flags, i, damage, false) / (distance + 1);
    m.hp = static_cast<int16_t>(hp < -32768 ? -32768 : hp);
    m.sleep = 0;
    if (m.hp >= 0) return;
    const uint32_t treasure = monster_kinds[m.kind].move_flags & ~MONSTER_WINS_GAME;
    const uint32_t seen = on_monster_killed(m.row, m.col, treasure);
    if (m.visible) remember_drops(m.kind, seen);
    // a monster above the breather has had its turn and goes at once; the others (the breather
    // too) wait for the turn loop to reach them
    if (i > breather)
        remove_monster(i);
    else
        mark_monster_dead(i);
}

} // namespace

void launch_bolt(int element, int direction, int row, int column, int damage, const char* spell_name) {
    element_flags flags{};
    if (!get_flags(element, flags)) return;
    int y = row;
    int x = column;
    int steps = 0;
    while (fly_one_step(direction, y, x, steps) && is_open_cell(y, x)) {
        const int slot = dungeon.map[y][x].creature_slot;
        if (slot >= FIRST_MONSTER_INDEX) {
            strike_with_bolt(flags, slot, damage, spell_name);
            return;
        }
        show_flight(y, x);
    }
}

void launch_ball(int element, int direction, int row, int column, int damage, const char* spell_name) {
    element_flags flags{};
    if (!get_flags(element, flags)) return;
    int y = row;
    int x = column;
    int steps = 0;
    for (;;) {
        const int last_y = y;
        const int last_x = x;
        if (!fly_one_step(direction, y, x, steps)) return; // out of range: it fizzles out
        if (!is_open_cell(y, x)) {
            explode_ball(flags, last_y, last_x, damage, spell_name);
            return;
        }
        if (dungeon.map[y][x].creature_slot >= FIRST_MONSTER_INDEX) {
            explode_ball(flags, y, x, damage, spell_name);
            return;
        }
        show_flight(y, x);
    }
}

void breath_attack(int element, int row, int column, int damage, const char* cause, int breather) {
    element_flags flags{};
    if (!get_flags(element, flags)) return;
    bool drawn = false;
    for (int y = row - BLAST_RADIUS; y <= row + BLAST_RADIUS; ++y)
        for (int x = column - BLAST_RADIUS; x <= column + BLAST_RADIUS; ++x) {
            if (!burst_reaches(row, column, y, x)) continue;
            burn_floor_item(flags, y, x);
            if (!is_open_cell(y, x)) continue;
            if (player_sees_cell(y, x)) {
                print_map_char(FLIGHT_SYMBOL, y, x);
                drawn = true;
            }
            const int slot = dungeon.map[y][x].creature_slot;
            if (slot >= FIRST_MONSTER_INDEX) breath_hits_monster(flags, slot, damage, grid_distance(row, column, y, x), breather);
        }
    if (burst_reaches(row, column, dungeon.player_row, dungeon.player_col)) {
        int share = damage / (grid_distance(row, column, dungeon.player_row, dungeon.player_col) + 1);
        if (share < 1) share = 1;
        element_damage_to_player(element, share, cause);
    }
    show_burst(drawn);
    redraw_burst(row, column);
}
