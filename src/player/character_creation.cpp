/*
 * Builds a new character by filling in the global player record, step by step, from the race,
 * class and background tables, the dice and the keys typed. Race and sex come first, then stats,
 * background and body are rolled again until the player accepts them, and only then is the class
 * applied. The order matters: the rolling steps overwrite their fields and can be repeated, while
 * the class step adds to what they left. Gold comes last, as it depends on the final stats and
 * social class.
 */
#include "player/character_creation.h"

#include <cstdio>
#include <cstring>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "data/background_chart.h"
#include "data/class_table.h"
#include "data/race_table.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "player/character_screen.h"
#include "player/player_hooks.h"
#include "player/player_stats.h"

namespace {

void place_cursor(int row, int column) { window_move(row, column); }

// A menu's choices as "a) Name", fifteen columns apart, wrapping before column 70.
void show_choices(const char* const* names, int count) {
    int row = 21;
    int column = 2;
    for (int i = 0; i < count; i++) {
        char text[32];
        std::snprintf(text, sizeof text, "%c) %s", 'a' + i, names[i]);
        put_buffer(text, row, column);
        column += 15;
        // Choices start at columns 2, 17, 32, 47 and 62; the next would be 77, so the sixth begins
        // a new row.
        if (column > 70) {
            column = 2;
            row++;
        }
    }
}

void show_menu_help() {
    if (player_hooks.creation_help != nullptr) player_hooks.creation_help();
}

const race_entry& race() { return race_table[player.race_index]; }

// change_stat_permanently writes only max_stats, so this has to follow a batch of changes before
// anything reads effective_stats.
void recompute_effective_stats() {
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        player.current_stats[stat] = player.max_stats[stat];
        update_effective_stat(stat);
    }
}

void show_background() {
    put_buffer("Character Background", 14, 27);
    for (int i = 0; i < BACKGROUND_LINE_COUNT; i++) show_at(player.background_lines[i], 15 + i, 10);
}

int first_row_of_chart(int chart) {
    for (int i = 0; i < BACKGROUND_ROW_COUNT; i++)
        if (background_chart[i].chart == chart) return i;
    return -1;
}

} // namespace

// Breaks the text at blanks into the player's background lines and returns false when some of it
// did not fit. The text must not lie in background_lines itself, which is cleared before the text
// is measured.
bool wrap_background(const char* text) {
    std::memset(player.background_lines, 0, sizeof player.background_lines);
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') length--;
    const char* rest = text;
    const char* end_of_text = text + length;
    for (int line = 0; line < BACKGROUND_LINE_COUNT; line++) {
        while (rest < end_of_text && *rest == ' ') rest++;
        size_t remaining = static_cast<size_t>(end_of_text - rest);
        // One byte of each line is held back for the terminating zero, which the memset above has
        // already put there.
        if (remaining <= BACKGROUND_LINE_SIZE - 1) {
            std::memcpy(player.background_lines[line], rest, remaining);
            return true;
        }
        // The search starts one past the last usable character, so a word that ends exactly at the
        // line's edge is kept whole. Leading blanks are already skipped, so reaching 0 means there
        // is no blank to break at.
        int cut = BACKGROUND_LINE_SIZE - 1;
        while (cut > 0 && rest[cut] != ' ') cut--;
        // a word longer than a line is cut where the line ends
        int end = cut > 0 ? cut : BACKGROUND_LINE_SIZE - 1;
        int kept = end;
        while (kept > 0 && rest[kept - 1] == ' ') kept--;
        std::memcpy(player.background_lines[line], rest, static_cast<size_t>(kept));
        rest += end;
    }
    while (rest < end_of_text && *rest == ' ') rest++;
    return rest == end_of_text;
}

// Moves a maximum stat by amount steps, up or down by its sign; zero changes nothing within the
// limit. Steps are single points up to 18, random jumps above it and single points again near the
// top, so a gain followed by a loss need not restore the old value. From 17, a gain of 2 goes to
// 18 and then adds a random jump.
void change_stat_permanently(int stat, int amount) {
    int value = player.max_stats[stat];
    for (int i = 0; i < amount; i++) {
        if (value < 18)
            value++;
        else if (value < 88)
            value += rng_uniform(15) + 5;
        else if (value < 108)
            value += rng_uniform(6) + 2;
        else if (value < 118)
            value++;
    }
    for (int i = 0; i > amount; i--) {
        if (value > 108)
            value--;
        else if (value > 88)
            value -= rng_uniform(6) + 2;
        else if (value > 18) {
            value -= rng_uniform(15) + 5;
            // A loss from above 18 never skips past it: with a roll of 4, 20 drops to 11 and is
            // put back to 18. Only the next step reaches 17.
            if (value < 18) value = 18;
        } else if (value > 3)
            value--;
    }
    if (value > STAT_MAXIMUM) value = STAT_MAXIMUM;
    player.max_stats[stat] = static_cast<uint8_t>(value);
}

void roll_stats() {
    int dice[18];
    int total;
    do {
        total = 0;
        for (int i = 0; i < 18; i++) {
            // The dice come in threes, with 3, 4 and 5 as the arguments, so each stat below gets
            // one of each kind. The whole set is thrown again unless it totals 43 to 53, which
            // keeps characters near the same overall strength before race adjustments.
            dice[i] = rng_uniform(3 + i % 3);
            total += dice[i];
        }
    } while (total < 43 || total > 53);
    // Dice of 2, 3 and 4 give 5 + 9 = 14.
    for (int stat = 0; stat < STAT_COUNT; stat++)
        player.max_stats[stat] = static_cast<uint8_t>(5 + dice[3 * stat] + dice[3 * stat + 1] + dice[3 * stat + 2]);
    for (int stat = 0; stat < STAT_COUNT; stat++) change_stat_permanently(stat, race().stat_adjustments[stat]);

    player.level = 1;
    recompute_effective_stats();

    // These are assigned, not added, so each reroll starts again from the race's values;
    // apply_class later adds the class's share on top.
    player.search_skill = race().search;
    player.search_frequency = race().search_frequency;
    player.melee_skill = race().melee;
    player.missile_skill = race().missile;
    player.saving_throw = race().saving_throw;
    player.stealth_skill = race().stealth;
    player.hit_die = race().hit_die;
    player.experience_factor = race().experience_factor;
    player.infravision_range = race().infravision;
}

void generate_background() {
    char text[BACKGROUND_LINE_COUNT * BACKGROUND_LINE_SIZE] = {};
    size_t length = 0;
    int social = rng_uniform(4);
    // Each race has its own first chart: race 0 starts at chart 1, race 2 at chart 7. From there
    // next_chart leads on until it is 0, so the table's links must not form a loop.
    int chart = 3 * player.race_index + 1;
    while (chart != 0) {
        int row = first_row_of_chart(chart);
        if (row < 0) break;
        int roll = rng_uniform(100);
        // Takes the first row whose highest_roll reaches the roll. With rows of 25 and 100, a roll
        // of 60 takes the second. This needs a chart's rows to be adjacent and in rising order; a
        // roll above them all stays on the last one.
        while (roll > background_chart[row].highest_roll && row + 1 < BACKGROUND_ROW_COUNT &&
               background_chart[row + 1].chart == chart)
            row++;
        const background_row& entry = background_chart[row];
        size_t phrase_length = std::strlen(entry.phrase);
        // A phrase that would overflow the buffer is left out, but its social bonus and next chart
        // still count.
        if (length + phrase_length < sizeof text) {
            std::memcpy(text + length, entry.phrase, phrase_length + 1);
            length += phrase_length;
        }
        // The table stores the bonus raised by 50: an entry of 65 adds 15, one of 40 takes away
        // 10. The sum may leave the range on the way and is limited to 1 to 100 only at the end.
        social += entry.social_bonus - 50;
        chart = entry.next_chart;
    }
    wrap_background(text);
    if (social < 1) social = 1;
    if (social > 100) social = 100;
    player.social_class = static_cast<int16_t>(social);
}

void roll_body() {
    const race_entry& r = race();
    player.age_years = static_cast<uint16_t>(r.base_age + rng_uniform(r.age_range));
    if (player.is_male) {
        player.height_inches = static_cast<uint16_t>(rng_normal(r.male_height_mean, r.male_height_spread));
        player.weight_pounds = static_cast<uint16_t>(rng_normal(r.male_weight_mean, r.male_weight_spread));
    } else {
        player.height_inches = static_cast<uint16_t>(rng_normal(r.female_height_mean, r.female_height_spread));
        player.weight_pounds = static_cast<uint16_t>(rng_normal(r.female_weight_mean, r.female_weight_spread));
    }
    // Uses the effective dexterity, so roll_stats must have run first.
    player.disarm_skill = static_cast<int16_t>(r.disarm + disarm_adjustment(player.effective_stats[STAT_DEX]));
}

void starting_gold() {
    const uint8_t* s = player.max_stats;
    // Strong characters start poorer, while social class and charisma bring money in. With every
    // stat at 14, social class 50 and a roll of 10, it is 10 + 525 + 300 - 350 + 70 = 555, or 605
    // for a female. High stats can push the sum below zero, hence the floor of 80.
    int gold = rng_uniform(25) + 525 + 6 * player.social_class -
               5 * (s[STAT_STR] + s[STAT_INT] + s[STAT_WIS] + s[STAT_DEX] + s[STAT_CON]) + 5 * s[STAT_CHR];
    if (!player.is_male) gold += 50;
    if (gold < 80) gold = 80;
    player.gold = gold;
}

void race_menu() {
    clear_from_row(20);
    put_buffer("Choose a race (? for Help):", 20, 2);
    const char* names[RACE_COUNT];
    for (int i = 0; i < RACE_COUNT; i++) names[i] = race_table[i].name;
    show_choices(names, RACE_COUNT);
    for (;;) {
        // Placed again on every pass, since the help or the bell may have left the cursor
        // elsewhere.
        place_cursor(20, 30);
        int key = read_key();
        if (key >= 'a' && key < 'a' + RACE_COUNT) {
            player.race_index = static_cast<uint8_t>(key - 'a');
            put_buffer(race_table[player.race_index].name, 3, 15);
            return;
        }
        if (key == '?')
            show_menu_help();
        else
            ring_bell();
    }
}

void choose_sex() {
    clear_from_row(20);
    put_buffer("Choose a sex (? for Help):", 20, 2);
    put_buffer("m) Male       f) Female", 21, 2);
    for (;;) {
        place_cursor(20, 29);
        int key = read_key();
        if (key == 'm' || key == 'M') {
            player.is_male = 1;
            put_buffer("Male", 4, 15);
            return;
        }
        if (key == 'f' || key == 'F') {
            player.is_male = 0;
            put_buffer("Female", 4, 15);
            return;
        }
        if (key == '?')
            show_menu_help();
        else
            ring_bell();
    }
}

namespace {

// Adds the chosen class to the race's values already in the record. It must run once per
// character, after the last roll_stats, because a second run would add everything again.
void apply_class() {
    const class_entry& c = class_table[player.class_index];
    for (int stat = 0; stat < STAT_COUNT; stat++) change_stat_permanently(stat, c.stat_adjustments[stat]);
    recompute_effective_stats();

    // Read after the recompute, so the bonuses below reflect the class's stat adjustments as well
    // as the race's.
    const uint8_t str = player.effective_stats[STAT_STR];
    const uint8_t dex = player.effective_stats[STAT_DEX];
    player.to_damage_bonus = player.shown_to_damage = static_cast<int16_t>(damage_adjustment(str));
    player.to_hit_bonus = player.shown_to_hit = static_cast<int16_t>(to_hit_adjustment(dex, str));
    player.armour_bonus = player.shown_armour_bonus = player.shown_total_armour =
        static_cast<int16_t>(armour_adjustment(dex));
    player.base_armour = 0;

    player.hit_die = static_cast<uint8_t>(player.hit_die + c.hit_die);
    player.max_hit_points = player.current_hit_points =
        static_cast<int16_t>(player.hit_die + hit_point_adjustment(player.effective_stats[STAT_CON]));
    player.hit_point_fraction = 0;

    // the hit points of all forty levels are rolled now, and rerolled until the total
    // lies in a band that keeps every character between very poor and very lucky
    const int die = player.hit_die;
    player.level_hit_points[0] = static_cast<uint16_t>(die);
    // Entry i holds the running total up to level i + 1, without the constitution adjustment, and
    // entry 0 is the full die and stays fixed. For a die of 10 the last entry must lie between 175
    // and 265, or all later levels are rolled again.
    do {
        for (int i = 1; i < MAX_PLAYER_LEVEL; i++)
            player.level_hit_points[i] = static_cast<uint16_t>(player.level_hit_points[i - 1] + rng_uniform(die));
    } while (player.level_hit_points[MAX_PLAYER_LEVEL - 1] < 15 * die + 25 ||
             player.level_hit_points[MAX_PLAYER_LEVEL - 1] > 25 * die + 15);

    player.missile_skill = static_cast<int16_t>(player.missile_skill + c.missile);
    player.search_skill = static_cast<int16_t>(player.search_skill + c.search);
    player.search_frequency = static_cast<int16_t>(player.search_frequency + c.search_frequency);
    player.stealth_skill = static_cast<int16_t>(player.stealth_skill + c.stealth);
    // The sum is stored in a byte, so the race and class factors together must not exceed 255.
    player.experience_factor = static_cast<uint8_t>(player.experience_factor + c.experience_factor);
    player.melee_skill = static_cast<int16_t>(player.melee_skill + c.melee);
    player.disarm_skill = static_cast<int16_t>(player.disarm_skill + c.disarm);
    player.saving_throw = static_cast<int16_t>(player.saving_throw + c.saving_throw);
}

} // namespace

void choose_class() {
    clear_from_row(20);
    put_buffer("Choose a class (? for Help):", 20, 2);
    int offered[CLASS_COUNT];
    const char* names[CLASS_COUNT];
    int count = 0;
    for (int i = 0; i < CLASS_COUNT; i++) {
        // Bit i of the mask allows class i. The letters run without gaps, so offered maps them
        // back: if bits 0, 2 and 5 are set, the menu shows a to c, and c picks class 5.
        if (race().allowed_classes & (1u << i)) {
            offered[count] = i;
            names[count] = class_table[i].name;
            count++;
        }
    }
    show_choices(names, count);
    for (;;) {
        place_cursor(20, 31);
        int key = read_key();
        if (key >= 'a' && key < 'a' + count) {
            player.class_index = static_cast<uint8_t>(offered[key - 'a']);
            break;
        }
        if (key == '?')
            show_menu_help();
        else
            ring_bell();
    }
    clear_from_row(20);
    put_buffer(class_table[player.class_index].name, 5, 15);
    apply_class();
}

void run_character_creation() {
    show_character_labels();
    race_menu();
    choose_sex();
    // Race and sex stay as chosen; only the rolls are repeated. Any key but space and escape rings
    // the bell and keeps the current roll.
    for (;;) {
        roll_stats();
        generate_background();
        roll_body();
        show_background();
        show_character_body();
        show_character_stats();

        clear_from_row(20);
        put_buffer("Hit space to reroll or ESC to accept characteristics: ", 20, 2);
        int key;
        for (;;) {
            place_cursor(20, 56);
            key = read_key();
            if (key == ' ' || key == KEY_CODE_ESCAPE) break;
            ring_bell();
        }
        if (key == KEY_CODE_ESCAPE) break;
    }
    choose_class();
    // Has to follow choose_class, since the class changes the max_stats that the gold is worked
    // out from.
    starting_gold();
    show_character_stats();
    show_character_progress();
    show_character_abilities();
    enter_name();
    wait_or_quit();
}
