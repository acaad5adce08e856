#pragma once
// Rows of item_kinds that tests build items from, by name.

inline constexpr int KIND_RATION = 21;
inline constexpr int KIND_MAIN_GAUCHE = 28;
inline constexpr int KIND_STILETTO = 30;
inline constexpr int KIND_ARROW = 80;
inline constexpr int KIND_SOFT_LEATHER = 103;
inline constexpr int KIND_CLOAK = 123;
inline constexpr int KIND_GLOVES = 124;
inline constexpr int KIND_RING_OF_STRENGTH = 132;
inline constexpr int KIND_RING_OF_DEXTERITY = 133;
inline constexpr int KIND_RING_OF_CONSTITUTION = 134;
inline constexpr int KIND_CURE_LIGHT_WOUNDS = 237;
inline constexpr int KIND_LOSE_EXPERIENCE = 254;
inline constexpr int KIND_FLASK_OF_OIL = 268;
inline constexpr int KIND_SHOP_TORCH = 365; // the wooden torch as the shops stock it
