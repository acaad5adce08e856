#pragma once
// The rules of the monsters of the current level, whose records are the dungeon's
// (dungeon/monster_record.h): choosing a kind for a depth, placing, stocking a level,
// summoning, the final monster, compaction and the two ways of deleting.
#include <cstdint>

#include "data/monster_kinds.h"
#include "dungeon/monster_record.h"

inline constexpr int MAX_MONSTER_HP = 32767;

// monster_level_totals[L]: the levelled kinds (rows 0..276) of level L or lower. Derived from
// the kinds table once, not game state.
extern int16_t monster_level_totals[MAX_MONSTER_LEVEL + 1];

// Fills monster_level_totals from the kinds table; draws nothing.
void build_monster_level_totals();

// Every record blank and the pool empty, as a new level starts.
void clear_monster_pool();

// The map distance from the player to the cell, as a record holds it.
uint8_t distance_to_player(int y, int x);

// A kind for a monster met at the level: a town kind at 0, otherwise a dungeon kind of level
// 1..level (at most 40) leaning to the deep end, now and then one a little deeper.
int random_monster_kind(int level);

// A new monster of the kind on the cell (its creature slot must be free); asleep when asked
// and the kind sleeps at all. False when the pool is full and nothing can be reclaimed.
bool put_monster(int y, int x, int kind, bool asleep);
// count monsters for the current depth on free floor farther than min_distance from the
// player; once a dragon is placed, the rest of the batch sleeps too.
void spawn_monsters(int count, int min_distance, bool asleep);
// One monster chosen for two levels deeper, on a free floor cell next to (y, x); true and
// the cell through y and x when placed.
bool summon_near(int& y, int& x, bool asleep);
// The same with an undead kind of any depth, awake.
bool summon_undead_near(int& y, int& x);
// Evil Iggy or the Balrog, awake and far from the player, unless the game is already won.
void put_winning_monster();

// Deletes monsters far from the player, nearer and nearer, until at least one record is
// free ("Compacting monsters..."). The winning monster is never taken.
bool reclaim_monster_slots();

// The monster leaves the level at once: the last record fills its place.
void remove_monster(int i);
// The monster is dead but keeps its record until the turn loop reaches it.
void mark_monster_dead(int i);
// The record of a monster marked dead gives way to the last record.
void remove_dead_monster(int i);
// Removed at once when it has already acted this game turn, otherwise marked dead.
void delete_monster(int i);

// Hit points given back to a monster (absorbed charges, drained mana), never past the
// widest a record can hold.
void heal_monster(int i, int amount);

// The monster in a message: "the Kobold" or "it" while unseen; capitalised to start a sentence.
void monster_name(int i, bool capital, char* out, int size);
