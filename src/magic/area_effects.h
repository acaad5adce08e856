#pragma once
// Magic over the ground around a cell (usually the player's): light and darkness, sleep for
// the monsters next to it, traps and doors made or destroyed around the player, the
// earthquake, the great destruction, and the map of the surroundings.

// "You are surrounded by a white light." (unless blind); in the dungeon a room there is lit
// whole, and the 3 x 3 block around the cell is lit in any case. True.
bool light_surroundings(int row, int column);

// In a dungeon room: the room block holding the cell goes dark (its room floors become dark
// floor, everything of the room loses its light). Elsewhere (the town, a corridor): the lit
// corridor cells next to the cell go dark. "Darkness surrounds you." (unless blind) when the
// darkening shows: a room cell went wholly unseen, or a corridor cell lost its light.
bool darken_area(int row, int column);

// Each monster in the 3 x 3 block around the cell may fall asleep for 500 turns, or resist;
// the messages are sleep_monster_line's. True when any fell asleep.
bool sleep_adjacent_monsters(int row, int column);

// Each floor cell next to the player loses what lay there and gets a hidden trap of a random
// kind. True.
bool create_traps();

// Each floor cell next to the player loses what lay there and gets a closed door. True when
// any door was made.
bool create_doors();

// Traps and doors on the player's cell and next to it are destroyed (true when the player
// saw one go); trapped or locked chests there are opened ("You have disarmed the chest.").
bool destroy_adjacent_traps_and_doors();

// Every cell within 8 rows and columns of the player (not the player's own, nor the level's
// edge) shakes with chance 1 in 8: its item is gone, rock closes on a monster there, walls
// fall open into corridor and floor heaves up into granite, magma or quartz.
void quake_area();

// In the dungeon every cell within 15 rows and columns of the centre (inside the level's
// edge, the permanent rock excepted) is blasted: the centre becomes corridor, the rest up to
// distance 15 rubble of rock and floor, their monsters gone without a death, their items
// destroyed. Then, in the town too: "There is a searing blast of light!" and the player is
// blinded for 11 to 20 turns.
void destruction_blast(int row, int column);

// The rock and the doors, stairs, traps and rubble of the panel and a little beyond are
// marked on the map, which is drawn again.
void map_surroundings();
