// Prints a generated level as text, everything revealed, and the monsters on it by name:
// level_printer seed depth. Depth 0 prints the town built from that seed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "dungeon/turn_state.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "player/character_state.h"
#include "monsters/monster_pool.h"

namespace {

// Accepts a number only when the whole text is one: `end != text` turns away an empty string,
// `*end` a tail as in "12x". strtol reports overflow only through errno, so errno is cleared
// first. `value` is overwritten even when the result is false.
bool parse_number(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

// The first match wins, so the player hides a monster, a monster hides an item, and an item hides
// the floor it lies on.
char revealed_symbol(int y, int x) {
    const map_cell& cell = dungeon.map[y][x];
    if (y == dungeon.player_row && x == dungeon.player_col) return '@';
    if (cell.creature_slot >= FIRST_MONSTER_INDEX) return monster_kinds[monster_pool.records[cell.creature_slot].kind].symbol;
    if (cell.item_slot != 0) return static_cast<char>(item_pool.records[cell.item_slot].tchar);
    // Relies on the numeric order of the floor types: every value up to FLOOR_BLOCKED prints as
    // open floor.
    if (cell.floor_type <= FLOOR_BLOCKED) return '.';
    if (cell.floor_type == FLOOR_MAGMA || cell.floor_type == FLOOR_QUARTZ) return '%';
    return '#';
}

} // namespace

int main(int argc, char** argv) {
    long seed = 0;
    long depth = 0;
    // The bounds are the largest uint32_t and int16_t, so the casts below lose nothing.
    if (argc != 3 || !parse_number(argv[1], 0, 4294967295L, seed) || !parse_number(argv[2], 0, 32767, depth)) {
        std::fprintf(stderr, "Usage: level_printer seed depth\n");
        return 1;
    }
    reset_game_state();
    turn_state.game_turn = 1;
    rng_set_seed(static_cast<uint32_t>(seed));
    town_layout_seed = static_cast<uint32_t>(seed);
    dungeon.level = static_cast<int16_t>(depth);
    generate_level();

    // Two extra places hold the newline and the terminator after a row of full width.
    char line[MAX_LEVEL_WIDTH + 2];
    for (int y = 0; y < dungeon.level_height; ++y) {
        int x = 0;
        for (; x < dungeon.level_width; ++x) line[x] = revealed_symbol(y, x);
        line[x++] = '\n';
        line[x] = '\0';
        std::fputs(line, stdout);
    }
    // Item slot 0 means no item, so a count of 1 prints as 0 items; free_index is one past the
    // last monster.
    std::printf("depth %ld, seed %ld: player at %d,%d, %d items, %d monsters, %d abandoned tunnels\n", depth, seed,
                dungeon.player_row, dungeon.player_col, item_pool.count - 1, monster_pool.free_index - FIRST_MONSTER_INDEX,
                level_generator_state.abandoned_tunnel_count);
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        const monster_record& m = monster_pool.records[i];
        const monster_kind& k = monster_kinds[m.kind];
        std::printf("%c %-28s at %2d,%3d  level %3d  hp %4d  %s\n", k.symbol, k.name, m.row, m.col, k.level, m.hp,
                    m.sleep > 0 ? "asleep" : "awake");
    }
    return 0;
}
