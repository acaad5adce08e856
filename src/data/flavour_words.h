/*
 * Supplies the fixed word lists from which a game draws the looks of unidentified items and the
 * nonsense names of scrolls. Each list is paired with a count constant that is also its array
 * bound, so code that shuffles or picks an entry can use that constant as its exclusive upper
 * limit. The lists are constexpr and cannot be reordered in place, so a per-game shuffle has to
 * work on a copy or on a set of indices.
 */
#pragma once
// The words unknown potions, rings, amulets, staffs, wands and mushrooms are shown with,
// before each game shuffles them, and the syllables scroll titles are made of.

inline constexpr int COLOUR_COUNT = 49;
// These looks take the front of colour_words, so a shuffle has to start at index 3, which leaves
// 49 - 3 = 46 colours to mix.
inline constexpr int FIXED_COLOUR_COUNT = 3; // juice, apple juice and water always look the same
// Each count must match its list: one word too many fails to compile, but one too few leaves a
// null pointer in the last slot without an error.
inline constexpr int AMULET_MATERIAL_COUNT = 11;
inline constexpr int MUSHROOM_LOOK_COUNT = 22;
inline constexpr int WOOD_COUNT = 25;
inline constexpr int METAL_COUNT = 25;
inline constexpr int STONE_COUNT = 32;
inline constexpr int TITLE_SYLLABLE_COUNT = 153;

// Icky Green, Light Brown and Clear must stay at indices 0 to 2; a colour inserted before them
// would push a fixed look into the shuffled part.
inline constexpr const char* colour_words[COLOUR_COUNT] = {
    "Icky Green", "Light Brown", "Clear", "Azure", "Blue", "Blue Speckled", "Black", "Brown",
    "Brown Speckled", "Bubbling", "Chartreuse", "Cloudy", "Copper Speckled", "Crimson", "Cyan",
    "Dark Blue", "Dark Green", "Dark Red", "Gold Speckled", "Green", "Green Speckled", "Grey",
    "Grey Speckled", "Hazy", "Indigo", "Light Blue", "Light Green", "Magenta", "Metallic Blue",
    "Metallic Red", "Metallic Green", "Metallic Purple", "Misty", "Orange", "Orange Speckled",
    "Pink", "Pink Speckled", "Puce", "Purple", "Purple Speckled", "Red", "Red Speckled",
    "Silver Speckled", "Smoky", "Tangerine", "Violet", "Vermilion", "White", "Yellow",
};

inline constexpr const char* amulet_words[AMULET_MATERIAL_COUNT] = {
    "Amber", "Driftwood", "Coral", "Agate", "Ivory", "Obsidian", "Bone", "Brass", "Bronze",
    "Pewter", "Tortoise Shell",
};

// Some looks, such as Blue and Dark Green, are also in colour_words, so the word alone does not
// tell a mushroom from a potion.
inline constexpr const char* mushroom_words[MUSHROOM_LOOK_COUNT] = {
    "Blue", "Black", "Black Spotted", "Brown", "Dark Blue", "Dark Green", "Dark Red", "Ecru",
    "Furry", "Green", "Grey", "Light Blue", "Light Green", "Plaid", "Red", "Slimy", "Tan",
    "White", "White Spotted", "Wooden", "Wrinkled", "Yellow",
};

// STAFF_SUBVAL_COUNT is 23, so 25 woods can give each staff subval a different one with two to
// spare.
inline constexpr const char* wood_words[WOOD_COUNT] = {
    "Aspen", "Balsa", "Banyan", "Birch", "Cedar", "Cottonwood", "Cypress", "Dogwood", "Elm",
    "Eucalyptus", "Hemlock", "Hickory", "Ironwood", "Locust", "Mahogany", "Maple", "Mulberry",
    "Oak", "Pine", "Redwood", "Rosewood", "Spruce", "Sycamore", "Teak", "Walnut",
};

// WAND_SUBVAL_COUNT is 24, so 25 metals leave just one spare; a second new wand would need another
// metal to keep the looks distinct.
inline constexpr const char* metal_words[METAL_COUNT] = {
    "Aluminum", "Cast Iron", "Chromium", "Copper", "Gold", "Iron", "Magnesium", "Molybdenum",
    "Nickel", "Rusty", "Silver", "Steel", "Tin", "Titanium", "Tungsten", "Zirconium", "Zinc",
    "Aluminum-Plated", "Copper-Plated", "Gold-Plated", "Nickel-Plated", "Silver-Plated",
    "Steel-Plated", "Tin-Plated", "Zinc-Plated",
};

inline constexpr const char* stone_words[STONE_COUNT] = {
    "Alexandrite", "Amethyst", "Aquamarine", "Azurite", "Beryl", "Bloodstone", "Calcite",
    "Carnelian", "Corundum", "Diamond", "Emerald", "Fluorite", "Garnet", "Granite", "Jade",
    "Jasper", "Lapis Lazuli", "Malachite", "Marble", "Moonstone", "Onyx", "Opal", "Pearl",
    "Quartz", "Quartzite", "Rhodonite", "Ruby", "Sapphire", "Tiger Eye", "Topaz", "Turquoise",
    "Zircon",
};

// Syllables run from one to four letters, so a title of three takes 3 to 12 letters before any
// spaces and the terminator. A longer syllable added here raises that limit for title buffers.
inline constexpr const char* title_syllables[TITLE_SYLLABLE_COUNT] = {
    "a", "ab", "ag", "aks", "ala", "an", "ankh", "app", "arg", "arze", "ash", "aus", "ban", "bar",
    "bat", "bek", "bie", "bin", "bit", "bjor", "blu", "bot", "bu", "byt", "comp", "con", "cos",
    "cre", "dalf", "dan", "den", "doe", "dok", "eep", "el", "eng", "er", "ere", "erk", "esh",
    "evs", "fa", "fid", "for", "fri", "fu", "gan", "gar", "glen", "gop", "gre", "ha", "he", "hyd",
    "i", "ing", "ion", "ip", "ish", "it", "ite", "iv", "jo", "kho", "kli", "klis", "la", "lech",
    "man", "mar", "me", "mi", "mic", "mik", "mon", "mung", "mur", "nej", "nelg", "nep", "ner",
    "nes", "nis", "nih", "nin", "o", "od", "ood", "org", "orn", "ox", "oxy", "pay", "pet", "ple",
    "plu", "po", "pot", "prok", "re", "rea", "rhov", "ri", "ro", "rog", "rok", "rol", "sa", "san",
    "sat", "see", "sef", "seh", "shu", "ski", "sna", "sne", "snik", "sno", "so", "sol", "sri",
    "sta", "sun", "ta", "tab", "tem", "ther", "ti", "tox", "trol", "tue", "turs", "u", "ulk",
    "um", "un", "uni", "ur", "val", "viv", "vly", "vom", "wah", "wed", "werg", "wex", "whon",
    "wun", "x", "yerg", "yp", "zun",
};
