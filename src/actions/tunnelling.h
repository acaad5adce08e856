#pragma once
// Digging through rock and rubble.

// The tunnel command in a keypad direction: granite, magma, quartz, rubble and (without
// knowing it) secret doors give way to a strong enough digger; permanent rock never does.
void tunnel_command(int direction);

// How hard the player digs with the wielded weapon: diggers far better than anything else,
// a weapon too heavy to wield less; 0 with bare hands.
int digging_power();
