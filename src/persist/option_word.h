#pragma once
// The player's eleven options as the save file keeps them: one 32-bit word, a bit for each
// option of the options record (console/player_options.h), and two bits for how the game
// stands (won, over).
#include <cstdint>

enum : uint32_t {
    OPTION_CUT_KNOWN_CORNERS = 1u << 0,
    OPTION_EXAMINE_POTENTIAL_CORNERS = 1u << 1,
    OPTION_PRINT_SELF_DURING_RUN = 1u << 2,
    OPTION_STOP_ON_SECTOR_CHANGE = 1u << 3,
    OPTION_PROMPT_PICK_UP = 1u << 4,
    OPTION_ROGUE_KEY_SET = 1u << 5,
    OPTION_SHOW_WEIGHTS = 1u << 6,
    OPTION_HIGHLIGHT_SEAMS = 1u << 7,
    OPTION_RUN_THROUGH_DOORS = 1u << 8,
    OPTION_BEEP_FOR_INVALID = 1u << 9,
    OPTION_DISPLAY_COUNTS = 1u << 10,
    OPTION_GAME_WON = 1u << 30,
    OPTION_CHARACTER_DEAD = 1u << 31,
};
inline constexpr uint32_t OPTION_BITS = 0x7FF; // the eleven options
// Every bit a word may have set.
inline constexpr uint32_t OPTION_WORD_BITS = OPTION_BITS | OPTION_GAME_WON | OPTION_CHARACTER_DEAD;

// The options record packed into a word (the two state bits clear).
uint32_t current_option_bits();
// Unpacks a word's bits 0..10 into the options record; the state bits are not options.
void set_option_bits(uint32_t word);
