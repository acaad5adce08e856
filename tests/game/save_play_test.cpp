// Whole games driven by random keys, saved at random points: what comes back is the same game.
// It shows the same screen, saves again to the same file, and from the same generator state
// plays on exactly as the game would have played on had it never been saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "game/startup.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "persist/save_stream.h"
#include "persist/save_test_support.h"
#include "platform/headless.h"
#include "player/activity.h"
#include "player/character_state.h"
#include "player/inventory_commands.h"
#include "player/player_stats.h"
#include "player/status_display.h"
#include "test_support.h"

namespace {

// Keys a player types about a level: steps and runs, the commands that take a direction, the
// pack, searching, eating, stairs; never the break key, quitting or saving.
void type_play_keys(std::mt19937& random, int count) {
    const std::string steps = "hjklyubn";
    const std::string others = "HJKLYUBN.R#<>iewdxsocDSFE-\x1b ";
    auto one_of = [&](const std::string& from) {
        return static_cast<unsigned char>(from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)]);
    };
    for (int i = 0; i < count; ++i) {
        int k = std::uniform_int_distribution<int>(0, 99)(random);
        if (k < 60) {
            type_key(one_of(steps));
        } else if (k < 90) {
            type_key(one_of(others));
            type_key(one_of(steps)); // a direction or an item, whatever was asked
        } else {
            type_key(' ');
        }
    }
}

constexpr char NEW_CHARACTER_KEYS[] = " am\x1b" "aZed\r ";

std::string screen_rows(int first) {
    std::string rows;
    for (int row = first; row < 24; ++row) rows += screen_row(row) + "\n";
    return rows;
}

// The value bytes of a file, without its header: equal whatever the chain start.
std::vector<uint8_t> body_values(const std::string& name) {
    std::vector<uint8_t> values = value_bytes(stored_bytes(name));
    if (values.size() > SAVE_HEADER_SIZE) values.erase(values.begin(), values.begin() + SAVE_HEADER_SIZE);
    return values;
}

std::string first_difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return "first at value byte " + std::to_string(i);
    if (a.size() != b.size()) return "of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes";
    return "";
}

struct SavePlay : ::testing::Test {
    void start_afresh(int64_t clock) {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
        headless_keys_arrive_when_read = true;
        headless_clock_seconds = clock;
    }
    temp_directory dir;
    scoped_env path{"PATH", ""};
    scoped_env sav{"VORDA_SAV", "VORDA.SAV"};
};

TEST_F(SavePlay, GamesSavedAtRandomPointsComeBackTheSame) {
    int saved_games = 0;
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const int64_t clock = 1'600'000'000 + seed * 1000; // the game's seed, as no -w is given
        std::remove("VORDA.SAV");
        start_afresh(clock);
        std::mt19937 random(seed);
        type_keys(NEW_CHARACTER_KEYS);
        type_play_keys(random, std::uniform_int_distribution<int>(20, 1500)(random));
        type_keys("\x1b\x1b\x1b"); // out of whatever question the last keys opened
        type_key(0x18);
        type_keys(" ");
        std::vector<std::string> words = {"vorda"};
        std::vector<char*> argv = {words[0].data(), nullptr};
        ASSERT_EQ(expect_exit([&] { run_game(1, argv.data()); }), 0);
        // saved with ^X, or when the keys ran out first; not when the character died
        const std::string cause = character.death_cause;
        if (cause != "(saved)" && cause != "(end of input: saved)") continue;
        ++saved_games;
        const std::vector<uint8_t> first = body_values("VORDA.SAV");
        // the game as it stood, drawn as a restored game is drawn (its pack weighed again)
        pack.heavy_weapon_flag = 0;
        pack.slowness = 0;
        check_pack_weight();
        const std::string screen = game_screen();

        start_afresh(clock);
        screen_setup();
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        rng_set_seed(seed);
        const int32_t generator = rng_state;
        restore_outcome outcome = run_restore();
        ASSERT_EQ(outcome.exit_status, -1);
        ASSERT_TRUE(outcome.alive);
        EXPECT_EQ(rng_state, generator);
        EXPECT_EQ(map_problem(), "");
        EXPECT_EQ(pack_problem(), "");
        shuffle_flavours();
        EXPECT_EQ(game_screen(), screen);

        set_death_cause(cause.c_str());
        ASSERT_TRUE(write_save_file());
        EXPECT_EQ(first_difference(first, body_values("VORDA.SAV")), "") << "saved again";
    }
    EXPECT_GE(saved_games, 12) << "most games live to be saved";
}

// The game as it stands after some random play on a generated level, every activity stopped;
// the same seed always gives the same game.
void play_to_a_random_point(unsigned seed) {
    screen_setup();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    make_saved_character(static_cast<int>(seed % 5), seed * 31);
    player.max_hit_points = player.current_hit_points = 5000; // the monsters seldom end it here
    shuffle_flavours();
    std::mt19937 random(seed);
    type_play_keys(random, std::uniform_int_distribution<int>(10, 400)(random));
    run_turn_loop();
    interrupt_activity(true, false);
    inventory_commands_state.inventory_follow_key = 0; // an inventory screen waiting to come back is no part of a saved game
    // the file keeps no kind of which only the waking and ignoring were seen
    for (monster_memory_entry& m : monster_memory)
        if (!monster_is_remembered(static_cast<int>(&m - monster_memory))) m.wake_count = m.ignore_count = 0;
    print_message(nullptr);
    // the keys ran out, and a blow's message left waiting at -more- ran into their end again
    keyboard_state.end_of_input_count = 0;
}

// What a game shows and holds after the turn loop has run out of keys.
struct game_end {
    std::string screen;
    int32_t generator, turn;
    std::vector<uint8_t> file;
};

game_end play_on(unsigned seed) {
    map_view.panel_top = map_view.panel_bottom = map_view.panel_left = map_view.panel_right = 0; // the panel placed afresh, as a start-up does
    print_message(nullptr);
    clear_screen_all();
    show_status_area();
    std::mt19937 random(seed + 1000);
    type_play_keys(random, 300);
    if (!turn_state.level_done && !character.dead) run_turn_loop();
    game_end end{screen_rows(0), rng_state, turn_state.game_turn, {}};
    auto image = std::make_unique<saved_game>();
    gather_saved_game(*image);
    image->save_time = 0;
    image->total_points = 0;
    std::strcpy(image->death_cause, "");
    end.file = encode_saved_game(*image, 0);
    return end;
}

TEST_F(SavePlay, RestoredGamePlaysOnAsTheUnsavedOneWould) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        start_afresh(1'700'000'000);
        play_to_a_random_point(seed);
        if (character.dead || turn_state.level_done) continue; // the level was left: nothing to save on it
        const int32_t generator = rng_state;
        game_end unsaved = play_on(seed);

        std::remove("VORDA.SAV");
        start_afresh(1'700'000'000);
        play_to_a_random_point(seed);
        ASSERT_EQ(rng_state, generator);
        ASSERT_TRUE(write_save_file());
        start_afresh(1'700'000'000);
        screen_setup();
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        ASSERT_TRUE(run_restore().alive);
        shuffle_flavours();
        rng_state = generator;
        game_end restored = play_on(seed);
        EXPECT_EQ(restored.screen, unsaved.screen);
        EXPECT_EQ(restored.generator, unsaved.generator);
        EXPECT_EQ(restored.turn, unsaved.turn);
        EXPECT_EQ(first_difference(restored.file, unsaved.file), "");
    }
}

} // namespace
