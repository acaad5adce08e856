#pragma once
// A small hand-drawn dungeon level to walk, run and rest on, and a living character with a
// burning torch standing on it.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "test_support.h"

// Legend of a drawn level (everything off the drawing is granite):
//   '#' granite   '%' magma vein   '.' corridor floor   'r' dark room floor   'R' lit room floor
//   '@' the player on corridor floor   '+' closed door   ':' rubble   '\'' open door
//   '>' down staircase   '<' up staircase   '^' visible trap   '~' a torch lying on the floor
//   '1'..'6' the entrance of that shop
//   'S' secret door   'Q' quartz vein   'X' permanent rock
// Rows are drawn from map row `top`, column `left`.
void draw_level(std::initializer_list<const char*> rows, int top = 10, int left = 10);

// A lit room of 11 rows and 41 columns with the player in the middle of its top row.
inline const std::initializer_list<const char*> big_lit_room = {
    "RRRRRRRRRRRRRRRRRRRR@RRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR", "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR",
};

// A lit room of 5 rows and 9 columns with the player in its middle.
inline const std::initializer_list<const char*> small_lit_room = {
    "RRRRRRRRR", "RRRRRRRRR", "RRRR@RRRR", "RRRRRRRRR", "RRRRRRRRR",
};

// A new item of the kind on the cell, which gets the floor code; returns its pool slot.
int place_item(int y, int x, int kind, uint8_t floor);

// The character a level needs: hit points, food, a torch worn as the wear command wears it,
// the dungeon at 50 feet.
void give_test_character();

// Every global back to its start, the screen open again and the test character made anew,
// for each case of a table.
void start_over();

// Enters the drawn level as the turn loop does.
void enter_drawn_level(std::initializer_list<const char*> rows, int top = 10, int left = 10);

// The row of item_kinds with exactly that name ("& Long Bow"), the first of the category when
// one is given ("Light", TV_STAFF); a missing name fails the test.
int item_kind_named(const char* name, int tval = -1);

// The keys typed, then one command read and carried out as the turn loop would.
void typed_command(const std::string& keys);

// Whether any message of the history holds the text.
bool message_seen(const std::string& text);
// How many history slots hold the text.
int message_count(const std::string& text);

struct play_test : game_test {
    void SetUp() override;
};

// The player in the middle of the small lit room, the generator seeded; the tests put monsters
// east of the player.
struct small_room_test : play_test {
    void SetUp() override;
    // A monster of the kind east of the player, awake and seen; its index.
    int monster_east(int kind);
};
