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
