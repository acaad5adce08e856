/*
 * Plays a key log back through run_game and captures the last screen. replay_key_log first reads
 * and checks the log, then fills a temporary folder from its file records, moves the process into
 * it and points the environment there before the game starts. The game hands control back by
 * exception; the outcome is judged, then the environment, the working directory and the folder are
 * undone in that order. All this is process-wide state, so two replays cannot overlap in one
 * process.
 */
#include "game/replay.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "game/configuration.h"
#include "game/game_state.h"
#include "game/startup.h"
#include "persist/help_file.h"
#include "persist/news_file.h"
#include "platform/headless.h"
#include "platform/key_log.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// The only files a log may bring: a log is outside input and names no path of its own.
bool known_file(const std::string& name) {
    for (const char* help_file : HELP_FILE_NAMES)
        if (name == help_file) return true;
    return name == CONFIGURATION_FILE_NAME || name == NEWS_FILE_NAME || name == "scores" || name == "VORDA.SAV";
}

// The configuration as recorded, but for the lines that would send the scores and the save
// out of the replay's own folder.
std::string without_file_names(const std::string& configuration) {
    std::string kept, line;
    // Runs one step past the last character so that a final line without a newline is judged too;
    // it is kept without gaining one.
    for (std::size_t i = 0; i <= configuration.size(); ++i) {
        if (i < configuration.size() && configuration[i] != '\n') {
            line += configuration[i];
            continue;
        }
        std::size_t start = line.find_first_not_of(" \t");
        // Five characters are enough for the longer prefix: "  savefile x" gives "savef",
        // upper-cased to SAVEF, which starts with SAVE, so the whole line is dropped.
        std::string word = start == std::string::npos ? "" : line.substr(start, 5);
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool names_a_file = word.rfind("SAVE", 0) == 0 || word.rfind("SCORE", 0) == 0;
        if (!names_a_file) kept += line + (i < configuration.size() ? "\n" : "");
        line.clear();
    }
    return kept;
}

// An environment variable set for the replay and put back afterwards.
struct scoped_variable {
    std::string name;
    std::optional<std::string> old;
    scoped_variable(const char* variable, const char* value) : name(variable) {
        // Copied into a string because the setenv below may invalidate the pointer. A variable
        // that was not set leaves old empty, and the destructor then unsets it.
        if (const char* before = std::getenv(variable)) old = before;
        if (value != nullptr) setenv(variable, value, 1);
        else unsetenv(variable);
    }
    ~scoped_variable() {
        if (old) setenv(name.c_str(), old->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

} // namespace

std::string presented_screen() {
    std::string screen;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        std::string cells = headless_presented_row(row);
        cells.resize(SCREEN_COLUMNS, ' ');
        for (unsigned char c : cells) {
            if (c < 0x80) {
                screen += static_cast<char>(c);
            } else {
                // Each cell byte is taken as a Latin-1 code point and written as two UTF-8 bytes:
                // 0xE9 becomes 0xC3 0xA9.
                screen += static_cast<char>(0xC0 | (c >> 6));
                screen += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        screen += '\n';
    }
    return screen;
}

replay_result replay_key_log(const char* log_path, bool (*before_each_key)()) {
    replay_result result;
    // Read before the working directory changes, so a relative log_path still means the caller's
    // folder.
    key_log log = key_log_read(log_path);
    if (!log.problem.empty()) {
        result.problem = log.problem;
        return result;
    }
    std::vector<std::string> arguments = {"vorda"};
    std::optional<std::string> user;
    for (const auto& r : log.records) {
        if (r.kind == key_log_record::ARGUMENT) {
            // a save file named on the command line is the replay's own
            arguments.push_back(!r.text.empty() && r.text[0] == '-' ? r.text : "VORDA.SAV");
        } else if (r.kind == key_log_record::ENVIRONMENT && r.name == "USER") {
            user = r.text;
        } else if (r.kind == key_log_record::FILE_CONTENT && !known_file(r.name)) {
            // Refused before the folder is made, so nothing has to be removed on this return.
            result.problem = "damaged log: it brings a file named " + r.name;
            return result;
        }
    }

    std::string folder_template = (fs::temp_directory_path() / "vorda-replay-XXXXXX").string();
    if (mkdtemp(folder_template.data()) == nullptr) {
        result.problem = std::string("cannot make a folder for the replay: ") + std::strerror(errno);
        return result;
    }
    const fs::path folder = folder_template;
    for (const auto& r : log.records) {
        if (r.kind != key_log_record::FILE_CONTENT) continue;
        std::ofstream out(folder / r.name, std::ios::binary);
        out << (r.name == CONFIGURATION_FILE_NAME ? without_file_names(r.text) : r.text);
    }

    const fs::path previous_folder = fs::current_path();
    fs::current_path(folder);
    {
        // default_save_path looks at VORDA_SAV and then HOME, so both must lead into the folder.
        // The block ends the lifetime of these objects, and so restores the variables, before the
        // folder goes.
        scoped_variable path("PATH", ""), home("HOME", folder.c_str()),
            save("VORDA_SAV", (folder / "VORDA.SAV").c_str()), name("USER", user ? user->c_str() : nullptr);
        std::vector<char*> argv;
        // These pointers reach into the strings of arguments, which must not grow or change until
        // the game has ended.
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);

        reset_game_state();
        platform_use_backend(platform_backend::headless);
        headless_open_result = open_result::ok;
        key_log_replay(log.records);
        key_log_before_each_key = before_each_key;
        bool ended = false;
        // run_game never returns, so only an exception leads past this call.
        try {
            run_game(static_cast<int>(arguments.size()), argv.data());
        } catch (const key_log_finished&) {
        } catch (const platform_exit_event&) {
            ended = true;
        }
        // Judged before reset_key_log_state below, while the replay's problem and remaining record
        // count still stand.
        if (!key_log_replay_problem().empty()) {
            result.problem = key_log_replay_problem();
        } else if (ended && key_log_records_left() > 0) {
            result.problem = "the game ended with " + std::to_string(key_log_records_left()) +
                             " records of the log still to come";
        } else {
            result.replayed = true;
            result.screen = presented_screen();
        }
        reset_key_log_state();
    }
    // The process leaves the folder before it is removed; a failed removal does not change the
    // result.
    fs::current_path(previous_folder);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return result;
}
