#pragma once
// The panel of the map on screen, what each cell looks like, and the lighting as the player moves.

struct map_view_state_record {
    // Panel position (half-panel steps) and the map rows and columns it shows.
    int panel_y = 0, panel_x = 0;
    int panel_y_limit = 4, panel_x_limit = 4;
    int panel_top = 0, panel_bottom = 0, panel_left = 0, panel_right = 0;
    // Display characters of walls and floors; the configuration file may change them.
    unsigned char floor_symbol = '.';
    unsigned char wall_symbol = '#';
    // Whether the cells around the player currently carry CELL_TEMP_LIT.
    bool carried_light_shown = false;
    // Set by the turn loop each turn: the light source in the light slot still has turns left.
    bool player_has_light = false;
};
extern map_view_state_record map_view;

inline constexpr int PANEL_HEIGHT = 22;
inline constexpr int PANEL_WIDTH = 66;
inline constexpr int PANEL_SCREEN_TOP = 1;   // map panel starts below the message line
inline constexpr int PANEL_SCREEN_LEFT = 13; // columns 0..12 hold the status display

// Whether map cell (y, x) lies on the panel shown.
inline bool on_panel(int y, int x) {
    return y >= map_view.panel_top && y <= map_view.panel_bottom && x >= map_view.panel_left && x <= map_view.panel_right;
}

// Screen row and column where map cell (y, x) of the current panel is drawn.
inline int panel_screen_row(int y) { return y - map_view.panel_top + PANEL_SCREEN_TOP; }
inline int panel_screen_col(int x) { return x - map_view.panel_left + PANEL_SCREEN_LEFT; }

// Map cell (y, x) drawn at its place on the panel; a place off the screen is reported.
void print_map_char(int ch, int y, int x);
// The cursor on map cell (y, x).
void move_cursor_relative(int y, int x);

// The whole level shrunk by three each way, until a key is pressed.
void show_reduced_map();

// Chooses the panel that shows (y, x); true (and all panel globals updated) when it changed.
bool adjust_panel(int y, int x, bool force);

// Character shown for the map cell.
int cell_symbol(int y, int x);

// Redraws the whole panel.
void draw_map();
// Draws the cell when it lies on the panel; cells off the panel are left alone.
void redraw_cell(int y, int x);

// The 11 x 33 block of the map holding (y, x), in which a room is lit or darkened whole:
// its first and last rows and columns, cut to the level.
struct room_block {
    int top, bottom, left, right;
};
room_block room_block_of(int y, int x);

// Lights the room cells of the room block holding (y, x).
void illuminate_room_block(int y, int x);
// A seeing player on (y, x) lights the lit room there, or beside the doorway there.
void light_room_around(int y, int x);

// Lighting and display after the player stepped from (y1, x1) to (y2, x2), with and without
// a usable light; update_view_after_step chooses.
void update_carried_light(int y1, int x1, int y2, int x2);
void update_view_unlit(int y1, int x1, int y2, int x2);
void update_view_after_step(int y1, int x1, int y2, int x2);

// Re-centres the panel on the player and relights around the player.
void refresh_view();

// Moves the creature slot value of (y1, x1) to (y2, x2) and clears the old cell.
void move_creature_slot(int y1, int x1, int y2, int x2);

// The one way a wall square becomes floor: room floor (lit as the room around it) inside a
// room, corridor outside one. Treasure the vein held is reported when the player sees it.
void wall_to_floor(int row, int column);
