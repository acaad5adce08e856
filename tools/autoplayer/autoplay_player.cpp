/*
 * Answers the game one key at a time. Each call of autoplay_next_key copies the screen, brings the
 * notes and the player's knowledge up to date from it, and then picks a key from the first prompt
 * or state that matches. Only at the command prompt does it ask for a town or dungeon command;
 * elsewhere it follows planned keys or answers the screen. All state is in variables of this
 * namespace and in the modules it resets, so autoplay_start has to run before the first key of
 * each game.
 */
#include "autoplay_player.h"

#include <string>

#include "data/race_table.h"
#include "judgement.h"
#include "key_plan.h"
#include "level_memory.h"
#include "monster_watch.h"
#include "play_commands.h"
#include "report_bookkeeping.h"
#include "shopping.h"
#include "what_the_player_knows.h"

namespace {

constexpr int ESCAPE = ESCAPE_KEY;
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

// start_autoplay_notes assigns into the same objects, so these references stay good from one game
// to the next.
const autoplay_settings& settings = autoplay_settings_in_use();
autoplay_notes& notes = autoplay_notes_to_write();

std::string rows[SCREEN_ROW_COUNT];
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
// A search from the end limited to position 0 can match only at the start of the row, which makes
// this a prefix test.
bool row_starts(int row, const char* text) { return rows[row].rfind(text, 0) == 0; }

// The newline after each row keeps a search of the whole screen from matching text that runs over
// from one row to the next.
void read_screen() {
    screen.clear();
    for (int row = 0; row < SCREEN_ROW_COUNT; ++row) {
        rows[row] = shown_row(row);
        screen += rows[row];
        screen += '\n';
    }
}

// --- what the player notes as it goes ----------------------------------------------------

void note_monsters_met() {
    monster_shown shown[128];
    const int count = monsters_shown(shown, 128);
    for (int n = 0; n < count; ++n) notes.met[shown[n].kind] = true;
}

// Either a new depth or more experience restarts the count. With the last progress at turn 2000,
// turn 7500 gives a stretch of 5500; if that is the longest so far it also passes STUCK_TURNS, and
// the present depth becomes the stuck depth.
void note_progress(const self_known& me) {
    if (me.max_experience > last_max_experience || me.deepest > last_deepest) {
        last_max_experience = me.max_experience;
        last_deepest = me.deepest;
        last_progress_turn = me.turn;
    }
    const int32_t without = me.turn - last_progress_turn;
    notes.without_progress_at_end = without;
    if (without > notes.longest_without_progress) {
        notes.longest_without_progress = without;
        if (without >= STUCK_TURNS) notes.stuck_depth = me.depth;
    }
}

bool shop_screen_shown() { return row_starts(20, "You may:"); }

// The first sight of the purse only sets the mark to measure from, so starting gold is not counted
// as found. After that the screen decides the meaning: a fall from 120 to 95 adds 25 to the gold
// spent when a shop is shown, and to the gold lost otherwise.
void note_gold(int32_t gold) {
    if (!gold_seen) {
        last_gold = gold;
        gold_seen = true;
        return;
    }
    const int32_t change = gold - last_gold;
    last_gold = gold;
    if (change == 0) return;
    if (shop_screen_shown()) {
        (change < 0 ? notes.gold_spent : notes.gold_sold) += change < 0 ? -change : change;
    } else {
        (change > 0 ? notes.gold_found : notes.gold_lost) += change > 0 ? change : -change;
    }
}

// Needs the rows read_screen has just filled. Keys without a turn are counted before the check for
// a character, so the limit on them also holds on the screens of character creation.
void observe() {
    commands_read_message(rows[0]);
    const self_known me = self();
    if (me.turn != last_turn_seen) {
        last_turn_seen = me.turn;
        keys_without_a_turn = 0;
    } else {
        ++keys_without_a_turn;
    }
    if (!me.exists) return;
    if (me.turn > notes.turns) notes.turns = me.turn;
    // The old level's map, watches and planned keys have to go before the surroundings and
    // monsters are noted below, or the new level would be mixed with the old.
    if (me.depth != last_depth) {
        forget_level();
        watch_new_level();
        drop_plan();
        last_depth = me.depth;
        commands_enter_level();
    }
    note_gold(me.gold);
    note_progress(me);
    note_surroundings();
    watch_monsters();
    note_monsters_met();
}

// --- the screens before and after play ----------------------------------------------------

int prime_stat() {
    switch (settings.class_index) {
    case CLASS_MAGE: return ABILITY_INT;
    case CLASS_PRIEST: return ABILITY_WIS;
    case CLASS_ROGUE:
    case CLASS_RANGER: return ABILITY_DEX;
    default: return ABILITY_STR;
    }
}

// Space asks for another roll and escape accepts this one: a prime stat of 14 is rolled again, 16
// is kept, and after 25 rerolls whatever stands is kept.
int reroll_key() {
    if (rerolls < MOST_REROLLS && self().max_stats[prime_stat()] < 16) {
        ++rerolls;
        return ' ';
    }
    return ESCAPE;
}

// Letters are counted over the classes the race allows, not over the rows of the table: if bits 0,
// 2 and 3 are set, class 2 is 'b'. A class the race does not allow falls through to 'a'.
int class_letter() {
    int letter = 'a';
    for (int c = 0; c < CLASS_COUNT; ++c) {
        if ((race_table[settings.race].allowed_classes & (1u << c)) == 0) continue;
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

// The flag has to be set before 'Q' goes out, because yes_or_no confirms quitting only when it
// finds it set.
int quit_key(autoplay_stop why) {
    quitting = true;
    notes.stop = why;
    return 'Q';
}


int command_key() {
    const self_known me = self();
    if (me.turn >= settings.turn_limit) return quit_key(autoplay_stop::turn_limit);
    if (me.depth >= settings.depth_limit) return quit_key(autoplay_stop::depth_limit);
    // The first decision in a turn sets the count to 0 and each further one adds 1, so the tenth
    // on the same turn brings it to 9, over the limit of 8, and gives 's' instead of a command.
    if (me.turn == decision_turn) {
        ++decisions_this_turn;
    } else {
        decision_turn = me.turn;
        decisions_this_turn = 0;
    }
    // free commands over and over: let a turn pass instead
    if (decisions_this_turn > DECISIONS_IN_A_TURN || keys_without_a_turn > KEYS_BEFORE_NUDGE) return 's';
    note_position(me.turn);
    look_at_the_map();
    // Kept to see whether the reason changes, so that a run of searches does not trace the level
    // at every step.
    const char* reason_before = command_reason();
    const int key = me.depth == 0 ? town_command() : dungeon_command(rows[0]);
    const std::string reason = command_reason();
    // the trace is for the one who reads it, not the player: the level as it really is
    if (settings.trace != nullptr && (reason != reason_before || me.turn % 3000 == 0) &&
        (reason == "search" || reason == "sealed")) {
        trace_level(settings.trace);
        if (reason == "sealed") staircase_within_walking_reach(settings.trace);
    }
    if (settings.trace != nullptr)
        std::fprintf(settings.trace, "turn %d depth %d hp %d/%d key %d '%c' %s at %d,%d food %d mana %d\n%s\n", me.turn,
                     me.depth, me.hp, me.max_hp, key, key >= 32 && key < 127 ? key : '?', reason.c_str(), me.row, me.col,
                     food_in_pack(), magic().mana, screen.c_str());
    return key;
}

// The order of the tests matters. Giving up comes first so that no prompt or plan can hold the
// game for ever, and a message waiting for a key is cleared before the plan, so that it does not
// swallow a planned key.
int choose_key() {
    if (keys_without_a_turn > KEYS_BEFORE_GIVING_UP) {
        notes.stop = autoplay_stop::stalled;
        return END_OF_INPUT_KEY;
    }
    if (more_prompt_shown()) return ' ';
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
        // Only one key can be returned at a time, so 'A' goes out now and "uto" and the return key
        // are planned for the next calls.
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
    reset_what_the_player_knows();
    reset_monster_watch();
    reset_level_memory();
    reset_shopping();
    drop_plan();
    rerolls = 0;
    // No level has depth -1, so the first look at a character counts as entering a level, even in
    // the town at depth 0.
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
    // command_key writes its own, fuller trace, so only keys given away from the command prompt
    // are written here.
    if (settings.trace != nullptr && !at_command_prompt())
        std::fprintf(settings.trace, "   key %d on: %s\n", key, rows[0].c_str());
    return key;
}

// Gold and progress are not touched here; observe brings them up to date at the next key, after
// the rows that tell a shop from the dungeon have been read again.
void autoplay_after_turn() {
    const self_known me = self();
    if (!me.exists) return;
    notes.turns = me.turn;
    note_surroundings();
    watch_monsters();
    note_monsters_met();
}
