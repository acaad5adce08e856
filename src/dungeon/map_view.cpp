/*
 * Decides which part of the level is on screen, what each cell looks like and which cells the
 * player has lit or learned. Lighting code changes cell flags first and then redraws through
 * redraw_cell, which asks cell_symbol for the character and ignores cells off the panel. The panel
 * bounds in map_view must therefore be right before anything is drawn. A creature's slot must be
 * moved before the view is updated, because cell_symbol finds the player by that slot.
 */
#include "dungeon/map_view.h"

#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/monster_record.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"

map_view_state_record map_view;

void print_map_char(int ch, int y, int x) {
    int row = panel_screen_row(y), col = panel_screen_col(x);
    if (window_move(row, col) && window_add_char(ch)) return;
    screen_output_state.message_pending = 0;
    report_screen_error("error in print, row = %d col = %d\n", row, col);
}

void move_cursor_relative(int y, int x) {
    int row = panel_screen_row(y), col = panel_screen_col(x);
    if (window_move(row, col)) return;
    if (screen_output_state.message_pending) print_message(nullptr);
    report_screen_error("error in move_cursor_relative, row = %d col = %d\n", row, col);
}

namespace {

// What the view reads of the player's other state, each in one place.
bool blindness_noticed() { return (player.status_flags & STATUS_BLIND) != 0; }
bool player_can_see() { return !player_blind(); }
bool player_hallucinates() { return player.hallucination_turns > 0; }
// A run without "print self during run" hides the player and the carried light.
bool hiding_self_while_running() { return run_active() && !player_options.print_self_during_run; }
bool highlight_mineral_seams() { return player_options.highlight_mineral_seams; }
void stop_run_on_sector_change() {
    if (player_options.stop_on_sector_change) stop_run();
}

// Doors, staircases, visible traps, rubble and shop entrances stay drawn once seen.
bool is_notable_feature(uint8_t tval) { return tval >= TV_VIS_TRAP && tval <= TV_STORE_DOOR; }

// A door, staircase or the like on the cell is drawn from now on, lit or not.
void remember_notable_feature(map_cell& cell) {
    // Slot 0 means no item, so it is ruled out before the pool is read.
    if (cell.item_slot != 0 && is_notable_feature(item_pool.records[cell.item_slot].tval))
        cell.cell_flags |= CELL_REMEMBERED;
}

int clamp_panel(int value, int limit) {
    if (value < 0) return 0;
    return value > limit ? limit : value;
}

// Panels move by half their size and so overlap: panel_y 1 shows rows 11 to 32, panel_x 1 columns
// 33 to 98.
void set_panel_bounds() {
    map_view.panel_top = 11 * map_view.panel_y;
    map_view.panel_bottom = map_view.panel_top + PANEL_HEIGHT - 1;
    map_view.panel_left = 33 * map_view.panel_x;
    map_view.panel_right = map_view.panel_left + PANEL_WIDTH - 1;
}

void draw_on_panel(int y, int x) { print_map_char(cell_symbol(y, x), y, x); }

} // namespace

// Each way is chosen separately, and only when the cell comes near or past an edge of the panel,
// so small steps in the middle do not scroll. The caller must redraw the map when this returns
// true.
bool adjust_panel(int y, int x, bool force) {
    int new_y = map_view.panel_y;
    int new_x = map_view.panel_x;
    // a level just entered has no panel yet: both ways are placed, whatever bounds are left
    // over from before
    if (map_view.panel_y < 0 || map_view.panel_x < 0) force = true;
    // From panel 0, row 20 is past 21 - 2, and (20 - 5) / 11 = 1 brings up rows 11 to 32.
    if (force || y < map_view.panel_top + 2 || y > map_view.panel_bottom - 2) new_y = clamp_panel((y - 5) / 11, map_view.panel_y_limit);
    if (force || x < map_view.panel_left + 3 || x > map_view.panel_right - 3) new_x = clamp_panel((x - 16) / 33, map_view.panel_x_limit);
    // Near the level's edge the clamp gives the same panel again, and nothing needs redrawing.
    if (new_y == map_view.panel_y && new_x == map_view.panel_x) return false;
    map_view.panel_y = new_y;
    map_view.panel_x = new_x;
    set_panel_bounds();
    stop_run_on_sector_change();
    return true;
}

// The order of the tests sets what hides what: the player's own sign comes before blindness, and a
// visible monster before the test for seen cells, so it shows even on a dark cell.
int cell_symbol(int y, int x) {
    const map_cell& cell = dungeon.map[y][x];
    if (cell.creature_slot == 1 && !hiding_self_while_running()) return '@';
    if (blindness_noticed()) return ' ';
    // The symbol is drawn afresh on each call, so the same cell may look different at the next
    // redraw.
    if (player_hallucinates() && rng_uniform(12) == 1) return rng_uniform(95) + 31;
    if (cell.creature_slot >= FIRST_MONSTER_INDEX && monster_pool.records[cell.creature_slot].visible)
        return monster_kinds[monster_pool.records[cell.creature_slot].kind].symbol;
    if ((cell.cell_flags & CELL_SEEN_BITS) == 0) return ' ';
    // A hidden trap falls through to the floor symbol and so is not given away.
    if (cell.item_slot != 0 && item_pool.records[cell.item_slot].tval != TV_INVIS_TRAP) return item_pool.records[cell.item_slot].tchar;
    if (cell.floor_type <= FLOOR_BLOCKED) return map_view.floor_symbol;
    if (cell.floor_type == FLOOR_GRANITE || cell.floor_type == FLOOR_PERMANENT) return map_view.wall_symbol;
    // Granite and permanent rock are already dealt with, so on a finished level this is magma or
    // quartz.
    return highlight_mineral_seams() ? '%' : map_view.wall_symbol;
}

// The map is read without bounds checks, so the panel limits must keep the panel inside the grid:
// at limit 4 it ends at row 65 and column 197, the last ones.
void draw_map() {
    for (int y = map_view.panel_top; y <= map_view.panel_bottom; ++y) {
        clear_line_from(panel_screen_row(y), PANEL_SCREEN_LEFT);
        for (int x = map_view.panel_left; x <= map_view.panel_right; ++x) {
            int symbol = cell_symbol(y, x);
            // The row has just been cleared, so blanks need no printing.
            if (symbol != ' ') print_map_char(symbol, y, x);
        }
    }
}

void redraw_cell(int y, int x) {
    if (on_panel(y, x)) draw_on_panel(y, x);
}

// Cell (25, 70) gives rows 22 to 32 and columns 66 to 98.
room_block room_block_of(int y, int x) {
    constexpr int block_height = 11;
    constexpr int block_width = 33;
    const int top = (y / block_height) * block_height;
    const int left = (x / block_width) * block_width;
    const int bottom = top + block_height - 1;
    const int right = left + block_width - 1;
    return {top < 0 ? 0 : top, bottom < dungeon.level_height ? bottom : dungeon.level_height - 1, left < 0 ? 0 : left,
            right < dungeon.level_width ? right : dungeon.level_width - 1};
}

void illuminate_room_block(int y, int x) {
    const room_block block = room_block_of(y, x);
    for (int row = block.top; row <= block.bottom; ++row)
        for (int col = block.left; col <= block.right; ++col) {
            map_cell& cell = dungeon.map[row][col];
            // Cells already lit are skipped, and corridors crossing the block stay dark because
            // they lack the room bit.
            if ((cell.cell_flags & CELL_ROOM) == 0 || (cell.cell_flags & CELL_LIT) != 0) continue;
            cell.cell_flags |= CELL_LIT;
            if (cell.floor_type == FLOOR_DARK_ROOM) cell.floor_type = FLOOR_LIT_ROOM;
            remember_notable_feature(cell);
            redraw_cell(row, col);
        }
}

// Takes the light off the old 3 x 3 block, puts it on the new one, then redraws the rectangle
// covering both once, so cells in both blocks do not flicker. Both positions must be at least one
// cell in from the grid's edge, as the neighbours are not checked.
void update_carried_light(int y1, int x1, int y2, int x2) {
    if (!map_view.carried_light_shown) {
        // No light was shown, so there are no old bits to clear.
        if (!hiding_self_while_running()) map_view.carried_light_shown = true;
    } else {
        for (int y = y1 - 1; y <= y1 + 1; ++y)
            for (int x = x1 - 1; x <= x1 + 1; ++x) dungeon.map[y][x].cell_flags &= ~CELL_TEMP_LIT;
        // Once this is off, the loop below sets no temporary light, but walls and features passed
        // are still learned.
        if (hiding_self_while_running()) map_view.carried_light_shown = false;
    }
    for (int y = y2 - 1; y <= y2 + 1; ++y)
        for (int x = x2 - 1; x <= x2 + 1; ++x) {
            map_cell& cell = dungeon.map[y][x];
            if (map_view.carried_light_shown) cell.cell_flags |= CELL_TEMP_LIT;
            if (cell.floor_type < MIN_WALL) {
                remember_notable_feature(cell);
            } else {
                cell.cell_flags |= CELL_LIT; // walls stay known once lit
            }
        }
    const int top = (y1 < y2 ? y1 : y2) - 1;
    const int bottom = (y1 > y2 ? y1 : y2) + 1;
    const int left = (x1 < x2 ? x1 : x2) - 1;
    const int right = (x1 > x2 ? x1 : x2) + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) redraw_cell(y, x);
}

// With no light showing, only the cell left behind can have changed. Otherwise the old light is
// cleared and redrawn once, and the flag turned off so that later steps take the short way.
void update_view_unlit(int y1, int x1, int y2, int x2) {
    if (!map_view.carried_light_shown) {
        if (!hiding_self_while_running()) redraw_cell(y1, x1);
    } else {
        for (int y = y1 - 1; y <= y1 + 1; ++y)
            for (int x = x1 - 1; x <= x1 + 1; ++x) {
                dungeon.map[y][x].cell_flags &= ~CELL_TEMP_LIT;
                redraw_cell(y, x);
            }
        map_view.carried_light_shown = false;
    }
    if (!hiding_self_while_running() && on_panel(y2, x2)) print_map_char('@', y2, x2);
}

void update_view_after_step(int y1, int x1, int y2, int x2) {
    if (player_can_see() && map_view.player_has_light)
        update_carried_light(y1, x1, y2, x2);
    else
        update_view_unlit(y1, x1, y2, x2);
}

// The panel is settled first so that the relighting draws at the right place. Passing the same
// cell as old and new rebuilds the light where the player stands, who must already be placed on
// the level.
void refresh_view() {
    const int y = dungeon.player_row;
    const int x = dungeon.player_col;
    if (adjust_panel(y, x, false)) draw_map();
    update_view_after_step(y, x, y, x);
    light_room_around(y, x);
}

void light_room_around(int y, int x) {
    if (!player_can_see()) return;
    const map_cell& here = dungeon.map[y][x];
    if (here.floor_type == FLOOR_LIT_ROOM) {
        // The lit bit on the player's cell shows that this block has been done; a room reaching
        // into other blocks is lit block by block as the player enters them.
        if ((here.cell_flags & CELL_LIT) == 0) illuminate_room_block(y, x);
        return;
    }
    if ((here.cell_flags & CELL_ROOM) == 0) return;
    // standing in a doorway: light the lit room beside it
    for (int row = y - 1; row <= y + 1; ++row)
        for (int col = x - 1; col <= x + 1; ++col) {
            if (!inside_level(row, col)) continue;
            const map_cell& cell = dungeon.map[row][col];
            // Lighting a block sets the bit on its other cells too, so a second call happens only
            // for a neighbour in another block.
            if (cell.floor_type == FLOOR_LIT_ROOM && (cell.cell_flags & CELL_LIT) == 0)
                illuminate_room_block(row, col);
        }
}

void move_creature_slot(int y1, int x1, int y2, int x2) {
    uint8_t creature = dungeon.map[y1][x1].creature_slot;
    // Clearing before writing keeps the creature in place when both cells are the same.
    dungeon.map[y1][x1].creature_slot = 0;
    dungeon.map[y2][x2].creature_slot = creature;
}

void wall_to_floor(int row, int column) {
    map_cell& cell = dungeon.map[row][column];
    bool room_floor_found = false;
    if (cell.cell_flags & CELL_ROOM) {
        // each row of the block, top to bottom, may give its first room floor; the last wins
        for (int y = row - 1; y <= row + 1; ++y)
            for (int x = column - 1; x <= column + 1; ++x) {
                if (!inside_level(y, x)) continue; // a room wall on the level's edge
                const map_cell& next = dungeon.map[y][x];
                if (next.floor_type != FLOOR_DARK_ROOM && next.floor_type != FLOOR_LIT_ROOM) continue;
                cell.floor_type = next.floor_type;
                // The neighbour's lit bit replaces the cell's own. The centre cell is in the block
                // too and may match itself once it has become room floor, which changes nothing.
                cell.cell_flags = static_cast<uint8_t>((cell.cell_flags & ~CELL_LIT) | (next.cell_flags & CELL_LIT));
                room_floor_found = true;
                break;
            }
    }
    if (!room_floor_found) {
        // A wall keeps its lit bit once seen; left on, it would show the new corridor floor
        // permanently.
        cell.cell_flags &= static_cast<uint8_t>(~CELL_LIT);
        cell.floor_type = FLOOR_CORRIDOR;
    }
    // From here the cell is drawn only if one of the two light bits is set.
    cell.cell_flags &= static_cast<uint8_t>(~CELL_REMEMBERED);
    bool on_panel = row >= map_view.panel_top && row <= map_view.panel_bottom && column >= map_view.panel_left && column <= map_view.panel_right;
    // The flags are tested after the change, and the item must already be in the cell when this
    // function is called, or no message appears.
    if (on_panel && (cell.cell_flags & (CELL_LIT | CELL_TEMP_LIT)) && cell.item_slot != 0)
        print_message("You have found something!");
    redraw_cell(row, column);
}
