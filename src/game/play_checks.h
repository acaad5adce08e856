#pragma once
// Checks of a game in progress, for the tests and the automatic player's --check: every item
// is somewhere exactly once, the map agrees with what lies and stands on it, the pools hold
// what they say, and the pack weighs what it carries. Each returns a readable problem, or ""
// when all is in order. They read the whole world and change nothing; the game itself never
// runs them.
#include <string>

// Every item pool record in use is referenced by exactly one cell and every cell's item slot
// is in use.
std::string item_pool_problem();

// The monster pool and the creature slots of the map: the live records are packed from index
// 2 with none left marked dead, each stands on a cell that points back at it and that it may
// stand on, with hit points its kind's dice never exceed unless something heals it (its own
// kind's ways, or a wand of heal monster or of wonder in the pack or on the level); every
// cell's monster is a live record; the records past the last are blank.
std::string monster_pool_problem();

// The pack and equipment: occupied pack slots first and none after, no dungeon feature or
// gold carried, the equipment count matching the worn slots and the weight carried matching
// what is there.
std::string pack_problem();

// The level: the item pool as item_pool_problem checks it and its free records empty, the
// floor under each feature the one it needs, blocked floor only under what blocks, nothing but
// gold inside rock, the player on the one cell that says so and not in rock.
std::string map_problem();

// The first problem of the map, the monster pool or the pack, or "".
std::string game_problem();
