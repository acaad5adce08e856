#pragma once
// Magic on the things the player carries: identifying one, recharging a wand or staff,
// raising a bonus, lifting curses.
#include <cstdint>

// "Item you wish identified?" over the pack and the equipment: its kind becomes known and
// the item fully known, and it is shown whole ("c a Potion of ...", or "wielding: ..." for a
// worn one). False, with no time taken, when nothing was chosen.
bool identify_item();

// What became of a recharge: a device was chosen (and charged or destroyed), the pack held
// none to choose ("You have nothing to recharge."), or the question was backed out of, which
// takes no time. A scroll is kept unless a device was chosen; a spell's mana comes back only
// when the player backed out.
enum recharge_result : uint8_t { RECHARGE_DONE = 0, RECHARGE_NOTHING_TO_RECHARGE = 1, RECHARGE_BACKED_OUT = 2 };

// "Recharge which item?" over the wands and staffs of the pack: the more charges and the
// deeper the device the likelier it is destroyed ("There is a bright flash of light."), else
// it gains 3 to strength / (level + 2) + 3 charges and its charges are no longer known.
recharge_result recharge_item(int strength);

// One try at raising a bonus (to-hit, to-damage, armour) by 1 towards the limit: the higher
// it stands, the likelier the try fails, and at the limit it always fails but for 1 in 100.
// True when it rose.
bool enchant_item(int16_t& plus, int limit);

// Each cursed item worn on the body (the light and the spare weapon aside) loses its curse.
// True when any did.
bool lift_curses();
