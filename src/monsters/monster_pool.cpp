#include "monsters/monster_pool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "player/character_state.h"

int16_t monster_level_totals[MAX_MONSTER_LEVEL + 1];

namespace {

// A search for a free cell on a level with none would never end; this many draws is plenty
// on any level with room to spare.
constexpr int MAX_CELL_DRAWS = 20000;

const monster_kind& kind_of(int i) { return monster_kinds[monster_pool.records[i].kind]; }

// A uniform row among the kinds of exactly that level (1..40).
int kind_of_level(int level) {
    int first = monster_level_totals[level - 1];
    return first + rng_uniform(monster_level_totals[level] - first) - 1;
}

int roll_hit_points(const monster_kind& k) {
    if (k.defense_flags & DEFENSE_MAX_HIT_POINTS) return k.hit_dice.count * k.hit_dice.sides;
    return rng_dice(k.hit_dice.count, k.hit_dice.sides);
}

// Everything put_monster and put_winning_monster set alike; the record is taken already.
void fill_record(int i, int y, int x, int kind) {
    const monster_kind& k = monster_kinds[kind];
    monster_record& m = monster_pool.records[i];
    m = monster_record{};
    m.row = static_cast<uint8_t>(y);
    m.col = static_cast<uint8_t>(x);
    m.kind = static_cast<uint16_t>(kind);
    m.hp = static_cast<int16_t>(roll_hit_points(k));
    m.speed = static_cast<int16_t>(k.speed - 10 + player.speed_class);
    m.distance = distance_to_player(y, x);
    dungeon.map[y][x].creature_slot = static_cast<uint8_t>(i);
}

// A record is free, reclaiming one when the pool is full.
bool free_record_available() {
    return monster_pool.free_index < MONSTER_POOL_SIZE || reclaim_monster_slots();
}

bool free_floor(int y, int x) {
    const map_cell& cell = dungeon.map[y][x];
    return cell.floor_type <= MAX_PASSABLE_FLOOR && cell.creature_slot == 0;
}

// A random interior cell that passes the test; false after too many draws.
template <class Test>
bool draw_interior_cell(Test test, int& y, int& x) {
    for (int draws = 0; draws < MAX_CELL_DRAWS; ++draws) {
        y = rng_uniform(dungeon.level_height - 2);
        x = rng_uniform(dungeon.level_width - 2);
        if (test(y, x)) return true;
    }
    return false;
}

// Places the kind on a free floor cell next to (y, x), trying ten cells.
bool place_next_to(int& y, int& x, int kind, bool asleep) {
    for (int tries = 0; tries < 10; ++tries) {
        int ty = y + rng_uniform(3) - 2;
        int tx = x + rng_uniform(3) - 2;
        if (!inside_interior(ty, tx) || !free_floor(ty, tx)) continue;
        if (!put_monster(ty, tx, kind, asleep)) return false;
        y = ty;
        x = tx;
        return true;
    }
    return false;
}

// The compaction half of a removal: the last record takes the freed place.
void close_pool_gap(int i) {
    int last = monster_pool.free_index - 1;
    if (i != last) {
        monster_pool.records[i] = monster_pool.records[last];
        // a record already marked dead owns no cell any more
        if (monster_pool.records[i].hp >= 0) dungeon.map[monster_pool.records[i].row][monster_pool.records[i].col].creature_slot = static_cast<uint8_t>(i);
    }
    monster_pool.records[last] = monster_record{};
    monster_pool.free_index = static_cast<int16_t>(last);
}

// The monster's cell is empty again and shows what lies there.
void vacate_cell(int i) {
    monster_record& m = monster_pool.records[i];
    dungeon.map[m.row][m.col].creature_slot = 0;
    if (m.visible) redraw_cell(m.row, m.col); // only what lies on the panel is drawn
    if (monster_pool.multiplied_count > 0) monster_pool.multiplied_count -= 1;
}

} // namespace

void build_monster_level_totals() {
    for (int16_t& total : monster_level_totals) total = 0;
    for (int k = 0; k < LEVELLED_MONSTER_KIND_COUNT; ++k) ++monster_level_totals[monster_kinds[k].level];
    for (int level = 1; level <= MAX_MONSTER_LEVEL; ++level) monster_level_totals[level] += monster_level_totals[level - 1];
}

void clear_monster_pool() {
    std::memset(monster_pool.records, 0, sizeof monster_pool.records);
    monster_pool.free_index = FIRST_MONSTER_INDEX;
}

uint8_t distance_to_player(int y, int x) {
    int d = grid_distance(dungeon.player_row, dungeon.player_col, y, x);
    return static_cast<uint8_t>(d > 255 ? 255 : d);
}

int random_monster_kind(int level) {
    if (level <= 0) return rng_uniform(monster_level_totals[0]) - 1;
    if (level > MAX_MONSTER_LEVEL) level = MAX_MONSTER_LEVEL;
    if (rng_uniform(50) == 1) {
        // now and then something from a little deeper
        level += std::abs(rng_normal(0, 4)) + 1;
        if (level > MAX_MONSTER_LEVEL) level = MAX_MONSTER_LEVEL;
        return kind_of_level(level);
    }
    // the larger of two draws leans towards the deep end; then every kind of the level
    // drawn is equally likely
    int town = monster_level_totals[0];
    int n = monster_level_totals[level] - town;
    int a = rng_uniform(n);
    int b = rng_uniform(n);
    int row = (a > b ? a : b) - 1 + town;
    return kind_of_level(monster_kinds[row].level);
}

bool put_monster(int y, int x, int kind, bool asleep) {
    if (!free_record_available()) return false;
    int i = monster_pool.free_index++;
    fill_record(i, y, x, kind);
    int s = monster_kinds[kind].sleep_value;
    if (asleep && s != 0) monster_pool.records[i].sleep = static_cast<int16_t>(2 * s + rng_uniform(10 * s));
    return true;
}

void spawn_monsters(int count, int min_distance, bool asleep) {
    auto fits = [min_distance](int y, int x) {
        return free_floor(y, x) && grid_distance(dungeon.player_row, dungeon.player_col, y, x) > min_distance;
    };
    for (int n = 0; n < count; ++n) {
        int y, x;
        if (!draw_interior_cell(fits, y, x)) continue;
        int kind = random_monster_kind(dungeon.level);
        // dragons sleep, and keep the rest of the batch asleep with them
        char symbol = monster_kinds[kind].symbol;
        if (symbol == 'd' || symbol == 'D') asleep = true;
        put_monster(y, x, kind, asleep);
    }
}

bool summon_near(int& y, int& x, bool asleep) {
    int kind = random_monster_kind(dungeon.level + 2);
    return place_next_to(y, x, kind, asleep);
}

bool summon_undead_near(int& y, int& x) {
    int kind = -1;
    while (kind < 0) {
        int start = rng_uniform(LEVELLED_MONSTER_KIND_COUNT) - 1;
        for (int k = start; k < start + 20 && k < LEVELLED_MONSTER_KIND_COUNT; ++k)
            if (monster_kinds[k].defense_flags & DEFENSE_UNDEAD) {
                kind = k;
                break;
            }
    }
    return place_next_to(y, x, kind, false);
}

void put_winning_monster() {
    if (character.game_won) return;
    if (!free_record_available()) return;
    auto fits = [](int y, int x) {
        return free_floor(y, x) && dungeon.map[y][x].item_slot == 0 && grid_distance(dungeon.player_row, dungeon.player_col, y, x) > 20;
    };
    int y, x;
    if (!draw_interior_cell(fits, y, x)) return;
    int kind = rng_uniform(2) == 1 ? MONSTER_EVIL_IGGY : MONSTER_BALROG;
    fill_record(monster_pool.free_index++, y, x, kind);
}

bool reclaim_monster_slots() {
    print_message("Compacting monsters...");
    for (int limit = 66; limit >= 0; limit -= 6) {
        int freed = 0;
        for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i) {
            monster_record& m = monster_pool.records[i];
            // a record already marked dead is on its way out: marking it again would empty
            // another creature's cell and count the removal twice
            if (m.hp < 0 || m.distance <= limit || rng_uniform(3) != 1) continue;
            if (kind_of(i).move_flags & MOVE_WINS_GAME) continue;
            if (i > monster_pool.active_index) {
                remove_monster(i);
                ++freed;
            } else {
                mark_monster_dead(i);
            }
        }
        if (freed > 0) return true;
    }
    return false;
}

void remove_monster(int i) {
    vacate_cell(i);
    close_pool_gap(i);
}

void mark_monster_dead(int i) {
    vacate_cell(i);
    monster_pool.records[i].hp = -1;
    monster_pool.records[i].visible = 0;
}

void remove_dead_monster(int i) { close_pool_gap(i); }

void delete_monster(int i) {
    if (i > monster_pool.active_index)
        remove_monster(i);
    else
        mark_monster_dead(i);
}

void heal_monster(int i, int amount) {
    if (monster_pool.records[i].hp < 0) return; // the dead stay dead
    int hp = monster_pool.records[i].hp + amount;
    monster_pool.records[i].hp = static_cast<int16_t>(hp > MAX_MONSTER_HP ? MAX_MONSTER_HP : hp);
}

void monster_name(int i, bool capital, char* out, int size) {
    if (!monster_pool.records[i].visible)
        std::snprintf(out, static_cast<size_t>(size), "%s", capital ? "It" : "it");
    else
        std::snprintf(out, static_cast<size_t>(size), "%s %s", capital ? "The" : "the", kind_of(i).name);
}
