#pragma once
// One whole game of the automatic player, from the news to the score list, in a folder of
// its own and recorded in a key log, and what came of it. This is the harness: it runs the
// game and hands the player its keys; what came of the game is read by the report's
// bookkeeping. Results travel between processes as one line of text.
#include <cstdint>
#include <string>

#include "autoplay_player.h"

struct autoplay_game_setup {
    uint32_t seed = 1; // the clock the game starts at, which seeds it
    autoplay_settings settings;
    std::string folder;     // made, given the game's files and made the working directory
    std::string lib_folder; // the game's own files (news, VORDA.CNF) copied into it
    std::string log_path;   // the key log ("" for none)
    // The map, the pools and the pack are checked after every game turn; the first problem
    // found is the game's.
    bool check_every_turn = false;
};

struct autoplay_game_result {
    uint32_t seed = 0;
    int race = 0, class_index = 0;
    bool ended = false;   // the game came to its end through the one exit
    int exit_status = -1;
    int deepest = 0;      // deepest level reached
    int level = 0;        // character level
    int32_t turns = 0;
    int32_t max_experience = 0;
    bool died = false;    // killed, rather than stopped by the player
    std::string death_cause;
    bool died_in_town = false;
    bool sudden_death = false; // from half the hit points or more two player turns before
    // the killer's last act, when it was magic: "breath of fire" and the like, or "spell of
    // wounds"; "" for blows (and for deaths not by a monster)
    std::string death_magic;
    autoplay_notes notes;
    uint16_t kills[KIND_COUNT] = {};
    std::string problem;  // what went wrong with the game itself ("" when nothing)
    std::string screen;   // the last screen, as a replay of its log prints it (not sent as text)
};

autoplay_game_result play_autoplay_game(const autoplay_game_setup& setup);

// One line of text and back again.
std::string result_to_text(const autoplay_game_result& result);
bool result_from_text(const std::string& text, autoplay_game_result& result);
