#pragma once
// The five items each class starts with, as rows of item_kinds, in the order they are given.
#include <cstdint>

#include "data/class_table.h"
#include "data/item_kinds.h"

inline constexpr int STARTING_KIT_SIZE = 5;

inline constexpr uint16_t starting_kits[CLASS_COUNT][STARTING_KIT_SIZE] = {
    // the same four for everyone, then the class's own
    {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_CLOAK, KIND_STILETTO, KIND_SOFT_LEATHER},      // Warrior
    {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_CLOAK, KIND_STILETTO, KIND_BEGINNERS_MAGICK},   // Mage
    {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_CLOAK, KIND_STILETTO, KIND_BEGINNERS_HANDBOOK}, // Priest
    {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_CLOAK, KIND_STILETTO, KIND_BEGINNERS_MAGICK},   // Rogue
    {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_CLOAK, KIND_STILETTO, KIND_BEGINNERS_MAGICK},   // Ranger
    {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_CLOAK, KIND_STILETTO, KIND_BEGINNERS_HANDBOOK}, // Paladin
};
