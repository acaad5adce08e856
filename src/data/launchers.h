#pragma once
// What a wielded launcher does for its own ammunition, by the launcher code a launcher kind
// carries in p1: the kind of missile it shoots, how many times the missile's damage it gives,
// and how far it carries whatever the missile weighs.
#include <cstdint>

#include "data/item_kinds.h"

struct launcher_row {
    uint8_t ammunition; // the tval of the missiles it fires
    uint8_t multiplier;
    uint8_t range;      // squares
};

inline constexpr int LAUNCHER_CODE_COUNT = 7;

inline constexpr launcher_row launcher_table[LAUNCHER_CODE_COUNT] = {
    // ammunition     multiplier range   code  launcher
    {TV_NOTHING,      0,          0},  // 0   not a launcher
    {TV_SLING_AMMO,   2,         20},  // 1   Sling
    {TV_ARROW,        2,         25},  // 2   Short Bow
    {TV_ARROW,        3,         30},  // 3   Long Bow
    {TV_ARROW,        4,         35},  // 4   Composite Bow
    {TV_BOLT,         3,         25},  // 5   Light Crossbow
    {TV_BOLT,         4,         35},  // 6   Heavy Crossbow
};
