#pragma once
// Stepping onto something: gold is taken, items picked up if the pack can hold them,
// traps go off and shop entrances lead into the shop.

// The player has just entered (row, column), which holds an item. Without do_pickup an
// item stays where it lies (gold is always taken).
void pick_up_at(int row, int column, bool do_pickup);
