#pragma once
// The 31 magic spells and the 31 prayers: their names and, for each class of the realm, the
// class level from which it can be learnt and cast, its cost in mana, its failure percentage
// before the caster's level and stat count, and its experience (the first successful cast
// gives four times this). A book's flag word is the set of spell numbers it holds.
#include <cstdint>

#include "data/class_table.h"

inline constexpr int SPELLS_PER_REALM = 31; // spells 0..30 of a realm
inline constexpr uint32_t ALL_SPELLS = (1u << SPELLS_PER_REALM) - 1;

struct spell_entry {
    uint8_t level;      // class level from which it is learnt and cast; 99: never
    uint8_t mana;       // cost
    uint8_t fail;       // base failure percentage
    uint8_t experience; // a first success gives 4 x this
};

// A spell the class can never learn.
inline constexpr uint8_t NEVER_LEVEL = 99;
inline constexpr spell_entry NEVER = {NEVER_LEVEL, 99, 0, 0};

struct magic_spell_row {
    const char* name;
    spell_entry mage, rogue, ranger;
};

struct prayer_row {
    const char* name;
    spell_entry priest, paladin;
};

// Each class's spells stand in ascending order of level (never-learnt ones aside): the
// forgetting walk stops at the first spell still within the character's level.
inline constexpr magic_spell_row magic_spells[SPELLS_PER_REALM] = {
    // name                        Mage: lv mana fail exp    Rogue: lv mana fail exp   Ranger: lv mana fail exp
    {"Magic Missile",              { 1,  1, 22,   1},        NEVER,                    { 3,  1, 30,   1}}, // 0
    {"Detect Monsters",            { 1,  1, 23,   1},        { 5,  1, 50,   1},        { 3,  2, 35,   2}},
    {"Phase Door",                 { 1,  2, 24,   1},        { 7,  2, 55,   1},        { 3,  2, 35,   2}},
    {"Light Area",                 { 1,  2, 26,   1},        { 9,  3, 60,   2},        { 5,  3, 35,   2}},
    {"Cure Light Wounds",          { 3,  3, 25,   2},        {11,  4, 65,   2},        { 5,  3, 40,   2}},
    {"Find Hidden Traps/Doors",    { 3,  3, 25,   1},        {13,  5, 70,   3},        { 5,  4, 45,   3}}, // 5
    {"Stinking Cloud",             { 3,  3, 27,   2},        NEVER,                    { 7,  5, 40,   6}},
    {"Confusion",                  { 3,  4, 30,   1},        {15,  6, 75,   3},        { 7,  6, 40,   5}},
    {"Lightning Bolt",             { 5,  4, 30,   6},        NEVER,                    { 9,  7, 40,   7}},
    {"Trap/Door Destruction",      { 5,  5, 30,   8},        {17,  7, 80,   4},        { 9,  8, 45,   8}},
    {"Sleep I",                    { 5,  5, 30,   5},        {19,  8, 85,   5},        {11,  8, 40,  10}}, // 10
    {"Cure Poison",                { 5,  5, 35,   6},        {21,  9, 90,   6},        {11,  9, 45,  10}},
    {"Teleport Self",              { 7,  6, 35,   9},        NEVER,                    {13, 10, 45,  12}},
    {"Remove Curse",               { 7,  6, 50,  10},        {23, 10, 95,   7},        {13, 11, 55,  13}},
    {"Frost Bolt",                 { 7,  6, 40,  12},        NEVER,                    {15, 12, 50,  15}},
    {"Turn Stone to Mud",          { 9,  7, 44,  19},        NEVER,                    {15, 13, 50,  15}}, // 15
    {"Create Food",                { 9,  7, 45,  19},        {25, 12, 95,   9},        {17, 17, 55,  15}},
    {"Recharge Item I",            { 9,  7, 75,  22},        {27, 15, 99,  11},        {17, 17, 90,  17}},
    {"Sleep II",                   { 9,  7, 45,  19},        NEVER,                    {21, 17, 55,  17}},
    {"Polymorph Other",            {11,  7, 45,  25},        NEVER,                    {21, 19, 60,  18}},
    {"Identify",                   {11,  7, 99,  19},        {29, 18, 99,  19},        {23, 25, 95,  20}}, // 20
    {"Sleep III",                  {13,  7, 50,  22},        NEVER,                    {23, 20, 60,  20}},
    {"Fire Bolt",                  {15,  9, 50,  25},        NEVER,                    {25, 20, 60,  20}},
    {"Slow Monster",               {17,  9, 50,  31},        NEVER,                    {25, 21, 65,  20}},
    {"Frost Ball",                 {19, 12, 55,  38},        NEVER,                    {27, 21, 65,  22}},
    {"Recharge Item II",           {21, 12, 90,  44},        NEVER,                    {29, 23, 95,  23}}, // 25
    {"Teleport Other",             {23, 12, 60,  50},        NEVER,                    {31, 25, 70,  25}},
    {"Haste Self",                 {25, 12, 65,  63},        NEVER,                    {33, 25, 75,  38}},
    {"Fire Ball",                  {29, 18, 65,  88},        NEVER,                    {35, 25, 80,  50}},
    {"Word of Destruction",        {33, 21, 80, 125},        NEVER,                    {37, 30, 95, 100}},
    {"Genocide",                   {37, 25, 95, 200},        NEVER,                    NEVER},              // 30
};

inline constexpr prayer_row prayers[SPELLS_PER_REALM] = {
    // name                        Priest: lv mana fail exp  Paladin: lv mana fail exp
    {"Detect Evil",                { 1,  1, 10,   1},        { 1,  1, 30,   1}}, // 0
    {"Cure Light Wounds",          { 1,  2, 15,   1},        { 2,  2, 35,   2}},
    {"Bless",                      { 1,  2, 20,   1},        { 3,  3, 35,   3}},
    {"Remove Fear",                { 1,  2, 25,   1},        { 5,  3, 35,   5}},
    {"Call Light",                 { 3,  2, 25,   1},        { 5,  4, 35,   5}},
    {"Find Traps",                 { 3,  3, 27,   2},        { 7,  5, 40,   6}}, // 5
    {"Detect Doors/Stairs",        { 3,  3, 27,   2},        { 7,  5, 40,   6}},
    {"Slow Poison",                { 3,  3, 28,   3},        { 9,  7, 40,   7}},
    {"Blind Creature",             { 5,  4, 29,   4},        { 9,  7, 40,   8}},
    {"Portal",                     { 5,  4, 30,   5},        { 9,  8, 40,   8}},
    {"Cure Medium Wounds",         { 5,  4, 32,   5},        {11,  9, 40,  10}}, // 10
    {"Chant",                      { 5,  5, 34,   5},        {11, 10, 45,  10}},
    {"Sanctuary",                  { 7,  5, 36,   6},        {11, 10, 45,  10}},
    {"Create Food",                { 7,  5, 38,   7},        {13, 10, 45,  12}},
    {"Remove Curse",               { 7,  6, 38,   9},        {13, 11, 45,  13}},
    {"Resist Heat and Cold",       { 7,  7, 38,   9},        {15, 13, 45,  15}}, // 15
    {"Neutralize Poison",          { 9,  6, 38,  10},        {15, 15, 50,  15}},
    {"Orb of Draining",            { 9,  7, 38,  10},        {17, 15, 50,  17}},
    {"Cure Serious Wounds",        { 9,  7, 40,  10},        {17, 15, 50,  18}},
    {"Sense Invisible",            {11,  8, 42,  10},        {19, 15, 50,  19}},
    {"Protection from Evil",       {11,  8, 42,  12},        {19, 15, 50,  19}}, // 20
    {"Earthquake",                 {11,  9, 55,  15},        {21, 17, 50,  20}},
    {"Sense Surroundings",         {13, 10, 45,  15},        {23, 17, 50,  20}},
    {"Cure Critical Wounds",       {13, 11, 45,  16},        {25, 20, 50,  20}},
    {"Turn Undead",                {15, 12, 50,  20},        {27, 21, 50,  22}},
    {"Prayer",                     {15, 14, 50,  22},        {29, 22, 50,  24}}, // 25
    {"Dispel Undead",              {17, 14, 55,  32},        {31, 24, 60,  25}},
    {"Heal",                       {21, 16, 60,  38},        {33, 28, 60,  31}},
    {"Dispel Evil",                {25, 20, 70,  75},        {35, 32, 70,  38}},
    {"Glyph of Warding",           {33, 24, 90, 125},        {37, 36, 90,  50}},
    {"Holy Word",                  {39, 32, 80, 200},        {39, 38, 90, 100}}, // 30
};

// The spell table row of a class for spell 0..30; nullptr for a Warrior, a class past the
// table or a spell past the realm, so that no class ever reads another's column.
constexpr const spell_entry* class_spell(uint8_t class_index, int spell) {
    if (spell < 0 || spell >= SPELLS_PER_REALM) return nullptr;
    switch (class_index) {
    case CLASS_MAGE: return &magic_spells[spell].mage;
    case CLASS_ROGUE: return &magic_spells[spell].rogue;
    case CLASS_RANGER: return &magic_spells[spell].ranger;
    case CLASS_PRIEST: return &prayers[spell].priest;
    case CLASS_PALADIN: return &prayers[spell].paladin;
    default: return nullptr;
    }
}

// The name of spell 0..30 of a realm (magic spells for realm 1, prayers for realm 2).
constexpr const char* realm_spell_name(uint8_t realm, int spell) {
    if (spell < 0 || spell >= SPELLS_PER_REALM) return "";
    if (realm == REALM_MAGIC) return magic_spells[spell].name;
    if (realm == REALM_PRAYER) return prayers[spell].name;
    return "";
}
