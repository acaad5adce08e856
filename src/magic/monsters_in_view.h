#pragma once
// Magic on every monster near the player (within 20 squares) or in view (near and in the
// player's line of sight), and the extermination of kinds. Each walks the monsters from the
// last record down.
#include <cstdint>

// Each monster in view falls asleep for 500 turns, unless it resists the sleep check or
// never sleeps; only what is seen is told ("... falls asleep.", "... is unaffected."). True
// when a seen monster fell asleep.
bool sleep_monsters_in_view();

// Each monster in view is woken and its speed changes by the amount (faster above 0); a seen
// monster that resists a slowing is woken "... unaffected.". True when a seen monster changed
// speed ("... starts moving slower/faster.").
bool speed_monsters_in_view(int amount);

// Each monster in view of a kind with any of the defence bits (DEFENSE_UNDEAD, DEFENSE_EVIL)
// takes 1..maximum damage: "... shudders." or "... dissolves!". True when any was hit.
bool dispel_in_view(uint16_t defense_bits, int maximum);

// Each undead in view flees in confusion for as many turns as the player's level; one deeper
// than the player shrugs it off four times in five ("... is unaffected."). True when a seen one
// was turned ("... runs frantically!").
bool turn_undead_effect();

// Each near monster, the kinds that win the game excepted, becomes an awake monster of a
// random kind of levels 1 to 40 on its cell. True when the last replacement could be placed.
bool mass_polymorph();

// Each near monster, the kinds that win the game excepted, leaves the level. True when any did.
bool genocide_nearby();

// Asks "Which type of creature do you wish exterminated?" and every monster of the level
// whose kind has that symbol leaves it; a kind that wins the game is "unaffected.". Escape
// does nothing. True when any monster was removed.
bool genocide_kind();
