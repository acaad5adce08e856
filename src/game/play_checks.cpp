/*
 * Checks that the map, the item pool, the monster pool and the pack agree with one another, and
 * describes the first disagreement in words; an empty string means none was found. The map cells
 * and the pools refer to each other by index, so most checks follow a reference in one direction
 * and compare what stands at the other end. game_problem runs the checks in an order where the
 * item pool is verified before the monster check reads from it. Nothing is changed by any of them.
 */
#include "game/play_checks.h"

#include <cstring>

#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/monster_record.h"
#include "items/inventory.h"
#include "items/item_pool.h"

namespace {

std::string at(int y, int x) { return " at " + std::to_string(y) + "," + std::to_string(x); }

// Whether anything gives a monster of the kind hit points past its dice: the mana it drains,
// the charges it absorbs, or the rock that feeds xorns and earth elementals.
bool kind_can_be_healed(const monster_kind& k) {
    if (k.spell_flags & SPELL_DRAIN_MANA) return true;
    for (uint8_t blow : k.blows)
        if (blow != 0 && monster_blows[blow].effect == BLOW_ABSORB_CHARGES) return true;
    return (k.move_flags & MOVE_PASSES_WALLS) && (k.symbol == 'E' || k.symbol == 'X');
}

// A wand of heal monster, or of wonder (which may turn into one), in the pack or on the
// level: the player may have healed any monster past its dice with it.
bool healing_wand_about() {
    // Either bit is enough, since the test is for a nonzero overlap with the mask.
    constexpr uint32_t HEALS_MONSTERS = (1u << 6) | (1u << 23);
    auto heals = [](const item_record& item) { return item.tval == TV_WAND && (item.flags & HEALS_MONSTERS); };
    for (int slot = 0; slot < pack.count; ++slot)
        if (heals(pack.slots[slot])) return true;
    // Records start at 1 because an item_slot of 0 in a cell means that no item lies there.
    for (int i = 1; i < item_pool.count; ++i)
        if (heals(item_pool.records[i])) return true;
    return false;
}

} // namespace

std::string item_pool_problem() {
    int references[MAX_ITEM_POOL] = {};
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            uint8_t slot = dungeon.map[y][x].item_slot;
            if (slot == 0) continue;
            // Tested before the count is raised, as the slot is used as an index into references.
            if (slot >= item_pool.count) return "cell " + std::to_string(y) + "," + std::to_string(x) + " refers to a free slot";
            ++references[slot];
        }
    // Zero references mean an item lost from the map, and two mean that one record lies in two
    // cells; both are reported.
    for (int i = 1; i < item_pool.count; ++i)
        if (references[i] != 1) return "slot " + std::to_string(i) + " referenced " + std::to_string(references[i]) + " times";
    return "";
}

std::string monster_pool_problem() {
    // The index equals FIRST_MONSTER_INDEX when there are no monsters and MONSTER_POOL_SIZE when
    // the pool is full, so both ends are allowed.
    if (monster_pool.free_index < FIRST_MONSTER_INDEX || monster_pool.free_index > MONSTER_POOL_SIZE)
        return "free index " + std::to_string(monster_pool.free_index);
    if (monster_pool.multiplied_count < 0) return "negative breeding count";
    const bool healing_wand = healing_wand_about();
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        const monster_record& m = monster_pool.records[i];
        const std::string which = "monster " + std::to_string(i);
        if (m.hp < 0) return which + " is dead but still in the pool";
        // Must precede the lookup in monster_kinds, which the kind indexes.
        if (m.kind >= MONSTER_KIND_COUNT) return which + " has kind " + std::to_string(m.kind);
        const monster_kind& k = monster_kinds[m.kind];
        // Three dice of eight sides give at most 24, so 25 hit points are reported unless the kind
        // can gain more or a healing wand is about.
        if (m.hp > k.hit_dice.count * k.hit_dice.sides && !kind_can_be_healed(k) && !healing_wand)
            return which + " has more hit points than its dice give";
        if (m.sleep < 0) return which + " sleeps a negative time";
        // Must precede the map lookup below, which uses the position as an index.
        if (!inside_interior(m.row, m.col)) return which + " stands on the edge of the map";
        const map_cell& cell = dungeon.map[m.row][m.col];
        if (cell.creature_slot != i) return which + at(m.row, m.col) + " is not in its cell";
        if (!(k.move_flags & MOVE_PASSES_WALLS) && cell.floor_type > MAX_PASSABLE_FLOOR) {
            // rubble scattered after the monsters were placed may lie under one
            const bool rubble = cell.item_slot != 0 && item_pool.records[cell.item_slot].tval == TV_RUBBLE;
            if (!rubble) return which + " (" + k.name + ")" + at(m.row, m.col) + " stands in floor " + std::to_string(cell.floor_type);
        }
    }
    static const monster_record blank{};
    // The comparison covers whole records byte by byte, so a removed monster must leave nothing
    // behind in its record.
    for (int i = monster_pool.free_index; i < MONSTER_POOL_SIZE; ++i)
        if (std::memcmp(&monster_pool.records[i], &blank, sizeof blank) != 0) return "free record " + std::to_string(i) + " not blank";
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            int slot = dungeon.map[y][x].creature_slot;
            // Lower values are not monsters: 0 is no creature and 1 is the player.
            if (slot >= FIRST_MONSTER_INDEX && slot >= monster_pool.free_index)
                return "cell " + std::to_string(y) + "," + std::to_string(x) + " holds free record " + std::to_string(slot);
        }
    return "";
}

std::string pack_problem() {
    if (pack.count < 0 || pack.count > MAX_PACK_SLOTS) return "pack count " + std::to_string(pack.count);
    int weight = 0;
    int worn = 0;
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        const item_record& item = pack.slots[slot];
        auto where = [slot] { return " in slot " + std::to_string(slot); };
        // Pack slots are in use by position, below pack.count, while the equipment slots after
        // them may have gaps and are judged by their content.
        bool in_use = slot < MAX_PACK_SLOTS ? slot < pack.count : item.tval != TV_NOTHING;
        // With a count of 5, an empty slot 3 is a gap and an item in slot 5 is a leftover.
        if (slot < MAX_PACK_SLOTS && in_use != (item.tval != TV_NOTHING)) return "pack gap or leftover" + where();
        if (!in_use) continue;
        if (item.tval >= TV_GOLD) return "feature or gold carried" + where();
        if (item.number == 0) return "empty stack" + where();
        // Worn items count towards the weight as well, and a stack counts once per piece: five at
        // 10 each add 50.
        weight += item.number * item.weight;
        if (slot >= MAX_PACK_SLOTS) ++worn;
    }
    if (worn != pack.equipment_count) return "equipment count " + std::to_string(pack.equipment_count) + " for " + std::to_string(worn);
    if (weight != pack.weight) return "pack weight " + std::to_string(pack.weight) + " for " + std::to_string(weight);
    return "";
}

std::string map_problem() {
    // Has to come first: item_pool_problem indexes an array of MAX_ITEM_POOL entries by slots that
    // are checked only against this count.
    if (item_pool.count < 1 || item_pool.count > MAX_ITEM_POOL) return "pool count " + std::to_string(item_pool.count);
    std::string pool = item_pool_problem();
    if (!pool.empty()) return pool;
    for (int i = item_pool.count; i < MAX_ITEM_POOL; ++i)
        if (item_pool.records[i].tval != TV_NOTHING) return "free pool record " + std::to_string(i) + " not empty";
    int players = 0;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            if (cell.creature_slot == 1) ++players;
            uint8_t tval = item_tval_at(y, x);
            if (cell.item_slot != 0 && tval == TV_NOTHING) return "empty record on the map" + at(y, x);
            bool blocks = tval == TV_CLOSED_DOOR || tval == TV_SECRET_DOOR || tval == TV_RUBBLE;
            // The next two checks work as a pair: a door or rubble needs blocked floor, and
            // blocked floor needs a door or rubble. Code that removes one must change the other as
            // well.
            if (blocks && cell.floor_type != FLOOR_BLOCKED) return "blocking feature on open floor" + at(y, x);
            if (cell.floor_type == FLOOR_BLOCKED && !blocks) return "blocked floor with nothing blocking" + at(y, x);
            if (is_wall(cell.floor_type) && cell.item_slot != 0 && tval != TV_GOLD) return "item inside rock" + at(y, x);
        }
    if (players != 1) return std::to_string(players) + " cells hold the player";
    // The bounds are tested first, so that a bad position is never used as an index. As exactly
    // one cell holds the player by now, a match here settles the position.
    if (!inside_level(dungeon.player_row, dungeon.player_col) || dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot != 1)
        return "the player is not where the map says";
    // rubble may fall on a player pushed back onto a second falling-rock trap; rock never
    if (is_wall(dungeon.map[dungeon.player_row][dungeon.player_col].floor_type)) return "the player stands in rock";
    return "";
}

std::string game_problem() {
    std::string problem = map_problem();
    // Each later check runs only when the earlier ones found nothing, because it relies on indexes
    // they have verified.
    if (problem.empty()) problem = monster_pool_problem();
    if (problem.empty()) problem = pack_problem();
    return problem;
}
