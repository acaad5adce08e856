// Whole games driven by random key presses, from the first screen to the end of input: no
// key sequence may crash the game, leave it stuck, or end it other than through shut_down.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/screen_output.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/dungeon_map.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "game/shut_down.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "monsters/monster_pool.h"
#include "dungeon/turn_state.h"
#include "levels/level_generator.h"
#include "player/character_state.h"
#include "dungeon/rng.h"
#include "game/startup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// Mostly moves and commands a player would type, with control keys, escapes, Enter, digits
// and keypad scan codes mixed in.
void type_random_keys(std::mt19937& keys, int count) {
    const std::string common = "hjklyubnHJKLYUBN.R#<>iewTdxX{CMWsocDSFE-123456789 \x1b\r";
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
            // the break key, quitting and saving end the game early; leave them to other tests
            if (key == 3 || key == 'Q' || key == 0x18) key = ' ';
            headless_push_key(key);
        } else {
            headless_push_key(0);
            headless_push_key(scan_code(keys));
        }
    }
}

// The first problem any turn of the game showed; the game goes on regardless.
std::string first_problem;
void check_turn() {
    if (!first_problem.empty()) return;
    const std::string problem = game_problem();
    if (!problem.empty()) first_problem = "turn " + std::to_string(turn_state.game_turn) + ": " + problem;
}

struct RandomPlay : ::testing::Test {
    void SetUp() override {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
    }
    temp_directory dir;
    scoped_env path{"PATH", ""};
    scoped_env sav{"VORDA_SAV", "VORDA.SAV"};
};

// One whole game from its seed and keys; what the screen and the generator are left with.
struct game_end {
    std::string screen;
    int32_t generator;
    int32_t turn;
};

game_end play_random_game(unsigned seed, int keys_count) {
    reset_game_state();
    std::remove("VORDA.SAV"); // each game starts from the same files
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
    game_end end{"", rng_state, turn_state.game_turn};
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
    }
}

TEST_F(RandomPlay, RandomKeysNeverBreakTheGame) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        reset_game_state();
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
        first_problem.clear();
        turn_loop_state.turn_observer = check_turn;
        int status = expect_exit([&] { run_game(static_cast<int>(words.size()), argv.data()); });
        EXPECT_EQ(first_problem, "") << "seed " << seed;
        EXPECT_EQ(status, 0) << "seed " << seed;
        EXPECT_FALSE(headless_screen_open) << "seed " << seed << ": the terminal was not handed back";
        // some sequences find a way to quit (PgDn reads as Q, so even the last creation
        // prompt can be left), and some characters are killed by the monsters they meet;
        // every other game runs until its keys are gone
        bool quit = std::strcmp(character.death_cause, "Quitting") == 0 || !character.exists;
        bool killed = character.dead && std::strstr(character.death_cause, "unexpected eof") == nullptr;
        if (!quit && !killed) {
            EXPECT_EQ(headless_keys_waiting(), 0) << "seed " << seed << ": the game ended early: " << character.death_cause;
        }
    }
}

// Keys for a character among doors, traps, rubble, items and monsters: mostly steps and runs, then
// the door, disarm, spike and tunnel commands with a direction, searching, eating, filling
// the lamp, dropping and picking up, looking, counts, and now and then anything at all.
void type_dungeon_keys(std::mt19937& keys, int count) {
    const std::string steps = "hjklyubn";
    const std::string runs = "HJKLYUBN";
    const std::string aimed = "ocDS\x02\x0a\x0e\x08\x0c\x19\x0b\x15"; // then a direction
    const std::string others = "sEFd-.#<>\x1b 5ax";
    std::uniform_int_distribution<int> kind(0, 99);
    auto one_of = [&](const std::string& from) {
        return static_cast<unsigned char>(from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(keys)]);
    };
    for (int i = 0; i < count; ++i) {
        int k = kind(keys);
        if (k < 50) {
            headless_push_key(one_of(steps));
        } else if (k < 58) {
            headless_push_key(one_of(runs));
        } else if (k < 78) {
            headless_push_key(one_of(aimed));
            headless_push_key(one_of(steps));
            headless_push_key(' '); // past the -more- of what it said
        } else if (k < 95) {
            headless_push_key(one_of(others));
            headless_push_key(' ');
        } else {
            int key = std::uniform_int_distribution<int>(1, 255)(keys);
            if (key == 3 || key == 'Q' || key == 0x18) key = ' '; // no quitting or saving here
            headless_push_key(key);
        }
    }
}

void carry(int kind, int number) {
    item_record item;
    copy_item_kind(item, kind);
    item.number = static_cast<uint8_t>(number);
    carry_item(item);
}

// A sturdy character with food, spikes, oil, a pick and a lantern on a new level of the
// depth; half the games see every monster near (wizard mode), and fight more.
void enter_dungeon_game(unsigned seed, int depth) {
    reset_game_state();
    screen_setup();
    headless_keys_arrive_when_read = true;
    rng_set_seed(seed * 977u);
    give_test_character();
    // traps and monsters seldom end the game, and a level gained keeps the hit points high
    player.max_hit_points = player.current_hit_points = 30000;
    for (uint16_t& rolled : player.level_hit_points) rolled = 30000;
    player.effective_stats[STAT_STR] = player.current_stats[STAT_STR] = 18;
    player.disarm_skill = 40;
    player.search_skill = 30;
    carry(KIND_SHOP_RATION, 5);
    carry(KIND_IRON_SPIKE, 8);
    carry(KIND_SHOP_FLASK_OF_OIL, 3);
    carry(KIND_MAIN_GAUCHE, 1);
    copy_item_kind(pack.slots[SLOT_WEAPON], KIND_DWARVEN_PICK);
    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_SHOP_LANTERN);
    pack.equipment_count = 2;
    pack.weight = static_cast<int16_t>(pack.weight + pack.slots[SLOT_WEAPON].weight + pack.slots[SLOT_LIGHT].weight);
    dungeon.level = static_cast<int16_t>(depth);
    character.wizard_mode = seed % 2;
    generate_level();
}

// The dungeon keys of the seed until they run out, every turn checked.
void play_dungeon_keys(unsigned seed) {
    std::mt19937 keys(seed);
    type_dungeon_keys(keys, 5000);
    first_problem.clear();
    turn_loop_state.turn_observer = check_turn;
    int status = expect_exit([] {
        run_outer_loop();
        shut_down();
    });
    EXPECT_EQ(status, 0) << "seed " << seed;
    EXPECT_EQ(first_problem, "") << "seed " << seed;
    EXPECT_GT(turn_state.game_turn, 200) << "seed " << seed << ": " << character.death_cause;
}

TEST_F(RandomPlay, RandomKeysAmongDoorsTrapsItemsAndMonstersKeepThePoolsAndTheMapInOrder) {
    for (unsigned seed = 1; seed <= 16; ++seed) {
        enter_dungeon_game(seed, 1 + seed % 8);
        play_dungeon_keys(seed);
    }
}

// Deep levels with casters and breathers awake around the player, who has mana for them to
// drain: spells that move the player, summon, breathe and kill keep the map and pools sound.
TEST_F(RandomPlay, CastersAndBreathersAboutKeepThePoolsAndTheMapInOrder) {
    std::vector<int> casters;
    for (int k = 0; k < LEVELLED_MONSTER_KIND_COUNT; ++k)
        if (monster_kinds[k].spell_flags & SPELL_FREQUENCY_MASK) casters.push_back(k);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        enter_dungeon_game(seed, 20 + static_cast<int>(seed) * 2);
        player.max_mana = player.current_mana = 40;
        int placed = 0;
        for (int tries = 0; tries < 400 && placed < 10; ++tries) {
            const int y = dungeon.player_row + rng_uniform(13) - 7;
            const int x = dungeon.player_col + rng_uniform(13) - 7;
            // the player takes its cell only as the level is entered
            const bool players = y == dungeon.player_row && x == dungeon.player_col;
            if (!inside_interior(y, x) || players || !is_passable_floor(dungeon.map[y][x].floor_type) ||
                dungeon.map[y][x].creature_slot != 0)
                continue;
            const int kind = casters[static_cast<size_t>(rng_uniform(static_cast<int>(casters.size())) - 1)];
            if (put_monster(y, x, kind, false)) ++placed;
        }
        EXPECT_GT(placed, 0) << "seed " << seed;
        play_dungeon_keys(seed);
    }
}

} // namespace
