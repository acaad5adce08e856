#pragma once
// Charges a new wand or staff comes with: uniform(dice) + base, by the device's subval.
// A row of {0, 0} leaves the kind's own charges.

struct charge_roll {
    int dice;
    int base;
};

inline constexpr int WAND_SUBVAL_COUNT = 24;
inline constexpr int STAFF_SUBVAL_COUNT = 23;

inline constexpr charge_roll wand_charges[WAND_SUBVAL_COUNT] = {
    // dice base     subval  wand
    {10,  6},     //  0  Light
    { 8,  6},     //  1  Lightning Bolts
    { 5,  6},     //  2  Frost Bolts
    { 8,  6},     //  3  Fire Bolts
    { 4,  3},     //  4  Stone-to-Mud
    { 8,  6},     //  5  Polymorph
    {20, 12},     //  6  Heal Monster
    {20, 12},     //  7  Haste Monster
    {10,  6},     //  8  Slow Monster
    {12,  6},     //  9  Confuse Monster
    {10, 12},     // 10  Sleep Monster
    { 3,  3},     // 11  Drain Life
    { 8,  6},     // 12  Trap/Door Destruction
    {10,  6},     // 13  Magic Missile
    { 5,  3},     // 14  Wall Building
    { 5,  3},     // 15  Clone Monster
    { 5,  6},     // 16  Teleport Away
    { 5,  4},     // 17  Disarming
    { 8,  4},     // 18  Lightning Balls
    { 6,  2},     // 19  Cold Balls
    { 4,  2},     // 20  Fire Balls
    { 8,  6},     // 21  Stinking Cloud
    { 5,  2},     // 22  Acid Balls
    {12, 12},     // 23  Wonder
};

inline constexpr charge_roll staff_charges[STAFF_SUBVAL_COUNT] = {
    // dice base     subval  staff
    {20, 12},     //  0  Light
    { 8,  6},     //  1  Door/Stair Location
    { 5,  6},     //  2  Trap Location
    {20, 12},     //  3  Treasure Location
    {15,  6},     //  4  Object Location
    { 4,  5},     //  5  Teleportation
    { 5,  3},     //  6  Earthquakes
    { 3,  1},     //  7  Summoning
    { 3,  1},     //  8  *Destruction*
    { 5,  6},     //  9  Starlight
    {10, 12},     // 10  Haste Monsters
    { 5,  6},     // 11  Slow Monsters
    { 5,  6},     // 12  Sleep Monsters
    { 5,  6},     // 13  Cure Light Wounds
    {10, 12},     // 14  Detect Invisible
    { 3,  4},     // 15  Speed
    { 5,  6},     // 16  Slowness
    { 5,  6},     // 17  Mass Polymorph
    { 3,  4},     // 18  Remove Curse
    {10, 12},     // 19  Detect Evil
    { 3,  4},     // 20  Curing
    { 3,  4},     // 21  Dispel Evil
    {10,  6},     // 22  Darkness
};
