#pragma once
// The six shops of the town: who keeps each one, what it has in stock and at what price,
// how it restocks and sells off over time, and what an item is worth to a shopkeeper.
#include <cstdint>

#include "data/store_owners.h"
#include "dungeon/item_record.h"

// Shop numbers; the entrance of shop s is the town item of shop-entrance kind s.
enum : int {
    STORE_GENERAL = 0, STORE_ARMORY = 1, STORE_WEAPONSMITH = 2, STORE_TEMPLE = 3, STORE_ALCHEMIST = 4,
    STORE_MAGIC = 5,
};

inline constexpr int STORE_STOCK_SIZE = 24;
inline constexpr uint16_t MAX_DEAL_COUNT = 32767; // good_deals and bad_deals stop here

// Prices and gold are signed 32-bit; sums and products of them are reckoned wider and then
// kept to that range.
inline int32_t clamp_gold(int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < -INT32_MAX ? -INT32_MAX : static_cast<int32_t>(value);
}

// One line of stock. The price is the negated opening asking price while the entry is
// bargained over (the player's charisma is applied when it is shown), and positive once a
// purchase has fixed it.
struct store_entry {
    int32_t price;
    item_record item;
};

// Field order and widths are what the save file stores.
struct store_record {
    int32_t open_turn;     // the shop stays locked until this game turn; 0 = open
    int16_t insult_count;  // insults in the current streak
    uint8_t owner;         // row of store_owners: s, s + 6 or s + 12
    uint8_t stock_count;   // entries in use, 0..24
    uint16_t good_deals;   // haggles the player closed at the shop's best price
    uint16_t bad_deals;    // other haggles, and every time the player was thrown out
    store_entry stock[STORE_STOCK_SIZE]; // sorted by category, highest first
};

extern store_record stores[STORE_COUNT];

// The owner keeping shop s.
const store_owner& owner_of(int s);
// Whether shop s buys items of the category from the player.
bool store_buys(int s, uint8_t tval);

// A new game: every shop empty and open, no deals yet, and its owner drawn.
void init_stores();
// Turnover of all six shops: some stock is sold off, new stock is made.
void restock_stores();

// What the item is worth to a shopkeeper, judged by what the player knows of it.
int32_t shop_worth(const item_record& item);
// The base price of the item in shop s, 0 when it is not for sale; minimum and maximum are
// the lowest and the opening selling price.
int32_t price_range(int s, const item_record& item, int32_t& minimum, int32_t& maximum);
// Whether shop s can take the item: a free entry, or an entry it can join.
bool stock_has_room(int s, const item_record& item);
// Puts the item into the stock: onto an entry it joins, or as a new entry at its place by
// category. Returns the stock position, or -1 when the item is not stocked.
int add_to_stock(int s, const item_record& item);
// Takes items off stock position `position`: one, or a random number (one false); stacks
// of ammunition and items that never stack go whole.
void remove_from_stock(int s, int position, bool one);
// One new stock item from the shop's goods, at most four tries.
void make_stock_item(int s);

// Every shop empty, open and kept by its first owner, without a draw.
void reset_store_stock_state();
