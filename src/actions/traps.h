#pragma once
// Traps going off under the player, and the traps of chests.

// The trap (or shop entrance) on (row, column), where the player has just stepped, goes
// off: it becomes visible, its dice are rolled and its sub-kind decides what happens.
void spring_trap(int row, int column);

// The traps of the chest on (row, column) go off, needles first, the explosion last.
void spring_chest_trap(int row, int column);
