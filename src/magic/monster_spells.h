#pragma once
// Monsters that cast spells and breathe: on its turn a monster whose kind has a spell
// frequency may, with chance 1 in that frequency and the player in its sight within 20
// squares, use one of its spells or breaths instead of moving. What the player sees it cast
// is remembered for its kind.

// Monster i's try at a spell; true when the try used its turn. Messages name it "The Orc
// Shaman " or, unseen, "It " before what it does ("casts a spell.", "breathes fire.", "magically
// summons a monster!"); the harm it does kills the player as "an Orc Shaman".
bool monster_cast_spell(int i);
