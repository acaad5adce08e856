/*
 * Maps a suffix number to the text printed after an item's name, with named constants for the
 * numbers that describe a chest. The constants are plain int indices, so item_suffixes[SN_LOCKED]
 * reads entry 47, "(Locked)".
 */
#pragma once
// Special names of items, shown after the description once an item is fully known.
// Index 0 means none; 46..54 are the states of a chest.

inline constexpr int ITEM_SUFFIX_COUNT = 56;

// These values follow the string positions by hand: inserting a string before entry 46 and raising
// the count would shift all nine states without a compile error.
enum : int {
    SN_EMPTY = 46, SN_LOCKED = 47, SN_POISON_NEEDLE = 48, SN_GAS_TRAP = 49, SN_EXPLOSION = 50,
    SN_SUMMONING = 51, SN_MULTIPLE_TRAPS = 52, SN_DISARMED = 53, SN_UNLOCKED = 54,
};

// Entry 55 is an ordinary suffix after the chest states, so a test for a chest state needs the
// upper limit 54 as well as the lower limit 46. Entries have no leading space; the caller supplies
// the separator.
inline constexpr const char* item_suffixes[ITEM_SUFFIX_COUNT] = {
    "",
    "(R)", "(RA)", "(RF)", "(RC)", "(RL)",                                   //  1..5
    "(HA)", "(DF)", "(SA)", "(SD)", "(SE)",                                  //  6..10
    "(SU)", "(FT)", "(FB)", "of Free Action", "of Slaying",                  // 11..15
    "of Clumsiness", "of Weakness", "of Slow Descent", "of Speed", "of Stealth", // 16..20
    "of Slowness", "of Noise", "of Great Mass", "of Intelligence", "of Wisdom", // 21..25
    "of Infra-Vision", "of Might", "of Lordliness", "of the Magi", "of Beauty", // 26..30
    "of Seeing", "of Regeneration", "of Stupidity", "of Dullness", "of Blindness", // 31..35
    "of Timidness", "of Teleportation", "of Ugliness", "of Protection", "of Irritation", // 36..40
    "of Vulnerability", "of Enveloping", "of Fire", "of Slay Evil", "of Dragon Slaying", // 41..45
    "(Empty)", "(Locked)", "(Poison Needle)", "(Gas Trap)", "(Explosion Device)", // 46..50
    "(Summoning Runes)", "(Multiple Traps)", "(Disarmed)", "(Unlocked)", "of Slay Animal", // 51..55
};
