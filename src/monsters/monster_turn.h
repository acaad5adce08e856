#pragma once
// Each monster's share of a game turn: waking, stuns, breeding, digging out of rock,
// staggering while confused, and moving towards the player through doors and over weaker
// monsters; and whether the player sees it.
#include <cstdint>

// The keypad directions a monster tries, in order; at most five are tried.
inline constexpr int MOVE_LIST_SIZE = 8;
struct move_list {
    int directions[MOVE_LIST_SIZE];
    int count;
};

// Every monster from the highest index down: distances are refreshed, and with take_turns
// each one moves as often as its speed allows; without, only what the player sees is brought
// up to date (entering a level, a teleport, a change of light or sight).
void process_monsters(bool take_turns);
// What the player sees of the monsters, after a change of the player's place or sight.
void update_all_monsters();
// Hands the player's rules what they need of the monsters (player/player_hooks.h).
void install_monster_hooks();

// One move of monster i; `learnt` collects the movement flags it showed (MOVE_ bits).
void monster_turn(int i, uint32_t& learnt);
// The five directions towards the player, best first.
move_list get_moves(int i);
// Tries the directions in order until one is taken, used on a door, or the player attacked.
void monster_step(int i, const move_list& moves, uint32_t& learnt);
// A child of the kind next to (y, x), awake; true when the player can see it.
bool multiply_monster(int y, int x, int kind, int parent);
// Whether the player sees monster i now: its visible mark and its cell are brought in step,
// and a monster coming into view disturbs the player.
void update_monster(int i);
