#pragma once
// Digging through rock and rubble, and the one way a wall square becomes floor.

// The tunnel command in a keypad direction: granite, magma, quartz, rubble and (without
// knowing it) secret doors give way to a strong enough digger; permanent rock never does.
void tunnel_command(int direction);

// How hard the player digs with the wielded weapon: diggers far better than anything else,
// a weapon too heavy to wield less; 0 with bare hands.
int digging_power();

// The wall square becomes floor: room floor (lit as the room around it) inside a room,
// corridor outside one. Treasure the vein held is reported when the player sees it.
void wall_to_floor(int row, int column);
