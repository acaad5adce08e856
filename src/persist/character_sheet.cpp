/*
 * Builds the character sheet as one string and writes it to a file the player names.
 * character_sheet_text runs the section helpers in page order, and each appends its part through
 * add, whose printf widths keep the columns in line. write_character_sheet first has
 * open_sheet_file settle whether the name can be written, and only then opens it for the text. A
 * refusal and a failure both end in the same message and a false result.
 */
#include "persist/character_sheet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/player_record.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "persist/text_file.h"
#include "player/character_screen.h"
#include "player/player_stats.h"

namespace {

// Labels of the equipment slots, in slot order from the weapon on.
constexpr const char* equipment_labels[INVENTORY_SIZE - MAX_PACK_SLOTS] = {
    "You are wielding", "Worn on head",      "Worn around neck",  "Worn on body",
    "Worn on shield arm", "Worn on hands",   "Right ring finger", "Left  ring finger",
    "Worn on feet",     "Worn about body",   "Light source is",   "Secondary weapon",
};

constexpr char FORM_FEED = 12;

// Appends formatted text; the formats are this file's own, whatever the player typed comes
// in as an argument.
[[gnu::format(printf, 2, 3)]] void add(std::string& sheet, const char* format, ...) {
    // A piece longer than 255 characters is cut to fit the buffer, so a long stretch of text has
    // to be added in parts.
    char piece[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(piece, sizeof piece, format, arguments);
    va_end(arguments);
    sheet += piece;
}

std::string stat_text(int stat) {
    char text[7];
    format_stat(player.effective_stats[stat], text);
    return text;
}

void add_identity(std::string& sheet) {
    add(sheet, "%c\n\n", FORM_FEED);
    // The precision stops the read after CHARACTER_NAME_SIZE characters, so the name need not end
    // in a zero byte. The padded colon closes at column 14 on each row (" Race" is 5, %9s adds 9),
    // and a blank with 23 characters of value makes the first column 38 wide.
    add(sheet, " Name%9s %-23.*s", ":", int{CHARACTER_NAME_SIZE}, player.character_name);
    add(sheet, " Age%11s %6d", ":", player.age_years);
    add(sheet, "   STR : %s\n", stat_text(STAT_STR).c_str());
    add(sheet, " Race%9s %-23s", ":", race_name());
    add(sheet, " Height%8s %6d", ":", player.height_inches);
    add(sheet, "   INT : %s\n", stat_text(STAT_INT).c_str());
    add(sheet, " Sex%10s %-23s", ":", player.is_male ? "Male" : "Female");
    add(sheet, " Weight%8s %6d", ":", player.weight_pounds);
    add(sheet, "   WIS : %s\n", stat_text(STAT_WIS).c_str());
    add(sheet, " Class%8s %-23s", ":", class_name());
    add(sheet, " Social Class : %6d", player.social_class);
    add(sheet, "   DEX : %s\n", stat_text(STAT_DEX).c_str());
    add(sheet, " Title%8s %-23s", ":", level_title());
    // This row has no second entry, so 22 blanks stand in for its label of 15, a blank and 6
    // digits. On the next row 34 and 26 blanks make 60, the 38 and 22 of both columns, which keeps
    // CHR under CON.
    add(sheet, "%22s", " ");
    add(sheet, "   CON : %s\n", stat_text(STAT_CON).c_str());
    add(sheet, "%34s", " ");
    add(sheet, "%26s", " ");
    add(sheet, "   CHR : %s\n\n", stat_text(STAT_CHR).c_str());
}

void add_progress(std::string& sheet) {
    add(sheet, " + To Hit    : %6d", player.shown_to_hit);
    add(sheet, "%7sLevel      : %7d", " ", player.level);
    add(sheet, "    Max Hit Points : %6d\n", player.max_hit_points);
    add(sheet, " + To Damage : %6d", player.shown_to_damage);
    add(sheet, "%7sExperience : %7ld", " ", long{player.experience});
    add(sheet, "    Cur Hit Points : %6d\n", player.current_hit_points);
    add(sheet, " + To AC     : %6d", player.shown_armour_bonus);
    add(sheet, "%7sMax Exp    : %7ld", " ", long{player.max_experience});
    add(sheet, "    Max Mana%8s %6d\n", ":", player.max_mana);
    add(sheet, "   Total AC  : %6d", player.shown_total_armour);
    // At the top level there is no advance to look up, so experience_to_advance is not called and
    // seven stars fill the width of the number.
    if (player.level >= MAX_PLAYER_LEVEL)
        add(sheet, "%7sExp to Adv : *******", " ");
    else
        add(sheet, "%7sExp to Adv : %7ld", " ", long{experience_to_advance(player.level)});
    add(sheet, "    Cur Mana%8s %6d\n", ":", player.current_mana);
    add(sheet, "%28sGold%8s %7ld\n\n", " ", ":", long{player.gold});
}

void add_abilities(std::string& sheet) {
    add(sheet, "(Miscellaneous Abilities)\n\n");
    add(sheet, " Fighting    : %-10s", ability_rating(ABILITY_FIGHTING));
    add(sheet, "   Stealth     : %-10s", ability_rating(ABILITY_STEALTH));
    add(sheet, "   Perception  : %s\n", ability_rating(ABILITY_PERCEPTION));
    add(sheet, " Bows/Throw  : %-10s", ability_rating(ABILITY_BOWS));
    add(sheet, "   Disarming   : %-10s", ability_rating(ABILITY_DISARMING));
    add(sheet, "   Searching   : %s\n", ability_rating(ABILITY_SEARCHING));
    add(sheet, " Saving Throw: %-10s", ability_rating(ABILITY_SAVING_THROW));
    add(sheet, "   Magic Device: %-10s", ability_rating(ABILITY_MAGIC_DEVICE));
    char feet[24];
    // Each step of range is shown as ten feet: a range of 3 reads "30 feet".
    std::snprintf(feet, sizeof feet, "%d feet", 10 * player.infravision_range);
    add(sheet, "   Infra-Vision: %s\n\n", feet);
}

void add_background(std::string& sheet) {
    add(sheet, "Character Background\n");
    for (const auto& line : player.background_lines) add(sheet, " %.*s\n", int{BACKGROUND_LINE_SIZE}, line);
    add(sheet, "\n");
}

void add_belongings(std::string& sheet) {
    char description[DESCRIPTION_SIZE];
    add(sheet, "  [Character's Equipment List]\n\n");
    if (pack.equipment_count == 0) {
        add(sheet, "  Character has no equipment in use.\n");
    } else {
        char letter = 'a';
        // Letters count the filled slots, not the slot numbers: with only the first and fourth
        // slots in use the list reads a) You are wielding, b) Worn on body.
        for (int slot = MAX_PACK_SLOTS; slot < INVENTORY_SIZE; ++slot) {
            if (pack.slots[slot].tval == TV_NOTHING) continue;
            objdes(description, pack.slots[slot], true);
            add(sheet, "  %c) %-19s: %s\n", letter++, equipment_labels[slot - MAX_PACK_SLOTS], description);
        }
    }
    add(sheet, "%c\n\n", FORM_FEED);
    add(sheet, "  [General Inventory List]\n\n");
    if (pack.count == 0) {
        add(sheet, "  Character has no objects in inventory.\n");
    } else {
        // The pack is taken to lie without gaps from slot 0, so no empty slot is skipped here and
        // the letter follows straight from the slot: slot 2 is c.
        for (int slot = 0; slot < pack.count; ++slot) {
            objdes(description, pack.slots[slot], true);
            add(sheet, "%c) %s\n", 'a' + slot, description);
        }
    }
    add(sheet, "%c", FORM_FEED);
}

void cannot_open(const char* file_name) {
    char text[MESSAGE_LENGTH + 32];
    std::snprintf(text, sizeof text, "Can't open file %s:", file_name);
    print_message(text);
}

// Whether the player lets an existing file of that name be replaced.
bool replace_agreed(const char* file_name) {
    char shown[SHEET_NAME_SHOWN + 1];
    const size_t length = std::strlen(file_name);
    // A name of 60 characters is shown from its 14th on: 60 - 47 = 13 are passed over, and three
    // dots with the 47 left make the 50 allowed.
    if (length <= SHEET_NAME_SHOWN)
        std::snprintf(shown, sizeof shown, "%s", file_name);
    else
        std::snprintf(shown, sizeof shown, "...%s", file_name + length - (SHEET_NAME_SHOWN - 3));
    char question[SHEET_NAME_SHOWN + 32];
    std::snprintf(question, sizeof question, "Replace existing file %s?", shown);
    return ask_yes_no(question);
}

// Opens the file for writing, made new (readable by all, writable by its owner) or, when it
// exists and the player agrees, the old one; -1 when there is none to write.
int open_sheet_file(const char* file_name) {
    // O_EXCL makes the open fail with EEXIST when the name is taken, so a new file needs no
    // question and an old one is not opened before the player has agreed. Any other failure goes
    // straight back to the caller.
    int fd = open(file_name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
    if (!replace_agreed(file_name)) return -1;
    // Without O_TRUNC the old text is still whole after this, and without O_CREAT a file that has
    // gone in the meantime gives -1.
    return open(file_name, O_WRONLY | O_CLOEXEC);
}

} // namespace

std::string character_sheet_text() {
    std::string sheet;
    add_identity(sheet);
    add_progress(sheet);
    add_abilities(sheet);
    add_background(sheet);
    add_belongings(sheet);
    return sheet;
}

bool write_character_sheet(const char* file_name) {
    int fd = open_sheet_file(file_name);
    if (fd < 0) {
        cannot_open(file_name);
        return false;
    }
    close(fd);
    // Mode "w" empties an existing file, so its old text is gone from here on, whatever becomes of
    // the write.
    std::FILE* file = std::fopen(file_name, "w");
    if (file == nullptr) {
        cannot_open(file_name);
        return false;
    }
    show_at("Writing character sheet...", 0, 0);
    flush_output();
    // The stream is handed over to be closed as well, so neither path closes it here. A failed
    // write gets the same message as a failed open.
    if (!write_and_close(file, character_sheet_text())) {
        cannot_open(file_name);
        return false;
    }
    show_at("Completed.", 0, 0);
    flush_output();
    return true;
}
