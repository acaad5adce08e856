#pragma once
// The item prompt every command that uses an item goes through, and the pack and equipment
// lists drawn at the right edge of the map.

// Asks for an item with the prompt on row 0. Pack slots first..last may be chosen (a mask,
// one flag per pack slot, narrows them; nullptr takes all); a last of 23 or more also
// offers the equipment, and "/" switches sides. Letters pick by position ("a" is the
// first pack slot, or the first worn item), digits the pack item inscribed with exactly
// that digit, capitals ask "Try ...?" first, "*" shows the list. The chosen inventory
// index goes to slot. A choice that does not fit shows the refusal text (nullptr: the
// bell) and the prompt goes on. False on escape or a "no", with no_time_taken set; false
// and "You are not carrying anything." when there is nothing to choose.
bool choose_pack_item(const char* prompt, const bool* mask, int& slot, int first, int last, const char* refusal);

// Draws pack slots first..last (those the mask accepts) as "  a) description" from row 1,
// as far right as the longest line allows but not right of column. Returns the column used.
int list_pack_items(int first, int last, bool with_weights, int column, const bool* mask);
// The same for every worn item, lettered in slot order, with the slot's label.
int list_equipment(bool with_weights, int column);

// How the player holds the item in an inventory slot: "wielding", "wearing on your head",
// ..., or "carrying in your pack" for a pack slot.
const char* slot_use_text(int slot);
// "Wielding", "On head", ...: the label of an equipment slot in the list.
const char* equipment_label(int slot);

// The letter of a worn item: worn items are lettered in slot order, skipping empty slots.
char equipment_letter(int slot);
// The equipment slot of the index-th worn item, or -1.
int equipment_slot_at(int index);

// The first pack slot from `from` on whose inscription is exactly the digit key; -1 for none.
int slot_inscribed(int digit_key, int from);

// Asks "verb description?" (the description's full stop turned into "?"); true for yes.
bool confirm_item_action(int slot, const char* verb);
