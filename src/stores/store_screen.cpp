/*
 * Runs a visit to a shop, from the locked door to the redraw on leaving. visit_store draws the
 * screen and loops over keys, handing purchases and sales to buy_from_store and sell_to_store,
 * which return true when the player is thrown out and the visit must end. Both check for room
 * before any bargaining, then move gold and goods and redraw only what changed. The page on show,
 * passed by reference, is the position of its first entry: 0 or STOCK_PAGE_SIZE. The two functions
 * change it when the stock shrinks or a sold item lands on the other page.
 */
#include "stores/store_screen.h"

#include <cinttypes>
#include <cstdio>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "console/screen_window.h"
#include "data/store_owners.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "dungeon/turn_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_prompt.h"
#include "player/inventory_commands.h"
#include "player/player_stats.h"
#include "player/status_display.h"
#include "stores/haggling.h"
#include "stores/store_stock.h"

namespace {

// Rows 5 to 16 hold twelve entries, and row 17 the continuation mark, so a page must not be longer
// than twelve.
constexpr int FIRST_STOCK_ROW = 5;
constexpr int LAST_STOCK_ROW = 16;
constexpr int PRICE_COLUMN = 59;

const char* const store_commands[4] = {
    "You may:",
    " p) Purchase an item.           b) Browse store's inventory.",
    " s) Sell an item.               i/e/t/w/x) Inventory/Equipment Lists.",
    "ESC) Exit from Building.        ^R) Redraw the screen.",
};

// Goods sold singly (the stacking kinds, torches included) are shown and bought one at a time.
bool sold_singly(const item_record& item) { return subval_stack_moves_singly(item.subval); }

// The copy is what gets described, priced and handed over; goods not sold singly keep their full
// number and go as one lot.
item_record one_for_sale(const item_record& item) {
    item_record copy = item;
    if (copy.number > 1 && sold_singly(copy)) copy.number = 1;
    return copy;
}

// Integer division drops the place within the page: were a page 12 long, position 14 would give
// 12.
int page_of(int position) { return position / STOCK_PAGE_SIZE * STOCK_PAGE_SIZE; }

void show_gold_line(const char* format, int32_t amount, int row, int column) {
    char line[40];
    std::snprintf(line, sizeof line, format, amount);
    show_at(line, row, column);
}

// A fixed price as it stands; an asking price as the player's charisma makes it.
void show_entry_price(const store_entry& entry, int row) {
    // The sign carries the kind of price: above zero it is fixed, otherwise its size is the asking
    // price before charisma. An entry of -200 with a factor of 110 shows 220.
    int32_t price = entry.price;
    const char* format = "%9" PRId32 " [Fixed]";
    if (price <= 0) {
        int64_t asking = -int64_t{price} * charisma_price_factor(player.effective_stats[STAT_CHR]) / 100;
        price = asking < 1 ? 1 : clamp_gold(asking);
        format = "%9" PRId32;
    }
    show_gold_line(format, price, row, PRICE_COLUMN);
}

void message_with(const char* format, const char* text, char letter) {
    char line[DESCRIPTION_SIZE + 32];
    std::snprintf(line, sizeof line, format, text, letter);
    print_message(line);
}

bool is_inventory_key(int key) {
    switch (key) {
    case 'i': case 'e': case 't': case 'w': case 'x':
    case 'I': case 'E': case 'T': case 'W': case 'X': return true;
    default: return false;
    }
}

// The inventory commands run inside the shop to their end: an action that would let a
// turn pass continues at once, since no time passes here.
void shop_inventory_command(int s, int key, int page) {
    const uint8_t charisma = player.effective_stats[STAT_CHR];
    inventory_command(key);
    while (inventory_commands_state.inventory_follow_key != 0) inventory_command(inventory_commands_state.inventory_follow_key);
    if (player.effective_stats[STAT_CHR] != charisma) draw_stock_page(s, page); // prices follow charisma
    command_state.no_time_taken = 0;
}

} // namespace

// The run stops even when the number is not a valid shop.
void enter_store(int store) {
    stop_run();
    if (store >= 0 && store < STORE_COUNT) visit_store(store);
}

void draw_gold_left() { show_gold_line("Gold Remaining : %" PRId32, player.gold, 18, 17); }

// Bargaining writes its help over rows 21 to 23, so buying and selling call this again when they
// finish.
void draw_store_commands() {
    for (int line = 0; line < 4; ++line) show_at(store_commands[line], 20 + line, 0);
}

// first may lie in the middle of a page: the rows above it are left alone, and it and everything
// below are drawn anew. If first was the last entry and is now gone, nothing is drawn and its row
// is cleared.
void draw_stock_page(int s, int first) {
    const store_record& store = stores[s];
    const int page = page_of(first);
    int end = page + STOCK_PAGE_SIZE;
    if (end > store.stock_count) end = store.stock_count;
    for (int p = first; p < end; ++p) {
        const int row = FIRST_STOCK_ROW + p % STOCK_PAGE_SIZE;
        char description[DESCRIPTION_SIZE];
        objdes(description, one_for_sale(store.stock[p].item), true);
        char line[DESCRIPTION_SIZE + 8];
        std::snprintf(line, sizeof line, "%c) %s", 'a' + p % STOCK_PAGE_SIZE, description);
        show_at(line, row, 0);
        show_entry_price(store.stock[p], row); // over the end of a long description
    }
    // Without this, a page beyond the end of the stock would start the clearing above the first
    // stock row.
    if (end < page) end = page;
    for (int row = FIRST_STOCK_ROW + (end - page); row <= LAST_STOCK_ROW; ++row) clear_line_from(row, 0);
    if (store.stock_count > STOCK_PAGE_SIZE)
        show_at("- cont. -", 17, 60);
    else
        clear_line_from(17, 60);
}

void draw_stock_price(int s, int position) {
    show_entry_price(stores[s].stock[position], FIRST_STOCK_ROW + position % STOCK_PAGE_SIZE);
}

void draw_store_screen(int s, int first) {
    clear_screen_all();
    show_at(owner_of(s).name, 3, 9);
    show_at("Item", 4, 3);
    show_at("Asking Price", 4, 60);
    draw_gold_left();
    draw_store_commands();
    draw_stock_page(s, first);
}

bool choose_stock_item(int last, int& position) {
    char prompt[80];
    std::snprintf(prompt, sizeof prompt, "(Items %c-%c, ESC to exit) %s", 'a', 'a' + last,
                  "Which item are you interested in? ");
    for (;;) {
        int key;
        if (!ask_command_key(prompt, key)) return false;
        if (key >= 'a' && key <= 'a' + last) {
            position = key - 'a';
            return true;
        }
        ring_bell();
    }
}

// Returns true only when the player is thrown out; escape, a full pack and a failed bargain all
// return false.
bool buy_from_store(int s, int& page) {
    store_record& store = stores[s];
    if (store.stock_count == 0) {
        print_message("I am currently out of stock.");
        return false;
    }
    // The last letter on this page, counted from 0. With pages of 12 and 15 entries, the first
    // page gives 14, cut to 11, and the second gives 2, letters a to c.
    int last = page == STOCK_PAGE_SIZE ? store.stock_count - STOCK_PAGE_SIZE - 1 : store.stock_count - 1;
    if (last > STOCK_PAGE_SIZE - 1) last = STOCK_PAGE_SIZE - 1;
    int chosen;
    if (!choose_stock_item(last, chosen)) return false;
    const int entry = page + chosen;
    // A copy, because the stock entry may be gone or changed by the time the item is described and
    // carried.
    const item_record copy = one_for_sale(store.stock[entry].item);
    if (!pack_has_room_for(copy)) {
        show_at("You cannot carry that many different items.", 0, 0);
        return false;
    }

    bool thrown_out = false;
    bool agreed = true;
    int32_t price = store.stock[entry].price;
    if (price <= 0) {
        int r = haggle_buy(s, copy, price);
        thrown_out = r == HAGGLE_THROWN_OUT;
        agreed = r == HAGGLE_AGREED;
    }
    if (agreed && player.gold < price) {
        if (add_insult(s)) {
            thrown_out = true;
        } else {
            comment_accept();
            print_message("Liar!  You have not the gold!");
        }
    } else if (agreed) {
        comment_accept();
        forgive_insult(s);
        player.gold -= price;
        const int slot = carry_item(copy);
        // Comparing the count afterwards tells whether the whole entry went or only part of its
        // stack.
        const int count_before = store.stock_count;
        remove_from_stock(s, entry, true);
        char description[DESCRIPTION_SIZE];
        objdes(description, pack.slots[slot], true);
        char line[DESCRIPTION_SIZE + 16];
        std::snprintf(line, sizeof line, "You have %s (%c)", description, 'a' + slot);
        show_at(line, 0, 0);
        check_pack_weight();
        if (page >= store.stock_count) {
            // The last entry of the second page was bought, or the shop is now empty. Going back
            // to page 0 keeps the choice of letters above from getting a negative last entry.
            page = 0;
            draw_stock_page(s, 0);
        } else if (store.stock_count == count_before && store.stock[entry].price < 0) {
            // Turning the negative asking price positive makes it fixed: -200 bought at 180
            // becomes 180, and the next purchase skips the haggle.
            store.stock[entry].price = price; // the rest of the stack now sells at what was paid
            draw_stock_price(s, entry);
        } else if (store.stock_count != count_before) {
            // Later entries have moved up, so the page is drawn from the gap down.
            draw_stock_page(s, entry);
        }
        draw_gold_left();
    }
    draw_store_commands();
    clear_line_from(1, 0);
    return thrown_out;
}

// Marks the pack slots this shop deals in and passes their first and last to the prompt. One unit
// or lot is sold per call.
bool sell_to_store(int s, int& page) {
    bool wanted[MAX_PACK_SLOTS] = {};
    int first = -1, last = -1;
    for (int slot = 0; slot < pack.count; ++slot) {
        if (!store_buys(s, pack.slots[slot].tval)) continue;
        wanted[slot] = true;
        if (first < 0) first = slot;
        last = slot;
    }
    if (first < 0) {
        print_message("You have nothing to sell to this store!");
        return false;
    }
    int slot;
    if (!choose_pack_item("Which one? ", wanted, slot, first, last, "I do not buy such items.")) return false;
    item_record copy = one_for_sale(pack.slots[slot]);
    char description[DESCRIPTION_SIZE];
    objdes(description, copy, true);
    message_with("Selling %s (%c)", description, static_cast<char>('a' + slot));
    if (!stock_has_room(s, copy)) {
        print_message("I have not the room in my store to keep it.");
        return false;
    }

    bool thrown_out = false;
    int32_t price;
    // the price follows what the player knew of the item before selling it
    int r = haggle_sell(s, copy, price);
    if (r == HAGGLE_AGREED) {
        comment_accept();
        forgive_insult(s);
        player.gold = clamp_gold(int64_t{player.gold} + price);
        learn_item_kind(slot); // stacks may merge, which can move the slot
        // Copied again, since learning the kind may have changed both the item and its slot.
        copy = one_for_sale(pack.slots[slot]);
        // Only the copy bound for the shelf is marked, not what stays in the pack.
        mark_fully_known(copy);
        remove_one_from_pack(slot);
        objdes(description, copy, true);
        char line[DESCRIPTION_SIZE + 16];
        std::snprintf(line, sizeof line, "You've sold %s", description);
        print_message(line);
        const int position = add_to_stock(s, copy);
        check_pack_weight();
        if (position >= 0) {
            // The screen turns to the page where the item landed; if that page is already showing,
            // it is drawn from the item's position down.
            if (position < STOCK_PAGE_SIZE && page == STOCK_PAGE_SIZE) {
                page = 0;
                draw_stock_page(s, 0);
            } else if (position >= STOCK_PAGE_SIZE && page == 0) {
                page = STOCK_PAGE_SIZE;
                draw_stock_page(s, STOCK_PAGE_SIZE);
            } else {
                draw_stock_page(s, position);
            }
        }
        draw_gold_left();
    } else if (r == HAGGLE_THROWN_OUT) {
        thrown_out = true;
    } else if (r == HAGGLE_WORTHLESS) {
        print_message("How dare you!");
        print_message("I will not buy that!");
        // haggle_sell returned before counting any insult for a worthless item, so it is counted
        // here.
        thrown_out = add_insult(s);
    }
    clear_line_from(1, 0);
    draw_store_commands();
    return thrown_out;
}

void visit_store(int s) {
    // 0 is a shop never shut: open on the game's very first turn too
    if (stores[s].open_turn != 0 && stores[s].open_turn >= turn_state.game_turn) {
        // Thrown out on turn 1000 with the shortest lock, the player finds open_turn at 3501 and
        // can first enter on turn 3502.
        print_message("The doors are locked.");
        return;
    }
    int page = 0;
    draw_store_screen(s, 0);
    for (;;) {
        // Puts the cursor just after "You may:".
        window_move(20, 9);
        screen_output_state.message_pending = 0; // what the shop last said is not waited for
        int key = read_key();
        clear_line_from(0, 0);
        if (key == KEY_CODE_ESCAPE) break;
        // Switches between the first page and the second, the only two this screen can show.
        if (key == 'b') {
            if (page == STOCK_PAGE_SIZE) {
                page = 0;
                draw_stock_page(s, 0);
            } else if (stores[s].stock_count > STOCK_PAGE_SIZE) {
                page = STOCK_PAGE_SIZE;
                draw_stock_page(s, STOCK_PAGE_SIZE);
            } else {
                print_message("Entire inventory is shown.");
            }
        } else if (key == 'p') {
            if (buy_from_store(s, page)) break;
        } else if (key == 's') {
            if (sell_to_store(s, page)) break;
        } else if (is_inventory_key(key)) {
            shop_inventory_command(s, key, page);
        } else {
            ring_bell();
        }
    }
    redraw_screen(); // acknowledges what is still on the message line first
}
