#pragma once
// The monsters as the automatic player follows them: each one it sees is a sighting, followed
// from screen to screen by its kind and where it stood (a monster that changed its cell was
// seen moving, so it is awake), with the damage the player's hits are thought to have done
// it. What the fights teach of each kind (how often the player's blows land, what a kind's
// blows cost a turn, what it took to kill one) is kept for the game, and the estimates of a
// kind start from what the recall tells, a player's rule of thumb for the depth where it
// tells nothing.
#include <cstdint>

// A monster the player has seen on this level.
struct sighting {
    int kind = -1;
    int y = -1, x = -1;
    bool in_view = false;
    bool awake = false;         // seen moving or striking, or struck
    double damage_taken = 0;    // reckoned from the player's hits
    int32_t last_seen = 0;      // game turn
    int32_t on_this_cell_since = 0;
};

inline constexpr int MOST_SIGHTINGS = 128;

// A new level: no sightings.
void watch_new_level();
// Matches the monsters shown now to the sightings and reads the new messages for the fight
// (blows landed and missed, kills, blows taken); called at every key and every game turn.
void watch_monsters();
// The player is about to attack (or walk into) the monster shown on the cell.
void note_attack(int y, int x);
// The player is about to send a bolt, a ball or a thrown flask at the monster shown on the
// cell, that does this much damage on average when it lands.
void note_attack_from_afar(int y, int x, double damage);

// The sighting of the monster shown on the cell, -1 when none is.
int sighting_at(int y, int x);
const sighting& sighting_of(int s);
// The sightings in view now: returns how many were written.
int sightings_in_view(int* out, int most);
// The sightings in view now, and those out of view of kinds that never move, where they were
// seen: returns how many were written.
int sightings_remembered(int* out, int most);
// Monsters the player killed on this level of the kinds it knows to breed.
int breeders_killed_here();

// --- estimates, a kind's from the recall and the fights ------------------------------------

// Hit points of a fresh monster of the kind.
double kind_hit_points(int kind);
// Hit points the sighting has left.
double hit_points_left(int s);
// The armour class of the kind: the recall's once it tells it, else a rule of thumb.
int kind_armour(int kind);
// Moves a game turn: 1 normal, 2 quick, 0 half a move, below that slower still.
int kind_moves_a_turn(int kind);
bool kind_never_moves(int kind);
bool kind_breeds(int kind);
// Its blows, as far as the recall has seen them, eat food or the light.
bool kind_eats_supplies(int kind);
// The monster never moves, as the recall tells, or it has been seen awake on one cell for long.
bool stands_still(int s);
// Damage the player's blows do a turn to one of the kind, on average.
double melee_damage_per_turn(int kind);
// Damage the player does a turn to one of the kind, on average, in a fight to the death: its
// attack spells while the mana lasts, where they do better than its blows, and then its blows.
double damage_dealt_per_turn(int kind);
// Damage one of the kind does the player a turn, its food and light eating counted in.
double damage_taken_per_turn(int kind);
// Hit points the player loses fighting the sighting until it is dead; very large when the
// player can hardly hurt it.
double cost_of_fight(int s);
// Too strong to take on even at full hit points.
bool too_dangerous(int kind);
// The player has killed one of the kind, or the recall tells its life rating: what it
// reckons of the kind is more than a rule of thumb.
bool kind_measured(int kind);

void reset_monster_watch();
