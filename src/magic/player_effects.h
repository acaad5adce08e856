#pragma once
// What food, potions, scrolls, staffs and spells do to the player's own state. Each cure
// and heal tells whether it did anything, so that an unknown item that changed nothing
// stays unknown.

// Heals amount hit points, at most to the maximum; false when already at full health.
bool heal_player(int amount);

// Each condition that is on is left with one turn, so the turn loop ends it next turn
// with its usual message; false when it was not on.
bool cure_confused();
bool cure_blind();
bool cure_poisoned();
bool cure_fear();

// A stat drained unless sustained, with the message of that stat.
void lose_strength();
void lose_intelligence();
void lose_wisdom();
void lose_constitution();
void lose_charisma();

// Poison on the player is halved (at least one turn stays): "The effect of the poison has
// been reduced.". True when the player was poisoned.
bool ease_poison();

// Protection from evil lasts 1..25 + 3 x level turns more. True when it was not on before.
bool protect_from_evil();

// Lost experience comes back ("You feel your life energies returning."), with the levels it
// pays for. True when the experience was below its maximum. A maximum above what experience
// may reach counts as that limit.
bool restore_experience();

// A pint of fine grade mush appears under the player ("You feel something roll beneath your
// feet."); with something lying there already: "There is already an object under you." and
// no time passes.
void conjure_food();

// A glyph of warding (a strange rune no weak monster passes) under the player, unless
// something lies there already.
void place_ward_glyph();
