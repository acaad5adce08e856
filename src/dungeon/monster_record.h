#pragma once
// The monsters of the current level as every part reads them: one fixed pool of records,
// packed from index 2 up, each standing in the creature slot of its map cell. The rules that
// place, move and remove them are the monsters' own (monsters/monster_pool.h).
#include <cstdint>

// Field order and widths are the save file's.
struct monster_record {
    int16_t hp;      // -1 marks a record killed and waiting to be removed
    int16_t sleep;   // 0 awake
    int16_t speed;   // relative to the player's: moves a game turn above 0, slower below
    uint16_t kind;   // row of monster_kinds
    uint8_t row, col;
    uint8_t distance; // map distance to the player, kept fresh each game turn and move
    uint8_t visible;  // 1 while the player sees it
    uint8_t stunned;
    uint8_t confused;
};

inline constexpr int MONSTER_POOL_SIZE = 125;
// Index 0 is no monster and 1 is the player in a cell's creature slot.
inline constexpr int FIRST_MONSTER_INDEX = 2;

struct monster_pool_record {
    monster_record records[MONSTER_POOL_SIZE] = {};
    // Next free record; the live monsters are FIRST_MONSTER_INDEX .. free_index - 1.
    int16_t free_index = FIRST_MONSTER_INDEX;
    // Monsters bred on this level (less one for every removal); breeding stops above 75.
    int16_t multiplied_count = 0;
    // The monster whose turn is running, -1 outside the monsters' turns. A monster above it
    // has already acted this game turn and is deleted at once; any other is only marked dead
    // and removed when the turn loop reaches it.
    int active_index = -1;
};
extern monster_pool_record monster_pool;

// Every monster's speed moves with the player's speed class (monster speeds are relative).
void shift_monster_speeds(int amount);
