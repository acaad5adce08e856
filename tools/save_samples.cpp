// Writes real save files, and a score file, into a folder: the corpus the fuzz targets start
// from (tools/fuzz/corpus), and files to look at.
//
//   save_samples FOLDER
//
// town.sav    a new human warrior in the town
// deep.sav    the same at 350 feet, the pack full, the level holding all the items and
//             monsters it has room for
// spirit.sav  the same character dead: monster memory and options only
// old-5.1.sav the town character in the layout of version 5.1.0, the shops after the level
// scores      a score list of a few entries
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "items/starting_kit.h"
#include "levels/level_generator.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "persist/score_file.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/character_creation.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "stores/store_stock.h"

namespace {

void type(const char* keys) {
    for (const char* k = keys; *k != 0; ++k) headless_push_key(static_cast<unsigned char>(*k));
}

// A character as start-up makes one, from the creation screens.
void make_character() {
    type("am\x1b" "aSampler\r ");
    run_character_creation();
    character.birth_time = 1'700'000'000;
    give_starting_kit();
    player.satiation = 7500;
    player.digestion_rate = 2;
    character.exists = 1;
    turn_state.game_turn = 1;
}

void go_to(int depth) {
    dungeon.level = static_cast<int16_t>(depth);
    generate_level();
    enter_level();
}

// The pack, the level's item pool and its monster pool as full as they go.
void fill_everything() {
    for (int kind = 0; pack.count < MAX_PACK_SLOTS && kind < DUNGEON_ITEM_KIND_COUNT; kind += 11) {
        item_record item;
        copy_item_kind(item, kind);
        if (item.tval != TV_NOTHING && item.tval < TV_GOLD && item.weight <= 50) carry_item(item);
    }
    check_pack_weight();
    for (int i = 0; i < 10; ++i) restock_stores();
    for (int y = 1; y < dungeon.level_height - 1 && item_pool.count < MAX_ITEM_POOL; ++y)
        for (int x = 1; x < dungeon.level_width - 1 && item_pool.count < MAX_ITEM_POOL; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            if (cell.item_slot == 0 && cell.creature_slot == 0 && is_passable_floor(cell.floor_type))
                place_new_item(y, x, (y * 13 + x) % DUNGEON_ITEM_KIND_COUNT);
        }
    for (int y = 1; y < dungeon.level_height - 1 && monster_pool.free_index < MONSTER_POOL_SIZE; ++y)
        for (int x = 1 + y % 2; x < dungeon.level_width - 1 && monster_pool.free_index < MONSTER_POOL_SIZE; x += 2) {
            const map_cell& cell = dungeon.map[y][x];
            if (cell.creature_slot == 0 && is_passable_floor(cell.floor_type))
                put_monster(y, x, random_monster_kind(dungeon.level), (x + y) % 2 == 0);
        }
    for (int k = 0; k < MONSTER_KIND_COUNT; k += 5) monster_memory[k].kill_count = static_cast<uint16_t>(k + 1);
}

bool save_as(const std::string& path) {
    std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", path.c_str());
    save_file_state.game_saved = 0;
    if (turn_state.game_turn < 0) turn_state.game_turn = 1;
    if (write_save_file()) return true;
    std::fprintf(stderr, "save_samples: cannot write %s\n", path.c_str());
    return false;
}

// The game as a file of an older version would hold it.
bool save_old_layout(const std::string& path) {
    auto image = std::make_unique<saved_game>();
    gather_saved_game(*image);
    image->save_time = static_cast<uint32_t>(platform_time_seconds());
    std::vector<uint8_t> bytes = encode_saved_game(*image, 0x41, save_version{5, 1, 0});
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool written = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f != nullptr) written = std::fclose(f) == 0 && written;
    if (!written) std::fprintf(stderr, "save_samples: cannot write %s\n", path.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_samples FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    headless_clock_seconds = 1'700'000'000; // the day the samples were saved
    rng_set_seed(20240601);
    init_stores();
    make_character();
    go_to(0);
    bool written = save_as(folder + "/town.sav") && save_old_layout(folder + "/old-5.1.sav");
    go_to(7);
    fill_everything();
    written = save_as(folder + "/deep.sav") && written;
    char reason[128];
    set_death_cause("(saved)");
    insert_score_record((folder + "/scores").c_str(), current_score_record(), reason, sizeof reason);
    kill_player("a Cave Spider");
    written = save_as(folder + "/spirit.sav") && written;
    insert_score_record((folder + "/scores").c_str(), current_score_record(), reason, sizeof reason);
    player.gold = 9000;
    character.birth_time += 1;
    insert_score_record((folder + "/scores").c_str(), current_score_record(), reason, sizeof reason);
    return written ? 0 : 1;
}
