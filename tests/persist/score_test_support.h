#pragma once
// Score files for tests: entries made to order, whole files written from them and read back.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/score_file.h"

// An entry of a plain human warrior; the birth time tells characters apart.
score_record score_entry(int32_t points, uint32_t birth_time, const char* cause, const char* name = "Someone");

// The file's bytes ("" when it cannot be read).
std::string file_bytes(const std::string& name);
void write_bytes(const std::string& name, const std::string& bytes);
// A score file of these entries, in this order, under the header.
std::string score_file_of(const std::vector<score_record>& entries, const std::string& header = "\x05\x05\x02");

// Each entry of a sound file as "points cause #birth"; a damaged file fails the test.
std::vector<std::string> score_list(const std::string& name = "scores");
