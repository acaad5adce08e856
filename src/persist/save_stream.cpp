/*
 * Writing chains each byte as it is appended; reading expects a body already unchained and walks
 * it by position, with numbers and texts all built on the one-byte read, whose bounds check thus
 * covers them.
 */
#include "persist/save_stream.h"

#include <cstring>

save_encoder::save_encoder(std::vector<uint8_t>& out, uint8_t chain_start, uint8_t major, uint8_t minor,
                           uint8_t patch)
    : bytes(out), previous(chain_start) {
    // Appended directly, not through u8, so the header stays plain and previous still holds
    // chain_start for the first body byte.
    bytes.push_back(major);
    bytes.push_back(minor);
    bytes.push_back(patch);
    bytes.push_back(chain_start);
}

void save_encoder::text(const char* field, size_t field_size) {
    const size_t length = strnlen(field, field_size - 1);
    for (size_t i = 0; i < length; ++i) u8(static_cast<uint8_t>(field[i]));
    u8(0);
}

void save_decoder::u8(uint8_t& value) {
    if (failed() || at >= size) {
        fail("the file ends too soon");
        value = 0;
        return;
    }
    value = values[at++];
}

void save_decoder::u16(uint16_t& value) {
    uint8_t low = 0, high = 0;
    u8(low);
    u8(high);
    value = static_cast<uint16_t>(low | high << 8);
}

void save_decoder::u32(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t b = 0;
        u8(b);
        value |= uint32_t{b} << (8 * i);
    }
}

void save_decoder::text(char* field, size_t field_size) {
    std::memset(field, 0, field_size);
    for (size_t length = 0;; ++length) {
        uint8_t c = 0;
        u8(c);
        if (failed()) return;
        if (c == 0) return;
        // Keeps room for the 0: a field of 4 takes three characters, and a fourth fails.
        if (length + 1 >= field_size) {
            fail("a text is longer than its field");
            std::memset(field, 0, field_size);
            return;
        }
        field[length] = static_cast<char>(c);
    }
}

// With chain start 7, values 1, 2 are stored as 6, 4; 4^6 gives 2, then 6^7 gives 1.
void unchain_save_bytes(uint8_t* bytes, size_t size) {
    // from the last byte down, so that each still sees the stored byte before it
    for (size_t i = size; i-- > SAVE_HEADER_SIZE;) bytes[i] = static_cast<uint8_t>(bytes[i] ^ bytes[i - 1]);
}
