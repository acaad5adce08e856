// Whole games of the automatic player, short ones: the game never trips a check of its map,
// its pools or the pack, every game ends through the one exit, its key log replays to the same
// last screen, and the same seed plays the same game.
#include "autoplay_game.h"

#include <gtest/gtest.h>

#include <string>

#include "data/class_table.h"
#include "game/replay.h"
#include "test_support.h"

namespace {

struct AutoplayGames : game_test {
    temp_directory dir;

    autoplay_game_result play(uint32_t seed, int race, int class_index, int32_t turns, const std::string& name) {
        autoplay_game_setup setup;
        setup.seed = seed;
        setup.settings.race = race;
        setup.settings.class_index = class_index;
        setup.settings.turn_limit = turns;
        setup.folder = dir.path + "/" + name;
        setup.lib_folder = VORDA_LIB_DIR;
        setup.log_path = dir.path + "/" + name + ".log";
        setup.check_every_turn = true;
        return play_autoplay_game(setup);
    }
};

TEST_F(AutoplayGames, PlayWithoutTrippingAnyCheckAndReplayToTheSameEnd) {
    struct game_case {
        uint32_t seed;
        int race, class_index;
    };
    // a human warrior, an elven mage, a dwarven priest
    const game_case cases[] = {{1, 0, CLASS_WARRIOR}, {2, 2, CLASS_MAGE}, {3, 5, CLASS_PRIEST}};
    for (const auto& c : cases) {
        const std::string name = "game-" + std::to_string(c.seed);
        SCOPED_TRACE(name);
        const autoplay_game_result result = play(c.seed, c.race, c.class_index, 1500, name);
        EXPECT_EQ(result.problem, "");
        EXPECT_TRUE(result.ended);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_TRUE(result.died || result.notes.stop == autoplay_stop::turn_limit) << result.death_cause;
        EXPECT_GT(result.notes.spent_before_first_descent, 0) << "it shopped first";

        const replay_result replayed = replay_key_log((dir.path + "/" + name + ".log").c_str());
        ASSERT_TRUE(replayed.replayed) << replayed.problem;
        EXPECT_EQ(replayed.screen, result.screen);
    }
}

TEST_F(AutoplayGames, TheSameSeedPlaysTheSameGame) {
    const autoplay_game_result first = play(7, 0, CLASS_ROGUE, 800, "first");
    const autoplay_game_result second = play(7, 0, CLASS_ROGUE, 800, "second");
    EXPECT_EQ(result_to_text(first), result_to_text(second));
    EXPECT_EQ(read_file(dir.path + "/first.log"), read_file(dir.path + "/second.log"));
}

} // namespace
