#pragma once
// The player's eleven options in one record. The key set and the bell belong to the console;
// the others steer the world above it (running, the view, picking up, the pack lists), which
// reads them from here. The save file packs them into its option word by their save bits.
#include <cstdint>

struct option_settings {
    bool cut_known_corners = true;          // a run takes a known corner diagonally
    bool examine_potential_corners = true;  // a run looks round a corner that may be one
    bool print_self_during_run = false;     // keep the '@' and the light shown while running
    bool stop_on_sector_change = false;     // a panel change ends a run
    bool prompt_pick_up = false;            // ask before picking up
    bool rogue_key_set = true;              // the rogue-like keys; false: the original keys
    bool show_weights = false;              // weights in the pack and equipment lists
    bool highlight_mineral_seams = false;   // veins drawn as '%', and looking reports them
    bool run_through_doors = false;         // open doors do not stop a run
    bool beep_for_invalid_character = true; // the bell rings for a key that means nothing here
    bool display_rest_repeat_counts = true; // the counts of resting and repeating on row 23
};

extern option_settings player_options;

// Each option's bit in the save file's option word (persist/option_word.h); files keep them,
// so a bit never moves.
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
};

// An option: its label on the options screen, its flag in the record, its bit in the save.
struct option_row {
    const char* label;
    bool option_settings::*flag;
    uint32_t save_bit;
};

// The eleven options in the order of the options screen.
// label                                     flag                                             save bit
inline constexpr option_row option_table[] = {
    {"Running: cut known corners",            &option_settings::cut_known_corners,             OPTION_CUT_KNOWN_CORNERS},
    {"Running: examine potential corners",    &option_settings::examine_potential_corners,     OPTION_EXAMINE_POTENTIAL_CORNERS},
    {"Running: print self during run",        &option_settings::print_self_during_run,         OPTION_PRINT_SELF_DURING_RUN},
    {"Running: stop when map sector changes", &option_settings::stop_on_sector_change,         OPTION_STOP_ON_SECTOR_CHANGE},
    {"Running: run through open doors",       &option_settings::run_through_doors,             OPTION_RUN_THROUGH_DOORS},
    {"Prompt to pick up objects",             &option_settings::prompt_pick_up,                OPTION_PROMPT_PICK_UP},
    {"Rogue like commands",                   &option_settings::rogue_key_set,                 OPTION_ROGUE_KEY_SET},
    {"Show weights in inventory",             &option_settings::show_weights,                  OPTION_SHOW_WEIGHTS},
    {"Highlight and notice mineral seams",    &option_settings::highlight_mineral_seams,       OPTION_HIGHLIGHT_SEAMS},
    {"Beep for invalid character",            &option_settings::beep_for_invalid_character,    OPTION_BEEP_FOR_INVALID},
    {"Display rest/repeat counts",            &option_settings::display_rest_repeat_counts,    OPTION_DISPLAY_COUNTS},
};
inline constexpr int OPTION_COUNT = static_cast<int>(sizeof option_table / sizeof option_table[0]);

// The bits of all the options together.
constexpr uint32_t all_option_bits() {
    uint32_t bits = 0;
    for (const option_row& row : option_table) bits |= row.save_bit;
    return bits;
}
inline constexpr uint32_t OPTION_BITS = all_option_bits();
