#pragma once
// The player's eleven options in one record. The key set and the bell belong to the console;
// the others steer the world above it (running, the view, picking up, the pack lists), which
// reads them from here. The save file packs them into its option word (persist/option_word.h).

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

// An option as the options screen shows it: its label and its flag in the record.
struct option_row {
    const char* label;
    bool option_settings::*flag;
};

// The eleven options in the order of the options screen.
inline constexpr option_row option_table[] = {
    {"Running: cut known corners", &option_settings::cut_known_corners},
    {"Running: examine potential corners", &option_settings::examine_potential_corners},
    {"Running: print self during run", &option_settings::print_self_during_run},
    {"Running: stop when map sector changes", &option_settings::stop_on_sector_change},
    {"Running: run through open doors", &option_settings::run_through_doors},
    {"Prompt to pick up objects", &option_settings::prompt_pick_up},
    {"Rogue like commands", &option_settings::rogue_key_set},
    {"Show weights in inventory", &option_settings::show_weights},
    {"Highlight and notice mineral seams", &option_settings::highlight_mineral_seams},
    {"Beep for invalid character", &option_settings::beep_for_invalid_character},
    {"Display rest/repeat counts", &option_settings::display_rest_repeat_counts},
};
inline constexpr int OPTION_COUNT = static_cast<int>(sizeof option_table / sizeof option_table[0]);
