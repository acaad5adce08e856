#pragma once
// The wizard's commands and their keys in both key sets: the one list that the dispatcher's
// table, the original keys' translation and the two wizard help files agree with.
#include <cstdint>

struct wizard_key_row {
    uint8_t rogue_like; // the key with the rogue-like set, as the dispatcher reads it
    uint8_t original;   // the key with the original set, translated to the rogue-like one
    const char* command;
};

// Control keys are written as their codes: ^A is 1 ... ^Z is 26.
inline constexpr wizard_key_row wizard_keys[] = {
    // rogue-like  original  command
    {1, 1,          "cure everything"},
    {4, 4,          "go to a level"},
    {5, 5,          "edit the character"},
    {6, 6,          "remove the monsters nearby"},
    {7, 7,          "create items nearby"},
    {9, 9,          "identify a carried item"},
    {15, 2,         "write a file of sample items"},   // ^O, original ^B
    {20, 20,        "teleport"},                       // ^T
    {'\\', 8,       "wizard help"},                    // original ^H
    {'*', 12,       "light or darken the level"},      // original ^L
    {':', ':',      "map the area around"},
    {'+', 13,       "set or double the experience"},   // original return (^M)
    {'&', 21,       "summon a monster"},               // original ^U
    {'@', '@',      "make an item"},
};

inline constexpr int WIZARD_KEY_COUNT = static_cast<int>(sizeof wizard_keys / sizeof wizard_keys[0]);
