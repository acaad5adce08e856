/*
 * Carries out the wizard's commands by writing straight into the shared player, dungeon and
 * turn_state records. The character editor is a chain of steps in a fixed order: an accepted
 * answer is stored at once, and an escape is passed up as false, which stops the steps after it
 * but undoes nothing. The other commands act in one go. The level jump only sets the new depth and
 * a flag, and leaves the change itself to the turn loop.
 */
#include "game/wizard_commands.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/command_state.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "items/item_creation.h"
#include "magic/item_effects.h"
#include "magic/player_effects.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "player/experience.h"
#include "player/player_stats.h"
#include "player/status_display.h"

namespace {

// A counter at 0 or 1 is left alone, so an effect the player does not have is not started: 40
// becomes 1, 0 stays 0.
void leave_one_turn(int16_t& counter) {
    if (counter > 1) counter = 1;
}

// --- the character editor ---------------------------------------------------------------

enum class edit_answer { escaped, kept, accepted };

// Asks with the prompt and reads the answer right after it: accepted, with the number, when
// the answer holds one within the bounds; kept when it is empty or out of bounds.
edit_answer ask_edit(const char* prompt, int length, int32_t lowest, int32_t highest, int32_t& number) {
    char text[16];
    if (!ask_text(prompt, static_cast<int>(std::strlen(prompt)), text, length)) return edit_answer::escaped;
    if (text[0] == 0) return edit_answer::kept;
    // The number is written even when it turns out to be out of bounds, so a caller may use it
    // only on accepted.
    number = typed_number(text);
    return number >= lowest && number <= highest ? edit_answer::accepted : edit_answer::kept;
}

// The rows are asked in this order. The bounds in the prompts are plain text: the check uses
// STAT_MINIMUM and STAT_MAXIMUM, so the two must be changed together.
struct stat_step {
    int stat;
    const char* prompt;
};
// stat      prompt
constexpr stat_step stat_steps[] = {
    {STAT_STR, "(3 - 118) Strength     = "},
    {STAT_INT, "(3 - 118) Intelligence = "},
    {STAT_WIS, "(3 - 118) Wisdom       = "},
    {STAT_DEX, "(3 - 118) Dexterity    = "},
    {STAT_CON, "(3 - 118) Constitution = "},
    {STAT_CHR, "(3 - 118) Charisma     = "},
};

// The member pointer lets one loop edit six different fields. Each prompt is a printf format that
// must hold exactly one %d, for the field's present value.
struct skill_step {
    const char* prompt; // with the current value
    int16_t player_record::*skill;
    int lowest, highest;
};
// prompt                                   skill                             lowest highest
constexpr skill_step skill_steps[] = {
    {"Current=%d  (0-200) Searching = ",     &player_record::search_skill,     0,     200},
    {"Current=%d  (-1-18) Stealth = ",       &player_record::stealth_skill,    -1,    18},
    {"Current=%d  (0-200) Disarming = ",     &player_record::disarm_skill,     0,     200},
    {"Current=%d  (0-100) Save = ",          &player_record::saving_throw,     0,     100},
    {"Current=%d  (0-200) Base to hit = ",   &player_record::melee_skill,      0,     200},
    {"Current=%d  (0-200) Bows/Throwing = ", &player_record::missile_skill,    0,     200},
};

// Steps 1..6: the permanent value of each stat, and the current one brought up or down to it
// (a current value above the permanent one is no stat a save could hold).
bool edit_stats() {
    for (const stat_step& step : stat_steps) {
        int32_t value = 0;
        const edit_answer answer = ask_edit(step.prompt, 3, STAT_MINIMUM, STAT_MAXIMUM, value);
        if (answer == edit_answer::escaped) return false;
        if (answer == edit_answer::kept) continue;
        player.max_stats[step.stat] = static_cast<uint8_t>(value);
        player.current_stats[step.stat] = static_cast<uint8_t>(value);
        update_effective_stat(step.stat);
        show_stat(step.stat);
    }
    return true;
}

// Steps 7..9: hit points, mana and gold.
bool edit_points_and_gold() {
    int32_t value = 0;
    // Five characters allow 99999, but the bound of INT16_MAX turns that down, so the cast below
    // cannot overflow. The lower bound of 1 keeps the character from being left with no hit
    // points.
    edit_answer answer = ask_edit("(1 - 32767) Hit points = ", 5, 1, INT16_MAX, value);
    if (answer == edit_answer::escaped) return false;
    if (answer == edit_answer::accepted) {
        player.max_hit_points = player.current_hit_points = static_cast<int16_t>(value);
        // The leftover part of a point is dropped, so the total is exactly the number typed.
        player.hit_point_fraction = 0;
        show_max_hit_points();
        show_hit_points();
    }
    answer = ask_edit("(0 - 32767) Mana       = ", 5, 0, INT16_MAX, value);
    if (answer == edit_answer::escaped) return false;
    if (answer == edit_answer::accepted) {
        player.max_mana = player.current_mana = static_cast<int16_t>(value);
        player.mana_fraction = 0;
        show_mana();
    }
    char prompt[48];
    std::snprintf(prompt, sizeof prompt, "Current=%ld  Gold = ", static_cast<long>(player.gold));
    // Seven characters hold at most 9999999, so the length is the real limit here and INT32_MAX is
    // never reached.
    answer = ask_edit(prompt, 7, 0, INT32_MAX, value);
    if (answer == edit_answer::escaped) return false;
    if (answer == edit_answer::accepted) {
        player.gold = value;
        show_gold();
    }
    return true;
}

// Steps 10..16: the skills and the body weight.
bool edit_skills_and_weight() {
    char prompt[48];
    int32_t value = 0;
    for (const skill_step& step : skill_steps) {
        std::snprintf(prompt, sizeof prompt, step.prompt, player.*step.skill);
        const edit_answer answer = ask_edit(prompt, 3, step.lowest, step.highest, value);
        if (answer == edit_answer::escaped) return false;
        if (answer == edit_answer::accepted) player.*step.skill = static_cast<int16_t>(value);
    }
    std::snprintf(prompt, sizeof prompt, "Current=%d  Weight = ", player.weight_pounds);
    const edit_answer answer = ask_edit(prompt, 3, 0, UINT16_MAX, value);
    if (answer == edit_answer::escaped) return false;
    if (answer == edit_answer::accepted) player.weight_pounds = static_cast<uint16_t>(value);
    return true;
}

// "+" a step faster, "-" a step slower, asked again until another key.
void edit_speed() {
    int key = 0;
    while (ask_command_key("Alter speed? (+/-)", key)) {
        if (key == '+') {
            // The speed value runs the other way from the key: a lower one is faster.
            adjust_player_speed(-1);
        } else if (key == '-') {
            adjust_player_speed(1);
        } else {
            return;
        }
        show_speed();
    }
}

} // namespace

void cure_everything() {
    lift_curses();
    cure_blind();
    cure_confused();
    cure_poisoned();
    cure_fear();
    constexpr int restore_order[] = {STAT_STR, STAT_INT, STAT_WIS, STAT_CON, STAT_DEX, STAT_CHR};
    for (int stat : restore_order) restore_stat(stat);
    leave_one_turn(player.slow_turns);
    leave_one_turn(player.hallucination_turns);
}

void go_to_level() {
    int target = 0;
    // A waiting count answers the question, so no prompt is shown. The two ways treat large
    // numbers differently: a count of 150 gives level 0, while 150 typed at the prompt gives 99.
    if (command_state.repeat_count > 0) {
        const int count = take_repeat_count();
        target = count <= 99 ? count : 0;
    } else {
        char text[11];
        if (!ask_text("Go to which level (0-99) ? ", 27, text, 10)) return;
        const int32_t typed = typed_number(text);
        if (typed < 0) {
            clear_line_from(0, 0);
            return;
        }
        target = typed > 99 ? 99 : typed;
    }
    dungeon.level = static_cast<int16_t>(target);
    turn_state.level_done = 1;
}

void edit_character() {
    // The && chain stops at the first part that returns false, so an escape skips every later
    // step, the speed too.
    if (edit_stats() && edit_points_and_gold() && edit_skills_and_weight()) edit_speed();
    clear_line_from(0, 0);
}

void create_items_nearby() {
    const int count = take_repeat_count();
    scatter_items_near(dungeon.player_row, dungeon.player_col, count > 0 ? count : 1);
    draw_map();
}

void toggle_level_light() {
    // Read once, before the loop: the loop changes the player's own cell as well, and a fresh look
    // at it halfway would switch from darkening to lighting.
    const bool standing_in_light = dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags & CELL_LIT;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            // Only open cells start the spread, so rock with no open cell beside it keeps its
            // flags.
            if (dungeon.map[y][x].floor_type > MAX_ITEM_FLOOR) continue;
            // the open cell and the eight around it, its walls among them
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (!inside_level(ny, nx)) continue;
                    // A cell next to several open ones comes up more than once, up to nine times;
                    // setting or clearing a bit again does no harm, whereas flipping it would.
                    uint8_t& flags = dungeon.map[ny][nx].cell_flags;
                    if (standing_in_light)
                        flags &= static_cast<uint8_t>(~(CELL_LIT | CELL_REMEMBERED));
                    else
                        flags |= CELL_LIT;
                }
        }
    draw_map();
}

void raise_experience() {
    const int count = take_repeat_count();
    // Without a count the value doubles, 20 to 40; 0 is handled apart because doubling would leave
    // it at 0.
    if (count > 0) {
        player.experience = count;
    } else if (player.experience == 0) {
        player.experience = 1;
    } else {
        // check_experience caps it; doubled here, it must not wrap first
        player.experience = player.experience > MAX_EXPERIENCE / 2 ? MAX_EXPERIENCE : player.experience * 2;
    }
    check_experience();
}

void summon_next_to_player() {
    int row = dungeon.player_row;
    int column = dungeon.player_col;
    summon_near(row, column, true);
    process_monsters(false); // what the player sees of it
}
