#pragma once
// Everything a save file holds, as one record: the game is copied into it before it is
// written, and a file is read into it and checked whole before any of it becomes the game, so
// that a damaged file never leaves half a game behind.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "data/store_owners.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "player/character_state.h"
#include "stores/store_stock.h"

// The level the character stands on, for a living character.
struct saved_level {
    int16_t dungeon_level;
    int16_t player_row, player_col;
    int16_t multiplied_count;
    int16_t level_height, level_width;
    int16_t panel_y_limit, panel_x_limit;
    map_cell map[MAX_LEVEL_HEIGHT][MAX_LEVEL_WIDTH];
    int16_t item_pool_count;
    item_record item_pool[MAX_ITEM_POOL];
    int16_t monster_free_index;
    monster_record monsters[MONSTER_POOL_SIZE]; // records past monster_free_index are not stored
};

struct saved_game {
    monster_memory_entry memory[MONSTER_KIND_COUNT];
    uint32_t options; // the options word, state bits included
    player_record player;
    int16_t missile_stack_counter;
    int32_t game_turn;
    int16_t pack_count;
    item_record inventory[INVENTORY_SIZE]; // pack slots past pack_count are not stored
    int16_t pack_weight;
    int16_t equipment_count;
    uint32_t spells_learned, spells_tried, spells_forgotten;
    uint8_t flavour_knowledge[FLAVOUR_CLASS_COUNT][FLAVOUR_SLOT_COUNT];
    uint32_t flavour_seed, town_layout_seed;
    int16_t last_message;
    char message_history[MESSAGE_HISTORY_SIZE][MESSAGE_LENGTH];
    uint16_t saved_in_panic, game_won, score_barred;
    store_record stores[STORE_COUNT]; // entries past a shop's stock count are not stored
    uint32_t save_time;
    char death_cause[DEATH_CAUSE_LENGTH];
    int32_t total_points;
    int32_t birth_time;
    bool has_level; // the character was alive: the level follows
    saved_level level;
};

// The version a file was written with, and how its layout differs from the current one.
struct save_version {
    uint8_t major = 5, minor = 5, patch = 2;

    // The reader can read it at all.
    bool readable() const { return major == 5 && (minor >= 1 || patch >= 14); }
    bool current() const { return major == 5 && minor == 5; }
    // Older files: an unused word after the monster memory, and no bell or counts options.
    bool before_5_2_2() const { return minor < 2 || (minor == 2 && patch < 2); }
    bool shops_after_level() const { return minor == 0 || (minor == 1 && patch <= 2); }
    bool save_time_after_level() const { return minor == 1 && patch <= 2; }
    bool has_save_time() const { return minor > 0 || patch >= 16; }
    bool has_death_cause() const { return minor >= 2; }
    bool has_points_and_birth() const { return !before_5_2_2(); }
};

// The game as it stands, into the image: the options word with its state bits, and the level
// when the character is alive. The total points and the save time are the caller's to fill.
void gather_saved_game(saved_game& image);

// The whole file of the image: the header with the chain start, then the body. The game writes
// the current version; the layout of an older one can be asked for, to make files of it.
std::vector<uint8_t> encode_saved_game(const saved_game& image, uint8_t chain_start,
                                       const save_version& version = save_version{});

// Reading a file, in the steps the restore asks its questions and shows its notices between.
// Each takes the decoded body (the header stripped) where the one before stopped, and gives
// nullptr, or what is wrong with the file. First the monster memory and the options word;
// then the character, up to the birth time; then the level when the file holds one (and
// whatever older versions keep after it).
struct save_decoder;
const char* decode_saved_memory(save_decoder& in, const save_version& version, saved_game& image);
const char* decode_saved_character(save_decoder& in, const save_version& version, saved_game& image);
const char* decode_saved_level(save_decoder& in, const save_version& version, saved_game& image,
                               bool level_follows);

// What of the image does not fit the game's tables and fields, or "" when all of it does.
// The first only looks at the monster memory and the options word.
const char* saved_memory_problem(const saved_game& image);
const char* saved_character_problem(const saved_game& image);

// The image becomes the game. The memory and options alone (a departed spirit), or
// everything (a living character, its level too when the image has one).
void commit_saved_memory(const saved_game& image);
void commit_saved_character(const saved_game& image);
