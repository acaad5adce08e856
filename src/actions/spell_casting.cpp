/*
 * Takes a spell or prayer from a book in the pack through to its effect and its cost. Casting and
 * praying share read_from_book and differ only in a reading_words record holding the realm, the
 * book category, the messages and the effect function. choose_book_spell narrows the book to what
 * the character can cast, choose_spell asks for one by letter, then the failure roll, the effect
 * and the mana payment follow. The flag command_state.no_time_taken runs through it all: set at
 * the start, cleared once a spell is chosen, and read again after the effect.
 */
#include "actions/spell_casting.h"

#include <bit>
#include <cstdio>

#include "actions/spell_effects.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_prompt.h"
#include "player/player_stats.h"
#include "player/spell_learning.h"
#include "player/status_display.h"

namespace {

// What differs between casting a spell and reciting a prayer.
struct reading_words {
    uint8_t realm;
    uint8_t book_tval;
    const char* blind;
    const char* wrong_realm;
    const char* empty_pack; // nullptr: not asked
    const char* no_book;
    const char* book_prompt;
    const char* spell_prompt;
    const char* none_known;
    const char* failed;
    const char* fainted;
    // May set command_state.no_time_taken again, which read_from_book takes as the spell not
    // having been cast.
    void (*effect)(int spell);
};

// realm         book            blind                                     wrong realm
const reading_words casting = {
    REALM_MAGIC,  TV_MAGIC_BOOK,  "You can't see to read your spell book!", "You can't cast spells!",
    nullptr,                                 "But you are not carrying any spell-books!",
    "Use which spell-book?", "Cast which spell?", "You don't know any spells in that book.",
    "You failed to get the spell off!", "You faint from the effort!", magic_spell_effect,
};
const reading_words praying = {
    REALM_PRAYER, TV_PRAYER_BOOK, "You can't see to read your prayer!",     "Pray hard enough and your prayers may be answered.",
    "But you are not carrying anything!",    "You are not carrying any Holy Books!",
    "Use which Holy Book?",  "Recite which prayer?", "You don't know any prayers in that book.",
    "You lost your concentration!",     "You faint from fatigue!",    prayer_effect,
};

// Also the guard that keeps a letter outside the offered spells from being used as a spell number.
bool in_list(const int* spells, int count, int spell) {
    for (int i = 0; i < count; ++i)
        if (spells[i] == spell) return true;
    return false;
}

void not_known_message() {
    char text[MESSAGE_LENGTH];
    std::snprintf(text, sizeof text, "You don't know that %s.", spell_word());
    print_message(text);
}

// The spell's mana is spent; a caster with too little faints for a while and may hurt its
// constitution.
void pay_mana(int mana, const char* fainted) {
    if (mana <= player.current_mana) {
        player.current_mana = static_cast<int16_t>(player.current_mana - mana);
        return;
    }
    print_message(fainted);
    // The longest faint is five turns for each missing point: a spell of 10 mana with 4 left gives
    // 1 to 30 turns. It has to be worked out before the mana is set to zero below.
    player.paralysis_turns = static_cast<int16_t>(rng_uniform(5 * (mana - player.current_mana)));
    player.current_mana = 0;
    player.mana_fraction = 0;
    if (rng_uniform(3) == 1) {
        print_message("You have damaged your health!");
        lose_stat(STAT_CON);
    }
}

// Blindness, darkness and confusion keep the player from reading a book; each says so.
bool cannot_read_book(const char* blind_text) {
    if (player_blind()) {
        print_message(blind_text);
    } else if (player_in_darkness()) {
        print_message("You have no light to read by.");
    } else if (player.confusion_turns > 0) {
        print_message("You are too confused.");
    } else {
        return false;
    }
    return true;
}

void read_from_book(const reading_words& words) {
    // The checks and choices that follow can all return early, and with the flag set here they
    // take no time.
    command_state.no_time_taken = 1;
    if (cannot_read_book(words.blind)) return;
    if (player_realm() != words.realm) {
        print_message(words.wrong_realm);
        return;
    }
    if (words.empty_pack != nullptr && pack.count == 0) {
        print_message(words.empty_pack);
        return;
    }
    int first = 0, last = 0;
    // The -1 fills the place of a second category; browse_book passes two there, but here only the
    // realm's own books count.
    if (!find_inventory_range(words.book_tval, -1, first, last)) {
        print_message(words.no_book);
        return;
    }
    int slot = 0;
    if (!choose_pack_item(words.book_prompt, nullptr, slot, first, last, nullptr)) return;
    int spell = 0, chance = 0;
    const int choice = choose_book_spell(slot, words.spell_prompt, spell, chance);
    // A negative choice means that the book offers nothing castable and needs a message; zero
    // means the player backed out and is passed over silently.
    if (choice < 0) print_message(words.none_known);
    if (choice <= 0) return;

    const spell_entry& entry = *player_spell(spell);
    // Cleared before the effect runs, so that finding it set afterwards can only come from the
    // effect.
    command_state.no_time_taken = 0;
    // the roll is 1..100, so failing on a roll of at most the chance fails as often as it says
    if (rng_uniform(100) <= chance) {
        print_message(words.failed);
    } else {
        words.effect(spell);
        if (command_state.no_time_taken) return; // backed out of the spell's own question: nothing spent
        // One bit per spell records the first success, which alone earns experience: an entry of 3
        // gives 12 points. A failed attempt leaves the bit unset, so the reward is still to be
        // had.
        if (!((player.spells_tried >> spell) & 1)) {
            player.spells_tried |= 1u << spell;
            gain_experience(4 * entry.experience);
        }
    }
    // Reached after a failure as well as a success, so a failed spell costs its full mana and can
    // bring on fainting.
    pay_mana(entry.mana, words.fainted);
    show_mana();
}

} // namespace

// Needs at least one spell in the list, since the first and last are read for the question. On
// escape, `spell` and `chance` are left as they were.
bool choose_spell(const int* spells, int count, const char* prompt, int first_spell, int& spell, int& chance) {
    char question[MESSAGE_LENGTH];
    // Letters count from first_spell: if that is 8 and the list runs from 9 to 11, the question
    // shows b-d.
    std::snprintf(question, sizeof question, "(Spells %c-%c, *=List, <ESCAPE>=exit) %s",
                  static_cast<char>('a' + spells[0] - first_spell), static_cast<char>('a' + spells[count - 1] - first_spell),
                  prompt);
    bool listed = false;
    bool chosen = false;
    int key = 0;
    while (!chosen && ask_command_key(question, key)) {
        if (is_upper_key(key) || is_lower_key(key)) {
            // only the letters of the spells offered stand for spells
            const int wanted = first_spell + (is_upper_key(key) ? key - 'A' : key - 'a');
            // Tested before anything looks the spell up, because a letter can stand for a number
            // well beyond the book's spells.
            if (!in_list(spells, count, wanted)) {
                not_known_message();
            } else if (is_lower_key(key)) {
                spell = wanted;
                chosen = true;
            } else {
                char confirm[MESSAGE_LENGTH];
                std::snprintf(confirm, sizeof confirm, "Cast %s (%d mana, %d%% fail)?", player_spell_name(wanted),
                              player_spell(wanted)->mana, spell_failure_chance(wanted));
                // A capital letter shows the cost and failure chance first; answering no returns
                // to the question instead of leaving it.
                if (ask_yes_no(confirm)) {
                    spell = wanted;
                    chosen = true;
                }
            }
        } else if (key == '*') {
            // The screen is saved only the first time. Saving again with the list showing would
            // overwrite the saved map with the list.
            if (!listed) {
                screen_to_save_area();
                show_spell_list(spells, count, false, first_spell);
                listed = true;
            }
        } else {
            ring_bell();
        }
    }
    if (listed) screen_from_save_area();
    clear_line_from(0, 0);
    if (chosen) chance = spell_failure_chance(spell);
    return chosen;
}

int choose_book_spell(int slot, const char* prompt, int& spell, int& chance) {
    // The mask keeps only the spell bits of the flags, bit n standing for spell n.
    const uint32_t book = pack.slots[slot].flags & ALL_SPELLS;
    const uint32_t learnt = book & player.spells_learned;
    if (learnt == 0) return -1;
    int spells[SPELLS_PER_REALM];
    int count = 0;
    // A learned spell can still be above the character's present level; such spells are left out,
    // and if none remain the answer is -1.
    for (int n = 0; n < SPELLS_PER_REALM; ++n)
        if (((learnt >> n) & 1) && player_spell(n)->level <= player.level) spells[count++] = n;
    if (count == 0) return -1;
    // Letters start from the lowest spell in the whole book, not the lowest learned, so they don't
    // shift as more are learned. In a book of spells 4 to 8, spell 6 is always c.
    if (!choose_spell(spells, count, prompt, std::countr_zero(book), spell, chance)) return 0;
    // Too little mana does not forbid the spell, but the player must accept the risk that pay_mana
    // then carries out.
    if (player_spell(spell)->mana > player.current_mana) {
        return ask_yes_no(player_realm() == REALM_MAGIC ? "You summon your limited strength to cast this one! Confirm?"
                                                        : "The gods may think you presumptuous for this! Confirm?")
                   ? 1
                   : 0;
    }
    return 1;
}

void browse_book() {
    int first = 0, last = 0;
    if (!find_inventory_range(TV_MAGIC_BOOK, TV_PRAYER_BOOK, first, last)) {
        print_message("You are not carrying any books.");
        return;
    }
    if (cannot_read_book("You can't see to read your spell book!")) return;
    int slot = 0;
    if (!choose_pack_item("Which Book?", nullptr, slot, first, last, nullptr)) return;
    const uint8_t realm = player_realm();
    const uint8_t tval = pack.slots[slot].tval;
    // The book must match the character's realm, because player_spell below is indexed by the
    // book's bits.
    if (!((tval == TV_MAGIC_BOOK && realm == REALM_MAGIC) || (tval == TV_PRAYER_BOOK && realm == REALM_PRAYER))) {
        print_message("You do not understand the language.");
        return;
    }
    const uint32_t book = pack.slots[slot].flags & ALL_SPELLS;
    int spells[SPELLS_PER_REALM];
    int count = 0;
    // Spells not yet learned are listed too; only those whose level is NEVER_LEVEL or above are
    // dropped.
    for (int n = 0; n < SPELLS_PER_REALM; ++n)
        if (((book >> n) & 1) && player_spell(n)->level < NEVER_LEVEL) spells[count++] = n;
    screen_to_save_area();
    show_spell_list(spells, count, true, -1);
    // Holds the list on the screen until a key is pressed; the restore below would otherwise wipe
    // it at once.
    wait_for_key_line(0);
    screen_from_save_area();
}

void cast_spell() { read_from_book(casting); }

void pray_command() { read_from_book(praying); }
