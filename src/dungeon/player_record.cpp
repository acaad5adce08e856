/*
 * Holds the player record and answers lookups on it, checking the level or row byte before
 * indexing a table, so a value out of range gives a fallback.
 */
#include "dungeon/player_record.h"

#include "data/class_table.h"
#include "data/experience_table.h"
#include "data/race_table.h"

player_record player;

const char* level_title() {
    if (player.level < 1) return "Babe in arms";
    if (player.level > MAX_PLAYER_LEVEL) return player.is_male ? "**KING**" : "**QUEEN**";
    // a damaged class byte must not read past the table
    int class_row = player.class_index < CLASS_COUNT ? player.class_index : 0;
    return level_titles[class_row][player.level - 1];
}

int32_t experience_to_advance(int from_level) {
    if (from_level < 1 || from_level >= MAX_PLAYER_LEVEL) return 0;
    // Level 1 reads entry 0; an entry of 10 with a factor of 120 gives 10 * 120 / 100 = 12.
    return static_cast<int32_t>(experience_table[from_level - 1] * player.experience_factor / 100);
}

const char* race_name() {
    return player.race_index < RACE_COUNT ? race_table[player.race_index].name : "";
}

const char* class_name() {
    return player.class_index < CLASS_COUNT ? class_table[player.class_index].name : "";
}
