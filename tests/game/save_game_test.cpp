// Saving and resuming as a player meets them: ^X saves and ends the program, the next start
// brings the same character back where it stood, a dead character's file leads to a new one,
// and input that ends or a floating-point fault saves the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "game/game_state.h"
#include "game/interrupts.h"
#include "game/replay.h"
#include "game/startup.h"
#include "monsters/monster_memory.h"
#include "persist/interrupt_hold.h"
#include "persist/option_word.h"
#include "persist/save_file.h"
#include "persist/save_test_support.h"
#include "persist/score_test_support.h"
#include "platform/headless.h"
#include "platform/key_log.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

// The news, then a human male warrior called Zed with the first rolls.
constexpr char NEW_CHARACTER_KEYS[] = " am\x1b" "aZed\r ";

struct SaveGame : ::testing::Test {
    void SetUp() override { start_afresh(); }
    void start_afresh() {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
        headless_record_history(true);
        headless_keys_arrive_when_read = true;
        headless_clock_seconds = 1'700'000'000;
    }
    // The whole program with these switches (save file VORDA.SAV in the test's folder).
    int run(std::vector<std::string> switches) {
        std::vector<std::string> words = {"vorda"};
        words.insert(words.end(), switches.begin(), switches.end());
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return expect_exit([&] { run_game(static_cast<int>(words.size()), argv.data()); });
    }
    temp_directory dir;
    scoped_env path{"PATH", ""};
    scoped_env sav{"VORDA_SAV", "VORDA.SAV"};
};

TEST_F(SaveGame, SaveAndExitThenTheSameCharacterStandsOnTheSameLevel) {
    type_keys(NEW_CHARACTER_KEYS);
    type_keys("llll");
    type_key(0x18);
    type_keys(" "); // past the one page of the score list
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("Saving game..."));
    EXPECT_FALSE(headless_text_was_shown("RIP")) << "a saved game is not buried";
    ASSERT_EQ(score_list().size(), 1u);
    EXPECT_NE(score_list()[0].find("(saved)"), std::string::npos);
    const int16_t row = dungeon.player_row, col = dungeon.player_col;
    const int32_t turn = decoded_image("VORDA.SAV")->game_turn;

    start_afresh();
    type_keys(" \x1b"); // the news, then past the character screen
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("Savefile VORDA.SAV present. Attempting restore."));
    EXPECT_TRUE(headless_text_was_shown(" Name        : Zed")) << "the restored character is shown";
    EXPECT_FALSE(headless_text_was_shown("Choose a race")) << "no new character";
    EXPECT_STREQ(player.character_name, "Zed");
    EXPECT_EQ(dungeon.level, 0);
    EXPECT_EQ(dungeon.player_row, row);
    EXPECT_EQ(dungeon.player_col, col);
    EXPECT_EQ(decoded_image("VORDA.SAV")->game_turn, turn + 1) << "one more turn, the one that saved";
    ASSERT_EQ(score_list().size(), 1u) << "the second save's entry replaces the first";
}

TEST_F(SaveGame, WinnerIsToldToRetire) {
    for (int rogue : {1, 0}) {
        start_afresh();
        screen_setup();
        give_test_character();
        character.game_won = 1;
        player_options.rogue_key_set = rogue;
        type_keys(" ");
        command_state.no_time_taken = 0;
        dispatch_command(0x18);
        EXPECT_TRUE(message_seen("You are a Total Winner,  your character must be retired."));
        EXPECT_TRUE(message_seen(rogue ? "Use 'Q' to when you are ready to quit."
                                       : "Use <Control>-K when you are ready to quit."));
        EXPECT_TRUE(command_state.no_time_taken);
        EXPECT_FALSE(save_file_state.game_saved);
    }
}

TEST_F(SaveGame, FailedSaveGoesOnAliveAndWell) {
    screen_setup();
    give_test_character();
    std::strcpy(save_file_state.save_path, "no-such-folder/VORDA.SAV");
    type_keys(" \x1b"); // past the failure, then giving up at the new name
    command_state.no_time_taken = 0;
    dispatch_command(0x18);
    EXPECT_STREQ(character.death_cause, "(alive and well)");
    EXPECT_TRUE(command_state.no_time_taken);
    EXPECT_FALSE(character.dead);
    EXPECT_TRUE(headless_text_was_shown("New Savefile [ESC to give up]:"));
}

TEST_F(SaveGame, DeadCharactersMemoryPassesToTheNextCharacter) {
    type_keys(NEW_CHARACTER_KEYS);
    type_keys("Qy\x1b "); // quit, no character record, past the list
    EXPECT_EQ(run({}), 0);
    ASSERT_NE(decoded_image("VORDA.SAV"), nullptr) << "the dead character is saved";
    EXPECT_FALSE(decoded_image("VORDA.SAV")->has_level);
    // what the next one will know, put into the file as a game would have
    auto image = decoded_image("VORDA.SAV");
    image->memory[12].kill_count = 5;
    write_stored_bytes("VORDA.SAV", encode_saved_game(*image, 9));

    start_afresh();
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("Restoring Memory of a departed spirit..."));
    EXPECT_TRUE(headless_text_was_shown("Choose a race")) << "a new character is made";
    EXPECT_FALSE(headless_text_was_shown("File exists")) << "the spirit's file is replaced without a question";
    EXPECT_EQ(decoded_image("VORDA.SAV")->memory[12].kill_count, 5);
    EXPECT_TRUE(decoded_image("VORDA.SAV")->has_level);
}

TEST_F(SaveGame, RestoredCharacterBelowZeroHitPointsIsBuried) {
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    auto image = decoded_image("VORDA.SAV");
    image->player.current_hit_points = -2;
    write_stored_bytes("VORDA.SAV", encode_saved_game(*image, 9));

    start_afresh();
    type_keys(" \x1b\x1b "); // the news, the character screen, no record, the list
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("RIP"));
}

TEST_F(SaveGame, NewGameOverAnotherSaveAsksBeforeReplacingIt) {
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    const std::vector<uint8_t> first = stored_bytes("VORDA.SAV");

    start_afresh();
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" n\x1b "); // past the failure, keep the other save, give up
    // the game goes on after the failed save; input then ends and that save is refused too
    EXPECT_EQ(run({"-n"}), 0);
    EXPECT_TRUE(headless_text_was_shown("File exists. Delete old savefile? [y/n]"));
    EXPECT_EQ(stored_bytes("VORDA.SAV"), first) << "the first game's save is left as it was";
}

// Declining wizard mode on a restored game leaves it as its file holds it: no tombstone.
TEST_F(SaveGame, DecliningWizardModeLeavesTheRestoredGameSaved) {
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    const std::vector<uint8_t> saved = stored_bytes("VORDA.SAV");

    start_afresh();
    type_keys("  n "); // the news, the wizard notice, no, the score list
    EXPECT_EQ(run({"-w"}), 0);
    EXPECT_TRUE(headless_text_was_shown("Are you sure?"));
    EXPECT_FALSE(headless_text_was_shown("RIP"));
    EXPECT_EQ(stored_bytes("VORDA.SAV"), saved);
    ASSERT_EQ(score_list().size(), 1u);
    EXPECT_NE(score_list()[0].find("(saved)"), std::string::npos);
}

TEST_F(SaveGame, KeySetSwitchOverridesTheRestoredOption) {
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({"-r"}), 0);
    start_afresh();
    type_keys(" \x1b");
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({"-o"}), 0);
    EXPECT_EQ(player_options.rogue_key_set, 0);
    EXPECT_EQ(decoded_image("VORDA.SAV")->options & OPTION_ROGUE_KEY_SET, 0u) << "the choice is saved with the game";
}

// Input that ends saves the game when the turn loop has unwound; the game comes back whole.
TEST_F(SaveGame, EndOfInputSavesTheGame) {
    type_keys(NEW_CHARACTER_KEYS);
    type_keys("jj");
    EXPECT_EQ(run({}), 0);
    EXPECT_STREQ(character.death_cause, "(end of input: saved)");
    auto image = decoded_image("VORDA.SAV");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->has_level) << "saved alive";
    EXPECT_FALSE(image->saved_in_panic);
}

// The hundred-and-first end of input, a game still unsaved, makes a panic save.
TEST_F(SaveGame, HundredAndFirstEndOfInputMakesAPanicSave) {
    screen_setup();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    make_saved_character(1, 5);
    keyboard_state.end_of_input_count = 100;
    EXPECT_EQ(expect_exit([] { read_key(); }), 0);
    auto image = decoded_image("VORDA.SAV");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->saved_in_panic, 1);
    EXPECT_STREQ(image->death_cause, "(end of input: panic saved)");
    EXPECT_TRUE(image->has_level);
}

TEST_F(SaveGame, FloatingPointFaultMakesAPanicSave) {
    screen_setup();
    install_interrupt_handler();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    make_saved_character(1, 5);
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_FLOATING_POINT); }), 1);
    auto image = decoded_image("VORDA.SAV");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->saved_in_panic, 1);
    EXPECT_STREQ(image->death_cause, "(panic save 8)");
    EXPECT_FALSE(headless_screen_open);

    // restored later, it says so and is kept off the scores
    start_afresh();
    type_keys(" \x1b");
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(headless_text_was_shown("This game is from a panic save."));
    EXPECT_TRUE(score_list().empty());
}

// A fault while the files are being written cannot be returned from (it would strike again):
// it ends the program at once, the old save as it was.
TEST_F(SaveGame, FloatingPointFaultWhileInterruptsAreHeldOffEndsAtOnce) {
    screen_setup();
    install_interrupt_handler();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    make_saved_character(1, 5);
    hold_interrupts_off();
    const int held = held_interrupts;
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_FLOATING_POINT); }), 1);
    EXPECT_EQ(held_interrupts, held);
    EXPECT_TRUE(stored_bytes("VORDA.SAV").empty());
    EXPECT_FALSE(headless_screen_open);
}

TEST_F(SaveGame, FaultWithoutACharacterSavesNothing) {
    screen_setup();
    install_interrupt_handler();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    EXPECT_EQ(expect_exit([] { on_signal(SIGNAL_FLOATING_POINT); }), 1);
    EXPECT_TRUE(stored_bytes("VORDA.SAV").empty());
}

// A recorded game that starts from a save keeps the save, so that it replays anywhere.
TEST_F(SaveGame, RecordedGameStartingFromASaveReplays) {
    type_keys(NEW_CHARACTER_KEYS);
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);

    start_afresh();
    std::vector<std::string> words = {"vorda"};
    std::vector<char*> argv = {words[0].data(), nullptr};
    ASSERT_TRUE(key_log_start("game.log", 1, argv.data()));
    type_keys(" \x1b" "llj");
    type_key(0x18);
    type_keys(" ");
    EXPECT_EQ(run({}), 0);
    reset_key_log_state();
    std::remove("VORDA.SAV"); // the replay must not need it

    replay_result result = replay_key_log("game.log");
    ASSERT_TRUE(result.replayed) << result.problem;
    EXPECT_NE(result.screen.find("Zed"), std::string::npos) << result.screen;
}

} // namespace
