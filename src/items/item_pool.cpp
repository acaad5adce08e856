#include "items/item_pool.h"

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"

namespace {

// The widest distance from the player at which compaction starts deleting.
constexpr int COMPACT_START_LIMIT = 66;
constexpr int COMPACT_LIMIT_STEP = 6;

// How likely compaction is to delete a far item of this category, in percent.
// Staircases and shop entrances are never deleted: the level needs them.
int compaction_chance(uint8_t tval) {
    switch (tval) {
    case TV_INVIS_TRAP:
    case TV_RUBBLE:
    case TV_OPEN_DOOR:
    case TV_CLOSED_DOOR: return 5;
    case TV_VIS_TRAP: return 15;
    case TV_UP_STAIR:
    case TV_DOWN_STAIR:
    case TV_STORE_DOOR: return 0;
    case TV_SECRET_DOOR: return 3;
    default: return 10;
    }
}

// One pass over the level at the given distance limit; returns the number deleted and
// counts the items it looked at.
int compaction_pass(int limit, int& items_seen) {
    int deleted = 0;
    items_seen = 0;
    for (int y = 0; y < dungeon.level_height; ++y) {
        for (int x = 0; x < dungeon.level_width; ++x) {
            int slot = dungeon.map[y][x].item_slot;
            if (slot == 0) continue;
            ++items_seen;
            if (grid_distance(y, x, dungeon.player_row, dungeon.player_col) <= limit) continue;
            if (rng_uniform(100) <= compaction_chance(item_pool.records[slot].tval)) {
                remove_cell_item(y, x);
                ++deleted;
            }
        }
    }
    return deleted;
}

// Chance has failed at every distance: take the first item that compaction may delete at
// all, or, when only staircases and entrances are left, the first of those, rather than
// let the pool overflow.
void force_one_deletion() {
    int first_y = -1, first_x = -1;
    for (int y = 0; y < dungeon.level_height; ++y) {
        for (int x = 0; x < dungeon.level_width; ++x) {
            int slot = dungeon.map[y][x].item_slot;
            if (slot == 0) continue;
            if (compaction_chance(item_pool.records[slot].tval) > 0) {
                remove_cell_item(y, x);
                return;
            }
            if (first_y < 0) first_y = y, first_x = x;
        }
    }
    if (first_y >= 0) remove_cell_item(first_y, first_x);
}

} // namespace

void place_new_item(int y, int x, int kind_index) {
    int slot = new_item_slot();
    copy_item_kind(item_pool.records[slot], kind_index);
    dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
}

int new_item_slot() {
    if (item_pool.count >= MAX_ITEM_POOL) compact_items();
    return item_pool.count++;
}

void free_item_slot(int i) {
    int last = item_pool.count - 1;
    if (i != last) {
        item_pool.records[i] = item_pool.records[last];
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x)
                if (dungeon.map[y][x].item_slot == last) dungeon.map[y][x].item_slot = static_cast<uint8_t>(i);
    }
    --item_pool.count;
    copy_item_kind(item_pool.records[item_pool.count], KIND_NOTHING);
}

void compact_items() {
    print_message("Compacting objects...");
    int limit = COMPACT_START_LIMIT;
    for (;;) {
        int items_seen = 0;
        if (compaction_pass(limit, items_seen) > 0) break;
        if (items_seen == 0) {
            // No cell refers to any pool record, so none of them is in use.
            item_pool.count = 1;
            break;
        }
        limit -= COMPACT_LIMIT_STEP;
        if (limit < 0) {
            force_one_deletion();
            break;
        }
    }
    if (limit < COMPACT_START_LIMIT) draw_map();
}

void put_trap(int y, int x, int t) { place_new_item(y, x, KIND_FIRST_TRAP + t); }

void put_rubble(int y, int x) {
    place_new_item(y, x, KIND_RUBBLE);
    dungeon.map[y][x].floor_type = FLOOR_BLOCKED;
}

bool remove_cell_item(int y, int x) {
    map_cell& cell = dungeon.map[y][x];
    bool was_seen = (cell.cell_flags & CELL_SEEN_BITS) != 0;
    if (cell.floor_type == FLOOR_BLOCKED) cell.floor_type = FLOOR_CORRIDOR;
    int slot = cell.item_slot;
    cell.item_slot = 0;
    cell.cell_flags &= static_cast<uint8_t>(~CELL_REMEMBERED);
    if (slot != 0) free_item_slot(slot);
    redraw_cell(y, x);
    return was_seen;
}

void reset_item_pool_state() {
    item_pool = {};
    for (item_record& record : item_pool.records) copy_item_kind(record, KIND_NOTHING);
}

void reveal_trap(int row, int column) {
    int slot = dungeon.map[row][column].item_slot;
    if (slot == 0) return;
    item_record& item = item_pool.records[slot];
    if (item.tval == TV_INVIS_TRAP) {
        item.tval = TV_VIS_TRAP;
    } else if (item.tval == TV_SECRET_DOOR) {
        const item_kind& door = item_kinds[KIND_CLOSED_DOOR];
        item.kind_index = KIND_CLOSED_DOOR;
        item.tval = door.tval;
        item.tchar = static_cast<uint8_t>(door.tchar);
    } else {
        return;
    }
    redraw_cell(row, column);
}

uint8_t item_tval_at(int y, int x) {
    int slot = dungeon.map[y][x].item_slot;
    return slot == 0 ? static_cast<uint8_t>(TV_NOTHING) : item_pool.records[slot].tval;
}
