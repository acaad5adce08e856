#include "persist/save_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_memory.h"
#include "persist/interrupt_hold.h"
#include "persist/save_stream.h"
#include "persist/save_test_support.h"
#include "persist/score_file.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "player/player_record.h"
#include "stores/store_stock.h"
#include "test_support.h"

namespace {

struct SaveFile : game_test {
    void SetUp() override {
        game_test::SetUp();
        std::strcpy(save_path, "VORDA.SAV");
        headless_clock_seconds = 1'700'000'000;
    }
    // Saves the game as it stands and starts the program afresh, as far as a restore needs.
    std::vector<uint8_t> save_and_start_again() {
        EXPECT_TRUE(write_save_file());
        std::vector<uint8_t> bytes = stored_bytes("VORDA.SAV");
        const int64_t clock = headless_clock_seconds;
        reset_game_state();
        screen_setup();
        std::strcpy(save_path, "VORDA.SAV");
        headless_clock_seconds = clock;
        return bytes;
    }
    temp_directory dir;
};

TEST_F(SaveFile, HeaderIsTheVersionAndAChainStartAndEveryLaterByteIsChained) {
    make_saved_character(0, 5);
    rng_set_seed(99);
    const int chain_start = rng_uniform(256) - 1;
    rng_set_seed(99);
    ASSERT_TRUE(write_save_file());
    std::vector<uint8_t> stored = stored_bytes("VORDA.SAV");
    ASSERT_GT(stored.size(), 100u);
    EXPECT_EQ(stored[0], 5);
    EXPECT_EQ(stored[1], 5);
    EXPECT_EQ(stored[2], 2);
    EXPECT_EQ(stored[3], chain_start) << "drawn from the game's generator";
    std::vector<uint8_t> values = value_bytes(stored);
    // an empty monster memory is its terminator alone, then the options word
    EXPECT_EQ(values[4], 0xFF);
    EXPECT_EQ(values[5], 0xFF);
    EXPECT_EQ(values[6] | values[7] << 8, 0x623) << "the start values of the eleven options";
    EXPECT_EQ(std::string(values.begin() + 10, values.begin() + 18), std::string("Saviour\0", 8)) << "the name follows";
    // one stored byte changed changes the value byte there and the one after it
    std::vector<uint8_t> changed = stored;
    changed[200] ^= 0x5A;
    std::vector<uint8_t> changed_values = value_bytes(changed);
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(changed_values[i] != values[i], i == 200 || i == 201) << i;
}

TEST_F(SaveFile, SavingTwiceWritesOnce) {
    make_saved_character(1, 6);
    ASSERT_TRUE(write_save_file());
    EXPECT_TRUE(game_saved);
    EXPECT_EQ(game_turn, -1) << "no game is in progress after a save";
    std::remove("VORDA.SAV");
    const int32_t generator = rng_state;
    EXPECT_TRUE(write_save_file());
    EXPECT_TRUE(stored_bytes("VORDA.SAV").empty()) << "nothing was written the second time";
    EXPECT_EQ(rng_state, generator);
}

TEST_F(SaveFile, NothingIsSavedWithoutACharacter) {
    make_saved_character(1, 6);
    character_exists = 0;
    EXPECT_FALSE(write_save_file());
    EXPECT_FALSE(save_game());
    EXPECT_TRUE(stored_bytes("VORDA.SAV").empty());
}

// A full game saved and restored is the same game: the same screen, no draw made by the
// restore, and saved again it gives the same file byte for byte.
TEST_F(SaveFile, RestoredGameIsTheSameGame) {
    for (int depth : {0, 3}) {
        SCOPED_TRACE(depth);
        reset_game_state();
        screen_setup();
        std::strcpy(save_path, "VORDA.SAV");
        std::remove("VORDA.SAV");
        make_saved_character(depth, 40u + static_cast<uint32_t>(depth));
        fill_the_game();
        ASSERT_EQ(map_problem(), "");
        ASSERT_EQ(pack_problem(), "");
        const int32_t turn = game_turn;
        const std::string screen = game_screen();
        std::vector<uint8_t> first = save_and_start_again();

        rng_set_seed(1234);
        const int32_t generator = rng_state;
        restore_outcome restored = run_restore();
        ASSERT_EQ(restored.exit_status, -1) << screen_text();
        EXPECT_TRUE(restored.alive);
        EXPECT_EQ(restored.new_level_needed, 0) << "the level came with the file";
        EXPECT_EQ(rng_state, generator) << "a restore the same day draws nothing";
        EXPECT_EQ(game_turn, turn);
        EXPECT_STREQ(death_cause, "(alive and well)");
        EXPECT_EQ(map_problem(), "");
        EXPECT_EQ(pack_problem(), "");
        EXPECT_EQ(game_screen(), screen);

        std::strcpy(death_cause, "");
        std::vector<uint8_t> second = save_and_start_again();
        EXPECT_EQ(second.size(), first.size());
        std::vector<uint8_t> a = value_bytes(first), b = value_bytes(second);
        for (size_t i = SAVE_HEADER_SIZE; i < a.size() && i < b.size(); ++i) {
            if (a[i] == b[i]) continue;
            ADD_FAILURE() << "the second save differs first at byte " << i << ": " << int(a[i]) << " " << int(b[i]) << " of " << a.size();
            break;
        }
    }
}

} // namespace
