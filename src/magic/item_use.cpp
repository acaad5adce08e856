/*
 * Carries a pack item through one use, from the prompt to its removal from the stack. The item_use
 * record is the state the steps share: begin_use copies the item and its effect bits, run_effects
 * spends the bits and settles noticed, learn_from_use turns that into knowledge, and use_up takes
 * one away. learn_from_use has to run before use_up, since it refreshes the slot that use_up
 * reads. device_works is a separate roll that does not touch the record.
 */
#include "magic/item_use.h"

#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_prompt.h"
#include "player/player_stats.h"
#include "player/status_display.h"

namespace {

// Below this the device roll is all but hopeless, and now and then given this much.
constexpr int LEAST_DEVICE_CHANCE = 3;
// A staff works around the player and is the harder to master.
constexpr int STAFF_DIFFICULTY = 5;

bool same_kind(const item_record& a, const item_record& b) { return a.tval == b.tval && a.subval == b.subval; }

bool same_stack(const item_record& a, const item_record& b) {
    return same_kind(a, b) && (a.known_bits & KNOWN_STORE_BOUGHT) == (b.known_bits & KNOWN_STORE_BOUGHT);
}

// The pack slot holding the item now: its old slot if that still holds its stack, else the
// first stack like it (bought in a shop or found as it was), else the first of its kind
// (stacks of the kind have merged since), else -1.
int find_again(int slot, const item_record& item) {
    // The old slot is tried first so that, of two stacks alike, the one chosen is the one used up.
    if (slot >= 0 && slot < pack.count && same_stack(pack.slots[slot], item)) return slot;
    for (int other = 0; other < pack.count; ++other)
        if (same_stack(pack.slots[other], item)) return other;
    for (int other = 0; other < pack.count; ++other)
        if (same_kind(pack.slots[other], item)) return other;
    return -1;
}

} // namespace

bool lengthen_timed(int16_t& counter, int turns) {
    const bool was_off = counter == 0;
    add_turns(counter, turns);
    return was_off;
}

bool restore_with_message(int stat, const char* text) {
    if (!restore_stat(stat)) return false;
    print_message(text);
    return true;
}

const effect_row* find_effect(std::span<const effect_row> table, int number) {
    for (const effect_row& row : table)
        if (row.number == number) return &row;
    return nullptr;
}

bool choose_item_to_use(int tval1, int tval2, const char* empty_text, const char* none_text, const char* prompt, int& slot) {
    // Set first and cleared only after a choice, so each early return costs the player no turn.
    command_state.no_time_taken = 1;
    if (pack.count == 0) {
        print_message(empty_text);
        return false;
    }
    int first = 0, last = 0;
    if (!find_inventory_range(tval1, tval2, first, last)) {
        print_message(none_text);
        return false;
    }
    if (!choose_pack_item(prompt, nullptr, slot, first, last, nullptr)) return false;
    command_state.no_time_taken = 0;
    return true;
}

item_use begin_use(int slot, int first_number) {
    item_use use;
    use.slot = slot;
    use.item = pack.slots[slot];
    use.remaining = pack.slots[slot].flags;
    use.first_number = first_number;
    return use;
}

void run_effects(std::span<const effect_row> table, const char* error_text, item_use& use) {
    for (int bit = take_lowest_bit(use.remaining); bit >= 0; bit = take_lowest_bit(use.remaining)) {
        const effect_row* row = find_effect(table, bit + use.first_number);
        if (row == nullptr) {
            print_message(error_text);
            continue;
        }
        const bool shown = row->run(use);
        // A reporting effect can take back what an earlier one showed: true, then false, leaves
        // noticed false.
        if (row->learning == EFFECT_REPORTS) {
            use.noticed = shown;
        } else if (shown) {
            use.noticed = true;
        }
    }
}

bool learn_from_use(item_use& use) {
    use.slot = find_again(use.slot, use.item);
    if (use.slot < 0) return false;
    const item_record& item = pack.slots[use.slot];
    if (kind_is_known(item)) return true;
    if (!use.noticed) {
        mark_tried(item);
        return true;
    }
    const int level = player.level > 0 ? player.level : 1;
    // Adding half the divisor rounds to the nearest: item level 10 at player level 4 gives 12 / 4
    // = 3, while item level 1 gives 3 / 4 = 0.
    gain_experience((item.level + level / 2) / level);
    show_experience();
    // Learning comes after the item's level is read, because merging stacks can shift what the
    // item reference points at.
    learn_item_kind(use.slot);
    return true;
}

void use_up(const item_use& use) {
    if (use.kept || use.slot < 0) return;
    report_remaining(use.slot);
    remove_one_from_pack(use.slot);
}

bool device_works(int item_level, bool staff) {
    int chance = magic_device_skill() - item_level;
    if (staff) chance -= STAFF_DIFFICULTY;
    if (player.confusion_turns > 0) chance /= 2;
    if (chance < LEAST_DEVICE_CHANCE) {
        // At chance -10 the draw is from 1 to 14, so one try in 14 is lifted to 3 and then works
        // one time in three. The others become 1, which keeps the last draw's range positive but
        // can never reach 3.
        if (rng_uniform(LEAST_DEVICE_CHANCE + 1 - chance) == 1) {
            chance = LEAST_DEVICE_CHANCE;
        } else if (chance <= 0) {
            chance = 1;
        }
    }
    return rng_uniform(chance) >= LEAST_DEVICE_CHANCE;
}
