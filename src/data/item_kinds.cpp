#include "data/item_kinds.h"

namespace {

// Effect number n of food, a wand or a staff, or spell n of a book: bit n.
constexpr uint32_t bit(int n) { return 1u << n; }
// Effects or spells first..last together: a book's spells, the cures of a mushroom.
constexpr uint32_t bits(int first, int last) { return (last == 31 ? ~0u : (1u << (last + 1)) - 1) & ~((1u << first) - 1); }

// Potion and scroll effects: the first group of a class holds effects 1..32 and the second
// 33..64, each effect at bit (number - 1) of its own group's word.
constexpr uint32_t fx(int effect) { return 1u << ((effect - 1) % 32); }

} // namespace

// Rows by category; a kind listed more than once is found over a range of depths.
// name                      flags                  category        char   p1  cost subval number weight
//                                                                         to_hit to_dam ac to_ac {dice, sides} level
constinit item_kind item_kinds[ITEM_KIND_COUNT] = {
    // food: sub-kinds 64..84 are the flavoured mushrooms (0..15) and hairy molds (16..20);
    // the flags are effect numbers, p1 the nourishment
    { "Poison",                  bit(0),                TV_FOOD,        ',',  500,    1,  64,  1,   1,  0, 0,  0, 0, {0, 0},  7 }, // 0
    { "Blindness",               bit(1),                TV_FOOD,        ',',  500,    1,  65,  1,   1,  0, 0,  0, 0, {0, 0},  9 },
    { "Paranoia",                bit(2),                TV_FOOD,        ',',  500,    1,  66,  1,   1,  0, 0,  0, 0, {0, 0},  9 },
    { "Confusion",               bit(3),                TV_FOOD,        ',',  500,    1,  67,  1,   1,  0, 0,  0, 0, {0, 0},  7 },
    { "Hallucination",           bit(4),                TV_FOOD,        ',',  500,    1,  68,  1,   1,  0, 0,  0, 0, {0, 0}, 13 },
    { "Cure Poison",             bit(5),                TV_FOOD,        ',',  500,   60,  69,  1,   1,  0, 0,  0, 0, {0, 0},  8 },
    { "Cure Blindness",          bit(6),                TV_FOOD,        ',',  500,   50,  70,  1,   1,  0, 0,  0, 0, {0, 0}, 10 },
    { "Cure Paranoia",           bit(7),                TV_FOOD,        ',',  500,   25,  71,  1,   1,  0, 0,  0, 0, {0, 0}, 12 },
    { "Cure Confusion",          bit(8),                TV_FOOD,        ',',  500,   50,  72,  1,   1,  0, 0,  0, 0, {0, 0},  6 },
    { "Weakness",                bit(9),                TV_FOOD,        ',',  500,    1,  73,  1,   1,  0, 0,  0, 0, {0, 0},  6 },
    { "Unhealth",                bit(10),               TV_FOOD,        ',',  500,    1,  74,  1,   1,  0, 0,  0, 0, {0, 0}, 15 },
    { "Restore Constitution",    bit(16),               TV_FOOD,        ',',  500,  350,  75,  1,   1,  0, 0,  0, 0, {0, 0}, 20 },
    { "First-Aid",               bit(21),               TV_FOOD,        ',',  500,    5,  76,  1,   1,  0, 0,  0, 0, {0, 0},  6 },
    { "Minor Cures",             bit(22),               TV_FOOD,        ',',  500,   20,  77,  1,   1,  0, 0,  0, 0, {0, 0},  7 },
    { "Light Cures",             bit(23),               TV_FOOD,        ',',  500,   30,  78,  1,   1,  0, 0,  0, 0, {0, 0}, 10 },
    { "Restoration",             bits(15, 20),          TV_FOOD,        ',',  500, 1000,  79,  1,   1,  0, 0,  0, 0, {0, 0}, 30 },
    { "Poison",                  bit(0),                TV_FOOD,        ',', 1500,    1,  80,  1,   1,  0, 0,  0, 0, {0, 0}, 15 }, // 16
    { "Hallucination",           bit(4),                TV_FOOD,        ',', 1500,    1,  81,  1,   1,  0, 0,  0, 0, {0, 0}, 18 },
    { "Cure Poison",             bit(5),                TV_FOOD,        ',', 1500,   75,  82,  1,   1,  0, 0,  0, 0, {0, 0}, 19 },
    { "Unhealth",                bit(10) | bit(26),     TV_FOOD,        ',', 1500,    1,  83,  1,   1,  0, 0,  0, 0, {0, 0}, 28 },
    { "Major Cures",             bit(25),               TV_FOOD,        ',', 2000,   75,  84,  1,   1,  0, 0,  0, 0, {0, 0}, 16 },
    { "& Ration~ of Food",       0,                     TV_FOOD,        ',', 5000,    3,  90,  1,  10,  0, 0,  0, 0, {0, 0},  0 }, // 21
    { "& Ration~ of Food",       0,                     TV_FOOD,        ',', 5000,    3,  90,  1,  10,  0, 0,  0, 0, {0, 0},  5 },
    { "& Ration~ of Food",       0,                     TV_FOOD,        ',', 5000,    3,  90,  1,  10,  0, 0,  0, 0, {0, 0}, 10 },
    { "& Slime Mold~",           0,                     TV_FOOD,        ',', 3000,    2,  91,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "& Piece~ of Elvish Waybread", bit(5) | bit(22),      TV_FOOD,        ',', 7500,   10,  92,  1,   3,  0, 0,  0, 0, {0, 0},  6 },
    { "& Piece~ of Elvish Waybread", bit(5) | bit(22),      TV_FOOD,        ',', 7500,   10,  92,  1,   3,  0, 0,  0, 0, {0, 0}, 12 },
    { "& Piece~ of Elvish Waybread", bit(5) | bit(22),      TV_FOOD,        ',', 7500,   10,  92,  1,   3,  0, 0,  0, 0, {0, 0}, 20 },
    // swords and daggers
    { "& Dagger (Main Gauche)",  0,                     TV_SWORD,       '|',    0,   25,   1,  1,  30,  0, 0,  0, 0, {1, 5},  2 }, // 28
    { "& Dagger (Misericorde)",  0,                     TV_SWORD,       '|',    0,   10,   2,  1,  15,  0, 0,  0, 0, {1, 4},  0 },
    { "& Dagger (Stiletto)",     0,                     TV_SWORD,       '|',    0,   10,   3,  1,  12,  0, 0,  0, 0, {1, 4},  0 },
    { "& Dagger (Bodkin)",       0,                     TV_SWORD,       '|',    0,   10,   4,  1,  20,  0, 0,  0, 0, {1, 4},  1 },
    { "& Broken Dagger",         0,                     TV_SWORD,       '|',    0,    2,   5,  1,  15,  0, 0,  0, 0, {1, 1},  0 },
    { "& Backsword",             0,                     TV_SWORD,       '|',    0,   60,   6,  1,  95,  0, 0,  0, 0, {1, 9},  7 },
    { "& Bastard Sword",         0,                     TV_SWORD,       '|',    0,  350,   7,  1, 140,  0, 0,  0, 0, {3, 4}, 14 },
    { "& Thrusting Sword (Bilbo)", 0,                     TV_SWORD,       '|',    0,   60,   8,  1,  80,  0, 0,  0, 0, {1, 6},  4 },
    { "& Thrusting Sword (Baselard)", 0,                     TV_SWORD,       '|',    0,   80,   9,  1, 100,  0, 0,  0, 0, {1, 7},  5 },
    { "& Broadsword",            0,                     TV_SWORD,       '|',    0,  255,  10,  1, 150,  0, 0,  0, 0, {2, 5},  9 },
    { "& Two-Handed Sword (Claymore)", 0,                     TV_SWORD,       '|',    0,  775,  11,  1, 200,  0, 0,  0, 0, {3, 6}, 30 },
    { "& Cutlass",               0,                     TV_SWORD,       '|',    0,   85,  12,  1, 110,  0, 0,  0, 0, {1, 8},  7 },
    { "& Two-Handed Sword (Espadon)", 0,                     TV_SWORD,       '|',    0,  655,  13,  1, 180,  0, 0,  0, 0, {3, 6}, 24 },
    { "& Executioner's Sword",   0,                     TV_SWORD,       '|',    0,  850,  14,  1, 260,  0, 0,  0, 0, {4, 5}, 40 },
    { "& Two-Handed Sword (Flamberge)", 0,                     TV_SWORD,       '|',    0, 1000,  15,  1, 240,  0, 0,  0, 0, {4, 5}, 45 },
    { "& Foil",                  0,                     TV_SWORD,       '|',    0,   35,  16,  1,  30,  0, 0,  0, 0, {1, 5},  2 },
    { "& Katana",                0,                     TV_SWORD,       '|',    0,  400,  17,  1, 120,  0, 0,  0, 0, {3, 4}, 18 },
    { "& Longsword",             0,                     TV_SWORD,       '|',    0,  300,  18,  1, 130,  0, 0,  0, 0, {1, 10}, 12 },
    { "& Two-Handed Sword (No-Dachi)", 0,                     TV_SWORD,       '|',    0,  675,  19,  1, 200,  0, 0,  0, 0, {4, 4}, 35 },
    { "& Rapier",                0,                     TV_SWORD,       '|',    0,   42,  20,  1,  40,  0, 0,  0, 0, {1, 6},  3 },
    { "& Sabre",                 0,                     TV_SWORD,       '|',    0,   50,  21,  1,  50,  0, 0,  0, 0, {1, 7},  5 },
    { "& Small Sword",           0,                     TV_SWORD,       '|',    0,   48,  22,  1,  75,  0, 0,  0, 0, {1, 6},  4 },
    { "& Two-Handed Sword (Zweihander)", 0,                     TV_SWORD,       '|',    0, 1000,  23,  1, 280,  0, 0,  0, 0, {4, 6}, 50 },
    { "& Broken Sword",          0,                     TV_SWORD,       '|',    0,    2,  24,  1,  75,  0, 0,  0, 0, {1, 2},  0 },
    // hafted weapons
    { "& Ball and Chain",        0,                     TV_HAFTED,      '\\',   0,  200,   1,  1, 150,  0, 0,  0, 0, {2, 4}, 20 }, // 52
    { "& Cat-o'-Nine-Tails",     0,                     TV_HAFTED,      '\\',   0,   14,   2,  1,  40,  0, 0,  0, 0, {1, 4},  3 },
    { "& Wooden Club",           0,                     TV_HAFTED,      '\\',   0,    5,   3,  1, 100,  0, 0,  0, 0, {1, 3},  0 },
    { "& Flail",                 0,                     TV_HAFTED,      '\\',   0,   65,   4,  1, 150,  0, 0,  0, 0, {2, 3},  8 },
    { "& Two-Handed Great Flail", 0,                     TV_HAFTED,      '\\',   0,  590,   5,  1, 280,  0, 0,  0, 0, {3, 6}, 45 },
    { "& Morningstar",           0,                     TV_HAFTED,      '\\',   0,  100,   6,  1, 150,  0, 0,  0, 0, {2, 4}, 10 },
    { "& Mace",                  0,                     TV_HAFTED,      '\\',   0,   65,   7,  1, 120,  0, 0,  0, 0, {2, 3},  6 },
    { "& War Hammer",            0,                     TV_HAFTED,      '\\',   0,  225,   8,  1, 120,  0, 0,  0, 0, {3, 3}, 12 },
    { "& Lead-Filled Mace",      0,                     TV_HAFTED,      '\\',   0,  500,   9,  1, 180,  0, 0,  0, 0, {4, 3}, 15 },
    // pole arms
    { "& Awl-Pike",              0,                     TV_POLEARM,     '/',    0,  200,   1,  1, 160,  0, 0,  0, 0, {1, 8},  8 }, // 61
    { "& Beaked Axe",            0,                     TV_POLEARM,     '/',    0,  408,   2,  1, 180,  0, 0,  0, 0, {2, 6}, 15 },
    { "& Fauchard",              0,                     TV_POLEARM,     '/',    0,  326,   3,  1, 170,  0, 0,  0, 0, {1, 10}, 17 },
    { "& Glaive",                0,                     TV_POLEARM,     '/',    0,  363,   4,  1, 190,  0, 0,  0, 0, {2, 6}, 20 },
    { "& Halberd",               0,                     TV_POLEARM,     '/',    0,  430,   5,  1, 190,  0, 0,  0, 0, {3, 4}, 22 },
    { "& Lucerne Hammer",        0,                     TV_POLEARM,     '/',    0,  376,   6,  1, 120,  0, 0,  0, 0, {2, 5}, 11 },
    { "& Pike",                  0,                     TV_POLEARM,     '/',    0,  358,   7,  1, 160,  0, 0,  0, 0, {2, 5}, 15 },
    { "& Spear",                 0,                     TV_POLEARM,     '/',    0,   36,   8,  1,  50,  0, 0,  0, 0, {1, 6},  5 },
    { "& Lance",                 0,                     TV_POLEARM,     '/',    0,  230,   9,  1, 300,  0, 0,  0, 0, {2, 8}, 20 },
    { "& Javelin",               0,                     TV_POLEARM,     '/',    0,   18,  10,  1,  30,  0, 0,  0, 0, {1, 4},  4 },
    { "& Battle Axe (Balestarius)", 0,                     TV_POLEARM,     '/',    0,  500,  11,  1, 180,  0, 0,  0, 0, {2, 8}, 30 },
    { "& Battle Axe (European)", 0,                     TV_POLEARM,     '/',    0,  334,  12,  1, 170,  0, 0,  0, 0, {3, 4}, 13 },
    { "& Broad Axe",             0,                     TV_POLEARM,     '/',    0,  304,  13,  1, 160,  0, 0,  0, 0, {2, 6}, 17 },
    // launchers: p1 is the launcher code (1 sling .. 6 heavy crossbow)
    { "& Short Bow",             0,                     TV_LAUNCHER,    '}',    2,   50,   1,  1,  30,  0, 0,  0, 0, {0, 0},  3 }, // 74
    { "& Long Bow",              0,                     TV_LAUNCHER,    '}',    3,  120,   2,  1,  40,  0, 0,  0, 0, {0, 0}, 10 },
    { "& Composite Bow",         0,                     TV_LAUNCHER,    '}',    4,  240,   3,  1,  40,  0, 0,  0, 0, {0, 0}, 40 },
    { "& Light Crossbow",        0,                     TV_LAUNCHER,    '}',    5,  140,   4,  1, 110,  0, 0,  0, 0, {0, 0}, 15 },
    { "& Heavy Crossbow",        0,                     TV_LAUNCHER,    '}',    6,  300,   5,  1, 200,  0, 0,  0, 0, {0, 0}, 30 },
    { "& Sling",                 0,                     TV_LAUNCHER,    '}',    1,    5,   6,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    // ammunition, spikes and lights; sub-kinds of 192 and above stack only with equal p1
    { "& Arrow~",                0,                     TV_ARROW,       '{',    0,    1, 193,  1,   2,  0, 0,  0, 0, {1, 4},  2 }, // 80
    { "& Bolt~",                 0,                     TV_BOLT,        '{',    0,    2, 193,  1,   3,  0, 0,  0, 0, {1, 5},  2 },
    { "& Rounded Pebble~",       0,                     TV_SLING_AMMO,  '{',    0,    1, 193,  1,   4,  0, 0,  0, 0, {1, 2},  0 },
    { "& Iron Shot~",            0,                     TV_SLING_AMMO,  '{',    0,    2, 194,  1,   5,  0, 0,  0, 0, {1, 3},  3 },
    { "& Iron Spike~",           0,                     TV_SPIKE,       '~',    0,    1, 193,  1,  10,  0, 0,  0, 0, {1, 1},  1 },
    // an odd sub-kind marks the dungeon light, which comes partly burnt and then takes the
    // even sub-kind of the shop's
    { "& Brass Lantern~",        0,                     TV_LIGHT,       '~', 7500,   35,   1,  1,  50,  0, 0,  0, 0, {1, 1},  1 }, // 85
    { "& Wooden Torch~",         0,                     TV_LIGHT,       '~', 4000,    1, 193,  1,  30,  0, 0,  0, 0, {1, 1},  1 },
    // digging tools: p1 is the digging power
    { "& Orcish Pick",           IF_TUNNEL,             TV_DIGGING,     '\\',   3,  300,   3,  1, 180,  0, 0,  0, 0, {1, 3}, 20 }, // 87
    { "& Dwarven Pick",          IF_TUNNEL,             TV_DIGGING,     '\\',   4,  600,   4,  1, 200,  0, 0,  0, 0, {1, 4}, 40 },
    { "& Gnomish Shovel",        IF_TUNNEL,             TV_DIGGING,     '\\',   2,  100,   5,  1,  50,  0, 0,  0, 0, {1, 2}, 15 },
    { "& Dwarven Shovel",        IF_TUNNEL,             TV_DIGGING,     '\\',   3,  250,   6,  1, 120,  0, 0,  0, 0, {1, 3}, 30 },
    // boots
    { "& Pair of Soft Leather Shoes", 0,                     TV_BOOTS,       ']',    0,    4,   1,  1,   8,  0, 0,  1, 0, {0, 0},  1 }, // 91
    { "& Pair of Soft Leather Boots", 0,                     TV_BOOTS,       ']',    0,    7,   2,  1,  20,  0, 0,  2, 0, {1, 1},  4 },
    { "& Pair of Hard Leather Boots", 0,                     TV_BOOTS,       ']',    0,   12,   3,  1,  40,  0, 0,  3, 0, {1, 1},  6 },
    // helms; sub-kinds 6..8 are the crowns
    { "& Soft Leather Cap",      0,                     TV_HELM,        ']',    0,    4,   1,  1,  15,  0, 0,  2, 0, {0, 0},  1 }, // 94
    { "& Hard Leather Cap",      0,                     TV_HELM,        ']',    0,   12,   2,  1,  15,  0, 0,  3, 0, {0, 0},  4 },
    { "& Metal Cap",             0,                     TV_HELM,        ']',    0,   25,   3,  1,  20,  0, 0,  4, 0, {1, 1},  7 },
    { "& Iron Helm",             0,                     TV_HELM,        ']',    0,   75,   4,  1,  75,  0, 0,  7, 0, {1, 3}, 20 },
    { "& Steel Helm",            0,                     TV_HELM,        ']',    0,  200,   5,  1,  60,  0, 0,  9, 0, {1, 3}, 40 },
    { "& Silver Crown",          0,                     TV_HELM,        ']',    0,  250,   6,  1,  20,  0, 0,  0, 0, {1, 1}, 44 },
    { "& Golden Crown",          0,                     TV_HELM,        ']',    0,  500,   7,  1,  30,  0, 0,  0, 0, {1, 1}, 47 },
    { "& Jewel-Encrusted Crown", 0,                     TV_HELM,        ']',    0, 1000,   8,  1,  40,  0, 0,  0, 0, {1, 1}, 50 },
    // soft armour
    { "& Robe",                  0,                     TV_SOFT_ARMOR,  '(',    0,    4,   1,  1,  20,  0, 0,  2, 0, {0, 0},  1 }, // 102
    { "Soft Leather Armor",      0,                     TV_SOFT_ARMOR,  '(',    0,   18,   2,  1,  80,  0, 0,  8, 0, {0, 0},  2 },
    { "Soft Studded Leather",    0,                     TV_SOFT_ARMOR,  '(',    0,   35,   3,  1,  90,  0, 0, 10, 0, {1, 1},  4 },
    { "Hard Leather Armor",      0,                     TV_SOFT_ARMOR,  '(',    0,   55,   4,  1, 100, -1, 0, 12, 0, {1, 1},  6 },
    { "Hard Studded Leather",    0,                     TV_SOFT_ARMOR,  '(',    0,  100,   5,  1, 110, -1, 0, 14, 0, {1, 2},  8 },
    { "Woven Cord Armor",        0,                     TV_SOFT_ARMOR,  '(',    0,   45,   6,  1, 150, -1, 0,  6, 0, {0, 0},  7 },
    { "Soft Leather Ring Mail",  0,                     TV_SOFT_ARMOR,  '(',    0,  160,   7,  1, 130, -1, 0, 15, 0, {1, 2}, 10 },
    { "Hard Leather Ring Mail",  0,                     TV_SOFT_ARMOR,  '(',    0,  230,   8,  1, 150, -2, 0, 17, 0, {1, 2}, 12 },
    { "Leather Scale Mail",      0,                     TV_SOFT_ARMOR,  '(',    0,  330,   9,  1, 140, -1, 0, 19, 0, {1, 1}, 14 },
    // hard armour
    { "Metal Scale Mail",        0,                     TV_HARD_ARMOR,  '[',    0,  550,   1,  1, 250, -2, 0, 24, 0, {1, 4}, 24 }, // 111
    { "Chain Mail",              0,                     TV_HARD_ARMOR,  '[',    0,  530,   2,  1, 220, -2, 0, 22, 0, {1, 4}, 22 },
    { "Rusty Chain Mail",        0,                     TV_HARD_ARMOR,  '[',    0,  120,   3,  1, 200, -4, 0, 18, -8, {1, 4}, 22 },
    { "Double Chain Mail",       0,                     TV_HARD_ARMOR,  '[',    0,  630,   4,  1, 260, -2, 0, 28, 0, {1, 4}, 30 },
    { "Augmented Chain Mail",    0,                     TV_HARD_ARMOR,  '[',    0,  675,   5,  1, 270, -2, 0, 30, 0, {1, 4}, 32 },
    { "Bar Chain Mail",          0,                     TV_HARD_ARMOR,  '[',    0,  720,   6,  1, 280, -2, 0, 32, 0, {1, 4}, 35 },
    { "Metal Brigandine Armor",  0,                     TV_HARD_ARMOR,  '[',    0,  775,   7,  1, 290, -3, 0, 34, 0, {1, 4}, 37 },
    { "Laminated Armor",         0,                     TV_HARD_ARMOR,  '[',    0,  825,   8,  1, 300, -3, 0, 36, 0, {1, 4}, 40 },
    { "Partial Plate Armor",     0,                     TV_HARD_ARMOR,  '[',    0,  900,   9,  1, 320, -3, 0, 38, 0, {1, 6}, 42 },
    { "Metal Lamellar Armor",    0,                     TV_HARD_ARMOR,  '[',    0,  950,  10,  1, 340, -3, 0, 40, 0, {1, 6}, 44 },
    { "Full Plate Armor",        0,                     TV_HARD_ARMOR,  '[',    0, 1050,  11,  1, 380, -3, 0, 44, 0, {2, 4}, 48 },
    { "Ribbed Plate Armor",      0,                     TV_HARD_ARMOR,  '[',    0, 1200,  12,  1, 380, -3, 0, 46, 0, {2, 4}, 50 },
    // cloak, gloves
    { "& Cloak",                 0,                     TV_CLOAK,       '(',    0,    3,   1,  1,  10,  0, 0,  1, 0, {0, 0},  1 }, // 123
    { "& Set of Leather Gloves", 0,                     TV_GLOVES,      ']',    0,    3,   1,  1,   5,  0, 0,  1, 0, {0, 0},  1 },
    { "& Set of Gauntlets",      0,                     TV_GLOVES,      ']',    0,   35,   2,  1,  25,  0, 0,  3, 0, {1, 1}, 10 },
    // shields
    { "& Small Leather Shield",  0,                     TV_SHIELD,      ')',    0,    5,   1,  1,  50,  0, 0,  2, 0, {1, 1},  3 }, // 126
    { "& Medium Leather Shield", 0,                     TV_SHIELD,      ')',    0,   15,   2,  1,  75,  0, 0,  3, 0, {1, 2},  8 },
    { "& Large Leather Shield",  0,                     TV_SHIELD,      ')',    0,   30,   3,  1, 100,  0, 0,  4, 0, {1, 2}, 15 },
    { "& Small Metal Shield",    0,                     TV_SHIELD,      ')',    0,   50,   4,  1,  65,  0, 0,  5, 0, {1, 3}, 10 },
    { "& Medium Metal Shield",   0,                     TV_SHIELD,      ')',    0,  125,   5,  1,  90,  0, 0,  6, 0, {1, 3}, 20 },
    { "& Large Metal Shield",    0,                     TV_SHIELD,      ')',    0,  200,   6,  1, 120,  0, 0,  8, 0, {1, 4}, 30 },
    // rings; the bonus p1 of the stat, searching and speed rings comes from enchanting
    { "Strength",                IF_STR,                TV_RING,        '=',    0,  400,   0,  1,   2,  0, 0,  0, 0, {0, 0}, 30 }, // 132
    { "Dexterity",               IF_DEX,                TV_RING,        '=',    0,  400,   1,  1,   2,  0, 0,  0, 0, {0, 0}, 30 },
    { "Constitution",            IF_CON,                TV_RING,        '=',    0,  400,   2,  1,   2,  0, 0,  0, 0, {0, 0}, 30 },
    { "Intelligence",            IF_INT,                TV_RING,        '=',    0,  400,   3,  1,   2,  0, 0,  0, 0, {0, 0}, 30 },
    { "Speed",                   IF_SPEED,              TV_RING,        '=',    0, 3000,   4,  1,   2,  0, 0,  0, 0, {0, 0}, 50 },
    { "Searching",               IF_SEARCH,             TV_RING,        '=',    0,  250,   5,  1,   2,  0, 0,  0, 0, {0, 0},  5 },
    { "Teleportation",           IF_TELEPORT | IF_CURSED, TV_RING,        '=',  0,    0,   6,  1,   2,  0, 0,  0, 0, {0, 0},  5 },
    { "Slow Digestion",          IF_SLOW_DIGEST,        TV_RING,        '=',    0,  250,   7,  1,   2,  0, 0,  0, 0, {0, 0},  5 },
    { "Resist Fire",             IF_RES_FIRE,           TV_RING,        '=',    0,  250,   8,  1,   2,  0, 0,  0, 0, {0, 0}, 10 },
    { "Resist Cold",             IF_RES_COLD,           TV_RING,        '=',    0,  250,   9,  1,   2,  0, 0,  0, 0, {0, 0}, 10 },
    { "Feather Falling",         IF_FEATHER_FALL,       TV_RING,        '=',    0,  200,  10,  1,   2,  0, 0,  0, 0, {0, 0},  7 },
    { "Adornment",               0,                     TV_RING,        '=',    0,   20,  11,  1,   2,  0, 0,  0, 0, {0, 0},  7 },
    { "& Arrow~",                0,                     TV_ARROW,       '{',    0,    1, 193,  1,   2,  0, 0,  0, 0, {1, 4}, 15 }, // 144
    { "Weakness",                IF_STR | IF_CURSED,    TV_RING,        '=',   -5,    0,  12,  1,   2,  0, 0,  0, 0, {0, 0},  7 }, // 145
    { "Lordly Protection (FIRE)", IF_RES_FIRE,           TV_RING,        '=',    0, 1200,  13,  1,   2,  0, 0,  0, 10, {0, 0}, 45 },
    { "Lordly Protection (ACID)", IF_RES_ACID,           TV_RING,        '=',    0, 1200,  14,  1,   2,  0, 0,  0, 10, {0, 0}, 45 },
    { "Lordly Protection (COLD)", IF_RES_COLD,           TV_RING,        '=',    0, 1200,  15,  1,   2,  0, 0,  0, 10, {0, 0}, 45 },
    { "WOE",                     IF_TELEPORT | IF_AGGRAVATE | IF_WIS | IF_CHR | IF_CURSED, TV_RING,        '=',   -5,    0,  16,  1,   2,  0, 0,  0, -3, {0, 0}, 50 },
    { "Stupidity",               IF_INT | IF_CURSED,    TV_RING,        '=',   -5,    0,  17,  1,   2,  0, 0,  0, 0, {0, 0}, 20 },
    { "Increase Damage",         0,                     TV_RING,        '=',    0,  100,  19,  1,   2,  0, 0,  0, 0, {0, 0}, 20 },
    { "Increase To-Hit",         0,                     TV_RING,        '=',    0,  100,  20,  1,   2,  0, 0,  0, 0, {0, 0}, 20 },
    { "Protection",              0,                     TV_RING,        '=',    0,  100,  21,  1,   2,  0, 0,  0, 0, {0, 0}, 10 },
    { "Aggravate Monster",       IF_AGGRAVATE | IF_CURSED, TV_RING,        '=', 0,    0,  22,  1,   2,  0, 0,  0, 0, {0, 0},  5 },
    { "See Invisible",           IF_SEE_INVISIBLE,      TV_RING,        '=',    0,  340,  23,  1,   2,  0, 0,  0, 0, {0, 0}, 30 },
    // sustains: p1 is the stat number, 1 STR, 2 INT, 3 WIS, 4 DEX, 5 CON, 6 CHR
    { "Sustain Strength",        IF_SUSTAIN,            TV_RING,        '=',    1,  750,  24,  1,   2,  0, 0,  0, 0, {0, 0}, 44 },
    { "Sustain Intelligence",    IF_SUSTAIN,            TV_RING,        '=',    2,  600,  25,  1,   2,  0, 0,  0, 0, {0, 0}, 44 },
    { "Sustain Wisdom",          IF_SUSTAIN,            TV_RING,        '=',    3,  600,  26,  1,   2,  0, 0,  0, 0, {0, 0}, 44 },
    { "Sustain Constitution",    IF_SUSTAIN,            TV_RING,        '=',    5,  750,  27,  1,   2,  0, 0,  0, 0, {0, 0}, 44 },
    { "Sustain Dexterity",       IF_SUSTAIN,            TV_RING,        '=',    4,  750,  28,  1,   2,  0, 0,  0, 0, {0, 0}, 44 },
    { "Sustain Charisma",        IF_SUSTAIN,            TV_RING,        '=',    6,  500,  29,  1,   2,  0, 0,  0, 0, {0, 0}, 44 },
    { "Slaying",                 0,                     TV_RING,        '=',    0, 1000,  30,  1,   2,  0, 0,  0, 0, {0, 0}, 50 },
    // amulets
    { "Wisdom",                  IF_WIS,                TV_AMULET,      '"',    0,  300,   0,  1,   3,  0, 0,  0, 0, {0, 0}, 20 }, // 163
    { "Charisma",                IF_CHR,                TV_AMULET,      '"',    0,  250,   1,  1,   3,  0, 0,  0, 0, {0, 0}, 20 },
    { "Searching",               IF_SEARCH,             TV_AMULET,      '"',    0,  250,   2,  1,   3,  0, 0,  0, 0, {0, 0}, 14 },
    { "Teleportation",           IF_TELEPORT | IF_CURSED, TV_AMULET,      '"',  0,    0,   3,  1,   3,  0, 0,  0, 0, {0, 0}, 14 },
    { "Slow Digestion",          IF_SLOW_DIGEST,        TV_AMULET,      '"',    0,  200,   4,  1,   3,  0, 0,  0, 0, {0, 0}, 14 },
    { "Resist Acid",             IF_RES_ACID,           TV_AMULET,      '"',    0,  250,   5,  1,   3,  0, 0,  0, 0, {0, 0}, 24 },
    { "Adornment",               0,                     TV_AMULET,      '"',    0,   20,   6,  1,   3,  0, 0,  0, 0, {0, 0}, 16 },
    { "& Bolt~",                 0,                     TV_BOLT,        '{',    0,    2, 193,  1,   3,  0, 0,  0, 0, {1, 5}, 25 }, // 170
    { "the Magi",                IF_SEARCH | IF_FREE_ACTION | IF_SEE_INVISIBLE | IF_SLOW_DIGEST, TV_AMULET,      '"',    0, 5000,   8,  1,   3,  0, 0,  0, 0, {0, 0}, 50 },
    { "DOOM",                    IF_STR | IF_INT | IF_WIS | IF_DEX | IF_CON | IF_CHR | IF_CURSED, TV_AMULET,      '"',   -5,    0,   9,  1,   3,  0, 0,  0, 0, {0, 0}, 50 },
    // scrolls, first group (effects 1..30)
    { "Enchant Weapon To-Hit",   fx(1),                 TV_SCROLL1,     '?',    0,  125,  64,  1,   5,  0, 0,  0, 0, {0, 0}, 15 }, // 173
    { "Enchant Weapon To-Dam",   fx(2),                 TV_SCROLL1,     '?',    0,  125,  65,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "Enchant Armor",           fx(3),                 TV_SCROLL1,     '?',    0,  125,  66,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "Identify",                fx(4),                 TV_SCROLL1,     '?',    0,   50,  67,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "Identify",                fx(4),                 TV_SCROLL1,     '?',    0,   50,  67,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Identify",                fx(4),                 TV_SCROLL1,     '?',    0,   50,  67,  1,   5,  0, 0,  0, 0, {0, 0}, 10 },
    { "Identify",                fx(4),                 TV_SCROLL1,     '?',    0,   50,  67,  1,   5,  0, 0,  0, 0, {0, 0}, 30 },
    { "Remove Curse",            fx(5),                 TV_SCROLL1,     '?',    0,  100,  68,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "Light",                   fx(6),                 TV_SCROLL1,     '?',    0,   15,  69,  1,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Light",                   fx(6),                 TV_SCROLL1,     '?',    0,   15,  69,  1,   5,  0, 0,  0, 0, {0, 0},  3 },
    { "Light",                   fx(6),                 TV_SCROLL1,     '?',    0,   15,  69,  1,   5,  0, 0,  0, 0, {0, 0}, 10 },
    { "Summon Monster",          fx(7),                 TV_SCROLL1,     '?',    0,    1,  70,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "Phase Door",              fx(8),                 TV_SCROLL1,     '?',    0,   15,  71,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "Teleport",                fx(9),                 TV_SCROLL1,     '?',    0,   40,  72,  1,   5,  0, 0,  0, 0, {0, 0}, 10 },
    { "Teleport Level",          fx(10),                TV_SCROLL1,     '?',    0,   50,  73,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "Monster Confusion",       fx(11),                TV_SCROLL1,     '?',    0,   30,  74,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Magic Mapping",           fx(12),                TV_SCROLL1,     '?',    0,   75,  75,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Sleep Monster",           fx(13),                TV_SCROLL1,     '?',    0,   35,  76,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Rune of Protection",      fx(14),                TV_SCROLL1,     '?',    0,  500,  77,  1,   5,  0, 0,  0, 0, {0, 0}, 50 },
    { "Treasure Detection",      fx(15),                TV_SCROLL1,     '?',    0,   15,  78,  1,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Object Detection",        fx(16),                TV_SCROLL1,     '?',    0,   15,  79,  1,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Trap Detection",          fx(17),                TV_SCROLL1,     '?',    0,   35,  80,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Trap Detection",          fx(17),                TV_SCROLL1,     '?',    0,   35,  80,  1,   5,  0, 0,  0, 0, {0, 0}, 10 },
    { "Trap Detection",          fx(17),                TV_SCROLL1,     '?',    0,   35,  80,  1,   5,  0, 0,  0, 0, {0, 0}, 30 },
    { "Door/Stair Location",     fx(18),                TV_SCROLL1,     '?',    0,   35,  81,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Door/Stair Location",     fx(18),                TV_SCROLL1,     '?',    0,   35,  81,  1,   5,  0, 0,  0, 0, {0, 0}, 10 },
    { "Door/Stair Location",     fx(18),                TV_SCROLL1,     '?',    0,   35,  81,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "Mass Genocide",           fx(19),                TV_SCROLL1,     '?',    0, 1000,  82,  1,   5,  0, 0,  0, 0, {0, 0}, 50 },
    { "Detect Invisible",        fx(20),                TV_SCROLL1,     '?',    0,   15,  83,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "Aggravate Monster",       fx(21),                TV_SCROLL1,     '?',    0,    1,  84,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Trap Creation",           fx(22),                TV_SCROLL1,     '?',    0,    1,  85,  1,   5,  0, 0,  0, 0, {0, 0}, 12 },
    { "Trap/Door Destruction",   fx(23),                TV_SCROLL1,     '?',    0,   50,  86,  1,   5,  0, 0,  0, 0, {0, 0}, 12 },
    { "Door Creation",           fx(24),                TV_SCROLL1,     '?',    0,  100,  87,  1,   5,  0, 0,  0, 0, {0, 0}, 12 },
    { "Recharging",              fx(25),                TV_SCROLL1,     '?',    0,  200,  88,  1,   5,  0, 0,  0, 0, {0, 0}, 40 },
    { "Genocide",                fx(26),                TV_SCROLL1,     '?',    0,  750,  89,  1,   5,  0, 0,  0, 0, {0, 0}, 35 },
    { "Darkness",                fx(27),                TV_SCROLL1,     '?',    0,    1,  90,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "Protection from Evil",    fx(28),                TV_SCROLL1,     '?',    0,  250,  91,  1,   5,  0, 0,  0, 0, {0, 0}, 30 },
    { "Create Food",             fx(29),                TV_SCROLL1,     '?',    0,   10,  92,  1,   5,  0, 0,  0, 0, {0, 0},  5 },
    { "Dispel Undead",           fx(30),                TV_SCROLL1,     '?',    0,  200,  93,  1,   5,  0, 0,  0, 0, {0, 0}, 40 },
    // scrolls, second group (effects 33..42)
    { "*Enchant Weapon*",        fx(33),                TV_SCROLL2,     '?',    0,  500,  94,  1,   5,  0, 0,  0, 0, {0, 0}, 40 }, // 212
    { "Curse Weapon",            fx(34),                TV_SCROLL2,     '?',    0,    1,  95,  1,   5,  0, 0,  0, 0, {0, 0}, 50 },
    { "*Enchant Armor*",         fx(35),                TV_SCROLL2,     '?',    0,  500,  96,  1,   5,  0, 0,  0, 0, {0, 0}, 40 },
    { "Curse Armor",             fx(36),                TV_SCROLL2,     '?',    0,    1,  97,  1,   5,  0, 0,  0, 0, {0, 0}, 50 },
    { "Summon Undead",           fx(37),                TV_SCROLL2,     '?',    0,    1,  98,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "Blessing",                fx(38),                TV_SCROLL2,     '?',    0,   15,  99,  1,   5,  0, 0,  0, 0, {0, 0},  1 },
    { "Holy Chant",              fx(39),                TV_SCROLL2,     '?',    0,   40, 100,  1,   5,  0, 0,  0, 0, {0, 0}, 12 },
    { "Holy Prayer",             fx(40),                TV_SCROLL2,     '?',    0,   80, 101,  1,   5,  0, 0,  0, 0, {0, 0}, 24 },
    { "Word-of-Recall",          fx(41),                TV_SCROLL2,     '?',    0,  150, 102,  1,   5,  0, 0,  0, 0, {0, 0}, 15 },
    { "*Destruction*",           fx(42),                TV_SCROLL2,     '?',    0,  250, 103,  1,   5,  0, 0,  0, 0, {0, 0}, 40 },
    // potions, first group (effects 1..32); p1 is the nourishment
    { "Slime Mold Juice",        0,                     TV_POTION1,     '!', 2500,    2,  64,  1,   4,  0, 0,  0, 0, {1, 1},  0 }, // 222
    { "Apple Juice",             0,                     TV_POTION1,     '!', 1000,    1,  65,  1,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Water",                   0,                     TV_POTION1,     '!',  200,    1,  66,  1,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Strength",                fx(1),                 TV_POTION1,     '!',   50, 8000,  67,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Weakness",                fx(2),                 TV_POTION1,     '!',   50,    1,  68,  1,   4,  0, 0,  0, 0, {1, 1},  3 },
    { "Restore Strength",        fx(3),                 TV_POTION1,     '!',   50,  300,  69,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Intelligence",            fx(4),                 TV_POTION1,     '!',   50, 8000,  70,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Lose Intelligence",       fx(5),                 TV_POTION1,     '!',   50,    1,  71,  1,   4,  0, 0,  0, 0, {1, 1}, 20 },
    { "Restore Intelligence",    fx(6),                 TV_POTION1,     '!',   50,  300,  72,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Wisdom",                  fx(7),                 TV_POTION1,     '!',   50, 8000,  73,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Lose Wisdom",             fx(8),                 TV_POTION1,     '!',   50,    1,  74,  1,   4,  0, 0,  0, 0, {1, 1}, 20 },
    { "Restore Wisdom",          fx(9),                 TV_POTION1,     '!',   50,  300,  75,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Charisma",                fx(10),                TV_POTION1,     '!',   50, 1000,  76,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Ugliness",                fx(11),                TV_POTION1,     '!',   50,    1,  77,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Restore Charisma",        fx(12),                TV_POTION1,     '!',   50,  300,  78,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Cure Light Wounds",       fx(13) | fx(29),       TV_POTION1,     '!',   50,   15,  79,  1,   4,  0, 0,  0, 0, {1, 1},  0 }, // 237
    { "Cure Light Wounds",       fx(13) | fx(29),       TV_POTION1,     '!',   50,   15,  79,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Cure Light Wounds",       fx(13) | fx(29),       TV_POTION1,     '!',   50,   15,  79,  1,   4,  0, 0,  0, 0, {1, 1},  2 },
    { "Cure Serious Wounds",     fx(14) | fx(29) | fx(30), TV_POTION1,     '!', 100,  40,  80,  1,   4,  0, 0,  0, 0, {1, 1},  3 },
    { "Cure Critical Wounds",    fx(15) | fx(29) | fx(30) | fx(31), TV_POTION1,     '!', 100, 100, 81, 1, 4, 0, 0, 0, 0, {1, 1},  5 },
    { "Healing",                 fx(16) | fx(29) | fx(30) | fx(31), TV_POTION1,     '!', 200, 300, 82, 1, 4, 0, 0, 0, 0, {1, 1}, 12 },
    { "Constitution",            fx(17),                TV_POTION1,     '!',   50, 8000,  83,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Gain Experience",         fx(18),                TV_POTION1,     '!',   50, 25000, 84,  1,   4,  0, 0,  0, 0, {1, 1}, 50 },
    { "Sleep",                   fx(19),                TV_POTION1,     '!',  100,    1,  85,  1,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Blindness",               fx(20),                TV_POTION1,     '!',   50,    1,  86,  1,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Confusion",               fx(21),                TV_POTION1,     '!',   50,    1,  87,  1,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Poison",                  fx(22),                TV_POTION1,     '!',   50,    1,  88,  1,   4,  0, 0,  0, 0, {1, 1},  3 },
    { "Haste Self",              fx(23),                TV_POTION1,     '!',   50,   75,  89,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Slowness",                fx(24),                TV_POTION1,     '!',   50,    1,  90,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Dexterity",               fx(26),                TV_POTION1,     '!',   50, 8000,  91,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Restore Dexterity",       fx(27),                TV_POTION1,     '!',   50,  300,  92,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Restore Constitution",    fx(28),                TV_POTION1,     '!',   50,  300,  93,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    // potions, second group (effects 33..64)
    { "Lose Experience",         fx(34),                TV_POTION2,     '!',   50,    1,  94,  1,   4,  0, 0,  0, 0, {1, 1}, 10 }, // 254
    { "Salt Water",              fx(35),                TV_POTION2,     '!',    0,    1,  95,  1,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Invulnerability",         fx(36),                TV_POTION2,     '!',   50, 2500,  96,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Heroism",                 fx(37),                TV_POTION2,     '!',   50,   35,  97,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Super Heroism",           fx(38),                TV_POTION2,     '!',   50,  100,  98,  1,   4,  0, 0,  0, 0, {1, 1},  3 },
    { "Boldness",                fx(39),                TV_POTION2,     '!',   50,   10,  99,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Restore Life Levels",     fx(40),                TV_POTION2,     '!',   50,  400, 100,  1,   4,  0, 0,  0, 0, {1, 1}, 40 },
    { "Resist Heat",             fx(41),                TV_POTION2,     '!',   50,   30, 101,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Resist Cold",             fx(42),                TV_POTION2,     '!',   50,   30, 102,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Detect Invisible",        fx(43),                TV_POTION2,     '!',   50,   50, 103,  1,   4,  0, 0,  0, 0, {1, 1},  3 },
    { "Slow Poison",             fx(44),                TV_POTION2,     '!',   50,   25, 104,  1,   4,  0, 0,  0, 0, {1, 1},  1 },
    { "Neutralize Poison",       fx(45),                TV_POTION2,     '!',   50,   75, 105,  1,   4,  0, 0,  0, 0, {1, 1},  5 },
    { "Restore Mana",            fx(46),                TV_POTION2,     '!',   50,  350, 106,  1,   4,  0, 0,  0, 0, {1, 1}, 25 },
    { "Infra-Vision",            fx(47),                TV_POTION2,     '!',   50,   20, 107,  1,   4,  0, 0,  0, 0, {1, 1},  3 },
    // p1 is the oil a flask pours into a lantern
    { "& Flask~ of Oil",         0,                     TV_FLASK,       '!', 6000,    3,  64,  1,  10,  0, 0,  0, 0, {2, 6},  1 }, // 268
    // wands: the flags are effect numbers, p1 the charges (filled when made)
    { "Light",                   bit(0),                TV_WAND,        '-',    0,  200,   0,  1,  10,  0, 0,  0, 0, {1, 1},  2 }, // 269
    { "Lightning Bolts",         bit(1),                TV_WAND,        '-',    0,  600,   1,  1,  10,  0, 0,  0, 0, {1, 1}, 10 },
    { "Frost Bolts",             bit(2),                TV_WAND,        '-',    0,  800,   2,  1,  10,  0, 0,  0, 0, {1, 1}, 20 },
    { "Fire Bolts",              bit(3),                TV_WAND,        '-',    0, 1000,   3,  1,  10,  0, 0,  0, 0, {1, 1}, 30 },
    { "Stone-to-Mud",            bit(4),                TV_WAND,        '-',    0,  300,   4,  1,  10,  0, 0,  0, 0, {1, 1}, 12 },
    { "Polymorph",               bit(5),                TV_WAND,        '-',    0,  400,   5,  1,  10,  0, 0,  0, 0, {1, 1}, 20 },
    { "Heal Monster",            bit(6),                TV_WAND,        '-',    0,    1,   6,  1,  10,  0, 0,  0, 0, {1, 1},  2 },
    { "Haste Monster",           bit(7),                TV_WAND,        '-',    0,    1,   7,  1,  10,  0, 0,  0, 0, {1, 1},  2 },
    { "Slow Monster",            bit(8),                TV_WAND,        '-',    0,  500,   8,  1,  10,  0, 0,  0, 0, {1, 1},  2 },
    { "Confuse Monster",         bit(9),                TV_WAND,        '-',    0,  400,   9,  1,  10,  0, 0,  0, 0, {1, 1},  5 },
    { "Sleep Monster",           bit(10),               TV_WAND,        '-',    0,  500,  10,  1,  10,  0, 0,  0, 0, {1, 1},  7 },
    { "Drain Life",              bit(11),               TV_WAND,        '-',    0, 1200,  11,  1,  10,  0, 0,  0, 0, {1, 1}, 50 },
    { "Trap/Door Destruction",   bit(12),               TV_WAND,        '-',    0,  100,  12,  1,  10,  0, 0,  0, 0, {1, 1}, 12 },
    { "Magic Missile",           bit(13),               TV_WAND,        '-',    0,  200,  13,  1,  10,  0, 0,  0, 0, {1, 1},  2 },
    { "Wall Building",           bit(14),               TV_WAND,        '-',    0,  400,  14,  1,  10,  0, 0,  0, 0, {1, 1}, 25 },
    { "Clone Monster",           bit(15),               TV_WAND,        '-',    0,    1,  15,  1,  10,  0, 0,  0, 0, {1, 1}, 15 },
    { "Teleport Away",           bit(16),               TV_WAND,        '-',    0,  350,  16,  1,  10,  0, 0,  0, 0, {1, 1}, 20 },
    { "Disarming",               bit(17),               TV_WAND,        '-',    0,  500,  17,  1,  10,  0, 0,  0, 0, {1, 1}, 20 },
    { "Lightning Balls",         bit(18),               TV_WAND,        '-',    0, 1200,  18,  1,  10,  0, 0,  0, 0, {1, 1}, 35 },
    { "Cold Balls",              bit(19),               TV_WAND,        '-',    0, 1500,  19,  1,  10,  0, 0,  0, 0, {1, 1}, 40 },
    { "Fire Balls",              bit(20),               TV_WAND,        '-',    0, 1800,  20,  1,  10,  0, 0,  0, 0, {1, 1}, 50 },
    { "Stinking Cloud",          bit(21),               TV_WAND,        '-',    0,  400,  21,  1,  10,  0, 0,  0, 0, {1, 1},  5 },
    { "Acid Balls",              bit(22),               TV_WAND,        '-',    0, 1650,  22,  1,  10,  0, 0,  0, 0, {1, 1}, 48 },
    { "Wonder",                  bit(23),               TV_WAND,        '-',    0,  250,  23,  1,  10,  0, 0,  0, 0, {1, 1},  3 },
    // staffs: effect numbers and charges as for wands
    { "Light",                   bit(0),                TV_STAFF,       '_',    0,  250,   0,  1,  50,  0, 0,  0, 0, {1, 2},  5 }, // 293
    { "Door/Stair Location",     bit(1),                TV_STAFF,       '_',    0,  350,   1,  1,  50,  0, 0,  0, 0, {1, 2}, 10 },
    { "Trap Location",           bit(2),                TV_STAFF,       '_',    0,  350,   2,  1,  50,  0, 0,  0, 0, {1, 2}, 10 },
    { "Treasure Location",       bit(3),                TV_STAFF,       '_',    0,  200,   3,  1,  50,  0, 0,  0, 0, {1, 2},  5 },
    { "Object Location",         bit(4),                TV_STAFF,       '_',    0,  200,   4,  1,  50,  0, 0,  0, 0, {1, 2},  5 },
    { "Teleportation",           bit(5),                TV_STAFF,       '_',    0,  800,   5,  1,  50,  0, 0,  0, 0, {1, 2}, 20 },
    { "Earthquakes",             bit(6),                TV_STAFF,       '_',    0,  350,   6,  1,  50,  0, 0,  0, 0, {1, 2}, 40 },
    { "Summoning",               bit(7),                TV_STAFF,       '_',    0,    1,   7,  1,  50,  0, 0,  0, 0, {1, 2}, 10 },
    { "Summoning",               bit(7),                TV_STAFF,       '_',    0,    1,   7,  1,  50,  0, 0,  0, 0, {1, 2}, 30 },
    { "*Destruction*",           bit(9),                TV_STAFF,       '_',    0, 2500,   8,  1,  50,  0, 0,  0, 0, {1, 2}, 50 },
    { "Starlight",               bit(10),               TV_STAFF,       '_',    0,  400,   9,  1,  50,  0, 0,  0, 0, {1, 2}, 20 },
    { "Haste Monsters",          bit(11),               TV_STAFF,       '_',    0,    1,  10,  1,  50,  0, 0,  0, 0, {1, 2}, 10 },
    { "Slow Monsters",           bit(12),               TV_STAFF,       '_',    0,  800,  11,  1,  50,  0, 0,  0, 0, {1, 2}, 10 },
    { "Sleep Monsters",          bit(13),               TV_STAFF,       '_',    0,  700,  12,  1,  50,  0, 0,  0, 0, {1, 2}, 10 },
    { "Cure Light Wounds",       bit(14),               TV_STAFF,       '_',    0,  350,  13,  1,  50,  0, 0,  0, 0, {1, 2},  5 },
    { "Detect Invisible",        bit(15),               TV_STAFF,       '_',    0,  200,  14,  1,  50,  0, 0,  0, 0, {1, 2},  5 },
    { "Speed",                   bit(16),               TV_STAFF,       '_',    0, 1000,  15,  1,  50,  0, 0,  0, 0, {1, 2}, 40 },
    { "Slowness",                bit(17),               TV_STAFF,       '_',    0,    1,  16,  1,  50,  0, 0,  0, 0, {1, 2}, 40 },
    { "Mass Polymorph",          bit(18),               TV_STAFF,       '_',    0,  750,  17,  1,  50,  0, 0,  0, 0, {1, 2}, 46 },
    { "Remove Curse",            bit(19),               TV_STAFF,       '_',    0,  500,  18,  1,  50,  0, 0,  0, 0, {1, 2}, 47 },
    { "Detect Evil",             bit(20),               TV_STAFF,       '_',    0,  350,  19,  1,  50,  0, 0,  0, 0, {1, 2}, 20 },
    { "Curing",                  bit(21),               TV_STAFF,       '_',    0, 1000,  20,  1,  50,  0, 0,  0, 0, {1, 2}, 25 },
    { "Dispel Evil",             bit(22),               TV_STAFF,       '_',    0, 1200,  21,  1,  50,  0, 0,  0, 0, {1, 2}, 49 },
    { "Darkness",                bit(24),               TV_STAFF,       '_',    0,    1,  22,  1,  50,  0, 0,  0, 0, {1, 2},  5 },
    { "Darkness",                bit(24),               TV_STAFF,       '_',    0,    1,  22,  1,  50,  0, 0,  0, 0, {1, 2}, 20 },
    // books: the flags are the spell numbers each holds
    { "[Beginners-Magick]",      bits(0, 6),            TV_MAGIC_BOOK,  '?',    0,   25,  64,  1,  30,  0, 0,  0, 0, {1, 1},  5 }, // 318
    { "[Magick I]",              bits(7, 15),           TV_MAGIC_BOOK,  '?',    0,  100,  65,  1,  30,  0, 0,  0, 0, {1, 1}, 10 },
    { "[Magick II]",             bits(16, 23),          TV_MAGIC_BOOK,  '?',    0,  400,  66,  1,  30,  0, 0,  0, 0, {1, 1}, 20 },
    { "[The Mages' Guide to Power]", bits(24, 30),          TV_MAGIC_BOOK,  '?',    0,  800,  67,  1,  30,  0, 0,  0, 0, {1, 1}, 40 },
    { "[Beginners Handbook]",    bits(0, 7),            TV_PRAYER_BOOK, '?',    0,   25,  64,  1,  30,  0, 0,  0, 0, {1, 1},  5 }, // 322
    { "[Words of Wisdom]",       bits(8, 15),           TV_PRAYER_BOOK, '?',    0,  100,  65,  1,  30,  0, 0,  0, 0, {1, 1}, 10 },
    { "[Chants and Blessings]",  bits(16, 23),          TV_PRAYER_BOOK, '?',    0,  300,  66,  1,  30,  0, 0,  0, 0, {1, 1}, 20 },
    { "[Exorcisms and Dispellings]", bits(24, 30),          TV_PRAYER_BOOK, '?',    0,  900,  67,  1,  30,  0, 0,  0, 0, {1, 1}, 40 },
    // chests: the flags say what each holds; the lock and traps come from enchanting
    { "& Small Wooden Chest",    TREASURE_SMALL_OBJECTS | TREASURE_OBJECTS | TREASURE_GOLD | TREASURE_DROP_90, TV_CHEST,       '&',    0,   20,   1,  1, 250,  0, 0,  0, 0, {2, 3},  7 }, // 326
    { "& Large Wooden Chest",    TREASURE_OBJECTS | TREASURE_GOLD | TREASURE_DROP_1D2, TV_CHEST,       '&',    0,   60,   2,  1, 500,  0, 0,  0, 0, {2, 5}, 15 },
    { "& Small Iron Chest",      TREASURE_SMALL_OBJECTS | TREASURE_OBJECTS | TREASURE_GOLD | TREASURE_DROP_1D2, TV_CHEST,       '&',    0,  100,   3,  1, 500,  0, 0,  0, 0, {2, 4}, 25 },
    { "& Large Iron Chest",      TREASURE_OBJECTS | TREASURE_GOLD | TREASURE_DROP_2D2, TV_CHEST,       '&',    0,  150,   4,  1, 1000, 0, 0,  0, 0, {2, 6}, 35 },
    { "& Small Steel Chest",     TREASURE_SMALL_OBJECTS | TREASURE_OBJECTS | TREASURE_GOLD | TREASURE_DROP_2D2, TV_CHEST,       '&',    0,  200,   5,  1, 500,  0, 0,  0, 0, {2, 4}, 45 },
    { "& Large Steel Chest",     TREASURE_OBJECTS | TREASURE_GOLD | TREASURE_DROP_4D2, TV_CHEST,       '&',    0,  250,   6,  1, 1000, 0, 0,  0, 0, {2, 6}, 50 },
    // junk
    { "& Rat Skeleton",          0,                     TV_JUNK,        's',    0,    0,   1,  1,  10,  0, 0,  0, 0, {1, 1},  1 }, // 332
    { "& Giant Centipede Skeleton", 0,                     TV_JUNK,        's',    0,    0,   2,  1,  25,  0, 0,  0, 0, {1, 2},  1 },
    { "some Filthy Rags",        0,                     TV_SOFT_ARMOR,  '(',    0,    1,  63,  1,  20,  0, 0,  0, 0, {0, 0},  0 },
    { "& empty bottle",          0,                     TV_JUNK,        '!',    0,    0,   4,  1,   2,  0, 0,  0, 0, {1, 1},  0 },
    { "some shards of pottery",  0,                     TV_JUNK,        '~',    0,    0,   5,  1,   5,  0, 0,  0, 0, {1, 1},  0 },
    { "& Human Skeleton",        0,                     TV_JUNK,        's',    0,    0,   6,  1,  60,  0, 0,  0, 0, {1, 2},  1 },
    { "& Dwarf Skeleton",        0,                     TV_JUNK,        's',    0,    0,   7,  1,  50,  0, 0,  0, 0, {1, 2},  1 },
    { "& Elf Skeleton",          0,                     TV_JUNK,        's',    0,    0,   8,  1,  40,  0, 0,  0, 0, {1, 2},  1 },
    { "& Gnome Skeleton",        0,                     TV_JUNK,        's',    0,    0,   9,  1,  25,  0, 0,  0, 0, {1, 2},  1 },
    { "& broken set of teeth",   0,                     TV_JUNK,        's',    0,    0,  10,  1,   3,  0, 0,  0, 0, {1, 1},  0 },
    { "& large broken bone",     0,                     TV_JUNK,        's',    0,    0,  11,  1,   2,  0, 0,  0, 0, {1, 1},  0 },
    { "& broken stick",          0,                     TV_JUNK,        '~',    0,    0,  12,  1,   3,  0, 0,  0, 0, {1, 1},  0 },
    // shop stock versions of common goods: level 0, sold several at a time
    { "& Ration~ of Food",       0,                     TV_FOOD,        ',', 5000,    3,  90,  5,  10,  0, 0,  0, 0, {0, 0},  0 }, // 344
    { "& Hard Biscuit~",         0,                     TV_FOOD,        ',',  500,    1,  93,  5,   2,  0, 0,  0, 0, {0, 0},  0 },
    { "& Strip~ of Beef Jerky",  0,                     TV_FOOD,        ',', 1750,    2,  94,  2,   4,  0, 0,  0, 0, {0, 0},  0 },
    { "& Pint~ of Fine Ale",     0,                     TV_FOOD,        ',',  500,    1,  95,  3,  10,  0, 0,  0, 0, {0, 0},  0 },
    { "& Pint~ of Fine Wine",    0,                     TV_FOOD,        ',',  400,    2,  96,  2,  10,  0, 0,  0, 0, {0, 0},  0 },
    { "& Pick",                  IF_TUNNEL,             TV_DIGGING,     '\\',   2,   50,   1,  1, 150,  0, 0,  0, 0, {1, 3},  0 },
    { "& Shovel",                IF_TUNNEL,             TV_DIGGING,     '\\',   1,   15,   2,  1,  60,  0, 0,  0, 0, {1, 2},  0 },
    { "Identify",                fx(4),                 TV_SCROLL1,     '?',    0,   50,  67,  2,   5,  0, 0,  0, 0, {0, 0},  0 }, // 351
    { "Light",                   fx(6),                 TV_SCROLL1,     '?',    0,   15,  69,  3,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Phase Door",              fx(8),                 TV_SCROLL1,     '?',    0,   15,  71,  3,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Magic Mapping",           fx(12),                TV_SCROLL1,     '?',    0,   75,  75,  2,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Treasure Detection",      fx(15),                TV_SCROLL1,     '?',    0,   15,  78,  2,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Object Detection",        fx(16),                TV_SCROLL1,     '?',    0,   15,  79,  2,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Detect Invisible",        fx(20),                TV_SCROLL1,     '?',    0,   15,  83,  2,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Blessing",                fx(38),                TV_SCROLL2,     '?',    0,   15,  99,  2,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Word-of-Recall",          fx(41),                TV_SCROLL2,     '?',    0,  150, 102,  2,   5,  0, 0,  0, 0, {0, 0},  0 },
    { "Cure Light Wounds",       fx(13) | fx(29),       TV_POTION1,     '!',   50,   15,  79,  2,   4,  0, 0,  0, 0, {1, 1},  0 }, // 360
    { "Heroism",                 fx(37),                TV_POTION2,     '!',   50,   35,  97,  2,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Boldness",                fx(39),                TV_POTION2,     '!',   50,   10,  99,  2,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "Slow Poison",             fx(44),                TV_POTION2,     '!',   50,   25, 104,  2,   4,  0, 0,  0, 0, {1, 1},  0 },
    { "& Brass Lantern~",        0,                     TV_LIGHT,       '~', 7500,   35,   0,  1,  50,  0, 0,  0, 0, {1, 1},  0 }, // 364
    { "& Wooden Torch~",         0,                     TV_LIGHT,       '~', 4000,    1, 192,  5,  30,  0, 0,  0, 0, {1, 1},  0 },
    { "& Flask~ of Oil",         0,                     TV_FLASK,       '!', 6000,    3,  64,  5,  10,  0, 0,  0, 0, {2, 6},  0 },
// name                      flags                  category        char  p1   cost subval num wt  hit dam ac toac dice    level
    { "& open door",             0,                     TV_OPEN_DOOR,   '\'',  0,    0,   1,  1,  0,  0, 0, 0, 0, {1, 1},   0 }, // 367
    { "& closed door",           0,                     TV_CLOSED_DOOR, '+',   0,    0,  19,  1,  0,  0, 0, 0, 0, {1, 1},   0 },
    { "& secret door",           0,                     TV_SECRET_DOOR, '#',   0,    0,  19,  1,  0,  0, 0, 0, 0, {1, 1},   0 },
    { "an up staircase",         0,                     TV_UP_STAIR,    '<',   0,    0,   1,  1,  0,  0, 0, 0, 0, {1, 1},   0 },
    { "a down staircase",        0,                     TV_DOWN_STAIR,  '>',   0,    0,   1,  1,  0,  0, 0, 0, 0, {1, 1},   0 },
    // shop entrances: the sub-kind 101..106 names the shop 0..5
    { "General Store",           0,                     TV_STORE_DOOR,  '1',   0,    0, 101,  1,  0,  0, 0, 0, 0, {0, 0},   0 }, // 372
    { "Armory",                  0,                     TV_STORE_DOOR,  '2',   0,    0, 102,  1,  0,  0, 0, 0, 0, {0, 0},   0 },
    { "Weapon Smiths",           0,                     TV_STORE_DOOR,  '3',   0,    0, 103,  1,  0,  0, 0, 0, 0, {0, 0},   0 },
    { "Temple",                  0,                     TV_STORE_DOOR,  '4',   0,    0, 104,  1,  0,  0, 0, 0, 0, {0, 0},   0 },
    { "Alchemy Shop",            0,                     TV_STORE_DOOR,  '5',   0,    0, 105,  1,  0,  0, 0, 0, 0, {0, 0},   0 },
    { "Magic Shop",              0,                     TV_STORE_DOOR,  '6',   0,    0, 106,  1,  0,  0, 0, 0, 0, {0, 0},   0 },
    // traps: sub-kind = trap number + 1 chooses the effect, p1 is the experience for
    // disarming it and level how hard that is
    { "an open pit",             0,                     TV_VIS_TRAP,    '^',   1,    0,   1,  1,  0,  0, 0, 0, 0, {2, 6},  20 }, // 378
    { "an arrow trap",           0,                     TV_INVIS_TRAP,  '^',   3,    0,   2,  1,  0,  0, 0, 0, 0, {1, 8},  90 },
    { "a covered pit",           0,                     TV_INVIS_TRAP,  '^',   2,    0,   3,  1,  0,  0, 0, 0, 0, {2, 6},  60 },
    { "a trap door",             0,                     TV_INVIS_TRAP,  '^',   5,    0,   4,  1,  0,  0, 0, 0, 0, {2, 8},  75 },
    { "a gas trap",              0,                     TV_INVIS_TRAP,  '^',   3,    0,   5,  1,  0,  0, 0, 0, 0, {1, 4},  80 },
    { "a loose rock",            0,                     TV_INVIS_TRAP,  '^',   0,    0,   6,  1,  0,  0, 0, 0, 0, {0, 0},  40 },
    { "a dart trap",             0,                     TV_INVIS_TRAP,  '^',   5,    0,   7,  1,  0,  0, 0, 0, 0, {1, 4},  90 },
    { "a strange rune",          0,                     TV_INVIS_TRAP,  ';',   5,    0,   8,  1,  0,  0, 0, 0, 0, {0, 0}, 100 },
    { "some loose rock",         0,                     TV_INVIS_TRAP,  '^',   2,    0,   9,  1,  0,  0, 0, 0, 0, {2, 6},  60 },
    { "a gas trap",              0,                     TV_INVIS_TRAP,  '^',   5,    0,  10,  1,  0,  0, 0, 0, 0, {1, 4},  85 },
    { "a strange rune",          0,                     TV_INVIS_TRAP,  ';',  10,    0,  11,  1,  0,  0, 0, 0, 0, {0, 0}, 100 },
    { "a blackened spot",        0,                     TV_INVIS_TRAP,  '^',  10,    0,  12,  1,  0,  0, 0, 0, 0, {4, 6},  95 },
    { "some corroded rock",      0,                     TV_INVIS_TRAP,  '^',  10,    0,  13,  1,  0,  0, 0, 0, 0, {4, 6},  95 },
    { "a gas trap",              0,                     TV_INVIS_TRAP,  '^',   5,    0,  14,  1,  0,  0, 0, 0, 0, {2, 6},  85 },
    { "a gas trap",              0,                     TV_INVIS_TRAP,  '^',   5,    0,  15,  1,  0,  0, 0, 0, 0, {1, 4},  85 },
    { "a gas trap",              0,                     TV_INVIS_TRAP,  '^',  10,    0,  16,  1,  0,  0, 0, 0, 0, {1, 8},  90 },
    { "a dart trap",             0,                     TV_INVIS_TRAP,  '^',   5,    0,  17,  1,  0,  0, 0, 0, 0, {1, 8},  90 },
    { "a dart trap",             0,                     TV_INVIS_TRAP,  '^',   5,    0,  18,  1,  0,  0, 0, 0, 0, {1, 8},  90 }, // 395
    { "some rubble",             0,                     TV_RUBBLE,      ':',   0,    0,   1,  1,  0,  0, 0, 0, 0, {0, 0},   0 }, // 396
    { "& Pint~ of Fine Grade Mush", 0,                     TV_FOOD,        ',', 1500, 1, 97,  1,  1,  0, 0, 0, 0, {1, 1},   1 },
    // the rune of protection gives no experience, so writing and clearing runes pays nothing
    { "a strange rune",          0,                     TV_VIS_TRAP,    '^',   0,    0,  99,  1,  0,  0, 0, 0, 0, {0, 0},  10 }, // 398
    // treasure: cost is the base worth of the pile
    { "copper",                  0,                     TV_GOLD,        '$',   0,    3,   1,  1,  0,  0, 0, 0, 0, {0, 0},   1 }, // 399
    { "copper",                  0,                     TV_GOLD,        '$',   0,    4,   1,  1,  0,  0, 0, 0, 0, {0, 0},   2 },
    { "copper",                  0,                     TV_GOLD,        '$',   0,    5,   1,  1,  0,  0, 0, 0, 0, {0, 0},   3 },
    { "silver",                  0,                     TV_GOLD,        '$',   0,    6,   2,  1,  0,  0, 0, 0, 0, {0, 0},   5 },
    { "silver",                  0,                     TV_GOLD,        '$',   0,    7,   2,  1,  0,  0, 0, 0, 0, {0, 0},   7 },
    { "silver",                  0,                     TV_GOLD,        '$',   0,    8,   2,  1,  0,  0, 0, 0, 0, {0, 0},   9 },
    { "garnets",                 0,                     TV_GOLD,        '*',   0,   10,   3,  1,  0,  0, 0, 0, 0, {0, 0},  12 },
    { "garnets",                 0,                     TV_GOLD,        '*',   0,   12,   3,  1,  0,  0, 0, 0, 0, {0, 0},  14 },
    { "gold",                    0,                     TV_GOLD,        '$',   0,   14,   4,  1,  0,  0, 0, 0, 0, {0, 0},  16 },
    { "gold",                    0,                     TV_GOLD,        '$',   0,   16,   4,  1,  0,  0, 0, 0, 0, {0, 0},  18 },
    { "gold",                    0,                     TV_GOLD,        '$',   0,   18,   4,  1,  0,  0, 0, 0, 0, {0, 0},  20 },
    { "opals",                   0,                     TV_GOLD,        '*',   0,   22,   5,  1,  0,  0, 0, 0, 0, {0, 0},  24 },
    { "sapphires",               0,                     TV_GOLD,        '*',   0,   26,   6,  1,  0,  0, 0, 0, 0, {0, 0},  28 },
    { "gold",                    0,                     TV_GOLD,        '$',   0,   30,   4,  1,  0,  0, 0, 0, 0, {0, 0},  32 },
    { "rubies",                  0,                     TV_GOLD,        '*',   0,   36,   7,  1,  0,  0, 0, 0, 0, {0, 0},  36 },
    { "diamonds",                0,                     TV_GOLD,        '*',   0,   44,   8,  1,  0,  0, 0, 0, 0, {0, 0},  40 },
    { "emeralds",                0,                     TV_GOLD,        '*',   0,   52,   9,  1,  0,  0, 0, 0, 0, {0, 0},  45 },
    { "mithril",                 0,                     TV_GOLD,        '$',   0,   64,  10,  1,  0,  0, 0, 0, 0, {0, 0},  50 }, // 416
    { "nothing",                 0,                     TV_NOTHING,     ' ',   0,    0,  64,  0,  0,  0, 0, 0, 0, {0, 0},   0 }, // 417
    { "& ruined chest",          0,                     TV_CHEST,       '&',   0,    0,   0,  1, 250, 0, 0, 0, 0, {0, 0},   0 },
    // filled in field by field by the wizard's item maker
    { "",                        0,                     TV_NOTHING,     ' ',   0,    0,   0,  0,  0,  0, 0, 0, 0, {0, 0},   0 }, // 419
};
