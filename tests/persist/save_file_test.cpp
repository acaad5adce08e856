#include "persist/save_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/keyboard.h"
#include "data/item_kinds.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/interrupts.h"
#include "game/play_checks.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/interrupt_hold.h"
#include "persist/save_stream.h"
#include "persist/save_test_support.h"
#include "persist/score_test_support.h"
#include "persist/score_file.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "stores/store_stock.h"
#include "test_support.h"

namespace {

struct SaveFile : game_test {
    void SetUp() override {
        game_test::SetUp();
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        headless_clock_seconds = 1'700'000'000;
    }
    // Saves the game as it stands and starts the program afresh, as far as a restore needs.
    std::vector<uint8_t> save_and_start_again() {
        EXPECT_TRUE(write_save_file());
        std::vector<uint8_t> bytes = stored_bytes("VORDA.SAV");
        const int64_t clock = headless_clock_seconds;
        reset_game_state();
        screen_setup();
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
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
    EXPECT_TRUE(save_file_state.game_saved);
    EXPECT_EQ(turn_state.game_turn, -1) << "no game is in progress after a save";
    std::remove("VORDA.SAV");
    const int32_t generator = rng_state;
    EXPECT_TRUE(write_save_file());
    EXPECT_TRUE(stored_bytes("VORDA.SAV").empty()) << "nothing was written the second time";
    EXPECT_EQ(rng_state, generator);
}

TEST_F(SaveFile, LevelWithoutMonstersEndsWithTheFirstFreeRecord) {
    make_saved_character(2, 6);
    for (int i = monster_pool.free_index - 1; i >= FIRST_MONSTER_INDEX; --i) remove_monster(i);
    ASSERT_TRUE(write_save_file());
    std::vector<uint8_t> values = value_bytes(stored_bytes("VORDA.SAV"));
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values[values.size() - 2], FIRST_MONSTER_INDEX);
    EXPECT_EQ(values.back(), 0) << "monster_free_index 2 ends the file: no monster records";
}

TEST_F(SaveFile, NothingIsSavedWithoutACharacter) {
    make_saved_character(1, 6);
    character.exists = 0;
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
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        std::remove("VORDA.SAV");
        make_saved_character(depth, 40u + static_cast<uint32_t>(depth));
        fill_the_game();
        ASSERT_EQ(map_problem(), "");
        ASSERT_EQ(pack_problem(), "");
        const int32_t turn = turn_state.game_turn;
        const std::string screen = game_screen();
        std::vector<uint8_t> first = save_and_start_again();

        rng_set_seed(1234);
        const int32_t generator = rng_state;
        restore_outcome restored = run_restore();
        ASSERT_EQ(restored.exit_status, -1) << screen_text();
        EXPECT_TRUE(restored.alive);
        EXPECT_EQ(restored.new_level_needed, 0) << "the level came with the file";
        EXPECT_EQ(rng_state, generator) << "a restore the same day draws nothing";
        EXPECT_EQ(turn_state.game_turn, turn);
        EXPECT_STREQ(character.death_cause, "(alive and well)");
        EXPECT_EQ(map_problem(), "");
        EXPECT_EQ(pack_problem(), "");
        EXPECT_EQ(game_screen(), screen);

        std::strcpy(character.death_cause, "");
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

// What a failed save must leave as it was: the character, the level's items and the map.
struct game_snapshot {
    player_record player_then;
    int16_t slowness;
    int dead;
    int32_t turn;
    std::vector<uint8_t> pool, map;
    game_snapshot()
        : player_then(player), slowness(pack.slowness), dead(character.dead), turn(turn_state.game_turn),
          pool(reinterpret_cast<const uint8_t*>(item_pool.records), reinterpret_cast<const uint8_t*>(item_pool.records) + sizeof item_pool.records),
          map(reinterpret_cast<const uint8_t*>(dungeon.map),
              reinterpret_cast<const uint8_t*>(dungeon.map) + sizeof dungeon.map) {}
    void expect_unchanged() const {
        EXPECT_EQ(std::memcmp(&player_then, &player, sizeof player), 0) << "the character changed";
        EXPECT_EQ(pack.slowness, slowness);
        EXPECT_EQ(character.dead, dead);
        EXPECT_EQ(turn_state.game_turn, turn);
        EXPECT_FALSE(save_file_state.game_saved);
        EXPECT_EQ(std::memcmp(pool.data(), item_pool.records, sizeof item_pool.records), 0) << "the level's items changed";
        EXPECT_EQ(std::memcmp(map.data(), dungeon.map, sizeof dungeon.map), 0) << "the map changed";
    }
};

// An overloaded character with secret doors drawn in the configured wall glyph: what the
// writer changes while it writes.
void make_burdened_game_with_secret_doors() {
    make_saved_character(2, 8);
    map_view.wall_symbol = '%';
    int doors = 0;
    for (int y = 1; y < dungeon.level_height - 1 && doors < 3; ++y)
        for (int x = 1; x < dungeon.level_width - 1 && doors < 3; ++x) {
            if (dungeon.map[y][x].item_slot != 0 || dungeon.map[y][x].creature_slot != 0) continue;
            place_new_item(y, x, KIND_SECRET_DOOR);
            item_pool.records[dungeon.map[y][x].item_slot].tchar = '%';
            ++doors;
        }
    player.effective_stats[STAT_STR] = player.current_stats[STAT_STR] = player.max_stats[STAT_STR] = 3;
    for (int i = 0; i < 4; ++i) {
        item_record pick;
        copy_item_kind(pick, KIND_DWARVEN_PICK);
        carry_item(pick);
    }
    check_pack_weight();
    ASSERT_GT(pack.slowness, 0);
}

std::vector<std::string> files_here() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SaveFile, FailedSaveLeavesTheGameAsItWas) {
    make_burdened_game_with_secret_doors();
    headless_record_history(true);
    struct failure_case {
        const char* path;
        const char* message;
    };
    mkdir("a-folder", 0700);
    const failure_case cases[] = {
        {"no-such-folder/VORDA.SAV", "Can't create new file no-such-folder/VORDA.SAV"},
        {"a-folder", "Error writing to file a-folder"}, // the new file cannot take the folder's name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::strcpy(save_file_state.save_path, c.path);
        save_file_state.restored_from_file = 1; // nothing stands in the way but the file system
        game_snapshot before;
        EXPECT_FALSE(write_save_file());
        before.expect_unchanged();
        EXPECT_TRUE(message_seen(c.message));
        EXPECT_EQ(signal_state, -1) << "interrupts are served again";
        EXPECT_EQ(files_here(), std::vector<std::string>{"a-folder"}) << "no new file is left behind";
    }
}

// A disk that fills up halfway through the new file: the old save stays whole.
TEST_F(SaveFile, FullDiskKeepsTheOldSave) {
    make_saved_character(2, 8);
    fill_the_game();
    ASSERT_TRUE(write_save_file());
    const std::vector<uint8_t> old_save = stored_bytes("VORDA.SAV");
    save_file_state.game_saved = 0;
    turn_state.game_turn = 600;
    player.gold += 1000;
    game_snapshot before;

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    small.rlim_cur = 2000;
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = write_save_file();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(saved);
    before.expect_unchanged();
    EXPECT_TRUE(message_seen("Error writing to file VORDA.SAV"));
    EXPECT_EQ(stored_bytes("VORDA.SAV"), old_save);
    EXPECT_EQ(files_here(), std::vector<std::string>{"VORDA.SAV"});
    // and with room again the save goes through
    EXPECT_TRUE(write_save_file());
    EXPECT_NE(stored_bytes("VORDA.SAV"), old_save);
}

TEST_F(SaveFile, NewFileIsTheOwnersAlone) {
    make_saved_character(1, 8);
    const mode_t old_mask = umask(0);
    const bool saved = write_save_file();
    umask(old_mask);
    ASSERT_TRUE(saved);
    struct stat info {};
    ASSERT_EQ(stat("VORDA.SAV", &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Another game's save is replaced only when the player agrees, and only once the new file is
// whole; otherwise another name may be given, or the save given up.
TEST_F(SaveFile, AnotherGamesSaveIsReplacedOnlyWhenThePlayerAgrees) {
    write_file("VORDA.SAV", "another game");
    struct answer_case {
        const char* keys;
        bool saved;
        const char* saved_as;
    };
    const answer_case cases[] = {
        {"y", true, "VORDA.SAV"},
        {"nmine.sav\r", true, "mine.sav"},
        {"n\x1b", false, nullptr},
        {"n\r\x1b", false, nullptr}, // Enter keeps the name, which is refused again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_game_state();
        screen_setup();
        headless_record_history(true);
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        write_file("VORDA.SAV", "another game");
        std::remove("mine.sav");
        make_saved_character(1, 8);
        headless_keys_arrive_when_read = true; // the save discards keys typed ahead
        type_keys(std::string(" ") + c.keys); // past the -more- of the first failure
        EXPECT_EQ(save_game(), c.saved);
        EXPECT_TRUE(message_seen("Can't create new file VORDA.SAV"));
        EXPECT_TRUE(message_seen("Savefile 'VORDA.SAV' fails."));
        EXPECT_TRUE(headless_text_was_shown("File exists. Delete old savefile? [y/n]"));
        if (c.saved) {
            EXPECT_STREQ(save_file_state.save_path, c.saved_as);
            ASSERT_NE(decoded_image(c.saved_as), nullptr);
            EXPECT_STREQ(decoded_image(c.saved_as)->player.character_name, "Saviour");
        } else {
            EXPECT_FALSE(save_file_state.game_saved);
            EXPECT_GE(turn_state.game_turn, 0);
        }
        if (std::strcmp(c.keys, "y") != 0) {
            EXPECT_TRUE(headless_text_was_shown("New Savefile [ESC to give up]:"));
            EXPECT_EQ(file_bytes("VORDA.SAV"), "another game") << "the other game's save is left alone";
        }
        EXPECT_EQ(headless_keys_waiting(), 0);
    }
}

// A restored game may replace the file it came from, not whatever file a new name names.
TEST_F(SaveFile, NewNameAfterARestoreStillAsksBeforeReplacingAnotherSave) {
    write_file("other.sav", "another game");
    make_saved_character(1, 8);
    headless_record_history(true);
    save_file_state.restored_from_file = 1;
    std::strcpy(save_file_state.save_path, "no-such-folder/VORDA.SAV");
    headless_keys_arrive_when_read = true;
    type_keys("  other.sav\r"); // past the two messages of the failure, then the other name
    type_keys(" n\x1b");       // past its refusal, keep the other save, give up
    EXPECT_FALSE(save_game());
    EXPECT_TRUE(headless_text_was_shown("File exists. Delete old savefile? [y/n]"));
    EXPECT_EQ(file_bytes("other.sav"), "another game");
    EXPECT_EQ(headless_keys_waiting(), 0);
}

TEST_F(SaveFile, WizardMayOverwriteAnotherSave) {
    for (bool yes : {true, false}) {
        reset_game_state();
        screen_setup();
        headless_record_history(true);
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        write_file("VORDA.SAV", "another game");
        make_saved_character(1, 8);
        character.wizard_mode = 1;
        headless_keys_arrive_when_read = true;
        type_keys(yes ? "y" : "n");
        EXPECT_EQ(write_save_file(), yes);
        EXPECT_TRUE(headless_text_was_shown("Can't make new savefile. Overwrite old? [y/n]"));
        EXPECT_EQ(file_bytes("VORDA.SAV") == "another game", !yes);
    }
}

// Input that ends for good while the save asks its questions gives them up: the save is not
// begun again from inside itself, and the program is not ended from inside it.
TEST_F(SaveFile, EndOfInputDuringTheSavesQuestionsGivesThemUp) {
    write_file("VORDA.SAV", "another game");
    make_saved_character(1, 8);
    keyboard_state.end_of_input_count = 150;
    EXPECT_FALSE(save_game());
    EXPECT_FALSE(character.saved_in_panic);
    EXPECT_FALSE(save_file_state.save_in_progress);
    EXPECT_EQ(file_bytes("VORDA.SAV"), "another game");
    EXPECT_TRUE(headless_screen_open);
}

TEST_F(SaveFile, BreakKeyDuringTheSaveIsOnlyCounted) {
    write_file("VORDA.SAV", "another game");
    make_saved_character(1, 8);
    install_interrupt_handler();
    // the break key at the save's first question, then "no" and escape
    headless_keys_arrive_when_read = true;
    type_keys(" ");
    type_key(3);
    type_keys("n\x1b");
    const int held = held_interrupts;
    EXPECT_FALSE(save_game());
    EXPECT_EQ(held_interrupts, held + 1);
    EXPECT_EQ(signal_state, -1);
}

} // namespace
