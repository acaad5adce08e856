#pragma once
// Beams that change the ground they cross, from (row, column) in a keypad direction: stone
// to mud, walls raised, doors and traps destroyed or disarmed, corridors lit.

// Up to 18 cells: the first wall (not the permanent rock, which stops it unchanged) becomes
// floor ("The wall turns into mud." when it was known), or the first door or rubble melts ("The
// closed door turns into mud."; rubble may leave something behind). A monster hurt by rock
// remover on the way takes 100 ("... grunts in pain!" or "... dissolves!") and ends the beam;
// others are passed through. True when the player saw something change.
bool wall_to_mud_line(int direction, int row, int column);

// Up to 18 cells, stopping before one that is not open: each cell loses its item and becomes
// magma; a monster there is the last cell, and rock closes on it (a xorn or earth elemental
// is fed, others wail and may be embedded in the rock). True: a wall was built.
bool wall_building_line(int direction, int row, int column);

// Through rock for 18 cells and on over open floor after them: traps and doors (secret ones
// too) are destroyed ("There is a bright flash of light!" where the player saw it), trapped
// or locked chests opened ("Click!", "(Unlocked)"). True when anything was destroyed or
// disarmed.
bool destroy_doors_and_traps_line(int direction, int row, int column);

// From the start cell to the first cell that is not open, or 19 cells on: chests are
// disarmed and unlocked ("Click!"), traps vanish, locks and stuck doors give way, secret doors
// show as doors. True when a trap was seen to go, or a chest or secret door was affected.
bool disarm_line(int direction, int row, int column);

// The start cell and up to 18 more over open floor are lit for good (a lit room seen on the
// way lights whole); a monster hurt by light takes 2d8 ("... cringes from the light!" or
// "... shrivels away in the light!").
void light_beam(int direction, int row, int column);

// "The end of the staff bursts into a blue shimmering light." (unless blind), then a light
// beam in each of the eight directions.
void starlight(int row, int column);
