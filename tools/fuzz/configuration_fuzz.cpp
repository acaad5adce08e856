// Any bytes as the configuration file, found along PATH in a folder whose name has one of
// several lengths, the input's size choosing (so that a file of the corpus is read as it is):
// short and long ones, and those around the longest
// whose score and save names still fit beside it, past which a folder is passed over. The file
// is read line by line with warnings at most; every name it sets stays within its field, and
// the file is found exactly where its folder may hold it.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "game/configuration.h"

namespace {

// The longest folder name (without its closing slash) whose "scores" and "VORDA.SAV" fit.
constexpr std::size_t LONGEST_FOLDER = FILE_NAME_LENGTH - 1 - (sizeof "VORDA.SAV" - 1) - 1;

// A folder inside the fuzz folder whose name is that long (the fuzz folder itself when that is
// as short as it gets), made the first time it is asked for.
std::string folder_of_length(std::size_t length) {
    std::string folder = fuzz_folder();
    if (length > folder.size() + 1) folder += "/" + std::string(length - folder.size() - 1, 'c');
    mkdir(folder.c_str(), 0700);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::size_t lengths[] = {0, 40, 64, LONGEST_FOLDER - 1, LONGEST_FOLDER, LONGEST_FOLDER + 1, LONGEST_FOLDER + 2, 120};
    constexpr std::size_t CHOICES = sizeof lengths / sizeof lengths[0];
    const std::string folder = folder_of_length(lengths[size % CHOICES]);
    const bool fits = folder.size() <= LONGEST_FOLDER;
    // now and then after a folder that is not there, and an empty entry (the working folder)
    const std::string path = (size / CHOICES % 2 == 1 ? "/nowhere-vorda::" : "") + folder;
    setenv("PATH", path.c_str(), 1);
    start_fuzz_game();
    const std::string file = folder + "/" + CONFIGURATION_FILE_NAME;
    write_fuzz_file(file, data, size);
    read_configuration();
    std::remove(file.c_str());
    if (strnlen(configuration_state.score_file_name, FILE_NAME_LENGTH) >= FILE_NAME_LENGTH) std::abort();
    if (strnlen(configuration_state.default_save_name, FILE_NAME_LENGTH) >= FILE_NAME_LENGTH) std::abort();
    // found in its folder when the names built on it fit, passed over when they would not
    if (fits != (std::string(configuration_state.configuration_path) == file)) std::abort();
    if (!fits && configuration_state.configuration_path[0] != 0) std::abort();
    return 0;
}
