#pragma once
// One level of play: each pass of the loop is one game turn. The world and the player's
// timed conditions advance, the player acts (again at once after a free command), then
// the monsters act.
#include <cstdint>

struct turn_loop_state_record {
    // The command key being carried out; kept so a counted command is dispatched again.
    int current_command = 0;
    // Called at the end of every game turn, the monsters' moves included, when set; tests
    // watch whole games through it.
    void (*turn_observer)() = nullptr;
    // Steps left before a run started with a count must stop; 0 at level entry.
    int run_limit = 0;
};
extern turn_loop_state_record turn_loop_state;

// Runs turns until the level is left, the game is over or input has ended.
void run_turn_loop();

// Percent is in units of 1/65536 of the maximum per turn.
void regenerate_hit_points(int percent);
void regenerate_mana(int percent);

// One game turn, as run_turn_loop does it after entering the level.
void enter_level();
void play_one_turn();
