#pragma once
// Checks of the monster pool against the map, shared by the generator, turn and random-play
// tests, and finding a kind by its name.
#include <cstring>
#include <string>

#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "items/inventory.h"
#include "monsters/monster_pool.h"

// Row of the kind with that name; -1 when there is none.
inline int kind_named(const char* name) {
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (std::strcmp(monster_kinds[k].name, name) == 0) return k;
    return -1;
}

// Whether anything gives a monster of the kind hit points past its dice: the mana it drains,
// the charges it absorbs, or the rock that feeds xorns and earth elementals.
inline bool kind_can_be_healed(const monster_kind& k) {
    if (k.spell_flags & SPELL_DRAIN_MANA) return true;
    for (uint8_t blow : k.blows)
        if (blow != 0 && monster_blows[blow].effect == BLOW_ABSORB_CHARGES) return true;
    return (k.move_flags & MOVE_PASSES_WALLS) && (k.symbol == 'E' || k.symbol == 'X');
}

// A wand of heal monster, or of wonder (which may turn into one), in the pack or on the
// level: the player may have healed any monster past its dice with it.
inline bool healing_wand_about() {
    constexpr uint32_t HEALS_MONSTERS = (1u << 6) | (1u << 23);
    auto heals = [](const item_record& item) { return item.tval == TV_WAND && (item.flags & HEALS_MONSTERS); };
    for (int slot = 0; slot < pack.count; ++slot)
        if (heals(pack.slots[slot])) return true;
    for (int i = 1; i < item_pool.count; ++i)
        if (heals(item_pool.records[i])) return true;
    return false;
}

// What is wrong with the pool and the creature slots of the map, or "" when they agree: the
// live records are packed from index 2 with none left marked dead, each stands on a cell
// that points back at it and that it may stand on, with hit points its kind's dice never
// exceed unless something heals it; every cell's monster is a live record; the records past
// the last are blank.
inline std::string monster_pool_problem() {
    if (monster_pool.free_index < FIRST_MONSTER_INDEX || monster_pool.free_index > MONSTER_POOL_SIZE)
        return "free index " + std::to_string(monster_pool.free_index);
    if (monster_pool.multiplied_count < 0) return "negative breeding count";
    const bool healing_wand = healing_wand_about();
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        const monster_record& m = monster_pool.records[i];
        const std::string which = "monster " + std::to_string(i);
        if (m.hp < 0) return which + " is dead but still in the pool";
        if (m.kind >= MONSTER_KIND_COUNT) return which + " has kind " + std::to_string(m.kind);
        const monster_kind& k = monster_kinds[m.kind];
        if (m.hp > k.hit_dice.count * k.hit_dice.sides && !kind_can_be_healed(k) && !healing_wand)
            return which + " has more hit points than its dice give";
        if (m.sleep < 0) return which + " sleeps a negative time";
        if (!inside_interior(m.row, m.col)) return which + " stands on the edge of the map";
        const map_cell& cell = dungeon.map[m.row][m.col];
        const std::string where = " at " + std::to_string(m.row) + "," + std::to_string(m.col);
        if (cell.creature_slot != i) return which + where + " is not in its cell";
        if (!(k.move_flags & MOVE_PASSES_WALLS) && cell.floor_type > MAX_PASSABLE_FLOOR) {
            // rubble scattered after the monsters were placed may lie under one
            const bool rubble = cell.item_slot != 0 && item_pool.records[cell.item_slot].tval == TV_RUBBLE;
            if (!rubble) return which + " (" + k.name + ")" + where + " stands in floor " + std::to_string(cell.floor_type);
        }
    }
    static const monster_record blank{};
    for (int i = monster_pool.free_index; i < MONSTER_POOL_SIZE; ++i)
        if (std::memcmp(&monster_pool.records[i], &blank, sizeof blank) != 0) return "free record " + std::to_string(i) + " not blank";
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            int slot = dungeon.map[y][x].creature_slot;
            if (slot >= FIRST_MONSTER_INDEX && slot >= monster_pool.free_index)
                return "cell " + std::to_string(y) + "," + std::to_string(x) + " holds free record " + std::to_string(slot);
        }
    return "";
}
