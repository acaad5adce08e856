/*
 * Keeps the shops' stock as sorted arrays in the global stores and prices goods by what the player
 * knows of them. Restocking sells off random entries, then makes new goods in a borrowed item pool
 * slot and files them through add_to_stock, which gets its price from price_range and so from
 * shop_worth. init_stores or reset_store_stock_state has to set the owners first, because pricing
 * looks them up in the store record. Positions are plain array indexes, so one held across an
 * addition or removal may mean another entry afterwards.
 */
#include "stores/store_stock.h"

#include <cstdint>

#include "data/item_kinds.h"
#include "data/race_price_adjust.h"
#include "data/store_goods.h"
#include "data/store_will_buy.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/item_creation.h"
#include "items/item_pool.h"

store_record stores[STORE_COUNT];

namespace {

// Shop stock is made as if found at this depth.
constexpr int STOCK_ITEM_LEVEL = 7;
constexpr int STOCK_TRIES = 4;
// Below this many entries a restock adds the difference as well; from the upper one on it
// sells off more and makes nothing new.
constexpr int SMALL_STOCK = 10;
constexpr int LARGE_STOCK = 18;
// A stack of goods sold singly never grows past this in a shop.
constexpr int STOCK_STACK_LIMIT = 24;

// These range tests rest on the numeric order of the category constants; renumbering them changes
// what is priced as a weapon, armour or missile.
bool is_weapon(uint8_t tval) { return tval >= TV_LAUNCHER && tval <= TV_SWORD; }
bool is_armour(uint8_t tval) { return tval >= TV_BOOTS && tval <= TV_SOFT_ARMOR; }
bool is_missile(uint8_t tval) { return tval >= TV_SLING_AMMO && tval <= TV_SPIKE; }
bool fully_known(const item_record& item) { return (item.known_bits & KNOWN_FULL) != 0; }
bool any_bonus_negative(const item_record& item) { return item.to_hit < 0 || item.to_dam < 0 || item.to_ac < 0; }

// Stocked like items share an entry: the same sub-kind of a stacking kind, and for
// ammunition and torches the same stack mark.
bool same_stock_kind(const item_record& held, const item_record& item) {
    return held.tval == item.tval && held.subval == item.subval && subval_stacks(item.subval) &&
           (!subval_stacks_by_p1(item.subval) || held.p1 == item.p1);
}

void empty_entry(store_entry& entry) {
    entry.price = 0;
    copy_item_kind(entry.item, KIND_NOTHING);
}

// Leaves owner alone; both callers set it right after.
void empty_store(store_record& store) {
    store.open_turn = 0;
    store.insult_count = 0;
    store.stock_count = 0;
    store.good_deals = 0;
    store.bad_deals = 0;
    for (store_entry& entry : store.stock) empty_entry(entry);
}

// Removes the entry; the later ones move down and the freed last one is emptied.
void close_stock_entry(store_record& store, int position) {
    // Needs a position below stock_count. Closing the gap keeps the entries in use at the front
    // and in category order.
    for (int p = position; p < store.stock_count - 1; ++p) store.stock[p] = store.stock[p + 1];
    --store.stock_count;
    empty_entry(store.stock[store.stock_count]);
}

} // namespace

const store_owner& owner_of(int s) { return store_owners[stores[s].owner]; }

bool store_buys(int s, uint8_t tval) {
    // The list of each shop must end in TV_NOTHING, the only thing that stops this walk.
    for (const uint8_t* category = store_will_buy[s]; *category != TV_NOTHING; ++category)
        if (*category == tval) return true;
    return false;
}

void reset_store_stock_state() {
    for (int s = 0; s < STORE_COUNT; ++s) {
        empty_store(stores[s]);
        stores[s].owner = static_cast<uint8_t>(s);
    }
}

void init_stores() {
    for (int s = 0; s < STORE_COUNT; ++s) {
        store_record& store = stores[s];
        empty_store(store);
        rng_step();
        // Shop 2 with a remainder of 1 gets row 2 + 6 x 1 = 8.
        store.owner = static_cast<uint8_t>(s + STORE_COUNT * (rng_state % 3));
    }
}

int32_t shop_worth(const item_record& item) {
    if (item.known_bits & KNOWN_DAMNED) return 0;
    const item_kind& kind = item_kinds[item.kind_index];
    // bonuses can be large on wizard-made items: reckoned wide, then kept within a purse
    int64_t value = item.cost;
    const uint8_t tval = item.tval;
    if (is_weapon(tval) || is_armour(tval)) {
        if (!fully_known(item)) {
            // Hidden bonuses stay out of the price: the item counts as a plain one of its kind.
            value = kind.cost;
        } else if (is_armour(tval)) {
            // Only to_ac matters for armour: at a cost of 30, +4 gives 430 and -1 gives 0.
            value = item.to_ac < 0 ? 0 : value + 100 * int64_t{item.to_ac};
        } else {
            // A single negative bonus makes the weapon worthless, even if the others outweigh it.
            // Otherwise +2 to hit and +3 to damage add 500.
            value = any_bonus_negative(item) ? 0 : value + 100 * (int64_t{item.to_hit} + item.to_dam + item.to_ac);
        }
    } else if (is_missile(tval)) {
        if (!fully_known(item)) {
            value = kind.cost;
        } else {
            value = any_bonus_negative(item) ? 0 : value + 5 * (int64_t{item.to_hit} + item.to_dam + item.to_ac);
        }
    } else if (tval == TV_SCROLL1 || tval == TV_SCROLL2 || tval == TV_POTION1 || tval == TV_POTION2) {
        if (!kind_is_known(item)) value = 20;
    } else if (tval == TV_FOOD) {
        // Food from sub-kind 86 up keeps its cost whether its kind is known or not.
        if (item.subval < 86 && !kind_is_known(item)) value = 1;
    } else if (tval == TV_AMULET || tval == TV_RING) {
        if (!kind_is_known(item)) {
            value = 45;
        } else if (!fully_known(item)) {
            value = kind.cost;
        }
    } else if (tval == TV_STAFF || tval == TV_WAND) {
        if (!kind_is_known(item)) {
            value = tval == TV_STAFF ? 70 : 50;
        } else if (fully_known(item)) {
            // The division drops fractions: at a cost of 410 each point of p1 adds 20, and below a
            // cost of 20 it adds nothing.
            value += int64_t{item.p1} * (item.cost / 20);
        }
    } else if (tval == TV_DIGGING) {
        if (!fully_known(item)) {
            value = kind.cost;
        } else if (item.p1 < 0) {
            value = 0;
        } else {
            // Only the difference from the kind's own p1 is paid for: one point better adds 100,
            // one worse takes 100 off.
            value += 100 * (int64_t{item.p1} - kind.p1);
            if (value < 0) value = 0;
        }
    }
    // a stack of ammunition is valued, and sold, as one
    if (subval_stack_moves_whole(item.subval)) value *= item.number;
    return clamp_gold(value);
}

int32_t price_range(int s, const item_record& item, int32_t& minimum, int32_t& maximum) {
    minimum = maximum = 0;
    int32_t worth = shop_worth(item);
    if (item.cost < 1 || worth < 1) return 0;
    const store_owner& owner = owner_of(s);
    // A worth of 200 at an adjustment of 110 gives 220; markups of 120 and 150 then give a minimum
    // of 264 and a maximum of 330.
    int64_t price = int64_t{worth} * race_price_adjust[owner.race][player.race_index] / 100;
    // Rounding down could turn a worth of 1 into 0, which callers read as not for sale.
    if (price < 1) price = 1;
    int64_t high = price * owner.markup_high / 100;
    int64_t low = price * owner.markup_low / 100;
    maximum = clamp_gold(high);
    minimum = clamp_gold(low < high ? low : high);
    return clamp_gold(price);
}

bool stock_has_room(int s, const item_record& item) {
    const store_record& store = stores[s];
    if (store.stock_count < STORE_STOCK_SIZE) return true;
    for (int p = 0; p < store.stock_count; ++p) {
        const item_record& held = store.stock[p].item;
        // The sum must fit the one-byte count. Goods sold singly pass here too, though
        // add_to_stock then trims them: 20 + 7 is accepted and becomes 24.
        if (same_stock_kind(held, item) && held.number + item.number < 256) return true;
    }
    return false;
}

int add_to_stock(int s, const item_record& item) {
    int32_t minimum, maximum;
    // Refuses worthless items before the stock is touched; maximum is kept for a new entry below.
    if (price_range(s, item, minimum, maximum) < 1) return -1;
    store_record& store = stores[s];
    int position = 0;
    for (; position < store.stock_count; ++position) {
        store_entry& entry = store.stock[position];
        if (entry.item.tval == item.tval) {
            if (!same_stock_kind(entry.item, item)) continue;
            int joined = entry.item.number + item.number;
            if (subval_stack_moves_whole(item.subval)) {
                // the count is one byte: a stack that would pass it stays an entry of its own
                if (joined >= 256) continue;
                entry.item.number = static_cast<uint8_t>(joined);
                int32_t low, high;
                price_range(s, entry.item, low, high); // the stack is priced as a whole
                entry.price = -high;
            } else {
                // The price stays as it was, because these goods are priced by the piece.
                entry.item.number = static_cast<uint8_t>(joined < STOCK_STACK_LIMIT ? joined : STOCK_STACK_LIMIT);
            }
            return position;
        }
        // The first lower category marks the insertion point, so a new entry lands behind all
        // others of its own category: 20 among 30, 20, 10 goes to position 2.
        if (entry.item.tval < item.tval) break;
    }
    // a full stock has no room for a new entry; callers ask stock_has_room first
    if (store.stock_count >= STORE_STOCK_SIZE) return -1;
    // Moves from the end backwards, so no entry is overwritten before it has been copied.
    for (int p = store.stock_count; p > position; --p) store.stock[p] = store.stock[p - 1];
    store.stock[position].item = item;
    store.stock[position].price = -maximum;
    ++store.stock_count;
    return position;
}

void remove_from_stock(int s, int position, bool one) {
    store_record& store = stores[s];
    item_record& item = store.stock[position].item;
    int taken = item.number;
    // A stack of 12 loses 1 to 12 pieces when one is false; losing all 12 closes the entry and
    // moves the later ones down.
    if (subval_stack_moves_singly(item.subval) && item.number > 0) taken = one ? 1 : rng_uniform(item.number);
    if (taken < item.number)
        item.number = static_cast<uint8_t>(item.number - taken);
    else
        close_stock_entry(store, position);
}

void make_stock_item(int s) {
    // The slot is only a workbench: add_to_stock copies the record, and the slot is freed whether
    // or not a try succeeds.
    const int slot = new_item_slot();
    item_record& item = item_pool.records[slot];
    const int32_t purse = owner_of(s).purse_limit;
    for (int attempt = 0; attempt < STOCK_TRIES; ++attempt) {
        copy_item_kind(item, store_goods[s][rng_uniform(STORE_GOODS_COUNT) - 1]);
        enchant_new_item(STOCK_ITEM_LEVEL, slot);
        // Room is checked before adding, and the cost must lie strictly below the owner's purse
        // limit. A rejected item is overwritten by the next try.
        if (stock_has_room(s, item) && item.cost > 0 && item.cost < purse) {
            mark_store_bought(item);
            add_to_stock(s, item);
            break;
        }
    }
    free_item_slot(slot);
}

void restock_stores() {
    for (int s = 0; s < STORE_COUNT; ++s) {
        store_record& store = stores[s];
        store.insult_count = 0;
        if (store.stock_count >= SMALL_STOCK) {
            int sold = rng_uniform(9);
            // With 20 entries, 3 more sales are added to the 1 to 9 drawn.
            if (store.stock_count >= LARGE_STOCK) sold += store.stock_count - (LARGE_STOCK - 1);
            // A sale may take only part of a stack, so the entry count can fall by less than sold.
            // The count test also keeps the remainder below from dividing by zero.
            for (int i = 0; i < sold && store.stock_count > 0; ++i) {
                rng_step();
                remove_from_stock(s, rng_state % store.stock_count, false);
            }
        }
        if (store.stock_count <= LARGE_STOCK) {
            int made = rng_uniform(9);
            // The count is taken after the sales: with 4 entries left, 6 are added to the draw,
            // giving 7 to 15 attempts. Attempts may fail or join existing entries.
            if (store.stock_count < SMALL_STOCK) made += SMALL_STOCK - store.stock_count;
            for (int i = 0; i < made; ++i) make_stock_item(s);
        }
    }
}
