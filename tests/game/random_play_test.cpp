// Whole games driven by random key presses, from the first screen to the end of input: no
// key sequence may crash the game, leave it stuck, or end it other than through shut_down.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "dungeon/turn_state.h"
#include "player/character_state.h"
#include "console/keyboard.h"
#include "dungeon/rng.h"
#include "actions/play_level.h"
#include "console/screen_output.h"
#include "dungeon/level_generator.h"
#include "game/startup.h"
#include "game/turn_loop.h"
#include "monsters/monster_checks.h"
#include "player/player_record.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// Mostly moves and commands a player would type, with control keys, escapes, Enter, digits
// and keypad scan codes mixed in.
void type_random_keys(std::mt19937& keys, int count) {
    const std::string common = "hjklyubnHJKLYUBN.R#<>iewTdxX{CMW123456789 \x1b\r";
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> pick_common(0, static_cast<int>(common.size()) - 1);
    std::uniform_int_distribution<int> any_byte(1, 255);
    std::uniform_int_distribution<int> scan_code(71, 83);
    for (int i = 0; i < count; ++i) {
        int k = kind(keys);
        if (k < 6) {
            headless_push_key(static_cast<unsigned char>(common[pick_common(keys)]));
        } else if (k < 9) {
            int key = any_byte(keys);
            // the break key and quitting end the game early; leave them to other tests
            if (key == 3 || key == 'Q') key = ' ';
            headless_push_key(key);
        } else {
            headless_push_key(0);
            headless_push_key(scan_code(keys));
        }
    }
}

// The first thing found wrong after a game turn of the games below; "" while all is well.
std::string turn_problem;
int32_t turn_problem_turn;

// After every game turn: the monster pool agrees with the map, the player stands in the
// player's cell, and the hit points are within their maximum.
void check_level_after_turn() {
    if (!turn_problem.empty()) return;
    std::string problem = monster_pool_problem();
    if (problem.empty() && dungeon_map[player_row][player_col].creature_slot != 1) problem = "the player's cell lost the player";
    if (problem.empty() && player.current_hit_points > player.max_hit_points) problem = "hit points above the maximum";
    if (!problem.empty()) {
        turn_problem = problem;
        turn_problem_turn = game_turn;
    }
}

void watch_every_turn() {
    turn_problem.clear();
    turn_observer = check_level_after_turn;
}

// Mostly walking and running, as a player exploring a level types, with a space now and
// then for the -more- of a fight's messages.
void type_exploring_keys(std::mt19937& keys, int count) {
    const std::string walks = "hjklyubn";
    const std::string runs = "HJKLYUBN";
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<int> pick(0, 7);
    for (int i = 0; i < count; ++i) {
        int k = kind(keys);
        if (k < 14)
            headless_push_key(static_cast<unsigned char>(walks[pick(keys)]));
        else if (k < 17)
            headless_push_key(static_cast<unsigned char>(runs[pick(keys)]));
        else if (k < 18)
            headless_push_key(' ');
        else
            type_random_keys(keys, 1);
    }
}

struct RandomPlay : ::testing::Test {
    void SetUp() override {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
    }
    temp_directory dir;
    scoped_env path{"PATH", ""};
    scoped_env sav{"VORDA_SAV", nullptr};
};

// One whole game from its seed and keys; what the screen and the generator are left with.
struct game_end {
    std::string screen;
    int32_t generator;
    int32_t turn;
};

game_end play_random_game(unsigned seed, int keys_count) {
    reset_game_state();
    watch_every_turn();
    headless_keys_arrive_when_read = true;
    std::mt19937 keys(seed);
    type_keys("  y");
    type_random_keys(keys, keys_count);
    std::string seed_switch = "-w" + std::to_string(seed);
    std::vector<std::string> words = {"vorda", "-n", seed_switch};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    expect_exit([&] { run_game(static_cast<int>(words.size()), argv.data()); });
    game_end end{"", rng_state, game_turn};
    for (int row = 0; row < 24; ++row) end.screen += headless_presented_row(row) + "\n";
    return end;
}

// The same seed and keys twice in one process give the same game: a global that
// reset_game_state forgets would make the second game differ from the first.
TEST_F(RandomPlay, SameSeedAndKeysGiveTheSameGameTwice) {
    for (unsigned seed : {3u, 8u}) {
        write_file("VORDA.CNF", "IBMBIOS\n");
        game_end first = play_random_game(seed, 3000);
        game_end second = play_random_game(seed, 3000);
        EXPECT_EQ(first.screen, second.screen) << "seed " << seed;
        EXPECT_EQ(first.generator, second.generator) << "seed " << seed;
        EXPECT_EQ(first.turn, second.turn) << "seed " << seed;
        EXPECT_EQ(turn_problem, "") << "seed " << seed << " turn " << turn_problem_turn;
    }
}

TEST_F(RandomPlay, RandomKeysNeverBreakTheGame) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        reset_game_state();
        watch_every_turn();
        headless_keys_arrive_when_read = true;
        std::mt19937 keys(seed);
        // news, the wizard notice and its question, then whatever comes
        type_keys("  y");
        type_random_keys(keys, 5000);
        // both key sets, with and without the keypad table
        write_file("VORDA.CNF", seed % 3 == 0 ? "IBMBIOS\n" : "# plain keys\n");
        std::string seed_switch = "-w" + std::to_string(seed);
        std::vector<std::string> words = {"vorda", "-n", seed % 2 == 1 ? "-o" : "-r", seed_switch};
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        int status = expect_exit([&] { run_game(static_cast<int>(words.size()), argv.data()); });
        EXPECT_EQ(status, 0) << "seed " << seed;
        EXPECT_FALSE(headless_screen_open) << "seed " << seed << ": the terminal was not handed back";
        EXPECT_EQ(turn_problem, "") << "seed " << seed << " turn " << turn_problem_turn;
        // some sequences find a way to quit (PgDn reads as Q, so even the last creation
        // prompt can be left); every other game runs until its keys are gone
        bool quit = std::strcmp(death_cause, "Quitting") == 0 || !character_exists;
        if (!quit) {
            EXPECT_EQ(headless_keys_waiting(), 0) << "seed " << seed << ": the game ended early: " << death_cause;
        }
    }
}

// Random keys on dungeon levels from the first moment, among their monsters (seen through
// wizardry in half the games), down and up the stairs until the keys run out.
TEST_F(RandomPlay, RandomKeysInTheDungeonKeepTheLevelSound) {
    for (unsigned seed = 1; seed <= 16; ++seed) {
        reset_game_state();
        watch_every_turn();
        headless_keys_arrive_when_read = true;
        screen_setup();
        give_test_character();
        wizard_mode = seed % 2;
        rng_set_seed(seed);
        dungeon_level = static_cast<int16_t>(1 + seed % 12);
        std::mt19937 keys(seed);
        type_exploring_keys(keys, 3000);
        int levels = 0;
        try {
            while (!end_of_input_count && !character_dead && levels < 50) {
                generate_level();
                run_turn_loop();
                ++levels;
            }
        } catch (const platform_exit_event&) {
            // some keys save or quit, and the game ends through shut_down as it should
        }
        EXPECT_EQ(turn_problem, "") << "seed " << seed << " turn " << turn_problem_turn;
    }
}

} // namespace
