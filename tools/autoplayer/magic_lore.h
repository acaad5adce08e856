#pragma once
// What the automatic player knows of magic as any player of the game comes to know it: what
// each spell and prayer is for (by its name in the book), and what a potion, scroll, wand or
// staff of a known kind is for (by what its name says it does), with a rough measure of how
// much it does. Unknown kinds have no purpose until they are tried.
#include "what_the_player_knows.h"

enum class magic_purpose : uint8_t {
    none,              // nothing the player has a use for
    harmful,           // never used once known
    attack,            // a bolt or a ball at a monster in a line; power: its average damage
    heal,              // power: about the hit points it gives back
    escape,            // a short hop away (phase door, portal)
    far_escape,        // far away on the level, or off it
    banish,            // sends the monster in a line far away
    cure_poison,
    cure_fear,         // also makes the character bold enough to fight
    cure_confusion,    // and blindness
    bless,             // to-hit and armour for the fight
    fight_boost,       // heroism, haste, invulnerability
    light,             // lights the room the character stands in
    find_doors,        // shows the secret doors and stairs nearby
    map,               // maps the surroundings
    detect_monsters,
    see_invisible,
    food,              // food for the hungry
    restore_mana,
    remove_curse,
    recharge,          // puts charges back into a wand or staff
    identify,          // tells what an item is
    recall,            // to the town, or from it down to the deepest level reached
    any_time,          // does good whenever it is used: a stat gained or restored, an enchantment
};

struct magic_role {
    magic_purpose purpose = magic_purpose::none;
    double power = 0;
};

// A spell of the realm by its name (realm as magic_known gives it).
magic_role role_of_spell(int realm, const char* name);
// A potion, scroll, wand or staff of a kind the player knows; none for an unknown kind.
magic_role role_of_item(const item_known& item);

bool is_potion(const item_known& item);
bool is_scroll(const item_known& item);
bool is_book(const item_known& item);
