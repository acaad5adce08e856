#pragma once
// The panel of the map on screen, what each cell looks like, and the lighting as the player moves.

// Panel position (half-panel steps) and the map rows and columns it shows.
extern int panel_y, panel_x;
extern int panel_y_limit, panel_x_limit;
extern int panel_top, panel_bottom, panel_left, panel_right;

// Display characters of walls and floors; the configuration file may change them.
extern unsigned char floor_symbol;
extern unsigned char wall_symbol;
