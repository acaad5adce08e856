// The reduced map: the whole level shrunk by three in each direction, so that each screen
// cell stands for a 3 x 3 block and shows the block's most telling symbol.
#include <cstring>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"

namespace {

constexpr int REDUCED_ROWS = 22;
constexpr int REDUCED_COLUMNS = 66;

constexpr char TOP_LEFT = '\xC9', TOP_RIGHT = '\xBB', BOTTOM_LEFT = '\xC8', BOTTOM_RIGHT = '\xBC';
constexpr char HORIZONTAL = '\xCD', VERTICAL = '\xBA';

// The player outranks stairs, stairs outrank everything else, and the plain surroundings
// (doors, walls, floor, unknown space) give way to anything of interest.
int priority(int symbol) {
    if (symbol == '@') return 10;
    if (symbol == '<' || symbol == '>') return 5;
    if (symbol == '\'') return -3;
    if (symbol == map_view.wall_symbol) return -5;
    if (symbol == map_view.floor_symbol) return -10;
    if (symbol == ' ') return -15;
    return 0;
}

void draw_border_row(int row, char left, char right) {
    char line[REDUCED_COLUMNS + 3];
    line[0] = left;
    std::memset(line + 1, HORIZONTAL, REDUCED_COLUMNS);
    line[REDUCED_COLUMNS + 1] = right;
    line[REDUCED_COLUMNS + 2] = 0;
    put_buffer(line, row, 0);
}

} // namespace

void show_reduced_map() {
    screen_to_save_area();
    clear_screen_all();
    draw_border_row(0, TOP_LEFT, TOP_RIGHT);
    int player_screen_row = -1, player_screen_col = -1;
    for (int m = 0; m < REDUCED_ROWS; ++m) {
        char cells[REDUCED_COLUMNS];
        int ranks[REDUCED_COLUMNS];
        for (int i = 0; i < REDUCED_COLUMNS; ++i) {
            cells[i] = ' ';
            ranks[i] = priority(' ');
        }
        for (int y = 3 * m; y < 3 * m + 3 && y < dungeon.level_height; ++y) {
            for (int x = 0; x < 3 * REDUCED_COLUMNS && x < dungeon.level_width; ++x) {
                int symbol = cell_symbol(y, x);
                int rank = priority(symbol);
                int i = x / 3;
                if (rank <= ranks[i]) continue; // ties keep the symbol found first
                cells[i] = static_cast<char>(symbol);
                ranks[i] = rank;
                if (symbol == '@') {
                    player_screen_row = m + 1;
                    player_screen_col = i + 1;
                }
            }
        }
        char line[REDUCED_COLUMNS + 3];
        line[0] = VERTICAL;
        std::memcpy(line + 1, cells, REDUCED_COLUMNS);
        line[REDUCED_COLUMNS + 1] = VERTICAL;
        line[REDUCED_COLUMNS + 2] = 0;
        put_buffer(line, m + 1, 0);
    }
    draw_border_row(23, BOTTOM_LEFT, BOTTOM_RIGHT);
    put_buffer("Hit any key to continue", 23, 23);
    if (player_screen_row >= 0) window_move(player_screen_row, player_screen_col);
    read_key();
    screen_from_save_area();
}
