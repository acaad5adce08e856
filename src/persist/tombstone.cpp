/*
 * Puts the end of a game on screen. show_winner changes the character's level, gold, experience,
 * depth and cause of death before it draws the crown; the tombstone prints those same fields, so a
 * winner's stone shows the rewards only when show_winner has run first. show_tombstone draws the
 * stone once, then repeats the question about the character record until it is answered or
 * refused. The character's details go through stone_line, which pads or cuts them to the stone's
 * width.
 */
#include "persist/tombstone.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_prompt.h"
#include "magic/player_effects.h"
#include "persist/character_sheet.h"
#include "platform/platform.h"
#include "player/character_screen.h"
#include "player/character_state.h"
#include "player/player_stats.h"

void centre_on_stone(const char* text, char* out) {
    // a long name or cause is cut to the stone rather than pushing its sides apart
    int n = static_cast<int>(strnlen(text, TOMBSTONE_TEXT_WIDTH));
    // Left blanks, text and right blanks add up to 31 for each n from 0 to 31, so the stone's
    // right side stays in line. With n = 4 they are 13, 4 and 14; with n = 5 they are 13, 5 and
    // 13; with n = 31 both paddings are 0.
    std::snprintf(out, TOMBSTONE_TEXT_WIDTH + 1, "%*s%.*s%*s", 15 - n / 2, "", n, text, n / 2 - n + 16, "");
}

void tombstone_date(char* out, int out_size) {
    static constexpr const char* weekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = static_cast<std::time_t>(platform_time_seconds());
    std::tm local{};
    // When the time cannot be broken down the date is an empty string, and the stone gets a blank
    // line there.
    if (localtime_r(&now, &local) == nullptr) {
        std::snprintf(out, static_cast<size_t>(out_size), "%s", "");
        return;
    }
    // the first ten characters of the usual "Sat Dec 21 12:00:00 2024"
    std::snprintf(out, static_cast<size_t>(out_size), "%s %s%3d", weekdays[local.tm_wday % 7],
                  months[local.tm_mon % 12], local.tm_mday);
}

namespace {

// "| text |" and what stands to its right, the text centred in the stone.
void stone_line(int row, int column, const char* left, const char* text, const char* right) {
    char centred[TOMBSTONE_TEXT_WIDTH + 1];
    centre_on_stone(text, centred);
    char line[SCREEN_WIDTH + 1];
    std::snprintf(line, sizeof line, "%s%s%s", left, centred, right);
    put_buffer(line, row, column);
}

// value is a long whatever the field's own type, so a format must hold exactly one %ld.
void stone_number(int row, const char* format, long value, const char* right) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    stone_line(row, 9, "| ", text, right);
}

const char* stone_title() {
    if (character.game_won) return "Magnificent";
    return level_title();
}

const char* stone_class() {
    if (character.game_won) return player.is_male ? "*King*" : "*Queen*";
    return class_name();
}

void draw_tombstone() {
    print_message(nullptr);
    clear_screen_all();
    put_buffer("_______________________", 1, 15);
    put_buffer("/", 2, 14);
    put_buffer("\\         ___", 2, 38);
    put_buffer("/", 3, 13);
    put_buffer("\\ ___   /   \\      ___", 3, 39);
    put_buffer("/            RIP            \\   \\  :   :     /   \\", 4, 12);
    put_buffer("/", 5, 11);
    put_buffer("\\  : _;,,,;_    :   :", 5, 41);
    // The left side is one character at column 10 here and two at column 9 in the rows below, so
    // the text starts at column 11 in both.
    stone_line(6, 10, "/", player.character_name, "\\,;_          _;,,,;_");
    put_buffer("|               the               |   ___", 7, 9);
    stone_line(8, 9, "| ", stone_title(), " |  /   \\");
    put_buffer("|", 9, 9);
    put_buffer("|  :   :", 9, 43);
    stone_line(10, 9, "| ", stone_class(), " | _;,,,;_   ____");
    stone_number(11, "Level : %ld", player.level, " |          /    \\");
    stone_number(12, "%ld Exp", player.experience, " |          :    :");
    stone_number(13, "%ld Au", player.gold, " |          :    :");
    stone_number(14, "Died on Level : %ld", dungeon.level, " |         _;,,,,;_");
    put_buffer("|            killed by            |", 15, 9);
    // the full stop goes on a copy: the cause itself is never lengthened
    char cause[DEATH_CAUSE_LENGTH + 1];
    std::snprintf(cause, sizeof cause, "%s.", character.death_cause);
    stone_line(16, 9, "| ", cause, " |");
    // Ten characters and the terminator fit: a one-digit day is padded to the same width as a
    // two-digit one.
    char date[16];
    tombstone_date(date, sizeof date);
    stone_line(17, 9, "| ", date, " |");
    put_buffer("*|   *     *     *    *   *     *  | *", 18, 8);
    put_buffer("________)/\\\\_)_/___(\\/___(//_\\)/_\\//__\\\\(/_|_)_______", 19, 0);
}

// Everything carried and worn is known for what it is from now on.
void know_everything_carried() {
    for (item_record& item : pack.slots) {
        if (item.tval == TV_NOTHING) continue;
        learn_flavour(item);
        mark_fully_known(item);
    }
    recalculate_bonuses();
}

// The character screen, then, unless escape skips it, the equipment and the pack.
void record_on_screen() {
    show_character_labels();
    show_character_body();
    show_character_stats();
    show_character_progress();
    show_character_abilities();
    show_at("Type ESC to skip the inventory:", 23, 0);
    if (read_key() == KEY_CODE_ESCAPE) return;
    clear_screen_all();
    print_message("You are using:");
    list_equipment(player_options.show_weights, SCREEN_WIDTH);
    print_message(nullptr);
    print_message("You are carrying:");
    clear_from_row(1);
    // An empty pack gives the range 0 to -1, which holds no slot.
    list_pack_items(0, pack.count - 1, player_options.show_weights, SCREEN_WIDTH, nullptr);
    print_message(nullptr);
}

// Asks where the record goes; true when it was given (or refused with escape).
bool character_record_dialogue() {
    flush_input();
    show_at("(ESC to abort, return to print on screen, or file name)", 23, 0);
    show_at("Character record?", 22, 0);
    char answer[61];
    // answer holds the 60 characters the field allows and the terminator. Escape counts as done,
    // so show_tombstone does not ask again, and it leaves before the items are made known.
    if (!read_text_field(answer, 22, 18, 60)) return true;
    know_everything_carried();
    if (answer[0] == 0) {
        record_on_screen();
        return true;
    }
    // A false result makes show_tombstone ask again, so the player can give another name or choose
    // the screen.
    return write_character_sheet(answer);
}

} // namespace

void show_tombstone() {
    draw_tombstone();
    while (!character_record_dialogue()) {
    }
}

void show_winner() {
    set_death_cause("Ripe Old Age");
    // The stone prints this as the depth of the end: "Died on Level : 0".
    dungeon.level = 0;
    restore_experience();
    player.level = static_cast<uint16_t>(player.level + WINNER_LEVEL_BONUS);
    player.gold += 250000;
    // The maximum is raised first and then copied, so the two end equal: a maximum of 10000000
    // leaves both at 15000000.
    player.max_experience += 5000000;
    player.experience = player.max_experience;
    print_message(nullptr);
    clear_screen_all();
    put_buffer("#", 1, 34);
    put_buffer("#####", 2, 32);
    put_buffer("#", 3, 34);
    put_buffer(",,,  $$$  ,,,", 4, 28);
    put_buffer(",,=$   \"$$$$$\"   $=,,", 5, 24);
    put_buffer(",$$        $$$        $$,", 6, 22);
    put_buffer("*>         <*>         <*", 7, 22);
    put_buffer("$$         $$$         $$", 8, 22);
    put_buffer("\"$$        $$$        $$\"", 9, 22);
    put_buffer("\"$$       $$$       $$\"", 10, 23);
    put_buffer("*#########*#########*", 11, 24);
    put_buffer("*#########*#########*", 12, 24);
    put_buffer("Veni, Vidi, Vici!", 15, 26);
    put_buffer("I came, I saw, I conquered!", 16, 21);
    put_buffer(player.is_male ? "All Hail the Mighty King!" : "All Hail the Mighty Queen!", 17, 22);
    // Keys typed before the crown was drawn are dropped, or one of them would end the wait at
    // once.
    flush_input();
    show_at("[Press any key to continue.]", 23, 23);
    read_key();
    clear_line_from(23, 0);
}
