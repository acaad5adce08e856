/*
 * Packs the player's option switches into one word and back, using the save_bit of each
 * option_table row.
 */
#include "persist/option_word.h"

uint32_t current_option_bits() {
    uint32_t word = 0;
    for (const option_row& option : option_table)
        if (player_options.*option.flag) word |= option.save_bit;
    return word;
}

void set_option_bits(uint32_t word) {
    for (const option_row& option : option_table) player_options.*option.flag = (word & option.save_bit) != 0;
}
