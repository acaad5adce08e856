/*
 * Finds the settings file, opens it and applies it line by line to globals shared with the rest of
 * the game. read_configuration drives the work: the search yields an open stream and a directory
 * prefix, the default score and save names are built on that prefix, and only then are lines
 * applied, so that a SCORE or SAVE line overrides a default. Each line is split into words and its
 * keyword matched without regard to case. A bad line costs a warning and the reading goes on.
 */
#include "game/configuration.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "console/keyboard.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/map_view.h"
#include "platform/platform.h"

configuration_state_record configuration_state;

namespace {

constexpr int LINE_LENGTH = 512; // 511 characters and the terminator
constexpr int WORD_LENGTH = 80;  // 79 characters and the terminator

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Copies the next blank-separated word; false when there is none. A word longer than 79
// characters is refused as a whole (too_long), rather than cut into a different name.
bool next_word(const char*& p, char (&word)[WORD_LENGTH], bool& too_long) {
    while (*p != 0 && is_blank(*p)) ++p;
    // The word buffer is left untouched here, so a caller may use it only after a true result.
    if (*p == 0) return false;
    int n = 0;
    while (*p != 0 && !is_blank(*p)) {
        // An 85-character word stores its first 79 characters and sets too_long, but p still moves
        // past all 85, so the next call starts at the following word. too_long is never cleared
        // here, which lets one flag cover several calls.
        if (n < WORD_LENGTH - 1)
            word[n++] = *p;
        else
            too_long = true;
        ++p;
    }
    word[n] = 0;
    return true;
}

// Both words must end together: "SAVE" against "saved" leaves the loop at the end of the first
// with 'd' still standing in the second, so they differ. The casts matter because tolower is
// undefined for negative character values.
bool same_word(const char* a, const char* b) {
    for (; *a != 0 && *b != 0; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    }
    return *a == *b;
}

// A decimal character code 0..255, the whole word.
bool character_code(const char* word, int& code) {
    if (*word == 0) return false;
    int value = 0;
    for (const char* p = word; *p != 0; ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
        value = value * 10 + (*p - '0');
        // Testing after each digit keeps value from overflowing on a long word: it is at most 255
        // before the next multiplication. "300" goes 3, 30, 300 and is refused, with code left as
        // it was.
        if (value > 255) return false;
    }
    code = value;
    return true;
}

// A name over 95 characters is cut. strncpy writes no terminator when the source fills the whole
// count, so the last byte is set by hand.
void set_name(char (&name)[FILE_NAME_LENGTH], const char* value) {
    std::strncpy(name, value, FILE_NAME_LENGTH - 1);
    name[FILE_NAME_LENGTH - 1] = 0;
}

// prefix + name into buffer; false when it would not fit.
bool join_name(char* buffer, std::size_t size, const char* prefix, const char* name) {
    std::size_t a = std::strlen(prefix), b = std::strlen(name);
    // Equality is refused too, because the terminator needs a byte: a prefix of 86 and a name of 9
    // make 95 and just fit in 96. On refusal the buffer keeps its old content.
    if (a + b >= size) return false;
    std::memcpy(buffer, prefix, a);
    std::memcpy(buffer + a, name, b + 1);
    return true;
}

} // namespace

void config_warning(const char* format, ...) {
    // Sized for a full configuration line in which each byte has grown to a four-character escape,
    // with 64 bytes for the words around it. Longer text is cut by vsnprintf.
    char text[4 * LINE_LENGTH + 64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    platform_write_stderr("Vorda warning: ");
    platform_write_stderr(text);
}

namespace {

// The file at name when it is there; error tells why one that is there cannot be read.
std::FILE* open_if_present(const char* name, int& error) {
    struct stat status;
    if (stat(name, &status) != 0) {
        // These two codes mean that nothing exists under the name, which is no error for an
        // optional file. Others, such as a directory that may not be searched, are passed on.
        if (errno != ENOENT && errno != ENOTDIR) error = errno;
        return nullptr;
    }
    // Opening a directory for reading can succeed and fail only at the first read, so it is turned
    // away before fopen.
    if (S_ISDIR(status.st_mode)) {
        error = EISDIR;
        return nullptr;
    }
    std::FILE* f = std::fopen(name, "r");
    if (f == nullptr) error = errno;
    return f;
}

} // namespace

std::FILE* find_configuration_file(char* prefix, int prefix_size, int& error) {
    prefix[0] = 0;
    error = 0;
    if (std::FILE* f = open_if_present(CONFIGURATION_FILE_NAME, error)) return f;
    if (error != 0) return nullptr; // the player's own file is here, but unreadable
    const char* path = std::getenv("PATH");
    if (path == nullptr) return nullptr;
    // The score and save file names are built on the prefix, so a directory whose names
    // would not fit is passed over.
    const int longest_prefix = FILE_NAME_LENGTH - 1 - static_cast<int>(sizeof "VORDA.SAV" - 1);
    // longest_prefix is 96 - 1 - 9 = 86, with the closing slash counted. A directory of 85
    // characters without one is therefore the longest that is tried.
    while (*path != 0) {
        const char* end = std::strchr(path, ':');
        if (end == nullptr) end = path + std::strlen(path);
        int length = static_cast<int>(end - path);
        // an empty entry stands for the current directory, already tried
        if (length > 0 && length + 1 <= longest_prefix && length + 1 < prefix_size) {
            char candidate[FILE_NAME_LENGTH + sizeof CONFIGURATION_FILE_NAME];
            std::memcpy(candidate, path, static_cast<std::size_t>(length));
            candidate[length] = 0;
            if (candidate[length - 1] != '/') {
                candidate[length++] = '/';
                candidate[length] = 0;
            }
            if (length <= longest_prefix) {
                std::strcpy(candidate + length, CONFIGURATION_FILE_NAME);
                std::FILE* f = open_if_present(candidate, error);
                // An unreadable file ends the search just as a readable one does, so that a
                // different file further along PATH is not silently used instead. The prefix is
                // filled in both cases, for the caller's warning needs it.
                if (f != nullptr || error != 0) {
                    candidate[length] = 0;
                    std::strcpy(prefix, candidate);
                    return f;
                }
            }
        }
        // Staying on the terminator after the last entry is what ends the loop.
        path = *end == ':' ? end + 1 : end;
    }
    return nullptr;
}

void printable_line(const char* line, char* out, int out_size) {
    int n = 0;
    // The margin leaves room for one whole escape and the terminator, so a small buffer ends the
    // text early instead of splitting an escape.
    for (const char* p = line; *p != 0 && n < out_size - 5; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        bool closing_break = c == '\n' && p[1] == 0;
        if ((c >= 32 && c < 127) || closing_break) {
            out[n++] = static_cast<char>(c);
        } else {
            n += std::snprintf(out + n, static_cast<std::size_t>(out_size - n), "\\x%02X", c);
        }
    }
    out[n] = 0;
}

void apply_configuration_line(const char* line) {
    // Only a '#' in the first column marks a comment; after a blank it would be taken as a
    // keyword.
    if (line[0] == '#') return;
    const char* p = line;
    char keyword[WORD_LENGTH], value[WORD_LENGTH];
    bool too_long = false;
    if (!next_word(p, keyword, too_long)) return;
    bool has_value = next_word(p, value, too_long);
    char shown[4 * LINE_LENGTH + 1];
    printable_line(line, shown, sizeof shown);
    if (too_long) {
        config_warning("Word longer than 79 characters in configuration line: `%s'\n", shown);
        return;
    }
    if (same_word(keyword, "GRAPHICS")) {
        char second[WORD_LENGTH];
        int wall = 0, floor = 0;
        // Both codes are checked before either is stored, so "GRAPHICS 35 300" changes nothing,
        // while "GRAPHICS 35 46" gives '#' for walls and '.' for floors.
        if (has_value && next_word(p, second, too_long) && !too_long && character_code(value, wall) &&
            character_code(second, floor)) {
            map_view.wall_symbol = static_cast<unsigned char>(wall);
            map_view.floor_symbol = static_cast<unsigned char>(floor);
            item_kinds[KIND_SECRET_DOOR].tchar = static_cast<char>(map_view.wall_symbol); // secret doors look like walls
        } else {
            config_warning("GRAPHICS did not contain 2 values\n");
        }
    } else if (same_word(keyword, "SAVE")) {
        if (!has_value) {
            config_warning("SAVE option requires a filename\n");
            return;
        }
        // A version suffix is dropped: "GAME.SAV;1" becomes "GAME.SAV". A value that starts with
        // the semicolon is left empty and the default name stays.
        if (char* semicolon = std::strchr(value, ';')) *semicolon = 0;
        if (value[0] != 0) set_name(configuration_state.default_save_name, value);
    } else if (same_word(keyword, "SCORE")) {
        if (!has_value) {
            config_warning("SCORE option requires a filename\n");
            return;
        }
        set_name(configuration_state.score_file_name, value);
    } else if (same_word(keyword, "KEYBOARD")) {
        if (!has_value) {
            config_warning("KEYBOARD option requires a value\n");
            return;
        }
        if (same_word(value, "ROGUE"))
            player_options.rogue_key_set = 1;
        else if (same_word(value, "VMS"))
            player_options.rogue_key_set = 0;
    } else if (same_word(keyword, "IBMBIOS")) {
        keyboard_state.ibmbios_keypad = true;
    } else if (same_word(keyword, "RAWIO")) {
        keyboard_state.raw_input_setting = true;
    } else {
        config_warning("Unknown configuration line: `%s'\n", shown);
    }
}

void read_configuration() {
    char prefix[FILE_NAME_LENGTH];
    int error = 0;
    std::FILE* file = find_configuration_file(prefix, sizeof prefix, error);
    // Done before the checks for a missing file, so the names are set on each path out of here.
    // With no file the prefix is empty and both names lie in the current directory.
    join_name(configuration_state.score_file_name, FILE_NAME_LENGTH, prefix, "scores");
    join_name(configuration_state.default_save_name, FILE_NAME_LENGTH, prefix, "VORDA.SAV");
    if (file == nullptr && error != 0) {
        config_warning("Can't read configuration file `%s%s': %s\n", prefix, CONFIGURATION_FILE_NAME,
                       std::strerror(error));
        return;
    }
    if (file == nullptr) {
        config_warning("Can't find configuration file `%s'\n", CONFIGURATION_FILE_NAME);
        return;
    }
    std::snprintf(configuration_state.configuration_path, sizeof configuration_state.configuration_path, "%s%s", prefix, CONFIGURATION_FILE_NAME);
    char notice[FILE_NAME_LENGTH + 64];
    std::snprintf(notice, sizeof notice, "Reading configuration from %s%s\n", prefix, CONFIGURATION_FILE_NAME);
    platform_write_stdout(notice);
    delay(1); // long enough to be read before the screen takes over
    char line[LINE_LENGTH];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        std::size_t length = std::strlen(line);
        // A full buffer without a line break means the line was cut. A 600-character line is
        // dropped whole, its first 511 characters included.
        if (length == LINE_LENGTH - 1 && line[length - 1] != '\n') {
            // the rest of an overlong line is never read as a line of its own
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
            config_warning("Configuration line longer than %d characters skipped\n", LINE_LENGTH - 1);
            continue;
        }
        apply_configuration_line(line);
    }
    // fgets returns null both at the end of the file and on a failed read; ferror tells them
    // apart. The lines read before a failure stay applied.
    if (std::ferror(file)) config_warning("Can't read configuration file: %s\n", std::strerror(errno));
    std::fclose(file);
}

void reset_configuration_state() {
    configuration_state = {};
    // This glyph lives in the item table, outside configuration_state, and a GRAPHICS line may
    // have changed it.
    item_kinds[KIND_SECRET_DOOR].tchar = '#';
}
