/*
 * Plays one whole game inside the calling process and carries its result as a line of text.
 * Playing sets up a folder, the environment and the global hooks, then runs the game's own entry
 * point, which asks the automatic player for keys and reports each turn to the observer here,
 * until an exit event ends it. The hooks and the check state are globals, so a process can play
 * only one game at a time. The text form lets a child process hand its result to its parent, and
 * its writer and reader must agree on the order of fields.
 */
#include "autoplay_game.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "game/replay.h"
#include "game/startup.h"
#include "game/turn_loop.h"
#include "platform/headless.h"
#include "platform/key_log.h"
#include "platform/platform.h"
#include "report_bookkeeping.h"

namespace {

namespace fs = std::filesystem;

bool checking;
std::string first_problem; // found by the checks

// The player and the report are told of every turn, checks or no checks, so they come before the
// early return. Once a problem is held the checks stop, and the result names the first turn that
// went wrong.
void after_each_turn() {
    autoplay_after_turn();
    note_turn_for_the_report();
    if (!checking || !first_problem.empty()) return;
    const std::string problem = game_problem();
    if (!problem.empty()) first_problem = "turn " + std::to_string(turn_state.game_turn) + ": " + problem;
}

// An environment variable set for the game and put back afterwards.
struct variable_for_the_game {
    std::string name;
    // Empty when the variable was unset, which is not the same as set to "": the destructor then
    // unsets it instead of writing an empty value.
    std::optional<std::string> old;
    variable_for_the_game(const char* variable, const std::string& value) : name(variable) {
        if (const char* before = std::getenv(variable)) old = before;
        setenv(variable, value.c_str(), 1);
    }
    ~variable_for_the_game() {
        if (old) setenv(name.c_str(), old->c_str(), 1);
        else unsetenv(name.c_str());
    }
    variable_for_the_game(const variable_for_the_game&) = delete;
    variable_for_the_game& operator=(const variable_for_the_game&) = delete;
};

} // namespace

autoplay_game_result play_autoplay_game(const autoplay_game_setup& setup) {
    autoplay_game_result result;
    result.seed = setup.seed;
    result.race = setup.settings.race;
    result.class_index = setup.settings.class_index;

    std::error_code error;
    fs::create_directories(setup.folder, error);
    for (const auto& entry : fs::directory_iterator(setup.lib_folder, error))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), fs::path(setup.folder) / entry.path().filename(),
                          fs::copy_options::overwrite_existing, error);
    // Must be read before the change of folder below, as it is the way back at the end.
    const fs::path previous_folder = fs::current_path();
    // This call overwrites the error code of the steps above, so the test below asks only whether
    // the folder could be entered. A folder that couldn't be created fails here too.
    fs::current_path(setup.folder, error);
    if (error) {
        result.problem = "cannot play in " + setup.folder + ": " + error.message();
        return result;
    }
    {
        // the game's home and save are its own folder's, whoever runs the player
        variable_for_the_game home("HOME", setup.folder), save("VORDA_SAV", setup.folder + "/VORDA.SAV"),
            user("USER", "autoplay");
        // The reset comes before the hooks and settings below, so nothing it clears can undo them.
        reset_game_state();
        platform_use_backend(platform_backend::headless);
        headless_keys_arrive_when_read = true;
        // The seed reaches the game as the time on the headless clock, so the same seed starts at
        // the same time.
        headless_clock_seconds = setup.seed;
        headless_key_source = autoplay_next_key;
        autoplay_start(setup.settings);
        reset_report_bookkeeping();
        checking = setup.check_every_turn;
        first_problem.clear();
        turn_loop_state.turn_observer = after_each_turn;

        // argv points into these strings, so words must not change or go away while the game runs.
        // The closing null pointer is not counted: argc is 3.
        std::vector<std::string> words = {"vorda", "-n", "-r"};
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        // The log is started before the game so that it has the keys from the first one on. If it
        // can't be written, the game is played all the same and the problem goes into the result.
        if (!setup.log_path.empty()) {
            if (key_log_start(setup.log_path.c_str(), static_cast<int>(words.size()), argv.data()))
                key_log_environment("USER");
            else
                result.problem = "cannot write the key log " + setup.log_path;
        }
        try {
            // A game ends by throwing the exit event. If run_game simply returns, ended is not set
            // here, and that is reported below as a game that did not end.
            run_game(static_cast<int>(words.size()), argv.data());
        } catch (const platform_exit_event& e) {
            result.ended = true;
            result.exit_status = e.status;
        }
        result.screen = presented_screen();
        reset_key_log_state();
        headless_key_source = nullptr;
        checking = false;
    }
    // Done after the block above, when HOME, VORDA_SAV and USER have been put back.
    fs::current_path(previous_folder, error);

    result.turns = autoplay_game_notes().turns;
    result.notes = autoplay_game_notes();
    record_the_game_end(result);
    // A key log problem noted earlier stays ahead of one found by the checks, and a game that did
    // not end is named only if there is neither. A nonzero exit status replaces them all.
    if (result.problem.empty()) result.problem = first_problem;
    if (!result.ended && result.problem.empty()) result.problem = "the game did not end";
    if (result.ended && result.exit_status != 0) result.problem = "the game exited with " + std::to_string(result.exit_status);
    return result;
}

namespace {

// Texts are kept to one word: spaces and the characters outside the printable ones as %XX.
std::string word(const std::string& text) {
    // "a trap" becomes "a%20trap" and a percent sign becomes "%25". The loop variable is unsigned,
    // so a byte such as 0xE9 gives exactly two digits, which with the sign and the final zero fill
    // code.
    std::string out;
    for (unsigned char c : text) {
        if (c > ' ' && c < 127 && c != '%') {
            out += static_cast<char>(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    // An empty text still needs a word, or the reader would take the next field in its place. A
    // lone "%" can't be mistaken for a real percent sign, which is written "%25".
    return out.empty() ? "%" : out;
}

std::string unword(const std::string& text) {
    if (text == "%") return "";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters after the sign: in "%20" the test is 0 + 2 < 3. With
        // the loop's own step, i then moves past all three.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

// A field added here must be added at the same place in result_from_text. The screen is not
// written, so it doesn't survive the trip.
std::string result_to_text(const autoplay_game_result& r) {
    const autoplay_notes& n = r.notes;
    std::ostringstream out;
    out << r.seed << ' ' << r.race << ' ' << r.class_index << ' ' << r.ended << ' ' << r.exit_status << ' ' << r.deepest
        << ' ' << r.level << ' ' << r.turns << ' ' << r.max_experience << ' ' << r.died << ' ' << word(r.death_cause)
        << ' ' << word(r.problem) << ' ' << n.gold_found << ' ' << n.gold_sold << ' ' << n.gold_spent << ' '
        << n.gold_lost << ' ' << n.starting_gold << ' ' << n.spent_before_first_descent << ' ' << n.bought_weapon << ' '
        << n.bought_armour << ' ' << n.bought_food << ' ' << n.bought_light << ' ' << n.longest_without_progress << ' '
        << n.stuck_depth << ' ' << n.levels_dug_out_of << ' ' << n.food_eaten_by_monsters << ' ' << n.sealed << ' '
        << n.truly_sealed << ' ' << n.poisoner << ' ' << static_cast<int>(n.stop) << ' ' << n.keys << ' '
        << n.without_progress_at_end << ' ' << n.loops_broken << ' ' << r.died_in_town << ' ' << r.sudden_death << ' '
        << word(r.death_magic) << ' ' << n.spells_cast << ' ' << n.potions_quaffed << ' ' << n.scrolls_read << ' '
        << n.wands_aimed << ' ' << n.staffs_used << ' ' << n.flasks_thrown;
    // kills and sightings: only the kinds with either
    for (int k = 0; k < KIND_COUNT; ++k)
        if (r.kills[k] != 0 || n.met[k] || n.meals_eaten_by[k] != 0)
            out << ' ' << k << ':' << r.kills[k] << ':' << n.met[k] << ':' << n.meals_eaten_by[k];
    return out.str();
}

bool result_from_text(const std::string& text, autoplay_game_result& r) {
    std::istringstream in(text);
    autoplay_notes& n = r.notes;
    std::string cause, problem, magic;
    // The stop reason travels as a plain number and is cast back once the read has succeeded.
    int stop = 0;
    in >> r.seed >> r.race >> r.class_index >> r.ended >> r.exit_status >> r.deepest >> r.level >> r.turns >>
        r.max_experience >> r.died >> cause >> problem >> n.gold_found >> n.gold_sold >> n.gold_spent >> n.gold_lost >>
        n.starting_gold >> n.spent_before_first_descent >> n.bought_weapon >> n.bought_armour >> n.bought_food >>
        n.bought_light >> n.longest_without_progress >> n.stuck_depth >> n.levels_dug_out_of >>
        n.food_eaten_by_monsters >> n.sealed >> n.truly_sealed >> n.poisoner >> stop >> n.keys >>
        n.without_progress_at_end >> n.loops_broken >> r.died_in_town >> r.sudden_death >> magic >> n.spells_cast >>
        n.potions_quaffed >> n.scrolls_read >> n.wands_aimed >> n.staffs_used >> n.flasks_thrown;
    // A short or garbled line fails here with r already partly filled, so on false the caller must
    // throw r away.
    if (!in) return false;
    r.death_cause = unword(cause);
    r.death_magic = unword(magic);
    r.problem = unword(problem);
    n.stop = static_cast<autoplay_stop>(stop);
    std::string entry;
    // The rest of the line is kinds, possibly none. Kinds that aren't listed keep what r held, so
    // r should come in fresh.
    while (in >> entry) {
        int kind = 0, kills = 0, met = 0, meals = 0;
        // "12:3:1:0" means kind 12 was killed 3 times, was met and ate no meals. The range test
        // keeps a bad kind from writing outside the arrays.
        if (std::sscanf(entry.c_str(), "%d:%d:%d:%d", &kind, &kills, &met, &meals) != 4 || kind < 0 ||
            kind >= KIND_COUNT)
            return false;
        r.kills[kind] = static_cast<uint16_t>(kills);
        n.met[kind] = met != 0;
        n.meals_eaten_by[kind] = static_cast<uint16_t>(meals);
    }
    return true;
}
