#pragma once
// The wizard's items: one made field by field and laid at the player's feet, and a file
// describing a sample of the items a level produces.
#include <cstdint>
#include <string>

// @: every field of an item asked for in turn. An item the game could not hold (no category
// of item, a number of none or past a stack's 255, a stack too heavy for the pack's weight to
// count) is refused with a message, so that every save still restores.
void make_wizard_item();

// ^O (original ^B): the level, the count and the small-objects question, then the file.
void sample_objects();

// The file's text: its header and a line for each of count items made for the level, each
// with the level of its kind and its full description.
std::string sample_objects_text(int level, int count, bool small_only);

// The sampling's bounds: a count from 1 (more is made 10000) and a level from 0 to 1200.
inline constexpr int32_t MOST_SAMPLED_OBJECTS = 10000;
inline constexpr int32_t DEEPEST_SAMPLED_LEVEL = 1200;
