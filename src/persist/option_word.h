#pragma once
// The player's eleven options as the save file keeps them: one 32-bit word, a bit for each
// option (its save bit in the option table of console/player_options.h), and two bits for how
// the game stands (won, over).
#include <cstdint>

#include "console/player_options.h"

enum : uint32_t {
    OPTION_GAME_WON = 1u << 30,
    OPTION_CHARACTER_DEAD = 1u << 31,
};
static_assert(OPTION_BITS == 0x7FF, "the eleven options are bits 0..10 of the word");
// Every bit a word may have set.
inline constexpr uint32_t OPTION_WORD_BITS = OPTION_BITS | OPTION_GAME_WON | OPTION_CHARACTER_DEAD;

// The options record packed into a word (the two state bits clear).
uint32_t current_option_bits();
// Unpacks a word's bits 0..10 into the options record; the state bits are not options.
void set_option_bits(uint32_t word);
