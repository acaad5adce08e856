#pragma once
// A new character's possessions.

// Empties pack and equipment and gives the five starting items of the character's class,
// fully known; clears the spell-learning order.
void give_starting_kit();
