#pragma once
// How an owner's race gets on with the player's: the percent of an item's worth the owner
// starts from. Rows are the owner's race, columns the player's, both numbered as the races.
#include <cstdint>

inline constexpr int PRICE_RACE_COUNT = 8;

inline constexpr uint8_t race_price_adjust[PRICE_RACE_COUNT][PRICE_RACE_COUNT] = {
    // player: Human Half-Elf Elf Halfling Gnome Dwarf Half-Orc Half-Troll
    {100, 105, 105, 110, 113, 115, 120, 125}, // Human
    {110, 100, 100, 105, 110, 120, 125, 130}, // Half-Elf
    {110, 105, 100, 105, 110, 120, 125, 130}, // Elf
    {115, 110, 105,  95, 105, 110, 115, 130}, // Halfling
    {115, 115, 110, 105,  95, 110, 115, 130}, // Gnome
    {115, 120, 120, 110, 110,  95, 125, 135}, // Dwarf
    {115, 120, 125, 115, 115, 130, 110, 115}, // Half-Orc
    {110, 115, 115, 110, 110, 130, 110, 110}, // Half-Troll
};
