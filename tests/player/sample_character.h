#pragma once
// The character the tests of the character screen and the character sheet show: Mirla, a
// level 5 Halfling Rogue, with a stat in every band of the screen's ratings.
#include <cstdint>
#include <cstring>

#include "dungeon/player_record.h"
#include "player/character_state.h"

inline void make_sample_character() {
    character.exists = 1;
    std::strcpy(player.character_name, "Mirla");
    player.race_index = 3;  // Halfling
    player.class_index = 3; // Rogue
    player.is_male = 0;
    player.level = 5;
    player.experience_factor = 110;
    player.experience = 90;
    player.max_experience = 95;
    player.gold = 321;
    player.age_years = 30;
    player.height_inches = 34;
    player.weight_pounds = 52;
    player.social_class = 44;
    const uint8_t stats[6] = {8, 16, 10, 68, 12, 14};
    for (int s = 0; s < 6; s++) player.max_stats[s] = player.current_stats[s] = player.effective_stats[s] = stats[s];
    player.infravision_range = 4;
}
