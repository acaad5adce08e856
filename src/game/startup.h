#pragma once
// The entry point's work: start-up in its fixed order, the switches, the seeds and the outer
// loop. The one shut-down every ending goes through is game/shut_down.h.
#include <cstdint>

struct startup_state_record {
    // Switches read from the command line.
    int new_game_requested = 0;   // -n
    int key_set_switch = -1;      // -1 none, 0 for -o, 1 for -r (last one given wins)
    int score_list_requested = 0; // -s
    uint32_t wizard_seed = 0;     // the number after -w, or 0
    // The outer loop makes a new level before the next turn (a restored game may bring its
    // own).
    int new_level_needed = 1;
};
extern startup_state_record startup_state;

inline constexpr char USAGE_LINE[] = "Usage: vorda [-norsw] [savefile]\n";

// The whole program: start_game, the outer loop, shut_down. Never returns.
[[noreturn]] void run_game(int argc, char** argv);
// Everything from the configuration to the character's first level drawn on the screen: the
// start-up that the player waits for.
void start_game(int argc, char** argv);

// Reads the switches from argv[1] on; returns the index of the first argument that is not a
// switch. Prints the usage line and shuts down for an unknown switch.
int read_switches(int argc, char** argv);
// save_path from VORDA_SAV, else HOME/default_save_name, else default_save_name.
void default_save_path();
// flavour_seed, town_layout_seed and rng_state from the seed (0: the clock).
void seed_generators(uint32_t seed);
// Opens the score file for appending and reading and closes it again; on failure the
// program ends with status 1.
void check_score_file();

// One level after another: the turn loop, then the next level, until the character is dead
// or input has ended.
void run_outer_loop();

// What the console hands up to the game (the end of input and the end of the program), what
// the player's rules hand up to the monsters, and what the monsters hand up to magic (their
// spells).
void install_game_hooks();
