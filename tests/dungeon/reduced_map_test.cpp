/*
 * Checks how show_reduced_map squeezes the dungeon into one character for each block of three by
 * three cells. The tests share one lit room, add things to it where needed, queue a key and only
 * then show the map, because the call waits for that key. The map has left the screen again by the
 * time the call returns, so what it drew is looked up in the recorded screen history, which must
 * be switched on beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "test_support.h"

namespace {

// A dungeon with one lit room whose top-left inner corner is at (31, 61), so that the room's
// corner block (rows 30..32, columns 60..62) holds wall, floor and the player together.
struct ReducedMap : game_test {
    // The room fills block rows 10..13 and block columns 20..26, so it is drawn 4 characters high
    // and 7 wide. The base set-up comes first, so that nothing it does can undo the room.
    void SetUp() override {
        game_test::SetUp();
        dungeon.level_height = MAX_LEVEL_HEIGHT;
        dungeon.level_width = MAX_LEVEL_WIDTH;
        for (int y = 30; y <= 40; ++y) {
            for (int x = 60; x <= 80; ++x) {
                bool wall = y == 30 || y == 40 || x == 60 || x == 80;
                dungeon.map[y][x].floor_type = wall ? FLOOR_GRANITE : FLOOR_LIT_ROOM;
                dungeon.map[y][x].cell_flags = CELL_ROOM | CELL_LIT;
            }
        }
        put_player(31, 61);
        next_item = 1;
    }
    void put_player(int y, int x) {
        dungeon.map[y][x].creature_slot = 1;
        dungeon.player_row = static_cast<int16_t>(y);
        dungeon.player_col = static_cast<int16_t>(x);
    }
    // Items are numbered from 1 in the order of placing, and the cast to eight bits limits a test
    // to 255 of them.
    void put_thing(int y, int x, uint8_t tval, char symbol) {
        item_pool.records[next_item].tval = tval;
        item_pool.records[next_item].tchar = static_cast<uint8_t>(symbol);
        dungeon.map[y][x].item_slot = static_cast<uint8_t>(next_item++);
    }
    int next_item = 1;
};

TEST_F(ReducedMap, FrameAndPromptAndTheScreenComesBack) {
    headless_record_history(true);
    put_buffer("the game screen", 5, 13);
    type_keys(" ");
    show_reduced_map();
    EXPECT_TRUE(headless_text_was_shown("\xC9" + std::string(66, '\xCD') + "\xBB"));
    EXPECT_TRUE(headless_text_was_shown("\xC8" + std::string(22, '\xCD') + "Hit any key to continue"));
    EXPECT_EQ(screen_row(5), std::string(13, ' ') + "the game screen");
}

TEST_F(ReducedMap, PlayerInARoomCornerStillShowsAndGetsTheCursor) {
    headless_record_history(true);
    type_keys(" ");
    show_reduced_map();
    // block row 10 (dungeon rows 30..32), block column 20 (dungeon columns 60..62)
    EXPECT_TRUE(headless_text_was_shown("\xBA" + std::string(20, ' ') + "@######" + std::string(39, ' ') + "\xBA"));
    // Wall outranks floor: block column 20 holds wall column 60 beside floor columns 61 and 62,
    // and still shows as #.
    EXPECT_TRUE(headless_text_was_shown("\xBA" + std::string(20, ' ') + "#.....#")) << "the room below the corner";
    // the cursor stood on the player's block: screen row 11, column 21
    EXPECT_EQ(headless_cursor_row, 11);
    // Block column 20 moves one to the right because the frame takes screen column 0; the row
    // shifts likewise.
    EXPECT_EQ(headless_cursor_col, 21);
}

TEST_F(ReducedMap, StairsOutrankOtherThingsAndTiesKeepTheFirst) {
    headless_record_history(true);
    put_thing(35, 66, TV_POTION1, '!');
    put_thing(35, 67, TV_DOWN_STAIR, '>'); // same block (33..35, 66..68): the staircase wins
    put_thing(37, 69, TV_SCROLL1, '?');
    put_thing(38, 70, TV_POTION1, '!');    // same block (36..38, 69..71): the scroll came first
    type_keys(" ");
    show_reduced_map();
    EXPECT_TRUE(headless_text_was_shown("\xBA" + std::string(20, ' ') + "#.>...#"));
    EXPECT_TRUE(headless_text_was_shown("\xBA" + std::string(20, ' ') + "#..?..#"));
}

TEST_F(ReducedMap, OpenDoorOutranksWallAndFloor) {
    headless_record_history(true);
    // The door's block is row 13, column 23, the fourth character of the room's bottom line. It
    // also holds wall at (40, 69) and (40, 71) and floor in row 39, and the door must win over
    // both.
    dungeon.map[40][70].floor_type = FLOOR_CORRIDOR;
    put_thing(40, 70, TV_OPEN_DOOR, '\'');
    type_keys(" ");
    show_reduced_map();
    EXPECT_TRUE(headless_text_was_shown("\xBA" + std::string(20, ' ') + "###'###"));
}

} // namespace
