#include "play_commands.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "autoplay_notes.h"
#include "circles.h"
#include "judgement.h"
#include "key_plan.h"
#include "level_memory.h"
#include "magic_lore.h"
#include "magic_use.h"
#include "monster_watch.h"
#include "shopping.h"
#include "what_the_player_knows.h"

namespace {

// A level is left for the stairs once the player has spent this long on it, or killed this
// many breeders on it.
constexpr int32_t TURNS_ON_A_LEVEL = 3000;
constexpr int BREEDERS_BEFORE_LEAVING = 25;
// Back to the town when food or light would last no longer than this, from no deeper than that;
// the deeper the player is, the more the way back eats.
constexpr int FOOD_TO_GO_BACK_FOR = 20000;
constexpr int FOOD_FOR_EACH_LEVEL_UP = 1500;
constexpr int LIGHT_TO_GO_BACK_FOR = 8000;
constexpr int LIGHT_FOR_EACH_LEVEL_UP = 1500;
constexpr int SUPPLY_RUN_DEPTH = 12;
// How far the player goes for a monster, an item, a staircase when fleeing.
constexpr int HUNT_RANGE = 20;
constexpr int ITEM_RANGE = 40;
constexpr int FLIGHT_RANGE = 10;
// The share of its hit points, in tenths, below which the player goes after no monster.
constexpr int HUNTING_HEALTH = 6;
// Turns of poison a cloud of poison gas is reckoned to bring (12 and some more).
constexpr double POISON_GAS_TURNS = 16;
// How far the player goes to a staircase to rest on.
constexpr int REST_STAIRS_RANGE = 12;
// What the digging power must beat to get anywhere: the least of a vein's draw, and of granite's.
constexpr int VEIN_HARDNESS = 10;
constexpr int GRANITE_HARDNESS = 80;
// The town's people are walked round rather than into.
constexpr int TOWN_MONSTER_COST = 60;
constexpr int LONGEST_WALK_TO_A_SHOP = 150;
// Below this the character is not full after a ration.
constexpr int ROOM_FOR_A_MEAL = 5000;
// On a level with no way on found, magic is tried to get out of it once in so many turns.
constexpr int32_t TURNS_BETWEEN_MAGIC_OUT_OF_A_SEALED_LEVEL = 300;
// Commands of nine turns' digging at one cell before it is given up.
constexpr int DIGS_BEFORE_GIVING_UP = 40;
// Rests in a row that bring back nothing, and the turns the player then rests no more.
constexpr int FRUITLESS_RESTS = 4;
constexpr int32_t PAUSE_AFTER_FRUITLESS_RESTS = 1000;
// Out of a circle, the upkeep that can wait waits this many game turns.
constexpr int32_t UPKEEP_PAUSE_AFTER_A_CIRCLE = 1000;
// Searches at a spot where a secret door may be.
constexpr const char* SEARCH_COUNT = "15";


// what the command just chosen is for, for the trace
const char* reason = "";
// the character as it stands while the command is chosen
self_known me;
// the round of the shops has begun on this visit to the town
bool town_started;
// the shop being walked to, and since when
int shop_walked_to = -1;
int32_t shop_walk_began = 0;
// the turn the player came to this level
int32_t arrival_turn;
// a monster too strong to fight was seen awake here
bool level_dangerous;
// blows from monsters the player cannot see, on this level
int unseen_attacks;
int hp_at_last_command;
int32_t turn_of_last_command = -1;
int32_t hurt_by_the_unseen_turn = -1;
int32_t unseen_meal_turn = -1; // a meal last went to something unseen
int32_t sealed_magic_turn = -1000000; // magic was last tried to get out of a level with no way on
// where a monster the player could see stood beside it last, and when
int last_beside_direction = 0;
int32_t last_beside_turn = -1;
// the door the last command tried to open
int door_y = -1, door_x = -1;
// where exploring or searching is heading: kept until reached or no longer worth it, so that
// two places about as near do not have the player go back and forth between them
int frontier_y = -1, frontier_x = -1;
int search_y = -1, search_x = -1;
// where the monster hunted was last seen: a step that loses sight of it does not turn the
// player to something else, and the next step back brings it into view again
int hunted_y = -1, hunted_x = -1;
int32_t searching_since = -1; // the turn the searches at the spot began
// on the way back to the town for food and light
bool fetching_supplies;
// digging a way out of a level with no other, and whether it has come to that on this level
bool digging;
bool dug_on_this_level;
// the unseen cell the player last tried to walk into in the dark
int groped_y = -1, groped_x = -1;
// the equipment slot the last wear was meant for, and the items found cursed in their slots
// (the kind, plus one), which no other will replace
int wear_target_slot = -1;
int cursed_in_slot[INVENTORY_SLOTS];
int32_t food_loss_turn = -1;
// the rock the last command dug into, and the door it bashed
int tunnel_y = -1, tunnel_x = -1;
// the cell being dug at, and the commands given to it
int dug_y = -1, dug_x = -1;
int digs_at_the_cell = 0;
int bash_y = -1, bash_x = -1;

// times the player found itself going round in circles on this level, and where
int circles_here = 0;
bool circled[MOST_MAP_CELLS];
// the turn from which the upkeep that can wait (wearing, trying, dropping) is done again
int32_t optional_upkeep_from = 0;

int move_key(int direction) { return "?bjnh.lyku"[direction]; }
int run_key(int direction) { return "?BJNH.LYKU"[direction]; }

int step_row(int direction) { return me.row + row_step[direction]; }
int step_col(int direction) { return me.col + col_step[direction]; }

int direction_to(int y, int x) {
    const int dy = y < me.row ? -1 : y > me.row ? 1 : 0;
    const int dx = x < me.col ? -1 : x > me.col ? 1 : 0;
    for (int d = 1; d <= 9; ++d)
        if (row_step[d] == dy && col_step[d] == dx) return d;
    return 5;
}

int grid_distance(int y1, int x1, int y2, int x2) {
    const int dy = std::abs(y1 - y2), dx = std::abs(x1 - x2);
    return dy > dx ? dy : dx;
}

bool any_monster_visible() {
    int ignored;
    return sightings_in_view(&ignored, 1) > 0;
}


// Wanted, with room for it in the pack and without overloading it.
bool worth_picking_up(int y, int x) {
    const item_known item = item_shown_at(y, x);
    return wanted_item(item) && floor_item_fits(y, x);
}

bool blind() { return me.blinded; }
bool lit() { return carried(WORN_LIGHT).p1 > 0 && !blind(); }

int counted(const char* count, int command) {
    for (const char* c = count + 1; *c != 0; ++c) plan_key(*c, "Repeat count:");
    plan_key(command, "Repeat count:");
    return count[0];
}

bool slot_held_by_curse(int slot) {
    return slot >= 0 && cursed_in_slot[slot] != 0 && cursed_in_slot[slot] == carried(slot).kind + 1;
}

int drop_junk_key();

// One of a stack is worn and the rest stays, so what comes off needs a pack slot of its own.
bool wear_fits(int slot) {
    const item_known item = carried(slot);
    const int target = wear_slot_of(item);
    if (target < 0 || item.number <= 1 || subval_stack_moves_whole(item.subval)) return true;
    return carried(target).tval == TV_NOTHING || pack_slots_used() < PACK_SLOTS;
}

// Wears the item; with the pack too full for what comes off, drops junk first, and does
// nothing (0) while there is none to drop.
int wear_key(int slot) {
    if (!wear_fits(slot)) return drop_junk_key();
    wear_target_slot = wear_slot_of(carried(slot));
    plan_key('a' + slot, "Wear/Wield which one?");
    return 'w';
}

int search_key() { return counted(SEARCH_COUNT, 's'); }

// The step onto the next cell of a path: opening the door or digging the rubble first, and
// going round the pick-up of what is not wanted. A run goes no farther than run_steps, so
// that it does not overshoot where the player is going.
int step_key(int direction, int run_steps) {
    const int y = step_row(direction), x = step_col(direction);
    const bool monster_there = sighting_at(y, x) >= 0;
    switch (view_of(y, x)) {
    case cell_view::closed_door:
        if (monster_there) break;
        count_door_try(y, x);
        door_y = y;
        door_x = x;
        plan_key(move_key(direction), "Which direction?");
        return 'o';
    case cell_view::stuck_door: {
        // what will not open is bashed, nine times over unless it gives way sooner
        if (monster_there) break;
        bash_y = y;
        bash_x = x;
        const int key = counted("9", 'f');
        plan_key(move_key(direction), "Which direction?");
        return key;
    }
    case cell_view::rubble:
    case cell_view::wall:
        if (monster_there) break;
        if (!is_digger(carried(WORN_WEAPON)) && !slot_held_by_curse(WORN_WEAPON))
            for (int slot = 0; slot < pack_slots_used(); ++slot)
                if (is_digger(carried(slot)))
                    if (int key = wear_key(slot)) return key;
        // what many rounds of digging have not cleared is given up: as good as permanent rock
        if (y == dug_y && x == dug_x) {
            if (++digs_at_the_cell > DIGS_BEFORE_GIVING_UP) {
                mark_wall_hardness(y, x, wall_hardness::permanent);
                digs_at_the_cell = 0;
                return 0;
            }
        } else {
            dug_y = y;
            dug_x = x;
            digs_at_the_cell = 1;
        }
        tunnel_y = y;
        tunnel_x = x;
        plan_key('^', "Repeat count:");
        plan_key(move_key(direction), "Control-");
        return '9';
    default: break;
    }
    if (monster_there) {
        note_attack(y, x);
        return move_key(direction);
    }
    {
        const item_known item = item_shown_at(y, x);
        if (item.tval != TV_NOTHING && item.tval < TV_GOLD && !worth_picking_up(y, x)) {
            plan_key(move_key(direction), "Which direction?");
            return '-';
        }
    }
    if (run_steps < 2) return move_key(direction);
    return counted(std::to_string(run_steps > 99 ? 99 : run_steps).c_str(), run_key(direction));
}

// Towards the cell along the planned path; runs where the way ahead is plain and straight.
int go_towards(int y, int x, bool may_run) {
    const int direction = first_step(y, x);
    if (direction == 0) return 0;
    bool run = may_run && me.depth != 0 && !any_monster_visible();
    if (run) {
        int ys[3], xs[3];
        run = path_start(y, x, ys, xs, 3) == 3;
        int from_y = me.row, from_x = me.col;
        for (int i = 0; run && i < 3; ++i) {
            run = view_of(ys[i], xs[i]) == cell_view::floor && item_shown_at(ys[i], xs[i]).tval == TV_NOTHING &&
                  ys[i] - from_y == row_step[direction] && xs[i] - from_x == col_step[direction];
            from_y = ys[i];
            from_x = xs[i];
        }
    }
    return step_key(direction, run ? path_length(y, x) : 0);
}

// --- upkeep: food, light, equipment --------------------------------------------------------

int best_food_slot(bool any_food) {
    int best = -1;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        if (item.tval != TV_FOOD || (!any_food && !safe_food(item))) continue;
        // the smallest meal that ends the hunger, so that the big ones last
        if (best < 0 || item.p1 < carried(best).p1) best = slot;
    }
    return best;
}

int eat_key() {
    const bool hungry = me.hungry || me.satiation < 2000;
    // what eats the food is at it: a meal eaten now is one it cannot take
    const bool food_taken = food_loss_turn >= 0 && me.turn - food_loss_turn < 3 && me.satiation < ROOM_FOR_A_MEAL;
    if (!hungry && !food_taken) return 0;
    int slot = best_food_slot(false);
    if (slot < 0 && me.weak) slot = best_food_slot(true);
    if (slot < 0) return 0;
    plan_key('a' + slot, "Eat what?");
    return 'E';
}

int light_key() {
    const item_known light = carried(WORN_LIGHT);
    if (is_lantern(light) && light.p1 < 3000 && flasks_in_pack() > 0) return 'F';
    // a lantern with oil to burn is better than any torch
    // (one nearly out as good as none: the torch would be back in hand at once)
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (is_lantern(carried(slot)) && !is_lantern(light) &&
            (carried(slot).p1 > light.p1 + 100 || flasks_in_pack() > 0))
            return wear_key(slot);
    if (light.tval != TV_NOTHING && light.p1 >= 100) return 0;
    // a light with more turns in it than the one burning out, by a good margin: two torches
    // near their end are not swapped back and forth; any at all once the light is out
    const int margin = light.tval == TV_LIGHT && light.p1 > 0 ? 100 : 0;
    int best = -1;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (carried(slot).tval == TV_LIGHT && carried(slot).p1 > light.p1 + margin &&
            (best < 0 || carried(slot).p1 > carried(best).p1))
            best = slot;
    return best >= 0 ? wear_key(best) : 0;
}

bool rubble_beside() {
    for (int d = 1; d <= 9; ++d)
        if (d != 5 && view_of(step_row(d), step_col(d)) == cell_view::rubble) return true;
    return digging;
}

int wear_upgrade_key() {
    // the digger stays in hand while there is rubble to clear
    if (is_digger(carried(WORN_WEAPON)) && rubble_beside()) return 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (better_than_worn(carried(slot)) && !slot_held_by_curse(wear_slot_of(carried(slot)))) return wear_key(slot);
    return 0;
}

// What the pack does not need: burnt-out torches and the stubs of others where plenty of light
// is carried, a second lantern, wearables no better than those worn, devices known to be empty,
// and potions and scrolls known to do harm.
bool junk(const item_known& item) {
    if ((item.tval == TV_WAND || item.tval == TV_STAFF) && item.empty) return true;
    if (is_torch(item)) return item.p1 == 0 || (item.p1 < 1000 && spare_torch_turns() - item.p1 >= 5000);
    if (is_lantern(item)) {
        const item_known worn = carried(WORN_LIGHT);
        return is_lantern(worn) && (worn.p1 >= item.p1 || flasks_in_pack() > 0);
    }
    if (role_of_item(item).purpose == magic_purpose::harmful) return true;
    if (is_digger(item)) return false;
    const int slot = wear_slot_of(item);
    return slot >= 0 && slot != WORN_LIGHT && !better_than_worn(item);
}

// Drops junk, and from a pack that is nearly full what it can spare, the one with the fewest
// charges first.
int drop_junk_key() {
    // what lies underfoot would be swapped for what is dropped
    if (map_at(me.row, me.col) != map_shows::floor || item_shown_at(me.row, me.col).tval != TV_NOTHING) return 0;
    int dropped = -1;
    for (int slot = 0; slot < pack_slots_used() && dropped < 0; ++slot)
        if (junk(carried(slot))) dropped = slot;
    if (dropped < 0 && pack_slots_used() >= SLOTS_BEFORE_SPARE_IS_DROPPED)
        for (int slot = 0; slot < pack_slots_used(); ++slot)
            if (spare_in_a_full_pack(carried(slot)) && (dropped < 0 || carried(slot).p1 < carried(dropped).p1))
                dropped = slot;
    if (dropped < 0) return 0;
    plan_key('a' + dropped, "Drop which one?");
    return 'd';
}

// The turns of poison the player reckons are left: each "You feel very sick." adds what a blow
// of a kind of the depth's level brings (6 to 5 + the level), a cloud of gas more, and the
// poison wears off a turn at a time. The status line tells only that the player is poisoned.
struct poison_reckoning {
    double turns = 0;
    int32_t turn = 0;
};
poison_reckoning poison;

void reckon_poison(const std::string& message_row) {
    if (!me.poisoned) {
        poison = poison_reckoning{};
        poison.turn = me.turn;
        return;
    }
    poison.turns -= me.turn - poison.turn;
    poison.turn = me.turn;
    for (std::size_t at = message_row.find("You feel very sick"); at != std::string::npos;
         at = message_row.find("You feel very sick", at + 1))
        poison.turns += 5 + (me.depth + 1) / 2.0;
    if (message_row.find("A pungent green gas surrounds you") != std::string::npos) poison.turns += POISON_GAS_TURNS;
    poison.turns = std::max(poison.turns, 1.0);
}

// The poison would take the hit points left, with a margin for what the reckoning misses.
bool poison_may_kill() { return me.poisoned && 2 * poison.turns * me.poison_a_turn + 2 >= me.hp; }

int upkeep_key() {
    if (int key = eat_key()) return key;
    if (int key = light_key()) return key;
    // low, or poisoned past what the hit points last out: healed rather than rested
    if (me.hp < me.max_hp * 35 / 100 || poison_may_kill())
        if (int key = heal_key(me.max_hp / 2 - me.hp)) return key;
    if (int key = cure_key(hurt_by_the_unseen_turn >= 0 && me.turn - hurt_by_the_unseen_turn < 20)) return key;
    if (int key = study_key()) return key;
    if (any_monster_visible()) return 0;
    // just out of a circle, what can wait waits: it may be what went round
    if (me.turn < optional_upkeep_from) return 0;
    if (int key = wear_upgrade_key()) return key;
    // what is unknown is tried where nothing is about and the character is well
    const bool safe_to_try = me.hp >= me.max_hp * 7 / 10;
    if (int key = calm_magic_key(safe_to_try)) return key;
    return drop_junk_key();
}

// --- the dungeon ---------------------------------------------------------------------------

bool may_go_to(int depth) { return depth <= 2 * me.level + autoplay_settings_in_use().dive_margin; }
bool may_go_deeper() { return may_go_to(me.depth + 1); }

int recalls_carried() {
    int count = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (role_of_item(carried(slot)).purpose == magic_purpose::recall) count += carried(slot).number;
    return count;
}

// Food or light is running low, and the town is near enough and the purse full enough to go
// back for more.
bool supplies_wanted() {
    // a scroll of word of recall makes any depth near enough
    if ((me.depth > SUPPLY_RUN_DEPTH && !carries_recall()) || me.gold < 30) return false;
    return food_in_pack() < FOOD_TO_GO_BACK_FOR + FOOD_FOR_EACH_LEVEL_UP * me.depth ||
           light_left() < LIGHT_TO_GO_BACK_FOR + LIGHT_FOR_EACH_LEVEL_UP * me.depth;
}

// The staircase to take when leaving: down while the character may go deeper and needs
// nothing from the town, up otherwise, and either one when the other is not to be had and
// any way out will do.
int leave_level_key(bool any_way) {
    const map_shows here = map_at(me.row, me.col);
    const bool down_first = may_go_deeper() && !fetching_supplies;
    // on the way up for light, down is no way out unless the level is dangerous
    const bool down_too = any_way && (!fetching_supplies || level_dangerous);
    if (here == map_shows::down_stairs && (down_first || down_too)) return '>';
    if (here == map_shows::up_stairs && (!down_first || any_way)) return '<';
    const cell_view first = down_first ? cell_view::down_stairs : cell_view::up_stairs;
    const cell_view second = down_first ? cell_view::up_stairs : cell_view::down_stairs;
    int y, x;
    if (nearest_of_view(first, y, x)) return go_towards(y, x, true);
    // the other way: up is always fine; down only when there is no other way out
    if (nearest_of_view(second, y, x) && (down_first || down_too)) return go_towards(y, x, true);
    return 0;
}

// Adjacent monsters the player can see (their sightings), and what fighting them all out
// would cost.
int adjacent_monsters(int* found, double& cost) {
    int count = 0;
    cost = 0;
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        const int s = sighting_at(step_row(d), step_col(d));
        if (s < 0) continue;
        found[count++] = s;
        cost += cost_of_fight(s);
    }
    return count;
}

bool never_moves(int s) { return kind_never_moves(sighting_of(s).kind); }
bool breeds(int s) { return kind_breeds(sighting_of(s).kind); }

// How near the nearest of the sightings stands to the cell.
int nearest_of(const int* sightings, int count, int y, int x) {
    int nearest = 1000;
    for (int n = 0; n < count; ++n) {
        const sighting& m = sighting_of(sightings[n]);
        nearest = std::min(nearest, grid_distance(y, x, m.y, m.x));
    }
    return nearest;
}

// A step to the free cell farthest from the sightings, when that is farther than `more_than`
// from the nearest of them; 0 when none is.
int step_away_key(const int* sightings, int count, int more_than) {
    int best = 0, best_distance = more_than;
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        const int ny = step_row(d), nx = step_col(d);
        const cell_view v = view_of(ny, nx);
        if ((v != cell_view::floor && v != cell_view::down_stairs && v != cell_view::up_stairs) ||
            monster_shown_at(ny, nx) >= 0)
            continue;
        if (const int distance = nearest_of(sightings, count, ny, nx); distance > best_distance) {
            best_distance = distance;
            best = d;
        }
    }
    return best == 0 ? 0 : move_key(best);
}

// The staircase underfoot taken: up always, down when `down_allowed`; 0 off the stairs or on
// a way down not allowed.
int stairs_underfoot_key(bool down_allowed) {
    const map_shows here = map_at(me.row, me.col);
    if (here == map_shows::up_stairs) return '<';
    return here == map_shows::down_stairs && down_allowed ? '>' : 0;
}

// Away from a fight going badly: up or down the staircase underfoot, to one a few steps away,
// or a step back from monsters too slow to follow.
int flight_key(const int* adjacent, int count, double fight_cost) {
    if (int key = stairs_underfoot_key(true)) return key;
    double hurt_per_step = 0;
    // a step back is worth it from what cannot follow, and from anything while too afraid to
    // fight back
    bool all_slower = true;
    for (int n = 0; n < count; ++n) {
        const int kind = sighting_of(adjacent[n]).kind;
        hurt_per_step += damage_taken_per_turn(kind);
        if (kind_moves_a_turn(kind) > 0 && !stands_still(adjacent[n])) all_slower = false;
    }
    if (me.afraid) all_slower = true;
    path_rules rules;
    rules.monster_cost = 60;
    plan_paths(rules);
    int y, x;
    for (cell_view stairs : {cell_view::down_stairs, cell_view::up_stairs}) {
        if (!nearest_of_view(stairs, y, x) || path_cost(y, x) > FLIGHT_RANGE) continue;
        if (path_cost(y, x) * hurt_per_step < fight_cost) return go_towards(y, x, false);
    }
    if (!all_slower) return 0;
    return step_away_key(adjacent, count, 1);
}

// A step to a free cell out of reach of the monsters beside the player (two steps from each),
// the one nearest the staircase down when it is known; 0 when there is none.
int walk_away_key(const int* adjacent, int count) {
    // towards the shop the round goes to next, else the staircase down
    int goal_y = -1, goal_x = -1;
    const int shop = next_shop_to_visit();
    for (int y = 0; y < map_height() && goal_y < 0; ++y)
        for (int x = 0; x < map_width(); ++x)
            if (shop >= 0 ? shop_entrance_at(y, x) == shop : map_at(y, x) == map_shows::down_stairs) {
                goal_y = y;
                goal_x = x;
                break;
            }
    int best = 0, best_score = 1 << 30;
    for (int d = 1; d <= 9; ++d) {
        if (d == 5) continue;
        const int ny = step_row(d), nx = step_col(d);
        const cell_view v = view_of(ny, nx);
        const bool goal = ny == goal_y && nx == goal_x;
        if (!goal && ((v != cell_view::floor && v != cell_view::down_stairs && v != cell_view::unknown) ||
                      monster_shown_at(ny, nx) >= 0))
            continue;
        bool out_of_reach = true;
        for (int n = 0; n < count; ++n) {
            const sighting& m = sighting_of(adjacent[n]);
            out_of_reach = out_of_reach && grid_distance(ny, nx, m.y, m.x) >= 2;
        }
        if (!out_of_reach) continue;
        const int score = goal_y >= 0 ? grid_distance(ny, nx, goal_y, goal_x) : 0;
        if (score < best_score) {
            best_score = score;
            best = d;
        }
    }
    if (best == 0) return 0;
    if (shop < 0 && map_at(step_row(best), step_col(best)) == map_shows::down_stairs) plan_key('>', nullptr);
    return move_key(best);
}

// The neighbour the player reckons nearest to death.
int weakest_of(const int* adjacent, int count) {
    int target = adjacent[0];
    for (int n = 1; n < count; ++n)
        if (hit_points_left(adjacent[n]) < hit_points_left(target)) target = adjacent[n];
    return target;
}

int fight_key(int target) {
    const sighting& m = sighting_of(target);
    note_attack(m.y, m.x);
    return move_key(direction_to(m.y, m.x));
}

// How the character stood at the last rest, and the rests in a row that brought nothing back
// with nothing to wear off either (something unseen draining the mana): a few of them, and the
// player rests no more for a while. A rest cut short by a monster coming into view is not one
// of them: what stopped it was seen.
struct rest_record {
    int hp = 0, mana = 0;
    int fruitless = 0;
    int32_t pause_until = 0;
};
rest_record rests;

bool any_condition() { return me.confused || me.blinded || me.afraid || me.poisoned; }

int rest_key() {
    const int mana = magic().mana;
    // poison, fear, blindness and confusion wear off as the player rests, though nothing may
    // come back meanwhile
    const bool gained = me.hp > rests.hp || mana > rests.mana || any_condition();
    rests.fruitless = gained ? 0 : rests.fruitless + 1;
    if (rests.fruitless >= FRUITLESS_RESTS) {
        rests.fruitless = 0;
        rests.pause_until = me.turn + PAUSE_AFTER_FRUITLESS_RESTS;
    }
    rests.hp = me.hp;
    rests.mana = mana;
    plan_key('*', "Rest for how long?");
    plan_key('\r', "Rest for how long?");
    return 'R';
}

bool needs_rest() {
    if (me.weak && food_in_pack() == 0) return false; // resting would starve it
    if (me.turn < rests.pause_until) return false;
    // something unseen is at the player: resting would only be cut short by its blows
    if (hurt_by_the_unseen_turn >= 0 && me.turn - hurt_by_the_unseen_turn < 10) return false;
    if (me.hp * 10 < me.max_hp * 8) return true;
    // a caster's mana comes back as it rests (one of two missiles gone is worth resting for)
    const magic_known m = magic();
    if (m.max_mana > 0 && m.mana * 10 < m.max_mana * 6) return true;
    return any_condition();
}

// The cells next to monsters too strong to fight, kept away from.
bool shunned[MOST_MAP_CELLS];

// Marks the cells round the dangerous monsters in sight, and those beside a monster that never
// moves and would take long to kill (walking past, it strikes); whether any were marked, and
// whether a dangerous one was seen awake.
bool mark_dangerous_monsters(bool& awake) {
    bool any = false;
    awake = false;
    int in_view[MOST_SIGHTINGS];
    // what never moves is kept clear of out of view too, so that the way chosen does not change
    // as it comes into view and goes out of it
    const int count = sightings_remembered(in_view, MOST_SIGHTINGS);
    for (int n = 0; n < count; ++n) {
        const int s = in_view[n];
        const sighting& m = sighting_of(s);
        const bool dangerous = too_dangerous(m.kind);
        // what stands still is kept clear of when it costs too much, or eats the food and the light
        const bool in_the_way = stands_still(s) && (cost_of_fight(s) > me.hp / 4 || kind_eats_supplies(m.kind));
        if (!dangerous && !in_the_way) continue;
        if (!any) {
            for (int c = 0; c < MOST_MAP_CELLS; ++c) shunned[c] = circled[c];
            any = true;
        }
        if (dangerous && m.awake && !never_moves(s)) awake = true;
        const int reach = dangerous && !never_moves(s) ? 2 : 1;
        for (int y = m.y - reach; y <= m.y + reach; ++y)
            for (int x = m.x - reach; x <= m.x + reach; ++x)
                if (inside_map(y, x)) shunned[y * MOST_MAP_WIDTH + x] = true;
    }
    if (!any && circles_here > 0) {
        for (int c = 0; c < MOST_MAP_CELLS; ++c) shunned[c] = circled[c];
        any = true;
    }
    return any;
}

// Breeders fill the level faster than they can be killed: time to go.
bool breeders_swarming() {
    if (breeders_killed_here() >= BREEDERS_BEFORE_LEAVING) return true;
    int in_view[MOST_SIGHTINGS];
    const int count = sightings_in_view(in_view, MOST_SIGHTINGS);
    int seen = 0;
    for (int n = 0; n < count; ++n) seen += breeds(in_view[n]);
    return seen >= 4;
}

// A caster whose magic does better than its blows goes to a cell in line with the monster a
// few steps off, rather than up to it, and shoots from there; 0 when it stands on one already
// or none can be reached.
int line_up_key(int s) {
    const sighting& m = sighting_of(s);
    if (breeds(s) || never_moves(s)) return 0;
    if (attack_from_a_line_damage(s) < 0.8 * melee_damage_per_turn(m.kind)) return 0;
    if (lined_up_cell(s, me.row, me.col)) return 0;
    int best_y = -1, best_x = -1, best_cost = NO_PATH;
    for (int y = m.y - 6; y <= m.y + 6; ++y)
        for (int x = m.x - 6; x <= m.x + 6; ++x) {
            if (!inside_map(y, x) || !lined_up_cell(s, y, x) || view_of(y, x) != cell_view::floor) continue;
            if (sighting_at(y, x) >= 0 || path_cost(y, x) >= best_cost) continue;
            best_cost = path_cost(y, x);
            best_y = y;
            best_x = x;
        }
    if (best_y < 0 || best_cost > HUNT_RANGE) return 0;
    reason = "line up";
    return go_towards(best_y, best_x, false);
}

// A caster that lives by its attack spells and has not the mana for one: it hunts nothing
// until it has rested.
bool out_of_attack_mana() {
    const magic_known m = magic();
    const spell_attack at_best = best_attack_spell(m.max_mana);
    const swing blow = swing_with(carried(WORN_WEAPON));
    const double blows = blow.blows * hit_chance(blow.chance, 20) * blow.per_blow;
    return at_best.spell >= 0 && at_best.mana > m.mana && at_best.damage > blows;
}

int hunt_key(bool swarming) {
    if (circles_here > 0 || out_of_attack_mana()) return 0;
    int best = -1, best_cost = HUNT_RANGE + 1;
    int in_view[MOST_SIGHTINGS];
    const int count = sightings_in_view(in_view, MOST_SIGHTINGS);
    for (int n = 0; n < count; ++n) {
        const int s = in_view[n];
        const sighting& m = sighting_of(s);
        if (too_dangerous(m.kind) || (swarming && breeds(s))) continue;
        // what never moves is left alone unless it is quickly done with and spares the food
        if (never_moves(s) && (cost_of_fight(s) > me.hp / 4 || kind_eats_supplies(m.kind))) continue;
        const int cost = path_cost(m.y, m.x);
        if (cost < best_cost) {
            best_cost = cost;
            best = s;
        }
    }
    if (best < 0) {
        // what stands in view where the hunt was heading is let be now
        if (hunted_y < 0 || (hunted_y == me.row && hunted_x == me.col) || sighting_at(hunted_y, hunted_x) >= 0) {
            hunted_y = hunted_x = -1;
            return 0;
        }
        const int key = go_towards(hunted_y, hunted_x, false);
        if (key == 0) hunted_y = hunted_x = -1;
        return key;
    }
    hunted_y = sighting_of(best).y;
    hunted_x = sighting_of(best).x;
    if (int key = line_up_key(best)) return key;
    return go_towards(hunted_y, hunted_x, false);
}

// A monster in view shot at from where the player stands: what it would hunt anyway, or what
// comes for it awake and would cost it dear at close quarters. A caster shoots whatever its
// magic does better than its blows would; a fighter only softens up what comes for it.
int attack_from_afar_in_view_key() {
    int best = -1, best_distance = 1000;
    int in_view[MOST_SIGHTINGS];
    const int count = sightings_in_view(in_view, MOST_SIGHTINGS);
    for (int n = 0; n < count; ++n) {
        const int s = in_view[n];
        const sighting& m = sighting_of(s);
        // breeders come faster than flasks and mana last
        if (breeds(s)) continue;
        const double from_afar = attack_from_afar_damage(s);
        if (from_afar <= 0) continue;
        const bool caster_like = from_afar >= 0.8 * melee_damage_per_turn(m.kind);
        const bool coming = m.awake && !never_moves(s);
        if (!caster_like && !(coming && cost_of_fight(s) > me.hp / 5)) continue;
        // what never moves is worth only the mana, which comes back, not flasks or charges
        if (never_moves(s) && best_attack_spell(magic().mana).damage < from_afar) continue;
        // what would cost too dear even shot at all the way is let sleep
        const double dealt = std::max(from_afar, damage_dealt_per_turn(m.kind));
        if (!coming && (hit_points_left(s) + 1) / dealt * damage_taken_per_turn(m.kind) > 0.7 * me.max_hp) continue;
        const int distance = grid_distance(m.y, m.x, me.row, me.col);
        if (distance < best_distance) {
            best_distance = distance;
            best = s;
        }
    }
    if (best < 0) return 0;
    if (sighting_of(best).awake && best_distance <= 6)
        if (int key = prepare_for_a_fight_key()) return key;
    return attack_from_afar_key(best);
}

int fetch_key() {
    int best_y = -1, best_x = -1, best_cost = ITEM_RANGE + 1;
    static int cells[MOST_MAP_CELLS];
    const int count = cells_with_items_shown(cells, MOST_MAP_CELLS);
    for (int n = 0; n < count; ++n) {
        const int y = cells[n] / MOST_MAP_WIDTH, x = cells[n] % MOST_MAP_WIDTH;
        if ((y == me.row && x == me.col) || path_cost(y, x) >= best_cost) continue;
        if (item_shown_at(y, x).tval < TV_GOLD && !worth_picking_up(y, x)) continue;
        best_cost = path_cost(y, x);
        best_y = y;
        best_x = x;
    }
    return best_y < 0 ? 0 : go_towards(best_y, best_x, true);
}

// The searches done since the search command at the spot began are counted when the player
// decides again (a disturbance may have cut them short).
void count_searches() {
    if (searching_since < 0) return;
    if (me.row == search_y && me.col == search_x) note_searched(search_y, search_x, me.turn - searching_since);
    searching_since = -1;
}

int search_spot_key() {
    if (!is_search_spot(search_y, search_x) && !best_search_spot(search_y, search_x)) {
        search_y = search_x = -1;
        return 0;
    }
    if (search_y == me.row && search_x == me.col) {
        searching_since = me.turn;
        return search_key();
    }
    return go_towards(search_y, search_x, true);
}

int explore_key() {
    if (!is_frontier(frontier_y, frontier_x) && !nearest_frontier(frontier_y, frontier_x)) {
        frontier_y = frontier_x = -1;
        return 0;
    }
    return go_towards(frontier_y, frontier_x, true);
}

// In the dark: towards the nearest cell not yet seen, learning the rock by walking into it.
int grope_key() {
    path_rules rules;
    rules.grope = true;
    plan_paths(rules);
    int y, x;
    if (!nearest_unknown(y, x)) return 0;
    const int direction = first_step(y, x);
    if (direction == 0) return 0;
    groped_y = step_row(direction);
    groped_x = step_col(direction);
    if (cell_known(groped_y, groped_x)) groped_y = groped_x = -1;
    return step_key(direction, 0);
}

// The digging power of the best digger carried, or of the weapon in hand.
int digger_power() {
    int power = digging_power_now();
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (is_digger(carried(slot))) {
            const int with = me.strength + 25 + 50 * carried(slot).p1;
            if (with > power) power = with;
        }
    return power;
}

// Through the rock, past a door that would not open or into the unknown.
int dig_key() {
    if (!lit()) return 0;
    // a weapon digs through the veins, hardly ever through granite; a digger through both
    const int power = digger_power();
    if (power <= VEIN_HARDNESS) return 0;
    path_rules rules;
    rules.dig = true;
    rules.dig_granite = power > GRANITE_HARDNESS;
    plan_paths(rules);
    int y, x;
    if (!dig_target(y, x)) return 0;
    if (!dug_on_this_level) ++autoplay_notes_to_write().levels_dug_out_of;
    dug_on_this_level = true;
    digging = true;
    return go_towards(y, x, false);
}

// What the last command's answer on the message line teaches.
void read_last_answer(const std::string& message_row) {
    if (door_y >= 0 && message_row.find("It appears to be stuck.") != std::string::npos) mark_door_stuck(door_y, door_x);
    door_y = door_x = -1;
    // the step into the dark did not get there: the door or rubble the message names, or rock
    // when nothing is said (a monster unseen there would have been struck, and said so)
    if (groped_y >= 0 && (me.row != groped_y || me.col != groped_x) && !cell_known(groped_y, groped_x)) {
        if (message_row.find("blocking your way") != std::string::npos)
            mark_felt_obstacle(groped_y, groped_x, message_row.find("door") != std::string::npos);
        else if (message_row.find_first_not_of(' ') == std::string::npos)
            mark_felt_wall(groped_y, groped_x); // rock says nothing; anything else was not the rock
    }
    groped_y = groped_x = -1;
    // the tunnel's message names the rock; to bare hands, which make no progress, all of it is permanent
    if (tunnel_y >= 0) {
        if (message_row.find("granite") != std::string::npos) mark_wall_hardness(tunnel_y, tunnel_x, wall_hardness::granite);
        else if (message_row.find("magma") != std::string::npos || message_row.find("quartz") != std::string::npos)
            mark_wall_hardness(tunnel_y, tunnel_x, wall_hardness::vein);
        else if (message_row.find("permanent rock") != std::string::npos ||
                 message_row.find("making no progress") != std::string::npos)
            mark_wall_hardness(tunnel_y, tunnel_x, wall_hardness::permanent);
        else if (message_row.find("Empty air") != std::string::npos)
            mark_bashed(tunnel_y, tunnel_x, false); // what was felt for rock in the dark is open
    }
    tunnel_y = tunnel_x = -1;
    // what was taken for a door in the dark may be none
    if (bash_y >= 0) {
        if (message_row.find("nothing interesting happens") != std::string::npos) mark_bashed(bash_y, bash_x, true);
        else if (message_row.find("You bash at empty space") != std::string::npos) mark_bashed(bash_y, bash_x, false);
    }
    bash_y = bash_x = -1;
}

// A monster next to the player: a meal between blows when it is no threat, flight when the
// fight goes badly, else the fight. 0 when no monster the player can see is beside it.
int monster_beside_key(bool swarming) {
    int adjacent[8];
    double fight_cost = 0;
    const int count = adjacent_monsters(adjacent, fight_cost);
    if (count == 0) return 0;
    // out of a circle, what stands still beside the player is let be
    if (circles_here > 0) {
        bool all_still = true;
        for (int n = 0; n < count; ++n) all_still = all_still && stands_still(adjacent[n]);
        if (all_still) return 0;
    }
    if (swarming) {
        // breeders all round: through them to the stairs rather than fighting them all
        bool all_breed = true;
        for (int n = 0; n < count; ++n)
            all_breed = all_breed && breeds(adjacent[n]) && !too_dangerous(sighting_of(adjacent[n]).kind);
        if (all_breed) {
            path_rules rules;
            rules.monster_cost = 3;
            plan_paths(rules);
            reason = "through the breeders";
            if (int key = leave_level_key(true)) return key;
        }
    }
    if (me.weak || fight_cost < me.hp / 4) {
        reason = "eat in a fight";
        if (int key = eat_key()) return key;
    }
    const int hp = me.hp;
    const bool going_badly = hp < me.max_hp / 2 && hp - fight_cost < me.max_hp * 3 / 10;
    // in the town a fight is not picked with anyone who could win it, nor with those the
    // player knows only by the look of them: it walks on, and they follow rather than strike;
    // one that follows is walked away from, straight away, so that it never has the time to
    // strike, and towards the stairs down
    if (me.depth == 0) {
        bool all_measured = true;
        for (int n = 0; n < count; ++n) all_measured = all_measured && kind_measured(sighting_of(adjacent[n]).kind);
        if (!all_measured || fight_cost > hp / 3) {
            reason = "walk away";
            return walk_away_key(adjacent, count);
        }
    }
    // what stands still is walked away from when it costs too much, or eats the food and the
    // light: it cannot follow
    {
        bool all_still = true, eats = false;
        for (int n = 0; n < count; ++n) {
            all_still = all_still && stands_still(adjacent[n]);
            eats = eats || kind_eats_supplies(sighting_of(adjacent[n]).kind);
        }
        if (all_still && (going_badly || fight_cost > hp / 3 || eats)) {
            reason = "away from what stands still";
            if (int key = flight_key(adjacent, count, fight_cost)) return key;
        }
    }
    if (going_badly) {
        // nearly dead beside what would follow: away first, then healed
        if (hp < me.max_hp * 3 / 10) {
            reason = "escape";
            if (int key = escape_key(false)) return key;
        }
        reason = "heal in a fight";
        if (int key = heal_key(me.max_hp * 6 / 10 - hp)) return key;
        reason = "escape";
        if (int key = escape_key(hp < me.max_hp / 4)) return key;
    }
    if (me.afraid) {
        reason = "cure fear";
        if (int key = cure_key(false)) return key;
    }
    const int target = weakest_of(adjacent, count);
    // magic from where the player stands, where it does better than its blows (and whatever
    // it does while fear keeps the player from striking)
    {
        const double from_afar = attack_from_afar_damage(target);
        const double blows = me.afraid ? 0 : melee_damage_per_turn(sighting_of(target).kind);
        reason = "magic in a fight";
        if (from_afar > blows && !going_badly)
            if (int key = attack_from_afar_key(target)) return key;
    }
    if (going_badly || me.afraid) {
        reason = "flee";
        if (int key = flight_key(adjacent, count, fight_cost)) return key;
    }
    reason = "fight";
    return fight_key(target);
}

// Hurt with no monster in sight beside the player: something unseen is at it (or the player
// is blind). It is struck back where a monster was last seen beside the player; hurt so
// twice on a level, and the level is left.
int unseen_attacker_key(const std::string& message_row) {
    const int hp = me.hp;
    const bool hurt = hp < hp_at_last_command && me.turn != turn_of_last_command;
    hp_at_last_command = hp;
    turn_of_last_command = me.turn;
    int adjacent[8];
    double cost = 0;
    if (adjacent_monsters(adjacent, cost) > 0) {
        const sighting& m = sighting_of(adjacent[0]);
        last_beside_direction = direction_to(m.y, m.x);
        last_beside_turn = me.turn;
        return 0;
    }
    // a meal gone to something unseen: it will take the rest, so the level is left at once
    if (message_row.find("It got at your rations") != std::string::npos) {
        level_dangerous = true;
        hurt_by_the_unseen_turn = unseen_meal_turn = me.turn;
    }
    const bool blows = message_row.find("It ") != std::string::npos || blind();
    if (!hurt || !blows || me.weak || me.poisoned) return 0;
    hurt_by_the_unseen_turn = me.turn;
    if (++unseen_attacks >= 2) level_dangerous = true;
    if (last_beside_turn >= 0 && me.turn - last_beside_turn < 20) {
        const cell_view v = view_of(step_row(last_beside_direction), step_col(last_beside_direction));
        if (v != cell_view::wall && v != cell_view::stuck_door) {
            reason = "strike the unseen";
            return move_key(last_beside_direction);
        }
    }
    return 0;
}

// --- the town ------------------------------------------------------------------------------

bool find_entrance(int s, int& y, int& x) {
    for (int ty = 0; ty < map_height(); ++ty)
        for (int tx = 0; tx < map_width(); ++tx) {
            if (shop_entrance_at(ty, tx) == s) {
                y = ty;
                x = tx;
                return true;
            }
        }
    return false;
}

int stairs_down_key() {
    if (map_at(me.row, me.col) == map_shows::down_stairs) return '>';
    int y, x;
    if (nearest_of_view(cell_view::down_stairs, y, x)) return go_towards(y, x, true);
    // by night the open ground lies dark: the staircase is looked for, heading on for the dark
    // ground chosen until it is seen (the nearest changes with every step)
    if (frontier_y < 0 || view_of(frontier_y, frontier_x) != cell_view::unknown || first_step(frontier_y, frontier_x) == 0)
        if (!nearest_unknown(frontier_y, frontier_x)) {
            frontier_y = frontier_x = -1;
            return 0;
        }
    return go_towards(frontier_y, frontier_x, false);
}

bool going_round_in_circles();

int town_key() {
    reason = "town";
    if (!town_started) {
        town_started = true;
        fetching_supplies = false;
        if (me.deepest == 0) autoplay_notes_to_write().starting_gold = me.gold;
        start_shopping();
    }
    // round in circles in the town, in the dark or round its people: the round of the shops is
    // given up, and the player goes down
    if (going_round_in_circles()) {
        ++circles_here;
        ++autoplay_notes_to_write().loops_broken;
        for (int s = next_shop_to_visit(); s >= 0; s = next_shop_to_visit()) end_shop_visit(s);
        frontier_y = frontier_x = -1;
    }
    if (int key = monster_beside_key(false)) return key;
    reason = "town";
    if (int key = upkeep_key()) return key;
    bool awake_danger = false;
    bool danger_in_sight = mark_dangerous_monsters(awake_danger);
    // the town's people who are up and about, and not known to be harmless, are given a wide
    // berth; hurt while they follow it, the player goes down rather than on to the shops
    bool followed = false;
    int in_view[MOST_SIGHTINGS];
    const int count = sightings_in_view(in_view, MOST_SIGHTINGS);
    // those asleep are passed at a distance too, so as not to wake them
    for (int n = 0; n < count; ++n) {
        const sighting& m = sighting_of(in_view[n]);
        if (kind_measured(m.kind)) continue;
        followed = followed || m.awake;
        if (!danger_in_sight) {
            for (bool& cell : shunned) cell = false;
            danger_in_sight = true;
        }
        for (int y = m.y - 2; y <= m.y + 2; ++y)
            for (int x = m.x - 2; x <= m.x + 2; ++x)
                if (inside_map(y, x)) shunned[y * MOST_MAP_WIDTH + x] = true;
    }
    const bool driven_off = followed && me.hp < me.max_hp;
    for (int s = driven_off ? -1 : next_shop_to_visit(); s >= 0; s = next_shop_to_visit()) {
        if (s != shop_walked_to) {
            shop_walked_to = s;
            shop_walk_began = me.turn;
        }
        int y, x;
        // a walk that takes this long has been going round people in the dark: the shop is let be
        if (!find_entrance(s, y, x) || (me.row == y && me.col == x) ||
            me.turn - shop_walk_began > LONGEST_WALK_TO_A_SHOP) {
            // no such shop, or back on its doorstep: it was locked, or the visit is over
            end_shop_visit(s);
            continue;
        }
        path_rules rules;
        rules.town = true;
        rules.entrance_y = y;
        rules.entrance_x = x;
        rules.monster_cost = TOWN_MONSTER_COST;
        rules.shunned = danger_in_sight ? shunned : nullptr;
        plan_paths(rules);
        if (int key = go_towards(y, x, false)) return key;
        end_shop_visit(s);
    }
    // the round is over: down to the deepest level reached by word of recall, when one is
    // left over for the way back, else by the stairs
    if (me.recall_active) {
        reason = "wait for the recall";
        return search_key();
    }
    if (me.deepest >= 3 && may_go_to(me.deepest) && recalls_carried() >= 2) {
        reason = "recall down";
        if (int key = recall_key()) return key;
    }
    path_rules rules;
    rules.town = true;
    rules.monster_cost = TOWN_MONSTER_COST;
    rules.shunned = danger_in_sight ? shunned : nullptr;
    plan_paths(rules);
    if (int key = stairs_down_key()) return key;
    return search_key();
}

// --- going round in circles ---------------------------------------------------------------

int items_carried() {
    int items = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) items += carried(slot).number;
    return items;
}

// Whether the player has been going round in circles: it notes where the circle was.
bool going_round_in_circles() {
    const circle_progress now{me.max_experience, me.gold, me.deepest, items_carried()};
    if (!circle_closed(me.row * MOST_MAP_WIDTH + me.col, now)) return false;
    int cells[MOST_CIRCLE_CELLS];
    const int count = circle_cells(cells);
    for (int c = 0; c < count; ++c) circled[cells[c]] = true;
    return true;
}

// Out of the circle: every aim dropped, the circle's cells shunned, no more hunting here, and
// the level left by any staircase; a second time, the rock is dug through if no stairs are
// known.
void break_the_circle() {
    ++circles_here;
    ++autoplay_notes_to_write().loops_broken;
    optional_upkeep_from = me.turn + UPKEEP_PAUSE_AFTER_A_CIRCLE;
    frontier_y = frontier_x = search_y = search_x = -1;
    hunted_y = hunted_x = -1;
    level_dangerous = true;
    forget_searches();
}

// A staircase a few steps off is the place to rest: what comes while the player rests there
// is left by it. The way there, 0 when the player stands on one or none is near; on one, with
// a monster in view that may come for it (one that is not known to stand still), the
// staircase taken.
int stairs_to_rest_on_key() {
    const map_shows here = map_at(me.row, me.col);
    const bool down_allowed = may_go_deeper() && !fetching_supplies;
    int in_view[MOST_SIGHTINGS];
    const int count = sightings_in_view(in_view, MOST_SIGHTINGS);
    bool may_come = false, coming = false;
    for (int n = 0; n < count; ++n) {
        if (stands_still(in_view[n])) continue;
        may_come = true;
        coming = coming || sighting_of(in_view[n]).awake;
    }
    if (here == map_shows::up_stairs || here == map_shows::down_stairs) {
        if (!may_come) return 0;
        reason = "off the stairs: something may come";
        return stairs_underfoot_key(down_allowed);
    }
    // what comes for the player is dealt with first: the way to the stairs may lead past it
    if (coming) return 0;
    int best_y = -1, best_x = -1, best_cost = REST_STAIRS_RANGE + 1;
    for (cell_view stairs : {cell_view::up_stairs, cell_view::down_stairs}) {
        if (stairs == cell_view::down_stairs && !down_allowed) continue;
        int y, x;
        if (!nearest_of_view(stairs, y, x) || path_cost(y, x) >= best_cost) continue;
        best_cost = path_cost(y, x);
        best_y = y;
        best_x = x;
    }
    return best_y < 0 ? 0 : go_towards(best_y, best_x, false);
}

// Hurt below half its hit points, with something awake in view that it cannot shoot, or that
// is too slow to follow: away from it, up or down a staircase near enough, else a step that
// leaves it farther off; 0 when no step does.
int retreat_key() {
    if (me.hp * 2 >= me.max_hp) return 0;
    int in_view[MOST_SIGHTINGS];
    const int count = sightings_in_view(in_view, MOST_SIGHTINGS);
    int awake[MOST_SIGHTINGS];
    int awake_count = 0;
    for (int n = 0; n < count; ++n) {
        const int s = in_view[n];
        if (!sighting_of(s).awake || stands_still(s)) continue;
        if (attack_from_afar_damage(s) > 0 && kind_moves_a_turn(sighting_of(s).kind) > 0) continue;
        awake[awake_count++] = s;
    }
    if (awake_count == 0) return 0;
    if (int key = stairs_underfoot_key(may_go_deeper())) return key;
    int y, x;
    for (cell_view stairs : {cell_view::up_stairs, cell_view::down_stairs}) {
        if (stairs == cell_view::down_stairs && !may_go_deeper()) continue;
        if (nearest_of_view(stairs, y, x) && path_cost(y, x) <= FLIGHT_RANGE) return go_towards(y, x, false);
    }
    return step_away_key(awake, awake_count, nearest_of(awake, awake_count, me.row, me.col));
}

int dungeon_key(const std::string& message_row) {
    read_last_answer(message_row);
    reckon_poison(message_row);
    if (any_monster_visible()) rests.fruitless = 0;
    count_searches();
    if (going_round_in_circles()) break_the_circle();
    if (int key = unseen_attacker_key(message_row)) return key;
    const bool swarming = breeders_swarming();
    if (int key = monster_beside_key(swarming)) return key;
    reason = "upkeep";
    if (int key = upkeep_key()) return key;

    bool awake_danger = false;
    const bool danger_in_sight = mark_dangerous_monsters(awake_danger);
    if (awake_danger) level_dangerous = true;
    if (supplies_wanted()) fetching_supplies = true;
    reason = "recall for supplies";
    if (fetching_supplies && me.depth >= 2)
        if (int key = recall_key()) return key;
    path_rules rules;
    rules.shunned = danger_in_sight ? shunned : nullptr;
    plan_paths(rules);
    reason = "leave: danger";
    if (awake_danger || swarming || circles_here > 0)
        if (int key = leave_level_key(true)) return key;
    // no staircase to leave by from what eats the food unseen: away by magic
    reason = "away from the unseen eater";
    if (unseen_meal_turn >= 0 && me.turn - unseen_meal_turn < 5)
        if (int key = escape_key(true)) return key;
    reason = "dig out of the circle";
    if (circles_here > 1)
        if (int key = dig_key()) return key;
    reason = "rest";
    if (needs_rest()) {
        reason = "to the stairs to rest";
        if (int key = stairs_to_rest_on_key()) return key;
        reason = "rest";
        if (!any_monster_visible()) return rest_key();
    }
    reason = "away while hurt";
    if (int key = retreat_key()) return key;
    reason = "magic from afar";
    if (int key = attack_from_afar_in_view_key()) return key;
    reason = "hunt";
    if (me.hp * 10 >= me.max_hp * HUNTING_HEALTH)
        if (int key = hunt_key(swarming)) return key;
    reason = "fetch";
    if (int key = fetch_key()) return key;

    int y, x;
    const bool explored = !nearest_frontier(y, x);
    const bool lit = ::lit();
    const bool long_here = me.turn - arrival_turn > TURNS_ON_A_LEVEL;
    reason = fetching_supplies ? "leave: for supplies" : "leave: done";
    // on the way up for supplies a long stay is no reason to go down again
    const bool any_way = !lit || level_dangerous || (long_here && !fetching_supplies);
    if (explored || !lit || long_here || level_dangerous || fetching_supplies)
        if (int key = leave_level_key(any_way)) return key;
    reason = "explore";
    if (lit) {
        if (int key = explore_key()) {
            digging = false;
            return key;
        }
    } else {
        reason = "grope";
        if (int key = grope_key()) return key;
    }
    reason = "find doors";
    if (search_y >= 0 || explored)
        if (int key = find_doors_key()) return key;
    reason = "search";
    if (int key = search_spot_key()) return key;
    reason = "leave: any way";
    if (int key = leave_level_key(true)) return key;
    // nothing more to find: no way on that the player can see but through the rock
    reason = "dig";
    if (int key = dig_key()) return key;
    // no way on found: magic takes the player to ground not seen yet, or up to the town (now
    // and then, so that the scrolls last), else a secret door was missed
    autoplay_notes_to_write().sealed = true;
    if (me.turn - sealed_magic_turn > TURNS_BETWEEN_MAGIC_OUT_OF_A_SEALED_LEVEL) {
        sealed_magic_turn = me.turn;
        reason = "sealed: away by magic";
        if (int key = escape_key(true)) return key;
        reason = "sealed: recall";
        if (int key = recall_key()) return key;
    }
    // the walls are searched one stretch after the other, all of them again once all are done
    reason = "sealed";
    if (!wall_to_search(y, x)) {
        forget_searches();
        if (!wall_to_search(y, x)) return search_key();
    }
    if (y != me.row || x != me.col) return go_towards(y, x, true);
    search_y = y;
    search_x = x;
    searching_since = me.turn;
    return search_key();
}

} // namespace

int town_command() {
    me = self();
    return town_key();
}

int dungeon_command(const std::string& message_row) {
    me = self();
    return dungeon_key(message_row);
}

void commands_enter_level() {
    me = self();
    arrival_turn = me.turn;
    autoplay_notes_to_write().sealed = false; // a way was found after all
    level_dangerous = false;
    start_circle_watch();
    circles_here = 0;
    for (bool& cell : circled) cell = false;
    magic_enter_level();
    unseen_attacks = 0;
    last_beside_turn = -1;
    hurt_by_the_unseen_turn = -1;
    unseen_meal_turn = -1;
    sealed_magic_turn = -1000000;
    dug_y = dug_x = -1;
    digs_at_the_cell = 0;
    door_y = door_x = -1;
    frontier_y = frontier_x = search_y = search_x = -1;
    hunted_y = hunted_x = -1;
    searching_since = -1;
    digging = false;
    dug_on_this_level = false;
    groped_y = groped_x = -1;
    if (me.depth == 0) town_started = false; // a new round of the shops
    shop_walked_to = -1;
}

namespace {

// The kind named by the blow's message just before `at` on the message row ("The Rot Jelly
// touches you.  It got at ..."), the longest name that fits it; -1 when the blow came from
// something unseen.
int kind_of_the_blow_before(const std::string& message_row, size_t at) {
    size_t end = at;
    while (end > 0 && message_row[end - 1] == ' ') --end;
    const size_t gap = end == 0 ? std::string::npos : message_row.rfind("  ", end - 1);
    const size_t blow = gap == std::string::npos ? 0 : gap + 2;
    return message_row.compare(blow, 4, "The ") == 0 ? kind_named_at(message_row, blow + 4) : -1;
}

// The kind named by the last blow's message on the row, -1 when it came from something unseen
// or the row tells no blow; whether it tells one.
bool last_blow_on_the_row(const std::string& message_row, int& kind) {
    bool any = false;
    for (size_t at = 0; at < message_row.size();) {
        if (message_row.compare(at, 4, "The ") == 0) {
            const int named = kind_named_at(message_row, at + 4);
            if (named >= 0 && message_row.find(" you", at) != std::string::npos) {
                kind = named;
                any = true;
            }
        } else if (message_row.compare(at, 3, "It ") == 0) {
            kind = -1;
            any = true;
        }
        const size_t gap = message_row.find("  ", at);
        if (gap == std::string::npos) break;
        at = message_row.find_first_not_of(' ', gap);
    }
    return any;
}

// the last blow told on a message row, and on which turn: a message the row has no room for
// goes on the next one
int last_blow_kind = -1;
int32_t last_blow_turn = -1;

} // namespace

void commands_read_message(const std::string& message_row) {
    autoplay_notes& notes = autoplay_notes_to_write();
    // a meal lost to a monster is told once, on the turn it happens
    const size_t meal = message_row.find("It got at your rations");
    const int32_t turn = self().turn;
    if (meal != std::string::npos && turn != food_loss_turn) {
        food_loss_turn = turn;
        ++notes.food_eaten_by_monsters;
        const int eater = kind_of_the_blow_before(message_row, meal);
        if (eater >= 0) ++notes.meals_eaten_by[eater];
    }
    // who poisoned the player, while the poison lasts
    const size_t sick = message_row.find("You feel very sick.");
    if (sick != std::string::npos) {
        const bool row_begins_with_it = message_row.find_first_not_of(' ') == sick;
        // (the turn may have gone on between the two rows)
        notes.poisoner = row_begins_with_it && turn - last_blow_turn <= 1 ? last_blow_kind
                                                                          : kind_of_the_blow_before(message_row, sick);
    } else if (!self().poisoned) {
        // the poison is over once the status line no longer tells it ("You feel better." is
        // said of a wound healed too)
        notes.poisoner = -1;
    }
    if (int kind = -1; last_blow_on_the_row(message_row, kind)) {
        last_blow_kind = kind;
        last_blow_turn = turn;
    }
    if (wear_target_slot < 0 || message_row.find("appears to be cursed") == std::string::npos) return;
    cursed_in_slot[wear_target_slot] = carried(wear_target_slot).kind + 1;
    wear_target_slot = -1;
}

const char* command_reason() { return reason; }

void reset_commands() {
    reason = "";
    shop_walked_to = -1;
    shop_walk_began = 0;
    town_started = false;
    arrival_turn = 0;
    level_dangerous = false;
    unseen_attacks = 0;
    hp_at_last_command = 0;
    turn_of_last_command = -1;
    hurt_by_the_unseen_turn = -1;
    unseen_meal_turn = -1;
    poison = poison_reckoning{};
    sealed_magic_turn = -1000000;
    last_beside_turn = -1;
    door_y = door_x = -1;
    frontier_y = frontier_x = search_y = search_x = -1;
    hunted_y = hunted_x = -1;
    searching_since = -1;
    fetching_supplies = false;
    digging = false;
    dug_on_this_level = false;
    groped_y = groped_x = -1;
    wear_target_slot = -1;
    for (int& kind : cursed_in_slot) kind = 0;
    food_loss_turn = -1;
    last_blow_kind = -1;
    last_blow_turn = -1;
    optional_upkeep_from = 0;
    rests = rest_record{};
    tunnel_y = tunnel_x = -1;
    bash_y = bash_x = -1;
    dug_y = dug_x = -1;
    digs_at_the_cell = 0;
    start_circle_watch();
    circles_here = 0;
    for (bool& cell : circled) cell = false;
    reset_magic_use();
}
