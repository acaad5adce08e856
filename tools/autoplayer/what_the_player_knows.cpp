/*
 * Copies the game's live state into plain values for the automatic player, leaving out or blanking
 * much of what has not been learnt or drawn. Items from the pack, the floor and the shops all pass
 * through one filter, as_known; the map functions test drawn, and monster facts are gated by the
 * monster memory. The results are snapshots, so a caller asks again after the game has moved on.
 * The one state kept here is the position in the message history, which new_message_lines advances
 * and reset_what_the_player_knows moves to the newest message.
 */
#include "what_the_player_knows.h"

#include <cstring>

#include "actions/melee.h"
#include "actions/movement.h"
#include "actions/tunnelling.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/monster_record.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "monsters/monster_memory.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/character_state.h"
#include "player/hit_roll.h"
#include "player/player_stats.h"
#include "player/spell_learning.h"
#include "player/timed_conditions.h"
#include "stores/store_stock.h"

// The player's names for the game's numbers are the game's own.
constexpr bool same(int mine, int the_games) { return mine == the_games; }
static_assert(same(SCREEN_ROW_COUNT, SCREEN_ROWS));
static_assert(same(SPELLS_IN_A_REALM, SPELLS_PER_REALM) && same(MAGIC_REALM, REALM_MAGIC) && same(PRAYER_REALM, REALM_PRAYER));
static_assert(same(MOST_MAP_HEIGHT, MAX_LEVEL_HEIGHT) && same(MOST_MAP_WIDTH, MAX_LEVEL_WIDTH));
static_assert(same(PACK_SLOTS, MAX_PACK_SLOTS) && same(INVENTORY_SLOTS, INVENTORY_SIZE));
static_assert(same(KIND_COUNT, MONSTER_KIND_COUNT));
static_assert(same(ESCAPE_KEY, KEY_CODE_ESCAPE) && same(END_OF_INPUT_KEY, PLATFORM_END_OF_INPUT));
static_assert(same(WORN_WEAPON, SLOT_WEAPON) && same(WORN_HEAD, SLOT_HEAD) && same(WORN_NECK, SLOT_NECK) &&
              same(WORN_BODY, SLOT_BODY) && same(WORN_ARM, SLOT_ARM) && same(WORN_HANDS, SLOT_HANDS) &&
              same(WORN_RIGHT_RING, SLOT_RIGHT_RING) && same(WORN_LEFT_RING, SLOT_LEFT_RING) && same(WORN_FEET, SLOT_FEET) &&
              same(WORN_CLOAK, SLOT_CLOAK) && same(WORN_LIGHT, SLOT_LIGHT));
static_assert(same(ABILITY_STR, STAT_STR) && same(ABILITY_INT, STAT_INT) && same(ABILITY_WIS, STAT_WIS) &&
              same(ABILITY_DEX, STAT_DEX) && same(ABILITY_CON, STAT_CON) && same(ABILITY_CHR, STAT_CHR));
static_assert(same(SHOP_GENERAL, STORE_GENERAL) && same(SHOP_ARMOURY, STORE_ARMORY) &&
              same(SHOP_WEAPONSMITH, STORE_WEAPONSMITH) && same(SHOP_TEMPLE, STORE_TEMPLE) &&
              same(SHOP_ALCHEMIST, STORE_ALCHEMIST) && same(SHOP_MAGIC, STORE_MAGIC) && same(SHOP_COUNT, STORE_COUNT));
// The ten directions must step alike in both tables, or a key the player plans for one cell would
// move the character to another; a difference stops the build.
static_assert([] {
    for (int d = 0; d < 10; ++d)
        if (row_step[d] != direction_row_change[d] || col_step[d] != direction_col_change[d]) return false;
    return true;
}());

namespace {

// The message recall read so far: the newest line and how much of it.
struct messages_read {
    // Index into the game's ring of message lines, not a count of messages.
    int slot = 0;
    // Characters of that line already handed out. It is kept because a line can still grow after
    // it was read.
    std::size_t length = 0;
};
messages_read messages;

bool fully_known(const item_record& item) { return (item.known_bits & KNOWN_FULL) != 0; }

// Fields the player has not learnt keep the defaults of item_known, so a caller has to look at
// bonuses_known or kind_known before taking a zero for a fact.
item_known as_known(const item_record& item) {
    item_known k;
    k.tval = item.tval;
    k.subval = item.subval;
    k.kind = item.kind_index;
    k.number = item.number;
    k.weight = item.weight;
    k.dice = item.damage[0];
    k.sides = item.damage[1];
    k.ac = item.ac;
    k.bonuses_known = fully_known(item);
    if (k.bonuses_known) {
        k.to_hit = item.to_hit;
        k.to_dam = item.to_dam;
        k.to_ac = item.to_ac;
    }
    // Both halves are needed: the curse must be real and must have been noticed. A cursed item not
    // yet found out reports false here, just like a sound one.
    k.known_cursed = (item.flags & IF_CURSED) != 0 && (item.known_bits & KNOWN_DAMNED) != 0;
    k.kind_known = kind_is_known(item);
    k.tried = kind_was_tried(item);
    k.empty = (item.known_bits & KNOWN_EMPTY) != 0;
    switch (item.tval) {
    case TV_POTION1: case TV_POTION2: case TV_SCROLL1: case TV_SCROLL2: case TV_WAND: case TV_STAFF:
        if (k.kind_known) k.effects = item.flags; // the name says what it does
        break;
    // A book shows its spells without being identified. Bit n stands for spell n, the same
    // numbering magic() and the shop's choice of books use; the mask drops the flags that are not
    // spells.
    case TV_MAGIC_BOOK: case TV_PRAYER_BOOK: k.effects = item.flags & ALL_SPELLS; break;
    default: break;
    }
    switch (item.tval) {
    // Zero charges can mean none left or not known; bonuses_known tells the two apart.
    case TV_WAND: case TV_STAFF: k.p1 = k.bonuses_known ? item.p1 : 0; break; // "(5 charges)"
    case TV_LIGHT: k.p1 = item.p1; break; // "with 2500 turns of light"
    case TV_FOOD: k.p1 = item.p1; break;  // what a meal of a known kind gives
    // An unidentified digger is given the ordinary value of its kind, so it can still be compared
    // with others without giving away what is special about this one.
    case TV_DIGGING: k.p1 = k.bonuses_known ? item.p1 : item_kinds[item.kind_index].p1; break;
    default: break;
    }
    return k;
}

bool drawn(int y, int x) { return (dungeon.map[y][x].cell_flags & CELL_SEEN_BITS) != 0; }

// Moves a game turn as a monster record keeps them: 11 is normal, 1 a turn; 10 slow.
int moves_a_turn_of(const monster_kind& k) { return k.speed - 10; }

} // namespace

// --- the screen ----------------------------------------------------------------------------

std::string shown_row(int row) { return headless_presented_row(row); }

// The game waits for a command with the cursor resting on the character, so the cursor's place is
// compared with the character's cell on the screen. The earlier tests come first because that cell
// has a screen position only when it is inside the level and on the panel shown.
bool at_command_prompt() {
    if (!character.exists || !inside_level(dungeon.player_row, dungeon.player_col) || !on_panel(dungeon.player_row, dungeon.player_col)) return false;
    return headless_cursor_row == panel_screen_row(dungeon.player_row) && headless_cursor_col == panel_screen_col(dungeon.player_col);
}

bool more_prompt_shown() { return message_line_state.at_more_prompt != 0; }

// --- the character -------------------------------------------------------------------------

self_known self() {
    self_known s;
    s.exists = character.exists != 0;
    s.race = player.race_index;
    s.class_index = player.class_index;
    s.level = player.level;
    s.hp = player.current_hit_points;
    s.max_hp = player.max_hit_points;
    s.gold = player.gold;
    s.experience = player.experience;
    s.max_experience = player.max_experience;
    s.depth = dungeon.level;
    s.deepest = player.deepest_level;
    s.row = dungeon.player_row;
    s.col = dungeon.player_col;
    s.turn = turn_state.game_turn;
    s.satiation = player.satiation;
    s.hungry = (player.status_flags & STATUS_HUNGRY) != 0;
    s.weak = (player.status_flags & STATUS_WEAK) != 0;
    s.afraid = player.fear_turns > 0;
    s.blinded = player.blind_turns > 0;
    s.confused = player.confusion_turns > 0;
    // before the first level the character stands nowhere
    s.in_light = inside_level(dungeon.player_row, dungeon.player_col) && !player_in_darkness();
    s.poisoned = player.poison_turns > 0;
    s.melee_skill = player.melee_skill + player.level * skill_gain_per_level(SKILL_COLUMN_MELEE);
    // Three quarters of the base skill, rounded down, plus the gain for the levels: a base of 50
    // gives 37 before the levels are added.
    s.throwing_skill = player.missile_skill * 75 / 100 + player.level * skill_gain_per_level(SKILL_COLUMN_MISSILE);
    s.to_hit = player.shown_to_hit;
    s.to_damage = player.shown_to_damage;
    s.armour = player.shown_total_armour;
    for (int stat = 0; stat < 6; ++stat) s.max_stats[stat] = player.max_stats[stat];
    // the character screen shows a drained stat beside its best, and the experience beside its maximum
    s.recall_active = player.recall_turns > 0;
    s.drained = player.experience < player.max_experience;
    // Starts from the experience test above and keeps it: one stat below its best is enough, and a
    // later healthy stat does not clear the flag.
    for (int stat = 0; stat < 6; ++stat) s.drained = s.drained || player.current_stats[stat] < player.max_stats[stat];
    s.strength = player.effective_stats[STAT_STR];
    s.charisma = player.effective_stats[STAT_CHR];
    // as a player learns it from the turns it has been poisoned: the sturdier, the less
    const poison_hurt hurt = poison_hurt_for(player.effective_stats[STAT_CON]);
    // The cast comes before the division, so 1 point every 2 turns gives 0.5 and not 0.
    s.poison_a_turn = static_cast<double>(hurt.damage) / hurt.every;
    return s;
}

int blows_with(int weight, int& to_hit_penalty) { return attack_blows(weight, to_hit_penalty); }

int digging_power_now() { return digging_power(); }

// --- the character's magic ------------------------------------------------------------------

magic_known magic() {
    magic_known m;
    m.realm = character.exists ? int{player_realm()} : int{REALM_NONE};
    // Without a character or a realm the spells stay at their defaults, and none counts as learnt
    // or castable.
    if (m.realm == REALM_NONE) return m;
    m.mana = player.current_mana;
    m.max_mana = player.max_mana;
    m.may_study = player.learnable_spells > 0;
    for (int spell = 0; spell < SPELLS_PER_REALM; ++spell) {
        const spell_entry* entry = player_spell(spell);
        if (entry == nullptr) continue;
        spell_known& s = m.spells[spell];
        s.name = player_spell_name(spell);
        s.level = entry->level;
        s.mana = entry->mana;
        s.failure = spell_failure_chance(spell);
        // Stops at the first book holding the spell, so with two copies the lower slot is
        // reported. A spell with no book in the pack keeps its negative book_slot.
        for (int slot = 0; slot < pack.count && s.book_slot < 0; ++slot) {
            const item_record& book = pack.slots[slot];
            const uint8_t tval = m.realm == REALM_MAGIC ? TV_MAGIC_BOOK : TV_PRAYER_BOOK;
            if (book.tval == tval && ((book.flags >> spell) & 1)) s.book_slot = slot;
        }
        s.learnt = ((player.spells_learned >> spell) & 1) != 0;
        // Mana is not part of this test, nor are blindness and confusion; a caller compares mana
        // itself and reads the conditions from self().
        s.castable = s.learnt && entry->level <= player.level && s.book_slot >= 0;
    }
    return m;
}

// --- the pack ------------------------------------------------------------------------------

item_known carried(int slot) {
    // Worn items are reached through the same numbering as the pack, so the bound is the whole
    // inventory and not pack_slots_used().
    if (slot < 0 || slot >= INVENTORY_SIZE) return {};
    return as_known(pack.slots[slot]);
}

int pack_slots_used() { return pack.count; }

bool floor_item_fits(int y, int x) {
    if (!inside_level(y, x) || dungeon.map[y][x].item_slot == 0) return false;
    const item_record& item = item_pool.records[dungeon.map[y][x].item_slot];
    return pack_has_room_for(item) && pickup_keeps_speed(item);
}

// Once the pack slows the character nothing is to spare. A shop can still offer a lighter
// replacement: 100 in place of 120 adds -20, which is not above 0.
int weight_to_spare() { return pack.slowness != 0 ? 0 : carry_capacity() - pack.weight; }

// --- the map -------------------------------------------------------------------------------

int map_height() { return dungeon.level_height; }
int map_width() { return dungeon.level_width; }
bool inside_map(int y, int x) { return inside_level(y, x); }
bool inside_map_interior(int y, int x) { return inside_interior(y, x); }

map_shows map_at(int y, int x) {
    if (!inside_level(y, x) || !drawn(y, x)) return map_shows::nothing;
    const map_cell& cell = dungeon.map[y][x];
    switch (cell.item_slot != 0 ? item_pool.records[cell.item_slot].tval : uint8_t{TV_NOTHING}) {
    case TV_CLOSED_DOOR: return map_shows::closed_door;
    // A secret door must look like the wall around it. A hidden trap has no case here, so it falls
    // through to the kind of floor it lies on.
    case TV_SECRET_DOOR: return map_shows::wall;
    case TV_RUBBLE: return map_shows::rubble;
    case TV_VIS_TRAP: return map_shows::trap;
    case TV_DOWN_STAIR: return map_shows::down_stairs;
    case TV_UP_STAIR: return map_shows::up_stairs;
    case TV_STORE_DOOR: return map_shows::shop_entrance;
    default: break;
    }
    return is_passable_floor(cell.floor_type) ? map_shows::floor : map_shows::wall;
}

void whole_map_shown(map_shows* cells) {
    // The row stride is MAX_LEVEL_WIDTH even on a narrower level, so the buffer must be sized for
    // the largest level. Cells beyond the present level are left as they were.
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) cells[y * MAX_LEVEL_WIDTH + x] = map_at(y, x);
}

int cells_with_items_shown(int* cells, int most) {
    int count = 0;
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width && count < most; ++x) {
            const map_cell& cell = dungeon.map[y][x];
            if (cell.item_slot == 0 || !drawn(y, x)) continue;
            const uint8_t tval = item_pool.records[cell.item_slot].tval;
            // Each cell is packed into one number: dividing by MAX_LEVEL_WIDTH gives the row, the
            // remainder gives the column. Items numbered above TV_GOLD are left out.
            if (tval != TV_NOTHING && tval <= TV_GOLD) cells[count++] = y * MAX_LEVEL_WIDTH + x;
        }
    return count;
}

item_known item_shown_at(int y, int x) {
    if (!inside_level(y, x) || !drawn(y, x) || dungeon.map[y][x].item_slot == 0) return {};
    const item_record& item = item_pool.records[dungeon.map[y][x].item_slot];
    // Even on a drawn cell these two are answered as if nothing lay there, or the player would
    // learn of them before finding them.
    if (item.tval == TV_INVIS_TRAP || item.tval == TV_SECRET_DOOR) return {};
    return as_known(item);
}

int shop_entrance_at(int y, int x) {
    // Asking map_at first also guarantees that the cell is inside the level and holds an item,
    // which the next line relies on.
    if (map_at(y, x) != map_shows::shop_entrance) return -1;
    return item_pool.records[dungeon.map[y][x].item_slot].subval - STORE_ENTRANCE_FIRST_SUBVAL;
}

bool room_cell(int y, int x) { return inside_level(y, x) && (dungeon.map[y][x].cell_flags & CELL_ROOM) != 0; }

bool in_dark_room() {
    if (!inside_level(dungeon.player_row, dungeon.player_col)) return false;
    const uint8_t flags = dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags;
    return (flags & CELL_ROOM) != 0 && (flags & CELL_LIT) == 0;
}

int monster_shown_at(int y, int x) {
    if (!inside_level(y, x)) return -1;
    const int slot = dungeon.map[y][x].creature_slot;
    if (slot < FIRST_MONSTER_INDEX || !monster_pool.records[slot].visible) return -1;
    return monster_pool.records[slot].kind;
}

// --- the monsters --------------------------------------------------------------------------

int monsters_shown(monster_shown* out, int most) {
    int count = 0;
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index && count < most; ++i) {
        const monster_record& m = monster_pool.records[i];
        // A record whose hit points have fallen below zero is passed over though it still stands
        // in the pool.
        if (m.visible && m.hp >= 0) out[count++] = {m.kind, m.row, m.col};
    }
    return count;
}

// The gates below are the recall's own: each fact is told once the memory holds enough of it.
kind_recalled recall_of(int kind) {
    kind_recalled r;
    if (kind < 0 || kind >= MONSTER_KIND_COUNT) return r;
    const monster_kind& k = monster_kinds[kind];
    const monster_memory_entry& m = monster_memory[kind];
    const uint32_t moves = m.learnt_move_flags;
    r.name = k.name;
    r.kills = m.kill_count;
    // One kill tells the level; level 0 needs none.
    r.level_known = k.level == 0 || m.kill_count > 0;
    r.level = r.level_known ? k.level : 0;
    r.speed_known = (moves & 0x3Fu) != 0;
    if (r.speed_known) r.moves_a_turn = moves_a_turn_of(k);
    r.never_moves = (moves & MOVE_NEVER_MOVES) != 0;
    r.breeds = (moves & MOVE_MULTIPLIES) != 0;
    r.invisible = (moves & MOVE_INVISIBLE) != 0;
    r.passes_walls = (moves & MOVE_PASSES_WALLS) != 0;
    // The deeper the kind, the fewer kills are needed: at level 0 the bound is 76, so the 77th
    // kill tells; at level 36 it is 304 / 40 = 7, so the 8th does.
    r.life_known = m.kill_count > 304 / (k.level + 4);
    if (r.life_known) {
        r.armour_class = k.armour_class;
        r.hit_dice = k.hit_dice.count;
        r.hit_sides = k.hit_dice.sides;
        r.maximized = (k.defense_flags & DEFENSE_MAX_HIT_POINTS) != 0;
    }
    // The first empty blow ends the list. A blow not yet felt is skipped but keeps its slot, so
    // r.blows may have gaps and blows_seen is no bound for walking it.
    for (int slot = 0; slot < 4 && k.blows[slot] != 0; ++slot) {
        if (m.blow_counts[slot] == 0) continue;
        const monster_blow& b = monster_blows[k.blows[slot]];
        auto& seen = r.blows[slot];
        seen.seen = true;
        ++r.blows_seen;
        seen.eats_food = b.effect == BLOW_EAT_FOOD;
        seen.absorbs_light = b.effect == BLOW_ABSORB_LIGHT;
        seen.drains_experience = b.effect == BLOW_LOSE_EXPERIENCE;
        seen.poisons = b.effect == BLOW_POISON;
        const bool has_dice = b.dice != 0 && b.sides != 0;
        // Harder blows take longer to learn: for 1d6 at level 10, 14 times the count must pass
        // 480, which happens at the 35th blow. A blow without dice never counts as known.
        seen.dice_known = has_dice && (k.level + 4) * m.blow_counts[slot] > 80 * b.dice * b.sides;
        if (seen.dice_known) {
            seen.dice = b.dice;
            seen.sides = b.sides;
        }
    }
    return r;
}

// The name must begin exactly at this position, which may not lie beyond the end of the text, as
// compare throws there. When several names fit, the longest wins; -1 means none did.
int kind_named_at(const std::string& text, std::size_t at) {
    int kind = -1;
    std::size_t longest = 0;
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k) {
        const std::size_t length = std::strlen(monster_kinds[k].name);
        if (length <= longest || text.compare(at, length, monster_kinds[k].name) != 0) continue;
        // the whole name: a shorter kind's name may begin a longer one's
        const std::size_t after = at + length;
        if (after < text.size() && text[after] != ' ' && text[after] != '.' && text[after] != '!') continue;
        longest = length;
        kind = k;
    }
    return kind;
}

// --- the messages --------------------------------------------------------------------------

int new_message_lines(std::string* out, int most) {
    int count = 0;
    while (count < most) {
        const char* line = message_line_state.message_history[messages.slot];
        const std::size_t length = std::strlen(line);
        // A line that has grown yields just its new part: after "You hit it." (11 characters) is
        // read, "You hit it. It dies." gives " It dies." on the next call.
        if (length > messages.length) {
            out[count++] = std::string(line + messages.length, length - messages.length);
            messages.length = length;
            continue;
        }
        // Tested after the tail is taken, so additions to the newest line are not missed. When the
        // caller's array fills first, the position stays put and the next call goes on from there.
        if (messages.slot == message_line_state.last_message) break;
        messages.slot = (messages.slot + 1) % MESSAGE_HISTORY_SIZE;
        messages.length = 0;
    }
    return count;
}

// --- a shop --------------------------------------------------------------------------------

const char* shop_owner_name(int s) { return owner_of(s).name; }
// A shop number out of range counts as empty, so loops over the stock do nothing. shop_item and
// the price functions make no such check and need an entry below this count.
int shop_stock_count(int s) { return s >= 0 && s < STORE_COUNT ? stores[s].stock_count : 0; }
item_known shop_item(int s, int entry) { return as_known(stores[s].stock[entry].item); }
// The sign of the stored price carries the meaning: positive is a settled price, otherwise it is
// the negated base for haggling.
bool shop_price_is_fixed(int s, int entry) { return stores[s].stock[entry].price > 0; }

int32_t shop_asking_price(int s, int entry) {
    const store_entry& e = stores[s].stock[entry];
    if (e.price > 0) return e.price;
    // The factor is a percentage: a stored -200 at a factor of 110 asks 220. The product is taken
    // in 64 bits so a large price cannot overflow before it is clamped.
    const int64_t asking = -int64_t{e.price} * charisma_price_factor(player.effective_stats[STAT_CHR]) / 100;
    return asking < 1 ? 1 : clamp_gold(asking);
}

void reset_what_the_player_knows() {
    messages = {};
    messages.slot = message_line_state.last_message;
    // Counts the newest line as read to its end; with a length of 0, a message from before the
    // reset would be handed out as new.
    messages.length = std::strlen(message_line_state.message_history[message_line_state.last_message]);
}
