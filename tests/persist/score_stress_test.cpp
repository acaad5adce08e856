// Several games end at the same moment and record into one score file; some are killed while
// they write, at random moments (some of them provably inside a replacement of the file) and
// at each step of the replacement in turn. Every entry of a game that finished is there
// exactly once, the list stays sorted, and no kill ever leaves a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "persist/score_file.h"
#include "persist/score_test_support.h"
#include "persist/whole_file.h"
#include "test_support.h"

namespace {

constexpr int GAMES = 6;
constexpr int ROUNDS = 40;

// Points that tie often, so that equal scores are inserted side by side as well.
int32_t points_of(int game, int round) { return (game * 37 + round * 11) % 50; }

// Records entries one after another (forever when rounds is 0); the child's exit status says
// whether every one was recorded.
pid_t start_recording_game(int game, int rounds) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    char problem[128];
    for (int round = 0; rounds == 0 || round < rounds; ++round) {
        score_record r = score_entry(points_of(game, round), static_cast<uint32_t>(game * 100000 + round), "Orc");
        if (insert_score_record("scores", r, problem, sizeof problem) != score_insert_result::recorded) _exit(1);
    }
    _exit(0);
}

struct entry_seen {
    int32_t points;
    uint32_t birth_time;
};

// The entries of the file, which must be sound and sorted best first.
std::vector<entry_seen> sound_sorted_entries() {
    const std::string bytes = file_bytes("scores");
    int sound = 0;
    EXPECT_STREQ(score_file_problem(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sound), "");
    std::vector<entry_seen> entries;
    for (int i = 0; i < sound; ++i) {
        score_record r;
        decode_score_record(reinterpret_cast<const uint8_t*>(bytes.data()) + SCORE_HEADER_SIZE + i * SCORE_RECORD_SIZE, r);
        if (!entries.empty()) {
            EXPECT_LE(r.points, entries.back().points) << "rank " << i + 1;
        }
        entries.push_back({r.points, r.birth_time});
    }
    return entries;
}

TEST(ScoreFileStress, GamesEndingAtOnceAreAllRecordedOnce) {
    temp_directory dir;
    std::vector<pid_t> games;
    for (int game = 1; game <= GAMES; ++game) games.push_back(start_recording_game(game, ROUNDS));
    for (pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a game could not record its score";
    }
    std::map<uint32_t, int> times_seen;
    for (const auto& e : sound_sorted_entries()) ++times_seen[e.birth_time];
    EXPECT_EQ(times_seen.size(), static_cast<size_t>(GAMES * ROUNDS));
    for (int game = 1; game <= GAMES; ++game)
        for (int round = 0; round < ROUNDS; ++round)
            EXPECT_EQ(times_seen[static_cast<uint32_t>(game * 100000 + round)], 1) << game << "/" << round;
}

// The files a replacement left beside the list when its writer was killed inside it; they are
// removed.
int half_made_files() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().filename() == "scores") continue;
        std::filesystem::remove(entry.path());
        ++n;
    }
    return n;
}

TEST(ScoreFileStress, GameKilledWhileWritingLeavesTheListWhole) {
    temp_directory dir;
    std::mt19937 random(11);
    int cut_mid_write = 0;
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE(trial);
        // the game that is killed has the list to itself now and then: while another one
        // replaces the list again and again, it mostly waits for the lock
        pid_t killed = start_recording_game(2, 0);
        pid_t finishing = start_recording_game(1, ROUNDS);
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(500, 40000)(random)));
        ASSERT_EQ(kill(killed, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(killed, &status, 0), killed);
        ASSERT_EQ(waitpid(finishing, &status, 0), finishing);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        std::map<uint32_t, int> times_seen;
        for (const auto& e : sound_sorted_entries()) ++times_seen[e.birth_time];
        for (int round = 0; round < ROUNDS; ++round)
            EXPECT_EQ(times_seen[static_cast<uint32_t>(100000 + round)], 1) << round;
        for (const auto& [birth, times] : times_seen) EXPECT_EQ(times, 1) << birth;
        cut_mid_write += half_made_files();
        unlink("scores");
    }
    EXPECT_GT(cut_mid_write, 0) << "some kills came while a new list was being written";
    RecordProperty("cut_mid_write", cut_mid_write);
}

replace_step killing_step;
bool kill_at_the_chosen_step(replace_step step) {
    if (step == killing_step) raise(SIGKILL);
    return false;
}

// A game killed at each step of replacing the list in turn, after it has recorded a few
// entries: before the rename the list is the old one, whole; after it, the new one.
TEST(ScoreFileStress, GameKilledAtEachStepOfTheReplacementLeavesOneWholeList) {
    constexpr int RECORDED_FIRST = 5;
    for (int step = 0; step < REPLACE_STEP_COUNT; ++step) {
        SCOPED_TRACE(step);
        temp_directory dir;
        pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            char problem[128];
            for (int round = 0; round <= RECORDED_FIRST; ++round) {
                if (round == RECORDED_FIRST) {
                    killing_step = static_cast<replace_step>(step);
                    replace_step_fails = kill_at_the_chosen_step;
                }
                score_record r = score_entry(points_of(3, round), static_cast<uint32_t>(300000 + round), "Orc");
                if (insert_score_record("scores", r, problem, sizeof problem) != score_insert_result::recorded) _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game was killed at the step";
        const std::vector<entry_seen> entries = sound_sorted_entries();
        const bool renamed = static_cast<replace_step>(step) == replace_step::sync_folder;
        EXPECT_EQ(entries.size(), static_cast<size_t>(RECORDED_FIRST + (renamed ? 1 : 0)));
        std::map<uint32_t, int> times_seen;
        for (const auto& e : entries) ++times_seen[e.birth_time];
        for (int round = 0; round < RECORDED_FIRST; ++round) EXPECT_EQ(times_seen[static_cast<uint32_t>(300000 + round)], 1) << round;
    }
}

} // namespace
