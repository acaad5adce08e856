#pragma once
// The report over many games of the automatic player: for each class how deep and how far
// the characters got, what killed them, which monsters were killed most and which never met,
// the gold found and spent, and the games that got stuck. The same games give the same text.
#include <string>
#include <vector>

#include "autoplay_game.h"

std::string autoplay_report(const std::vector<autoplay_game_result>& games, const std::string& heading);
// What a death cause names: "starvation", "a trap", a monster kind's name, or the cause itself.
std::string death_group(const std::string& cause);
