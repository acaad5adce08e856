#pragma once
// What the automatic player was asked to do and what it notes of its game as it plays: the
// settings and the notes its driver, its commands and its shopping all share.
#include <cstdint>
#include <cstdio>

#include "what_the_player_knows.h"

struct autoplay_settings {
    int race = 0;        // row of race_table
    int class_index = 0; // row of class_table
    int32_t turn_limit = 100000;
    int depth_limit = 50;
    // Go no deeper than twice the character's level and this much more.
    int dive_margin = 3;
    // When set, each command chosen is written here with the screen it was chosen on.
    std::FILE* trace = nullptr;
};

// Why the player ended the game itself.
enum class autoplay_stop : uint8_t { none, turn_limit, depth_limit, stalled };

// What the player noted of its game; the game's own records tell the rest.
struct autoplay_notes {
    int32_t gold_found = 0;  // picked up
    int32_t gold_sold = 0;   // paid by the shops
    int32_t gold_spent = 0;  // paid to the shops
    int32_t gold_lost = 0;   // gone otherwise (stolen)
    int32_t starting_gold = 0;
    int32_t spent_before_first_descent = 0;
    // what the first round of the shops bought
    bool bought_weapon = false, bought_armour = false, bought_food = false, bought_light = false;
    bool met[KIND_COUNT] = {}; // seen
    // the longest stretch of game turns without a new depth or more experience, and the one
    // going on when the game ended
    int32_t longest_without_progress = 0;
    int32_t without_progress_at_end = 0;
    int loops_broken = 0;    // times the player found itself going round in circles
    int stuck_depth = -1;    // where the longest such stretch was spent, when it was long
    int levels_dug_out_of = 0; // levels left only by digging through the rock
    int food_eaten_by_monsters = 0; // rations and the like eaten out of the pack
    int poisoner = -1;       // the kind whose blow poisoned the player last, while it lasts (-1: none seen)
    uint16_t meals_eaten_by[KIND_COUNT] = {}; // of those meals, the ones a kind seen ate
    bool sealed = false;     // the game ended on a level it found no way out of, not even by digging
    bool truly_sealed = false; // and the level has none (the report's bookkeeping tells)
    // the magic the player used: spells and prayers cast (or tried), potions quaffed, scrolls
    // read, wands aimed, staffs used and flasks of oil thrown
    int spells_cast = 0, potions_quaffed = 0, scrolls_read = 0;
    int wands_aimed = 0, staffs_used = 0, flasks_thrown = 0;
    autoplay_stop stop = autoplay_stop::none;
    int32_t keys = 0;
    int32_t turns = 0; // game turns played (a save puts the game's own counter away)
};

// Game turns without progress after which a game counts as stuck.
inline constexpr int32_t STUCK_TURNS = 5000;

// A new game with these settings: the notes start empty.
void start_autoplay_notes(const autoplay_settings& settings);
const autoplay_notes& autoplay_game_notes();
autoplay_notes& autoplay_notes_to_write();
const autoplay_settings& autoplay_settings_in_use();
