/*
 * Draws the character sheet from the player record into fixed screen cells and runs the key loop
 * that closes it. The labels have to come first because they clear the screen; the body, stats,
 * progress and ability parts then fill separate areas and can be drawn one at a time. Ability
 * scores are built from skills, class gains per level and stat bonuses, then turned into words by
 * dividing by a step. Entering a name changes the record and repaints just the name field, so the
 * sheet above row 20 stays as it was.
 */
#include "player/character_screen.h"

#include <cstdio>
#include <cstdlib>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/class_table.h"
#include "dungeon/player_record.h"
#include "player/character_state.h"
#include "player/player_hooks.h"
#include "player/player_stats.h"

namespace {

// The value is right-aligned in `width` cells after the label and a colon, so callers pad the
// labels of one column to the same length to line the numbers up.
void show_labelled(const char* label, long value, int width, int row, int column) {
    char text[48];
    std::snprintf(text, sizeof text, "%s: %*ld", label, width, value);
    put_buffer(text, row, column);
}

void show_ability(const char* label, int row, int column, character_ability ability) {
    put_buffer(label, row, column);
    put_buffer(ability_rating(ability), row, column + 14);
}

// A class index at or beyond CLASS_COUNT falls back to row 0 instead of reading past the end of
// the table.
const skill_gains& gains() {
    return class_skill_gains[player.class_index < CLASS_COUNT ? player.class_index : 0];
}

} // namespace

void show_character_labels() {
    print_message(nullptr);
    clear_screen_all();
    put_buffer("Name        :", 2, 1);
    put_buffer("Race        :", 3, 1);
    put_buffer("Sex         :", 4, 1);
    put_buffer("Class       :", 5, 1);
    if (character.exists) {
        put_buffer(player.character_name, 2, 15);
        put_buffer(race_name(), 3, 15);
        put_buffer(player.is_male ? "Male" : "Female", 4, 15);
        put_buffer(class_name(), 5, 15);
    }
}

void show_character_body() {
    show_labelled("Age          ", player.age_years, 6, 2, 38);
    show_labelled("Height       ", player.height_inches, 6, 3, 38);
    show_labelled("Weight       ", player.weight_pounds, 6, 4, 38);
    show_labelled("Social Class ", player.social_class, 6, 5, 38);
}

void show_character_stats() {
    char text[7];
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        put_buffer(stat_labels[stat], 2 + stat, 61);
        format_stat(player.effective_stats[stat], text);
        put_buffer(text, 2 + stat, 66);
        // The test compares the stored current and maximum values, not the effective value printed
        // at column 66, so a drained stat shows its second number whatever the effective value is.
        if (player.current_stats[stat] < player.max_stats[stat]) {
            format_stat(player.max_stats[stat], text);
            put_buffer(text, 2 + stat, 73);
        }
    }
    show_labelled("+ To Hit    ", player.shown_to_hit, 6, 9, 1);
    show_labelled("+ To Damage ", player.shown_to_damage, 6, 10, 1);
    show_labelled("+ To AC     ", player.shown_armour_bonus, 6, 11, 1);
    show_labelled("  Total AC  ", player.shown_total_armour, 6, 12, 1);
}

void show_character_progress() {
    show_labelled("Level      ", player.level, 7, 9, 28);
    show_labelled("Experience ", player.experience, 7, 10, 28);
    show_labelled("Max Exp    ", player.max_experience, 7, 11, 28);
    // The last level has no next threshold to look up, so seven stars fill the width the number
    // would take.
    if (player.level >= MAX_PLAYER_LEVEL)
        put_buffer("Exp to Adv.: *******", 12, 28);
    else
        show_labelled("Exp to Adv.", experience_to_advance(player.level), 7, 12, 28);
    show_labelled("Gold       ", player.gold, 7, 13, 28);
    show_labelled("Max Hit Points ", player.max_hit_points, 6, 9, 52);
    show_labelled("Cur Hit Points ", player.current_hit_points, 6, 10, 52);
    show_labelled("Max Mana       ", player.max_mana, 6, 11, 52);
    show_labelled("Cur Mana       ", player.current_mana, 6, 12, 52);
}

// The step passed with each score sets how many points raise the rating by one. With a melee skill
// of 40, level 5, a class gain of 4 and +2 to hit, fighting scores 40 + 20 + 6 = 66, and 66 / 12 =
// 5 reads "Good".
const char* ability_rating(character_ability ability) {
    const skill_gains& g = gains();
    const int level = player.level;
    const int int_bonus = stat_bonus_scale(player.effective_stats[STAT_INT]);
    switch (ability) {
    case ABILITY_FIGHTING: return ability_word(player.melee_skill + level * g.melee + 3 * player.to_hit_bonus, 12);
    case ABILITY_BOWS: return ability_word(player.missile_skill + level * g.missile + 3 * player.to_hit_bonus, 12);
    case ABILITY_SAVING_THROW: return ability_word(saving_throw_skill(), 6);
    case ABILITY_STEALTH: return ability_word(player.stealth_skill + 1, 1);
    case ABILITY_DISARMING:
        // The product is taken before the division by 3: level 5 with a gain of 2 adds 10 / 3 = 3.
        return ability_word(player.disarm_skill + level * g.disarm / 3 +
                                2 * disarm_adjustment(player.effective_stats[STAT_DEX]) + int_bonus,
                            8);
    case ABILITY_MAGIC_DEVICE: return ability_word(magic_device_skill(), 6);
    case ABILITY_PERCEPTION: {
        // A lower search frequency rates better: 25 leaves 15, and 15 / 3 = 5 is "Good".
        // Frequencies above 40 are held at 0, so perception never falls to "Very Bad".
        int perception = 40 - player.search_frequency;
        return ability_word(perception < 0 ? 0 : perception, 3);
    }
    case ABILITY_SEARCHING: return ability_word(player.search_skill, 6);
    }
    return "";
}

void show_character_abilities() {
    clear_from_row(14);
    put_buffer("(Miscellaneous Abilities)", 15, 25);
    show_ability("Fighting    :", 16, 1, ABILITY_FIGHTING);
    show_ability("Bows/Throw  :", 17, 1, ABILITY_BOWS);
    show_ability("Saving Throw:", 18, 1, ABILITY_SAVING_THROW);
    show_ability("Stealth     :", 16, 28, ABILITY_STEALTH);
    show_ability("Disarming   :", 17, 28, ABILITY_DISARMING);
    show_ability("Magic Device:", 18, 28, ABILITY_MAGIC_DEVICE);
    show_ability("Perception  :", 16, 55, ABILITY_PERCEPTION);
    show_ability("Searching   :", 17, 55, ABILITY_SEARCHING);
    put_buffer("Infra-Vision:", 18, 55);
    char feet[24];
    std::snprintf(feet, sizeof feet, "%d feet", 10 * player.infravision_range);
    put_buffer(feet, 18, 69);
}

// Integer division drops the fraction towards zero, so with a step of 12 a score of -11 still
// rates 0, "Bad", and -12 is the first "Very Bad". Ratings of 9 and up are "Superb", and a step of
// 0 gives a rating of 0 instead of a division by zero.
const char* ability_word(int x, int y) {
    int rating = y != 0 ? x / y : 0;
    if (rating <= -1) return "Very Bad";
    switch (rating) {
    case 0:
    case 1: return "Bad";
    case 2: return "Poor";
    case 3:
    case 4: return "Fair";
    case 5: return "Good";
    case 6: return "Very Good";
    case 7:
    case 8: return "Excellent";
    default: return "Superb";
    }
}

void enter_name() {
    clear_line_from(21, 2);
    put_buffer("Enter your player's name  [press <RETURN> when finished]", 21, 2);
    // The field and the name are written cell by cell: a written text ends in a 0 cell,
    // which after a full-length name would wipe the first letter of "Age" beside the field.
    window_move(2, 15);
    for (int i = 0; i < 23; i++) window_add_char(' ');
    char name[24];
    // A cancelled or empty entry still stores a name, so the record is not left with an empty one.
    // Both branches cut the name to CHARACTER_NAME_SIZE, the closing zero included.
    if (!read_text_field(name, 2, 15, 23) || name[0] == 0) {
        const char* user = std::getenv("USER");
        std::snprintf(player.character_name, CHARACTER_NAME_SIZE, "%s", user && *user ? user : "player");
    } else {
        std::snprintf(player.character_name, CHARACTER_NAME_SIZE, "%s", name);
    }
    window_move(2, 15);
    for (const char* c = player.character_name; *c; c++) window_add_char(static_cast<unsigned char>(*c));
    clear_from_row(20);
}

namespace {

// Asks for a file name on row 0 and writes the character sheet there; false when no name
// was given or nothing could be written.
bool file_character_sheet() {
    print_message(nullptr);
    clear_line_from(0, 0);
    put_buffer("File name:", 0, 0);
    char name[61];
    if (!read_text_field(name, 0, 10, 60) || name[0] == 0) return false;
    // A writer that was never hooked in counts as a failed write, and the caller then shows its
    // prompt again.
    return player_hooks.character_sheet_writer != nullptr && player_hooks.character_sheet_writer(name);
}

} // namespace

// Changing the name leaves the screen at once, while filing leaves it only when the sheet was
// written; after a failure the loop redraws the prompt and waits for another key.
void character_screen_command() {
    show_character_labels();
    show_character_body();
    show_character_stats();
    show_character_progress();
    show_character_abilities();
    for (;;) {
        clear_line_from(21, 2);
        put_buffer("<f>ile character description. <c>hange character name.", 21, 2);
        int key = read_key();
        switch (key) {
        case '\r':
        case '\n':
        case KEY_CODE_ESCAPE:
        case ' ':
            return;
        case 'c':
            enter_name();
            return;
        case 'f':
            if (file_character_sheet()) return;
            break;
        default:
            ring_bell();
            break;
        }
    }
}
