/*
 * Draws lists of carried and worn items and runs the prompt that picks one of them. Both list
 * builders format their lines first and hand them to one drawing helper, which places the block at
 * the right edge and returns the column it used. The prompt loop reads keys, turns each into a
 * position on the side being shown, checks it against the range and mask, and converts a worn
 * position into an inventory slot. The letters printed by the lists and the letters decoded by the
 * loop must follow the same counting, or the player gets a different item from the one shown.
 */
#include "items/item_prompt.h"

#include <cstdio>
#include <cstring>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "items/inventory.h"
#include "items/item_names.h"

namespace {

// The 32 extra bytes cover the text in front of a description: 5 characters on a pack line, 21 on
// an equipment line with its padded label.
constexpr int LIST_LINE_SIZE = DESCRIPTION_SIZE + 32;

// The description cut to a list's width.
void list_description(char* out, const item_record& item, int limit) {
    objdes(out, item, true);
    if (static_cast<int>(std::strlen(out)) > limit) out[limit] = '\0';
}

// Writes the prepared lines from row 1 at the list's column, dropping the two leading
// blanks when even column 0 is too far right for the longest line.
int show_list_lines(char (*lines)[LIST_LINE_SIZE], const int* weights, int count, int longest, bool with_weights,
                    int column) {
    // The nine columns are one blank plus the eight characters of a weight such as " 12.5 lb",
    // which stands at column 71. A longest line of 40 starts at 79 - 49 = 30 and ends at column
    // 69.
    if (with_weights) longest += 9;
    int start = 79 - longest;
    if (start > column) start = column;
    int skip = 0;
    // The callers' cut widths rely on this shift. A pack description cut to 68 makes a line of 73,
    // so start is 79 - 82 = -3; without its two blanks the line fills columns 0 to 70 and just
    // clears the weight.
    if (start < 0) {
        start = 0;
        skip = 2;
    }
    for (int i = 0; i < count; ++i) {
        show_at(lines[i] + skip, i + 1, start);
        if (with_weights) {
            char weight[32];
            // Weights are in tenths of a pound, so 125 prints as 12.5.
            std::snprintf(weight, sizeof weight, "%3d.%d lb", weights[i] / 10, weights[i] % 10);
            put_buffer(weight, i + 1, 71);
        }
    }
    return start;
}

} // namespace

int slot_inscribed(int digit_key, int from) {
    for (int slot = from; slot < pack.count; ++slot) {
        const char* note = pack.slots[slot].inscription;
        // The second test demands a one-character inscription, so "1" matches the key 1 but "12"
        // does not.
        if (note[0] == digit_key && note[1] == '\0') return slot;
    }
    return -1;
}

const char* slot_use_text(int slot) {
    switch (slot) {
    case SLOT_WEAPON: return "wielding";
    case SLOT_HEAD: return "wearing on your head";
    case SLOT_NECK: return "wearing around your neck";
    case SLOT_BODY: return "wearing on your body";
    case SLOT_ARM: return "wearing on your arm";
    case SLOT_HANDS: return "wearing on your hands";
    case SLOT_RIGHT_RING: return "wearing on your right hand";
    case SLOT_LEFT_RING: return "wearing on your left hand";
    case SLOT_FEET: return "wearing on your feet";
    case SLOT_CLOAK: return "wearing about your body";
    case SLOT_LIGHT: return "using to light the way";
    case SLOT_SPARE_WEAPON: return "holding ready by your side";
    default: return "carrying in your pack";
    }
}

const char* equipment_label(int slot) {
    switch (slot) {
    case SLOT_WEAPON: return weapon_too_heavy() ? "Just lifting" : "Wielding";
    case SLOT_HEAD: return "On head";
    case SLOT_NECK: return "Around neck";
    case SLOT_BODY: return "On body";
    case SLOT_ARM: return "On arm";
    case SLOT_HANDS: return "On hands";
    case SLOT_RIGHT_RING: return "On right hand";
    case SLOT_LEFT_RING: return "On left hand";
    case SLOT_FEET: return "On feet";
    case SLOT_CLOAK: return "About body";
    case SLOT_LIGHT: return "Light source";
    case SLOT_SPARE_WEAPON: return "Spare weapon";
    default: return "";
    }
}

char equipment_letter(int slot) {
    char letter = 'a';
    // Counts the filled slots before this one, which gives the same letter as list_equipment
    // prints. The slot itself is not tested, so an empty one gets the letter of the next worn
    // item.
    for (int i = SLOT_WEAPON; i < slot; ++i)
        if (pack.slots[i].tval != TV_NOTHING) ++letter;
    return letter;
}

int equipment_slot_at(int index) {
    for (int slot = SLOT_WEAPON; slot < INVENTORY_SIZE; ++slot) {
        if (pack.slots[slot].tval == TV_NOTHING) continue;
        // The index goes down only on filled slots. With the first and third equipment slots
        // filled, index 1 passes the first, skips the empty second and returns the third.
        if (index-- == 0) return slot;
    }
    return -1;
}

int list_pack_items(int first, int last, bool with_weights, int column, const bool* mask) {
    char lines[MAX_PACK_SLOTS][LIST_LINE_SIZE];
    int weights[MAX_PACK_SLOTS];
    int count = 0, longest = 0;
    for (int slot = first; slot <= last && slot < MAX_PACK_SLOTS; ++slot) {
        if (mask && !mask[slot]) continue;
        char description[DESCRIPTION_SIZE];
        list_description(description, pack.slots[slot], with_weights ? 68 : 76);
        // The letter comes from the slot, not from the line count, so a masked list may run a, c,
        // f. The prompt decodes a letter straight back to its slot and depends on this.
        std::snprintf(lines[count], LIST_LINE_SIZE, "  %c) %s", 'a' + slot, description);
        weights[count] = pack.slots[slot].weight * pack.slots[slot].number;
        int length = static_cast<int>(std::strlen(lines[count]));
        if (length > longest) longest = length;
        ++count;
    }
    return show_list_lines(lines, weights, count, longest, with_weights, column);
}

int list_equipment(bool with_weights, int column) {
    char lines[INVENTORY_SIZE - MAX_PACK_SLOTS][LIST_LINE_SIZE];
    int weights[INVENTORY_SIZE - MAX_PACK_SLOTS];
    int count = 0, longest = 0;
    for (int slot = SLOT_WEAPON; slot < INVENTORY_SIZE; ++slot) {
        if (pack.slots[slot].tval == TV_NOTHING) continue;
        char description[DESCRIPTION_SIZE];
        list_description(description, pack.slots[slot], with_weights ? 52 : 60);
        // Here the letter comes from the line count, since empty slots are skipped;
        // equipment_slot_at reverses it.
        std::snprintf(lines[count], LIST_LINE_SIZE, "  %c) %-14s: %s", 'a' + count, equipment_label(slot), description);
        weights[count] = pack.slots[slot].weight * pack.slots[slot].number;
        int length = static_cast<int>(std::strlen(lines[count]));
        if (length > longest) longest = length;
        ++count;
    }
    return show_list_lines(lines, weights, count, longest, with_weights, column);
}

bool confirm_item_action(int slot, const char* verb) {
    char description[DESCRIPTION_SIZE];
    describe_as_question(description, pack.slots[slot]);
    char question[DESCRIPTION_SIZE + 32];
    std::snprintf(question, sizeof question, "%s %s", verb, description);
    return ask_yes_no(question);
}

// The caller's slot is written only when a choice is accepted. Escape, a "no" and having nothing
// to choose from leave it untouched.
bool choose_pack_item(const char* prompt, const bool* mask, int& slot, int first, int last, const char* refusal) {
    bool can_switch = last >= SLOT_HEAD;
    int pack_first = first;
    // The range is cut to the filled part of the pack, so a caller may pass a last slot beyond it.
    int pack_last = last < pack.count - 1 ? last : pack.count - 1;
    bool on_pack;
    if (pack.count > 0) {
        on_pack = true;
        if (can_switch) pack_last = pack.count - 1;
    } else if (can_switch && pack.equipment_count > 0) {
        on_pack = false;
    } else {
        print_message("You are not carrying anything.");
        return false;
    }

    bool list_shown = false;
    int list_rows = 0, list_left = 80;
    bool chosen = false;

    // Pack positions keep their slot numbers, while worn items count from 0 whatever their slots
    // are.
    auto side_first = [&] { return on_pack ? pack_first : 0; };
    auto side_last = [&] { return on_pack ? pack_last : pack.equipment_count - 1; };
    auto show_prompt = [&] {
        char text[160];
        if (can_switch)
            std::snprintf(text, sizeof text, "(%s: %c-%c,%s%s / for %s, or ESC) %s", on_pack ? "Inven" : "Equip",
                          'a' + side_first(), 'a' + side_last(), on_pack ? " 0-9," : "", list_shown ? "" : " * to see,",
                          on_pack ? "Equip" : "Inven", prompt);
        else
            std::snprintf(text, sizeof text, "(Items %c-%c,%s%s ESC to exit) %s", 'a' + side_first(), 'a' + side_last(),
                          on_pack ? " 0-9," : "", list_shown ? "" : " * for inventory list,", prompt);
        show_at(text, 0, 0);
    };
    auto show_list = [&] {
        // The old extent is kept because the new list may be shorter: going from 10 rows to 4
        // clears rows 5 to 10 from the old column. The starting values 0 and 80 make the first
        // drawing clear nothing.
        int old_rows = list_rows, old_left = list_left;
        if (on_pack) {
            // Column 80 sets no limit, because the start computed from the line length is 79 at
            // most.
            list_left = list_pack_items(pack_first, pack_last, false, 80, mask);
            list_rows = 0;
            for (int i = pack_first; i <= pack_last; ++i)
                if (!mask || mask[i]) ++list_rows;
        } else {
            list_left = list_equipment(false, 80);
            list_rows = pack.equipment_count;
        }
        for (int row = list_rows + 1; row <= old_rows; ++row) clear_line_from(row, old_left);
    };

    show_prompt();
    for (;;) {
        int key = read_key();
        if (key == KEY_CODE_ESCAPE) {
            command_state.no_time_taken = 1;
            break;
        }
        if (key == '*') {
            if (!list_shown) {
                // The map is saved once, before the first list covers it; a later "*" just redraws
                // the prompt, for instance over a refusal.
                screen_to_save_area();
                list_shown = true;
                show_list();
            }
            show_prompt();
            continue;
        }
        if (key == '/' && can_switch) {
            if (on_pack && pack.equipment_count == 0) {
                show_at("But you're not using anything -more-", 0, 0);
                read_key();
            } else if (!on_pack && pack.count == 0) {
                show_at("But you're not carrying anything -more-", 0, 0);
                read_key();
            } else {
                on_pack = !on_pack;
                if (list_shown) show_list();
            }
            show_prompt();
            continue;
        }

        int index = -1;
        bool capital = false;
        if (is_digit_key(key) && on_pack) {
            // No match gives -1, and a match past pack_last is out of range; both are turned down
            // by the check below.
            index = slot_inscribed(key, pack_first);
        } else if (is_lower_key(key)) {
            // Letters count from slot 0 even when first is higher: with first at 3 the lowest
            // valid letter is "d".
            index = key - 'a';
        } else if (is_upper_key(key)) {
            index = key - 'A';
            capital = true;
        }
        // The mask has flags for pack slots only, so it is not consulted for worn items.
        bool valid = index >= side_first() && index <= side_last() && (!on_pack || !mask || mask[index]);
        if (!valid) {
            if (refusal) {
                // The refusal stands where the prompt was, and the next key is read at once.
                show_at(refusal, 0, 0);
            } else {
                ring_bell();
            }
            continue;
        }
        int choice = on_pack ? index : equipment_slot_at(index);
        if (capital && !confirm_item_action(choice, "Try")) {
            command_state.no_time_taken = 1;
            break;
        }
        slot = choice;
        chosen = true;
        break;
    }

    // The prompt was already on row 0 when the screen was saved, so restoring brings it back and
    // the row has to be cleared afterwards.
    if (list_shown) screen_from_save_area();
    clear_line_from(0, 0);
    return chosen;
}
