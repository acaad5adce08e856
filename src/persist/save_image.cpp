/*
 * Moves a game between the live global records, a saved_game image held in memory, and the bytes
 * of a save file. Saving runs gather, the problem checks, then encode; restoring runs the decode
 * functions in file order on one decoder, then the checks, then a commit. The field functions are
 * templates over the encoder or decoder, so a single list of fields fixes the layout for both
 * directions, and the save_version passed along decides which parts exist and where they stand.
 * Counts that bound a loop are tested while decoding; how the fields agree with each other is
 * tested on the finished image, before a commit touches the running game.
 */
#include "persist/save_image.h"

#include <cstring>

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "data/class_table.h"
#include "data/item_suffixes.h"
#include "data/race_table.h"
#include "dungeon/map_view.h"
#include "dungeon/turn_state.h"
#include "items/item_creation.h"
#include "items/item_names.h"
#include "levels/town_generator.h"
#include "persist/option_word.h"
#include "persist/score_file.h"
#include "persist/save_stream.h"
#include "persist/tombstone.h"

namespace {

// Stands where a monster kind number would, so it has to stay outside the range of real kinds.
constexpr uint16_t MEMORY_TERMINATOR = 65535;
// Stands where a row number would and is a single byte: no column or slot follows it.
constexpr uint8_t SLOT_LIST_END = 255;
constexpr int MAP_CELLS = MAX_LEVEL_HEIGHT * MAX_LEVEL_WIDTH;
// The largest count that fits the one byte a run's length is written in.
constexpr int LONGEST_RUN = 255;
constexpr int CLASS_SPELL_COUNT = 31; // spells 0..30 of a class's table

// --- the fields, in the file's order; G is const when writing -------------------------

template <class IO, class P>
void player_block(IO& io, P& p) {
    // The order of these calls is the file format for writing and reading alike. Moving, adding or
    // resizing a field shifts every byte after it, so a change here needs a version test like
    // those in character_fields.
    io.text(p.character_name, sizeof p.character_name);
    io.u8(p.is_male);
    io.i32(p.gold);
    io.i32(p.max_experience);
    io.i32(p.experience);
    io.u16(p.experience_fraction);
    io.u16(p.age_years);
    io.u16(p.height_inches);
    io.u16(p.weight_pounds);
    io.u16(p.level);
    io.u16(p.deepest_level);
    // The braces gather pointers to fields of one type, and their order in the list is their order
    // in the file. A field of another type cannot join the list; it needs its own call.
    for (auto* field : {&p.search_skill, &p.search_frequency, &p.melee_skill, &p.missile_skill, &p.max_mana,
                        &p.max_hit_points, &p.to_hit_bonus, &p.to_damage_bonus, &p.base_armour, &p.armour_bonus,
                        &p.shown_to_hit, &p.shown_to_damage, &p.shown_total_armour, &p.shown_armour_bonus,
                        &p.disarm_skill, &p.saving_throw, &p.social_class, &p.stealth_skill})
        io.i16(*field);
    io.u8(p.class_index);
    io.u8(p.race_index);
    io.u8(p.hit_die);
    io.u8(p.experience_factor);
    io.i16(p.current_mana);
    io.u16(p.mana_fraction);
    io.i16(p.current_hit_points);
    io.u16(p.hit_point_fraction);
    for (auto& line : p.background_lines) io.text(line, sizeof line);
    io.bytes_of(p.max_stats, STAT_COUNT);
    io.bytes_of(p.current_stats, STAT_COUNT);
    for (auto& modifier : p.stat_modifiers) io.i16(modifier);
    io.bytes_of(p.effective_stats, STAT_COUNT);
    io.u32(p.status_flags);
    // As above, the list order is the file order; reserved_word keeps its place so that the fields
    // after it stay where they are.
    for (auto* field : {&p.rest_turns, &p.blind_turns, &p.paralysis_turns, &p.confusion_turns, &p.satiation,
                        &p.digestion_rate, &p.reserved_word, &p.speed_class, &p.haste_turns, &p.slow_turns,
                        &p.fear_turns, &p.poison_turns, &p.hallucination_turns, &p.evil_protection_turns,
                        &p.invulnerability_turns, &p.heroism_turns, &p.berserk_turns, &p.blessing_turns,
                        &p.heat_resistance_turns, &p.cold_resistance_turns, &p.see_invisible_turns,
                        &p.recall_turns, &p.infravision_range, &p.infravision_turns})
        io.i16(*field);
    for (auto* field : {&p.has_see_invisible, &p.has_random_teleport, &p.has_free_action, &p.has_slow_digestion,
                        &p.aggravates_monsters, &p.resists_fire, &p.resists_cold, &p.resists_acid,
                        &p.has_regeneration, &p.resists_lightning, &p.has_feather_fall})
        io.u8(*field);
    io.bytes_of(p.sustained_stats, STAT_COUNT);
    io.u8(p.confusing_touch);
    io.u8(p.learnable_spells);
}

// Stock is written only up to stock_count, so the count must come before the items. When reading,
// unused slots of the image are left alone, and commit_saved_character empties them in the live
// shops.
template <class IO, class S>
void store_fields(IO& io, S& store) {
    io.i32(store.open_turn);
    io.i16(store.insult_count);
    io.u8(store.owner);
    io.u8(store.stock_count);
    // The count just read is about to bound the loop over the fixed stock array, so it is tested
    // first. The second test also stops a read that had already failed earlier.
    if constexpr (IO::reading) {
        if (store.stock_count > STORE_STOCK_SIZE) io.fail("a shop holds more than it has room for");
        if (io.failed()) return;
    }
    io.u16(store.good_deals);
    io.u16(store.bad_deals);
    for (int i = 0; i < store.stock_count; ++i) {
        io.i32(store.stock[i].price);
        item_fields(io, store.stock[i].item);
    }
}

// Called from character_fields or from level_and_after, depending on the version, but not from
// both for the same file.
template <class IO, class G>
void all_stores(IO& io, G& image) {
    for (auto& store : image.stores) store_fields(io, store);
}

// Only the kinds the player has learnt something of are written.
bool memory_worth_keeping(const monster_memory_entry& m) {
    // wake_count and ignore_count do not count here: a kind with nothing but those is left out. A
    // kind left out comes back as all zeros, because decode_saved_memory clears the whole table
    // first.
    return m.learnt_move_flags != 0 || m.learnt_spell_flags != 0 || m.kill_count != 0 || m.death_count != 0 ||
           m.learnt_defense_flags != 0 || m.blow_counts[0] != 0 || m.blow_counts[1] != 0 ||
           m.blow_counts[2] != 0 || m.blow_counts[3] != 0;
}

// The kind number is not part of this record; the caller writes or reads it just before, as it
// decides which entry is meant.
template <class IO, class M>
void memory_fields(IO& io, M& m) {
    io.u32(m.learnt_move_flags);
    io.u32(m.learnt_spell_flags);
    io.u16(m.kill_count);
    io.u16(m.death_count);
    io.u16(m.learnt_defense_flags);
    io.u8(m.wake_count);
    io.u8(m.ignore_count);
    io.bytes_of(m.blow_counts, 4);
}

// The cells whose slot (creature or item) is taken, as row, column and slot; then the end mark.
template <class Slot>
void write_slot_list(save_encoder& out, const saved_level& level, Slot slot_of) {
    // The whole map array is scanned, even for the smaller town. A creature slot of 7 at row 3,
    // column 12 becomes the three bytes 3, 12, 7.
    for (int y = 0; y < MAX_LEVEL_HEIGHT; ++y)
        for (int x = 0; x < MAX_LEVEL_WIDTH; ++x) {
            uint8_t slot = slot_of(level.map[y][x]);
            if (slot == 0) continue;
            out.u8(static_cast<uint8_t>(y));
            out.u8(static_cast<uint8_t>(x));
            out.u8(slot);
        }
    out.u8(SLOT_LIST_END);
}

// Only the cells named in the list are set; the others keep what the image held, so the image must
// start with empty slots. If a cell is named twice, the later slot stands, and level_problem then
// judges the result.
template <class Slot>
void read_slot_list(save_decoder& in, saved_level& level, Slot slot_of) {
    for (;;) {
        uint8_t row = 0, col = 0, slot = 0;
        in.u8(row);
        // The end mark is recognised before the column is read, since it has none, and before the
        // range test, which would otherwise refuse it as a row off the map.
        if (in.failed() || row == SLOT_LIST_END) return;
        in.u8(col);
        in.u8(slot);
        if (in.failed()) return;
        // Row and column index the map just below, so they are tested here. The slot number is
        // only compared with the pools later, in level_problem, because their counts come further
        // on in the file.
        if (row >= MAX_LEVEL_HEIGHT || col >= MAX_LEVEL_WIDTH) return in.fail("a slot lies outside the map");
        if (slot == 0) return in.fail("a slot list names an empty slot");
        // slot_of returns a reference into the cell, so the assignment lands in creature_slot or
        // item_slot, whichever list is being read.
        slot_of(level.map[row][col]) = slot;
    }
}

// Packs a cell into one byte, flags in the upper four bits and floor type in the lower four: flags
// 3 and floor 5 give 0x35. Anything above the low four bits of either field is dropped.
uint8_t terrain_value(const map_cell& cell) {
    return static_cast<uint8_t>((cell.cell_flags & 0x0F) << 4 | (cell.floor_type & 0x0F));
}

// Runs of equal terrain over the whole map, row by row: count, then value, a run ending when
// the value changes or it reaches 255 cells. The first run is of value 0 and may be empty.
void write_terrain(save_encoder& out, const saved_level& level) {
    // With a map that opens with 300 cells of 0x35, the first cell ends the empty run of value 0
    // and writes 0, 0x00; the 256th cell writes 255, 0x35; and the remaining 45 are written when
    // the value next changes.
    uint8_t value = 0;
    int count = 0;
    for (const auto& row : level.map)
        for (const map_cell& cell : row) {
            uint8_t here = terrain_value(cell);
            if (here != value || count == LONGEST_RUN) {
                out.u8(static_cast<uint8_t>(count));
                out.u8(value);
                value = here;
                count = 0;
            }
            ++count;
        }
    // A run is written only when a later cell ends it, so the last one is still pending here.
    // Without these two bytes the counts would not add up to the whole map and the reader would go
    // on into the next field.
    out.u8(static_cast<uint8_t>(count));
    out.u8(value);
}

// Terrain has no end mark: reading stops when the counts add up to MAP_CELLS. The map is treated
// as one flat array, so a run may pass from the end of a row into the next. An empty run is
// accepted and covers nothing.
void read_terrain(save_decoder& in, saved_level& level) {
    map_cell* cells = &level.map[0][0];
    int covered = 0;
    while (covered < MAP_CELLS) {
        uint8_t count = 0, value = 0;
        in.u8(count);
        in.u8(value);
        if (in.failed()) return;
        // Tested before any cell of the run is written, since the run would otherwise write past
        // the map: with 10 cells left, a count of 11 is refused.
        if (covered + count > MAP_CELLS) return in.fail("the terrain covers more than the map");
        for (int i = 0; i < count; ++i) {
            // Undoes terrain_value: 0x35 gives floor type 5 and flags 3.
            cells[covered + i].floor_type = static_cast<uint8_t>(value & 0x0F);
            cells[covered + i].cell_flags = static_cast<uint8_t>(value >> 4);
        }
        covered += count;
    }
}

// A monster record, its ten fields in the file's order.
template <class IO, class M>
void monster_fields(IO& io, M& monster) {
    io.i16(monster.hp);
    io.i16(monster.sleep);
    io.i16(monster.speed);
    io.u16(monster.kind);
    io.u8(monster.row);
    io.u8(monster.col);
    io.u8(monster.distance);
    io.u8(monster.visible);
    io.u8(monster.stunned);
    io.u8(monster.confused);
}

// The slot lists come before the pools they point into, so slots and pools cannot be compared
// while reading; that waits for level_problem. Each pool's count is read and tested before the
// records it bounds.
template <class IO, class L>
void level_fields(IO& io, L& level) {
    io.i16(level.dungeon_level);
    io.i16(level.player_row);
    io.i16(level.player_col);
    io.i16(level.multiplied_count);
    io.i16(level.level_height);
    io.i16(level.level_width);
    io.i16(level.panel_y_limit);
    io.i16(level.panel_x_limit);
    // These pick which slot the shared list functions work on. They return a reference, so the
    // same lambda reads a const cell when writing and lets the reader assign to the cell.
    auto creature = [](auto& cell) -> auto& { return cell.creature_slot; };
    auto item = [](auto& cell) -> auto& { return cell.item_slot; };
    if constexpr (IO::reading) {
        read_slot_list(io, level, creature);
        read_slot_list(io, level, item);
        read_terrain(io, level);
    } else {
        write_slot_list(io, level, creature);
        write_slot_list(io, level, item);
        write_terrain(io, level);
    }
    io.i16(level.item_pool_count);
    if constexpr (IO::reading) {
        // The count is one past the last record in use and record 0 is never stored, so 1 means no
        // items and 4 means records 1 to 3. Zero is therefore refused along with counts beyond the
        // pool.
        if (level.item_pool_count < 1 || level.item_pool_count > MAX_ITEM_POOL)
            io.fail("the level holds more items than there is room for");
        if (io.failed()) return;
    }
    for (int i = 1; i < level.item_pool_count; ++i) item_fields(io, level.item_pool[i]);
    io.i16(level.monster_free_index);
    if constexpr (IO::reading) {
        // Also one past the last record in use: FIRST_MONSTER_INDEX means no monsters, and
        // MONSTER_POOL_SIZE a full pool. Slots below FIRST_MONSTER_INDEX are not monsters; slot 1
        // on the map marks the player.
        if (level.monster_free_index < FIRST_MONSTER_INDEX || level.monster_free_index > MONSTER_POOL_SIZE)
            io.fail("the level holds more monsters than there is room for");
        if (io.failed()) return;
    }
    for (int i = FIRST_MONSTER_INDEX; i < level.monster_free_index; ++i) monster_fields(io, level.monsters[i]);
}

// Everything after the options word, up to the level.
template <class IO, class G>
void character_fields(IO& io, const save_version& version, G& image) {
    player_block(io, image.player);
    io.i16(image.missile_stack_counter);
    io.i32(image.game_turn);
    io.i16(image.pack_count);
    if constexpr (IO::reading) {
        // Both ends are tested because the count is signed, and it bounds the loop over the pack
        // slots below.
        if (image.pack_count < 0 || image.pack_count > MAX_PACK_SLOTS) io.fail("the pack holds more than it has room for");
        if (io.failed()) return;
    }
    // Pack slots are stored only as far as they are used, while the worn slots are all stored,
    // empty ones included, because a worn item's position tells where it is worn.
    for (int slot = 0; slot < image.pack_count; ++slot) item_fields(io, image.inventory[slot]);
    for (int slot = MAX_PACK_SLOTS; slot < INVENTORY_SIZE; ++slot) item_fields(io, image.inventory[slot]);
    io.i16(image.pack_weight);
    io.i16(image.equipment_count);
    io.u32(image.spells_learned);
    io.u32(image.spells_tried);
    io.u32(image.spells_forgotten);
    // This field and level_hit_points belong to the player record but stand here in the file,
    // apart from player_block. Moving them there would change the format.
    io.bytes_of(image.player.spell_learn_order, SPELL_ORDER_SIZE);
    io.bytes_of(&image.flavour_knowledge[0][0], sizeof image.flavour_knowledge);
    io.u32(image.flavour_seed);
    io.u32(image.town_layout_seed);
    io.i16(image.last_message);
    for (auto& message : image.message_history) io.text(message, sizeof message);
    io.u16(image.saved_in_panic);
    io.u16(image.game_won);
    io.u16(image.score_barred);
    for (auto& hit_points : image.player.level_hit_points) io.u16(hit_points);
    // The shops stand here or after the level, and the save time here, after the level, or
    // nowhere. These tests must remain the counterpart of those in level_and_after, so that each
    // is handled once.
    if (!version.shops_after_level()) all_stores(io, image);
    if (version.has_save_time() && !version.save_time_after_level()) io.u32(image.save_time);
    if (version.has_death_cause()) io.text(image.death_cause, sizeof image.death_cause);
    // When a file lacks these, the image keeps what it had; restore_game then sets the birth time
    // to the present, before the character is checked.
    if (version.has_points_and_birth()) {
        io.i32(image.total_points);
        io.i32(image.birth_time);
    }
}

// The level of a living character; older files keep the shops, and some the save time, after it.
template <class IO, class G>
void level_and_after(IO& io, const save_version& version, G& image) {
    // For a dead character has_level is false and the level is passed over, but shops and save
    // time still follow in the versions that put them here.
    if (image.has_level) level_fields(io, image.level);
    if (version.shops_after_level()) all_stores(io, image);
    if (version.save_time_after_level()) io.u32(image.save_time);
}

// --- what the fields may hold ----------------------------------------------------------

const char* item_problem(const item_record& item) {
    // Like the other checks below, this answers with an empty string when nothing is wrong, never
    // with null, so callers test the first character. The decode functions differ: they answer
    // null when all is well.
    if (item.kind_index >= ITEM_KIND_COUNT) return "an item of no known kind";
    if (item.special_name >= ITEM_SUFFIX_COUNT) return "an item of no known special name";
    if (!is_known_tval(item.tval)) return "an item of no known category";
    return "";
}

// An item someone carries or a shop sells: one or more of a thing, not a feature of the floor.
const char* held_item_problem(const item_record& item) {
    const char* problem = item_problem(item);
    if (*problem != 0) return problem;
    // Everything from TV_GOLD upwards is refused as well as TV_NOTHING, so the order of the
    // category values matters here.
    if (item.tval == TV_NOTHING || item.tval >= TV_GOLD) return "a carried or stocked item is not a thing";
    if (item.number == 0) return "an empty stack";
    return "";
}

bool valid_stat(uint8_t value) { return value >= STAT_MINIMUM && value <= STAT_MAXIMUM; }

// Won comes from the image's own game_won; saved_character_problem later makes sure that it agrees
// with the options word.
const char* player_problem(const player_record& p, bool won) {
    // a winner retires with levels past the last one
    const int highest_level = won ? MAX_PLAYER_LEVEL + WINNER_LEVEL_BONUS : MAX_PLAYER_LEVEL;
    if (p.is_male > 1) return "the sex is neither";
    if (p.level < 1 || p.level > highest_level) return "the level is out of range";
    if (p.class_index >= CLASS_COUNT) return "the class is unknown";
    if (p.race_index >= RACE_COUNT) return "the race is unknown";
    for (int s = 0; s < STAT_COUNT; ++s) {
        // All three sets must lie within the limits, but only the current value is held against
        // the maximum; the effective value may be above it.
        if (!valid_stat(p.max_stats[s]) || !valid_stat(p.current_stats[s]) || !valid_stat(p.effective_stats[s]))
            return "a stat is out of range";
        if (p.current_stats[s] > p.max_stats[s]) return "a stat is above its maximum";
        if (p.sustained_stats[s] > 1) return "a sustained stat is neither";
    }
    // Unused places in the learning order hold NO_SPELL, which lies outside the range of spells
    // and has to be let through by name.
    for (uint8_t spell : p.spell_learn_order)
        if (spell >= CLASS_SPELL_COUNT && spell != NO_SPELL) return "a learnt spell is unknown";
    return "";
}

// Every pack slot in use holds a thing; worn slots hold a thing or nothing; and the weight of it
// all can be counted.
const char* pack_problem(const saved_game& g) {
    // Summed in 32 bits so that the total can pass the 16-bit limit and be seen to do so.
    // commit_saved_character forms the same sum and narrows it to int16_t: 32767 is accepted and
    // 32768 refused.
    int32_t weight = 0;
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        const item_record& item = g.inventory[slot];
        const bool in_pack = slot < MAX_PACK_SLOTS;
        // Pack slots past the count are not in the file and are emptied on commit, so their
        // content does not matter.
        if (in_pack && slot >= g.pack_count) continue;
        // An empty slot within the pack count fails the stricter check, so the pack can have no
        // gaps. An empty worn slot gets only the plain item check, since it has no thing and need
        // have no number.
        const char* problem = in_pack || item.tval != TV_NOTHING ? held_item_problem(item) : item_problem(item);
        if (*problem != 0) return problem;
        if (item.tval != TV_NOTHING) weight += int32_t{item.number} * item.weight;
    }
    if (weight > INT16_MAX) return "the weight carried is past counting";
    return "";
}

const char* store_problem(const saved_game& g) {
    for (int s = 0; s < STORE_COUNT; ++s) {
        const store_record& store = g.stores[s];
        // Owners come in three groups of STORE_COUNT, each in shop order. Shop 2 may thus have
        // owner 2, 2 + STORE_COUNT or 2 + 2 * STORE_COUNT.
        if (store.owner != s && store.owner != s + STORE_COUNT && store.owner != s + 2 * STORE_COUNT)
            return "a shop is kept by someone of another shop";
        for (int i = 0; i < store.stock_count; ++i) {
            const char* problem = held_item_problem(store.stock[i].item);
            if (*problem != 0) return problem;
        }
    }
    return "";
}

// The four bits that the file gives to a floor type can hold values that name no terrain, so
// membership is tested value by value.
bool known_floor(uint8_t floor) {
    switch (floor) {
    case FLOOR_UNDEFINED: case FLOOR_DARK_ROOM: case FLOOR_LIT_ROOM: case FLOOR_CORRIDOR: case FLOOR_BLOCKED:
    case FLOOR_INNER_WALL: case FLOOR_PIERCED_WALL: case FLOOR_GRANITE: case FLOOR_MAGMA: case FLOOR_QUARTZ:
    case FLOOR_PERMANENT:
        return true;
    default:
        return false;
    }
}

// The level's size, panel and position fit together, and the map, the item pool and the
// creatures agree about who and what lies where.
const char* level_problem(const saved_level& level) {
    // Depth 0 is the town, which has a size of its own; any other depth must have the full map
    // size.
    const bool town = level.dungeon_level == 0;
    if (level.dungeon_level < 0) return "the depth is out of range";
    if (level.level_height != (town ? TOWN_HEIGHT : MAX_LEVEL_HEIGHT) ||
        level.level_width != (town ? TOWN_WIDTH : MAX_LEVEL_WIDTH))
        return "the level's size does not fit its depth";
    // The limits follow from the size, counted in half panels with whole-number division. A level
    // 66 rows high with a PANEL_HEIGHT of 22 would give 66 / 11 - 2 = 4.
    if (level.panel_y_limit != level.level_height / (PANEL_HEIGHT / 2) - 2 ||
        level.panel_x_limit != level.level_width / (PANEL_WIDTH / 2) - 2)
        return "the panel does not fit the level";
    // The outermost rows and columns are excluded, so the eight cells around the player are within
    // the level too.
    if (level.player_row < 1 || level.player_row > level.level_height - 2 || level.player_col < 1 ||
        level.player_col > level.level_width - 2)
        return "the player stands outside the level";
    if (level.multiplied_count < 0) return "the bred monsters are miscounted";
    // Counts how many cells name each pool record; the loop after the map scan requires exactly
    // one for each record in use.
    int item_references[MAX_ITEM_POOL] = {};
    for (int y = 0; y < MAX_LEVEL_HEIGHT; ++y)
        for (int x = 0; x < MAX_LEVEL_WIDTH; ++x) {
            const map_cell& cell = level.map[y][x];
            if (!known_floor(cell.floor_type)) return "a cell of no known terrain";
            const bool inside = y < level.level_height && x < level.level_width;
            const bool player_here = y == level.player_row && x == level.player_col;
            // Works in both directions: the player's cell must hold slot 1, and no other cell may.
            if ((cell.creature_slot == 1) != player_here) return "the player is not where the level says";
            // This must come before the lookup below, which uses the slot as an index into the
            // monster records.
            if (cell.creature_slot >= level.monster_free_index) return "a cell holds a creature that is not there";
            // Because the monster's own row and column must be those of this cell, two cells
            // cannot name the same monster. The loop over the monsters at the end checks the other
            // direction, from record to cell.
            if (cell.creature_slot >= FIRST_MONSTER_INDEX) {
                const monster_record& monster = level.monsters[cell.creature_slot];
                if (monster.hp < 0 || monster.row != y || monster.col != x)
                    return "a cell names a monster that stands elsewhere, or a dead one";
            }
            if (cell.item_slot == 0) continue;
            // The scan covers the full map array, so in the smaller town this catches items in the
            // cells beyond its edge.
            if (!inside) return "an item lies outside the level";
            if (cell.item_slot >= level.item_pool_count) return "a cell holds an item that is not there";
            ++item_references[cell.item_slot];
        }
    for (int i = 1; i < level.item_pool_count; ++i) {
        if (item_references[i] != 1) return "an item lies on no cell, or on more than one";
        const item_record& item = level.item_pool[i];
        const char* problem = item_problem(item);
        if (*problem != 0) return problem;
        if (item.tval == TV_NOTHING) return "an empty item lies on the level";
    }
    for (int i = FIRST_MONSTER_INDEX; i < level.monster_free_index; ++i) {
        const monster_record& monster = level.monsters[i];
        if (monster.kind >= MONSTER_KIND_COUNT) return "a monster of no known kind";
        // a monster killed during the monsters' turn owns no cell: the next turn removes it
        if (monster.hp < 0) continue;
        // Row and column are compared with the level's size first, as the last part of the
        // condition uses them to index the map.
        if (monster.row >= level.level_height || monster.col >= level.level_width ||
            level.map[monster.row][monster.col].creature_slot != i)
            return "a monster is not where the level says";
        if (monster.visible > 1) return "a monster is both seen and not";
    }
    return "";
}

// Unused slots get the record of the "nothing" kind rather than plain zeros, so that they look
// like any other empty slot to code that reads them.
void empty_item(item_record& item) { copy_item_kind(item, KIND_NOTHING); }

} // namespace

// --- writing ---------------------------------------------------------------------------

void gather_saved_game(saved_game& g) {
    // Copies the live game without changing it. save_time and total_points are not set here;
    // write_save_file fills them in afterwards, and it has already taken the pack's burden out of
    // the player's speed.
    std::memcpy(g.memory, monster_memory, sizeof g.memory);
    // The packed options leave the two state bits clear, so they are added from the character. The
    // win is also stored as a field of its own, and a file where the two disagree is refused.
    g.options = current_option_bits();
    if (character.game_won) g.options |= OPTION_GAME_WON;
    if (character.dead) g.options |= OPTION_CHARACTER_DEAD;
    g.player = player;
    g.missile_stack_counter = missile_stack_counter;
    g.game_turn = turn_state.game_turn;
    g.pack_count = pack.count;
    std::memcpy(g.inventory, pack.slots, sizeof g.inventory);
    g.pack_weight = pack.weight;
    g.equipment_count = pack.equipment_count;
    // The three spell masks are copied out of the player record because the file stores them apart
    // from it; the commit puts them back.
    g.spells_learned = player.spells_learned;
    g.spells_tried = player.spells_tried;
    g.spells_forgotten = player.spells_forgotten;
    std::memcpy(g.flavour_knowledge, flavour_knowledge, sizeof g.flavour_knowledge);
    g.flavour_seed = item_names_state.flavour_seed;
    g.town_layout_seed = town_layout_seed;
    g.last_message = message_line_state.last_message;
    std::memcpy(g.message_history, message_line_state.message_history, sizeof g.message_history);
    g.saved_in_panic = character.saved_in_panic;
    g.game_won = character.game_won;
    g.score_barred = character.score_barred;
    std::memcpy(g.stores, stores, sizeof g.stores);
    std::memcpy(g.death_cause, character.death_cause, sizeof g.death_cause);
    g.birth_time = character.birth_time;
    // write_save_file may have cleared character.dead just before, when input ended, and the level
    // is then kept. For a dead character the level part of the image is left unfilled.
    g.has_level = !character.dead;
    if (!g.has_level) return;
    saved_level& level = g.level;
    level.dungeon_level = dungeon.level;
    level.player_row = dungeon.player_row;
    level.player_col = dungeon.player_col;
    level.multiplied_count = monster_pool.multiplied_count;
    level.level_height = dungeon.level_height;
    level.level_width = dungeon.level_width;
    level.panel_y_limit = static_cast<int16_t>(map_view.panel_y_limit);
    level.panel_x_limit = static_cast<int16_t>(map_view.panel_x_limit);
    std::memcpy(level.map, dungeon.map, sizeof level.map);
    level.item_pool_count = item_pool.count;
    std::memcpy(level.item_pool, item_pool.records, sizeof level.item_pool);
    // a wall glyph of the configuration is stored as the plain one, so that the file reads
    // the same under any configuration
    for (int i = 1; i < level.item_pool_count; ++i)
        if (level.item_pool[i].tchar == map_view.wall_symbol) level.item_pool[i].tchar = '#';
    level.monster_free_index = monster_pool.free_index;
    std::memcpy(level.monsters, monster_pool.records, sizeof level.monsters);
}

std::vector<uint8_t> encode_saved_game(const saved_game& g, uint8_t chain_start, const save_version& version) {
    std::vector<uint8_t> bytes;
    // Only a starting capacity to spare regrowth; a larger game still fits.
    bytes.reserve(32 * 1024);
    save_encoder out(bytes, chain_start, version.major, version.minor, version.patch);
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) {
        // Each kept kind is its number followed by its record, so kinds may be missing from the
        // list without the reader losing its place.
        if (!memory_worth_keeping(g.memory[k])) continue;
        out.u16(static_cast<uint16_t>(k));
        memory_fields(out, g.memory[k]);
    }
    out.u16(MEMORY_TERMINATOR);
    // Files of these versions have an extra 16-bit word before the options. It is written as zero
    // and passed over by decode_saved_memory; leaving it out would misplace everything after it.
    if (version.before_5_2_2()) out.u16(0);
    out.u32(g.options);
    character_fields(out, version, g);
    level_and_after(out, version, g);
    return bytes;
}

// --- reading ---------------------------------------------------------------------------

const char* decode_saved_memory(save_decoder& in, const save_version& version, saved_game& g) {
    // The file lists only some kinds, so the rest must be blank before the list is read.
    std::memset(g.memory, 0, sizeof g.memory);
    for (;;) {
        uint16_t k = 0;
        in.u16(k);
        // The terminator is tested ahead of the range check, which would take it for a kind that
        // does not exist.
        if (in.failed() || k == MEMORY_TERMINATOR) break;
        if (k >= MONSTER_KIND_COUNT) {
            in.fail("the monster memory names a kind that does not exist");
            break;
        }
        memory_fields(in, g.memory[k]);
    }
    if (version.before_5_2_2()) in.skip_u16();
    in.u32(g.options);
    // Both options are switched on for the older files, whatever their word says.
    if (version.before_5_2_2()) g.options |= OPTION_BEEP_FOR_INVALID | OPTION_DISPLAY_COUNTS;
    return in.problem;
}

// Continues where decode_saved_memory left the decoder, so it has to run after it, on the same
// decoder. For a dead character who stays dead it is not called at all.
const char* decode_saved_character(save_decoder& in, const save_version& version, saved_game& g) {
    character_fields(in, version, g);
    return in.problem;
}

const char* decode_saved_level(save_decoder& in, const save_version& version, saved_game& g, bool level_follows) {
    // Nothing at this point in the file tells whether a level follows; the caller knows it from
    // the dead bit of the options word. The checks and the commit later go by the same flag.
    g.has_level = level_follows;
    level_and_after(in, version, g);
    return in.problem;
}

const char* saved_memory_problem(const saved_game& g) {
    for (const auto& m : g.memory)
        if (m.kill_count > MEMORY_COUNT_LIMIT || m.death_count > MEMORY_COUNT_LIMIT)
            return "a monster memory counts past its limit";
    // Needed before the word is used: a bit outside the options and the two state bits shows that
    // the word is not one this game wrote.
    if ((g.options & ~OPTION_WORD_BITS) != 0) return "the options word has bits of no option";
    return "";
}

// Reports the first problem found. It is run on a restored image before the commit and on a
// gathered one before writing, so a rule added here can also make a running game impossible to
// save.
const char* saved_character_problem(const saved_game& g) {
    const char* problem = player_problem(g.player, g.game_won != 0);
    if (*problem == 0) problem = pack_problem(g);
    if (*problem == 0) problem = store_problem(g);
    if (*problem != 0) return problem;
    for (const auto& class_knowledge : g.flavour_knowledge)
        for (uint8_t known : class_knowledge)
            if ((known & ~(FLAVOUR_TRIED | FLAVOUR_KNOWN)) != 0) return "a flavour is known in no known way";
    if (g.last_message < 0 || g.last_message >= MESSAGE_HISTORY_SIZE) return "the newest message is in no slot";
    if (g.saved_in_panic > 1 || g.game_won > 1) return "a flag is neither";
    // Only the two lowest bits may be set: 0 to 3 pass and 4 is refused. A resurrection sets the
    // lowest.
    if ((g.score_barred & ~3u) != 0) return "the game is barred from the scores for no known reason";
    // Both sides are reduced to true or false first, because the flag is 1 while the option bit is
    // 1 << 30.
    if ((g.game_won != 0) != ((g.options & OPTION_GAME_WON) != 0)) return "the game is both won and not";
    // Applies only with a level; for a resurrected character, who has none, restore_game makes its
    // own test of the turn.
    if (g.game_turn < 0 && g.has_level) return "a living character's game has no turn";
    return g.has_level ? level_problem(g.level) : "";
}

// --- the image becomes the game --------------------------------------------------------

void commit_saved_memory(const saved_game& g) {
    // For a departed character this is the whole commit: the next character inherits the monster
    // memory and the options, nothing else.
    std::memcpy(monster_memory, g.memory, sizeof monster_memory);
    set_option_bits(g.options);
}

// Has no way to report failure, so the image must have passed both checks before this is called;
// from here on the running game is overwritten piece by piece.
void commit_saved_character(const saved_game& g) {
    commit_saved_memory(g);
    player = g.player;
    missile_stack_counter = g.missile_stack_counter;
    turn_state.game_turn = g.game_turn;
    pack.count = g.pack_count;
    std::memcpy(pack.slots, g.inventory, sizeof pack.slots);
    // The file holds only the slots in use, so the rest are emptied here instead of taking
    // whatever the image has.
    for (int slot = pack.count; slot < MAX_PACK_SLOTS; ++slot) empty_item(pack.slots[slot]);
    // the weight carried and the worn count are what the slots hold, whatever the file says
    int32_t weight = 0;
    pack.equipment_count = 0;
    // Empty slots add nothing, and the slots from MAX_PACK_SLOTS on are the worn ones, so only
    // those raise equipment_count.
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        if (pack.slots[slot].tval == TV_NOTHING) continue;
        weight += int32_t{pack.slots[slot].number} * pack.slots[slot].weight;
        if (slot >= MAX_PACK_SLOTS) ++pack.equipment_count;
    }
    // The narrowing loses nothing, as pack_problem has refused any total above INT16_MAX.
    pack.weight = static_cast<int16_t>(weight);
    // These must follow the assignment of the whole player record above. The masks were decoded
    // into the image's own fields, not into its player, so the other order would overwrite them.
    player.spells_learned = g.spells_learned;
    player.spells_tried = g.spells_tried;
    player.spells_forgotten = g.spells_forgotten;
    std::memcpy(flavour_knowledge, g.flavour_knowledge, sizeof flavour_knowledge);
    item_names_state.flavour_seed = g.flavour_seed;
    town_layout_seed = g.town_layout_seed;
    message_line_state.last_message = g.last_message;
    std::memcpy(message_line_state.message_history, g.message_history, sizeof message_line_state.message_history);
    character.saved_in_panic = g.saved_in_panic;
    character.game_won = g.game_won;
    character.score_barred = g.score_barred;
    std::memcpy(stores, g.stores, sizeof stores);
    // As with the pack, shelves past stock_count were not in the file and are cleared, price
    // included.
    for (store_record& store : stores) {
        for (int i = store.stock_count; i < STORE_STOCK_SIZE; ++i) {
            store.stock[i].price = 0;
            empty_item(store.stock[i].item);
        }
    }
    std::memcpy(character.death_cause, g.death_cause, sizeof character.death_cause);
    best_points = g.total_points;
    character.birth_time = g.birth_time;
    // A resurrected character stops here with the dungeon, items and monsters untouched; resurrect
    // then puts the character in the town, and restore_game still reports that a new level is
    // needed.
    if (!g.has_level) return;
    const saved_level& level = g.level;
    dungeon.level = level.dungeon_level;
    dungeon.player_row = level.player_row;
    dungeon.player_col = level.player_col;
    dungeon.level_height = level.level_height;
    dungeon.level_width = level.level_width;
    map_view.panel_y_limit = level.panel_y_limit;
    map_view.panel_x_limit = level.panel_x_limit;
    // as on a level just made: entering it places the panel afresh
    map_view.panel_top = map_view.panel_bottom = map_view.panel_left = map_view.panel_right = 0;
    std::memcpy(dungeon.map, level.map, sizeof dungeon.map);
    item_pool.count = level.item_pool_count;
    // Record 0 is never in the file, so it is emptied along with the records past the count.
    for (int i = 0; i < MAX_ITEM_POOL; ++i) {
        if (i == 0 || i >= item_pool.count) {
            empty_item(item_pool.records[i]);
            continue;
        }
        item_pool.records[i] = level.item_pool[i];
        // The reverse of the step in gather_saved_game: the plain wall glyph becomes the one
        // configured now, which may differ from the one in use at the save.
        if (item_pool.records[i].tchar == '#') item_pool.records[i].tchar = map_view.wall_symbol;
    }
    monster_pool.multiplied_count = level.multiplied_count;
    monster_pool.free_index = level.monster_free_index;
    // Clears the whole pool first, so that records below FIRST_MONSTER_INDEX and past the free
    // index hold nothing of an earlier level.
    std::memset(monster_pool.records, 0, sizeof monster_pool.records);
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) monster_pool.records[i] = level.monsters[i];
    monster_pool.active_index = -1;
}
