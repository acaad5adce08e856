#pragma once
// The eight races: what each adds to the stats and skills, how old, tall and heavy its
// people are, and which classes it may take up.
#include <cstdint>

struct race_entry {
    const char* name;
    int8_t stat_adjustments[6]; // STR INT WIS DEX CON CHR, applied a step at a time at birth
    uint8_t base_age, age_range;
    uint8_t male_height_mean, male_height_spread, male_weight_mean, male_weight_spread;
    uint8_t female_height_mean, female_height_spread, female_weight_mean, female_weight_spread;
    int16_t disarm, search, stealth, search_frequency, melee, missile, saving_throw;
    uint8_t hit_die;
    uint8_t infravision; // tens of feet
    uint8_t experience_factor; // percent
    uint8_t allowed_classes;   // bit n permits class n
};

inline constexpr int RACE_COUNT = 8;

inline constexpr race_entry race_table[RACE_COUNT] = {
    // name          STR INT WIS DEX CON CHR   age  rng  male h/s  male w/s  fem h/s  fem w/s   dis srch stl frq mel mis save  hd inf exp  classes
    {"Human",      { 0,  0,  0,  0,  0,  0},  14,   6,  72,  6,  180, 25,  66, 4,  150, 20,    0,  0,  0,  0,  0,  0,  0,  10, 0, 100, 0x3F},
    {"Half-Elf",   {-1,  1,  0,  1, -1,  1},  24,  16,  66,  6,  130, 15,  62, 6,  100, 10,    2,  6,  1, -1, -1,  5,  3,   9, 2, 110, 0x3F},
    {"Elf",        {-1,  2,  1,  1, -2,  1},  75,  75,  60,  4,  100,  6,  54, 4,   80,  6,    5,  8,  1, -2, -5, 15,  6,   8, 3, 120, 0x1F},
    {"Halfling",   {-2,  2,  1,  3,  1,  1},  21,  12,  36,  3,   60,  3,  33, 3,   50,  3,   15, 12,  4, -5,-10, 20, 18,   6, 4, 110, 0x0B},
    {"Gnome",      {-1,  2,  0,  2,  1, -2},  50,  40,  42,  3,   90,  6,  39, 3,   75,  3,   10,  6,  3, -3, -8, 12, 12,   7, 4, 125, 0x0F},
    {"Dwarf",      { 2, -3,  1, -2,  2, -3},  35,  15,  48,  3,  150, 10,  46, 3,  120, 10,    2,  7, -1,  0, 15,  0,  9,   9, 5, 120, 0x05},
    {"Half-Orc",   { 2, -1,  0,  0,  1, -4},  11,   4,  66,  1,  150,  5,  62, 1,  120,  5,   -3,  0, -1,  3, 12, -5, -3,  10, 3, 110, 0x0D},
    {"Half-Troll", { 4, -4, -2, -4,  3, -6},  20,  10,  96, 10,  255, 50,  84, 8,  225, 40,   -5, -1, -2,  5, 20,-10, -8,  12, 3, 120, 0x05},
};
