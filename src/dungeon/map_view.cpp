#include "dungeon/map_view.h"

int panel_y, panel_x;
int panel_y_limit, panel_x_limit;
int panel_top, panel_bottom, panel_left, panel_right;

unsigned char floor_symbol = '.';
unsigned char wall_symbol = '#';
