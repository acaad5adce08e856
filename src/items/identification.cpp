/*
 * Keeps track of what the player knows about items, at two levels. flavour_knowledge holds tried
 * and known bits for a whole kind, shared by its items, while known_bits belongs to a single item.
 * The kind functions go through knowledge_of, where a null result means the item has no flavour to
 * learn. learn_item_kind ties both together and merges pack stacks that a newly learnt kind makes
 * alike.
 */
#include "items/identification.h"

#include <cstring>

#include "console/message_line.h"
#include "dungeon/player_record.h"
#include "items/inventory.h"

uint8_t flavour_knowledge[FLAVOUR_CLASS_COUNT][FLAVOUR_SLOT_COUNT];

namespace {

uint8_t* knowledge_of(const item_record& item) {
    int flavour = flavour_class(item);
    return flavour < 0 ? nullptr : &flavour_knowledge[flavour][flavour_slot(item)];
}

// Stat, searching, speed and infravision bonuses count as magic only when positive.
constexpr uint32_t BONUS_POWERS = IF_STR | IF_INT | IF_WIS | IF_DEX | IF_CON | IF_CHR | IF_SEARCH
                                | IF_SPEED | IF_INFRAVISION;
// Everything from slow digestion to feather fall that is not a nuisance.
constexpr uint32_t GOOD_POWERS = IF_SLOW_DIGEST | IF_STEALTH | IF_REGENERATE | 0x07ffe000;

} // namespace

void reset_identification_state() { std::memset(flavour_knowledge, 0, sizeof flavour_knowledge); }

int flavour_class(const item_record& item) {
    switch (item.tval) {
    case TV_AMULET: return FLAVOUR_AMULET;
    case TV_RING: return FLAVOUR_RING;
    case TV_STAFF: return FLAVOUR_STAFF;
    case TV_WAND: return FLAVOUR_WAND;
    case TV_SCROLL1: case TV_SCROLL2: return FLAVOUR_SCROLL;
    case TV_POTION1: case TV_POTION2: return FLAVOUR_POTION;
    // Food from slot 22 on has no flavour, so kind_is_known takes it as known from the start.
    case TV_FOOD: return flavour_slot(item) < 22 ? FLAVOUR_FOOD : -1;
    default: return -1;
    }
}

bool kind_is_known(const item_record& item) {
    const uint8_t* knowledge = knowledge_of(item);
    // Three ways to be known: no flavour at all, bought in a shop, or learnt. The shop bit covers
    // this one item; others of its kind stay unknown.
    return knowledge == nullptr || (item.known_bits & KNOWN_STORE_BOUGHT) || (*knowledge & FLAVOUR_KNOWN);
}

bool kind_was_tried(const item_record& item) {
    const uint8_t* knowledge = knowledge_of(item);
    return knowledge != nullptr && (*knowledge & FLAVOUR_TRIED);
}

void mark_tried(const item_record& item) {
    if (uint8_t* knowledge = knowledge_of(item)) *knowledge |= FLAVOUR_TRIED;
}

void learn_flavour(const item_record& item) {
    if (uint8_t* knowledge = knowledge_of(item))
        *knowledge = static_cast<uint8_t>((*knowledge & ~FLAVOUR_TRIED) | FLAVOUR_KNOWN);
}

// KNOWN_FULL replaces the weaker marks. The flavour loses its tried bit but does not gain the
// known one; that is learn_flavour's work.
void mark_fully_known(item_record& item) {
    item.known_bits &= static_cast<uint8_t>(~(KNOWN_MAGIK | KNOWN_EMPTY));
    if (uint8_t* knowledge = knowledge_of(item)) *knowledge &= static_cast<uint8_t>(~FLAVOUR_TRIED);
    item.known_bits |= KNOWN_FULL;
}

void mark_store_bought(item_record& item) {
    mark_fully_known(item);
    item.known_bits |= KNOWN_STORE_BOUGHT;
}

bool item_can_be_sensed(const item_record& item) {
    if (item.tval < TV_SLING_AMMO || item.tval > 39) return false;
    if (item.flags & IF_CURSED) return false;
    // An item already sensed or fully known has nothing left to sense.
    if (item.known_bits & (KNOWN_MAGIK | KNOWN_FULL)) return false;
    if (item.to_hit > 0 || item.to_dam > 0 || item.to_ac > 0) return true;
    if (item.p1 > 0 && (item.flags & BONUS_POWERS)) return true;
    return (item.flags & GOOD_POWERS) != 0;
}

void sense_magic(item_record& item) { item.known_bits |= KNOWN_MAGIK; }

// The index is a reference because a merge can move the item to a lower slot, and the caller must
// follow it.
void learn_item_kind(int& pack_index) {
    item_record& item = pack.slots[pack_index];
    if (item.flags & IF_CURSED) item.known_bits |= KNOWN_DAMNED;
    if (flavour_class(item) < 0 || (item.known_bits & KNOWN_STORE_BOUGHT) || kind_is_known(item)) return;
    learn_flavour(item);
    if (!subval_stacks_by_kind(item.subval)) return;
    // shop-bought stacks of this kind were kept apart from found ones until now
    for (int other = 0; other < pack.count; ++other) {
        if (other == pack_index) continue;
        // Fetched anew on each pass, since a merge can change pack_index.
        const item_record& held = pack.slots[pack_index];
        const item_record& candidate = pack.slots[other];
        if (candidate.tval != held.tval || candidate.subval != held.subval) continue;
        // The sum must fit a uint8_t: 200 and 55 merge into 255, but 200 and 56 stay apart.
        if (candidate.number + held.number >= 256) continue;
        // The sum goes into the lower slot, so closing the higher one does not shift it.
        int lower = other < pack_index ? other : pack_index;
        int higher = other < pack_index ? pack_index : other;
        pack.slots[lower].number = static_cast<uint8_t>(pack.slots[lower].number + pack.slots[higher].number);
        print_message("You combine similar objects from the shop and dungeon.");
        close_pack_slot(higher); // the weight stays: the items only moved
        pack_index = lower;
        player.status_flags |= STATUS_RECHECK_WEIGHT;
        other = -1; // the slots moved: look again from the start
    }
}
