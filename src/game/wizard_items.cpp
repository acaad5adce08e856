/*
 * Makes items on request, either one typed in field by field or a large sample written out as
 * text. The typed item is built in a local record and goes into item_pool only once every field
 * has been accepted and the player has agreed, so giving up earlier leaves the map and the pool
 * untouched. The sample borrows a single pool slot, makes each item there in turn and gives the
 * slot back; its text is complete before anything is written to the file.
 */
#include "game/wizard_items.h"

#include <cstdarg>
#include <cstdio>

#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_creation.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "persist/text_file.h"

namespace {

// Asks with the prompt and reads a number at the column; false on escape.
bool ask_number(const char* prompt, int column, int length, int32_t& number) {
    char text[16];
    if (!ask_text(prompt, column, text, length)) return false;
    number = typed_number(text);
    return true;
}

// The hexadecimal number at the start of the text (an optional 0x before it); 0 without one.
// The field holds eight digits at most, so 32 bits hold it.
uint32_t typed_hex(const char* text) {
    while (*text == ' ') ++text;
    // For 0x1F the prefix is skipped, then 1 gives 1 and F gives 1 * 16 + 15 = 31.
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text += 2;
    uint32_t n = 0;
    for (;; ++text) {
        const char c = *text;
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        // The first character that is no digit ends the number, the terminator included, so 1G
        // gives 1.
        if (digit < 0) return n;
        n = n << 4 | static_cast<uint32_t>(digit);
    }
}

[[gnu::format(printf, 1, 2)]] void refuse(const char* format, ...) {
    char text[MESSAGE_LENGTH];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    print_message(text);
}

// The fields the game cannot hold are refused as they are typed; every other number is kept
// in its field's width, as typed.
bool ask_item_fields(item_record& item) {
    int32_t n = 0;
    if (!ask_number("Tval   : ", 9, 3, n)) return false;
    if (n == TV_NOTHING || !is_known_tval(n)) {
        refuse("There is no item category %d.", static_cast<int>(n));
        return false;
    }
    item.tval = static_cast<uint8_t>(n);
    char symbol[2];
    if (!ask_text("Tchar  : ", 9, symbol, 1)) return false;
    item.tchar = static_cast<uint8_t>(symbol[0]);
    if (!ask_number("Subval : ", 9, 5, n)) return false;
    // Only the low eight bits stay: 300 is kept as 44 and -1 as 255.
    item.subval = static_cast<uint8_t>(n);
    int32_t weight = 0;
    if (!ask_number("Weight : ", 9, 5, weight)) return false;
    if (!ask_number("Number : ", 9, 5, n)) return false;
    // Tested on the number as typed, because 256 would become 0 once cast to eight bits.
    if (n < 1 || n > 255) {
        refuse("A stack holds 1 to 255 items, not %d.", static_cast<int>(n));
        return false;
    }
    item.number = static_cast<uint8_t>(n);
    item.weight = static_cast<uint16_t>(weight);
    // pack_can_count is given the item, so number and weight are stored before this test. The
    // typed weight is tested as well, since the cast wraps: -1 would be held as 65535 and 99999 as
    // 34463.
    if (weight < 0 || weight > MAX_PACK_WEIGHT || !pack_can_count(item)) {
        refuse("The pack could not hold that weight.");
        return false;
    }
    if (!ask_number("Damage (dice): ", 15, 3, n)) return false;
    item.damage[0] = static_cast<uint8_t>(n);
    if (!ask_number("Damage (sides): ", 16, 3, n)) return false;
    item.damage[1] = static_cast<uint8_t>(n);
    if (!ask_number("+To hit: ", 9, 3, n)) return false;
    item.to_hit = static_cast<int16_t>(n);
    if (!ask_number("+To dam: ", 9, 3, n)) return false;
    item.to_dam = static_cast<int16_t>(n);
    if (!ask_number("AC     : ", 9, 3, n)) return false;
    item.ac = static_cast<int16_t>(n);
    if (!ask_number("+To AC : ", 9, 3, n)) return false;
    item.to_ac = static_cast<int16_t>(n);
    if (!ask_number("P1     : ", 9, 5, n)) return false;
    item.p1 = static_cast<int16_t>(n);
    // A 0x prefix counts towards the eight characters and leaves room for only six digits; a full
    // 32-bit value is typed without it.
    char hex[9];
    if (!ask_text("Flags (In HEX): ", 16, hex, 8)) return false;
    item.flags = typed_hex(hex);
    if (!ask_number("Cost : ", 9, 8, n)) return false;
    item.cost = n;
    if (!ask_number("Level : ", 10, 3, n)) return false;
    item.level = static_cast<uint8_t>(n);
    return true;
}

// What a sample item shows once bought in a shop, and a curse too.
void describe_sample(item_record& item, char (&description)[DESCRIPTION_SIZE]) {
    mark_store_bought(item);
    // Marking the item as bought sets KNOWN_FULL but not KNOWN_DAMNED, so the curse needs its own
    // bit.
    if (item.flags & IF_CURSED) item.known_bits |= KNOWN_DAMNED;
    objdes(description, item, true);
}

[[gnu::format(printf, 2, 3)]] void add_line(std::string& text, const char* format, ...) {
    char line[DESCRIPTION_SIZE + 16];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    text += line;
    text += '\n';
}

} // namespace

void make_wizard_item() {
    print_message("Warning: This routine can cause a fatal error.");
    item_record item{};
    // The copy comes first, so that the values set below and the typed ones replace those of the
    // kind.
    copy_item_kind(item, KIND_WIZARD_ITEM);
    item.special_name = 0;
    std::snprintf(item.inscription, sizeof item.inscription, "wizard item");
    item.known_bits = KNOWN_FULL | KNOWN_STORE_BOUGHT;
    if (!ask_item_fields(item)) return;
    if (!ask_yes_no("Allocate?")) {
        print_message("Aborted.");
        return;
    }
    const int row = dungeon.player_row;
    const int column = dungeon.player_col;
    // The cell holds one slot number, 0 meaning none. Overwriting it without this removal would
    // leave the old item in the pool with no cell pointing to it.
    if (dungeon.map[row][column].item_slot != 0) remove_cell_item(row, column);
    const int slot = new_item_slot();
    item_pool.records[slot] = item;
    dungeon.map[row][column].item_slot = static_cast<uint8_t>(slot);
    print_message("Allocated.");
}

// The level and count are not checked here; sample_objects does that before calling. A count of 0
// gives the header alone.
std::string sample_objects_text(int level, int count, bool small_only) {
    std::string text;
    add_line(text, "*** Random Object Sampling:");
    add_line(text, "*** %d objects", count);
    add_line(text, "*** For Level %d", level);
    text += "\n\n";
    // each item is made in the one slot, described and made over; none is put on the map
    const int slot = new_item_slot();
    item_record& item = item_pool.records[slot];
    char description[DESCRIPTION_SIZE];
    for (int i = 0; i < count; ++i) {
        copy_item_kind(item, kinds_by_level[random_item_kind(level, small_only)]);
        // enchant_new_item takes a slot number, which is why the sample lives in the pool and not
        // in a local record.
        enchant_new_item(level, slot);
        describe_sample(item, description);
        add_line(text, "%d %s", item.level, description);
    }
    free_item_slot(slot);
    return text;
}

void sample_objects() {
    char text[11];
    if (!ask_text("Produce objects on what level?: ", 32, text, 10)) return;
    const int32_t level = typed_number(text);
    if (!ask_text("Produce how many objects?: ", 27, text, 10)) return;
    int32_t count = typed_number(text);
    const bool small_only = ask_yes_no("Small objects only?");
    if (count < 1 || level < 0 || level > DEEPEST_SAMPLED_LEVEL) {
        show_at("Parameters no good.", 0, 0);
        return;
    }
    if (count > MOST_SAMPLED_OBJECTS) count = MOST_SAMPLED_OBJECTS;
    char file_name[65];
    // An empty name gives up just like escape, before any file is created.
    if (!ask_text("File name: ", 11, file_name, 64) || file_name[0] == 0) return;
    std::FILE* file = std::fopen(file_name, "w");
    if (file == nullptr) {
        show_at("File could not be opened.", 0, 0);
        return;
    }
    char producing[64];
    std::snprintf(producing, sizeof producing, "%d random objects being produced...", static_cast<int>(count));
    show_at(producing, 0, 0);
    // Pushes the notice out to the screen before the long work starts, or it might appear only at
    // the end.
    flush_output();
    // a full disk is a file that could not be written, not a completed one
    if (!write_and_close(file, sample_objects_text(level, count, small_only))) {
        show_at("File could not be opened.", 0, 0);
        return;
    }
    show_at("Completed.", 0, 0);
}
