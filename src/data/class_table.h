#pragma once
// The six classes: what each adds to the race's skills and stats, its magic, and how
// fast its skills grow with the character's level.
#include <cstdint>

enum : uint8_t { REALM_NONE = 0, REALM_MAGIC = 1, REALM_PRAYER = 2 };

struct class_entry {
    const char* name;
    uint8_t hit_die, disarm, search, stealth, search_frequency, melee, missile, saving_throw;
    int16_t stat_adjustments[6]; // STR INT WIS DEX CON CHR
    uint8_t realm;               // magic governed by INT, prayers by WIS
    uint8_t experience_factor;   // percent added to the race's
    uint8_t first_spell_level;   // the class level from which mana is counted
};

inline constexpr int CLASS_COUNT = 6;

enum : uint8_t { CLASS_WARRIOR = 0, CLASS_MAGE = 1, CLASS_PRIEST = 2, CLASS_ROGUE = 3, CLASS_RANGER = 4, CLASS_PALADIN = 5 };

inline constexpr class_entry class_table[CLASS_COUNT] = {
    // name        hd dis srch stl frq mel mis save    STR INT WIS DEX CON CHR   realm          exp first
    {"Warrior",    9, 25, 14,  1, 38, 70, 55, 18,   { 5, -2, -2,  2,  2, -1},  REALM_NONE,     0,  0},
    {"Mage",       0, 30, 16,  2, 20, 34, 20, 36,   {-5,  3,  0,  1, -2,  1},  REALM_MAGIC,   30,  1},
    {"Priest",     2, 25, 16,  2, 32, 48, 35, 30,   {-3, -3,  3, -1,  0,  2},  REALM_PRAYER,  20,  1},
    {"Rogue",      6, 45, 32,  5, 16, 60, 66, 30,   { 2,  1, -2,  3,  1, -1},  REALM_MAGIC,    0,  5},
    {"Ranger",     4, 30, 24,  3, 24, 56, 72, 30,   { 2,  2,  0,  1,  1,  1},  REALM_MAGIC,   40,  3},
    {"Paladin",    6, 20, 12,  1, 38, 68, 40, 24,   { 3, -3,  1,  0,  2,  2},  REALM_PRAYER,  35,  1},
};

// Growth of each skill per character level. Where a skill is tested the gain times the
// level is added to its base; for device, disarm and saving throw that product is
// divided by 3 first.
struct skill_gains {
    int16_t melee, missile, device, disarm, saving_throw;
};

inline constexpr skill_gains class_skill_gains[CLASS_COUNT] = {
    // melee missile device disarm save
    {4, 4, 2, 2, 3}, // Warrior
    {2, 2, 4, 3, 3}, // Mage
    {2, 2, 4, 3, 3}, // Priest
    {3, 4, 3, 4, 3}, // Rogue
    {3, 4, 3, 3, 3}, // Ranger
    {3, 3, 3, 2, 3}, // Paladin
};
