#pragma once
// Moving the player by magic: the teleport, the landing every teleport ends with, and the pull
// of a monster that brings its prey next to itself.

// The player lands on (row, column), a free floor cell: the carried light leaves the old
// place, the view is brought round to the new one and every monster is looked at anew.
void land_player(int row, int column);

// Moves the player to a random free floor cell at most about distance away.
void teleport_player(int distance);

// The player is moved next to (row, column): free floor (no monster) drawn ever wider around
// it, a square at a time. On a level with no such floor the player stays where it stands.
void teleport_player_to(int row, int column);
