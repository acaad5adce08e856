/*
 * Checks program start-up in three layers. The first tests call single steps directly: switches,
 * save path, seeding, score file and shutdown. One test then runs the outer loop on a small drawn
 * level until input ends. The last group runs the whole program through run_game with a made-up
 * command line and files such as VORDA.CNF and news in its folder. Results are read from global
 * state and from what the headless platform recorded, so a test must set up its state before it
 * calls the code.
 */
#include "game/startup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/rng.h"
#include "game/configuration.h"
#include "game/game_state.h"
#include "game/shut_down.h"
#include "levels/town_generator.h"
#include "persist/save_file.h"
#include "persist/interrupt_hold.h"
#include "items/item_names.h"
#include "player/character_state.h"
#include "console/keyboard.h"
#include "test_support.h"
#include "actions/play_level.h"

namespace {

struct Startup : game_test {};

// argv as the program gets it, "vorda" first.
struct arguments {
    // The pointers are taken only once "vorda" has been inserted, because the insertion moves the
    // strings, and short ones hold their text inside themselves. Changing texts later would leave
    // the pointers stale.
    explicit arguments(std::vector<std::string> words) : texts(std::move(words)) {
        texts.insert(texts.begin(), "vorda");
        for (auto& t : texts) pointers.push_back(t.data());
        // The closing null follows the C rule that argv[argc] is null; count() leaves it out.
        pointers.push_back(nullptr);
    }
    int count() const { return static_cast<int>(texts.size()); }
    char** values() { return pointers.data(); }
    std::vector<std::string> texts;
    std::vector<char*> pointers;
};

// first_name is the argv index where the switches stop, counting "vorda" as 0. With no name it
// equals the argument count, so "-o -r" gives 3. A key_set of -1 means no switch chose one, 0
// comes from -o and 1 from -r. For "-W7x" the digits stop at the x, giving seed 7.
TEST_F(Startup, SwitchesAndWhereTheyEnd) {
    struct switch_case { std::vector<std::string> words; int first_name; int new_game; int key_set; int wizard; uint32_t seed; };
    const switch_case cases[] = {
        {{}, 1, 0, -1, 0, 0},
        {{"-n"}, 2, 1, -1, 0, 0},
        {{"-N", "game.sav"}, 2, 1, -1, 0, 0},
        {{"-nx"}, 2, 1, -1, 0, 0},        // letters after the first are not looked at
        {{"-o"}, 2, 0, 0, 0, 0},
        {{"-R"}, 2, 0, 1, 0, 0},
        {{"-o", "-r"}, 3, 0, 1, 0, 0},    // the last key set switch wins
        {{"-w"}, 2, 0, -1, 1, 0},
        {{"-w42"}, 2, 0, -1, 1, 42},
        {{"-W7x", "-n"}, 3, 1, -1, 1, 7},
        {{"-wx42"}, 2, 0, -1, 1, 0},      // the number must start right after the w
        {{"save", "-n"}, 1, 0, -1, 0, 0}, // the first name ends the switches
    };
    for (const auto& c : cases) {
        // Switches are stored in global state, so without a reset a row would still see the
        // previous row's -n or -w.
        reset_game_state();
        screen_setup();
        arguments args(c.words);
        EXPECT_EQ(read_switches(args.count(), args.values()), c.first_name) << args.texts.size();
        EXPECT_EQ(startup_state.new_game_requested, c.new_game);
        EXPECT_EQ(startup_state.key_set_switch, c.key_set);
        EXPECT_EQ(character.wizard_requested, c.wizard);
        EXPECT_EQ(startup_state.wizard_seed, c.seed);
    }
}

// A lone dash and a double dash are treated as unknown switches too. The screen is set up first so
// that the last check can show that it was closed again.
TEST_F(Startup, UnknownSwitchPrintsUsageAndShutsDown) {
    for (const char* word : {"-x", "-", "-?", "--help"}) {
        reset_game_state();
        screen_setup();
        arguments args({word});
        EXPECT_EQ(expect_exit([&] { read_switches(args.count(), args.values()); }), 0) << word;
        EXPECT_EQ(headless_stdout, "Usage: vorda [-norsw] [savefile]\n") << word;
        EXPECT_FALSE(headless_screen_open) << "the terminal was given back";
    }
}

// The request flag outlives the exit, so it shows that the score list was the reason for ending.
TEST_F(Startup, ScoreSwitchShutsDown) {
    arguments args({"-s"});
    EXPECT_EQ(expect_exit([&] { read_switches(args.count(), args.values()); }), 0);
    EXPECT_TRUE(startup_state.score_list_requested);
}

TEST_F(Startup, DefaultSavePath) {
    struct path_case { const char* vorda_sav; const char* home; const char* expected; };
    const path_case cases[] = {
        {"/games/mine.sav", "/home/ann", "/games/mine.sav"},
        {"", "/home/ann", "/home/ann/VORDA.SAV"},
        {nullptr, "/home/ann", "/home/ann/VORDA.SAV"},
        {nullptr, "C:\\users\\", "C:\\users\\/VORDA.SAV"},
        {nullptr, "", "VORDA.SAV"},
        {nullptr, nullptr, "VORDA.SAV"},
    };
    for (const auto& c : cases) {
        scoped_env sav("VORDA_SAV", c.vorda_sav);
        scoped_env home("HOME", c.home);
        default_save_path();
        EXPECT_STREQ(save_file_state.save_path, c.expected);
    }
}

// The limit lies between 79 characters, kept whole, and 80, which leaves the path empty. A
// shortened name would point at a different file.
TEST_F(Startup, SaveNameTooLongIsRefusedNotCut) {
    const std::string long_name(80, 'n');
    scoped_env sav("VORDA_SAV", long_name.c_str());
    default_save_path();
    EXPECT_STREQ(save_file_state.save_path, "");
    const std::string fits(79, 'f');
    scoped_env sav2("VORDA_SAV", fits.c_str());
    default_save_path();
    EXPECT_EQ(std::string(save_file_state.save_path), fits);
}

// The minimal-standard step done the plain way, in 64 bits.
int32_t plain_step(int64_t x) { return static_cast<int32_t>(16807 * x % 2147483647); }

// Recomputes the generator's start by hand. Seed 1 gives 122215 + 1 = 122216; one step makes that
// 2054084312, whose last two digits, 12, ask for 13 more steps. The two largest seeds both start
// at 122214, one through the modulus and the other through the 32-bit wrap.
TEST_F(Startup, SeedsFollowFromTheNumber) {
    for (uint32_t seed : {1u, 42u, 2147483645u, 0xFFFFFFFFu}) {
        seed_generators(seed);
        EXPECT_EQ(item_names_state.flavour_seed, seed);
        EXPECT_EQ(town_layout_seed, static_cast<uint32_t>(seed + 8762u)) << "wraps at 32 bits";
        int64_t x = static_cast<int64_t>((seed + 122214u) % 2147483646u) + 1;
        x = plain_step(x);
        const int more = static_cast<int>(x % 100) + 1;
        for (int i = 0; i < more; ++i) x = plain_step(x);
        EXPECT_EQ(rng_state, x) << seed;
    }
}

// The draws stand in a braced list because C++ evaluates its items from left to right; as function
// arguments their order would be open.
TEST_F(Startup, SameSeedSameDraws) {
    seed_generators(1234);
    const int first[] = {rng_uniform(100), rng_uniform(1000), rng_dice(3, 6)};
    seed_generators(1234);
    const int second[] = {rng_uniform(100), rng_uniform(1000), rng_dice(3, 6)};
    EXPECT_EQ(std::vector<int>(first, first + 3), std::vector<int>(second, second + 3));
}

// Zero means that no seed was chosen, so it cannot be used as a seed itself. A plain -w also
// leaves the seed at zero.
TEST_F(Startup, SeedZeroTakesTheClock) {
    headless_clock_seconds = 777777;
    seed_generators(0);
    EXPECT_EQ(item_names_state.flavour_seed, 777777u);
    EXPECT_EQ(town_layout_seed, 777777u + 8762u);
}

// Status 1 sets this failure apart from the ordinary endings, which exit with 0.
TEST_F(Startup, UnusableScoreFileEndsBeforeTheScreen) {
    std::strcpy(configuration_state.score_file_name, "/nonexistent-directory/scores");
    EXPECT_EQ(expect_exit([] { check_score_file(); }), 1);
    EXPECT_EQ(headless_stderr, "Can't open score file \"/nonexistent-directory/scores\"\n");
}

TEST_F(Startup, ScoreFileIsCreatedWhenMissing) {
    temp_directory dir;
    check_score_file();
    // Opening for reading never creates a file, so a handle here means that check_score_file did.
    std::FILE* f = std::fopen("scores", "r");
    EXPECT_NE(f, nullptr);
    if (f != nullptr) std::fclose(f);
}

// Leaves a message, a bottom line and three unread keys behind, so that the shutdown has something
// to clear in each place.
TEST_F(Startup, ShutDownClearsHoldsOffAndHandsBack) {
    print_message("You die.");
    put_buffer("bottom line", 23, 0);
    type_keys("abc");
    EXPECT_EQ(expect_exit([] { shut_down(); }), 0);
    EXPECT_EQ(screen_row(0), "") << "no -more- pause at the end";
    EXPECT_EQ(screen_row(23), "");
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(signal_state, 0);
    EXPECT_FALSE(screen_output_state.terminal_ready);
    EXPECT_FALSE(headless_screen_open);
}

struct OuterLoop : play_test {};

TEST_F(OuterLoop, EndOfInputEndsTheGameWithItsCause) {
    enter_drawn_level({"#####", "#@..#", "#####"});
    // Without a living character the end of input would end the program at once instead of going
    // through the loop's own ending.
    character.exists = 1;
    run_outer_loop(); // no keys: input has ended
    EXPECT_TRUE(character.dead);
    EXPECT_GE(keyboard_state.end_of_input_count, 1);
    // no save file can be written yet, so the save counts as failed
    EXPECT_STREQ(character.death_cause, "unexpected eof");
}

// The whole program from its entry, in a game folder of its own.
struct WholeRun : ::testing::Test {
    // This fixture does not build on game_test, so it has to choose the backend and clear the
    // state itself before a run.
    void SetUp() override {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
    }
    int run(std::vector<std::string> words) {
        // The argument list lives until expect_exit returns, so the argv pointers stay valid for
        // the whole game.
        arguments args(std::move(words));
        return expect_exit([&] { run_game(args.count(), args.values()); });
    }
    temp_directory dir;
    scoped_env path{"PATH", ""};
    scoped_env sav{"VORDA_SAV", nullptr};
};

// The configuration warning appears although the switch is wrong, so the configuration is looked
// for before the switches are read.
TEST_F(WholeRun, UsageLineForAnUnknownSwitch) {
    EXPECT_EQ(run({"-x"}), 0);
    EXPECT_EQ(headless_stdout, "Usage: vorda [-norsw] [savefile]\n");
    EXPECT_EQ(headless_stderr, "Vorda warning: Can't find configuration file `VORDA.CNF'\n");
    EXPECT_FALSE(headless_screen_open);
}

TEST_F(WholeRun, NewsIsShownAndWaitsForAKey) {
    // The history keeps text that later screens have replaced; by the time run returns, the news
    // is no longer on display.
    headless_record_history(true);
    write_file("news", "Welcome to the town.\nMind the dogs.\n");
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("Welcome to the town."));
    EXPECT_TRUE(headless_text_was_shown(std::string(23, ' ') + "[Press any key to continue.]"));
    EXPECT_EQ(headless_keys_waiting(), 0);
}

TEST_F(WholeRun, LongNewsIsCutAboveThePrompt) {
    headless_record_history(true);
    std::string news;
    for (int i = 0; i < 30; ++i) news += "line " + std::to_string(i) + "\n";
    write_file("news", news);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("line 22"));
    EXPECT_FALSE(headless_text_was_shown("line 23"));
}

TEST_F(WholeRun, SaveFileNamedOnTheCommandLine) {
    EXPECT_EQ(run({"-n", "mine.sav"}), 0);
    EXPECT_STREQ(save_file_state.save_path, "mine.sav");
}

TEST_F(WholeRun, WizardQuestionDeclinedEndsTheProgram) {
    headless_record_history(true);
    // The space answers the -more- and the n declines. The seed checked below is already 5, so
    // seeding comes before the question.
    type_keys(" n");
    EXPECT_EQ(run({"-w5"}), 0);
    EXPECT_FALSE(character.wizard_mode);
    EXPECT_EQ(character.score_barred, 0);
    EXPECT_TRUE(headless_text_was_shown("Wizard mode is for debugging and experimenting.  -more-"));
    EXPECT_TRUE(headless_text_was_shown("The game will not be scored if you enter wizard mode. Are you sure?"));
    EXPECT_EQ(item_names_state.flavour_seed, 5u);
}

// Once y is read no keys are left, so the run ends by itself with status 0 while the wizard flags
// stay set.
TEST_F(WholeRun, WizardQuestionAcceptedBarsTheScore) {
    type_keys(" y");
    EXPECT_EQ(run({"-w"}), 0);
    EXPECT_TRUE(character.wizard_mode);
    EXPECT_EQ(character.score_barred, 2);
}

TEST_F(WholeRun, ConfigurationChoosesTheKeySet) {
    write_file("VORDA.CNF", "KEYBOARD vms\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(player_options.rogue_key_set, 0);
    EXPECT_EQ(headless_stdout, "Reading configuration from VORDA.CNF\n");
}

} // namespace
