#pragma once
// The elements of bolts, balls and breaths: the kinds each one hurts twice over, the kinds
// that barely feel it, the things lying on the floor it destroys, and what it does to the
// player caught in it.
#include <cstdint>

#include "items/item_tests.h"

enum : int {
    ELEMENT_PLAIN = 0, // magic missile
    ELEMENT_LIGHTNING = 1,
    ELEMENT_POISON_GAS = 2,
    ELEMENT_ACID = 3,
    ELEMENT_FROST = 4,
    ELEMENT_FIRE = 5,
    ELEMENT_HOLY = 6, // the prayer's black sphere
};
inline constexpr int ELEMENT_COUNT = 7;

struct element_flags {
    uint16_t weakness;   // DEFENSE_ bits: a kind with any takes double damage
    uint32_t resistance; // SPELL_ bits: a kind with any (and no weakness) takes a quarter
    item_test destroys;  // what the element destroys where it bursts
};

// The element's weakness and resistance bits and its floor test. An element of no row shows
// "ERROR in get_flags()" and gives false: the effect then does nothing further.
bool get_flags(int element, element_flags& flags);

// The damage monster i takes from the element: doubled for a kind weak to it, else a
// quarter for a kind that resists it. With learn, a visible monster's weakness or resistance
// goes into the memory.
int element_damage_to_monster(const element_flags& flags, int i, int damage, bool learn);

// The player caught in a blast of the element takes the damage through that element's harm
// (resistances, armour, the pack) with the cause; plain and holy blasts do the player nothing.
void element_damage_to_player(int element, int damage, const char* cause);
