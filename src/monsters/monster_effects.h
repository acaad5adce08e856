#pragma once
// What magic does to the monsters of the level: one sent away, or all of them roused.

// Monster i vanishes to a free floor cell about distance squares away (the search widens
// when the nearby cells are taken) and is looked at anew there.
void teleport_monster_away(int distance, int i);

// Every monster wakes, and the near ones that are not already fast speed up by one; true,
// with a stirring heard in the distance, when any did.
bool rouse_all_monsters();
