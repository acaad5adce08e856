/*
 * Makes score entries, turns them into whole files and reads files back as short strings that a
 * test can compare. Both directions go through the program's own encode_score_record and
 * decode_score_record, so the byte layout is not repeated here.
 */
#include "persist/score_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

score_record score_entry(int32_t points, uint32_t birth_time, const char* cause, const char* name) {
    score_record r{};
    r.points = points;
    r.birth_time = birth_time;
    r.max_hit_points = 20;
    r.current_hit_points = -3;
    r.dungeon_level = 4;
    r.level = 6;
    r.deepest_level = 5;
    r.sex = 'M';
    r.race_index = 0;
    r.class_index = 0;
    // Stops a byte short of the field, so the zero from r{} always ends the name.
    std::strncpy(r.name, name, SCORE_NAME_SIZE - 1);
    std::strncpy(r.cause, cause, SCORE_CAUSE_SIZE);
    return r;
}

std::string file_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string score_file_of(const std::vector<score_record>& entries, const std::string& header) {
    std::string bytes = header;
    for (const auto& e : entries) {
        uint8_t record[SCORE_RECORD_SIZE];
        encode_score_record(e, record);
        bytes.append(reinterpret_cast<const char*>(record), SCORE_RECORD_SIZE);
    }
    return bytes;
}

std::vector<std::string> score_list(const std::string& name) {
    const std::string bytes = file_bytes(name);
    std::vector<std::string> list;
    // A missing or headerless file gives an empty list and no failure.
    if (bytes.size() < SCORE_HEADER_SIZE) return list;
    // Files under an older header fail here even when the program accepts them.
    EXPECT_EQ(bytes.substr(0, 3), "\x05\x05\x02");
    EXPECT_EQ((bytes.size() - SCORE_HEADER_SIZE) % SCORE_RECORD_SIZE, 0u) << bytes.size();
    // The bound keeps a record cut short from being read past its end.
    for (size_t at = SCORE_HEADER_SIZE; at + SCORE_RECORD_SIZE <= bytes.size(); at += SCORE_RECORD_SIZE) {
        score_record r;
        const char* problem = decode_score_record(reinterpret_cast<const uint8_t*>(bytes.data() + at), r);
        EXPECT_STREQ(problem, "") << "record at " << at;
        list.push_back(std::to_string(r.points) + " " + r.cause + " #" + std::to_string(r.birth_time));
    }
    return list;
}
