#pragma once
// The optional configuration file VORDA.CNF: map glyphs, save and score file names, the key
// set and the keypad settings. Where it is found is where the score and save files live.
#include <cstdio>

inline constexpr int FILE_NAME_LENGTH = 96; // 95 characters and the terminator
inline constexpr char CONFIGURATION_FILE_NAME[] = "VORDA.CNF";

struct configuration_state_record {
    char score_file_name[FILE_NAME_LENGTH] = "scores";
    // The configuration file that was read, or "" when none was.
    char configuration_path[FILE_NAME_LENGTH + sizeof CONFIGURATION_FILE_NAME] = "";
    char default_save_name[FILE_NAME_LENGTH] = "VORDA.SAV";
};
extern configuration_state_record configuration_state;

// Reads the file, first thing at start-up; every problem is only a warning.
void read_configuration();
// Opens VORDA.CNF in the current directory or else along PATH; prefix gets the directory it
// was found in, with its trailing "/", or "" (also when nothing was found). nullptr when not
// found, or when the file found cannot be read: error is then the reason (an errno value),
// 0 when there was no file at all.
std::FILE* find_configuration_file(char* prefix, int prefix_size, int& error);
// "Vorda warning: " and the formatted text on the standard error stream.
void config_warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The line as it can safely be shown on a terminal: bytes that are not printable become
// \xNN, the closing line break stays. out must hold 4 bytes for each byte of line, and one.
void printable_line(const char* line, char* out, int out_size);
// One line of the file (its line break included).
void apply_configuration_line(const char* line);

void reset_configuration_state();
