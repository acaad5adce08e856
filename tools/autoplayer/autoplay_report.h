#pragma once
// The report over many games of the automatic player: for each class how deep and how far
// the characters got, and of its deaths those in the town, to a kind never seen that game,
// sudden ones (from half the hit points or more two player turns before) and starvation
// (while stuck apart); what killed them, which monsters were killed most and which never
// met, the gold found and spent, and the games that got stuck or went round in circles. The
// same games give the same text.
#include <string>
#include <vector>

#include "autoplay_game.h"

std::string autoplay_report(const std::vector<autoplay_game_result>& games, const std::string& heading);
// What a death cause comes down to: a monster kind (its name), starvation, poison (from a
// blow, a trap or food), a trap ("trap: " and its name), or the cause itself.
struct death_group {
    std::string label;
    bool monster;
};
death_group group_of_death(const std::string& cause);
// The game ended in a death to a monster kind never seen in that game.
bool killed_by_a_kind_never_seen(const autoplay_game_result& game);
