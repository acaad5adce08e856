#pragma once
// The look command: the monsters, objects and (when the seams are highlighted) the mineral
// veins the player can see in one direction or all around, one at a time with the cursor on
// each, nearest first along each ray; a monster's recall is a key away.

// Asks for a direction (5 for all around) and reports what lies in sight there. Takes no time.
void look_command();

// One cone of the current scan: from the row of squares y to the side, between the slopes
// `from` and `to` (20000 the diagonal, 0 the axis), going round what blocks the view. True
// when the player ended the look with escape.
bool look_cone(int y, int from, int to);

// Reports the square x steps along the scan's axis and y to its side; `transparent` tells
// whether the view passes it. True when the player ended the look with escape.
bool look_see(int x, int y, bool& transparent);
