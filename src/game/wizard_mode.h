#pragma once
// Wizard mode: the debugging commands are accepted while it is on. Entering it bars the game
// from the score list for good, so the player is asked first unless the game is barred already.

// Asks (unless the game is already barred), then bars the game and turns wizard mode on; false,
// with nothing changed, when the player says no.
bool confirm_wizard_mode();

// ^W: wizard mode off, or on once confirmed, with its message and the mode field redrawn.
void toggle_wizard_mode();
