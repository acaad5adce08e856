#include "game/startup.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/console_hooks.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "game/configuration.h"
#include "dungeon/turn_state.h"
#include "game/interrupts.h"
#include "game/shut_down.h"
#include "game/turn_loop.h"
#include "game/wizard_mode.h"
#include "items/item_creation.h"
#include "items/item_names.h"
#include "items/starting_kit.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "magic/magic_hooks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "persist/character_sheet.h"
#include "persist/help_file.h"
#include "persist/news_file.h"
#include "persist/save_file.h"
#include "platform/key_log.h"
#include "persist/score_file.h"
#include "platform/platform.h"
#include "player/character_creation.h"
#include "player/character_screen.h"
#include "player/character_state.h"
#include "player/player_hooks.h"
#include "player/spell_learning.h"
#include "player/status_display.h"
#include "stores/store_stock.h"

startup_state_record startup_state;

namespace {

constexpr int SAVE_PATH_LONGEST = static_cast<int>(sizeof save_file_state.save_path) - 1;

// A name that does not fit is refused rather than cut to the name of some other file.
bool set_save_path(const char* first, const char* second = "", const char* third = "") {
    int n = std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s%s%s", first, second, third);
    if (n <= SAVE_PATH_LONGEST) return true;
    save_file_state.save_path[0] = 0;
    return false;
}

[[noreturn]] void save_path_too_long() {
    platform_write_stdout("The save file name is too long: at most 79 characters.\n");
    shut_down();
}

uint32_t decimal_number(const char* digits) {
    uint32_t n = 0;
    for (; std::isdigit(static_cast<unsigned char>(*digits)); ++digits) n = n * 10u + static_cast<uint32_t>(*digits - '0');
    return n;
}

// The save file named on the command line, or the default one.
void choose_save_file(int argc, char** argv, int first_name) {
    if (first_name < argc) {
        if (!set_save_path(argv[first_name])) save_path_too_long();
        return;
    }
    default_save_path();
    if (save_file_state.save_path[0] == 0) save_path_too_long();
}

// A recorded game keeps the files it starts from, so that a replay starts from them too.
void record_starting_files() {
    key_log_file(CONFIGURATION_FILE_NAME, configuration_state.configuration_path);
    key_log_file(NEWS_FILE_NAME, NEWS_FILE_NAME);
    for (const char* help_file : HELP_FILE_NAMES) key_log_file(help_file, help_file);
    key_log_file("scores", configuration_state.score_file_name);
}

// -s with standard output sent to a pipe or a file, and no unknown switch before it: the list
// as plain lines, for a pager or a file, and no screen at all.
bool plain_score_list_wanted(int argc, char** argv) {
    if (platform_stdout_is_terminal()) return false;
    for (int i = 1; i < argc && argv[i][0] == '-'; ++i) {
        switch (std::tolower(static_cast<unsigned char>(argv[i][1]))) {
        case 'n': case 'o': case 'r': case 'w': break;
        case 's': return true;
        default: return false; // the usage line comes first
        }
    }
    return false;
}

// Wizard mode asked for with -w: a player who declines it leaves the game.
void wizard_mode_at_start() {
    if (!character.wizard_requested || confirm_wizard_mode()) return;
    // a restored game is left as its file holds it: not buried, not saved again
    if (character.exists) {
        save_file_state.game_saved = 1;
        turn_state.game_turn = -1;
        set_death_cause(SAVED_CAUSE);
    }
    shut_down();
}

// The switches override both the configuration file and a restored option.
void apply_key_set_switch() {
    if (startup_state.key_set_switch >= 0) player_options.rogue_key_set = startup_state.key_set_switch;
}

} // namespace

int read_switches(int argc, char** argv) {
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const char* arg = argv[i];
        switch (std::tolower(static_cast<unsigned char>(arg[1]))) {
        case 'n':
            startup_state.new_game_requested = 1;
            startup_state.new_level_needed = 1;
            break;
        case 'o':
            startup_state.key_set_switch = 0;
            break;
        case 'r':
            startup_state.key_set_switch = 1;
            break;
        case 's':
            startup_state.score_list_requested = 1;
            show_scores(configuration_state.score_file_name);
            shut_down();
        case 'w':
            character.wizard_requested = 1;
            if (std::isdigit(static_cast<unsigned char>(arg[2]))) startup_state.wizard_seed = decimal_number(arg + 2);
            break;
        default:
            platform_write_stdout(USAGE_LINE);
            shut_down();
        }
    }
    return i;
}

void default_save_path() {
    const char* named = std::getenv("VORDA_SAV");
    if (named != nullptr && *named != 0) {
        set_save_path(named);
        return;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != 0) {
        set_save_path(home, "/", configuration_state.default_save_name);
        return;
    }
    set_save_path(configuration_state.default_save_name);
}

void seed_generators(uint32_t seed) {
    if (seed == 0) seed = static_cast<uint32_t>(platform_time_seconds());
    key_log_value("seed", seed);
    item_names_state.flavour_seed = seed;
    town_layout_seed = seed + 8762u;
    rng_state = static_cast<int32_t>((seed + 122214u) % 2147483646u + 1u);
    rng_step();
    const int32_t more = rng_state % 100 + 1;
    for (int32_t i = 0; i < more; ++i) rng_step();
}

void check_score_file() {
    if (score_file_opens(configuration_state.score_file_name)) return;
    char text[FILE_NAME_LENGTH + 32];
    std::snprintf(text, sizeof text, "Can't open score file \"%s\"\n", configuration_state.score_file_name);
    platform_write_stderr(text);
    platform_exit(1);
}

// --- a new character, the first level and the outer loop -------------------------------
namespace {

// A new caster is told that it may learn its first spells, and its mana is counted (none until
// it has learnt one); a priest is told before the screen is cleared, a mage after.
void give_first_spells() {
    const int stat = governing_stat();
    if (stat < 0) return;
    if (player_realm() == REALM_PRAYER) count_learnable_spells(stat);
    print_message(nullptr);
    clear_screen_all();
    if (player_realm() == REALM_MAGIC) count_learnable_spells(stat);
    compute_mana(stat);
}

// A new character with its kit, its first food and its first spells.
void create_new_character() {
    run_character_creation();
    character.birth_time = static_cast<int32_t>(platform_time_seconds());
    give_starting_kit();
    player.satiation = 7500;
    player.digestion_rate = 2;
    give_first_spells();
    character.exists = 1;
    startup_state.new_level_needed = 1;
}

// Unless -n was given, the game of the save file when there is one: whether it brought a
// living character. A recorded game keeps the file, so that its replay starts from it too.
bool restore_saved_game() {
    if (startup_state.new_game_requested || access(save_file_state.save_path, F_OK) != 0) return false;
    key_log_file("VORDA.SAV", save_file_state.save_path);
    return restore_game(startup_state.new_level_needed);
}

// The whole character panel, then the first level unless a restored game brought its own.
void show_panel_and_first_level() {
    print_message(nullptr);
    clear_screen_all();
    show_status_area();
    if (startup_state.new_level_needed) generate_level();
}

} // namespace

void run_outer_loop() {
    while (!character.dead) {
        run_turn_loop();
        if (keyboard_state.end_of_input_count != 0) {
            set_death_cause(END_OF_INPUT_SAVED_CAUSE);
            if (!save_game()) set_death_cause("unexpected eof");
            character.dead = 1;
            break;
        }
        if (character.dead) break;
        // the command that left the level has already changed the depth
        generate_level();
    }
}

void start_game(int argc, char** argv) {
    player_options.rogue_key_set = 1; // unless the configuration or a switch says otherwise
    install_game_hooks();
    read_configuration();
    check_score_file(); // before anything is shown
    if (plain_score_list_wanted(argc, argv)) platform_exit(write_score_list(configuration_state.score_file_name) ? 0 : 1);
    record_starting_files();
    screen_setup();
    install_interrupt_handler();
    int first_name = read_switches(argc, argv);
    choose_save_file(argc, argv, first_name);
    show_news();
    seed_generators(startup_state.wizard_seed);
    build_monster_level_totals();
    build_item_allocation_table();
    init_stores();
    const bool restored = restore_saved_game();
    wizard_mode_at_start(); // after the restore and before a new character
    if (restored) {
        character_screen_command();
        if (player.current_hit_points < 0) character.dead = 1;
    } else {
        create_new_character();
    }
    apply_key_set_switch();
    shuffle_flavours();
    show_panel_and_first_level();
}

void run_game(int argc, char** argv) {
    start_game(argc, argv);
    run_outer_loop();
    shut_down();
}

void install_game_hooks() {
    console_hooks.on_end_of_input = end_of_input_reached;
    console_hooks.on_program_end = shut_down;
    install_monster_hooks();
    install_magic_hooks();
    player_hooks.character_sheet_writer = write_character_sheet;
    player_hooks.creation_help = [] { show_help_file(WELCOME_HELP_FILE); };
}
