#pragma once
// What eating, quaffing, reading and the wands and staffs share: the item chosen from the
// pack, every effect of its flag word run in turn while a flag tells whether the player
// noticed anything, and what that teaches of the kind; and the magic-device roll.
#include <cstdint>
#include <span>

#include "dungeon/item_record.h"

// How an effect bears on the identification flag: one that notices raises it when the
// effect showed itself (a timed effect that notices when new shows itself only when its
// counter was 0); one that reports replaces it with whether the effect did anything, so that
// of several the last decides.
enum : uint8_t { EFFECT_NOTICES = 0, EFFECT_REPORTS = 1 };

// The item in use while its effects run.
struct item_use {
    int slot = 0;           // its pack slot; -1 once it is found gone
    item_record item{};     // the item as it was chosen, by which it is found again
    uint32_t remaining = 0; // effects still to come, as bits of the flag word, lowest first
    int first_number = 0;   // the effect number of bit 0
    int direction = 0;      // a wand's aim
    bool noticed = false;   // the identification flag
    bool kept = false;      // the item is not used up: a scroll whose question was backed out
};

// A timed effect that notices when new: the turns are added to the counter, and it shows
// itself (true) only when the counter was 0.
bool lengthen_timed(int16_t& counter, int turns);

// A stat restored says so with the text (true); a stat that was whole changes nothing.
bool restore_with_message(int stat, const char* text);

// An effect: does what it does and returns whether that showed itself.
using effect_routine = bool (*)(item_use& use);

// One row per effect number of a class of items.
struct effect_row {
    int number;
    effect_routine run;
    uint8_t learning;   // EFFECT_NOTICES or EFFECT_REPORTS
};

// The row of the effect number, or nullptr when the table has none.
const effect_row* find_effect(std::span<const effect_row> table, int number);

// The start of every use: no time is taken until an item is chosen. An empty pack shows
// empty_text, a pack without an item of the categories none_text (tval2 -1: only tval1);
// then the item prompt, whose escape ends the command. True with the chosen slot, and from
// then on the command takes time.
bool choose_item_to_use(int tval1, int tval2, const char* empty_text, const char* none_text, const char* prompt, int& slot);

// The use of the pack slot's item, its effects numbered from first_number up.
item_use begin_use(int slot, int first_number);

// Runs the effects of use.remaining, lowest bit first, by the table; an effect number no
// row names shows error_text and the others still run.
void run_effects(std::span<const effect_row> table, const char* error_text, item_use& use);

// After the effects: the item is found again (they may have identified, merged or destroyed
// items, which moves pack slots), then what the player noticed teaches its kind (experience
// and the kind learnt, which may merge stacks and so move the slot again), or an unknown
// kind that showed nothing is marked tried. False when the item is gone from the pack.
bool learn_from_use(item_use& use);

// "You have ..." of what stays, then one of the item is taken from the pack; nothing for an
// item that is kept or gone.
void use_up(const item_use& use);

// The magic-device roll for a wand or staff of the level: the character's saving throw,
// its class's device skill for the level and the bonus of its intelligence against the
// device's level (a staff is harder by 5), halved while confused. True when it works.
bool device_works(int item_level, bool staff);
