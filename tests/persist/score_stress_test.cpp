// Several games end at the same moment and record into one score file; some are killed while
// they write. Every entry of a game that finished is there exactly once, the list stays
// sorted, and no kill ever leaves a damaged file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "persist/score_file.h"
#include "persist/score_test_support.h"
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

TEST(ScoreFileStress, GameKilledWhileWritingLeavesTheListWhole) {
    temp_directory dir;
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE(trial);
        pid_t finishing = start_recording_game(1, ROUNDS);
        pid_t killed = start_recording_game(2, 0);
        usleep(static_cast<useconds_t>(2000 + trial * 1500));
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
        unlink("scores");
    }
}

} // namespace
