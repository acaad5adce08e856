// Magic among many monsters: a ball of radius 2 bursting in the middle of a full pool, and a
// game turn of a full pool of awake casters and breathers around the player (target: at most
// 10 us a game turn, as for the monsters that only move and strike). The game never waits:
// every "-more-" is answered at once, and the player, invulnerable, never dies.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "levels/level_generator.h"
#include "magic/bolts_and_balls.h"
#include "magic/elements.h"
#include "magic/monster_spells.h"
#include "monsters/monster_hooks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/character_state.h"

namespace {

constexpr int KIND_WOODEN_TORCH = 365;
constexpr int16_t STURDY = 30000;

int kind_named(const char* name) {
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (std::string_view(monster_kinds[k].name) == name) return k;
    return 0;
}

int answer_at_once() { return ' '; }

// The spells cast and the breaths breathed, counted as the monsters' turns go.
long casts = 0;
bool cast_and_count(int i) {
    const bool cast = monster_cast_spell(i);
    if (cast) ++casts;
    return cast;
}

// Whether the 7 x 7 square around the cell is all room floor.
bool room_all_round(int y, int x) {
    for (int yy = y - 3; yy <= y + 3; ++yy)
        for (int xx = x - 3; xx <= x + 3; ++xx)
            if (!inside_interior(yy, xx) || !is_passable_floor(dungeon.map[yy][xx].floor_type) ||
                (dungeon.map[yy][xx].cell_flags & CELL_ROOM) == 0)
                return false;
    return true;
}

// The player moves to the middle of a room, where the monsters around can see it.
void stand_in_a_room() {
    for (int y = 1; y < dungeon.level_height - 1; ++y)
        for (int x = 1; x < dungeon.level_width - 1; ++x) {
            if (!room_all_round(y, x) || dungeon.map[y][x].creature_slot != 0) continue;
            dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot = 0;
            dungeon.player_row = static_cast<int16_t>(y);
            dungeon.player_col = static_cast<int16_t>(x);
            dungeon.map[y][x].creature_slot = 1;
            refresh_view();
            return;
        }
    std::fprintf(stderr, "no room wide enough on the level: the player stays in its corridor\n");
}

// A generated level, the player standing on it with a light (moved to the middle of a room
// when asked), and the pool emptied.
void set_up_empty_level(bool in_a_room) {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    headless_key_source = answer_at_once;
    rng_set_seed(4711);
    character.exists = 1;
    turn_state.game_turn = 0;
    dungeon.level = 30;
    generate_level();
    player.level = 30;
    player.max_hit_points = player.current_hit_points = STURDY;
    player.invulnerability_turns = STURDY;
    player.max_mana = player.current_mana = STURDY;
    player.stealth_skill = 2;
    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_WOODEN_TORCH);
    pack.slots[SLOT_LIGHT].p1 = STURDY;
    enter_level();
    if (in_a_room) stand_in_a_room();
    clear_monster_pool();
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x)
            if (dungeon.map[y][x].creature_slot >= FIRST_MONSTER_INDEX) dungeon.map[y][x].creature_slot = 0;
}

// The pool filled with awake monsters of the kinds, nearest first, from `nearest` cells off
// the centre outwards.
template <int N>
void fill_pool_around(int centre_y, int centre_x, int nearest, const int (&kinds)[N]) {
    int n = 0;
    for (int radius = nearest; radius <= 30 && monster_pool.free_index < MONSTER_POOL_SIZE; ++radius)
        for (int y = centre_y - radius; y <= centre_y + radius; ++y)
            for (int x = centre_x - radius; x <= centre_x + radius; ++x) {
                if (monster_pool.free_index >= MONSTER_POOL_SIZE || !inside_interior(y, x)) continue;
                if (grid_distance(centre_y, centre_x, y, x) != radius) continue;
                const map_cell& cell = dungeon.map[y][x];
                if (cell.floor_type > MAX_PASSABLE_FLOOR || cell.creature_slot != 0) continue;
                put_monster(y, x, kinds[n++ % N], false);
            }
    update_all_monsters();
}

// The nearest open cell beside the player in a direction, and that direction.
bool open_direction(int& direction) {
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        int y = dungeon.player_row, x = dungeon.player_col;
        if (move_in_direction(d, y, x) && dungeon.map[y][x].floor_type <= MAX_OPEN_FLOOR) {
            direction = d;
            return true;
        }
    }
    return false;
}

void BM_BallBurstingInAFullPool(benchmark::State& state) {
    set_up_empty_level(true);
    int direction = 0;
    if (!open_direction(direction)) {
        state.SkipWithError("the player is walled in");
        return;
    }
    // the pool packed from the cell next to the player outwards: the ball bursts on the first
    int y = dungeon.player_row, x = dungeon.player_col;
    move_in_direction(direction, y, x);
    const int kinds[] = {kind_named("Jackal"), kind_named("Kobold"), kind_named("Orc")};
    fill_pool_around(y, x, 0, kinds);
    long hit = 0;
    for (auto _ : state) {
        launch_ball(ELEMENT_FIRE, direction, dungeon.player_row, dungeon.player_col, 20, "Fire Ball");
        // the burnt get their hit points back, so that nobody dies and the pool stays full
        for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
            if (monster_pool.records[i].hp < STURDY) ++hit;
            monster_pool.records[i].hp = STURDY;
        }
    }
    state.counters["monsters"] = monster_pool.free_index - FIRST_MONSTER_INDEX;
    state.counters["hit a burst"] = benchmark::Counter(static_cast<double>(hit), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BallBurstingInAFullPool)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

// The map, the pools and the player as they were set up, put back before every ten turns:
// summons would fill the pool, the slain strew the floor with treasure and pulls drag the
// player about.
map_cell saved_map[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
monster_pool_record saved_pool;
item_pool_record saved_items;

// Ten game turns of the full pool, from the pool, the map and the player as they were.
void run_caster_turns(benchmark::State& state) {
    const int kinds[] = {kind_named("Novice Mage"),      kind_named("Orc Shaman"),      kind_named("Priest"),
                         kind_named("Magic User"),       kind_named("Blue Dragon Bat"), kind_named("Red Dragon Bat"),
                         kind_named("Young Blue Dragon"), kind_named("Mature White Dragon"),
                         kind_named("Ancient Multi-Hued Dragon"), kind_named("Lich"), kind_named("Necromancer"),
                         kind_named("Sorcerer")};
    fill_pool_around(dungeon.player_row, dungeon.player_col, 3, kinds);
    monster_hooks.cast_spell = cast_and_count;
    const int16_t saved_row = dungeon.player_row, saved_col = dungeon.player_col;
    std::memcpy(saved_map, dungeon.map, sizeof dungeon.map);
    saved_pool = monster_pool;
    saved_items = item_pool;
    constexpr int TURNS = 10;
    casts = 0;
    for (auto _ : state) {
        std::memcpy(dungeon.map, saved_map, sizeof dungeon.map);
        monster_pool = saved_pool;
        item_pool = saved_items;
        dungeon.player_row = saved_row;
        dungeon.player_col = saved_col;
        for (int turn = 0; turn < TURNS; ++turn) {
            turn_state.game_turn += 1;
            process_monsters(true);
        }
    }
    state.counters["monsters"] = saved_pool.free_index - FIRST_MONSTER_INDEX;
    state.counters["casts a turn"] =
        benchmark::Counter(static_cast<double>(casts) / TURNS, benchmark::Counter::kAvgIterations);
    // items are game turns, the restoring counted in their time
    state.SetItemsProcessed(state.iterations() * TURNS);
}

// As the monster-pool benchmark of the monsters that only move and strike: the player where
// the level put it, the casters from three cells off out to twenty; the rock between hides
// most of them from the player, as on a level in play.
void BM_FullPoolOfAwakeCastersAndBreathers(benchmark::State& state) {
    set_up_empty_level(false);
    run_caster_turns(state);
}
BENCHMARK(BM_FullPoolOfAwakeCastersAndBreathers)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

// The worst case: the player in a room, where a dozen of them see it and cast each turn.
void BM_FullPoolOfAwakeCastersAndBreathersInARoom(benchmark::State& state) {
    set_up_empty_level(true);
    run_caster_turns(state);
}
BENCHMARK(BM_FullPoolOfAwakeCastersAndBreathersInARoom)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true)->Repetitions(5);

} // namespace
