/*
 * Builds the small worlds that the action tests play on: a map from rows of characters, a living
 * level-1 character, and helpers that type commands and search the messages. draw_level fills the
 * whole map with rock and then carves the drawing into it, calling place_item for doors, stairs
 * and other objects. enter_drawn_level draws and then enters the level, so the character must
 * exist before it is called; the fixtures' SetUp and start_over see to that. All of it works on
 * the game's global state, which start_over resets between the cases of a table.
 */
#include "actions/play_level.h"

#include <cstring>

#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "player/character_state.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "data/item_kinds.h"
#include "equipment_support.h"

int place_item(int y, int x, int kind, uint8_t floor) {
    int slot = new_item_slot();
    copy_item_kind(item_pool.records[slot], kind);
    // The cell's slot number is simply overwritten. Remove an item already lying there first, or
    // its record stays in the pool with no cell pointing to it.
    dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
    dungeon.map[y][x].floor_type = floor;
    return slot;
}

void draw_level(std::initializer_list<const char*> rows, int top, int left) {
    dungeon.level_height = MAX_LEVEL_HEIGHT;
    dungeon.level_width = MAX_LEVEL_WIDTH;
    map_view.panel_y_limit = 4;
    map_view.panel_x_limit = 4;
    // as a generated level starts: no panel yet, so that entering the level chooses one
    map_view.panel_top = map_view.panel_bottom = map_view.panel_left = map_view.panel_right = 0;
    for (int y = 0; y < dungeon.level_height; y++) {
        for (int x = 0; x < dungeon.level_width; x++) {
            // The outermost ring is permanent rock and the inside granite, so every drawing is
            // closed off by rock that differs from the diggable kind.
            bool edge = y == 0 || x == 0 || y == dungeon.level_height - 1 || x == dungeon.level_width - 1;
            dungeon.map[y][x] = map_cell{0, 0, edge ? FLOOR_PERMANENT : FLOOR_GRANITE, 0};
        }
    }
    int y = top;
    for (const char* row : rows) {
        for (int x = left; *row != 0; row++, x++) {
            // A reference into the map, so the '^' case below sees the slot number that place_item
            // has just written to the same cell.
            map_cell& cell = dungeon.map[y][x];
            switch (*row) {
            case '%': cell.floor_type = FLOOR_MAGMA; break;
            case 'Q': cell.floor_type = FLOOR_QUARTZ; break;
            case 'X': cell.floor_type = FLOOR_PERMANENT; break;
            case 'S': place_item(y, x, KIND_SECRET_DOOR, FLOOR_BLOCKED); break;
            case '.': cell.floor_type = FLOOR_CORRIDOR; break;
            case 'r': cell.floor_type = FLOOR_DARK_ROOM; cell.cell_flags = CELL_ROOM; break;
            case 'R': cell.floor_type = FLOOR_LIT_ROOM; cell.cell_flags = CELL_ROOM; break;
            case '@':
                cell.floor_type = FLOOR_CORRIDOR;
                // The last '@' wins. Without one the position stays as it was, and
                // enter_drawn_level's check relies on that being negative on a fresh game.
                dungeon.player_row = static_cast<int16_t>(y);
                dungeon.player_col = static_cast<int16_t>(x);
                break;
            case '+': place_item(y, x, KIND_CLOSED_DOOR, FLOOR_BLOCKED); break;
            case ':': place_item(y, x, KIND_RUBBLE, FLOOR_BLOCKED); break;
            case '\'': place_item(y, x, KIND_OPEN_DOOR, FLOOR_CORRIDOR); break;
            case '>': place_item(y, x, KIND_DOWN_STAIR, FLOOR_CORRIDOR); break;
            case '<': place_item(y, x, KIND_UP_STAIR, FLOOR_CORRIDOR); break;
            // The trap is made visible on its own pool record; the row of item_kinds stays as it
            // is for other traps.
            case '^': place_item(y, x, KIND_FIRST_TRAP, FLOOR_CORRIDOR); item_pool.records[cell.item_slot].tval = TV_VIS_TRAP; break;
            case '~': place_item(y, x, KIND_SHOP_TORCH, FLOOR_CORRIDOR); break;
            case '1': case '2': case '3': case '4': case '5': case '6':
                // '1' adds 0 and '6' adds 5, so the six store doors must be consecutive rows of
                // item_kinds.
                place_item(y, x, KIND_FIRST_STORE_DOOR + (*row - '1'), FLOOR_CORRIDOR);
                break;
            default: break; // granite
            }
        }
        y++;
    }
}

void give_test_character() {
    character.exists = 1;
    turn_state.game_turn = 0;
    dungeon.level = 1;
    player.level = 1;
    player.experience_factor = 100;
    player.max_hit_points = 20;
    player.current_hit_points = 20;
    // rolled hit points to match: 20 at level 1 and 10 more a level
    for (int level = 1; level <= MAX_PLAYER_LEVEL; level++)
        player.level_hit_points[level - 1] = static_cast<uint16_t>(10 + 10 * level);
    player.satiation = 5000;
    // The rest tests compare against this 2: resting lowers it to 1.
    player.digestion_rate = 2;
    player.search_frequency = 40;
    // Maximum, current and effective values start equal, so no stat looks drained or raised. A
    // test that takes away a bonus can expect 10 again.
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        player.max_stats[stat] = 10;
        player.current_stats[stat] = 10;
        player.effective_stats[stat] = 10;
    }
    item_record torch = make(KIND_SHOP_TORCH);
    torch.p1 = 4000;
    wear_new_item(torch);
}

void start_over() {
    // The reset must come first, since it would wipe a character made before it. The level is not
    // drawn here, and a test that needs certain random draws must seed the generator itself
    // afterwards.
    reset_game_state();
    screen_setup();
    give_test_character();
}

void enter_drawn_level(std::initializer_list<const char*> rows, int top, int left) {
    draw_level(rows, top, left);
    // ASSERT returns from this function only. The test goes on with a failure recorded and the
    // level not entered.
    ASSERT_GE(dungeon.player_row, 0) << "a drawn level needs an @ for the player";
    enter_level();
}

void play_test::SetUp() {
    game_test::SetUp();
    give_test_character();
}

void small_room_test::SetUp() {
    play_test::SetUp();
    rng_set_seed(1234);
    enter_drawn_level(small_lit_room);
    // The room covers rows 10 to 14 and columns 10 to 18. The light is added with |= so that the
    // CELL_ROOM flag from the drawing survives.
    for (int y = 10; y <= 14; ++y)
        for (int x = 10; x <= 18; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
}

int small_room_test::monster_east(int kind) {
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(put_monster(dungeon.player_row, dungeon.player_col + 1, kind, false));
    update_all_monsters();
    // The newest monster takes the last used place, one before free_index. This holds only as long
    // as the update above adds or removes no monster.
    return monster_pool.free_index - 1;
}

void typed_command(const std::string& keys) {
    type_keys(keys);
    // Cleared just before the command, so that the value a test reads afterwards belongs to this
    // command alone.
    command_state.no_time_taken = 0;
    screen_output_state.message_pending = 0; // as the turn loop leaves it before a command
    dispatch_command(read_command());
}

int message_count(const std::string& text) {
    int n = 0;
    for (const auto& slot : message_line_state.message_history) {
        // Any part of a message matches, and a slot counts once however often the text occurs in
        // it.
        if (std::strstr(slot, text.c_str()) != nullptr) n++;
    }
    return n;
}

bool message_seen(const std::string& text) { return message_count(text) > 0; }

int item_kind_named(const char* name, int tval) {
    // A negative tval accepts any category. A name shared by several categories then gives its
    // first row, so give the tval where that matters.
    for (int i = 0; i < ITEM_KIND_COUNT; ++i)
        if (std::strcmp(item_kinds[i].name, name) == 0 && (tval < 0 || item_kinds[i].tval == tval)) return i;
    ADD_FAILURE() << "no item kind " << name;
    return KIND_NOTHING;
}
