#pragma once
// What magic does to the monsters of the level: one sent away, all of them roused, or more
// called to the player.

// Monster i vanishes to a free floor cell about distance squares away (the search widens
// when the nearby cells are taken) and is looked at anew there.
void teleport_monster_away(int distance, int i);

// Every monster wakes, and the near ones that are not already fast speed up by one; true,
// with a stirring heard in the distance, when any did.
bool rouse_all_monsters();

// Monsters called to the player's side, awake: one, then another while fewer have come than
// a fresh draw of 1..most; of undead kinds with undead. True when any appeared.
bool summon_monsters_near_player(int most, bool undead);
