// Any bytes as a score file: read, listed and added to without a fault; a damaged file is
// reported and left exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "dungeon/player_record.h"
#include "fuzz_support.h"
#include "persist/score_file.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/character_state.h"

namespace {

std::string file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string scores = fuzz_path("scores");
    start_fuzz_game();
    int sound = 0;
    const char* problem = score_file_problem(data, size, sound);
    if (sound < 0 || (sound > 0 && SCORE_HEADER_SIZE + static_cast<size_t>(sound) * SCORE_RECORD_SIZE > size))
        std::abort();
    write_fuzz_file(scores, data, size);
    try {
        show_scores(scores.c_str()); // the keys have ended: each page is left at once
    } catch (const platform_exit_event&) {
    }
    start_fuzz_game();
    std::strcpy(player.character_name, "Fuzz");
    player.level = 1;
    character.birth_time = 1234;
    std::strcpy(character.death_cause, "a Fuzzy Thing");
    const std::string before = file_bytes(scores);
    char reason[128];
    score_insert_result result = insert_score_record(scores.c_str(), current_score_record(), reason, sizeof reason);
    const bool untouched = result == score_insert_result::damaged || result == score_insert_result::wrong_version;
    if (untouched && file_bytes(scores) != before) std::abort();
    if (*problem != 0 && size >= SCORE_HEADER_SIZE && !untouched) std::abort();
    return 0;
}
