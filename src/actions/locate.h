#pragma once
// The locate command: the map shown a sector (half a panel) at a time, in the directions
// asked for, until escape; then the player's own sector again.

void locate_map_sectors();
