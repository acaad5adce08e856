#pragma once
// Builds the current level from nothing each time the player enters a depth: the town at
// depth 0, otherwise a dungeon of rooms joined by wandering tunnels, with doors, veins,
// staircases, traps, rubble and treasure.
#include <cstdint>

// Door point list: corridor cells where one tunnel met another, stored column then row;
// the door pass looks for doorways around them.
inline constexpr int MAX_DOOR_POINTS = 100;
struct door_point {
    int16_t x;
    int16_t y;
};
struct level_generator_state_record {
    door_point door_points[MAX_DOOR_POINTS] = {};
    int door_point_count = 0;
    // Tunnels of the current level that ran out of steps before reaching their target or the
    // corridor system. Only such a tunnel can leave a room cut off (back-to-back room walls
    // can wall a tunnel in); the player may still dig through.
    int abandoned_tunnel_count = 0;
};
extern level_generator_state_record level_generator_state;

enum door_kind { DOOR_OPEN, DOOR_BROKEN, DOOR_CLOSED, DOOR_LOCKED, DOOR_STUCK, DOOR_SECRET };
enum staircase_kind { STAIRS_UP, STAIRS_DOWN };

// Depth-scaled count of rubble, traps and monsters: depth / 3, kept to 2..10.
int alloc_level();

void generate_level();
void generate_dungeon();

// Room builders around a slot centre.
void build_simple_room(int yc, int xc);
void build_overlapping_room(int yc, int xc);
void build_inner_room(int yc, int xc);
void build_cross_room(int yc, int xc);

void dig_tunnel(int y1, int x1, int y2, int x2);

void put_door(int y, int x, door_kind kind);
void put_random_door(int y, int x);
bool between_walls(int y, int x);
void maybe_door(int y, int x);

void lay_vein(uint8_t code, int gold_chance);
void fill_undefined_rock(uint8_t code);
void wall_boundary();

void put_staircase(int y, int x, staircase_kind kind);
void put_staircases(int count, staircase_kind kind, int walls);
void place_player_randomly();
// A tunnel that gave up may have walled the player's rooms off from every staircase; then a
// down staircase is put on a free floor cell the player can walk to, so that no level is a
// trap that only a digger gets out of. True when one had to be put.
bool give_the_player_a_way_on();
void scatter_traps_near(int count, int y, int x, int dy, int dx);
