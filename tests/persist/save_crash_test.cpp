// A save killed at any moment leaves the old save or the new one, whole: never neither. A kill
// shows that no save is ever written in place; it cannot show that the new file reaches the
// disk before it takes the old one's name (the system's cache outlives a killed process, so a
// writer without a single sync would pass it). The syncs are checked by failing each step of
// the replacement in turn: tests/persist/whole_file_test.cpp for their order, and the save's
// own answer to each failure below.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "console/screen_output.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "persist/save_file.h"
#include "persist/save_test_support.h"
#include "persist/whole_file.h"
#include "platform/headless.h"
#include "test_support.h"

namespace {

constexpr int32_t OLD_GOLD = 1000;
constexpr int32_t NEW_GOLD = 50000; // and up, one more for each save the writer makes

void start_afresh() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
}

void make_large_game() {
    start_afresh();
    make_saved_character(5, 77);
    fill_the_game();
}

// Saves the game again and again, each time a little richer, until it is killed.
[[noreturn]] void keep_saving() {
    for (int32_t i = 0;; ++i) {
        save_file_state.game_saved = 0;
        turn_state.game_turn = 900;
        player.gold = NEW_GOLD + i;
        write_save_file();
    }
}

TEST(SaveCrash, WriterKilledAtAnyMomentLeavesAWholeSave) {
    temp_directory dir;
    std::mt19937 random(7);
    int old_kept = 0, new_kept = 0, cut_mid_write = 0;
    for (int round = 0; round < 40; ++round) {
        make_large_game();
        player.gold = OLD_GOLD;
        save_file_state.restored_from_file = 1; // the game of this save file, so it may replace it
        ASSERT_TRUE(write_save_file());
        save_file_state.game_saved = 0;
        turn_state.game_turn = 900;

        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) keep_saving();
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 8000)(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        start_afresh();
        restore_outcome outcome = run_restore();
        ASSERT_EQ(outcome.exit_status, -1) << "round " << round << ": the save is gone: " << screen_text();
        ASSERT_TRUE(outcome.alive) << "round " << round;
        if (player.gold == OLD_GOLD) {
            ++old_kept;
        } else {
            EXPECT_GE(player.gold, NEW_GOLD) << "round " << round;
            ++new_kept;
        }
        // a file being written when the kill came is left beside the save, never in its place
        for (const auto& entry : std::filesystem::directory_iterator(".")) {
            if (entry.path().filename() == "VORDA.SAV") continue;
            std::filesystem::remove(entry.path());
            ++cut_mid_write;
        }
    }
    EXPECT_GT(new_kept, 0) << "some saves finished before the kill";
    EXPECT_GT(cut_mid_write, 0) << "some kills came while a file was being written";
    RecordProperty("old_kept", old_kept);
    RecordProperty("cut_mid_write", cut_mid_write);
}

replace_step failing_step;
bool fail_the_chosen_step(replace_step step) { return step == failing_step; }

// A save whose replacement fails at any step says so and leaves the game as it was; until the
// new file has taken the old one's name, the old save is the one that comes back.
TEST(SaveCrash, ASaveThatFailsAtAnyStepKeepsTheOldSaveAndSaysSo) {
    temp_directory dir;
    for (int step = 0; step < REPLACE_STEP_COUNT; ++step) {
        SCOPED_TRACE(step);
        make_large_game();
        player.gold = OLD_GOLD;
        save_file_state.restored_from_file = 1;
        ASSERT_TRUE(write_save_file());
        save_file_state.game_saved = 0;
        turn_state.game_turn = 900;
        player.gold = NEW_GOLD;
        failing_step = static_cast<replace_step>(step);
        replace_step_fails = fail_the_chosen_step;
        const bool saved = write_save_file();
        replace_step_fails = nullptr;
        EXPECT_FALSE(saved);
        EXPECT_EQ(save_file_state.game_saved, 0);
        EXPECT_EQ(turn_state.game_turn, 900) << "the game goes on";
        const std::string said = screen_text();
        EXPECT_TRUE(said.find("Error writing to file VORDA.SAV") != std::string::npos ||
                    said.find("Can't create new file VORDA.SAV") != std::string::npos)
            << said;

        start_afresh();
        restore_outcome outcome = run_restore();
        ASSERT_EQ(outcome.exit_status, -1) << screen_text();
        ASSERT_TRUE(outcome.alive);
        // only a folder that cannot be synced comes after the rename
        EXPECT_EQ(player.gold, failing_step == replace_step::sync_folder ? NEW_GOLD : OLD_GOLD);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
            << "no half-made file is left beside the save";
    }
}

} // namespace
