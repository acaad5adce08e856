#pragma once
// Making new items: which kind turns up at a depth, what random quality each new item gets
// (plain, magical, specially named or cursed; charges, fuel, stack sizes), and putting gold
// and items on the level.
#include <cstdint>

#include "dungeon/item_record.h"

inline constexpr int MAX_ITEM_LEVEL = 50;

// Running totals: kinds_up_to_level[L] is how many dungeon kinds have level L or lower.
extern int16_t kinds_up_to_level[MAX_ITEM_LEVEL + 1];
// The dungeon kinds (rows 0..343) sorted by level; the kinds of one level stand in
// reverse row order.
extern int16_t kinds_by_level[DUNGEON_ITEM_KIND_COUNT];

// The p1 of the newest stack of ammunition or spikes; every new stack takes the next value
// so that separately found stacks never merge. Wraps from 32767 to -32768.
extern int16_t missile_stack_counter;

// Fills kinds_up_to_level and kinds_by_level from the item kinds. Draws nothing.
void build_item_allocation_table();

// A position in kinds_by_level for an item found at the level; small_only refuses the
// large kinds (except in the town, where any kind may come).
int random_item_kind(int level, bool small_only);

// base + |normal(0, s)| / 10 with s growing with the level up to max.
int magic_bonus(int base, int max, int level);

// Gives item_pool.records[index] its random quality for an item found at the level: bonuses,
// special names, curses, charges, fuel, stack size. Shops call it on a scratch slot too.
void enchant_new_item(int level, int index);

// Treasure for the current depth on the cell.
void put_gold(int y, int x);
// A random item for the current depth on the cell.
void put_random_item(int y, int x, bool small_only);

// Which cells scatter_things may use, by floor code.
using floor_test = bool (*)(uint8_t floor_type);
bool is_room_floor(uint8_t floor_type);           // 1, 2
bool is_corridor_or_blocked(uint8_t floor_type);  // 3, 4
bool is_item_floor(uint8_t floor_type);           // any floor, below 5

// What scatter_things puts down.
enum scatter_what : int {
    SCATTER_TRAP = 1,
    SCATTER_RUBBLE = 2, // 3 is rubble too
    SCATTER_GOLD = 4,
    SCATTER_ITEM = 5,
};

// n things on random free cells passing the floor test, never on the player's cell.
void scatter_things(int n, floor_test test, int what);
// n items or gold (three to one) on free cells within 2 rows and 3 columns of (y, x).
void scatter_items_near(int y, int x, int n);

// Counter back to 0; the allocation table is rebuilt, as it only depends on the kinds.
void reset_item_creation_state();
