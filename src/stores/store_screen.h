#pragma once
// Inside a shop: its own full screen with the owner, two pages of twelve stock entries and
// their prices, the player's gold and the commands; buying and selling through haggling,
// and the inventory commands without leaving. A visit takes no game turns.

// Twelve entries to a page; the second page starts at stock position 12.
inline constexpr int STOCK_PAGE_SIZE = 12;

// Stepping onto the entrance of shop `store` (0..5): any run ends and the shop opens.
void enter_store(int store);

// The whole visit of shop s, from the locked door or the first screen to leaving it.
void visit_store(int s);

void draw_store_screen(int s, int first);
// The entries from `first` to the end of its page, blank rows below, "- cont. -".
void draw_stock_page(int s, int first);
// One entry's price again, after a purchase fixed it.
void draw_stock_price(int s, int position);
void draw_gold_left();
void draw_store_commands();

// "(Items a-<last>, ESC to exit) Which item are you interested in? "; false on escape.
bool choose_stock_item(int last, int& position);
// Buys from (or sells to) shop s from the page shown; page may change. True when the
// owner threw the player out.
bool buy_from_store(int s, int& page);
bool sell_to_store(int s, int& page);
