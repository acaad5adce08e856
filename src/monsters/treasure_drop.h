#pragma once
// What a slain monster, or an opened chest, leaves on the floor around it.
#include <cstdint>

// The treasure bits of a monster kind's movement flags; a chest carries the same bits.
inline constexpr uint32_t TREASURE_SMALL_OBJECTS = 0x00800000;
inline constexpr uint32_t TREASURE_OBJECTS = 0x01000000;
inline constexpr uint32_t TREASURE_GOLD = 0x02000000;
inline constexpr uint32_t TREASURE_DROP_60 = 0x04000000; // one drop on a 1..100 roll below 60
inline constexpr uint32_t TREASURE_DROP_90 = 0x08000000; // one drop on a roll below 90
inline constexpr uint32_t TREASURE_DROP_1D2 = 0x10000000;
inline constexpr uint32_t TREASURE_DROP_2D2 = 0x20000000;
inline constexpr uint32_t TREASURE_DROP_4D2 = 0x40000000;
inline constexpr uint32_t MONSTER_WINS_GAME = 0x80000000;

// Drops the treasure the flags describe around (row, column) and, for the winning kind,
// announces the win. Returns what the player saw fall, in the same bits: the objects bit
// (with the small-objects bit) for an object seen, the gold bit for gold seen, and the
// number seen in bits 26..30; 0 when nothing was seen.
uint32_t on_monster_killed(int row, int column, uint32_t flags);

// Up to count things within two squares of (row, column), in sight of it, on open floor
// without an object: objects (small ones only for type 4 and up), gold, or either.
// Returns the objects seen plus 256 for each pile of gold seen.
int drop_treasure(int row, int column, int count, int type);
