#pragma once
// What the effects of the library share: how far a line of magic reaches and what stops it,
// the level checks that let a monster shrug an effect off, what the player learns of a kind
// from what is seen, which monsters are near or in view, the sentences about a monster, and
// the acts several effects have in common (harm, polymorph, sleep, rock closing in, traps,
// doors and chests). The callers of the library need not include it.
#include <cstdint>

#include "dungeon/dungeon_map.h"

// A line of magic acts on at most this many cells after its start.
inline constexpr int EFFECT_RANGE = 18;
// Monsters farther than this from the player are not near, and so never in view.
inline constexpr int NEAR_DISTANCE = 20;
// How long a monster put to sleep by magic sleeps.
inline constexpr int16_t MAGIC_SLEEP = 500;

// Floor, corridor and open doors: lines, bolts and beams go on over it.
inline bool is_open_cell(int y, int x) { return dungeon.map[y][x].floor_type <= MAX_OPEN_FLOOR; }

// Sleeping and confusing: resisted when 1..40 falls below the kind's level.
bool resists_sleep_check(int kind);
// Slowing and polymorph: resisted when 1..40 is at most the kind's level.
bool resists_slow_check(int kind);

// What the player sees a monster show of its kind goes into the memory: its defences (the
// bits the kind has among these) or the breaths and spells it is known by. Only while the
// monster is visible, unless even_unseen.
void learn_defense(int i, uint16_t bits, bool even_unseen = false);
void learn_spells(int i, uint32_t bits);

// Near: within NEAR_DISTANCE of the player; in view: near and in line of sight from the
// player's cell.
bool monster_near(int i);
bool monster_in_view(int i);

// The sentence with the monster's name for its one %s: "The Kobold"/"It" to start it,
// "the Kobold"/"it" inside it.
void say_of_monster(const char* format, int i, bool capital = true);

// Monster i takes damage from the player's magic. It died: the death text with its name
// (nullptr: none) and the experience check; true. It lived and the damage was above 0: the
// pain text (nullptr: none).
bool harm_monster(int i, int damage, const char* death_text, const char* pain_text);

// Monster i leaves the level and an awake monster of a kind drawn evenly from all the kinds
// of levels 1 to 40 takes its cell. Returns the new monster's index, or 0 when none could be
// placed.
int polymorph_in_place(int i);

// Magic sleep for monster i, unless it resists the sleep check or never sleeps (learnt when
// seen): "... falls asleep." or "... is unaffected.". True when it fell asleep.
bool sleep_monster(int i);

// Rock closes in on monster i (a wall built on it, an earthquake): a kind that passes walls
// is unharmed, and a xorn or earth elemental ('X', 'E') is even fed 4d8 hit points; any other
// "... wails out in pain!" and takes 4d8, or 3000 if it never moves, and may be "... embedded
// in the rock." (with the experience check).
void rock_falls_on_monster(int i);

// Traps (hidden or seen), open, closed and secret doors: what trap and door destruction takes.
bool is_trap_or_door(uint8_t tval);
// A chest on the cell with a lock or traps loses them all, is named "(Unlocked)" and becomes
// fully known; true when it had any. Anything else: false.
bool unlock_chest_at(int y, int x);
