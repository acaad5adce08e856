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
#include "dungeon/item_record.h"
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
#include "equipment_support.h"
#include "levels/level_generator.h"
#include "player/character_state.h"
#include "dungeon/rng.h"
#include "game/startup.h"
#include "persist/save_file.h"
#include "persist/save_test_support.h"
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
            // the break key, quitting and saving end the game early (^ and a letter is the
            // control key); leave them to other tests
            if (key == 3 || key == 'Q' || key == 0x18 || key == '^') key = ' ';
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

void type_dungeon_keys(std::mt19937& keys, int count);

// What the game reached: its deepest level, and the turns in which the player did something
// that took game time.
int deepest_level;
int turns_played;
void check_and_count_turn() {
    check_turn();
    if (dungeon.level > deepest_level) deepest_level = dungeon.level;
    ++turns_played;
}

// A character of the seed standing on a dungeon level, saved as the game's save file.
void save_a_character_in_the_dungeon(unsigned seed) {
    reset_game_state();
    screen_setup();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    make_saved_character(static_cast<int>(1 + seed % 4), seed * 131u);
    // monsters seldom end the game early, and a level gained keeps the hit points high
    player.max_hit_points = player.current_hit_points = 30000;
    for (uint16_t& rolled : player.level_hit_points) rolled = 30000;
    ASSERT_TRUE(write_save_file());
}

// Whole games from the program's start to the end of their keys. The odd seeds make a new
// character, the random keys going through the creation screens too; the even ones bring a
// character back from a save on a dungeon level and play it there with keys that mostly move,
// open, search, tunnel and fight, and now and then anything at all.
TEST_F(RandomPlay, RandomKeysNeverBreakTheGame) {
    constexpr int GAMES = 24;
    int games_below_the_town = 0;
    int dungeon_turns = 0;
    for (unsigned seed = 1; seed <= GAMES; ++seed) {
        SCOPED_TRACE(seed);
        const bool from_the_dungeon = seed % 2 == 0;
        std::remove("VORDA.SAV");
        if (from_the_dungeon) {
            ASSERT_NO_FATAL_FAILURE(save_a_character_in_the_dungeon(seed));
        }
        reset_game_state();
        headless_keys_arrive_when_read = true;
        std::mt19937 keys(seed);
        // the dungeon's keys are the rogue-like ones; new characters get both key sets
        std::vector<std::string> words = {"vorda", from_the_dungeon || seed % 4 == 3 ? "-r" : "-o"};
        if (from_the_dungeon) {
            type_keys(" \x1b"); // the news and the character screen
            for (int i = 0; i < 10; ++i) {
                type_dungeon_keys(keys, 400);
                type_random_keys(keys, 100);
            }
        } else {
            // news, the wizard notice and its question, then whatever comes
            type_keys("  y");
            type_random_keys(keys, 5000);
            words.push_back("-n");
            words.push_back("-w" + std::to_string(seed));
        }
        // both key sets, with and without the keypad table
        write_file("VORDA.CNF", seed % 3 == 0 ? "IBMBIOS\n" : "# plain keys\n");
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        first_problem.clear();
        deepest_level = 0;
        turns_played = 0;
        turn_loop_state.turn_observer = check_and_count_turn;
        int status = expect_exit([&] { run_game(static_cast<int>(words.size()), argv.data()); });
        EXPECT_EQ(first_problem, "");
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(headless_screen_open) << "the terminal was not handed back";
        // some sequences find a way to quit (PgDn reads as Q, so even the last creation
        // prompt can be left), and some characters are killed by the monsters they meet;
        // every other game runs until its keys are gone
        bool quit = std::strcmp(character.death_cause, "Quitting") == 0 || !character.exists;
        bool killed = character.dead && std::strstr(character.death_cause, "unexpected eof") == nullptr;
        if (!quit && !killed) {
            EXPECT_EQ(headless_keys_waiting(), 0) << "the game ended early: " << character.death_cause;
        }
        if (deepest_level > 0) ++games_below_the_town;
        // a game played in the dungeon carries out its commands, not only its prompts
        if (from_the_dungeon) {
            EXPECT_GT(deepest_level, 0);
            EXPECT_GE(turns_played, 150) << character.death_cause;
            dungeon_turns += turns_played;
        }
    }
    EXPECT_GE(games_below_the_town, GAMES / 2) << "the random games stayed in the town";
    EXPECT_GE(dungeon_turns, 4000) << "the games in the dungeon were mostly prompts";
    RecordProperty("dungeon_turns", dungeon_turns);
}

// Keys for a character among doors, traps, rubble, items and monsters: mostly steps and runs, then
// the door, disarm, spike, tunnel and aim commands with a direction, searching, eating,
// quaffing, reading, using a staff, filling the lamp, dropping and picking up, looking, counts,
// and now and then anything at all.
void type_dungeon_keys(std::mt19937& keys, int count) {
    const std::string steps = "hjklyubn";
    const std::string runs = "HJKLYUBN";
    const std::string aimed = "ocDSz\x02\x0a\x0e\x08\x0c\x19\x0b\x15"; // then a direction
    const std::string others = "sEFd-.#<>\x1b 5ax";
    const std::string uses = "EqrzZd"; // then a pack letter and, for a wand, a direction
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
        } else if (k < 90) {
            headless_push_key(one_of(others));
            headless_push_key(' ');
        } else if (k < 96) {
            headless_push_key(one_of(uses));
            headless_push_key('a' + std::uniform_int_distribution<int>(0, 21)(keys));
            headless_push_key(one_of(steps));
            headless_push_key(' ');
        } else {
            int key = std::uniform_int_distribution<int>(1, 255)(keys);
            // no quitting or saving here (^ and a letter types ^X), nor the shell, whose bare
            // prompt eats keys up to a "!"
            if (key == 3 || key == 'Q' || key == 0x18 || key == '^' || key == '!' || key == '$') key = ' ';
            headless_push_key(key);
        }
    }
}

int carry(int kind, int number) {
    item_record item;
    copy_item_kind(item, kind);
    item.number = static_cast<uint8_t>(number);
    return carry_item(item);
}

// Charges for a wand or staff in the pack slot, which carry_item leaves at 0.
void charge(int slot, int charges) {
    if (slot >= 0) pack.slots[slot].p1 = static_cast<int16_t>(charges);
}

// A sturdy character with food, spikes, oil, potions, scrolls, wands, staffs, a pick and a
// lantern on a new level of the depth; half the games see every monster near (wizard mode),
// and fight more.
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
    // magic that moves, summons, learns kinds and merges their stacks
    carry(KIND_CURE_LIGHT_WOUNDS, 3);
    carry(KIND_SHOP_CURE_LIGHT_WOUNDS, 2);
    carry(KIND_LOSE_EXPERIENCE, 2);
    carry(KIND_SCROLL_OF_LIGHT, 3);
    carry(item_kind_named("Phase Door", TV_SCROLL1), 2);
    carry(item_kind_named("Teleport Level", TV_SCROLL1), 1);
    carry(item_kind_named("Curse Armor", TV_SCROLL2), 1);
    carry(item_kind_named("Summon Undead", TV_SCROLL2), 1);
    carry(item_kind_named("Identify", TV_SCROLL1), 2);
    carry(item_kind_named("Recharging", TV_SCROLL1), 2);
    charge(carry(KIND_WAND_OF_MAGIC_MISSILE, 1), 5);
    charge(carry(item_kind_named("Wonder", TV_WAND), 1), 5);
    charge(carry(item_kind_named("Teleportation", TV_STAFF), 1), 5);
    charge(carry(item_kind_named("Summoning", TV_STAFF), 1), 5);
    wear_new_item(KIND_DWARVEN_PICK);
    wear_new_item(KIND_SHOP_LANTERN); // the torch goes into the pack
    dungeon.level = static_cast<int16_t>(depth);
    character.wizard_mode = seed % 2;
    generate_level();
}

// The dungeon keys of the seed until they run out, every turn checked.
void play_dungeon_keys(unsigned seed, void (*observer)() = check_turn) {
    std::mt19937 keys(seed);
    type_dungeon_keys(keys, 5000);
    first_problem.clear();
    turn_loop_state.turn_observer = observer;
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

// Every turn checked, and the player healed: ten deep breathers wear down even the sturdy
// character's hit points within a few hundred turns, and the spells are what is tried here.
void check_turn_and_heal() {
    check_turn();
    if (!character.dead) player.current_hit_points = player.max_hit_points;
}

// Deep levels with casters and breathers awake around the player, who has mana for them to
// drain: spells that move the player, summon and breathe keep the map and pools sound.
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
        play_dungeon_keys(seed, check_turn_and_heal);
    }
}

} // namespace
