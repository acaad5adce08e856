// A save killed at any moment, as by a crash or a power cut, leaves the old save or the new
// one, whole: never neither.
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
#include "platform/headless.h"
#include "player/character_state.h"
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

} // namespace
