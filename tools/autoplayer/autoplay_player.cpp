#include "autoplay_player.h"

#include <string>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "data/class_table.h"
#include "data/race_table.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "judgement.h"
#include "key_plan.h"
#include "level_memory.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/character_state.h"
#include "play_commands.h"
#include "shopping.h"
#include "stores/store_stock.h"

namespace {

constexpr int ESCAPE = KEY_CODE_ESCAPE;
constexpr const char* CHARACTER_NAME = "Auto";

// Rerolls of the stats are stopped here even when the class's own stat stays low.
constexpr int MOST_REROLLS = 25;
// Keys read without a game turn passing: at the first mark the player takes a turn (or
// escapes a prompt it cannot read), at the second it gives the game up.
constexpr int KEYS_BEFORE_NUDGE = 600;
constexpr int KEYS_BEFORE_GIVING_UP = 5000;
// Commands decided in one game turn (free ones, like running into a wall) before a search
// makes the turn pass.
constexpr int DECISIONS_IN_A_TURN = 8;

const autoplay_settings& settings = autoplay_settings_in_use();
autoplay_notes& notes = autoplay_notes_to_write();

std::string rows[SCREEN_ROWS];
std::string screen;

int rerolls;
int last_depth;
int32_t last_gold;
bool gold_seen;
int32_t last_progress_turn;
int32_t last_max_experience;
int last_deepest;
int32_t last_turn_seen;
int keys_without_a_turn;
int32_t decision_turn;
int decisions_this_turn;
bool quitting;

bool row_has(int row, const char* text) { return rows[row].find(text) != std::string::npos; }
bool row_starts(int row, const char* text) { return rows[row].rfind(text, 0) == 0; }

void read_screen() {
    screen.clear();
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        rows[row] = headless_presented_row(row);
        screen += rows[row];
        screen += '\n';
    }
}

// --- what the player notes as it goes ----------------------------------------------------

void note_monsters_met() {
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i)
        if (monster_pool.records[i].visible && monster_pool.records[i].kind < MONSTER_KIND_COUNT) notes.met[monster_pool.records[i].kind] = true;
}

void note_progress() {
    if (player.max_experience > last_max_experience || player.deepest_level > last_deepest) {
        last_max_experience = player.max_experience;
        last_deepest = player.deepest_level;
        last_progress_turn = turn_state.game_turn;
    }
    const int32_t without = turn_state.game_turn - last_progress_turn;
    if (without > notes.longest_without_progress) {
        notes.longest_without_progress = without;
        if (without >= STUCK_TURNS) notes.stuck_depth = dungeon.level;
    }
}

bool shop_screen_shown() { return row_starts(20, "You may:"); }

void note_gold() {
    if (!gold_seen) {
        last_gold = player.gold;
        gold_seen = true;
        return;
    }
    const int32_t change = player.gold - last_gold;
    last_gold = player.gold;
    if (change == 0) return;
    if (shop_screen_shown()) {
        (change < 0 ? notes.gold_spent : notes.gold_sold) += change < 0 ? -change : change;
    } else {
        (change > 0 ? notes.gold_found : notes.gold_lost) += change > 0 ? change : -change;
    }
}

void observe() {
    commands_read_message(rows[0]);
    if (turn_state.game_turn != last_turn_seen) {
        last_turn_seen = turn_state.game_turn;
        keys_without_a_turn = 0;
    } else {
        ++keys_without_a_turn;
    }
    if (!character.exists) return;
    if (turn_state.game_turn > notes.turns) notes.turns = turn_state.game_turn;
    if (dungeon.level != last_depth) {
        forget_level();
        drop_plan();
        last_depth = dungeon.level;
        commands_enter_level();
    }
    note_gold();
    note_progress();
    note_surroundings();
    note_monsters_met();
}

// --- the screens before and after play ----------------------------------------------------

int prime_stat() {
    switch (settings.class_index) {
    case CLASS_MAGE: return STAT_INT;
    case CLASS_PRIEST: return STAT_WIS;
    case CLASS_ROGUE:
    case CLASS_RANGER: return STAT_DEX;
    default: return STAT_STR;
    }
}

int reroll_key() {
    if (rerolls < MOST_REROLLS && player.max_stats[prime_stat()] < 16) {
        ++rerolls;
        return ' ';
    }
    return ESCAPE;
}

int class_letter() {
    int letter = 'a';
    for (int c = 0; c < CLASS_COUNT; ++c) {
        if ((race_table[player.race_index].allowed_classes & (1u << c)) == 0) continue;
        if (c == settings.class_index) return letter;
        ++letter;
    }
    return 'a';
}

int yes_or_no(const std::string& question) {
    if (question.find("really want to quit") != std::string::npos) return quitting ? 'y' : 'n';
    if (question.find("Drop all") != std::string::npos) return 'y';
    return 'n';
}

bool at_command_prompt() {
    if (!character.exists || !inside_level(dungeon.player_row, dungeon.player_col) || !on_panel(dungeon.player_row, dungeon.player_col)) return false;
    return headless_cursor_row == panel_screen_row(dungeon.player_row) && headless_cursor_col == panel_screen_col(dungeon.player_col);
}

int quit_key(autoplay_stop why) {
    quitting = true;
    notes.stop = why;
    return 'Q';
}


// For the trace: the whole level, as the player knows it and (in lower case, or ':' for floor)
// what it has not seen.
void trace_level(std::FILE* out) {
    for (int y = 0; y < dungeon.level_height; ++y) {
        std::string line;
        for (int x = 0; x < dungeon.level_width; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            const uint8_t tval = item_tval_at(y, x);
            char c;
            if (y == dungeon.player_row && x == dungeon.player_col) c = '@';
            else if (cell_known(y, x)) {
                switch (view_of(y, x)) {
                case cell_view::wall: c = tval == TV_SECRET_DOOR ? 'S' : '#'; break;
                case cell_view::closed_door: c = '+'; break;
                case cell_view::stuck_door: c = 'X'; break;
                case cell_view::rubble: c = '%'; break;
                case cell_view::trap: c = '^'; break;
                case cell_view::down_stairs: c = '>'; break;
                case cell_view::up_stairs: c = '<'; break;
                default: c = cell.item_slot && tval < TV_GOLD ? '&' : tval == TV_GOLD ? '$' : '.';
                }
            } else if (is_passable_floor(cell.floor_type)) {
                c = tval == TV_DOWN_STAIR ? 'd' : tval == TV_UP_STAIR ? 'u' : ':';
            } else if (tval == TV_SECRET_DOOR) c = 's';
            else if (tval == TV_CLOSED_DOOR) c = 'c';
            else if (tval == TV_RUBBLE) c = 'r';
            else c = ' ';
            line += c;
        }
        std::fprintf(out, "%s\n", line.c_str());
    }
}

int command_key() {
    if (turn_state.game_turn >= settings.turn_limit) return quit_key(autoplay_stop::turn_limit);
    if (dungeon.level >= settings.depth_limit) return quit_key(autoplay_stop::depth_limit);
    if (turn_state.game_turn == decision_turn) {
        ++decisions_this_turn;
    } else {
        decision_turn = turn_state.game_turn;
        decisions_this_turn = 0;
    }
    // free commands over and over: let a turn pass instead
    if (decisions_this_turn > DECISIONS_IN_A_TURN || keys_without_a_turn > KEYS_BEFORE_NUDGE) return 's';
    note_position(turn_state.game_turn);
    const char* reason_before = command_reason();
    const int key = dungeon.level == 0 ? town_command() : dungeon_command(rows[0]);
    const std::string reason = command_reason();
    if (settings.trace != nullptr && (reason != reason_before || turn_state.game_turn % 3000 == 0) &&
        (reason == "search" || reason == "sealed")) {
        trace_level(settings.trace);
        if (reason == "sealed") staircase_within_walking_reach(settings.trace);
    }
    if (settings.trace != nullptr)
        std::fprintf(settings.trace, "turn %d depth %d hp %d/%d key %d '%c' %s at %d,%d\n%s\n", turn_state.game_turn,
                     dungeon.level, player.current_hit_points, player.max_hit_points, key,
                     key >= 32 && key < 127 ? key : '?', reason.c_str(), dungeon.player_row, dungeon.player_col, screen.c_str());
    return key;
}

int choose_key() {
    if (keys_without_a_turn > KEYS_BEFORE_GIVING_UP) {
        notes.stop = autoplay_stop::stalled;
        return PLATFORM_END_OF_INPUT;
    }
    if (message_line_state.at_more_prompt) return ' ';
    const int planned = next_planned_key(screen);
    if (planned >= 0) return planned;
    if (row_has(23, "[Press any key to continue, or Q to exit.]")) return ' ';
    if (screen.find("[Press any key to continue.]") != std::string::npos) return ESCAPE;
    if (row_starts(22, "Character record?") || row_has(23, "Type ESC to skip the inventory")) return ESCAPE;
    if (row_has(20, "Choose a race")) return 'a' + settings.race;
    if (row_has(20, "Choose a sex")) return 'm';
    if (row_has(20, "Hit space to reroll")) return reroll_key();
    if (row_has(20, "Choose a class")) return class_letter();
    if (row_has(21, "Enter your player's name")) {
        plan_text(std::string(CHARACTER_NAME).substr(1), "Enter your player's name");
        plan_key('\r', "Enter your player's name");
        return CHARACTER_NAME[0];
    }
    if (row_has(0, "[y/n]")) return yes_or_no(rows[0]);
    if (shop_screen_shown()) {
        const int s = shop_on_screen(rows[3]);
        return s >= 0 ? shop_screen_key(s, rows[0], rows[1]) : ESCAPE;
    }
    if (at_command_prompt()) return command_key();
    return ESCAPE; // a prompt the player did not ask for
}

} // namespace

void autoplay_start(const autoplay_settings& chosen) {
    start_autoplay_notes(chosen);
    reset_level_memory();
    reset_shopping();
    drop_plan();
    rerolls = 0;
    last_depth = -1;
    last_gold = 0;
    gold_seen = false;
    last_progress_turn = 0;
    last_max_experience = 0;
    last_deepest = 0;
    last_turn_seen = -2;
    keys_without_a_turn = 0;
    decision_turn = -2;
    decisions_this_turn = 0;
    quitting = false;
    reset_commands();
}

int autoplay_next_key() {
    ++notes.keys;
    read_screen();
    observe();
    const int key = choose_key();
    if (settings.trace != nullptr && !at_command_prompt())
        std::fprintf(settings.trace, "   key %d on: %s\n", key, rows[0].c_str());
    return key;
}

void autoplay_after_turn() {
    if (!character.exists) return;
    notes.turns = turn_state.game_turn;
    note_surroundings();
    note_monsters_met();
}
