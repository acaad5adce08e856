#pragma once
// Opening doors and chests (picking their locks), closing doors, and jamming them shut
// with spikes.
#include <cstdint>

// The open command: a closed door (picking its lock) or a chest (picking its lock, setting
// off its traps, spilling what it holds) in a direction.
void open_command();
// The close command: an open door in a direction, unless it is broken.
void close_command();
// The spike command: a closed door in a direction is jammed with a spike from the pack,
// harder to force with each spike.
void spike_door();

// The lock value of a door after one more spike: a locked door becomes stuck, and each
// spike drives it further down (0 becomes -20, -20 becomes -27).
int16_t spiked_lock_value(int16_t lock);
