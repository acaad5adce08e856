/*
 * Builds known games for the save tests and takes save files apart and puts them together again.
 * One helper sets up a small character on a generated level, a second crowds that same global
 * state with data, so the second depends on the first having run. On the file side, stored bytes
 * are read raw, unchained into values, and can then be decoded into a separate image or chained
 * and written back. A restore runs through a wrapper that turns a program exit into a result the
 * test can check.
 */
#include "persist/save_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "console/message_line.h"
#include "data/class_table.h"
#include "data/item_kinds.h"
#include "data/race_table.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "equipment_support.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_creation.h"
#include "items/item_pool.h"
#include "items/starting_kit.h"
#include "levels/level_generator.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/option_word.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "persist/save_stream.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "player/status_display.h"
#include "stores/store_stock.h"

// The seed is set before anything can draw, so the level depends on the seed and not on earlier
// draws.
void make_saved_character(int depth, uint32_t seed) {
    rng_set_seed(seed);
    init_stores();
    std::strcpy(player.character_name, "Saviour");
    player.is_male = 1;
    player.race_index = 0;
    player.class_index = 0;
    player.hit_die = static_cast<uint8_t>(race_table[0].hit_die + class_table[0].hit_die);
    player.experience_factor = static_cast<uint8_t>(race_table[0].experience_factor + class_table[0].experience_factor);
    player.level = 1;
    player.max_experience = player.experience = 5;
    player.gold = 1234;
    player.max_hit_points = 30;
    player.current_hit_points = 25;
    player.satiation = 5000;
    player.digestion_rate = 2;
    player.search_frequency = 40;
    // Each stat gets its own value, 10 for the first, 11 for the next, so two stats swapped in the
    // file would show up.
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        player.max_stats[stat] = static_cast<uint8_t>(10 + stat);
        player.current_stats[stat] = static_cast<uint8_t>(10 + stat);
        player.effective_stats[stat] = static_cast<uint8_t>(10 + stat);
    }
    std::strcpy(player.background_lines[0], "You are the only child of a saver.");
    for (int level = 0; level < MAX_PLAYER_LEVEL; ++level)
        player.level_hit_points[level] = static_cast<uint16_t>(10 + 5 * level);
    give_starting_kit();
    item_record torch = make(KIND_SHOP_TORCH);
    torch.p1 = 4000;
    wear_new_item(torch);
    character.birth_time = 777777;
    // Without this write_save_file refuses to save.
    character.exists = 1;
    turn_state.game_turn = 500;
    // generate_level takes no depth, so the level number must be in place before the call.
    dungeon.level = static_cast<int16_t>(depth);
    generate_level();
    dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot = 1; // as the turn loop puts the player there
}

void fill_the_game() {
    // Kind 3 gets 3 kills, flags 0x33 and a blow count of 3; kind 0 gets only zeros. The casts cut
    // larger values to the field's width.
    for (int k = 0; k < MONSTER_KIND_COUNT; k += 3) {
        monster_memory[k].kill_count = static_cast<uint16_t>(k);
        monster_memory[k].learnt_move_flags = 0x11u * static_cast<uint32_t>(k);
        monster_memory[k].blow_counts[2] = static_cast<uint8_t>(k);
    }
    monster_memory[1].wake_count = 9; // alone it is not worth a line
    for (int i = 0; i < 30; ++i) {
        char text[40];
        std::snprintf(text, sizeof text, "Message number %d of the game.", i);
        print_message(text);
    }
    print_message(nullptr);
    // a full pack of light things of many kinds
    for (int kind = 0; pack.count < MAX_PACK_SLOTS && kind < DUNGEON_ITEM_KIND_COUNT; kind += 7) {
        item_record item;
        copy_item_kind(item, kind);
        if (item.tval == TV_NOTHING || item.tval >= TV_GOLD || item.weight > 50) continue;
        std::snprintf(item.inscription, sizeof item.inscription, "%s", kind % 2 ? "twelve chars" : "");
        carry_item(item);
    }
    // the shops make their stock on a scratch pool record, so they trade before the pool fills
    for (int i = 0; i < 20; ++i) restock_stores();
    // items on every free floor cell until the pool is full
    for (int y = 1; y < dungeon.level_height - 1 && item_pool.count < MAX_ITEM_POOL; ++y)
        for (int x = 1; x < dungeon.level_width - 1 && item_pool.count < MAX_ITEM_POOL; ++x) {
            map_cell& cell = dungeon.map[y][x];
            // The player's own cell is passed over too, because its creature_slot was set when the
            // character was made.
            if (cell.item_slot != 0 || cell.creature_slot != 0 || !is_passable_floor(cell.floor_type)) continue;
            // Neighbours differ in kind: row 1, column 1 asks for kind 8 and column 2 for kind 9,
            // wrapping round at the number of kinds.
            place_new_item(y, x, (y * 7 + x) % DUNGEON_ITEM_KIND_COUNT);
        }
    // monsters on every other free floor cell until the pool is full
    for (int y = 1; y < dungeon.level_height - 1 && monster_pool.free_index < MONSTER_POOL_SIZE; ++y)
        for (int x = 1 + y % 2; x < dungeon.level_width - 1 && monster_pool.free_index < MONSTER_POOL_SIZE; x += 2) {
            // Odd rows start at column 2 and even rows at column 1, so x + y is odd on each cell
            // visited, as on one colour of a chessboard. The last argument below is therefore true
            // for sums such as 3, 9 and 15. Cells holding an item still qualify.
            const map_cell& cell = dungeon.map[y][x];
            if (cell.creature_slot == 0 && is_passable_floor(cell.floor_type))
                put_monster(y, x, random_monster_kind(dungeon.level), (x + y) % 3 == 0);
        }
    check_pack_weight(); // as the turn loop does when the load has changed
}

// Moves the map panel and redraws, so it changes the view as well as reading it. Row 0 is left
// out, so text there cannot make two screens differ.
std::string game_screen() {
    map_view.panel_top = map_view.panel_bottom = map_view.panel_left = map_view.panel_right = 0; // placed afresh, as on a new level
    print_message(nullptr);
    clear_screen_all();
    show_status_area();
    enter_level();
    std::string text;
    for (int row = 1; row < 24; ++row) text += screen_row(row) + "\n";
    return text;
}

// A file that cannot be opened gives an empty vector, which the tests take as "nothing was
// written".
std::vector<uint8_t> stored_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> value_bytes(std::vector<uint8_t> stored) {
    unchain_save_bytes(stored.data(), stored.size());
    return stored;
}

// Undoes value_bytes. It must run front to back, since each byte is mixed with the already chained
// byte before it, the first one with the last header byte. With 0x10 there, values 0xFF 0xFF
// become 0xEF 0x10.
std::vector<uint8_t> chained(std::vector<uint8_t> values) {
    for (size_t i = SAVE_HEADER_SIZE; i < values.size(); ++i) values[i] = static_cast<uint8_t>(values[i] ^ values[i - 1]);
    return values;
}

void write_stored_bytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// When the restore ends the program, the exit arrives as an exception and only exit_status is set
// from it; otherwise that field keeps its default, which the tests expect to be -1.
restore_outcome run_restore() {
    restore_outcome outcome;
    try {
        outcome.alive = restore_game(outcome.new_level_needed);
    } catch (const platform_exit_event& e) {
        outcome.exit_status = e.status;
    }
    return outcome;
}

std::unique_ptr<saved_game> decoded_image(const std::string& name) {
    std::vector<uint8_t> values = value_bytes(stored_bytes(name));
    // Also keeps the size subtraction below from wrapping round on a short or missing file.
    if (values.size() < SAVE_HEADER_SIZE) return nullptr;
    const save_version version{values[0], values[1], values[2]};
    save_decoder in(values.data() + SAVE_HEADER_SIZE, values.size() - SAVE_HEADER_SIZE);
    auto image = std::make_unique<saved_game>();
    if (decode_saved_memory(in, version, *image) != nullptr) return nullptr;
    // The options are read only after the first decode has filled them, and the dead flag then
    // tells the level decoder what to expect.
    const bool dead = (image->options & OPTION_CHARACTER_DEAD) != 0;
    if (decode_saved_character(in, version, *image) != nullptr) return nullptr;
    // Bytes left over after the level count as a failure, just like a decoder's error message.
    if (decode_saved_level(in, version, *image, !dead) != nullptr || !in.at_end()) return nullptr;
    return image;
}
