#pragma once
// The four kinds of room the dungeon generator builds around a slot centre; declared in
// level_generator.h. Internal helpers shared with the generator.
#include <cstdint>

// Floor code of a new room: lit when dungeon_level <= rng_uniform(25), else dark.
uint8_t draw_room_floor();
// Sets floor and CELL_ROOM on rows y1..y2 x columns x1..x2.
void fill_room_rectangle(int y1, int y2, int x1, int x2, uint8_t floor);
// Granite and CELL_ROOM on the ring just outside the rectangle; with keep_floor >= 0 only
// cells whose floor is not keep_floor, so rectangles of one room are not walled apart.
void wall_room_rectangle(int y1, int y2, int x1, int x2, int keep_floor);
