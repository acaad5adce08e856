// The fuzz targets' corpus (tools/fuzz/corpus), replayed as unit tests: the real saves and
// score and configuration files it starts from, and every input that once made a fault.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/screen_output.h"
#include "dungeon/player_record.h"
#include "game/configuration.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "items/item_pool.h"
#include "monsters/monster_pool.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "persist/save_test_support.h"
#include "persist/score_file.h"
#include "persist/score_test_support.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs each file of three corpus folders through the code that reads it: saves through the
// restore, score lists through the viewer and the insert, configurations through their reader.
// Each round begins from a reset game, puts the file under the name that code is given, runs it,
// and checks the state left behind. A bad file may be refused, but it must leave no half-made
// character, changed list or unended name. Three named saves are also checked for their exact
// content. The corpus is found from this source file's own path.
const fs::path corpus = fs::path(__FILE__).parent_path() / "../../tools/fuzz/corpus";

// Directory order is unspecified, so the paths are sorted to replay in the same order on each run.
// A missing folder makes the iterator throw, which fails the test instead of passing it with
// nothing read.
std::vector<fs::path> corpus_of(const char* target) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(corpus / target)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct FuzzCorpus : ::testing::Test {
    // The fixture is built once a test but the tests loop over many files, so each round calls
    // this itself; otherwise one file's leftovers could satisfy or spoil the checks of the next.
    void start_afresh() {
        platform_use_backend(platform_backend::headless);
        reset_game_state();
        headless_record_history(true);
        screen_setup();
        headless_clock_seconds = 1'700'000'000;
    }
    temp_directory dir;
    scoped_env path{"PATH", ""};
};

TEST_F(FuzzCorpus, SavesRestoreOrAreRefusedWhole) {
    int restored = 0;
    for (const fs::path& file : corpus_of("restore_fuzz")) {
        SCOPED_TRACE(file.filename().string());
        start_afresh();
        fs::copy_file(file, "VORDA.SAV", fs::copy_options::overwrite_existing);
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        restore_outcome outcome = run_restore();
        // An exit status of -1 means the start goes on; zero or more asks the program to end. A
        // refusal must give exactly 1 and leave no character.
        if (outcome.exit_status >= 0) {
            EXPECT_EQ(outcome.exit_status, 1);
            EXPECT_TRUE(message_seen("Error during reading of file."));
            EXPECT_FALSE(character.exists);
            continue;
        }
        if (!outcome.alive) continue; // a departed spirit
        ++restored;
        EXPECT_EQ(map_problem(), "");
        EXPECT_EQ(pack_problem(), "");
        game_screen();
        auto again = std::make_unique<saved_game>();
        // The restored game is gathered into a new image and put to the save's own check, so a
        // value let in by the restore but refused by a save fails here.
        gather_saved_game(*again);
        EXPECT_STREQ(saved_character_problem(*again), "") << "its own save would refuse it";
    }
    // Without this floor the loop would pass with every file refused. The living samples town.sav
    // and deep.sav in this folder already make two.
    EXPECT_GE(restored, 2);
}

// The samples are what they say: a town, a full level, a departed spirit.
TEST_F(FuzzCorpus, SampleSavesAreWhatTheySay) {
    // The depth and full columns are read only for a living sample.
    struct sample_case {
        const char* name;
        bool alive;
        int depth;
        bool full;
    };
    const sample_case cases[] = {{"town.sav", true, 0, false}, {"deep.sav", true, 7, true}, {"spirit.sav", false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start_afresh();
        fs::copy_file(corpus / "restore_fuzz" / c.name, "VORDA.SAV", fs::copy_options::overwrite_existing);
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        restore_outcome outcome = run_restore();
        ASSERT_EQ(outcome.exit_status, -1);
        EXPECT_EQ(outcome.alive, c.alive);
        if (!c.alive) continue;
        EXPECT_EQ(dungeon.level, c.depth);
        EXPECT_STREQ(player.character_name, "Sampler");
        if (c.full) {
            EXPECT_EQ(item_pool.count, MAX_ITEM_POOL);
            EXPECT_EQ(monster_pool.free_index, MONSTER_POOL_SIZE);
            EXPECT_LT(fs::file_size("VORDA.SAV"), 32u * 1024) << "a full level in under 32 KB";
        }
    }
}

TEST_F(FuzzCorpus, ScoreFilesAreReadAndAddedToOrLeftAlone) {
    for (const fs::path& file : corpus_of("score_file_fuzz")) {
        SCOPED_TRACE(file.filename().string());
        start_afresh();
        const std::string bytes = file_bytes(file.string());
        write_bytes("scores", bytes);
        int sound = 0;
        const char* problem = score_file_problem(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sound);
        type_keys("\x1b");
        show_scores("scores");
        std::strcpy(player.character_name, "Fuzz");
        player.level = 1;
        std::strcpy(character.death_cause, "a Fuzzy Thing");
        char reason[128];
        score_insert_result result = insert_score_record("scores", current_score_record(), reason, sizeof reason);
        // A list with a whole header and a problem must be refused byte for byte untouched. A file
        // shorter than the header, such as an empty one, takes the other branch: the insert must
        // succeed there.
        if (*problem != 0 && bytes.size() >= SCORE_HEADER_SIZE) {
            EXPECT_TRUE(result == score_insert_result::damaged || result == score_insert_result::wrong_version);
            EXPECT_EQ(file_bytes("scores"), bytes) << "a damaged list is left as it was";
        } else {
            EXPECT_EQ(result, score_insert_result::recorded);
        }
    }
}

TEST_F(FuzzCorpus, ConfigurationsAreReadWithinTheirFields) {
    for (const fs::path& file : corpus_of("configuration_fuzz")) {
        SCOPED_TRACE(file.filename().string());
        start_afresh();
        fs::copy_file(file, CONFIGURATION_FILE_NAME, fs::copy_options::overwrite_existing);
        read_configuration();
        // strnlen gives FILE_NAME_LENGTH when it meets no terminator, so a strictly smaller result
        // proves the name ends inside that length.
        EXPECT_LT(strnlen(configuration_state.score_file_name, FILE_NAME_LENGTH), static_cast<size_t>(FILE_NAME_LENGTH));
        EXPECT_LT(strnlen(configuration_state.default_save_name, FILE_NAME_LENGTH), static_cast<size_t>(FILE_NAME_LENGTH));
    }
}

} // namespace
