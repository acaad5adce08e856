#pragma once
// How the automatic player weighs up a weapon, a piece of armour, food and light, and its own
// blows. Only averages, and only from what the pack and the character screen show.
#include "what_the_player_knows.h"

// The chance of a to-hit roll with this chance against the armour class: a natural 1 misses,
// a natural 20 hits, the rest hit when a draw of 1..chance beats the armour.
double hit_chance(int chance, int armour_class);

// The player's blows with a weapon (or bare hands): how many a turn, the chance they are
// rolled with, and the damage of one that lands.
struct swing {
    int blows = 2;
    int chance = 0;
    double per_blow = 1;
};
swing swing_with(const item_known& weapon);

// The attack spell or prayer the player would cast now with this much mana to spend: its
// average damage with the failures counted in, and its mana; spell -1 when it has none it can
// pay for, or none at all (a warrior, a blind or confused caster, one in the dark).
struct spell_attack {
    int spell = -1;
    double damage = 0;
    int mana = 0;
};
spell_attack best_attack_spell(int mana_to_spend);
// The character can read a book or a scroll now: it sees, it is not confused, and its cell
// is lit.
bool can_read_now();

// Where the item is worn, or -1 for what is not worn.
int wear_slot_of(const item_known& item);
// A number to compare items of one slot by: damage a turn for weapons, armour class for
// armour; the bonuses count only when known, and a known curse makes it worthless.
double worth_in_slot(const item_known& item);
// The item would serve better than what is worn in its slot (an empty slot included).
bool better_than_worn(const item_known& item);
// The best worth for the item's slot among what is worn and what the pack holds for it.
double best_worth_carried(int slot);
// Food the player knows to be safe.
bool safe_food(const item_known& item);
bool is_torch(const item_known& item);
bool is_lantern(const item_known& item);
bool is_digger(const item_known& item);
// A book of the character's own realm that it does not carry yet.
bool book_of_use(const item_known& item);
// Worth carrying at all.
bool wanted_item(const item_known& item);
// What a nearly full pack can do without: a second device of a kind, food of a kind not known.
// It is let lie from so many pack slots used on, and dropped from two more, so that what was
// dropped is not picked up again.
bool spare_in_a_full_pack(const item_known& item);
inline constexpr int SLOTS_BEFORE_SPARE_IS_LEFT = PACK_SLOTS - 4;
inline constexpr int SLOTS_BEFORE_SPARE_IS_DROPPED = PACK_SLOTS - 2;

// What the pack holds of the upkeep: the nourishment of its safe food, torches with fuel
// left, flasks of oil, and whether a lantern or a digger is carried or worn.
int food_in_pack();
int spare_torches();
int spare_torch_turns(); // the turns of light the spare torches hold together
int flasks_in_pack();
bool has_lantern();
bool has_digger();
// Turns of light left: the light in hand, the spare torches, and the oil for a lantern.
int light_left();
