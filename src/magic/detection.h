#pragma once
// Detection: what lies or lurks on the part of the map the panel shows is marked on it.
// Things found stay drawn; monsters show only until the player has seen them at "-more-".

// Gold not yet seen is marked. True when any was.
bool sense_treasure();
// Objects (not gold, traps or the like) not yet seen are marked. True when any was.
bool sense_objects();
// Hidden traps become seen ones, and every chest shows its traps. True when a trap was found.
bool sense_traps();
// Staircases not yet seen are marked, secret doors become doors. True when any was.
bool sense_doors_and_stairs();
// The monsters of invisible kinds on the panel are shown: "You sense the presence of
// invisible creatures!". True when any was.
bool sense_invisible();
// The other monsters on the panel are shown: "You sense the presence of monsters!". True
// when any was.
bool sense_monsters();
// The evil monsters on the panel are shown: "You sense the presence of evil!". True when any
// was.
bool sense_evil();
