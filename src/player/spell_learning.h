#pragma once
// The spells a character knows: its realm and the stat that governs it, the mana that stat
// and the level give, how many spells it may learn (forgetting and remembering as the level
// and the stat rise and fall), the study command, and the spell list with its failure
// chances that studying, browsing and casting show.
#include <cstdint>

#include "data/spell_table.h"

// The realm of the character's class; REALM_NONE for a Warrior (or no character yet).
uint8_t player_realm();
// STAT_INT for magic, STAT_WIS for prayers, -1 without a realm.
int governing_stat();
// The character's own row for spell 0..30; nullptr without a realm or past the table.
const spell_entry* player_spell(int spell);
// The name of spell 0..30 in the character's realm.
const char* player_spell_name(int spell);
// "spell" for magic, "prayer" otherwise.
const char* spell_word();
// How many spells of the set (bits 0..30) there are.
int spell_count(uint32_t spells);

// The percentage (5..95) by which the spell fails: its own, less the levels the character
// stands above it and the governing stat's bonus, more for the mana it lacks.
int spell_failure_chance(int spell);

// Lists up to 22 of the spells from row 2, at column 22 with the status words (forgotten,
// untried, unknown) or at column 31 without. Letters run from 'a' down the list when
// first_spell is -1, otherwise from a book's first spell.
void show_spell_list(const int* spells, int count, bool with_status, int first_spell);
// The column the list stands at.
inline int spell_list_column(bool with_status) { return with_status ? 22 : 31; }
inline constexpr int MAX_SPELLS_LISTED = 22;

// The maximum mana from the governing stat (its index) and the level; current mana keeps
// its share of the maximum.
void compute_mana(int stat);
// How many new spells may be learnt now, after forgetting those above the level or beyond
// what the stat allows, and remembering forgotten ones the character may know again.
void count_learnable_spells(int stat);
// Both of the above with the caster's governing stat, as a change of level or of that stat
// needs; nothing for a Warrior.
void recount_spells_and_mana();

// The study command: a mage chooses from the books it carries, a priest is given prayers.
void study();
