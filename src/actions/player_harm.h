#pragma once
// Every harm to the player passes through here: monsters' blows, breaths and spells, traps,
// poison and hunger.

// Takes damage from the hit points (none while invulnerable); below 0 the character dies of
// the cause ("a Kobold", "poison", "starvation").
void damage_player(int damage, const char* cause);
