#include "magic/detection.h"

#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "items/identification.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

// Calls visit(y, x, item) for each cell of the panel holding an item.
template <class Visit>
void items_on_panel(Visit visit) {
    for (int y = map_view.panel_top; y <= map_view.panel_bottom; ++y)
        for (int x = map_view.panel_left; x <= map_view.panel_right; ++x) {
            if (!inside_level(y, x) || dungeon.map[y][x].item_slot == 0) continue;
            visit(y, x, item_pool.records[dungeon.map[y][x].item_slot]);
        }
}

// Marks the unseen items of the panel that pass the test; true when any was.
template <class Test>
bool mark_unseen_items(Test test) {
    bool found = false;
    items_on_panel([&](int y, int x, const item_record& item) {
        map_cell& cell = dungeon.map[y][x];
        if (!test(item) || (cell.cell_flags & CELL_SEEN_BITS) != 0) return;
        cell.cell_flags |= CELL_REMEMBERED;
        redraw_cell(y, x);
        found = true;
    });
    return found;
}

// The monsters on the panel of the kinds that pass the test are shown until the player has
// seen them: true, with the message, when any were.
template <class Test>
bool show_monsters(Test test, const char* message) {
    bool found = false;
    for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i) {
        monster_record& m = monster_pool.records[i];
        if (m.hp < 0 || !on_panel(m.row, m.col) || !test(monster_kinds[m.kind])) continue;
        m.visible = 1;
        print_map_char(monster_kinds[m.kind].symbol, m.row, m.col);
        found = true;
    }
    if (!found) return false;
    print_message(message);
    print_message(nullptr); // the "-more-" holds them on the screen
    update_all_monsters();  // and then only those really in view stay
    return true;
}

bool is_invisible(const monster_kind& k) { return (k.move_flags & MOVE_INVISIBLE) != 0; }

} // namespace

bool sense_treasure() {
    return mark_unseen_items([](const item_record& item) { return item.tval == TV_GOLD; });
}

bool sense_objects() {
    // the categories below gold: everything that can be carried
    return mark_unseen_items([](const item_record& item) { return item.tval < TV_GOLD; });
}

bool sense_traps() {
    bool found = false;
    items_on_panel([&found](int y, int x, item_record& item) {
        if (item.tval == TV_INVIS_TRAP) {
            dungeon.map[y][x].cell_flags |= CELL_REMEMBERED;
            reveal_trap(y, x);
            found = true;
        } else if (item.tval == TV_CHEST) {
            mark_fully_known(item);
        }
    });
    return found;
}

bool sense_doors_and_stairs() {
    bool found = false;
    items_on_panel([&found](int y, int x, const item_record& item) {
        map_cell& cell = dungeon.map[y][x];
        if (item.tval == TV_UP_STAIR || item.tval == TV_DOWN_STAIR) {
            if (cell.cell_flags & CELL_REMEMBERED) return;
            cell.cell_flags |= CELL_REMEMBERED;
            redraw_cell(y, x);
            found = true;
        } else if (item.tval == TV_SECRET_DOOR) {
            cell.cell_flags |= CELL_REMEMBERED;
            reveal_trap(y, x);
            found = true;
        }
    });
    return found;
}

bool sense_invisible() {
    return show_monsters(is_invisible, "You sense the presence of invisible creatures!");
}

bool sense_monsters() {
    return show_monsters([](const monster_kind& k) { return !is_invisible(k); }, "You sense the presence of monsters!");
}

bool sense_evil() {
    return show_monsters([](const monster_kind& k) { return (k.defense_flags & DEFENSE_EVIL) != 0; },
                         "You sense the presence of evil!");
}
