/*
 * Paints the character's fields from the player record, in two areas with different rules: the
 * rows left of the map go through put_cells, which never writes past the map's edge, while the
 * fields of the bottom row are fixed-width texts put in place whole. show_status_area lays down
 * the labels with their values, and the single-number printers later overwrite only the figures
 * beside them, so the labels must already be on screen. The words of the bottom row follow the
 * status bits, which have to be changed before their printer is called. redraw_screen clears
 * everything first and then builds both areas and the map again.
 */
#include "player/status_display.h"

#include <cstdio>

#include "console/command_state.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "player/character_state.h"
#include "player/player_stats.h"

namespace {

// The fields of this row start at columns 0, 7, 13, 22, 29, 38, 49, 59 and 65, with one free
// column after the longest text of each: "Hungry" fills 0 to 5 and "Blind" starts at 7. A longer
// word would need the later columns moved.
constexpr int STATUS_LINE = 23;

// The fields left of the map are written cell by cell and blanked to the map's edge: a
// text written whole ends in a 0 cell, and a thirteen-character title or a seven-figure
// gold would then wipe the map's first column, while a shorter number must still clear
// the digits a longer one left.
void put_cells(const char* text, int row, int column) {
    // Nothing is written when the cursor cannot be placed, since the cells would land wherever it
    // stood.
    if (!window_move(row, column)) return;
    int c = column;
    // The cast keeps a character above 127 from turning negative where char is signed.
    for (; *text && c < PANEL_SCREEN_LEFT; c++) window_add_char(static_cast<unsigned char>(*text++));
    for (; c < PANEL_SCREEN_LEFT; c++) window_add_char(' ');
}

// A name field: the thirteen columns are blanked, then the text goes in.
void show_name_field(const char* text, int row) {
    put_cells("             ", row, 0);
    put_cells(text, row, 0);
}

// Right-aligned in six cells from column 6, so 1234 becomes two blanks and the digits; a seventh
// digit still fits before the map. The label to the left is not touched.
void show_number(long value, int row) {
    char text[24];
    std::snprintf(text, sizeof text, "%6ld", value);
    put_cells(text, row, 6);
}

// A four-letter label, the colon and a blank make six characters, which puts the number at column
// 6 where show_number later overwrites it. That is why the shorter labels are padded to four.
void show_labelled_number(const char* label, long value, int row) {
    char text[32];
    std::snprintf(text, sizeof text, "%s: %6ld", label, value);
    put_cells(text, row, 0);
}

bool searching() { return (player.status_flags & STATUS_SEARCHING) != 0; }

} // namespace

void show_race() { show_name_field(race_name(), 2); }
void show_class() { show_name_field(class_name(), 3); }
void show_title() { show_name_field(level_title(), 4); }

void show_stat(int stat) {
    char text[7];
    format_stat(player.effective_stats[stat], text);
    // The label goes first, because put_cells blanks the rest of the row up to the map and would
    // wipe a value already standing there.
    put_cells(stat_labels[stat], 6 + stat, 0);
    put_cells(text, 6 + stat, 6);
}

void show_level() { show_number(player.level, 13); }
void show_experience() { show_number(player.experience, 14); }
void show_mana() { show_number(player.current_mana, 15); }
void show_max_hit_points() { show_number(player.max_hit_points, 16); }
void show_hit_points() { show_number(player.current_hit_points, 17); }
void show_armour() { show_number(player.shown_total_armour, 19); }
void show_gold() { show_number(player.gold, 20); }

void show_mode() {
    const char* text = nullptr;
    // The first match wins, so the order is a ranking: score_barred 3 shows "Was wizard" because
    // bit 2 is tested before bit 1, 4 shows "Duplicate", and a winner is named only when
    // score_barred is 0.
    if (character.wizard_mode)
        text = "Is wizard  ";
    else if (character.score_barred & 2)
        text = "Was wizard ";
    else if (character.score_barred & 1)
        text = "Resurrected";
    else if (character.score_barred)
        text = "Duplicate";
    else if (character.game_won)
        text = "*Winner*   ";
    // With nothing to tell, the row is left as it is rather than blanked.
    if (text) put_buffer(text, 22, 0);
}

void show_hunger() {
    const char* text = "      ";
    // Weak is tested first, so it is the word shown when both bits are set.
    if (player.status_flags & STATUS_WEAK)
        text = "Weak  ";
    else if (player.status_flags & STATUS_HUNGRY)
        text = "Hungry";
    put_buffer(text, STATUS_LINE, 0);
}

void show_blindness() {
    put_buffer(player.status_flags & STATUS_BLIND ? "Blind" : "     ", STATUS_LINE, 7);
}

void show_confusion() {
    put_buffer(player.status_flags & STATUS_CONFUSED ? "Confused" : "        ", STATUS_LINE, 13);
}

void show_fear() {
    put_buffer(player.status_flags & STATUS_AFRAID ? "Afraid" : "      ", STATUS_LINE, 22);
}

void show_poison() {
    put_buffer(player.status_flags & STATUS_POISONED ? "Poisoned" : "        ", STATUS_LINE, 29);
}

void show_state() {
    // The bit tells whether a repeat is what stands on screen; it is dropped here and set again
    // only in the repeat branch, so the other states leave it clear.
    player.status_flags &= ~STATUS_SHOWING_REPEAT;
    char text[24];
    // Paralysis outranks rest, rest outranks a repeat, and a repeat outranks plain searching. A
    // last single turn of paralysis is not shown.
    if (player.paralysis_turns > 1) {
        std::snprintf(text, sizeof text, "Paralysed");
    } else if (player.status_flags & STATUS_RESTING) {
        // A negative count marks a rest without a number to show, so it gets a star whatever the
        // option says.
        if (player.rest_turns < 0)
            std::snprintf(text, sizeof text, "Rest *");
        else if (player_options.display_rest_repeat_counts)
            std::snprintf(text, sizeof text, "Rest %-5d", player.rest_turns);
        else
            std::snprintf(text, sizeof text, "Rest");
    } else if (command_state.repeat_count > 0) {
        if (player_options.display_rest_repeat_counts)
            std::snprintf(text, sizeof text, "Repeat %-3d", command_state.repeat_count);
        else
            std::snprintf(text, sizeof text, "Repeat");
        player.status_flags |= STATUS_SHOWING_REPEAT;
        // searching while repeating: the count stays, the word says what is repeated
        if (searching()) {
            // Both words have six letters, so only these are replaced and the rest of the text
            // stays: "Repeat 12" turns into "Search 12".
            const char search[] = "Search";
            for (int i = 0; i < 6; i++) text[i] = search[i];
        }
    } else if (searching()) {
        std::snprintf(text, sizeof text, "Searching");
    } else {
        std::snprintf(text, sizeof text, " ");
    }
    // the field is ten wide; a shorter word must not leave the end of a longer one behind
    char field[24];
    // The precision also cuts a text longer than ten, which keeps it out of the speed field at
    // column 49.
    std::snprintf(field, sizeof field, "%-10.10s", text);
    put_buffer(field, STATUS_LINE, 38);
}

void show_speed() {
    // Higher is slower. One step is taken off while searching, so a speed_class of 1 then shows
    // blanks and 0 shows "Fast".
    int speed = player.speed_class - (searching() ? 1 : 0);
    const char* text = "         ";
    if (speed > 1)
        text = "Very Slow";
    else if (speed == 1)
        text = "Slow     ";
    else if (speed == -1)
        text = "Fast     ";
    else if (speed < -1)
        text = "Very Fast";
    put_buffer(text, STATUS_LINE, 49);
}

void show_study() {
    put_buffer(player.learnable_spells > 0 ? "Study" : "     ", STATUS_LINE, 59);
}

void show_depth() {
    char text[24];
    if (dungeon.level == 0)
        std::snprintf(text, sizeof text, "Town level");
    else
        std::snprintf(text, sizeof text, "%d feet", 50 * dungeon.level);
    show_at(text, STATUS_LINE, 65);
}

void show_status_area() {
    show_race();
    show_class();
    show_title();
    for (int stat = 0; stat < STAT_COUNT; stat++) show_stat(stat);
    // These rows are written with their labels; the printers for single numbers rely on that.
    show_labelled_number("LEV ", player.level, 13);
    show_labelled_number("EXP ", player.experience, 14);
    show_labelled_number("MANA", player.current_mana, 15);
    show_labelled_number("MHP ", player.max_hit_points, 16);
    show_labelled_number("CHP ", player.current_hit_points, 17);
    show_labelled_number("AC  ", player.shown_total_armour, 19);
    show_labelled_number("GOLD", player.gold, 20);
    show_mode();
    // From here on a field is drawn only when it has something to say, which relies on the bottom
    // row being blank already; a word left from before would stay.
    if (player.status_flags & (STATUS_HUNGRY | STATUS_WEAK)) show_hunger();
    if (player.status_flags & STATUS_BLIND) show_blindness();
    if (player.status_flags & STATUS_CONFUSED) show_confusion();
    if (player.status_flags & STATUS_AFRAID) show_fear();
    if (player.status_flags & STATUS_POISONED) show_poison();
    if (player.status_flags & (STATUS_RESTING | STATUS_SEARCHING)) show_state();
    // Equal values mean a displayed speed of 0, which is all blanks.
    if (player.speed_class != (searching() ? 1 : 0)) show_speed();
    // The study field is painted right below, so a pending request to redraw it is used up.
    player.status_flags &= ~STATUS_REDRAW_STUDY;
    show_study();
}

void redraw_screen() {
    print_message(nullptr);
    // The clearing has to come before show_status_area, which skips the fields that are empty.
    clear_screen_all();
    show_status_area();
    draw_map();
    show_depth();
}
