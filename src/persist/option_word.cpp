#include "persist/option_word.h"

#include "console/player_options.h"

namespace {

// Each option with its bit.
struct option_flag {
    uint32_t bit;
    bool option_settings::*flag;
};
constexpr option_flag option_flags[] = {
    {OPTION_CUT_KNOWN_CORNERS, &option_settings::cut_known_corners},
    {OPTION_EXAMINE_POTENTIAL_CORNERS, &option_settings::examine_potential_corners},
    {OPTION_PRINT_SELF_DURING_RUN, &option_settings::print_self_during_run},
    {OPTION_STOP_ON_SECTOR_CHANGE, &option_settings::stop_on_sector_change},
    {OPTION_PROMPT_PICK_UP, &option_settings::prompt_pick_up},
    {OPTION_ROGUE_KEY_SET, &option_settings::rogue_key_set},
    {OPTION_SHOW_WEIGHTS, &option_settings::show_weights},
    {OPTION_HIGHLIGHT_SEAMS, &option_settings::highlight_mineral_seams},
    {OPTION_RUN_THROUGH_DOORS, &option_settings::run_through_doors},
    {OPTION_BEEP_FOR_INVALID, &option_settings::beep_for_invalid_character},
    {OPTION_DISPLAY_COUNTS, &option_settings::display_rest_repeat_counts},
};

} // namespace

uint32_t current_option_bits() {
    uint32_t word = 0;
    for (const auto& option : option_flags)
        if (player_options.*option.flag) word |= option.bit;
    return word;
}

void set_option_bits(uint32_t word) {
    for (const auto& option : option_flags) player_options.*option.flag = (word & option.bit) != 0;
}
