#pragma once
// What a slain monster, or an opened chest, leaves on the floor around it.
#include <cstdint>

#include "data/item_kinds.h" // the treasure bits a kind's movement flags and a chest share

// Drops the treasure the flags describe around (row, column) and, for the winning kind,
// announces the win. Returns what the player saw fall, in the same bits: the objects bit
// (with the small-objects bit) for an object seen, the gold bit for gold seen, and the
// number seen in bits 26..30; 0 when nothing was seen.
uint32_t on_monster_killed(int row, int column, uint32_t flags);

// Up to count things within two squares of (row, column), in sight of it, on open floor
// without an object: objects (small ones only for type 4 and up), gold, or either.
// Returns the objects seen plus 256 for each pile of gold seen.
int drop_treasure(int row, int column, int count, int type);
