#include "actions/looking.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_recall.h"

namespace {

// Slopes are 20000 times the side steps per axis step: the diagonal, and half of it.
constexpr int DIAGONAL = 20000;
constexpr int HALF_DIAGONAL = 10000;
// The scan reaches this many steps along its axis and to its side at most.
constexpr int MAX_LOOK_STEPS = 20;

// The state of one look command.
int look_pass;        // 0: monsters and objects; 1: the mineral veins
int look_seen_count;  // squares at which something was shown
bool look_quiet;      // the square lies on the boundary of a scan that reports it already

// The scan's frame: the map step along its axis and the step to its side.
struct scan_frame {
    int axis_row, axis_col;
    int side_row, side_col;
};
scan_frame frame;

// Compass steps a scan is built from.
struct step {
    int row, col;
};
constexpr step SOUTH{1, 0}, NORTH{-1, 0}, EAST{0, 1}, WEST{0, -1};

struct scan {
    step axis, side;
    int y, from, to; // the first look_cone of the scan
};

// The scans of each direction, in order. A straight direction looks half a step to either
// side for each step along it, a diagonal between half and a whole step round its diagonal,
// and all around is the whole circle: eight cones whose shared edges are each reported by
// one of them only.
struct direction_scans {
    int count;
    scan scans[8];
};
const direction_scans scans_by_direction[10] = {
    {0, {}},
    /* 1 */ {2, {{SOUTH, WEST, 1, DIAGONAL, HALF_DIAGONAL}, {WEST, SOUTH, 1, DIAGONAL - 1, HALF_DIAGONAL}}},
    /* 2 */ {2, {{SOUTH, EAST, 0, HALF_DIAGONAL, 1}, {SOUTH, WEST, 0, HALF_DIAGONAL, 2}}},
    /* 3 */ {2, {{EAST, SOUTH, 1, DIAGONAL, HALF_DIAGONAL}, {SOUTH, EAST, 1, DIAGONAL - 1, HALF_DIAGONAL}}},
    /* 4 */ {2, {{WEST, SOUTH, 0, HALF_DIAGONAL, 1}, {WEST, NORTH, 0, HALF_DIAGONAL, 2}}},
    /* 5 */ {8, {{SOUTH, EAST, 0, DIAGONAL - 1, 1}, {SOUTH, WEST, 0, DIAGONAL, 2},
                 {WEST, SOUTH, 0, DIAGONAL - 1, 1}, {WEST, NORTH, 0, DIAGONAL, 2},
                 {EAST, NORTH, 0, DIAGONAL - 1, 1}, {EAST, SOUTH, 0, DIAGONAL, 2},
                 {NORTH, WEST, 0, DIAGONAL - 1, 1}, {NORTH, EAST, 0, DIAGONAL, 2}}},
    /* 6 */ {2, {{EAST, NORTH, 0, HALF_DIAGONAL, 1}, {EAST, SOUTH, 0, HALF_DIAGONAL, 2}}},
    /* 7 */ {2, {{WEST, NORTH, 1, DIAGONAL, HALF_DIAGONAL}, {NORTH, WEST, 1, DIAGONAL - 1, HALF_DIAGONAL}}},
    /* 8 */ {2, {{NORTH, WEST, 0, HALF_DIAGONAL, 1}, {NORTH, EAST, 0, HALF_DIAGONAL, 2}}},
    /* 9 */ {2, {{NORTH, EAST, 1, DIAGONAL, HALF_DIAGONAL}, {EAST, NORTH, 1, DIAGONAL - 1, HALF_DIAGONAL}}},
};

// Runs the scans of the direction; true when one was ended with escape.
bool run_scans(int direction) {
    const direction_scans& d = scans_by_direction[direction];
    for (int n = 0; n < d.count; ++n) {
        const scan& s = d.scans[n];
        frame = {s.axis.row, s.axis.col, s.side.row, s.side.col};
        if (look_cone(s.y, s.from, s.to)) return true;
    }
    return false;
}

// Puts the text on the message line and the cursor on the square, and waits for a key.
int show_and_wait(const char* text, int row, int col) {
    show_at(text, 0, 0);
    move_cursor_relative(row, col);
    return read_key();
}

const char* rock_words(uint8_t floor_type) {
    switch (floor_type) {
    case FLOOR_MAGMA: return "some dark rock";
    case FLOOR_QUARTZ: return "a quartz vein";
    default: return nullptr;
    }
}

} // namespace

void look_command() {
    if (player.blind_turns > 0) {
        print_message("You can't see a damn thing!");
        return;
    }
    if (player.hallucination_turns > 0) {
        print_message("You can't believe what you are seeing! It's like a dream!");
        return;
    }
    int direction = 0;
    if (!get_look_direction(direction)) return;
    look_pass = 0;
    look_seen_count = 0;
    look_quiet = false;
    bool transparent = false;
    // what lies under the player first; escape there ends the look without a word
    if (look_see(0, 0, transparent)) return;
    for (;;) {
        if (run_scans(direction)) {
            print_message("--Aborting look--");
            return;
        }
        if (!player_options.highlight_mineral_seams || look_pass != 0) break;
        look_pass = 1;
    }
    const bool around = direction == 5;
    if (look_seen_count > 0)
        print_message(around ? "That's all you see." : "That's all you see in that direction.");
    else
        print_message(around ? "You see nothing of interest." : "You see nothing of interest in that direction.");
}

bool look_cone(int y, int from, int to) {
    bool transparent = false;
    while (from > to && y <= MAX_LOOK_STEPS) {
        const int d = DIAGONAL * y;
        int x = (d - HALF_DIAGONAL) / from + 1;
        if (x < 1) x = 1;
        int m = (d + HALF_DIAGONAL - 1) / to;
        if (m > MAX_LOOK_STEPS) m = MAX_LOOK_STEPS;
        if (m < x) return false;
        // the axis of a second cone and a diagonal from a cone that does not own it are
        // reported by their neighbours
        look_quiet = (y == 0 && to > 1) || (y == x && from < DIAGONAL);
        if (look_see(x, y, transparent)) return true;
        if (y == x) look_quiet = false;
        for (;;) {
            if (!transparent) {
                // what lies beyond the square is seen past its edge, a row further out
                if (look_cone(y + 1, from, (d + HALF_DIAGONAL) / x)) return true;
                do {
                    if (x == m) return false;
                    from = (d - HALF_DIAGONAL) / x;
                    if (from <= to) return false;
                    x += 1;
                    if (look_see(x, y, transparent)) return true;
                } while (!transparent);
            }
            if (x == m) {
                y += 1;
                break;
            }
            x += 1;
            if (look_see(x, y, transparent)) return true;
        }
    }
    return false;
}

bool look_see(int x, int y, bool& transparent) {
    char text[DESCRIPTION_SIZE + 40];
    if (!(0 <= y && y <= x)) {
        std::snprintf(text, sizeof text, "Illegal call to look_see(%d, %d)", x, y);
        print_message(text);
    }
    const char* prefix = x == 0 && y == 0 ? "You are on" : "You see";
    const int row = dungeon.player_row + x * frame.axis_row + y * frame.side_row;
    const int col = dungeon.player_col + x * frame.axis_col + y * frame.side_col;
    transparent = false;
    if (!on_panel(row, col)) return false;
    const map_cell& cell = dungeon.map[row][col];
    transparent = cell.floor_type <= MAX_OPEN_FLOOR;
    if (look_quiet) return false;

    bool shown = false;
    int key = 0;
    if (look_pass == 0 && cell.creature_slot >= FIRST_MONSTER_INDEX && monster_pool.records[cell.creature_slot].visible) {
        const int kind = monster_pool.records[cell.creature_slot].kind;
        const char* name = monster_kinds[kind].name;
        std::snprintf(text, sizeof text, "%s %s %s. [(r)ecall]", prefix, is_vowel_char(name[0]) ? "an" : "a", name);
        key = show_and_wait(text, row, col);
        if (key == 'r' || key == 'R') {
            screen_to_save_area();
            key = show_monster_recall(kind);
            screen_from_save_area();
        }
        shown = true;
        prefix = "It is on";
    }
    if (cell.cell_flags & CELL_SEEN_BITS) {
        // a secret door is seen as the granite it looks like
        bool granite = cell.item_slot != 0 && item_pool.records[cell.item_slot].tval == TV_SECRET_DOOR;
        if (!granite && cell.item_slot != 0 && look_pass == 0 && item_pool.records[cell.item_slot].tval != TV_INVIS_TRAP) {
            char name[DESCRIPTION_SIZE];
            objdes(name, item_pool.records[cell.item_slot], true);
            std::snprintf(text, sizeof text, "%s %s ---pause---", prefix, name);
            key = show_and_wait(text, row, col);
            shown = true;
            prefix = "It is in";
        }
        if (!granite && look_pass == 0 && !shown) return false;
        granite = granite || cell.floor_type == FLOOR_GRANITE || cell.floor_type == FLOOR_PERMANENT;
        // plain granite is named only as what something shown lies in
        const char* rock = granite ? (shown ? "a granite wall" : nullptr) : rock_words(cell.floor_type);
        if (rock != nullptr) {
            std::snprintf(text, sizeof text, "%s %s ---pause---", prefix, rock);
            key = show_and_wait(text, row, col);
            shown = true;
        }
    }
    if (!shown) return false;
    look_seen_count += 1;
    return key == KEY_CODE_ESCAPE;
}
