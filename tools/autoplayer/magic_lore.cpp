/*
 * Turns a spell's name or an item's effect bits into a purpose and a power by walking constant
 * tables from the top. One entry point picks its table by realm, the other by item type, which
 * also settles what number the lowest effect bit stands for. Whatever matches no row comes back as
 * the default role, purpose none and power 0. Nothing is stored between calls, so they may come in
 * any order; magic_use.cpp compares the powers to choose among spells, potions and wands.
 */
#include "magic_lore.h"

#include <cstring>

namespace {

using enum magic_purpose;

// The name has to match the spell's name letter for letter: a misspelt row raises no error, the
// spell just ends up with no purpose.
struct named_role {
    const char* name;
    magic_purpose purpose;
    // Left at 0 where there is no amount to compare; among several such spells spell_for then
    // keeps the first castable one.
    double power;
};

// The spells a player finds a use for; the rest (sleep, confusion, traps, recharging and the
// like) the automatic player leaves in the book.
// name                        purpose          power
constexpr named_role magic_spell_roles[] = {
    {"Magic Missile",           attack,           7},
    {"Detect Monsters",         detect_monsters,  0},
    {"Phase Door",              escape,           0},
    {"Light Area",              light,            0},
    {"Cure Light Wounds",       heal,            10},
    {"Find Hidden Traps/Doors", find_doors,       0},
    {"Stinking Cloud",          attack,          12},
    {"Lightning Bolt",          attack,          18},
    {"Cure Poison",             cure_poison,      0},
    {"Teleport Self",           far_escape,       0},
    {"Frost Bolt",              attack,          27},
    {"Create Food",             food,             0},
    {"Fire Bolt",               attack,          40},
    {"Frost Ball",              attack,          48},
    {"Teleport Other",          banish,           0},
    {"Haste Self",              fight_boost,      0},
    {"Fire Ball",               attack,          72},
};

// Some names stand in both tables with different powers: Cure Light Wounds heals 6 here and 10 as
// a spell.
constexpr named_role prayer_roles[] = {
    {"Detect Evil",             detect_monsters,  0},
    {"Cure Light Wounds",       heal,             6},
    {"Bless",                   bless,            0},
    {"Remove Fear",             cure_fear,        0},
    {"Call Light",              light,            0},
    {"Detect Doors/Stairs",     find_doors,       0},
    {"Slow Poison",             cure_poison,      0},
    {"Portal",                  escape,           0},
    {"Cure Medium Wounds",      heal,            10},
    {"Chant",                   bless,            0},
    {"Create Food",             food,             0},
    {"Remove Curse",            remove_curse,     0},
    {"Neutralize Poison",       cure_poison,      0},
    {"Orb of Draining",         attack,          10}, // and the caster's level more
    {"Cure Serious Wounds",     heal,            20},
    {"Sense Invisible",         see_invisible,    0},
    {"Sense Surroundings",      map,              0},
    {"Cure Critical Wounds",    heal,            40},
    {"Prayer",                  bless,            0},
    {"Heal",                    heal,           200},
};

// Potions and scrolls by effect number (1..32 for the first group of a class, 33..64 for the
// second), wands and staffs by the bit of their effect; where a kind has several effects the
// first of them in its table says what it is for.
struct effect_role {
    // Counted from 1 for potions and scrolls but from 0 for wands and staffs, in step with the
    // first number role_of_item passes.
    int effect;
    magic_purpose purpose;
    double power;
};

// effect purpose         power
constexpr effect_role potion_roles[] = {
    {16, heal,           300}, // Healing
    {15, heal,            24}, // Cure Critical Wounds
    {14, heal,            16}, // Cure Serious Wounds
    {13, heal,             8}, // Cure Light Wounds
    {1,  any_time,         0}, {3,  any_time,  0}, {4,  any_time, 0}, {6, any_time, 0}, {7, any_time, 0},
    {9,  any_time,         0}, {10, any_time,  0}, {12, any_time, 0}, {17, any_time, 0}, {18, any_time, 0},
    {26, any_time,         0}, {27, any_time,  0}, {28, any_time, 0}, {40, any_time, 0}, {47, any_time, 0},
    {2,  harmful,          0}, {5,  harmful,   0}, {8,  harmful,  0}, {11, harmful,  0}, {19, harmful,  0},
    {20, harmful,          0}, {21, harmful,   0}, {22, harmful,  0}, {24, harmful,  0}, {34, harmful,  0},
    {35, harmful,          0},
    {23, fight_boost,      0}, // Haste Self
    {36, fight_boost,      0}, // Invulnerability
    {38, fight_boost,      0}, // Super Heroism
    {37, cure_fear,        0}, // Heroism
    {39, cure_fear,        0}, // Boldness
    {30, cure_confusion,   0},
    {45, cure_poison,      0}, {44, cure_poison, 0},
    {43, see_invisible,    0},
    {46, restore_mana,     0},
};

// The harmful rows come last, so a scroll that also has a useful effect listed here is judged by
// the useful one.
constexpr effect_role scroll_roles[] = {
    {1,  any_time,  0}, {2,  any_time, 0}, {3,  any_time, 0}, {33, any_time, 0}, {35, any_time, 0},
    {4,  identify,  0},
    {5,  remove_curse, 0},
    {6,  light,     0},
    {8,  escape,    0},
    {9,  far_escape, 0}, {10, far_escape, 0},
    {12, map,       0},
    {18, find_doors, 0},
    {20, see_invisible, 0},
    {25, recharge,  0},
    {28, fight_boost, 0}, // Protection from Evil
    {29, food,      0},
    {38, bless,     0}, {39, bless, 0}, {40, bless, 0},
    {41, recall,    0},
    {7,  harmful,   0}, {21, harmful, 0}, {22, harmful, 0}, {27, harmful, 0}, {34, harmful, 0},
    {36, harmful,   0}, {37, harmful, 0},
};

// An attack power is later multiplied by DEVICE_WORKS, so 72 counts as 57.6 against spells and
// flasks. Harmful wands count as 0 damage there and are not aimed.
constexpr effect_role wand_roles[] = {
    {20, attack,   72}, {22, attack, 60}, {19, attack, 48}, {3, attack, 40}, {18, attack, 32},
    {2,  attack,   27}, {1,  attack, 18}, {21, attack, 12}, {13, attack, 7},
    {11, attack,   50}, // Drain Life, on the living
    {23, attack,    8}, // Wonder: anything, mostly something that hurts
    {16, banish,    0},
    {6,  harmful,   0}, {7, harmful, 0}, {15, harmful, 0},
};

// Effect 0 is a real effect here, the lowest bit of the word.
constexpr effect_role staff_roles[] = {
    {5,  far_escape,  0},
    {14, heal,        4},
    {21, cure_poison, 0},
    {16, fight_boost, 0},
    {0,  light,       0}, {10, light, 0},
    {1,  find_doors,  0},
    {15, see_invisible, 0},
    {19, remove_curse, 0},
    {20, detect_monsters, 0},
    {7,  harmful,     0}, {11, harmful, 0}, {17, harmful, 0}, {24, harmful, 0},
};

template <std::size_t N>
magic_role by_name(const named_role (&roles)[N], const char* name) {
    for (const named_role& r : roles)
        if (std::strcmp(r.name, name) == 0) return {r.purpose, r.power};
    return {};
}

// The effect numbers of the word: bit b stands for effect b + first.
template <std::size_t N>
magic_role by_effect(const effect_role (&roles)[N], uint32_t effects, int first) {
    // The walk goes by rows, not by bits: a potion with effects 13 and 16 gets 300, because the
    // row for 16 stands first.
    for (const effect_role& r : roles) {
        // Rows of the other group fall outside 0 to 31: effect 38 is bit 5 when first is 33, but
        // 37 when first is 1.
        const int bit = r.effect - first;
        // The range has to be tested before the shift, since shifting a 32-bit word by a negative
        // count or by 32 and more is undefined.
        if (bit >= 0 && bit < 32 && ((effects >> bit) & 1)) return {r.purpose, r.power};
    }
    return {};
}

} // namespace

magic_role role_of_spell(int realm, const char* name) {
    if (realm == MAGIC_REALM) return by_name(magic_spell_roles, name);
    if (realm != PRAYER_REALM) return {};
    magic_role role = by_name(prayer_roles, name);
    // At level 20 the power is 10 + 20 = 30. Only the returned copy is raised, not the table, and
    // the answer changes with the level, so it should not be kept across levels. The name is
    // repeated from the prayer table and must change with it.
    if (std::strcmp(name, "Orb of Draining") == 0) role.power += self().level;
    return role;
}

magic_role role_of_item(const item_known& item) {
    // Keeps the effect bits of an unknown kind from steering the player; callers handle such items
    // through untried instead.
    if (!item.kind_known) return {};
    switch (item.tval) {
    case TV_POTION1: return by_effect(potion_roles, item.effects, 1);
    case TV_POTION2: return by_effect(potion_roles, item.effects, 33);
    case TV_SCROLL1: return by_effect(scroll_roles, item.effects, 1);
    case TV_SCROLL2: return by_effect(scroll_roles, item.effects, 33);
    case TV_WAND: return by_effect(wand_roles, item.effects, 0);
    case TV_STAFF: return by_effect(staff_roles, item.effects, 0);
    // Flasks end up here too; flasks_to_throw finds them by their type, not by a role.
    default: return {};
    }
}

// Looks at the type alone, so it also holds for unknown kinds; calm_magic_key needs that to pick
// an untried potion to drink.
bool is_potion(const item_known& item) { return item.tval == TV_POTION1 || item.tval == TV_POTION2; }
bool is_scroll(const item_known& item) { return item.tval == TV_SCROLL1 || item.tval == TV_SCROLL2; }
bool is_book(const item_known& item) { return item.tval == TV_MAGIC_BOOK || item.tval == TV_PRAYER_BOOK; }
