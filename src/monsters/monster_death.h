#pragma once
// What hurts and kills a monster, whoever strikes: the damage, waking it, and at its death
// its treasure, what the player learns of its kind, the player's experience and its removal.

// Takes the damage from monster i (waking it). When it dies: its treasure, the player's
// experience (the caller shows it), its removal; returns its kind, or -1 while it lives.
int damage_monster(int i, int damage);
