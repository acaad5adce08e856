#pragma once
// Experience needed to advance, and the title each class gives each level.
#include <cstdint>

// experience_table[n - 1] is the base experience needed to advance from level n to
// level n + 1 (n = 1..40); the real requirement is entry * experience_factor / 100.
// Callers go through experience_to_advance (player/player_record.h).
inline constexpr uint32_t experience_table[40] = {
    // levels 1-10
    10, 25, 45, 70, 100, 140, 200, 280, 380, 500,
    // levels 11-20
    650, 850, 1100, 1400, 1800, 2300, 2900, 3600, 4400, 5400,
    // levels 21-30
    6800, 8400, 10200, 12500, 17500, 25000, 35000, 50000, 75000, 100000,
    // levels 31-40
    150000, 200000, 300000, 400000, 500000, 750000, 1500000, 2500000, 5000000, 10000000,
};

// level_titles[class][n - 1] is the title of level n (n = 1..40). Callers go through
// level_title (player/player_record.h), which also knows levels 0 and above 40.
inline constexpr const char* level_titles[6][40] = {
    // Warrior
    {"Rookie", "Private", "Soldier", "Mercenary", "Veteran(1st)", "Veteran(2nd)", "Veteran(3rd)",
     "Warrior(1st)", "Warrior(2nd)", "Warrior(3rd)", "Warrior(4th)", "Swordsman-1", "Swordsman-2",
     "Swordsman-3", "Hero", "Swashbuckler", "Myrmidon", "Champion-1", "Champion-2", "Champion-3",
     "Superhero", "Knight", "Superior Knt", "Gallant Knt", "Knt Errant", "Guardian Knt", "Baron",
     "Duke", "Lord (1st)", "Lord (2nd)", "Lord (3rd)", "Lord (4th)", "Lord (5th)", "Lord (6th)",
     "Lord (7th)", "Lord (8th)", "Lord (9th)", "Lord Gallant", "Lord Keeper", "Lord Noble"},
    // Mage
    {"Novice", "Apprentice", "Trickster-1", "Trickster-2", "Trickster-3", "Cabalist-1", "Cabalist-2",
     "Cabalist-3", "Visionist", "Phantasmist", "Shadowist", "Spellbinder", "Illusionist",
     "Evoker (1st)", "Evoker (2nd)", "Evoker (3rd)", "Evoker (4th)", "Conjurer", "Theurgist",
     "Thaumaturge", "Magician", "Enchanter", "Warlock", "Sorcerer", "Necromancer", "Mage (1st)",
     "Mage (2nd)", "Mage (3rd)", "Mage (4th)", "Mage (5th)", "Wizard (1st)", "Wizard (2nd)",
     "Wizard (3rd)", "Wizard (4th)", "Wizard (5th)", "Wizard (6th)", "Wizard (7th)", "Wizard (8th)",
     "Wizard (9th)", "Wizard Lord"},
    // Priest
    {"Believer", "Acolyte(1st)", "Acolyte(2nd)", "Acolyte(3rd)", "Adept (1st)", "Adept (2nd)",
     "Adept (3rd)", "Priest (1st)", "Priest (2nd)", "Priest (3rd)", "Priest (4th)", "Priest (5th)",
     "Priest (6th)", "Priest (7th)", "Priest (8th)", "Priest (9th)", "Curate (1st)", "Curate (2nd)",
     "Curate (3rd)", "Curate (4th)", "Curate (5th)", "Curate (6th)", "Curate (7th)", "Curate (8th)",
     "Curate (9th)", "Canon (1st)", "Canon (2nd)", "Canon (3rd)", "Canon (4th)", "Canon (5th)",
     "Low Lama", "Lama-1", "Lama-2", "Lama-3", "High Lama", "Great Lama", "Patriarch",
     "High Priest", "Great Priest", "Noble Priest"},
    // Rogue
    {"Vagabond", "Footpad", "Cutpurse", "Robber", "Burglar", "Filcher", "Sharper", "Magsman",
     "Common Rogue", "Rogue (1st)", "Rogue (2nd)", "Rogue (3rd)", "Rogue (4th)", "Rogue (5th)",
     "Rogue (6th)", "Rogue (7th)", "Rogue (8th)", "Rogue (9th)", "Master Rogue", "Expert Rogue",
     "Senior Rogue", "Chief Rogue", "Prime Rogue", "Low Thief", "Thief (1st)", "Thief (2nd)",
     "Thief (3rd)", "Thief (4th)", "Thief (5th)", "Thief (6th)", "Thief (7th)", "Thief (8th)",
     "Thief (9th)", "High Thief", "Master Thief", "Executioner", "Low Assassin", "Assassin",
     "High Assassin", "Guildsmaster"},
    // Ranger
    {"Runner (1st)", "Runner (2nd)", "Runner (3rd)", "Strider (1st)", "Strider (2nd)",
     "Strider (3rd)", "Scout (1st)", "Scout (2nd)", "Scout (3rd)", "Scout (4th)", "Scout (5th)",
     "Courser (1st)", "Courser (2nd)", "Courser (3rd)", "Courser (4th)", "Courser (5th)",
     "Tracker (1st)", "Tracker (2nd)", "Tracker (3rd)", "Tracker (4th)", "Tracker (5th)",
     "Tracker (6th)", "Tracker (7th)", "Tracker (8th)", "Tracker (9th)", "Guide (1st)",
     "Guide (2nd)", "Guide (3rd)", "Guide (4th)", "Guide (5th)", "Guide (6th)", "Guide (7th)",
     "Guide (8th)", "Guide (9th)", "Pathfinder-1", "Pathfinder-2", "Pathfinder-3", "Ranger",
     "High Ranger", "Ranger Lord"},
    // Paladin
    {"Gallant", "Keeper (1st)", "Keeper (2nd)", "Keeper (3rd)", "Keeper (4th)", "Keeper (5th)",
     "Keeper (6th)", "Keeper (7th)", "Keeper (8th)", "Keeper (9th)", "Protector-1", "Protector-2",
     "Protector-3", "Protector-4", "Protector-5", "Protector-6", "Protector-7", "Protector-8",
     "Defender-1", "Defender-2", "Defender-3", "Defender-4", "Defender-5", "Defender-6",
     "Defender-7", "Defender-8", "Warder (1st)", "Warder (2nd)", "Warder (3rd)", "Warder (4th)",
     "Warder (5th)", "Warder (6th)", "Warder (7th)", "Warder (8th)", "Warder (9th)", "Guardian",
     "Chevalier", "Justiciar", "Paladin", "High Lord"},
};
