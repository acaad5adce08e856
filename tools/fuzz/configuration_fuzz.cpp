// Any bytes as the configuration file: read line by line with warnings at most, and every name
// it sets within its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "game/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // found along PATH, which leads to the fuzz folder only
    static const std::string path = fuzz_path(CONFIGURATION_FILE_NAME);
    start_fuzz_game();
    write_fuzz_file(path, data, size);
    read_configuration();
    if (strnlen(configuration_state.score_file_name, FILE_NAME_LENGTH) >= FILE_NAME_LENGTH) std::abort();
    if (strnlen(configuration_state.default_save_name, FILE_NAME_LENGTH) >= FILE_NAME_LENGTH) std::abort();
    return 0;
}
