#pragma once
// What each of the 31 magic spells and the 31 prayers does, one row per spell. A spell whose
// direction or item question the player backs out of sets no_time_taken and is not cast.

void magic_spell_effect(int spell);
void prayer_effect(int spell);
