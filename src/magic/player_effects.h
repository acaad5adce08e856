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
