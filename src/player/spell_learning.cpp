#include "player/spell_learning.h"

#include <bit>
#include <cstdio>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/class_table.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "player/player_stats.h"

uint8_t player_realm() {
    if (player.class_index >= CLASS_COUNT) return REALM_NONE;
    return class_table[player.class_index].realm;
}

int governing_stat() {
    switch (player_realm()) {
    case REALM_MAGIC: return STAT_INT;
    case REALM_PRAYER: return STAT_WIS;
    default: return -1;
    }
}

const spell_entry* player_spell(int spell) { return class_spell(player.class_index, spell); }

const char* player_spell_name(int spell) { return realm_spell_name(player_realm(), spell); }

const char* spell_word() { return player_realm() == REALM_MAGIC ? "spell" : "prayer"; }

int spell_count(uint32_t spells) { return std::popcount(spells & ALL_SPELLS); }

namespace {

bool known(uint32_t set, int spell) { return (set >> spell) & 1; }

// The bonus of the governing stat as the character now has it, 0..7.
int stat_bonus(int stat) { return stat_bonus_scale(player.effective_stats[stat]); }

// Levels of spell use: the levels the character stands at or above its class's first spell
// level (0 or less before it).
int levels_of_use() {
    if (player.class_index >= CLASS_COUNT) return 0;
    return player.level - class_table[player.class_index].first_spell_level + 1;
}

// The spell can be learnt, cast or remembered at the character's level.
bool within_level(int spell) {
    const spell_entry* entry = player_spell(spell);
    return entry != nullptr && entry->level <= player.level;
}

void spell_message(const char* format, int spell) {
    char text[MESSAGE_LENGTH];
    std::snprintf(text, sizeof text, format, spell_word(), player_spell_name(spell));
    print_message(text);
}

void forget_spell(int spell) {
    player.spells_learned &= ~(1u << spell);
    player.spells_forgotten |= 1u << spell;
    spell_message("You have forgotten the %s of %s.", spell);
}

void remember_spell(int spell) {
    player.spells_forgotten &= ~(1u << spell);
    player.spells_learned |= 1u << spell;
    spell_message("You have remembered the %s of %s.", spell);
}

// The entry of the learning order as a spell number, or -1 for an empty (or impossible) slot;
// an empty slot must never be taken for a bit of the sets.
int order_entry(int position) {
    uint8_t spell = player.spell_learn_order[position];
    return spell < SPELLS_PER_REALM ? spell : -1;
}

// Spells above the character's level are forgotten, highest first; since a class's spells
// rise in level with their numbers, the first learnt one still within the level ends it.
void forget_spells_above_level() {
    for (int spell = SPELLS_PER_REALM - 1; spell >= 0; --spell) {
        if (!known(player.spells_learned, spell)) continue;
        if (within_level(spell)) return;
        forget_spell(spell);
    }
}

// How many spells the bonus and the levels of use allow (negative before the first level).
int allowed_spells(int bonus, int levels) {
    switch (bonus) {
    case 0: return 0;
    case 1:
    case 2:
    case 3: return levels;
    case 4:
    case 5: return 3 * levels / 2;
    case 6: return 2 * levels;
    default: return 5 * levels / 2;
    }
}

// Forgotten spells come back in the order they were first learnt while more are allowed; a
// forgotten spell still above the level lets the walk look one entry further. Returns how
// many new spells are still to be had.
int remember_forgotten_spells(int allowed, int wanted) {
    for (int position = 0; player.spells_forgotten != 0 && wanted > 0 && position < allowed && position < SPELL_ORDER_SIZE;
         ++position) {
        int spell = order_entry(position);
        if (spell < 0 || !known(player.spells_forgotten, spell)) continue;
        if (!within_level(spell)) {
            allowed++;
        } else {
            remember_spell(spell);
            wanted--;
        }
    }
    return wanted;
}

// Spells learnt beyond what is allowed are forgotten, most recently learnt first, until the
// excess (a negative count) is made up or nothing learnt is left.
void forget_excess_spells(int excess) {
    for (int position = SPELL_ORDER_SIZE - 1; position >= 0 && excess < 0; --position) {
        int spell = order_entry(position);
        if (spell < 0 || !known(player.spells_learned, spell)) continue;
        forget_spell(spell);
        excess++;
    }
}

// The spells not learnt that the character's level already reaches.
int spells_within_level_unlearnt() {
    int count = 0;
    for (int spell = 0; spell < SPELLS_PER_REALM; ++spell)
        if (!known(player.spells_learned, spell) && within_level(spell)) count++;
    return count;
}

// Mana mark from the bonus and the levels of use; one more for any mana at all.
int mana_for(int bonus, int levels) {
    int value = 0;
    switch (bonus) {
    case 0: value = 0; break;
    case 1:
    case 2: value = levels; break;
    case 3: value = 3 * levels / 2; break;
    case 4: value = 2 * levels; break;
    case 5: value = 5 * levels / 2; break;
    case 6: value = 3 * levels; break;
    default: value = 4 * levels; break;
    }
    return value > 0 ? value + 1 : 0; // before the first spell level there is no mana at all
}

} // namespace

int spell_failure_chance(int spell) {
    const spell_entry* entry = player_spell(spell);
    int stat = governing_stat();
    if (entry == nullptr || stat < 0) return 95;
    int chance = entry->fail + 3 * (entry->level - player.level) - 3 * (stat_bonus(stat) - 1);
    if (entry->mana > player.current_mana) chance += 5 * (entry->mana - player.current_mana);
    if (chance < 5) return 5;
    if (chance > 95) return 95;
    return chance;
}

void show_spell_list(const int* spells, int count, bool with_status, int first_spell) {
    const int column = spell_list_column(with_status);
    clear_line_from(1, column);
    put_buffer("Name", 1, column + 5);
    put_buffer("Lv Mana Fail", 1, column + 35);
    if (count > MAX_SPELLS_LISTED) count = MAX_SPELLS_LISTED;
    for (int i = 0; i < count; ++i) {
        const int spell = spells[i];
        const spell_entry* entry = player_spell(spell);
        if (entry == nullptr) continue;
        const char* status = "";
        if (with_status) {
            if (known(player.spells_forgotten, spell))
                status = " forgotten";
            else if (!known(player.spells_learned, spell))
                status = " unknown";
            else if (!known(player.spells_tried, spell))
                status = " untried";
        }
        const char letter = static_cast<char>('a' + (first_spell < 0 ? i : spell - first_spell));
        char line[96];
        std::snprintf(line, sizeof line, "  %c) %-30s%2d %4d %3d%%%s", letter, player_spell_name(spell), entry->level,
                      entry->mana, spell_failure_chance(spell), status);
        clear_line_from(2 + i, column);
        put_buffer(line, 2 + i, column);
    }
}

void compute_mana(int stat) {
    if (spell_count(player.spells_learned) == 0) {
        if (player.max_mana != 0) {
            player.max_mana = 0;
            player.current_mana = 0;
            player.mana_fraction = 0;
            player.status_flags |= STATUS_REDRAW_MANA;
        }
        return;
    }
    const int value = mana_for(stat_bonus(stat), levels_of_use());
    if (value == player.max_mana) return;
    if (player.max_mana > 0) {
        // the current mana, fraction and all, keeps its share of the maximum; a maximum of
        // 32767 (as the wizard may set it) would overflow 32 bits
        int64_t current = int64_t{player.current_mana} * 65536 + player.mana_fraction;
        current = current / player.max_mana * value;
        if (current < 0) current = 0;
        player.current_mana = static_cast<int16_t>(current / 65536);
        player.mana_fraction = static_cast<uint16_t>(current % 65536);
    } else {
        player.current_mana = static_cast<int16_t>(value);
        player.mana_fraction = 0;
    }
    player.max_mana = static_cast<int16_t>(value);
    player.status_flags |= STATUS_REDRAW_MANA;
}

void count_learnable_spells(int stat) {
    if (player_spell(0) == nullptr) return;
    forget_spells_above_level();
    int allowed = allowed_spells(stat_bonus(stat), levels_of_use());
    int wanted = allowed - spell_count(player.spells_learned);
    if (wanted > 0) {
        wanted = remember_forgotten_spells(allowed, wanted);
        if (wanted > 0) {
            int reachable = spells_within_level_unlearnt();
            if (wanted > reachable) wanted = reachable;
        }
    }
    if (wanted < 0) {
        forget_excess_spells(wanted);
        wanted = 0;
    }
    if (wanted != player.learnable_spells) {
        if (wanted > 0 && player.learnable_spells == 0) {
            char text[MESSAGE_LENGTH];
            std::snprintf(text, sizeof text, "You can learn some new %ss now.", spell_word());
            print_message(text);
        }
        player.status_flags |= STATUS_REDRAW_STUDY;
        player.learnable_spells = static_cast<uint8_t>(wanted);
    }
}

void recount_spells_and_mana() {
    int stat = governing_stat();
    if (stat < 0) return;
    count_learnable_spells(stat);
    compute_mana(stat);
}

namespace {

// The first empty slot of the learning order; SPELL_ORDER_SIZE when none is left (a save
// may hold a full order), and then nothing more can be written there.
int next_free_order_slot() {
    int position = 0;
    while (position < SPELL_ORDER_SIZE && player.spell_learn_order[position] != NO_SPELL) position++;
    return position;
}

void learn_spell(int spell) {
    player.spell_learn_order[next_free_order_slot()] = static_cast<uint8_t>(spell);
    player.spells_learned |= 1u << spell;
}

// Spells a mage may study now: those of every magic book in the pack; a priest may be given
// any prayer. Learnt ones and those above the level are left out.
int study_candidates(int spells[SPELLS_PER_REALM]) {
    uint32_t offered = 0;
    if (player_realm() == REALM_MAGIC) {
        for (int slot = 0; slot < pack.count; ++slot)
            if (pack.slots[slot].tval == TV_MAGIC_BOOK) offered |= pack.slots[slot].flags;
    } else {
        offered = ALL_SPELLS;
    }
    int count = 0;
    for (int spell = 0; spell < SPELLS_PER_REALM; ++spell)
        if (known(offered, spell) && !known(player.spells_learned, spell) && within_level(spell)) spells[count++] = spell;
    return count;
}

void drop_candidate(int spells[], int& count, int index) {
    for (int i = index; i + 1 < count; ++i) spells[i] = spells[i + 1];
    count--;
}

// A mage picks from the list of candidates, one letter at a time; returns how many it learnt.
int choose_spells_to_learn(int spells[], int count, int to_learn) {
    const int column = spell_list_column(false);
    int learnt = 0;
    screen_to_save_area();
    show_spell_list(spells, count, false, -1);
    while (learnt < to_learn) {
        int key = 0;
        if (!ask_command_key("Learn which spell?", key)) break;
        const int listed = count < MAX_SPELLS_LISTED ? count : MAX_SPELLS_LISTED;
        const int index = key - 'a';
        if (index < 0 || index >= listed) {
            ring_bell();
            continue;
        }
        learn_spell(spells[index]);
        learnt++;
        drop_candidate(spells, count, index);
        if (count < MAX_SPELLS_LISTED) clear_line_from(2 + count, column); // the list is a line shorter
        show_spell_list(spells, count, false, -1);
    }
    screen_from_save_area();
    return learnt;
}

// A priest is given prayers at random from the candidates.
int give_prayers(int spells[], int count, int to_learn) {
    for (int learnt = 0; learnt < to_learn; ++learnt) {
        int index = rng_uniform(count) - 1;
        int spell = spells[index];
        learn_spell(spell);
        drop_candidate(spells, count, index);
        char text[MESSAGE_LENGTH];
        std::snprintf(text, sizeof text, "You have learned the prayer of %s.", player_spell_name(spell));
        print_message(text);
    }
    return to_learn;
}

} // namespace

void study() {
    command_state.no_time_taken = 1;
    const bool magic = player_realm() == REALM_MAGIC;
    if (player.confusion_turns > 0) {
        print_message("You are too confused.");
        return;
    }
    if (magic && player_blind()) {
        print_message("You can't see to read your spell book!");
        return;
    }
    if (magic && player_in_darkness()) {
        print_message("You have no light to read by.");
        return;
    }
    const int free_slots = SPELL_ORDER_SIZE - next_free_order_slot();
    if (player.learnable_spells == 0 || governing_stat() < 0 || free_slots == 0) {
        char text[MESSAGE_LENGTH];
        std::snprintf(text, sizeof text, "You can't learn any new %ss!", spell_word());
        print_message(text);
        return;
    }
    int spells[SPELLS_PER_REALM];
    int count = study_candidates(spells);
    int to_learn = player.learnable_spells;
    if (count < to_learn) {
        print_message("You seem to be missing a book.");
        to_learn = count;
    }
    if (to_learn > free_slots) to_learn = free_slots;
    if (to_learn == 0) return;
    const int learnt = magic ? choose_spells_to_learn(spells, count, to_learn) : give_prayers(spells, count, to_learn);
    if (learnt == 0) return;
    command_state.no_time_taken = 0;
    player.learnable_spells = static_cast<uint8_t>(player.learnable_spells - learnt);
    if (player.learnable_spells == 0) player.status_flags |= STATUS_REDRAW_STUDY;
    if (player.max_mana == 0) compute_mana(governing_stat()); // the first spell brings mana
}
