#pragma once
// Finding what is hidden around the player: traps, secret doors and the traps of chests.

// Looks over the 3 x 3 block around (row, column) with the chance in percent, which
// confusion, darkness or blindness, and hallucination each cut to a tenth.
void search(int row, int column, int chance);

// The search command: one search around the player with the player's searching skill.
void search_command();
