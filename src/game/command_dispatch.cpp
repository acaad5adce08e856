/*
 * Turns key presses into game actions in two steps: read_command gathers a key with an optional
 * repeat count, and dispatch_command looks the key up in command_table and runs its handler. The
 * table is written in rogue-like keys, so read_command translates original keys before it consults
 * the table. A row's flags decide whether a count is accepted, whether wizard mode is needed and
 * whether the command is free. The two steps share command_state, which takes the count and
 * no_time_taken, while last_command_key lets a handler see which command came before it.
 */
#include "game/command_dispatch.h"

#include <cstdio>
#include <cstring>

#include "actions/bashing.h"
#include "actions/devices.h"
#include "actions/disarming.h"
#include "actions/doors.h"
#include "actions/lamp.h"
#include "actions/locate.h"
#include "actions/looking.h"
#include "actions/movement.h"
#include "actions/running.h"
#include "actions/scrolls.h"
#include "actions/searching.h"
#include "actions/spell_casting.h"
#include "actions/stairs.h"
#include "actions/throwing.h"
#include "actions/tunnelling.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "console/shell_escape.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "game/configuration.h"
#include "game/key_translation.h"
#include "game/options_screen.h"
#include "game/shut_down.h"
#include "game/turn_loop.h"
#include "game/wizard_commands.h"
#include "game/wizard_items.h"
#include "game/wizard_mode.h"
#include "persist/help_file.h"
#include "persist/identify_symbol.h"
#include "persist/save_file.h"
#include "persist/score_file.h"
#include "magic/area_effects.h"
#include "magic/food.h"
#include "magic/item_effects.h"
#include "magic/monsters_in_view.h"
#include "magic/player_teleport.h"
#include "magic/potions.h"
#include "player/activity.h"
#include "player/character_screen.h"
#include "player/character_state.h"
#include "player/inventory_commands.h"
#include "player/spell_learning.h"
#include "player/status_display.h"

// Written at the end of dispatch_command, so while a handler runs it still holds the previous
// command. A "-" is remembered as the move key or space it was turned into.
int last_command_key = ' ';

// After a reset the next ^P without a count shows one message, since a space is not a preceding
// ^P.
void reset_command_dispatch_state() { last_command_key = ' '; }

namespace {

constexpr int ESCAPE = KEY_CODE_ESCAPE;
// Backspace is ASCII 8 and delete is 127; the count prompt takes either as a rub-out.
constexpr int BACKSPACE = 8;
constexpr int DELETE = 127;

void show_count(int count) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    // The old number is cleared first, as a shorter one would leave digits behind: 12 rubbed out
    // to 1 would still read 12. Column 14 leaves one blank after the 13 characters of "Repeat
    // count:".
    clear_line_from(0, 14);
    put_buffer(text, 0, 14);
}

// The count typed after "#" (original keys) or a digit (rogue-like keys); returns the key
// that ended it, or the command key asked for after a space.
int read_repeat_count(int first_key, int& count) {
    show_at("Repeat count:", 0, 0);
    // A "#" is no digit, so the count starts at 0; a digit key is already the first digit, so '7'
    // starts it at 7.
    count = first_key == '#' ? 0 : first_key - '0';
    show_count(count);
    int key = read_key();
    for (;;) {
        // Control-H is code 8 too, so here it rubs out a digit. As a command after a count it has
        // to follow a space or be spelled with "^", both of which end the loop.
        if (key == BACKSPACE || key == DELETE) {
            // Whole-number division drops the last digit: 123 becomes 12, and 7 becomes 0. A count
            // of 0 stays 0, so rubbing out too often does no harm and does not leave the prompt.
            count /= 10;
            show_count(count);
        } else if (is_digit_key(key)) {
            // A digit is added only to a count of 99 or less, so the result is at most 99 * 10 + 9
            // = 999. Beyond that the count keeps its value and the prompt goes on.
            if (count > 99) {
                ring_bell(); // 999 is the largest count
            } else {
                count = count * 10 + (key - '0');
                show_count(count);
            }
        } else {
            break;
        }
        key = read_key();
    }
    // A count left empty, rubbed out or typed as 0 becomes 99. The caller therefore gets at least
    // 1 back, and can take 0 to mean that no count was typed at all.
    if (count == 0) {
        count = 99;
        show_count(count);
    }
    // Any digit typed straight after the count would only lengthen it, so a command key that is
    // itself a digit needs this space before it.
    if (key == ' ') {
        show_at("Command:", 0, 20);
        key = read_key();
    }
    return key;
}

// "^" and a letter stand for the control key of that letter.
int read_control_key() {
    int letter = 0;
    // When no key is given, or the key is not a letter, the result is a space, the key whose table
    // row does nothing. Letters of both cases are accepted.
    if (!ask_command_key("Control-", letter)) return ' ';
    if (is_lower_key(letter) || is_upper_key(letter)) return control_key(static_cast<char>(letter));
    print_message("Type ^ <letter> for a control char");
    return ' ';
}

// --- the commands carried out here -----------------------------------------------------

// Moves pick up what they step on, except the "-" move.
bool move_picks_up = true;

// Reached for wizard keys outside wizard mode as well, so there they get the same answer as a key
// with no command. The wizard help key is named only once the mode is on, and it differs between
// the key sets.
void unknown_command() {
    if (!character.wizard_mode) {
        print_message("Type '?' for help.");
    } else if (player_options.rogue_key_set) {
        print_message("Type '?' or '\\' for help.");
    } else {
        print_message("Type '?' or ^H for help.");
    }
    // No table row was run, so there is no free flag to do this; without it a mistyped key would
    // be left to count as a turn.
    command_state.no_time_taken = 1;
}

void move_command(int direction) { move_player(direction, move_picks_up); }

void stay_command(int) {
    // with a count, the rest of it is spent resting
    int count = command_state.repeat_count;
    // The count was copied before this call, so the rest below does not depend on what the move
    // does to repeat_count.
    move_player(5, move_picks_up);
    if (count >= 2) {
        // The stay has used one of the count: 5 leaves 4 for rest_command to find here. A count of
        // 0 or 1 leaves nothing over, and the rest is skipped.
        command_state.repeat_count = count - 1;
        rest_command();
    }
}

void run_command(int direction) { start_run(direction); }

void rest_key_command(int) { rest_command(); }

void search_mode_command(int) {
    // The status bit is the only thing that decides the direction of the toggle; no second flag is
    // kept here.
    if (player.status_flags & STATUS_SEARCHING) {
        search_mode_off();
    } else {
        search_mode_on();
    }
}

void search_once_command(int) { search_command(); }
void open_key_command(int) { open_command(); }
void close_key_command(int) { close_command(); }
void disarm_key_command(int) { disarm_command(); }
void spike_command(int) { spike_door(); }
void fill_lamp_command(int) { refill_lantern(); }
void eat_command(int) { eat_food(); }
void quaff_command(int) { quaff_potion(); }
void read_scroll_key_command(int) { read_scroll_command(); }
void aim_command(int) { aim_wand(); }
void use_command(int) { use_staff(); }
void look_key_command(int) { look_command(); }
void bash_key_command(int) { bash_command(); }
void throw_key_command(int) { throw_command(); }
void cast_command(int) { cast_spell(); }
void pray_key_command(int) { pray_command(); }
void browse_command(int) { browse_book(); }
void study_command(int) { study(); }

void up_stairs_command(int) { go_up_stairs(); }
void down_stairs_command(int) { go_down_stairs(); }

void reduced_map_command(int) { show_reduced_map(); }
void shell_command(int) { shell_escape(); }

void quit_command(int) {
    // Keys typed ahead are dropped first, so that a leftover "y" cannot answer the question.
    flush_input();
    if (ask_yes_no("Do you really want to quit?")) retire_player("Quitting");
}

// Save and exit; a winner is retired instead, with the key that quits.
void save_command(int) {
    // A winner leaves before the death cause is changed or a save is tried, and play goes on until
    // the quit key is used.
    if (character.game_won) {
        print_message("You are a Total Winner,  your character must be retired.");
        print_message(player_options.rogue_key_set ? "Use 'Q' to when you are ready to quit." : "Use <Control>-K when you are ready to quit.");
        return;
    }
    // The cause has to be in place before save_game and shut_down run, because the score entry is
    // to read "(saved)".
    set_death_cause(SAVED_CAUSE);
    print_message("Saving game...");
    if (save_game()) shut_down(); // records the "(saved)" score entry
    // Reached when save_game reports failure: the character plays on, so the saved cause must not
    // stay in the record.
    set_death_cause("(alive and well)");
}

void recall_messages_command(int) {
    int count;
    // Here a count means how many messages to show. It is taken out of repeat_count so that it
    // does not also stand as a number of repeats of this command.
    if (command_state.repeat_count > 0) {
        count = command_state.repeat_count;
        command_state.repeat_count = 0;
    } else {
        // The first ^P shows one message, and a ^P straight after it shows the whole history. The
        // test works because last_command_key is updated only after the handler returns.
        count = last_command_key == control_key('P') ? MESSAGE_HISTORY_SIZE : 1;
    }
    show_message_history(count);
}

void locate_command(int) { locate_map_sectors(); }

// The letter comes from the table row and can differ from the key pressed: 'T' passes 't' and 'X'
// passes 'x'.
void inventory_key_command(int key) { inventory_command(key); }
void inscribe_command(int) { inscribe_item(); }

// The screen is saved before the character screen draws over it and put back afterwards; the two
// must stay paired. The score list and the options screen follow the same pattern.
void character_command(int) {
    screen_to_save_area();
    character_screen_command();
    screen_from_save_area();
}

void score_list_command(int) {
    screen_to_save_area();
    show_scores(configuration_state.score_file_name);
    screen_from_save_area();
}

void options_command(int) {
    screen_to_save_area();
    options_screen();
    screen_from_save_area();
}

void wizard_mode_command(int) { toggle_wizard_mode(); }

// This handler and the wizard ones after it do not test for wizard mode themselves.
// dispatch_command does it from the row's wizard flag, so a new one must have that flag set in the
// table.
void cure_command(int) { cure_everything(); }
void go_to_level_command(int) { go_to_level(); }
void edit_character_command(int) { edit_character(); }
void genocide_command(int) { genocide_nearby(); }
void create_items_command(int) { create_items_nearby(); }
void wizard_identify_command(int) { identify_item(); }
void sample_objects_command(int) { sample_objects(); }
void wizard_teleport_command(int) { teleport_player(100); }
void level_light_command(int) { toggle_level_light(); }
void map_area_command(int) { map_surroundings(); }
void experience_command(int) { raise_experience(); }
void summon_command(int) { summon_next_to_player(); }
void make_item_command(int) { make_wizard_item(); }

// The key sets give commands different keys, so each has its own help text; the wizard help is
// picked the same way.
void help_command(int) { show_help_file(player_options.rogue_key_set ? ROGUE_COMMANDS_HELP_FILE : ORIGINAL_COMMANDS_HELP_FILE); }
void version_command(int) { show_help_file(VERSION_HELP_FILE); }
void identify_symbol_command(int) { identify_symbol(); }
void wizard_help_command(int) { show_help_file(player_options.rogue_key_set ? ROGUE_WIZARD_HELP_FILE : ORIGINAL_WIZARD_HELP_FILE); }

// Escape and space: keys that are commands only so that a count may end on them.
void do_nothing(int) {}

// --- the command table ----------------------------------------------------------------

using command_handler = void (*)(int argument);

// Ties one key to its command. All handlers take an int so that they fit one pointer type, and
// those with no use for it leave it unnamed.
struct command_row {
    int key;
    command_handler handler; // nullptr: the key is made another before the table is read
    // The rows of inventory_key_command carry a command letter here instead.
    int argument;            // the direction of moves, runs and tunnels
    // False does not force a turn to be spent: it leaves no_time_taken as the handler left it.
    bool free;               // takes no game time
    bool wizard;             // accepted only in wizard mode
    // When a count meets a row without this, read_command drops the command altogether instead of
    // running it once.
    bool counted;            // may be given a repeat count
};

// Widens the control code to int, the type in which table keys are compared.
constexpr int ctrl(char letter) { return control_key(letter); }

// key              handler                   arg  free   wizard counted
const command_row command_table[] = {
    {'b',              move_command,                1, false, false, true},
    {'j',              move_command,                2, false, false, true},
    {'n',              move_command,                3, false, false, true},
    {'h',              move_command,                4, false, false, true},
    {'l',              move_command,                6, false, false, true},
    {'y',              move_command,                7, false, false, true},
    {'k',              move_command,                8, false, false, true},
    {'u',              move_command,                9, false, false, true},
    {'-',              nullptr,                     0, false, false, true}, // step, no pick-up: made a move key first
    {'.',              stay_command,                5, false, false, true},
    {'B',              run_command,                 1, false, false, true},
    {'J',              run_command,                 2, false, false, true},
    {'N',              run_command,                 3, false, false, true},
    {'H',              run_command,                 4, false, false, true},
    {'L',              run_command,                 6, false, false, true},
    {'Y',              run_command,                 7, false, false, true},
    {'K',              run_command,                 8, false, false, true},
    {'U',              run_command,                 9, false, false, true},
    {ctrl('B'),        tunnel_command,              1, false, false, true}, // tunnel
    {ctrl('J'),        tunnel_command,              2, false, false, true},
    {ctrl('M'),        tunnel_command,              2, false, false, false}, // Enter: tunnel, never counted
    {ctrl('N'),        tunnel_command,              3, false, false, true},
    {ctrl('H'),        tunnel_command,              4, false, false, true},
    {ctrl('L'),        tunnel_command,              6, false, false, true},
    {ctrl('Y'),        tunnel_command,              7, false, false, true},
    {ctrl('K'),        tunnel_command,              8, false, false, true},
    {ctrl('U'),        tunnel_command,              9, false, false, true},
    {'R',              rest_key_command,            0, false, false, true},
    {'#',              search_mode_command,         0, true,  false, false},
    {'s',              search_once_command,         0, false, false, true}, // search once
    {'<',              up_stairs_command,           0, false, false, false},
    {'>',              down_stairs_command,         0, false, false, false},
    {'o',              open_key_command,            0, false, false, true}, // open
    {'c',              close_key_command,           0, false, false, false}, // close
    {'D',              disarm_key_command,          0, false, false, true}, // disarm
    {'S',              spike_command,               0, false, false, true}, // spike a door
    {'f',              bash_key_command,            0, false, false, true}, // bash
    {'t',              throw_key_command,           0, false, false, false}, // fire or throw
    {'x',              look_key_command,            0, true,  false, false}, // look
    {'E',              eat_command,                 0, false, false, false}, // eat
    {'q',              quaff_command,               0, false, false, false}, // quaff
    {'r',              read_scroll_key_command,     0, false, false, false}, // read
    {'m',              cast_command,                0, false, false, false}, // cast
    {'p',              pray_key_command,            0, false, false, false}, // pray
    {'P',              browse_command,              0, true,  false, false}, // peruse a book
    {'G',              study_command,               0, false, false, false}, // gain a spell
    {'z',              aim_command,                 0, false, false, false}, // aim a wand
    {'Z',              use_command,                 0, false, false, false}, // use a staff
    {'F',              fill_lamp_command,           0, false, false, false}, // fill a lamp
    {'i',              inventory_key_command,     'i', false, false, false}, // inventory
    {'e',              inventory_key_command,     'e', false, false, false}, // equipment
    {'d',              inventory_key_command,     'd', false, false, false}, // drop
    {'w',              inventory_key_command,     'w', false, false, false}, // wear or wield
    {'T',              inventory_key_command,     't', false, false, false}, // take off
    {'X',              inventory_key_command,     'x', false, false, false}, // exchange weapons
    {'{',              inscribe_command,            0, true,  false, false}, // inscribe
    {'C',              character_command,           0, true,  false, false}, // character screen
    {'M',              reduced_map_command,         0, true,  false, false},
    {'W',              locate_command,              0, true,  false, false},
    {'/',              identify_symbol_command,     0, true,  false, false}, // identify a symbol
    {'?',              help_command,                0, true,  false, false}, // command help
    {'v',              version_command,             0, true,  false, false}, // version
    {'V',              score_list_command,          0, true,  false, false},
    {'=',              options_command,             0, true,  false, false}, // options
    {'!',              shell_command,               0, true,  false, false},
    {'$',              shell_command,               0, true,  false, false},
    {ctrl('P'),        recall_messages_command,     0, true,  false, true},
    {ctrl('W'),        wizard_mode_command,         0, true,  false, false}, // wizard mode on/off
    {ctrl('X'),        save_command,                0, true,  false, false}, // save and exit, free when it does not
    {'Q',              quit_command,                0, true,  false, false},
    {ESCAPE,           do_nothing,                  0, true,  false, true},
    {' ',              do_nothing,                  0, true,  false, true},
    {ctrl('A'),        cure_command,                0, true,  true,  false},  // cure everything
    {ctrl('D'),        go_to_level_command,         0, true,  true,  true},  // go to level
    {ctrl('E'),        edit_character_command,      0, true,  true,  false},  // edit the character
    {ctrl('F'),        genocide_command,            0, true,  true,  false},  // remove nearby monsters
    {ctrl('G'),        create_items_command,        0, true,  true,  true},  // create objects
    {ctrl('I'),        wizard_identify_command,     0, true,  true,  false},  // identify
    {ctrl('O'),        sample_objects_command,      0, true,  true,  false},  // object sampling
    {ctrl('T'),        wizard_teleport_command,     0, true,  true,  false},
    {'\\',             wizard_help_command,         0, true,  true,  false},  // wizard help
    {'*',              level_light_command,         0, true,  true,  false},  // light or darken the level
    {':',              map_area_command,            0, true,  true,  false},  // map the area
    {'+',              experience_command,          0, true,  true,  true},  // experience
    {'&',              summon_command,              0, true,  true,  false},  // summon
    {'@',              make_item_command,           0, true,  true,  false},  // create an item
};

// Scans from the top and stops at the first match, so a second row for the same key would never be
// reached. A key without a row gives nullptr, which callers must test before reading the row.
const command_row* find_command(int key) {
    for (const auto& row : command_table) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

} // namespace

int read_command() {
    int key = read_key();
    int count = 0;
    // With rogue-like keys "#" cannot open a count, because it is the search mode command there.
    bool starts_count = player_options.rogue_key_set ? is_digit_key(key) : key == '#';
    if (starts_count) key = read_repeat_count(key, count);
    // Done after the count, so that "^" may end one, and before the translation, so that it is
    // given the control key and not the "^".
    if (key == '^') key = read_control_key();
    move_cursor_relative(dungeon.player_row, dungeon.player_col);
    // From here on the key is a rogue-like one, as the count check below and dispatch_command
    // expect.
    if (!player_options.rogue_key_set) key = translate_original_key(key);
    if (count > 0) {
        // A refused command becomes a space, so nothing is carried out. The count was still only
        // local, so repeat_count keeps its earlier value.
        if (!valid_with_count(key)) {
            command_state.no_time_taken = 1;
            print_message("Invalid command with a count.");
            key = ' ';
        } else {
            // Stored only once the key is known to take a count; stay_command and
            // recall_messages_command read it from here.
            command_state.repeat_count = count;
            show_state();
        }
    }
    if (screen_output_state.message_pending) print_message(nullptr);
    return key;
}

// Tells whether a key does something for an ordinary player. Escape, space, wizard keys and keys
// without a row all give false. The "-" is answered before the lookup because its row has no
// handler and would fail the test below.
bool key_has_command(int key) {
    if (key == '-') return true; // a step without picking up, made a move key first
    const command_row* row = find_command(key);
    return row != nullptr && row->handler != nullptr && row->handler != do_nothing && !row->wizard;
}

// Speaks of the key alone, not of whether wizard mode is on; a key without a row gives false.
bool is_wizard_command(int key) {
    const command_row* row = find_command(key);
    return row != nullptr && row->wizard;
}

// Reads nothing but the counted flag, so "-" passes although its handler is nullptr. Enter fails
// while control-J passes, though both tunnel in direction 2.
bool valid_with_count(int key) {
    const command_row* row = find_command(key);
    return row != nullptr && row->counted;
}

void dispatch_command(int key) {
    // Set afresh on each dispatch, so that a "-" move does not turn off picking up for the moves
    // that follow.
    move_picks_up = true;
    if (key == '-') {
        int direction = 0;
        // The direction is turned back into a move key so that the step runs through its ordinary
        // table row. If no direction is given, the space used instead does nothing and costs no
        // time.
        if (get_direction(nullptr, direction)) {
            key = move_key_for(direction);
            move_picks_up = false;
        } else {
            key = ' ';
        }
    }
    const command_row* row = find_command(key);
    // The row is tested for nullptr before its fields are read, so the order of these conditions
    // matters. A wizard key typed outside wizard mode ends up here with the unknown ones.
    if (row == nullptr || row->handler == nullptr || (row->wizard && !character.wizard_mode)) {
        unknown_command();
    } else {
        row->handler(row->argument);
        // Set after the handler has returned, so a free command stays free whatever the handler
        // did to the flag.
        if (row->free) command_state.no_time_taken = 1;
    }
    // Must stay last: set any earlier, it would make every ^P look like a second one and show the
    // whole history.
    last_command_key = key;
}
