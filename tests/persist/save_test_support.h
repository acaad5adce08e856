#pragma once
// Save files for tests: a character that is whole in every way the reader checks, the screen a
// restored game shows, and the bytes of a file as they are stored and as they decode.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persist/save_image.h"
#include "test_support.h"

// A human warrior with the starting kit, a lit torch in hand, some gold and experience,
// standing on a generated level of the depth (0 is the town), the turn counter running.
void make_saved_character(int depth, uint32_t seed);
// Everything carried, the level's items and monsters as many as there is room for, shops
// stocked, monster memory and messages: as much as a file may hold.
void fill_the_game();

// The screen as a game shows it when it starts on the current level: the status area, the
// map and the status line (rows 1..23; row 0 holds messages).
std::string game_screen();

// The stored bytes of a file, and the same with the body unchained to its value bytes.
std::vector<uint8_t> stored_bytes(const std::string& name);
std::vector<uint8_t> value_bytes(std::vector<uint8_t> stored);
void write_stored_bytes(const std::string& name, const std::vector<uint8_t>& bytes);
// Chains value bytes again from the chain start in byte 3: what a writer would store.
std::vector<uint8_t> chained(std::vector<uint8_t> values);

// A file read into an image as the restore reads it, the whole of it (nullptr when it fails).
std::unique_ptr<saved_game> decoded_image(const std::string& name);

// A restore of save_path run to its end: the program's exit status when the file was refused
// (-1 when it was restored), and whether a living character came back.
struct restore_outcome {
    int exit_status = -1;
    bool alive = false;
    int new_level_needed = 1;
};
restore_outcome run_restore();
