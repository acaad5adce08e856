#pragma once
// The report's bookkeeping: what the game's own records tell of a game of the automatic
// player, for the report and the trace only. It reads what no player sees (the level as it
// really is, the monster memory's counts, the hit points turn by turn), so the player's
// decisions never call it.
#include <cstdio>

struct autoplay_game_result;

// Whether a staircase can be walked to from the player's cell, through doors, secret doors
// and rubble, as the level really is. With a trace, the cells on the way the player takes
// for wall or has not seen are written to it.
bool staircase_within_walking_reach(std::FILE* trace);
// For the trace: the whole level, as the player knows it and (in lower case, or ':' for floor)
// what it has not seen.
void trace_level(std::FILE* out);

// A new game: nothing noted.
void reset_report_bookkeeping();
// Called after every game turn: the hit points are noted, for telling sudden deaths.
void note_turn_for_the_report();
// The game is over: what its records tell goes into the result (depth, level, experience,
// the death and where it came, whether the level left was truly sealed, the kills).
void record_the_game_end(autoplay_game_result& result);
