#pragma once
// An automatic player. Installed as the headless backend's key source, it answers every key
// the game reads, as a player at the keyboard would, from what the player knows (the screen,
// the character's own record and pack, the map as shown, the messages and the monster
// memory: what_the_player_knows.h); it never changes the game itself, only chooses keys. It
// creates a character, shops in the town, then explores, fights, eats, rests and goes down,
// and quits at its turn or depth limit.
#include "autoplay_notes.h"

// Forgets everything: the next game starts from the first screen.
void autoplay_start(const autoplay_settings& settings);
// The key source: the next key for the game.
int autoplay_next_key();
// To be called after every game turn: the player notes what it sees while it runs or rests.
void autoplay_after_turn();
