#pragma once
// The bytes of a save file: a header of four plain bytes (the version and the chain start),
// then the body, every byte of which is stored XOR the byte stored before it, so that the
// file cannot be edited by hand. Numbers are little-endian in their own widths, signed ones
// in two's complement; a text is its bytes and a terminating 0.
//
// The encoder and the decoder offer the same calls, so one description of a record's fields
// serves for writing it and for reading it back. The decoder trusts nothing: reading past the
// end, or a text longer than its field, marks it failed with the reason, and every read after
// that gives 0.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dungeon/item_record.h"

inline constexpr int SAVE_HEADER_SIZE = 4;
// The version every file is written with.
inline constexpr uint8_t SAVE_MAJOR = 5;
inline constexpr uint8_t SAVE_MINOR = 5;
inline constexpr uint8_t SAVE_PATCH = 2;

struct save_encoder {
    static constexpr bool reading = false;
    std::vector<uint8_t>& bytes;
    uint8_t previous; // the byte stored last: the chain start, then each body byte

    // Starts the file: the version and the chain start, in plain bytes.
    save_encoder(std::vector<uint8_t>& out, uint8_t chain_start, uint8_t major = SAVE_MAJOR,
                 uint8_t minor = SAVE_MINOR, uint8_t patch = SAVE_PATCH);

    void u8(uint8_t value) {
        previous = static_cast<uint8_t>(previous ^ value);
        bytes.push_back(previous);
    }
    void u16(uint16_t value) {
        u8(static_cast<uint8_t>(value));
        u8(static_cast<uint8_t>(value >> 8));
    }
    void u32(uint32_t value) {
        for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>(value >> (8 * i)));
    }
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
    void i32(int32_t value) { u32(static_cast<uint32_t>(value)); }
    // The text of a field of `size` bytes: at most size - 1 bytes of it, then the 0.
    void text(const char* field, size_t field_size);
    void bytes_of(const uint8_t* values, size_t count) {
        for (size_t i = 0; i < count; ++i) u8(values[i]);
    }
};

struct save_decoder {
    static constexpr bool reading = true;
    const uint8_t* values; // the decoded body
    size_t size;
    size_t at = 0;
    const char* problem = nullptr; // why reading failed; nullptr while all is well

    save_decoder(const uint8_t* body_values, size_t body_size) : values(body_values), size(body_size) {}

    bool failed() const { return problem != nullptr; }
    // Marks the file unusable; the first reason is kept.
    void fail(const char* why) {
        if (problem == nullptr) problem = why;
    }
    bool at_end() const { return at >= size; }

    void u8(uint8_t& value);
    void u16(uint16_t& value);
    void u32(uint32_t& value);
    void i16(int16_t& value) {
        uint16_t v = 0;
        u16(v);
        value = static_cast<int16_t>(v);
    }
    void i32(int32_t& value) {
        uint32_t v = 0;
        u32(v);
        value = static_cast<int32_t>(v);
    }
    // A text into a field of `size` bytes; a longer one fails the file.
    void text(char* field, size_t field_size);
    void bytes_of(uint8_t* values_out, size_t count) {
        for (size_t i = 0; i < count; ++i) u8(values_out[i]);
    }
    // A number the reader only needs to step over.
    void skip_u16() {
        uint16_t ignored = 0;
        u16(ignored);
    }
};

// Turns stored bytes into value bytes in place, from offset SAVE_HEADER_SIZE on: each is XORed
// with the byte stored before it.
void unchain_save_bytes(uint8_t* bytes, size_t size);

// An item record, its nineteen fields in the file's order (Item is const for writing).
template <class IO, class Item>
void item_fields(IO& io, Item& item) {
    io.u16(item.kind_index);
    io.u8(item.special_name);
    io.text(item.inscription, sizeof item.inscription);
    io.u32(item.flags);
    io.u8(item.tval);
    io.u8(item.tchar);
    io.i16(item.p1);
    io.i32(item.cost);
    io.u8(item.subval);
    io.u8(item.number);
    io.u16(item.weight);
    io.i16(item.to_hit);
    io.i16(item.to_dam);
    io.i16(item.ac);
    io.i16(item.to_ac);
    io.u8(item.damage[0]);
    io.u8(item.damage[1]);
    io.u8(item.level);
    io.u8(item.known_bits);
}
