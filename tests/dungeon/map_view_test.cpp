/*
 * Checks how the map reaches the screen: which panel is chosen, which symbol a cell gets, and how
 * light and memory change when the player moves. The tests set up the global dungeon, map_view,
 * player and run_state, call one view function, then read the cell flags or the text on the
 * screen. Symbols can be tested without drawing, but the screen checks need a drawing call first.
 * The fixture begins with granite nobody has seen, so whatever shows up was revealed by the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/player_options.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/run_state.h"
#include "items/item_pool.h"
#include "test_support.h"

namespace {

// Runs the base set-up before its own, so nothing done there can overwrite the granite or the
// panel at the top left corner, rows 0 to 21 and columns 0 to 65.
struct MapView : game_test {
    void SetUp() override {
        game_test::SetUp();
        // a dungeon-sized level of granite
        for (int y = 0; y < MAX_LEVEL_HEIGHT; ++y)
            for (int x = 0; x < MAX_LEVEL_WIDTH; ++x) dungeon.map[y][x].floor_type = FLOOR_GRANITE;
        show_panel(0, 0);
    }

    // Places the panel directly, without adjust_panel. Panels are 22 rows by 66 columns and step
    // by half of that, so panel (1, 1) covers rows 11 to 32 and columns 33 to 98. The indices and
    // the four bounds must agree, because shown_at works from the bounds.
    static void show_panel(int y, int x) {
        map_view.panel_y = y;
        map_view.panel_x = x;
        map_view.panel_top = 11 * y;
        map_view.panel_bottom = map_view.panel_top + 21;
        map_view.panel_left = 33 * x;
        map_view.panel_right = map_view.panel_left + 65;
    }

    // Fills a rectangle, both ends included. The flags are replaced rather than added to, so a
    // call without flags also makes the cells unlit and forgotten; items and creatures on them
    // stay.
    static void floor(int y1, int y2, int x1, int x2, uint8_t code, uint8_t flags = 0) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                dungeon.map[y][x].floor_type = code;
                dungeon.map[y][x].cell_flags = flags;
            }
    }

    // Takes a pool slot, fills it from the item kind and links it to the cell. The floor code and
    // flags are left alone, so an item on an unseen cell remains unseen.
    static int put_kind(int y, int x, int kind) {
        int slot = new_item_slot();
        copy_item_kind(item_pool.records[slot], kind);
        dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
        return slot;
    }

    // Writes the position and the map's creature slot together, with slot 1 standing for the
    // player. The cell the player stood on before is not cleared; a test that places the player
    // twice has to do that itself.
    static void place_player(int y, int x) {
        dungeon.player_row = static_cast<int16_t>(y);
        dungeon.player_col = static_cast<int16_t>(x);
        dungeon.map[y][x].creature_slot = 1;
    }

    // The character on screen where map cell (y, x) is drawn on the current panel.
    static char shown_at(int y, int x) {
        // Screen row 0 lies above the map and columns 0 to 12 hold the status, so cell (3,5) on
        // panel (0, 0) is at row 4, column 18. A row that ends before the column counts as blank
        // there. The cell must be on the panel, or the status columns could be read instead.
        std::string row = screen_row(y - map_view.panel_top + 1);
        size_t col = static_cast<size_t>(x - map_view.panel_left + 13);
        return col < row.size() ? row[col] : ' ';
    }
};

struct panel_case {
    const char* what;
    int from_y, from_x;
    int y, x;
    bool force;
    bool changed;
    int panel_y, panel_x;
};

TEST_F(MapView, PanelScrollsByHalfAScreenNearItsEdges) {
    // The expected panels agree with (y - 5) / 11 and (x - 16) / 33, kept within 0 to 4. Row 20
    // gives 15 / 11 = 1, and row 65 gives 5, which is cut to 4, whose last row is 11 * 4 + 21 =
    // 65. Without force nothing is computed until the position is near an edge: row 14 stays on
    // panel 1, but forced it gives 9 / 11 = 0.
    const panel_case cases[] = {
        {"well inside", 0, 0, 10, 30, false, false, 0, 0},
        {"two rows from the bottom", 0, 0, 20, 30, false, true, 1, 0},
        {"three rows from the bottom", 0, 0, 19, 30, false, false, 0, 0},
        {"near the right edge", 0, 0, 10, 63, false, true, 0, 1},
        {"three columns from the right edge", 0, 0, 10, 62, false, false, 0, 0},
        {"near the top edge", 2, 0, 23, 30, false, true, 1, 0},
        {"near the left edge", 0, 2, 10, 68, false, true, 0, 1},
        {"bottom row of the level", 0, 0, 65, 30, false, true, 4, 0},
        {"top row of the level", 4, 4, 0, 150, false, true, 0, 4},
        {"far corner, kept within the limits", 0, 0, 65, 197, false, true, 4, 4},
        {"level corner", 4, 4, 0, 0, false, true, 0, 0},
        {"force recomputes inside the panel", 1, 0, 14, 30, true, true, 0, 0},
        {"force to the same panel", 1, 1, 20, 60, true, false, 1, 1},
    };
    for (auto c : cases) {
        // Each case sets its own starting panel, so the result of the case before does not carry
        // over.
        show_panel(c.from_y, c.from_x);
        EXPECT_EQ(adjust_panel(c.y, c.x, c.force), c.changed) << c.what;
        EXPECT_EQ(map_view.panel_y, c.panel_y) << c.what;
        EXPECT_EQ(map_view.panel_x, c.panel_x) << c.what;
        EXPECT_EQ(map_view.panel_top, 11 * c.panel_y) << c.what;
        EXPECT_EQ(map_view.panel_bottom, 11 * c.panel_y + 21) << c.what;
        EXPECT_EQ(map_view.panel_left, 33 * c.panel_x) << c.what;
        EXPECT_EQ(map_view.panel_right, 33 * c.panel_x + 65) << c.what;
    }
}

TEST_F(MapView, TownPanelNeverMovesButReportsTheFirstPlacement) {
    dungeon.level_height = TOWN_HEIGHT;
    dungeon.level_width = TOWN_WIDTH;
    // With both limits at 0 only panel (0, 0) exists. The index -1 marks a panel not yet placed,
    // so the first call reports a change even though the bounds already match; after that neither
    // the corner cell nor force can cause another.
    map_view.panel_y_limit = map_view.panel_x_limit = 0;
    map_view.panel_y = map_view.panel_x = -1; // entering a level
    EXPECT_TRUE(adjust_panel(21, 65, false));
    EXPECT_EQ(map_view.panel_y, 0);
    EXPECT_EQ(map_view.panel_x, 0);
    EXPECT_FALSE(adjust_panel(21, 65, false));
    EXPECT_FALSE(adjust_panel(1, 1, true));
}

// Entered again while the last panel's bounds still stand, the level gets a whole panel of its
// own: a later scroll one way never keeps the other way unplaced (and reads off the map).
TEST_F(MapView, ALevelEnteredOverAPanelStillSetPlacesBothWays) {
    show_panel(0, 0);
    // Only the indices are reset. The old bounds still hold (10,30) well inside, so a test of the
    // bounds alone would find nothing to do and leave the indices at -1.
    map_view.panel_y = map_view.panel_x = -1; // entering a level
    EXPECT_TRUE(adjust_panel(10, 30, false));
    EXPECT_EQ(map_view.panel_y, 0);
    EXPECT_EQ(map_view.panel_x, 0);
    // Row 20 scrolls the panel down while column 30 needs no scroll, so the column index must
    // already be 0 from the first call.
    EXPECT_TRUE(adjust_panel(20, 30, false));
    EXPECT_EQ(map_view.panel_x, 0);
    EXPECT_EQ(map_view.panel_left, 0);
}

TEST_F(MapView, PanelChangeEndsARunOnlyWithTheOption) {
    run_state.counter = 5;
    EXPECT_TRUE(adjust_panel(20, 30, false));
    EXPECT_EQ(run_state.counter, 5);
    player_options.stop_on_sector_change = true;
    // Goes back to the first panel, because row 20 lies well inside panel 1 and the second call
    // would then change nothing.
    show_panel(0, 0);
    EXPECT_TRUE(adjust_panel(20, 30, false));
    EXPECT_EQ(run_state.counter, 0);
}

// A symbol depends on the cell's flags first and on its contents second. The cells below pair each
// kind of floor, wall and item with and without a mark that the player has seen it.
TEST_F(MapView, CellSymbolShowsOnlyWhatThePlayerKnows) {
    floor(10, 10, 10, 30, FLOOR_LIT_ROOM, CELL_LIT);
    floor(11, 11, 10, 12, FLOOR_CORRIDOR, CELL_TEMP_LIT);
    dungeon.map[12][10].floor_type = FLOOR_DARK_ROOM; // never seen
    dungeon.map[12][11].cell_flags = CELL_LIT;        // a lit granite wall
    dungeon.map[12][12].floor_type = FLOOR_PERMANENT;
    dungeon.map[12][12].cell_flags = CELL_LIT;
    dungeon.map[12][13].floor_type = FLOOR_MAGMA;
    dungeon.map[12][13].cell_flags = CELL_LIT;
    dungeon.map[12][14].floor_type = FLOOR_MAGMA; // unseen vein
    put_kind(10, 11, KIND_FIRST_TRAP + 1);        // a hidden trap
    put_kind(10, 12, KIND_FIRST_TRAP);            // an open pit, visible
    // A shop entrance shows its number counted from 1, so the door at offset 2 appears as '3'.
    put_kind(10, 13, KIND_FIRST_STORE_DOOR + 2);
    dungeon.map[13][10].floor_type = FLOOR_BLOCKED;
    dungeon.map[13][10].cell_flags = CELL_REMEMBERED;
    put_kind(13, 10, KIND_CLOSED_DOOR);
    put_kind(13, 11, KIND_DOWN_STAIR); // on a wall nobody has seen

    struct symbol_case {
        const char* what;
        int y, x;
        int expected;
    };
    const symbol_case cases[] = {
        {"lit floor", 10, 20, '.'},
        {"floor under the carried light", 11, 10, '.'},
        {"unseen floor", 12, 10, ' '},
        {"lit granite", 12, 11, '#'},
        {"permanent wall", 12, 12, '#'},
        {"vein without highlighting", 12, 13, '#'},
        {"unseen vein", 12, 14, ' '},
        {"hidden trap looks like floor", 10, 11, '.'},
        {"visible trap", 10, 12, item_kinds[KIND_FIRST_TRAP].tchar},
        {"shop entrance", 10, 13, '3'},
        {"remembered door", 13, 10, '+'},
        {"unseen staircase", 13, 11, ' '},
    };
    for (auto c : cases) EXPECT_EQ(cell_symbol(c.y, c.x), c.expected) << c.what;

    // Floor and wall symbols are read from map_view at each call, so a change takes effect on
    // cells that were already lit.
    map_view.floor_symbol = ':';
    map_view.wall_symbol = '=';
    EXPECT_EQ(cell_symbol(10, 20), ':') << "configured floor symbol";
    EXPECT_EQ(cell_symbol(12, 11), '=') << "configured wall symbol";
}

TEST_F(MapView, PlayerShowsEvenWhenBlindAndHidesWhileRunningWithoutPrintSelf) {
    floor(10, 10, 10, 30, FLOOR_LIT_ROOM, CELL_LIT);
    place_player(10, 15);
    EXPECT_EQ(cell_symbol(10, 15), '@');

    // Blindness is set here as a status flag, whereas the light tests further down set
    // blind_turns. It is cleared again before the running cases, which would otherwise show blanks
    // for the floor.
    player.status_flags |= STATUS_BLIND;
    EXPECT_EQ(cell_symbol(10, 15), '@');
    EXPECT_EQ(cell_symbol(10, 16), ' ') << "a blind player sees nothing else";
    EXPECT_EQ(cell_symbol(12, 11), ' ');
    player.status_flags = 0;

    // A counter above zero means a run is under way. The player's cell then shows the floor
    // beneath, unless the option asks for the player to be drawn.
    run_state.counter = 3;
    EXPECT_EQ(cell_symbol(10, 15), '.') << "running shows what lies beneath";
    player_options.print_self_during_run = true;
    EXPECT_EQ(cell_symbol(10, 15), '@');
}

TEST_F(MapView, HallucinationShowsPrintableNoiseNowAndThen) {
    floor(10, 10, 10, 30, FLOOR_LIT_ROOM, CELL_LIT);
    player.hallucination_turns = 10;
    // A fixed seed makes the 600 draws the same each time. The symbols must stay within printable
    // ASCII, 32 to 126, vary among more than five, and still include the floor's own '.'.
    rng_set_seed(17u);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        int symbol = cell_symbol(10, 20);
        ASSERT_TRUE(symbol >= 32 && symbol <= 126) << symbol;
        seen.insert(symbol);
    }
    EXPECT_GT(seen.size(), 5u);
    EXPECT_TRUE(seen.count('.'));
}

TEST_F(MapView, DrawMapShowsThePanelFromColumnThirteenAndSkipsUnknownCells) {
    floor(1, 3, 1, 5, FLOOR_LIT_ROOM, CELL_LIT);
    dungeon.map[0][0].cell_flags = CELL_LIT;
    // Text in the status columns of a row that also holds map cells, to show that drawing the map
    // leaves it in place. Cell (1,0) is unseen granite, hence the blank at column 13 before the
    // five floor cells.
    put_buffer("STATUS", 2, 0);
    draw_map();
    EXPECT_EQ(screen_row(1), std::string(13, ' ') + "#");
    EXPECT_EQ(screen_row(2), "STATUS       " + std::string(" .....")) << "the status columns stay";
    EXPECT_EQ(shown_at(3, 5), '.');
    EXPECT_EQ(shown_at(3, 6), ' ') << "granite nobody has seen";

    // scrolled one step right and down, the same cells fall off the panel
    show_panel(1, 1);
    dungeon.map[20][40].cell_flags = CELL_LIT;
    draw_map();
    // The floor drawn for the first panel must be erased, not just left undrawn, so only the
    // status text remains in this row.
    EXPECT_EQ(screen_row(2), "STATUS");
    EXPECT_EQ(shown_at(20, 40), '#');
    EXPECT_EQ(screen_row(0), "") << "no drawing went off the screen";
}

TEST_F(MapView, RedrawCellIgnoresCellsOffThePanel) {
    dungeon.map[30][100].cell_flags = CELL_LIT;
    redraw_cell(30, 100);
    // Row 22 is the first row below the panel, the nearest miss, while (30,100) is off it both
    // ways. The last cell inside, (21,65), belongs at screen row 22, column 78.
    redraw_cell(22, 10);
    EXPECT_EQ(screen_row(0), "") << "no screen error reported";
    dungeon.map[21][65].cell_flags = CELL_LIT;
    redraw_cell(21, 65);
    EXPECT_EQ(screen_row(22), std::string(78, ' ') + "#") << "bottom right corner of the panel";
}

TEST_F(MapView, CarriedLightRemembersWallsAndFeaturesButNotFloor) {
    floor(10, 10, 5, 20, FLOOR_CORRIDOR);
    put_kind(10, 12, KIND_OPEN_DOOR);
    map_view.player_has_light = true;
    place_player(10, 10);
    // The same cell as start and end lights the surroundings without a move. Walls in the light
    // get CELL_LIT and keep it; corridor floor gets only CELL_TEMP_LIT, which lasts as long as the
    // light is beside it.
    update_view_after_step(10, 10, 10, 10);
    EXPECT_TRUE(map_view.carried_light_shown);
    EXPECT_TRUE(dungeon.map[9][10].cell_flags & CELL_LIT) << "the wall beside the player";
    EXPECT_TRUE(dungeon.map[10][9].cell_flags & CELL_TEMP_LIT);
    EXPECT_FALSE(dungeon.map[10][9].cell_flags & CELL_LIT);
    EXPECT_EQ(shown_at(10, 9), '.');
    EXPECT_EQ(shown_at(9, 11), '#');

    for (int x = 10; x < 15; ++x) {
        // The creature slot and the player's column are both moved before the view is updated, so
        // that the new cell is drawn with the player and the old one without.
        move_creature_slot(10, x, 10, x + 1);
        dungeon.player_col = static_cast<int16_t>(x + 1);
        update_view_after_step(10, x, 10, x + 1);
    }
    // Five steps on, the light reaches columns 14 to 16, so column 9 has lost its mark. The door
    // at column 12 was passed on the way and is kept by CELL_REMEMBERED instead.
    EXPECT_FALSE(dungeon.map[10][9].cell_flags & CELL_TEMP_LIT);
    EXPECT_EQ(shown_at(10, 9), ' ') << "dark corridor is forgotten behind the player";
    EXPECT_EQ(shown_at(9, 9), '#') << "walls stay known";
    EXPECT_TRUE(dungeon.map[10][12].cell_flags & CELL_REMEMBERED) << "the door passed";
    EXPECT_EQ(shown_at(10, 12), '\'');
    EXPECT_EQ(shown_at(10, 15), '@');
    EXPECT_EQ(dungeon.map[10][10].creature_slot, 0);
    EXPECT_EQ(dungeon.map[10][15].creature_slot, 1);
}

TEST_F(MapView, WithoutLightThePlayerSeesOnlyTheirOwnCell) {
    floor(10, 10, 5, 20, FLOOR_CORRIDOR);
    place_player(10, 10);
    map_view.player_has_light = true;
    update_view_after_step(10, 10, 10, 10);
    // The light of the first call had already marked (10,11). Finding that mark gone after a step
    // without light shows that the old light is taken back even when no new light replaces it.
    map_view.player_has_light = false; // the torch burnt out
    move_creature_slot(10, 10, 10, 11);
    dungeon.player_col = 11;
    update_view_after_step(10, 10, 10, 11);
    EXPECT_FALSE(map_view.carried_light_shown);
    EXPECT_FALSE(dungeon.map[10][11].cell_flags & CELL_TEMP_LIT);
    EXPECT_EQ(shown_at(10, 11), '@');
    EXPECT_EQ(shown_at(10, 10), ' ');

    player.blind_turns = 5;
    map_view.player_has_light = true;
    update_view_after_step(10, 11, 10, 11);
    EXPECT_FALSE(map_view.carried_light_shown) << "a blind player's light shows nothing";
}

TEST_F(MapView, LitRoomIsLitWholeOnEntryWithinItsBlock) {
    // a lit room across the block boundary at row 22, with a door in its wall
    floor(13, 25, 40, 60, FLOOR_GRANITE, CELL_ROOM);
    // Overwrites the inside of the granite block and so leaves a wall one cell thick around the
    // room. The dark corner and the door come after it, since this fill would replace them.
    floor(14, 24, 41, 59, FLOOR_LIT_ROOM, CELL_ROOM);
    dungeon.map[14][41].floor_type = FLOOR_DARK_ROOM; // dark corner of the same room
    dungeon.map[13][50].floor_type = FLOOR_BLOCKED;
    put_kind(13, 50, KIND_CLOSED_DOOR);
    // The player at (15,50) is clear of this panel's edges, so refresh_view has no reason to
    // scroll and the cells checked on screen stay on it.
    show_panel(0, 1);
    place_player(15, 50);
    map_view.player_has_light = true;
    refresh_view();
    EXPECT_TRUE(dungeon.map[20][45].cell_flags & CELL_LIT);
    EXPECT_TRUE(dungeon.map[13][40].cell_flags & CELL_LIT) << "its walls too";
    EXPECT_TRUE(dungeon.map[13][50].cell_flags & CELL_REMEMBERED) << "its door";
    EXPECT_EQ(dungeon.map[14][41].floor_type, FLOOR_LIT_ROOM) << "dark floor of the room becomes lit";
    EXPECT_FALSE(dungeon.map[22][45].cell_flags & CELL_LIT) << "the next block waits";
    // This granite touches the room's wall but has no CELL_ROOM flag, which is what sets the
    // room's own walls apart from the rock around it.
    EXPECT_FALSE(dungeon.map[12][50].cell_flags & CELL_LIT) << "rock outside the room";
    EXPECT_EQ(shown_at(20, 45), '.');
    EXPECT_EQ(shown_at(13, 50), '+');
}

TEST_F(MapView, DarkRoomStaysDarkAndDoorwayLightsTheRoomBeside) {
    floor(14, 20, 41, 59, FLOOR_DARK_ROOM, CELL_ROOM);
    place_player(17, 50);
    map_view.player_has_light = true;
    refresh_view();
    // Entering a dark room lights no more than the cells around the player: (17,51) is next to
    // them, (17,55) is not.
    EXPECT_FALSE(dungeon.map[17][55].cell_flags & CELL_LIT);
    EXPECT_TRUE(dungeon.map[17][51].cell_flags & CELL_TEMP_LIT);
    // Removes the player from the old cell, as place_player will only mark the new one.
    dungeon.map[17][50].creature_slot = 0;

    floor(14, 20, 41, 59, FLOOR_LIT_ROOM, CELL_ROOM);
    floor(13, 13, 41, 59, FLOOR_GRANITE, CELL_ROOM);
    // The gap is corridor floor, not lit room floor, so the room can only be lit because it lies
    // next to the player's cell.
    dungeon.map[13][50].floor_type = FLOOR_CORRIDOR; // an open gap in the wall
    place_player(13, 50);
    player.blind_turns = 3;
    refresh_view();
    EXPECT_FALSE(dungeon.map[17][55].cell_flags & CELL_LIT) << "blind, nothing is lit";
    player.blind_turns = 0;
    // Nothing but the blindness has changed since the last call, so a view refreshed after it ends
    // must light the room without a step being taken.
    refresh_view();
    EXPECT_TRUE(dungeon.map[17][55].cell_flags & CELL_LIT);
}

TEST_F(MapView, RefreshViewDrawsTheWholeMapWhenEnteringALevel) {
    floor(30, 32, 100, 110, FLOOR_LIT_ROOM, CELL_LIT);
    place_player(31, 105);
    // Unplaced indices stand for a level just entered. Row 31 gives (31 - 5) / 11 = 2 and column
    // 105 gives (105 - 16) / 33 = 2, so the panel covers rows 22 to 43 and columns 66 to 131.
    // Nothing is drawn before this call, so what shows on screen must come from refresh_view
    // itself.
    map_view.panel_y = map_view.panel_x = -1;
    refresh_view();
    EXPECT_EQ(map_view.panel_y, 2);
    EXPECT_EQ(map_view.panel_x, 2);
    EXPECT_EQ(shown_at(30, 100), '.');
    EXPECT_EQ(shown_at(31, 105), '@');
}

} // namespace
