#pragma once
// How the automatic player weighs things up: a fight, a weapon, a piece of armour, food and
// light. Only averages: it reads the monster kinds as a player reads their recall, and the
// pack as the inventory shows it.
#include "dungeon/item_record.h"

// Hit points the player takes from a fight with monster i from here until it is dead, on
// average; a very large number when the player can hardly hurt it.
double cost_of_fight(int i);
// Hit points monster i takes from the player in a turn, and the player from it.
double damage_dealt_per_turn(int i);
double damage_taken_per_turn(int i);
// Too strong to take on even with full hit points.
bool too_dangerous(int i);

// Where the item is worn, or -1 for what is not worn.
int wear_slot_of(const item_record& item);
// A number to compare items of one slot by: damage a turn for weapons, armour class for
// armour; the bonuses count only when known, and a known curse makes it worthless.
double worth_in_slot(const item_record& item);
// The item would serve better than what is worn in its slot (an empty slot included).
bool better_than_worn(const item_record& item);
// The best worth for the item's slot among what is worn and what the pack holds for it.
double best_worth_carried(int slot);
// Food the player knows to be safe.
bool safe_food(const item_record& item);
bool is_torch(const item_record& item);
bool is_lantern(const item_record& item);
bool is_digger(const item_record& item);
// Worth carrying at all.
bool wanted_item(const item_record& item);

// What the pack holds of the upkeep: the nourishment of its safe food, torches with fuel
// left, flasks of oil, and whether a lantern or a digger is carried or worn.
int food_in_pack();
int spare_torches();
int flasks_in_pack();
bool has_lantern();
bool has_digger();
