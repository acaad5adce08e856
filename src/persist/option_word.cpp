/*
 * Packs the option variables into the save file's word and unpacks them again, both ways through
 * one table so that the bits agree.
 */
#include "persist/option_word.h"

#include "actions/pick_up.h"
#include "actions/running.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "dungeon/map_view.h"
#include "items/item_prompt.h"
#include "player/status_display.h"

namespace {

// Each option with its bit.
struct option_flag {
    uint32_t bit;
    bool* flag;
};
const option_flag option_flags[] = {
    {OPTION_CUT_KNOWN_CORNERS, &option_cut_known_corners},
    {OPTION_EXAMINE_POTENTIAL_CORNERS, &option_examine_potential_corners},
    {OPTION_PRINT_SELF_DURING_RUN, &option_print_self_during_run},
    {OPTION_STOP_ON_SECTOR_CHANGE, &option_stop_on_sector_change},
    {OPTION_PROMPT_PICK_UP, &option_prompt_pick_up},
    {OPTION_SHOW_WEIGHTS, &option_show_weights},
    {OPTION_HIGHLIGHT_SEAMS, &option_highlight_mineral_seams},
    {OPTION_RUN_THROUGH_DOORS, &option_run_through_doors},
    {OPTION_BEEP_FOR_INVALID, &beep_for_invalid_character},
    {OPTION_DISPLAY_COUNTS, &option_display_rest_repeat_counts},
};

} // namespace

uint32_t current_option_bits() {
    uint32_t word = 0;
    for (const auto& option : option_flags)
        if (*option.flag) word |= option.bit;
    // Stands outside the table of bool pointers, so a change here needs its match in
    // set_option_bits.
    if (rogue_key_set) word |= OPTION_ROGUE_KEY_SET;
    return word;
}

// Overwrites every option, since a clear bit means off: 0x21 leaves only option_cut_known_corners
// and rogue_key_set on. Bits 30 and 31 match no entry and are dropped.
void set_option_bits(uint32_t word) {
    for (const auto& option : option_flags) *option.flag = (word & option.bit) != 0;
    rogue_key_set = (word & OPTION_ROGUE_KEY_SET) != 0 ? 1 : 0;
}
