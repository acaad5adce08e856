/*
 * Alters the map in place around a cell, through the floor codes, flags and item slots in
 * dungeon.map. Effects hand a small function to around or within_reach, which call it cell by cell
 * and leave out cells beyond the level, so it can index the map without a check of its own. Work
 * goes row by row, so a later cell sees what an earlier one changed. map_surroundings sets all its
 * marks first and draws the map once at the end.
 */
#include "magic/area_effects.h"

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/item_pool.h"
#include "magic/effect_rules.h"
#include "monsters/monster_pool.h"

namespace {

// How far the earthquake and the great destruction reach, in rows and in columns.
constexpr int QUAKE_REACH = 8;
constexpr int DESTRUCTION_REACH = 15;
// Beyond this distance the destruction leaves more of the floor standing.
constexpr int DESTRUCTION_CORE = 12;
// How far the mapping reaches past the panel, at most: rows above and below, columns each side.
constexpr int MAPPING_EXTRA_ROWS = 10;
constexpr int MAPPING_EXTRA_COLUMNS = 20;

bool in_dungeon() { return dungeon.level > 0; }

// Calls visit(y, x) for each cell of the 3 x 3 block around (y, x) that lies on the level;
// with_centre takes (y, x) itself too.
template <class Visit>
void around(int y, int x, bool with_centre, Visit visit) {
    for (int yy = y - 1; yy <= y + 1; ++yy)
        for (int xx = x - 1; xx <= x + 1; ++xx) {
            if (!inside_level(yy, xx) || (!with_centre && yy == y && xx == x)) continue;
            visit(yy, xx);
        }
}

// Calls visit(y, x) for each cell within `reach` rows and columns of (y, x) inside the
// level's edge: near the edge the area is cut to the level.
template <class Visit>
void within_reach(int y, int x, int reach, Visit visit) {
    for (int yy = y - reach; yy <= y + reach; ++yy)
        for (int xx = x - reach; xx <= x + reach; ++xx)
            if (inside_interior(yy, xx)) visit(yy, xx);
}

void delete_item(int y, int x) {
    if (dungeon.map[y][x].item_slot != 0) remove_cell_item(y, x);
}

// The room block of a room goes dark; true when a room cell is now wholly unseen.
bool darken_room(int row, int column) {
    bool noticed = false;
    const room_block block = room_block_of(row, column);
    for (int y = block.top; y <= block.bottom; ++y)
        for (int x = block.left; x <= block.right; ++x) {
            map_cell& cell = dungeon.map[y][x];
            if ((cell.cell_flags & CELL_ROOM) == 0 || cell.floor_type > MAX_ITEM_FLOOR) continue;
            cell.cell_flags &= static_cast<uint8_t>(~CELL_LIT);
            // doors and rubble in the room's wall keep their floor: only the room floor dims
            if (cell.floor_type == FLOOR_LIT_ROOM) cell.floor_type = FLOOR_DARK_ROOM;
            redraw_cell(y, x);
            // Tested after CELL_LIT is cleared, so what counts is how the cell ends up: one that
            // keeps another seen bit gives no notice, one that was dark already does.
            if ((cell.cell_flags & CELL_SEEN_BITS) == 0) noticed = true;
        }
    return noticed;
}

// The lit corridor cells around the cell go dark; true when any did.
bool darken_corridor(int row, int column) {
    bool darkened = false;
    around(row, column, true, [&darkened](int y, int x) {
        map_cell& cell = dungeon.map[y][x];
        // Unlit corridor is passed over too, so a second darkening of the same spot reports
        // nothing.
        if (cell.floor_type != FLOOR_CORRIDOR || (cell.cell_flags & CELL_LIT) == 0) return;
        cell.cell_flags &= static_cast<uint8_t>(~CELL_LIT);
        redraw_cell(y, x);
        darkened = true;
    });
    return darkened;
}

void quake_cell(int y, int x) {
    delete_item(y, x);
    map_cell& cell = dungeon.map[y][x];
    if (cell.creature_slot >= FIRST_MONSTER_INDEX) rock_falls_on_monster(cell.creature_slot);
    // The floor is tested after the item and the monster are dealt with, so the branch follows the
    // floor as those calls leave it.
    if (is_wall(cell.floor_type) && cell.floor_type != FLOOR_PERMANENT) {
        cell.floor_type = FLOOR_CORRIDOR;
        cell.cell_flags &= static_cast<uint8_t>(~(CELL_REMEMBERED | CELL_LIT));
    } else if (cell.floor_type <= MAX_ITEM_FLOOR) {
        // Of ten draws, 1 to 5 give quartz, 6 to 8 magma, 9 and 10 granite.
        const int r = rng_uniform(10);
        cell.floor_type = r <= 5 ? FLOOR_QUARTZ : r <= 8 ? FLOOR_MAGMA : FLOOR_GRANITE;
        cell.cell_flags &= static_cast<uint8_t>(~CELL_REMEMBERED);
    }
    redraw_cell(y, x);
}

// A cell of the destruction: t 1-3 floor, 4 or 7 granite, 5 or 8 magma, 6 or 9 quartz.
void destroy_cell(int y, int x, int t) {
    delete_item(y, x);
    map_cell& cell = dungeon.map[y][x];
    if (t <= 3)
        cell.floor_type = FLOOR_CORRIDOR;
    else if (t == 4 || t == 7)
        cell.floor_type = FLOOR_GRANITE;
    else if (t == 5 || t == 8)
        cell.floor_type = FLOOR_MAGMA;
    else
        cell.floor_type = FLOOR_QUARTZ;
    // Without CELL_ROOM the cell no longer counts as part of a room, so a later light or darkness
    // centred on it works on the 3 x 3 block alone.
    cell.cell_flags &= static_cast<uint8_t>(~(CELL_ROOM | CELL_REMEMBERED | CELL_LIT));
    if (cell.creature_slot >= FIRST_MONSTER_INDEX) remove_monster(cell.creature_slot);
    redraw_cell(y, x);
}

// Goes by the numeric order of the item types, so any type numbered between these two shows as
// well.
bool shows_on_map(uint8_t tval) { return tval >= TV_VIS_TRAP && tval <= TV_STORE_DOOR; }

} // namespace

bool light_surroundings(int row, int column) {
    if (!player_blind()) print_message("You are surrounded by a white light.");
    if (in_dungeon() && (dungeon.map[row][column].cell_flags & CELL_ROOM)) illuminate_room_block(row, column);
    around(row, column, true, [](int y, int x) {
        dungeon.map[y][x].cell_flags |= CELL_LIT;
        redraw_cell(y, x);
    });
    return true;
}

bool darken_area(int row, int column) {
    const bool in_room = in_dungeon() && (dungeon.map[row][column].cell_flags & CELL_ROOM);
    const bool noticed = in_room ? darken_room(row, column) : darken_corridor(row, column);
    if (noticed && !player_blind()) print_message("Darkness surrounds you.");
    return noticed;
}

bool sleep_adjacent_monsters(int row, int column) {
    bool slept = false;
    around(row, column, true, [&slept](int y, int x) {
        const int slot = dungeon.map[y][x].creature_slot;
        // sleep_monster is called for each monster in turn, even once slept is true, so one
        // success does not spare the rest.
        if (slot >= FIRST_MONSTER_INDEX && sleep_monster(slot)) slept = true;
    });
    return slept;
}

bool create_traps() {
    around(dungeon.player_row, dungeon.player_col, false, [](int y, int x) {
        if (dungeon.map[y][x].floor_type > MAX_ITEM_FLOOR) return;
        delete_item(y, x);
        put_trap(y, x, rng_uniform(TRAP_KIND_COUNT) - 1);
        // The slot is read here, after put_trap, so that the record changed is the one the cell
        // holds now and not the deleted item's.
        item_pool.records[dungeon.map[y][x].item_slot].p1 = 0;
        redraw_cell(y, x);
    });
    return true;
}

bool create_doors() {
    bool made = false;
    around(dungeon.player_row, dungeon.player_col, false, [&made](int y, int x) {
        if (dungeon.map[y][x].floor_type > MAX_ITEM_FLOOR) return;
        delete_item(y, x);
        dungeon.map[y][x].floor_type = FLOOR_BLOCKED;
        place_new_item(y, x, KIND_CLOSED_DOOR);
        redraw_cell(y, x);
        made = true;
    });
    return made;
}

bool destroy_adjacent_traps_and_doors() {
    bool destroyed = false;
    around(dungeon.player_row, dungeon.player_col, true, [&destroyed](int y, int x) {
        const int slot = dungeon.map[y][x].item_slot;
        if (slot == 0) return;
        if (is_trap_or_door(item_pool.records[slot].tval)) {
            // The removal is tried whether or not the player can see the cell; its result decides
            // only if the effect counts as noticed.
            if (remove_cell_item(y, x)) destroyed = true;
        } else if (unlock_chest_at(y, x)) {
            print_message("You have disarmed the chest.");
            destroyed = true;
        }
    });
    return destroyed;
}

void quake_area() {
    within_reach(dungeon.player_row, dungeon.player_col, QUAKE_REACH, [](int y, int x) {
        // The player's cell is spared, since rock could otherwise close over the player. That
        // leaves 17 x 17 - 1 = 288 cells, of which about 36 shake when no edge cuts the area.
        if (y == dungeon.player_row && x == dungeon.player_col) return;
        if (rng_uniform(8) == 1) quake_cell(y, x);
    });
}

void destruction_blast(int row, int column) {
    if (in_dungeon()) {
        within_reach(row, column, DESTRUCTION_REACH, [row, column](int y, int x) {
            map_cell& cell = dungeon.map[y][x];
            if (cell.floor_type == FLOOR_PERMANENT) return;
            const int d = grid_distance(row, column, y, x);
            // The centre becomes corridor without a draw, and a creature standing on it is left
            // alone, unlike in destroy_cell.
            if (d == 0) {
                delete_item(y, x);
                cell.floor_type = FLOOR_CORRIDOR;
                cell.cell_flags &= static_cast<uint8_t>(~(CELL_ROOM | CELL_REMEMBERED | CELL_LIT));
                redraw_cell(y, x);
            } else if (d <= DESTRUCTION_CORE) {
                // Draws 1 to 3 leave floor. Out of six that is half the cells, with one in six for
                // each kind of rock; out of nine, farther out, it is a third, with two in nine for
                // each, so the outer belt gets more rock than the core.
                destroy_cell(y, x, rng_uniform(6));
            } else if (d <= DESTRUCTION_REACH) {
                // Corner cells of the square that grid_distance puts beyond 15 pass both tests by
                // and stay as they are.
                destroy_cell(y, x, rng_uniform(9));
            }
        });
    }
    print_message("There is a searing blast of light!");
    add_turns(player.blind_turns, rng_uniform(10) + 10);
}

void map_surroundings() {
    // Each side draws its own margin, 1 to 10 rows or 1 to 20 columns. The bounds may run off the
    // level; the loop skips such cells before it reads the map.
    const int top = map_view.panel_top - rng_uniform(MAPPING_EXTRA_ROWS);
    const int bottom = map_view.panel_bottom + rng_uniform(MAPPING_EXTRA_ROWS);
    const int left = map_view.panel_left - rng_uniform(MAPPING_EXTRA_COLUMNS);
    const int right = map_view.panel_right + rng_uniform(MAPPING_EXTRA_COLUMNS);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            if (!inside_interior(y, x) || dungeon.map[y][x].floor_type > MAX_ITEM_FLOOR) continue;
            // Marks spread from open floor: a wall is marked only if it touches a floor cell of
            // the area, so solid rock farther in is not, and bare floor gets no mark. The block
            // can reach one cell outside the drawn bounds.
            around(y, x, true, [](int yy, int xx) {
                map_cell& cell = dungeon.map[yy][xx];
                if (is_wall(cell.floor_type))
                    cell.cell_flags |= CELL_LIT;
                else if (cell.item_slot != 0 && shows_on_map(item_pool.records[cell.item_slot].tval))
                    cell.cell_flags |= CELL_REMEMBERED;
            });
        }
    draw_map();
}
