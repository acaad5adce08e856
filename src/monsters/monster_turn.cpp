#include "monsters/monster_turn.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "dungeon/turn_state.h"
#include "items/item_pool.h"
#include "monsters/monster_attack.h"
#include "monsters/monster_death.h"
#include "monsters/monster_hooks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "player/experience.h"
#include "player/player_hooks.h"

namespace {

// Breeding stops once this many have been bred on the level.
constexpr int MAX_MULTIPLIED = 75;
// Monsters farther than this are never seen.
constexpr int MAX_SIGHT = 20;

const monster_kind& kind_of(int i) { return monster_kinds[monster_pool.records[i].kind]; }

bool has_move_flag(int i, uint32_t flag) { return (kind_of(i).move_flags & flag) != 0; }

// A monster that cannot pass walls standing in rock: a new wall has shut it in.
bool entombed(int i) {
    const monster_record& m = monster_pool.records[i];
    return dungeon.map[m.row][m.col].floor_type >= FLOOR_GRANITE && !has_move_flag(i, MOVE_PASSES_WALLS);
}

int moves_this_turn(const monster_record& m) {
    if (m.speed > 0) return player.rest_turns != 0 ? 1 : m.speed;
    return turn_state.game_turn % (2 - m.speed) == 0 ? 1 : 0;
}

// How loud the player is: a cube root of 1..1024 at or below this notices.
int64_t stealth_threshold() {
    int shift = 29 - player.stealth_skill;
    if (shift < 0) return 0;
    if (shift > 40) shift = 40;
    return int64_t{1} << shift;
}

// A sleeping monster may notice the player, the nearer the more; enough noticing wakes it.
void disturb_sleep(monster_record& m, bool& woke, bool& noticed) {
    if (player.aggravates_monsters) {
        m.sleep = 0;
        return;
    }
    // a resting or paralysed player makes little noise
    if ((player.rest_turns != 0 || player.paralysis_turns >= 1) && rng_uniform(50) != 1) return;
    int64_t r = rng_uniform(1024);
    if (r * r * r > stealth_threshold()) return;
    int distance = m.distance > 0 ? m.distance : 1;
    m.sleep = static_cast<int16_t>(m.sleep - 100 / distance);
    if (m.sleep > 0) {
        noticed = true;
    } else {
        m.sleep = 0;
        woke = true;
    }
}

// The deeper the kind, the sooner it shakes a stun off.
void recover_from_stun(int i) {
    monster_record& m = monster_pool.records[i];
    int level = kind_of(i).level;
    if (rng_uniform(5000) < level * level)
        m.stunned = 0;
    else
        m.stunned -= 1;
    if (m.stunned == 0 && m.visible) {
        char text[100];
        std::snprintf(text, sizeof text, "The %s recovers and glares at you.", kind_of(i).name);
        print_message(text);
    }
}

// Monster i's moves of one game turn; its record stays at i throughout.
void take_monster_turns(int i) {
    monster_record& m = monster_pool.records[i];
    m.distance = distance_to_player(m.row, m.col);
    int moves = moves_this_turn(m);
    if (moves == 0) {
        update_monster(i);
        return;
    }
    for (int move = 0; move < moves; ++move) {
        uint32_t learnt = 0;
        bool woke = false;
        bool noticed = false;
        // far out of sight a monster does nothing at all, unless rock is closing in on it
        if (m.visible || m.distance <= kind_of(i).notice_range || entombed(i)) {
            if (m.sleep > 0) disturb_sleep(m, woke, noticed);
            if (m.stunned != 0) recover_from_stun(i);
            if (m.sleep == 0 && m.stunned == 0) monster_turn(i, learnt);
        }
        // killed during its own move (entombed, or compacted while breeding): no more moves
        if (m.hp < 0) return;
        update_monster(i);
        if (m.visible) {
            // what the player saw it do
            if (woke) remember_waking(m.kind);
            if (noticed) remember_ignoring(m.kind);
            monster_memory[m.kind].learnt_move_flags |= learnt;
        }
    }
}

// Monsters (never the player) in the 3 x 3 block around the cell, inside the map edge.
int monsters_around(int y, int x) {
    int count = 0;
    for (int yy = y - 1; yy <= y + 1; ++yy)
        for (int xx = x - 1; xx <= x + 1; ++xx)
            if (inside_interior(yy, xx) && dungeon.map[yy][xx].creature_slot >= FIRST_MONSTER_INDEX) ++count;
    return count;
}

void try_to_breed(int i, uint32_t& learnt) {
    const monster_record& m = monster_pool.records[i];
    if (monster_pool.multiplied_count > MAX_MULTIPLIED || std::abs(player.rest_turns) % 7 != 0) return;
    int crowd = monsters_around(m.row, m.col);
    if (crowd == 0) crowd = 1;
    if (crowd >= 4) return;
    if (rng_uniform(7 * crowd) == 1 && multiply_monster(m.row, m.col, m.kind, i)) learnt |= MOVE_MULTIPLIES;
}

void add_move(move_list& moves, int direction) { moves.directions[moves.count++] = direction; }

move_list random_moves() {
    move_list moves{};
    for (int n = 0; n < 5; ++n) add_move(moves, rng_uniform(9));
    return moves;
}

// Rock shut the monster in: it steps out if it can, or digs itself out, or dies in there.
void escape_from_rock(int i, uint32_t& learnt) {
    monster_record& m = monster_pool.records[i];
    move_list ways{};
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        int y = m.row;
        int x = m.col;
        if (!move_in_direction(d, y, x)) continue;
        if (dungeon.map[y][x].floor_type <= MAX_PASSABLE_FLOOR && dungeon.map[y][x].creature_slot != 1) add_move(ways, d);
    }
    if (ways.count > 0) {
        // one of the ways out at random goes first
        int pick = rng_uniform(ways.count) - 1;
        int first = ways.directions[pick];
        for (int n = pick; n > 0; --n) ways.directions[n] = ways.directions[n - 1];
        ways.directions[0] = first;
        monster_step(i, ways, learnt);
    }
    if (dungeon.map[m.row][m.col].floor_type < FLOOR_GRANITE) return;
    if (damage_monster(i, rng_dice(8, 8)) >= 0) {
        print_message("You hear a scream muffled by rock!");
        check_experience();
    } else {
        print_message("A creature digs itself out from the rock!");
        wall_to_floor(m.row, m.col);
    }
}

void stagger(int i, uint32_t& learnt) {
    monster_record& m = monster_pool.records[i];
    move_list moves{};
    if (kind_of(i).defense_flags & DEFENSE_UNDEAD) {
        // a confused undead turns and flees
        moves = get_moves(i);
        for (int n = 0; n < 3; ++n) moves.directions[n] = 10 - moves.directions[n];
        moves.count = 3;
    } else {
        for (int n = 0; n < 3; ++n) add_move(moves, rng_uniform(9));
    }
    add_move(moves, rng_uniform(9));
    add_move(moves, rng_uniform(9));
    if (!has_move_flag(i, MOVE_NEVER_MOVES)) monster_step(i, moves, learnt);
    m.confused -= 1;
}

void move_by_kind(int i, uint32_t& learnt) {
    const monster_record& m = monster_pool.records[i];
    const uint32_t flags = kind_of(i).move_flags;
    const uint32_t randomly[] = {MOVE_RANDOM_75, MOVE_RANDOM_40, MOVE_RANDOM_20};
    const int chance[] = {75, 40, 20};
    for (int n = 0; n < 3; ++n)
        if ((flags & randomly[n]) && rng_uniform(100) < chance[n]) {
            learnt |= randomly[n];
            monster_step(i, random_moves(), learnt);
            return;
        }
    if (flags & MOVE_NORMALLY) {
        move_list moves = rng_uniform(200) == 1 ? random_moves() : get_moves(i);
        learnt |= MOVE_NORMALLY;
        monster_step(i, moves, learnt);
    } else if (flags & MOVE_NEVER_MOVES) {
        if (m.distance < 2)
            monster_step(i, get_moves(i), learnt); // the player is next to it: it strikes
        else
            learnt |= MOVE_NEVER_MOVES;
    } else if (flags & MOVE_MAGIC_ONLY) {
        if (m.distance < 2) {
            // it stands by the player and never strikes: seen often enough, that is learnt
            monster_memory_entry& memory = monster_memory[m.kind];
            remember_blow(m.kind, 0);
            if (memory.blow_counts[0] > 20) memory.learnt_move_flags |= MOVE_MAGIC_ONLY;
        }
    }
}

bool is_rune_of_protection(const map_cell& cell) {
    if (cell.item_slot == 0) return false;
    const item_record& item = item_pool.records[cell.item_slot];
    return item.tval == TV_VIS_TRAP && item.subval == 99;
}

void hear_door_burst_open() {
    print_message("You hear a door burst open!");
    interrupt_activity(true, false);
}

// The door on the cell stands open; a forced one may be broken.
void open_door(int y, int x, bool forced) {
    map_cell& cell = dungeon.map[y][x];
    item_record& door = item_pool.records[cell.item_slot];
    copy_item_kind(door, KIND_OPEN_DOOR);
    door.p1 = static_cast<int16_t>(forced ? 1 - rng_uniform(2) : 0); // -1 broken
    cell.floor_type = FLOOR_CORRIDOR;
    redraw_cell(y, x);
}

// A closed or secret door in the monster's way: true when working at it used the turn.
bool work_at_door(int i, int y, int x, uint32_t& learnt) {
    const map_cell& cell = dungeon.map[y][x];
    if (cell.item_slot == 0) return false;
    item_record& door = item_pool.records[cell.item_slot];
    const int hp = monster_pool.records[i].hp;
    const bool opens = has_move_flag(i, MOVE_OPENS_DOORS);
    if (opens && (door.tval == TV_CLOSED_DOOR || door.tval == TV_SECRET_DOOR)) {
        const int v = door.p1;
        if (door.tval == TV_SECRET_DOOR || v == 0) {
            open_door(y, x, false);
        } else if (v > 0) {
            // a lock is picked this turn and the door opened another
            if (rng_uniform((hp + 1) * (v + 50)) < (hp - v - 10) * 40) door.p1 = 0;
            return true;
        } else if (rng_uniform((hp + 1) * (50 - v)) < (hp + v - 10) * 40) {
            open_door(y, x, true);
            hear_door_burst_open();
        } else {
            return true;
        }
        learnt |= MOVE_OPENS_DOORS;
        return true;
    }
    if (!opens && door.tval == TV_CLOSED_DOOR) {
        const int w = std::abs(door.p1);
        if (rng_uniform((w + 80) * (hp + 1)) < (hp - w - 20) * 40) {
            open_door(y, x, true);
            hear_door_burst_open();
        }
        return true;
    }
    return false;
}

} // namespace

void process_monsters(bool take_turns) {
    if (!take_turns) {
        for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i) {
            monster_record& m = monster_pool.records[i];
            if (m.hp < 0) {
                // from inside a monster's turn (a spell that moves the player) the pool is
                // left as it is: the walk removes its dead itself
                if (monster_pool.active_index < 0) remove_dead_monster(i);
                continue;
            }
            m.distance = distance_to_player(m.row, m.col);
            update_monster(i);
        }
        return;
    }
    // From the top down: a monster born during the walk takes the highest index and waits for
    // the next game turn, and a record moved into a freed place has already acted.
    int i = monster_pool.free_index - 1;
    for (; i >= FIRST_MONSTER_INDEX && !character.dead; --i) {
        if (monster_pool.records[i].hp < 0) {
            remove_dead_monster(i);
            continue;
        }
        monster_pool.active_index = i;
        take_monster_turns(i);
        if (monster_pool.records[i].hp < 0) remove_dead_monster(i);
    }
    // the player died and the walk stopped: the dead it had not reached go all the same
    for (; i >= FIRST_MONSTER_INDEX; --i)
        if (monster_pool.records[i].hp < 0) remove_dead_monster(i);
    monster_pool.active_index = -1;
}

void update_all_monsters() { process_monsters(false); }

void install_monster_hooks() { player_hooks.sight_changed = update_all_monsters; }

void monster_turn(int i, uint32_t& learnt) {
    const monster_kind& k = kind_of(i);
    if (k.move_flags & MOVE_MULTIPLIES) {
        try_to_breed(i, learnt);
        if (monster_pool.records[i].hp < 0) return; // compacted away to make room for its young
    }
    if (entombed(i)) {
        escape_from_rock(i, learnt);
        return;
    }
    if (monster_pool.records[i].confused > 0) {
        stagger(i, learnt);
        return;
    }
    // a spell cast (or breath breathed) is the whole turn
    if ((k.spell_flags & SPELL_FREQUENCY_MASK) != 0 && monster_hooks.cast_spell != nullptr && monster_hooks.cast_spell(i))
        return;
    move_by_kind(i, learnt);
}

move_list get_moves(int i) {
    const monster_record& m = monster_pool.records[i];
    const int dy = m.row - dungeon.player_row;
    const int dx = m.col - dungeon.player_col;
    const int ay = std::abs(dy);
    const int ax = std::abs(dx);
    const bool wide = ax >= ay;
    // straight at the player: diagonal unless one distance is more than twice the other
    int first;
    if (ay > 2 * ax)
        first = dy > 0 ? 8 : 2;
    else if (ax > 2 * ay)
        first = dx > 0 ? 4 : 6;
    else if (dy > 0)
        first = dx > 0 ? 7 : 9;
    else
        first = dx > 0 ? 1 : 3;

    auto make = [](std::initializer_list<int> ds) {
        move_list moves{};
        for (int d : ds) moves.directions[moves.count++] = d;
        return moves;
    };
    switch (first) {
    case 9: return wide ? make({9, 6, 8, 3, 7}) : make({9, 8, 6, 7, 3});
    case 7: return wide ? make({7, 4, 8, 1, 9}) : make({7, 8, 4, 9, 1});
    case 3: return wide ? make({3, 6, 2, 9, 1}) : make({3, 2, 6, 1, 9});
    case 1: return wide ? make({1, 4, 2, 7, 3}) : make({1, 2, 4, 3, 7});
    case 6: return dy < 0 ? make({6, 3, 9, 2, 8}) : make({6, 9, 3, 8, 2});
    case 4: return dy < 0 ? make({4, 1, 7, 2, 8}) : make({4, 7, 1, 8, 2});
    case 8: return dx < 0 ? make({8, 9, 7, 6, 4}) : make({8, 7, 9, 4, 6});
    default: return dx < 0 ? make({2, 3, 1, 6, 4}) : make({2, 1, 3, 4, 6});
    }
}

void monster_step(int i, const move_list& moves, uint32_t& learnt) {
    monster_record& m = monster_pool.records[i];
    const monster_kind& k = kind_of(i);
    const int tries = moves.count < 5 ? moves.count : 5;
    for (int n = 0; n < tries; ++n) {
        // a monster stands inside the level's edge, so one step stays on the map
        const int d = moves.directions[n];
        const int y = m.row + direction_row_change[d];
        const int x = m.col + direction_col_change[d];
        // staying where it is is no step (and a monster never tramples itself)
        if (y == m.row && x == m.col) continue;
        map_cell& cell = dungeon.map[y][x];
        if (cell.floor_type == FLOOR_PERMANENT) continue;
        if (cell.floor_type > MAX_PASSABLE_FLOOR) {
            if (k.move_flags & MOVE_PASSES_WALLS) {
                learnt |= MOVE_PASSES_WALLS;
            } else {
                if (work_at_door(i, y, x, learnt)) return;
                continue;
            }
        }
        if (is_rune_of_protection(cell)) {
            if (rng_uniform(3000) < k.level) {
                if (cell.creature_slot == 1) print_message("The rune of protection is broken!");
                remove_cell_item(y, x);
            } else {
                if (k.move_flags & MOVE_NEVER_MOVES) return;
                continue;
            }
        }
        if (cell.creature_slot == 1) {
            if (!m.visible) update_monster(i);
            monster_attack(i);
            return;
        }
        if (cell.creature_slot >= FIRST_MONSTER_INDEX) {
            const int other = cell.creature_slot;
            const bool weaker = monster_kinds[monster_pool.records[other].kind].exp_value <= k.exp_value;
            if (!(k.move_flags & MOVE_KILLS_WEAKER) || !weaker) continue;
            if (monster_pool.records[other].visible) learnt |= MOVE_KILLS_WEAKER;
            delete_monster(other);
        }
        if ((k.move_flags & MOVE_PICKS_UP) && cell.item_slot != 0 && item_pool.records[cell.item_slot].tval < TV_GOLD) {
            learnt |= MOVE_PICKS_UP;
            remove_cell_item(y, x);
        }
        const int old_y = m.row;
        const int old_x = m.col;
        move_creature_slot(old_y, old_x, y, x);
        if (m.visible) {
            m.visible = 0;
            redraw_cell(old_y, old_x);
        }
        m.row = static_cast<uint8_t>(y);
        m.col = static_cast<uint8_t>(x);
        m.distance = distance_to_player(y, x);
        return;
    }
}

bool multiply_monster(int y, int x, int kind, int parent) {
    const monster_kind& k = monster_kinds[kind];
    // the young are placed as the parent's own act
    const int saved_active = monster_pool.active_index;
    monster_pool.active_index = parent;
    bool visible = false;
    for (int tries = 0; tries < 19; ++tries) {
        int ty = y + rng_uniform(3) - 2;
        int tx = x + rng_uniform(3) - 2;
        if ((ty == y && tx == x) || !inside_interior(ty, tx)) continue;
        const map_cell& cell = dungeon.map[ty][tx];
        if (cell.floor_type > MAX_PASSABLE_FLOOR || cell.item_slot != 0 || cell.creature_slot == 1) continue;
        if (cell.creature_slot >= FIRST_MONSTER_INDEX) {
            const int other = cell.creature_slot;
            if (!(k.move_flags & MOVE_KILLS_WEAKER) || monster_kinds[monster_pool.records[other].kind].exp_value > k.exp_value)
                continue;
            delete_monster(other);
        }
        if (put_monster(ty, tx, kind, false)) {
            monster_pool.multiplied_count += 1;
            int child = monster_pool.free_index - 1;
            update_monster(child);
            visible = monster_pool.records[child].visible != 0;
        }
        break;
    }
    monster_pool.active_index = saved_active;
    return visible;
}

void update_monster(int i) {
    monster_record& m = monster_pool.records[i];
    const monster_kind& k = kind_of(i);
    bool seen = false;
    if (m.distance <= MAX_SIGHT && (player.status_flags & STATUS_BLIND) == 0 && on_panel(m.row, m.col)) {
        if (character.wizard_mode) {
            seen = true;
        } else {
            // whether it could be seen where it stands; the line of sight, dearest of the
            // tests, comes last
            const bool lit = (dungeon.map[m.row][m.col].cell_flags & (CELL_LIT | CELL_TEMP_LIT)) != 0 ||
                             (run_active() && map_view.player_has_light && m.distance < 2);
            const bool invisible = (k.move_flags & MOVE_INVISIBLE) != 0;
            const bool by_light = lit && (!invisible || player.has_see_invisible);
            const bool by_warmth = !lit && player.infravision_range > 0 && m.distance <= player.infravision_range &&
                                   (k.defense_flags & DEFENSE_WARM_BLOODED);
            seen = (by_light || by_warmth) && in_line_of_sight(dungeon.player_row, dungeon.player_col, m.row, m.col);
            if (seen && by_light && invisible) monster_memory[m.kind].learnt_move_flags |= MOVE_INVISIBLE;
            if (seen && by_warmth) monster_memory[m.kind].learnt_defense_flags |= DEFENSE_WARM_BLOODED;
        }
    }
    if (seen && !m.visible) {
        interrupt_activity(true, false);
        m.visible = 1;
        redraw_cell(m.row, m.col);
        screen_output_state.screen_changed = 1;
    } else if (!seen && m.visible) {
        m.visible = 0;
        redraw_cell(m.row, m.col);
        screen_output_state.screen_changed = 1;
    }
}
