/*
 * Keeps one record per monster kind in a global table. The remember functions silently drop a kind
 * outside the table, then raise a counter that sticks at its limit or merge in what was seen.
 * monster_is_remembered reads the same records back, and the reset zeroes them all.
 */
#include "monsters/monster_memory.h"

#include <cstring>

#include "player/character_state.h"

monster_memory_entry monster_memory[MONSTER_KIND_COUNT];

namespace {

void count_up(uint16_t& counter) {
    if (counter < MEMORY_COUNT_LIMIT) ++counter;
}

void count_up(uint8_t& counter) {
    if (counter < MEMORY_SMALL_COUNT_LIMIT) ++counter;
}

bool valid_kind(int kind) { return kind >= 0 && kind < MONSTER_KIND_COUNT; }

} // namespace

bool monster_is_remembered(int kind) {
    // Answered before the range check, so even an invalid kind gives true here.
    if (character.wizard_mode) return true;
    if (!valid_kind(kind)) return false;
    const monster_memory_entry& m = monster_memory[kind];
    if (m.learnt_move_flags != 0 || m.learnt_spell_flags != 0 || m.kill_count != 0 || m.death_count != 0 ||
        m.learnt_defense_flags != 0)
        return true;
    for (uint8_t count : m.blow_counts) {
        if (count != 0) return true;
    }
    return false;
}

void remember_kill(int kind) {
    if (valid_kind(kind)) count_up(monster_memory[kind].kill_count);
}

void remember_death(int kind) {
    if (valid_kind(kind)) count_up(monster_memory[kind].death_count);
}

void remember_blow(int kind, int slot) {
    if (valid_kind(kind) && slot >= 0 && slot < 4) count_up(monster_memory[kind].blow_counts[slot]);
}

void remember_waking(int kind) {
    if (valid_kind(kind)) count_up(monster_memory[kind].wake_count);
}

void remember_ignoring(int kind) {
    if (valid_kind(kind)) count_up(monster_memory[kind].ignore_count);
}

void remember_cast(int kind) {
    if (!valid_kind(kind)) return;
    uint32_t& flags = monster_memory[kind].learnt_spell_flags;
    // The count shares its word with the spell bits: going past 15 would carry into bit 4.
    if ((flags & MEMORY_CAST_MASK) < MEMORY_CAST_MASK) ++flags;
}

void remember_drops(int kind, uint32_t seen_drops) {
    if (!valid_kind(kind)) return;
    uint32_t& learnt = monster_memory[kind].learnt_move_flags;
    // The drop count is a number, not flags, so the larger replaces the smaller: 2 learnt and 1
    // seen stays 2, where OR would make 3.
    if ((seen_drops & MEMORY_DROP_MASK) > (learnt & MEMORY_DROP_MASK))
        learnt = (learnt & ~MEMORY_DROP_MASK) | (seen_drops & MEMORY_DROP_MASK);
    learnt |= seen_drops & ~MEMORY_DROP_MASK;
}

void reset_monster_memory_state() { std::memset(monster_memory, 0, sizeof monster_memory); }
