#pragma once
// The square beside the player that the door, disarm, spike and tunnel commands work on.

// Asks for a direction and gives the square one step that way; false when the player
// escaped (no time is taken) or the step would leave the level.
bool choose_adjacent_square(int& direction, int& row, int& column);

// A monster on the square is in the way: says so ("The Kobold is in your way!", "Something"
// when unseen, unless named_even_unseen), and the command's turn is used.
bool monster_in_the_way(int row, int column, bool named_even_unseen = false);
