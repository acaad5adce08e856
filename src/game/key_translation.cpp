/*
 * Translates through a 256-entry table built at compile time from original_keys, except for two
 * keys that first ask for a direction and derive their result from its move key.
 */
#include "game/key_translation.h"

#include <array>

#include "console/keyboard.h"
#include "console/prompts.h"
#include "data/original_keys.h"

namespace {

constexpr std::array<uint8_t, 256> build_original_key_map() {
    std::array<uint8_t, 256> map{};
    // Filled first, so that a key without a row gives no command.
    for (auto& key : map) key = ORIGINAL_NO_COMMAND;
    for (const auto& row : original_keys) map[row.original] = row.rogue_like;
    return map;
}

constexpr std::array<uint8_t, 256> original_key_map = build_original_key_map();

// get_direction never answers 5, so the direction always has a move key.
int key_after_direction(bool tunnel) {
    int direction = 0;
    if (!get_direction(nullptr, direction)) return ' ';
    int move_key = move_key_for(direction);
    // Direction 4 has the move key 'h', so a run gives 'H' and a tunnel control-H.
    return tunnel ? control_key(static_cast<char>(move_key)) : move_key - 'a' + 'A';
}

} // namespace

int move_key_for(int direction) {
    constexpr char keys[10] = {'~', 'b', 'j', 'n', 'h', '~', 'l', 'y', 'k', 'u'};
    return direction >= 1 && direction <= 9 ? keys[direction] : '~';
}

int translate_original_key(int key) {
    if (key == '.') return key_after_direction(false);
    if (key == 'T') return key_after_direction(true);
    if (key < 0 || key > 255) return ORIGINAL_NO_COMMAND;
    return original_key_map[static_cast<unsigned>(key)];
}
