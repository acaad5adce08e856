#pragma once
// What the player has learnt of each monster kind: what it was seen to do, the spells it
// cast, its blows, how often it was killed and how often it killed. It outlives a character
// (a dead character's save keeps it for the next), and the recall puts it into words.
#include <cstdint>

#include "data/monster_kinds.h"

struct monster_memory_entry {
    uint32_t learnt_move_flags;  // MOVE_ bits seen; bits 26-30 the most drops seen at one death
    uint32_t learnt_spell_flags; // SPELL_ bits seen cast or resisted; bits 0-3 the casts seen, up to 15
    uint16_t kill_count;         // up to 32767
    uint16_t death_count;        // players it killed, up to 32767
    uint16_t learnt_defense_flags;
    uint8_t wake_count;          // up to 255
    uint8_t ignore_count;        // up to 255
    uint8_t blow_counts[4];      // each blow slot seen, up to 255; a magic-only kind's slot 0
                                 // counts its turns next to the player
};

extern monster_memory_entry monster_memory[MONSTER_KIND_COUNT];

inline constexpr int MEMORY_DROP_SHIFT = 26; // the drop count in learnt_move_flags
inline constexpr uint32_t MEMORY_DROP_MASK = 0x7C000000;
inline constexpr uint32_t MEMORY_CAST_MASK = 0x0000000F;
inline constexpr uint16_t MEMORY_COUNT_LIMIT = 32767;
inline constexpr uint8_t MEMORY_SMALL_COUNT_LIMIT = 255;

// Whether there is anything to recall of the kind (always in wizard mode); having seen it
// wake or ignore the player is not enough.
bool monster_is_remembered(int kind);

// The counters, each stopping at its limit.
void remember_kill(int kind);
void remember_death(int kind);
void remember_blow(int kind, int slot);
void remember_waking(int kind);
void remember_ignoring(int kind);
void remember_cast(int kind);
// What the player saw fall where a monster of the kind died (as on_monster_killed reports
// it): the kinds of drop, and the most drops seen at one death.
void remember_drops(int kind, uint32_t seen_drops);

void reset_monster_memory_state();
