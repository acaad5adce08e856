#pragma once
// The fire/throw command: one item of a pack stack sent flying in a direction, fired from
// the wielded launcher when it is that launcher's ammunition and thrown by hand otherwise,
// until it hits a monster, a wall or the end of its range.
#include "dungeon/item_record.h"

// How well and how far a missile flies, and the damage it would do.
struct missile_flight {
    int skill;  // the base of the to-hit roll
    int plus;   // the plus to hit
    int damage; // rolled once for the whole flight
    int range;  // squares
};

// The fire/throw command.
void throw_command();

// One item of the pack slot, as a record of its own with number 1; the stack loses it (and
// its weight), the last one its slot.
item_record take_one_from_pack(int slot);

// What the missile gets from the thrower's skill and strength, or from the wielded launcher
// when the missile is its ammunition. Rolls the damage.
missile_flight missile_values(const item_record& missile);

// The missile comes down on or beside the square, unless it breaks: "The %s disappears."
// when it breaks or finds no free square.
void drop_missile(int row, int column, const item_record& missile);

// A confused player's aim goes astray: "You are confused." and a random direction other
// than 5. Anyone else keeps the direction.
int aim_when_confused(int direction);
