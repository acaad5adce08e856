#pragma once
// Magic on the things the player carries: identifying one, recharging a wand or staff,
// raising a bonus, lifting curses.
#include <cstdint>

// "Item you wish identified?" over the pack and the equipment: its kind becomes known and
// the item fully known, and it is shown whole ("c a Potion of ...", or "wielding: ..." for a
// worn one). False, with no time taken, when nothing was chosen.
bool identify_item();

// "Recharge which item?" over the wands and staffs of the pack ("You have nothing to
// recharge." without one): the more charges and the deeper the device the likelier it is
// destroyed ("There is a bright flash of light."), else it gains 3 to strength / (level + 2) + 3
// charges and its charges are no longer known. True when a device was chosen.
bool recharge_item(int strength);

// One try at raising a bonus (to-hit, to-damage, armour) by 1 towards the limit: the higher
// it stands, the likelier the try fails, and at the limit it always fails but for 1 in 100.
// True when it rose.
bool enchant_item(int16_t& plus, int limit);

// Each cursed item worn on the body (the light and the spare weapon aside) loses its curse.
// True when any did.
bool lift_curses();
