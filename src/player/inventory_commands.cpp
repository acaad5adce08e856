/*
 * Runs the inventory commands as one conversation: a key picks an action, a prompt picks the item,
 * and a list may stay on screen between steps. inventory_command loops over start_key, which
 * checks that the action is possible, and run_action, which asks until an item is handled or the
 * player gives up. An action that uses the turn ends the call, but with a list open it leaves a
 * follow key from which the next call carries on. The open list, its column and bottom row and the
 * wearable range are shared through inventory_commands_state.
 */
#include "player/inventory_commands.h"

#include <cstdio>
#include <cstring>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "items/item_prompt.h"
#include "player/player_stats.h"

inventory_commands_state_record inventory_commands_state;

namespace {

// The longest help line has 27 characters, so a start at column 52 ends at column 78, inside an
// 80-column row.
constexpr int MAX_HELP_COLUMN = 52;
constexpr int NO_SLOT = -1;

const char* take_off_prefix(int slot) {
    if (slot == SLOT_WEAPON || slot == SLOT_SPARE_WEAPON) return "Was wielding ";
    if (slot == SLOT_LIGHT) return "Light source was ";
    return "Was wearing ";
}

const char* const help_lines[] = {
    "  ESC: exit",
    "  w  : wear or wield object",
    "  t  : take off item",
    "  d  : drop object",
    "  x  : exchange weapons",
    "  i  : inventory of pack",
    "  e  : list used equipment",
};
// Must equal the number of entries in help_lines: it bounds the drawing loop and also tells
// show_inventory_list how many rows are in use.
constexpr int HELP_LINE_COUNT = 7;

// take_off moves a worn item to the pack, throw_off puts it straight on the floor; a take_off can
// turn into a throw_off while it is being carried out.
enum class action { none, wear, take_off, drop, throw_off };
// `escaped` closes the whole command, `left` goes back to the key prompt under the list, and
// `done` means the action was carried out and used the turn.
enum class action_result { escaped, left, done };

bool is_cursed(const item_record& item) { return (item.flags & IF_CURSED) != 0; }
int to_lower_key(int key) { return is_upper_key(key) ? key - 'A' + 'a' : key; }

// `format` must contain exactly one %s and no other conversion; a result too long for the line is
// cut.
void message_with(const char* format, const char* text) {
    char line[DESCRIPTION_SIZE + 64];
    std::snprintf(line, sizeof line, format, text);
    print_message(line);
}

bool player_cell_holds_item() { return dungeon.map[dungeon.player_row][dungeon.player_col].item_slot != 0; }

// The wearable items: the pack is sorted by category, highest first, so the categories
// 10..50 (missiles, lights, weapons, armour, jewellery) stand together.
bool find_wearable_block() {
    // With categories 70, 45, 20 and 5 in the pack, wear_first stops at 1 and wear_last at 2, so
    // the prompt offers b-c. The range goes stale as soon as the pack changes.
    inventory_commands_state.wear_first = 0;
    while (inventory_commands_state.wear_first < pack.count && pack.slots[inventory_commands_state.wear_first].tval > 50) ++inventory_commands_state.wear_first;
    if (inventory_commands_state.wear_first >= pack.count || pack.slots[inventory_commands_state.wear_first].tval < 10) {
        // A last slot before the first makes an empty range, which the list heading tests for and
        // which gives 0 rows in show_inventory_list.
        inventory_commands_state.wear_last = inventory_commands_state.wear_first - 1;
        return false;
    }
    inventory_commands_state.wear_last = inventory_commands_state.wear_first;
    while (inventory_commands_state.wear_last + 1 < pack.count && pack.slots[inventory_commands_state.wear_last + 1].tval >= 10) ++inventory_commands_state.wear_last;
    return true;
}

// Where an item of the category is worn; rings are decided by the caller.
int wear_slot_for(uint8_t tval) {
    switch (tval) {
    case TV_SLING_AMMO:
    case TV_BOLT:
    case TV_ARROW:
    case TV_SPIKE:
    case TV_LAUNCHER:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD:
    case TV_DIGGING: return SLOT_WEAPON;
    case TV_LIGHT: return SLOT_LIGHT;
    case TV_BOOTS: return SLOT_FEET;
    case TV_GLOVES: return SLOT_HANDS;
    case TV_CLOAK: return SLOT_CLOAK;
    case TV_HELM: return SLOT_HEAD;
    case TV_SHIELD: return SLOT_ARM;
    case TV_HARD_ARMOR:
    case TV_SOFT_ARMOR: return SLOT_BODY;
    case TV_AMULET: return SLOT_NECK;
    // For a ring this only has to differ from NO_SLOT; wear_item replaces it with the answer of
    // choose_ring_hand.
    case TV_RING: return SLOT_RIGHT_RING;
    default: return NO_SLOT;
    }
}

// A third ring asks for a hand; NO_SLOT when the player gives up.
int choose_ring_hand() {
    // A free finger is taken without asking, the right one first. With both in use, a small letter
    // replaces the ring at once, while a capital asks for confirmation, and a no there gives up
    // the whole attempt.
    if (pack.slots[SLOT_RIGHT_RING].tval == TV_NOTHING) return SLOT_RIGHT_RING;
    if (pack.slots[SLOT_LEFT_RING].tval == TV_NOTHING) return SLOT_LEFT_RING;
    for (;;) {
        int key;
        if (!ask_command_key("Put ring on which hand (l/r/L/R)?", key)) return NO_SLOT;
        switch (key) {
        case 'l': return SLOT_LEFT_RING;
        case 'r': return SLOT_RIGHT_RING;
        case 'L': return confirm_item_action(SLOT_LEFT_RING, "Replace") ? SLOT_LEFT_RING : NO_SLOT;
        case 'R': return confirm_item_action(SLOT_RIGHT_RING, "Replace") ? SLOT_RIGHT_RING : NO_SLOT;
        default: ring_bell(); break;
        }
    }
}

} // namespace

// The refusals all come before the first change, so a false return leaves pack and equipment as
// they were. After them the order matters: the new item leaves the pack, the old one goes in, and
// only then is the emptied slot filled.
bool wear_item(int pack_slot) {
    const item_record& chosen = pack.slots[pack_slot];
    int target = wear_slot_for(chosen.tval);
    if (target == NO_SLOT) {
        print_message("IMPOSSIBLE: I don't see how you can use that.");
        return false;
    }
    if (chosen.tval == TV_RING) target = choose_ring_hand();
    if (target == NO_SLOT) return false;

    const item_record& replaced = pack.slots[target];
    if (replaced.tval != TV_NOTHING && is_cursed(replaced)) {
        char name[DESCRIPTION_SIZE];
        objdes(name, replaced, false);
        message_with(target == SLOT_WEAPON ? "The %s you are wielding appears to be cursed."
                                           : "The %s you are wearing appears to be cursed.",
                     name);
        return false;
    }
    // One torch of a stack is taken and the rest stays, so the pack must still have room
    // for whatever comes off.
    bool stack_stays = !subval_stack_moves_whole(chosen.subval) && chosen.number > 1;
    if (stack_stays && replaced.tval != TV_NOTHING && !pack_has_room_for(replaced)) {
        print_message("You will have to drop something first.");
        return false;
    }

    // A copy is needed because `chosen` refers to a pack slot, whose contents can change when the
    // item is removed and the old one is carried.
    item_record worn = chosen;
    if (!subval_stack_moves_whole(worn.subval)) worn.number = 1;
    // Removing first lets a single item give up its place to the one that comes off, so a full
    // pack does not prevent a swap.
    remove_one_from_pack(pack_slot);
    // carry_item is an argument and so runs before take_off_slot, which blanks the worn record;
    // the other way round the old item would be lost. Its result becomes the pack letter in the
    // message.
    if (replaced.tval != TV_NOTHING) take_off_slot(target, carry_item(replaced));

    pack.slots[target] = worn;
    // Balances the decrement in take_off_slot: a swap leaves the count as it was, and filling an
    // empty slot raises it by one.
    ++pack.equipment_count;
    // The pack weight counts what is worn as well as what is carried.
    pack.weight = static_cast<int16_t>(pack.weight + worn.number * worn.weight);
    apply_item_bonuses(worn, 1);

    const char* how = target == SLOT_WEAPON ? "You are wielding" : target == SLOT_LIGHT ? "Your light source is"
                                                                                        : "You are wearing";
    char description[DESCRIPTION_SIZE];
    objdes(description, pack.slots[target], true);
    char line[DESCRIPTION_SIZE + 40];
    std::snprintf(line, sizeof line, "%s %s (%c)", how, description, equipment_letter(target));
    print_message(line);
    // The flag was set for the previous weapon, so it is cleared before check_pack_weight looks at
    // the new one.
    if (target == SLOT_WEAPON) pack.heavy_weapon_flag = 0;
    check_pack_weight();
    // The curse is marked after the description was built and printed, so that message still
    // describes the item as the player knew it.
    if (is_cursed(pack.slots[target])) {
        print_message("Oops! It feels deathly cold!");
        pack.slots[target].known_bits |= KNOWN_DAMNED;
        pack.slots[target].cost = -1;
    }
    return true;
}

namespace {

// Takes off or throws off the worn item; a full pack may turn taking off into throwing off.
bool remove_worn_item(int slot, action& what) {
    if (is_cursed(pack.slots[slot])) {
        print_message("Hmmm, it seems to be cursed.");
        return false;
    }
    if (what == action::take_off && !pack_has_room_for(pack.slots[slot])) {
        // The floor is tested here because the 't' key does not look at it beforehand, as 'd' does
        // in start_key.
        if (player_cell_holds_item()) {
            print_message("You can't carry it.");
            return false;
        }
        if (!ask_yes_no("You can't carry it.  Drop it?")) return false;
        // `what` is a reference, so run_action sees the new action and does not offer to go on
        // taking things off.
        what = action::throw_off;
    }
    if (what == action::take_off)
        take_off_slot(slot, carry_item(pack.slots[slot]));
    else
        drop_item(slot, true);
    check_pack_weight();
    return true;
}

// Drops from the pack, asking about a whole stack. True when something was dropped.
bool drop_from_pack(int slot) {
    bool whole = true;
    // A single item is dropped without a question. For a stack, 'n' does not cancel but drops one
    // of it; ESC cancels quietly and other keys cancel with a bell.
    if (pack.slots[slot].number > 1) {
        char description[DESCRIPTION_SIZE];
        describe_as_question(description, pack.slots[slot]);
        char question[DESCRIPTION_SIZE + 32];
        std::snprintf(question, sizeof question, "Drop all %s [y/n]", description);
        show_at(question, 0, 0);
        int key = read_key();
        if (key == 'y') {
            whole = true;
        } else if (key == 'n') {
            whole = false;
        } else {
            if (key != KEY_CODE_ESCAPE) ring_bell();
            clear_line_from(0, 0);
            return false;
        }
    }
    drop_item(slot, whole);
    check_pack_weight();
    return true;
}

const char* action_verb(action what) {
    switch (what) {
    case action::wear: return "Wear/Wield";
    case action::drop: return "Drop";
    case action::take_off: return "Take off";
    case action::throw_off: return "Throw off";
    default: return "";
    }
}

int action_list(action what) {
    switch (what) {
    case action::wear: return LIST_WEARABLE;
    case action::drop: return LIST_PACK;
    default: return LIST_EQUIPMENT;
    }
}

bool works_on_pack(action what) { return what == action::wear || what == action::drop; }

// Asks for the item until one is done or the player gives up. `going` tells whether the
// action could go on with another item after this one.
action_result run_action(action& what, bool& going) {
    going = false;
    for (;;) {
        // Letters stand for pack slots when wearing or dropping, and for places among the worn
        // items otherwise. The bounds are worked out anew each time round because '/' can change
        // the action.
        int first = what == action::wear ? inventory_commands_state.wear_first : 0;
        int last = what == action::wear ? inventory_commands_state.wear_last : what == action::drop ? pack.count - 1 : pack.equipment_count - 1;
        const char* switch_text = "";
        if (what == action::drop && pack.equipment_count > 0) switch_text = ", / for Equip";
        if (what == action::throw_off && pack.count > 0) switch_text = ", / for Inven";
        char prompt[120];
        std::snprintf(prompt, sizeof prompt, "(%c-%c%s%s%s, space to break, ESC to exit) %s which one?", 'a' + first,
                      'a' + last, inventory_commands_state.list_state == LIST_NONE ? ", * to list" : "", switch_text,
                      works_on_pack(what) ? ", 0-9" : "", action_verb(what));
        int key;
        if (!ask_command_key(prompt, key)) return action_result::escaped;

        // Both keys open the list; the space then leaves for the key prompt below it, while '*'
        // asks the same question again with the list in view.
        if (key == ' ' || key == '*') {
            show_inventory_list(action_list(what));
            if (key == ' ') return action_result::left;
            continue;
        }
        if (key == '/' && *switch_text) {
            what = what == action::drop ? action::throw_off : action::drop;
            // An open list is exchanged for the one the new action works on; a closed one stays
            // closed.
            if (inventory_commands_state.list_state != LIST_NONE) show_inventory_list(action_list(what));
            continue;
        }
        int index = -1;
        if (is_digit_key(key) && works_on_pack(what)) {
            index = slot_inscribed(key, first); // a slot past the last is refused below
        } else if (is_lower_key(key) || is_upper_key(key)) {
            index = to_lower_key(key) - 'a';
        }
        // This also catches the -1 left by keys that are neither a letter nor a usable digit, so
        // the slot used below lies within the prompt's range.
        if (index < first || index > last) {
            ring_bell();
            continue;
        }
        // The worn items are lettered without gaps although their slots may have some, so the
        // position has to be turned into the real slot.
        int slot = works_on_pack(what) ? index : equipment_slot_at(index);
        // A capital letter asks first, and a no returns to the item prompt with nothing changed.
        if (is_upper_key(key) && !confirm_item_action(slot, action_verb(what))) continue;

        bool done;
        switch (what) {
        case action::wear: done = wear_item(slot); break;
        case action::drop: done = drop_from_pack(slot); break;
        default: done = remove_worn_item(slot, what); break;
        }
        if (!done) {
            // A dropped stack that was kept back ends the action; refusals ask again.
            if (what == action::drop) return action_result::left;
            continue;
        }
        // inventory_command sets this to 1 at the start, so refused and abandoned actions cost no
        // game time and only a completed one does.
        command_state.no_time_taken = 0;
        if (pack.count == 0 && pack.equipment_count == 0) pack.weight = 0;
        // The pack has just changed, so the range is measured again; a wearable list redrawn on
        // the next call depends on it too.
        if (what == action::wear) going = find_wearable_block();
        if (what == action::take_off) going = pack.equipment_count > 0;
        return action_result::done;
    }
}

void exchange_weapons() {
    item_record& primary = pack.slots[SLOT_WEAPON];
    item_record& spare = pack.slots[SLOT_SPARE_WEAPON];
    if (primary.tval == TV_NOTHING && spare.tval == TV_NOTHING) {
        print_message("But you are wielding no weapons.");
        return;
    }
    if (primary.tval != TV_NOTHING && is_cursed(primary)) {
        char name[DESCRIPTION_SIZE];
        objdes(name, primary, false);
        message_with("The %s you are wielding appears to be cursed.", name);
        return;
    }
    // Both weapon slots count towards the equipment count and the weight, so the swap changes
    // neither total. Only the bonuses move: the weapon now spare loses them and the new primary
    // gains them, with empty slots skipped.
    item_record held = primary;
    primary = spare;
    spare = held;
    if (spare.tval != TV_NOTHING) apply_item_bonuses(spare, -1);
    if (primary.tval != TV_NOTHING) apply_item_bonuses(primary, 1);
    if (inventory_commands_state.list_state == LIST_EQUIPMENT) {
        // LIST_REDRAW differs from LIST_EQUIPMENT, which stops show_inventory_list from returning
        // early and leaving the two old rows on screen.
        inventory_commands_state.list_state = LIST_REDRAW;
        show_inventory_list(LIST_EQUIPMENT);
    }
    if (primary.tval != TV_NOTHING) {
        char description[DESCRIPTION_SIZE];
        objdes(description, primary, true);
        message_with("Primary weapon   : %s", description);
    } else {
        print_message("No primary weapon.");
    }
    pack.heavy_weapon_flag = 0;
    check_pack_weight();
    command_state.no_time_taken = 0;
}

void show_list_heading() {
    char heading[160];
    switch (inventory_commands_state.list_state) {
    case LIST_PACK:
        // Weights are held in tenths of a pound, so 1234 prints as 123.4. The figure covers worn
        // items as well, although the heading stands over the pack.
        if (player_options.show_weights && pack.count > 0) {
            int capacity = carry_capacity();
            std::snprintf(heading, sizeof heading,
                          "You are carrying %d.%d pounds. Your capacity is %d.%d pounds. In your pack is -",
                          pack.weight / 10, pack.weight % 10, capacity / 10, capacity % 10);
        } else {
            std::snprintf(heading, sizeof heading, "You are carrying %d.%d pounds. In your pack there is %s",
                          pack.weight / 10, pack.weight % 10, pack.count == 0 ? "nothing." : "-");
        }
        break;
    case LIST_WEARABLE:
        std::snprintf(heading, sizeof heading, "%s",
                      inventory_commands_state.wear_last >= inventory_commands_state.wear_first ? "You could wield -" : "You have nothing you could wield.");
        break;
    case LIST_HELP: std::snprintf(heading, sizeof heading, "Allowed commands:"); break;
    default:
        std::snprintf(heading, sizeof heading, "%s",
                      pack.equipment_count > 0 ? "You are using -" : "You are not using anything.");
        break;
    }
    show_at(heading, 0, 0);
}

// Works out the action the key starts, or carries out the key itself. Returns the action.
action start_key(int command, bool continuing) {
    // `none` means that the key was refused or fully dealt with here. The weapon exchange is one
    // of these, and it marks the turn as used by itself.
    switch (command) {
    case ' ': return action::none;
    case '?': show_inventory_list(LIST_HELP); return action::none;
    case 'i':
        if (pack.count == 0)
            print_message("You are not carrying anything.");
        else
            show_inventory_list(LIST_PACK);
        return action::none;
    case 'e':
        if (pack.equipment_count == 0)
            print_message("You are not using any equipment.");
        else
            show_inventory_list(LIST_EQUIPMENT);
        return action::none;
    case 'd':
        if (pack.count == 0 && pack.equipment_count == 0) {
            print_message("But you're not carrying anything.");
            return action::none;
        }
        if (player_cell_holds_item()) {
            print_message("There's no room to drop anything here.");
            return action::none;
        }
        // The open list decides what 'd' means: with equipment in view, or with nothing in the
        // pack, it throws off worn items; otherwise it drops from the pack.
        if ((inventory_commands_state.list_state == LIST_EQUIPMENT && pack.equipment_count > 0) || pack.count == 0) {
            if (inventory_commands_state.list_state != LIST_NONE) show_inventory_list(LIST_EQUIPMENT);
            return action::throw_off;
        }
        if (inventory_commands_state.list_state != LIST_NONE) show_inventory_list(LIST_PACK);
        return action::drop;
    case 't':
        if (pack.equipment_count == 0) {
            print_message("You are not using any equipment.");
            return action::none;
        }
        // A full pack stops a fresh take-off but not one continued from the last turn; there
        // remove_worn_item offers to drop an item that does not fit.
        if (pack.count >= MAX_PACK_SLOTS && !continuing) {
            print_message("You will have to drop something first.");
            return action::none;
        }
        if (inventory_commands_state.list_state != LIST_NONE) show_inventory_list(LIST_EQUIPMENT);
        return action::take_off;
    case 'w':
        if (!find_wearable_block()) {
            print_message("You have nothing to wear or wield.");
            return action::none;
        }
        // The wear prompt uses pack letters, so an open pack list still matches it and is left
        // alone; the equipment and help lists do not match and are replaced.
        if (inventory_commands_state.list_state == LIST_EQUIPMENT || inventory_commands_state.list_state == LIST_HELP) show_inventory_list(LIST_WEARABLE);
        return action::wear;
    case 'x': exchange_weapons(); return action::none;
    default: ring_bell(); return action::none;
    }
}

int action_key(action what) {
    switch (what) {
    case action::wear: return 'w';
    case action::take_off: return 't';
    default: return 'd';
    }
}

void end_inventory_command() {
    print_message(nullptr);
    // Cleared on the way out, so a value found set at the next call shows that the screen was
    // drawn on in between.
    screen_output_state.screen_changed = 0;
    // list_state itself is kept: a continued command reads it to know which list to bring back.
    if (inventory_commands_state.list_state != LIST_NONE) screen_from_save_area();
    recalculate_bonuses();
}

} // namespace

// Lists start at row 1, below the heading. Asking for the list already shown does nothing, so a
// caller that needs it repainted must set list_state to LIST_REDRAW first.
void show_inventory_list(int state) {
    if (state == inventory_commands_state.list_state) return;
    int rows = 0;
    switch (state) {
    case LIST_EQUIPMENT:
        inventory_commands_state.list_column = list_equipment(player_options.show_weights, inventory_commands_state.list_column);
        rows = pack.equipment_count;
        break;
    case LIST_PACK:
        inventory_commands_state.list_column = list_pack_items(0, pack.count - 1, player_options.show_weights, inventory_commands_state.list_column, nullptr);
        rows = pack.count;
        break;
    case LIST_WEARABLE:
        inventory_commands_state.list_column = list_pack_items(inventory_commands_state.wear_first, inventory_commands_state.wear_last, player_options.show_weights, inventory_commands_state.list_column, nullptr);
        rows = inventory_commands_state.wear_last - inventory_commands_state.wear_first + 1;
        break;
    case LIST_HELP:
        if (inventory_commands_state.list_column > MAX_HELP_COLUMN) inventory_commands_state.list_column = MAX_HELP_COLUMN;
        for (int i = 0; i < HELP_LINE_COUNT; ++i) show_at(help_lines[i], i + 1, inventory_commands_state.list_column);
        rows = HELP_LINE_COUNT;
        break;
    default: break;
    }
    inventory_commands_state.list_state = state;
    // The bottom row only grows here. From 0, the 7 help rows make it 8 and clear row 8 for the
    // key prompt; a later list of 3 rows clears rows 4 to 8 and leaves it at 8, so nothing of the
    // longer list remains.
    if (rows >= inventory_commands_state.list_bottom) {
        inventory_commands_state.list_bottom = rows + 1;
        clear_line_from(inventory_commands_state.list_bottom, inventory_commands_state.list_column);
    } else {
        for (int row = rows + 1; row <= inventory_commands_state.list_bottom; ++row) clear_line_from(row, inventory_commands_state.list_column);
    }
}

void inscribe_item() {
    command_state.no_time_taken = 1;
    if (pack.count == 0 && pack.equipment_count == 0) {
        print_message("You are not carrying anything to inscribe.");
        return;
    }
    int slot;
    if (!choose_pack_item("Which one? ", nullptr, slot, 0, INVENTORY_SIZE, nullptr)) return;
    item_record& item = pack.slots[slot];
    char description[DESCRIPTION_SIZE];
    objdes(description, item, true);
    message_with("Inscribing %s", description);

    char question[40];
    if (item.inscription[0])
        std::snprintf(question, sizeof question, "Replace %s New inscription:", item.inscription);
    else
        std::snprintf(question, sizeof question, "Inscription: ");
    clear_line_from(0, 0);
    put_buffer(question, 0, 0);

    // The room left depends on the description: 70 characters leave 8, if the field holds that
    // many, and 78 or more leave none.
    int length = 78 - static_cast<int>(std::strlen(description));
    if (length > static_cast<int>(sizeof item.inscription) - 1) length = sizeof item.inscription - 1;
    if (length < 0) length = 0;
    char answer[sizeof item.inscription];
    // The whole buffer is copied into the item below, so the bytes after a short answer must
    // already be zero.
    std::memset(answer, 0, sizeof answer);
    // When the entry is cancelled the old inscription stays.
    if (read_text_field(answer, 0, static_cast<int>(std::strlen(question)), length)) {
        std::memcpy(item.inscription, answer, sizeof item.inscription);
        item.inscription[sizeof item.inscription - 1] = '\0';
    }
    clear_line_from(0, 0);
}

void inventory_command(int key) {
    command_state.no_time_taken = 1;
    screen_to_save_area();
    // A non-zero follow key means that the last call ended by using the turn while a list was
    // open. It is cleared at once, so it serves for one call only.
    bool continuing = inventory_commands_state.inventory_follow_key != 0;
    if (continuing) {
        inventory_commands_state.inventory_follow_key = 0;
        // If something was drawn over the screen meanwhile, a mere reopening of the list (a space)
        // is given up without a question, while a pending wear or take-off asks first. Going on
        // then starts with a fresh layout.
        if (screen_output_state.screen_changed) {
            if (key == ' ' || !ask_yes_no("Continuing with inventory command?")) {
                end_inventory_command();
                return;
            }
            inventory_commands_state.list_column = START_LIST_COLUMN;
            inventory_commands_state.list_bottom = 0;
        }
        int shown = inventory_commands_state.list_state;
        // The last call restored the screen but kept list_state, so the state is changed first to
        // get that list really drawn again.
        inventory_commands_state.list_state = LIST_REDRAW;
        show_inventory_list(shown);
    } else {
        inventory_commands_state.list_column = START_LIST_COLUMN;
        inventory_commands_state.list_bottom = 0;
        inventory_commands_state.list_state = LIST_NONE;
    }

    int command = key;
    for (;;) {
        command = to_lower_key(command);
        action what = start_key(command, continuing);
        // Only the first key can be a continuation; keys typed later in the same call meet the
        // full checks of start_key.
        continuing = false;
        bool going = false;
        if (what != action::none) {
            action_result result = run_action(what, going);
            if (result == action_result::escaped) break;
        }
        // With no list open there is no screen to restore and no follow key to leave, so the
        // command ends after this one action.
        if (inventory_commands_state.list_state == LIST_NONE) {
            recalculate_bonuses();
            return;
        }
        if (!command_state.no_time_taken) {
            // If more items can be handled, the same action starts again on the next call;
            // otherwise the space just brings back the list and its key prompt.
            inventory_commands_state.inventory_follow_key = static_cast<uint8_t>(going ? action_key(what) : ' ');
            break;
        }
        show_list_heading();
        put_buffer("e/i/t/w/x/d/?/ESC:", inventory_commands_state.list_bottom, 60);
        command = read_key();
        clear_line_from(inventory_commands_state.list_bottom, inventory_commands_state.list_column);
        if (command == KEY_CODE_ESCAPE) break;
    }
    end_inventory_command();
}

void drop_item(int slot, bool whole_stack) {
    map_cell& cell = dungeon.map[dungeon.player_row][dungeon.player_col];
    // Whatever already lies on the cell is removed to make way, so the commands above test for an
    // item before they let the player drop one.
    if (cell.item_slot != 0) remove_cell_item(dungeon.player_row, dungeon.player_col);
    int pool_slot = new_item_slot();
    item_record& dropped = item_pool.records[pool_slot];
    // The copy must come before the pack or equipment slot is changed. It carries the full count,
    // which a partial drop then sets to 1.
    dropped = pack.slots[slot];
    cell.item_slot = static_cast<uint8_t>(pool_slot);

    if (slot < MAX_PACK_SLOTS) {
        if (whole_stack || pack.slots[slot].number <= 1) {
            remove_pack_slot(slot);
        } else {
            dropped.number = 1;
            --pack.slots[slot].number;
            add_pack_weight(-pack.slots[slot].weight);
        }
        char description[DESCRIPTION_SIZE];
        objdes(description, dropped, true);
        char text[DESCRIPTION_SIZE + 16];
        std::snprintf(text, sizeof text, "Dropped %s", description);
        print_message(text);
    } else {
        // A worn item goes down whole, whatever `whole_stack` says; take_off_slot prints the
        // message and corrects the count, weight and bonuses.
        take_off_slot(slot, -1);
    }
    mark_pack_changed();
}

// `pack_slot` only supplies the letter in the message (0 gives 'a'), and -1 leaves it out for an
// item that went to the floor. The item must already have been copied elsewhere, since its record
// is blanked at the end, after the weight, the text and the bonuses have been read from it.
void take_off_slot(int equipment_slot, int pack_slot) {
    item_record& item = pack.slots[equipment_slot];
    --pack.equipment_count;
    mark_pack_changed();
    add_pack_weight(-item.number * item.weight);

    char description[DESCRIPTION_SIZE];
    objdes(description, item, true);
    char text[DESCRIPTION_SIZE + 32];
    if (pack_slot >= 0)
        std::snprintf(text, sizeof text, "%s%s (%c)", take_off_prefix(equipment_slot), description, 'a' + pack_slot);
    else
        std::snprintf(text, sizeof text, "%s%s", take_off_prefix(equipment_slot), description);
    print_message(text);

    // The spare weapon only rides along; it never gave any bonus.
    if (equipment_slot != SLOT_SPARE_WEAPON) apply_item_bonuses(item, -1);
    copy_item_kind(item, KIND_NOTHING);
}
