#pragma once
// Equipment as the game itself puts it on: a test wears and wields through the wear command's
// own routine, so that the equipment count, the weight carried, the bonuses and the status
// are what a player who typed "w" would have.
#include "dungeon/item_record.h"
#include "items/item_fixtures.h"

// The item carried into the pack and put on from there as "w" puts it on (a ring on the first
// free hand, whatever the slot held going into the pack), then the bonuses recalculated as
// the command does when it ends. Set its bonuses, charges or curse before: they count as
// the game counts them. Its messages are not kept (a "-more-" among them is answered) and the
// message line is left as it was; type a test's keys after. Keys already typed, a pack
// without room, a cursed item in the way or two rings already worn fail the test.
void wear_new_item(const item_record& item);
// A new item of the kind (a stack of ammunition is wielded whole).
void wear_new_item(int kind, int number = 1);
