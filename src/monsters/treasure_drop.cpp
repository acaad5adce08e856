/*
 * Scatters treasure on the floor around a spot and tells the caller what of it the player could
 * see. on_monster_killed turns the treasure flags into a type and a count, drop_treasure looks for
 * a cell for each drop and asks drops_object what it will be, and the sum of what was seen comes
 * back packed into flag bits. A winning kill is marked here too, after its treasure has fallen.
 */
#include "monsters/treasure_drop.h"

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "items/item_creation.h"
#include "player/character_state.h"
#include "player/status_display.h"

namespace {

// Treasure types: 1 objects, 2 gold, 4 small objects, added together.
constexpr int TYPE_OBJECTS = 1;
constexpr int TYPE_GOLD = 2;
constexpr int TYPE_SMALL = 4;

constexpr int GOLD_SEEN = 256;

// Objects only for types 1 and 5; a coin toss for each drop of types 3 and 7; gold otherwise.
bool drops_object(int type) {
    if (type == TYPE_OBJECTS || type == (TYPE_OBJECTS | TYPE_SMALL)) return true;
    if (type == (TYPE_OBJECTS | TYPE_GOLD) || type == (TYPE_OBJECTS | TYPE_GOLD | TYPE_SMALL))
        return rng_uniform(100) < 50;
    // Types 4 and 6 end here too: the small bit yields gold unless the objects bit is set with it.
    return false;
}

} // namespace

int drop_treasure(int row, int column, int count, int type) {
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        // Up to 21 random cells are tried; when none of them fits, this drop is lost and the next
        // one begins.
        for (int tries = 0; tries <= 20; ++tries) {
            int y = row - 3 + rng_uniform(5);
            int x = column - 3 + rng_uniform(5);
            if (!inside_interior(y, x) || !in_line_of_sight(row, column, y, x)) continue;
            map_cell& cell = dungeon.map[y][x];
            if (cell.floor_type > MAX_PASSABLE_FLOOR || cell.item_slot != 0) continue;
            bool object = drops_object(type);
            if (object) {
                put_random_item(y, x, (type & TYPE_SMALL) != 0);
            } else {
                put_gold(y, x);
            }
            redraw_cell(y, x);
            if (cell.cell_flags & (CELL_LIT | CELL_TEMP_LIT | CELL_REMEMBERED)) seen += object ? 1 : GOLD_SEEN;
            break;
        }
    }
    return seen;
}

uint32_t on_monster_killed(int row, int column, uint32_t flags) {
    int type = 0;
    if (flags & TREASURE_OBJECTS) type += TYPE_OBJECTS;
    if (flags & TREASURE_GOLD) type += TYPE_GOLD;
    if (flags & TREASURE_SMALL_OBJECTS) type += TYPE_SMALL;

    int count = 0;
    if ((flags & TREASURE_DROP_60) && rng_uniform(100) < 60) count += 1;
    if ((flags & TREASURE_DROP_90) && rng_uniform(100) < 90) count += 1;
    if (flags & TREASURE_DROP_1D2) count += rng_uniform(2);
    if (flags & TREASURE_DROP_2D2) count += rng_dice(2, 2);
    if (flags & TREASURE_DROP_4D2) count += rng_dice(4, 2);
    int seen = count > 0 ? drop_treasure(row, column, count, type) : 0;

    if ((flags & MONSTER_WINS_GAME) && !character.dead) {
        character.game_won = 1;
        show_mode();
        print_message("*** CONGRATULATIONS *** You have won the game.");
        print_message("You cannot save this game, but you may retire when ready.");
    }

    if (seen == 0) return 0;
    uint32_t result = 0;
    // Two objects and one pile of gold give a seen of 258: 258 % 256 is 2, 258 / 256 is 1, and
    // their sum 3 goes into the bits from 26 up.
    int objects = seen % GOLD_SEEN;
    int gold = seen / GOLD_SEEN;
    if (objects > 0) result |= TREASURE_OBJECTS | (flags & TREASURE_SMALL_OBJECTS);
    if (gold > 0) result |= TREASURE_GOLD;
    result |= static_cast<uint32_t>((objects + gold) & 0x1f) << 26;
    return result;
}
