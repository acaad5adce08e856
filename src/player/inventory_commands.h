#pragma once
// The inventory command: one overlay on the map that lists the pack, the equipment or its
// own help, and from which the player wears and wields, takes off, drops and exchanges
// weapons. An action that takes a turn while a list is shown pauses the command; the turn
// loop lets the turn pass and calls it again with inventory_follow_key, so the same list
// comes back. Also the inscription command.
#include <cstdint>

// Which list is shown: LIST_NONE, LIST_EQUIPMENT, LIST_PACK, LIST_WEARABLE, LIST_HELP;
// LIST_REDRAW forces the next show_inventory_list to draw even the same list again.
enum : int { LIST_NONE = 0, LIST_EQUIPMENT = 1, LIST_PACK = 2, LIST_WEARABLE = 3, LIST_HELP = 4, LIST_REDRAW = 5 };
// Where a list starts at first; lists only move it left.
inline constexpr int START_LIST_COLUMN = 50;

struct inventory_commands_state_record {
    // 0, or the key the inventory command continues with on the next player turn (space when
    // only the list is to come back).
    uint8_t inventory_follow_key = 0;
    int list_state = LIST_NONE;
    int list_column = START_LIST_COLUMN; // where the shown list starts
    int list_bottom = 0;                 // screen row just below the shown list
    int wear_first = 0;                  // pack slots bounding the wearable items
    int wear_last = 0;
};
extern inventory_commands_state_record inventory_commands_state;

// Draws the list for the state unless it is already shown, clearing what a longer old list
// leaves behind.
void show_inventory_list(int state);

// The inscription command ("{"): a note of up to 12 characters on a pack or worn item.
// Takes no game time.
void inscribe_item();

// Puts the pack item on, as "w" does with the item chosen: into the slot its category is worn
// in (a ring on a free hand, or on the one the player names), whatever was there going into
// the pack, with its bonuses, weight and messages. True when it was worn (a turn passes).
// The inventory command recalculates the bonuses once it ends (recalculate_bonuses).
bool wear_item(int pack_slot);

// Drops a pack item (one, or the whole stack) or an equipment item onto the player's cell;
// whatever already lay there is destroyed.
void drop_item(int slot, bool whole_stack);
// Empties an equipment slot and says so, naming the pack letter when the caller moved the
// item into the pack (pack_slot -1: it went elsewhere).
void take_off_slot(int equipment_slot, int pack_slot);

// The inventory command for the keys "i" (pack), "e" (equipment), "w" (wear or wield),
// "t" (take off), "d" (drop), "x" (exchange weapons) and "?" (help), capitals alike; the
// store screen uses it too. Sets no_time_taken unless an action took a turn.
void inventory_command(int key);
