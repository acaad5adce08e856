#pragma once
// The items lying on the current level: taking and releasing pool slots, making room when
// the pool is full, and putting traps and rubble on cells. A cell refers to its item only
// through `item_slot`, so moving a record inside the pool means fixing that cell too.
#include <cstdint>

#include "dungeon/item_record.h"

// Next free pool index. Compacts the pool first when all 174 usable slots are taken, so it
// never refuses.
int new_item_slot();

// Releases pool index i: the last record moves into i (and the cell that held it is
// pointed at i), the freed last record becomes "nothing".
void free_item_slot(int i);

// Deletes items far from the player, at chances by category, until at least one slot is free.
void compact_items();

// A new pool record of the kind on the cell; the cell's floor code stays as it is.
void place_new_item(int y, int x, int kind_index);
// The trap kinds, from KIND_FIRST_TRAP on.
inline constexpr int TRAP_KIND_COUNT = 18;
// Trap number t (0..17) on the cell; the cell's floor code stays as it is.
void put_trap(int y, int x, int t);
// Rubble on the cell, which becomes blocked floor.
void put_rubble(int y, int x);

// Takes the item off its cell: blocked floor opens to corridor, the pool slot is released,
// the cell is forgotten and redrawn. True when the player could see the cell (remembered,
// lit or lit by the carried light) before the change.
bool remove_cell_item(int y, int x);

// A hidden trap on the cell becomes a seen one, a secret door a closed door keeping its lock;
// the cell is redrawn. Anything else is left as it is.
void reveal_trap(int row, int column);

// Category of the item lying on the cell; TV_NOTHING for a cell without one.
uint8_t item_tval_at(int y, int x);

// A new level: the whole pool is "nothing" and the next free index is 1.
void reset_item_pool_state();
