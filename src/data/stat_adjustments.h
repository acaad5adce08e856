#pragma once
// What a stat is worth: each table splits the 3..118 scale into bands (18/xx is 19..117,
// 18/100 is 118) and gives the adjustment of each band. A row holds the lowest stat of its
// band; the band runs up to the next row's lowest stat.
#include <cstdint>

struct stat_band {
    uint8_t lowest;
    int16_t value;
};

// to-hit from dexterity
inline constexpr stat_band to_hit_dex_bands[] = {
    // from value
    {3, -3}, {4, -2}, {6, -1}, {8, 0}, {16, 1}, {17, 2}, {18, 3}, {69, 4}, {118, 5},
};

// to-hit from strength, added to the dexterity part
inline constexpr stat_band to_hit_str_bands[] = {
    {3, -3}, {4, -2}, {5, -1}, {7, 0}, {18, 1}, {94, 2}, {109, 3}, {117, 4},
};

// damage from strength
inline constexpr stat_band damage_str_bands[] = {
    {3, -2}, {4, -1}, {5, 0}, {16, 1}, {17, 2}, {18, 3}, {94, 4}, {109, 5}, {117, 6},
};

// armour class from dexterity
inline constexpr stat_band armour_dex_bands[] = {
    {3, -4}, {4, -3}, {5, -2}, {6, -1}, {7, 0}, {15, 1}, {18, 2}, {59, 3}, {94, 4}, {117, 5},
};

// disarming from dexterity
inline constexpr stat_band disarm_dex_bands[] = {
    {3, -8}, {4, -6}, {5, -4}, {6, -2}, {7, -1}, {8, 0}, {13, 1}, {16, 2}, {18, 4}, {59, 5},
    {94, 6}, {117, 8},
};

// hit points per level from constitution
inline constexpr stat_band hit_point_con_bands[] = {
    {3, -4}, {4, -3}, {5, -2}, {6, -1}, {7, 0}, {17, 1}, {18, 2}, {94, 3}, {117, 4},
};

// the general 0..7 scale (spells, mana, devices, saving throws)
inline constexpr stat_band bonus_scale_bands[] = {
    {3, 0}, {8, 1}, {15, 2}, {18, 3}, {68, 4}, {88, 5}, {108, 6}, {118, 7},
};

// shop prices from charisma, in percent
inline constexpr stat_band charisma_price_bands[] = {
    {3, 130}, {4, 125}, {5, 122}, {6, 120}, {7, 118}, {8, 116}, {9, 114}, {10, 112}, {11, 110},
    {12, 108}, {13, 106}, {14, 104}, {15, 103}, {16, 102}, {17, 101}, {18, 100}, {19, 98},
    {68, 96}, {88, 94}, {108, 92}, {118, 90},
};
