#pragma once
// What the fuzz targets share: a private working folder for the files they write, and a game
// reset to its start before each input, on the headless terminal.
#include <cstddef>
#include <cstdint>
#include <string>

// A private folder for the files an input becomes, made once per run; HOME and PATH point at
// it, so nothing reaches the real home or finds a real configuration. The working directory
// stays where it is: the fuzzer reads its corpus by the names it was given.
const std::string& fuzz_folder();
// The named file in that folder.
std::string fuzz_path(const char* name);
// Every global back to its start and the headless screen open.
void start_fuzz_game();
// Writes the bytes to the file.
void write_fuzz_file(const std::string& path, const uint8_t* data, size_t size);
