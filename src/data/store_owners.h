#pragma once
// The eighteen shopkeepers. Shop s is kept by row s, s + 6 or s + 12, drawn once per game.
#include <cstdint>

inline constexpr int STORE_COUNT = 6;
inline constexpr int STORE_OWNER_COUNT = 18;

// Owner races, numbered as the player races are.
enum : uint8_t {
    OWNER_HUMAN = 0, OWNER_HALF_ELF = 1, OWNER_ELF = 2, OWNER_HALFLING = 3, OWNER_GNOME = 4,
    OWNER_DWARF = 5, OWNER_HALF_ORC = 6, OWNER_HALF_TROLL = 7,
};

struct store_owner {
    const char* name;         // the whole heading of the shop screen: name, race and shop
    int16_t purse_limit;      // the most paid for one item, and the most a stocked item is worth
    uint8_t markup_high;      // percent of the base price asked first
    uint8_t markup_low;       // percent of the base price the owner will come down to
    uint8_t haggle_threshold; // an offer moving less than this percent of the gap is an insult
    uint8_t race;
    uint8_t insult_limit;     // insults borne before the player is thrown out
};

inline constexpr store_owner store_owners[STORE_OWNER_COUNT] = {
    // name                                                 purse high low thr race  insults
    {"Erick the Honest       (Human)      General Store",     250, 175, 108, 4, OWNER_HUMAN,      12},
    {"Mauglin the Grumpy     (Dwarf)      Armory",          32000, 200, 112, 4, OWNER_DWARF,       5},
    {"Arndal Beast-Slayer    (Half-Elf)   Weaponsmith",     10000, 185, 110, 5, OWNER_HALF_ELF,    8},
    {"Hardblow the Humble    (Human)      Temple",           3500, 175, 109, 6, OWNER_HUMAN,      15},
    {"Ga-nat the Greedy      (Gnome)      Alchemist",       12000, 220, 115, 4, OWNER_GNOME,       9},
    {"Valeria Starshine      (Elf)        Magic Shop",      32000, 175, 110, 5, OWNER_ELF,        11},
    {"Andy the Friendly      (Halfling)   General Store",     200, 170, 108, 5, OWNER_HALFLING,   15},
    {"Darg-Low the Grim      (Human)      Armory",          10000, 190, 111, 4, OWNER_HUMAN,       9},
    {"Oglign Dragon-Slayer   (Dwarf)      Weaponsmith",     32000, 195, 112, 4, OWNER_DWARF,       8},
    {"Gunnar the Paladin     (Human)      Temple",           5000, 185, 110, 5, OWNER_HUMAN,      23},
    {"Mauser the Chemist     (Half-Elf)   Alchemist",       10000, 190, 111, 5, OWNER_HALF_ELF,    8},
    {"Gopher the Great!      (Gnome)      Magic Shop",      20000, 215, 113, 6, OWNER_GNOME,      10},
    {"Lyar-el the Comely     (Elf)        General Store",     300, 165, 107, 6, OWNER_ELF,        18},
    {"Mauglim the Horrible   (Half-Orc)   Armory",           3000, 200, 113, 5, OWNER_HALF_ORC,    9},
    {"Ithyl-Mak the Beastly  (Half-Troll) Weaponsmith",      3000, 210, 115, 6, OWNER_HALF_TROLL,  8},
    {"Delilah the Pure       (Half-Elf)   Temple",          25000, 180, 107, 6, OWNER_HALF_ELF,   20},
    {"Wizzle the Chaotic     (Halfling)   Alchemist",       10000, 190, 110, 6, OWNER_HALFLING,    8},
    {"Inglorian the Mage     (Human?)     Magic Shop",      32000, 200, 110, 7, OWNER_HUMAN,      10},
};
