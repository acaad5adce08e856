#pragma once
// The five items each class starts with, as rows of item_kinds, in the order they are given.
#include <cstdint>

#include "data/class_table.h"

inline constexpr int STARTING_KIT_SIZE = 5;

inline constexpr uint16_t starting_kits[CLASS_COUNT][STARTING_KIT_SIZE] = {
    // ration torch cloak stiletto  fifth item
    {344, 365, 123, 30, 103}, // Warrior: Soft Leather Armor
    {344, 365, 123, 30, 318}, // Mage: [Beginners-Magick]
    {344, 365, 123, 30, 322}, // Priest: [Beginners Handbook]
    {344, 365, 123, 30, 318}, // Rogue: [Beginners-Magick]
    {344, 365, 123, 30, 318}, // Ranger: [Beginners-Magick]
    {344, 365, 123, 30, 322}, // Paladin: [Beginners Handbook]
};
