#pragma once
// What each shop buys from the player, by category code; each list ends at TV_NOTHING.
#include <cstdint>

#include "data/item_kinds.h"
#include "data/store_owners.h"

inline constexpr int STORE_BUYS_SIZE = 10; // the longest list (nine) and its end mark

inline constexpr uint8_t store_will_buy[STORE_COUNT][STORE_BUYS_SIZE] = {
    // General Store
    {TV_SPIKE, TV_LIGHT, TV_DIGGING, TV_BOOTS, TV_CLOAK, TV_FLASK, TV_FOOD, TV_NOTHING},
    // Armory
    {TV_BOOTS, TV_GLOVES, TV_HELM, TV_SHIELD, TV_HARD_ARMOR, TV_SOFT_ARMOR, TV_NOTHING},
    // Weaponsmith
    {TV_SLING_AMMO, TV_BOLT, TV_ARROW, TV_LAUNCHER, TV_HAFTED, TV_POLEARM, TV_SWORD, TV_NOTHING},
    // Temple
    {TV_HAFTED, TV_SCROLL1, TV_SCROLL2, TV_POTION1, TV_POTION2, TV_PRAYER_BOOK, TV_NOTHING},
    // Alchemist
    {TV_SCROLL1, TV_SCROLL2, TV_POTION1, TV_POTION2, TV_NOTHING},
    // Magic Shop
    {TV_AMULET, TV_RING, TV_STAFF, TV_WAND, TV_SCROLL1, TV_SCROLL2, TV_POTION1, TV_POTION2, TV_MAGIC_BOOK,
     TV_NOTHING},
};
