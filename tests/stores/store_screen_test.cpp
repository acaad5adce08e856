/*
 * Plays shop visits from queued keys and checks the outcome on the drawn screen, in the messages,
 * and in the shop, pack and gold. A visiting test stocks a shop first, then queues its keys, and
 * only then calls visit_store, which reads them until an escape at the command prompt ends the
 * visit. Text that a later redraw wipes is looked up in the recorded history, while screen_row
 * reads what stands on the screen now. The last fixture reaches a shop by walking onto its
 * entrance instead.
 */
#include "stores/store_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "actions/movement.h"
#include "actions/play_level.h"
#include "console/command_state.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "platform/headless.h"
#include "stores/haggling.h"
#include "store_fixture.h"

namespace {

// Erick's General Store (markups 175/108, twelve insults) and a Human of charisma 18.
struct StoreScreen : store_test {
    void SetUp() override {
        store_test::SetUp();
        // Owner rows repeat every STORE_COUNT, so row s is the first owner of shop s, and the
        // general store gets row 0. The expected names, markups and insult limit depend on this.
        for (int s = 0; s < STORE_COUNT; ++s) stores[s].owner = static_cast<uint8_t>(s);
    }
};

// A row of the stock list as drawn: "a) description" and the price from column 59.
std::string stock_row(char letter, const char* description, const char* price) {
    char row[120];
    // The letter and ") " take three columns and the description is padded to 56, which puts the
    // price at column 59. Callers pad the number itself to nine characters.
    std::snprintf(row, sizeof row, "%c) %-56s%s", letter, description, price);
    return row;
}

// Daggers that differ only in their known to-hit bonus, so that each has an entry.
void stock_daggers(int s, int count) {
    // The bonus equals the position: daggers share a category and stand in order of arrival, so in
    // a shop holding nothing else entry 12 is the one shown as (+12,+0).
    for (int i = 0; i < count; ++i) {
        item_record dagger = shop_goods(KIND_MAIN_GAUCHE);
        dagger.to_hit = static_cast<int16_t>(i);
        dagger.cost = 10; // cheap enough for the shop's owner
        dagger.known_bits |= KNOWN_SHOW_HIT_DAM;
        add_to_stock(s, dagger);
    }
}

std::string description_of(const item_record& item) {
    char text[DESCRIPTION_SIZE];
    objdes(text, item, true);
    return text;
}

TEST_F(StoreScreen, TheScreenShowsOwnerStockPricesGoldAndCommands) {
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5));
    stock_daggers(STORE_GENERAL, 1);
    // The sign tells the two sorts of price apart: an entry opens at a negative price, and a
    // positive one is settled. The flask stands before the dagger, so the dagger is entry 1.
    stores[STORE_GENERAL].stock[1].price = 250; // fixed by an earlier purchase
    draw_store_screen(STORE_GENERAL, 0);

    EXPECT_EQ(screen_row(3), "         Erick the Honest       (Human)      General Store");
    EXPECT_EQ(screen_row(4), "   Item                                                     Asking Price");
    // worth 3: price 3, asked 3 x 175% = 5; the stack is shown as the one sold
    EXPECT_EQ(screen_row(5), stock_row('a', "a Flask of Oil.", "        5"));
    EXPECT_EQ(screen_row(6), stock_row('b', "a Dagger (Main Gauche) (1d5) (+0,+0).", "      250 [Fixed]"));
    // A page has twelve rows, 5 to 16, and row 17 is kept for the "- cont. -" mark. With two
    // entries all of these stay blank.
    for (int row = 7; row <= 17; ++row) EXPECT_EQ(screen_row(row), "") << row;
    EXPECT_EQ(screen_row(18), "                 Gold Remaining : 1000");
    EXPECT_EQ(screen_row(20), "You may:");
    EXPECT_EQ(screen_row(21), " p) Purchase an item.           b) Browse store's inventory.");
    EXPECT_EQ(screen_row(22), " s) Sell an item.               i/e/t/w/x) Inventory/Equipment Lists.");
    EXPECT_EQ(screen_row(23), "ESC) Exit from Building.        ^R) Redraw the screen.");

    // asking prices follow charisma, fixed ones do not: charisma 3 adds 30%
    player.effective_stats[STAT_CHR] = 3;
    // 5 x 130% is 6.5, cut to 6. The settled 250 must not move.
    draw_stock_page(STORE_GENERAL, 0);
    EXPECT_EQ(screen_row(5), stock_row('a', "a Flask of Oil.", "        6"));
    EXPECT_EQ(screen_row(6), stock_row('b', "a Dagger (Main Gauche) (1d5) (+0,+0).", "      250 [Fixed]"));
}

TEST_F(StoreScreen, TwelveEntriesFitOnOnePage) {
    stock_daggers(STORE_GENERAL, 12);
    // Twelve entries fill rows 5 to 16 exactly, so browsing has no page to turn to and only gives
    // the message; escape then leaves.
    type_keys("b\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(message_was_shown("Entire inventory is shown."));
    EXPECT_FALSE(headless_text_was_shown("- cont. -"));
}

TEST_F(StoreScreen, FourteenEntriesTakeTwoPages) {
    stock_daggers(STORE_GENERAL, 14);
    draw_store_screen(STORE_GENERAL, 0);
    // substr throws if the row is shorter than 60 characters, so a missing mark fails the test as
    // well.
    EXPECT_EQ(screen_row(17).substr(60), "- cont. -");
    // The second argument is the first entry to show. Letters start again at a) on each page, so
    // a) is now entry 12 and b) entry 13.
    draw_stock_page(STORE_GENERAL, 12);
    EXPECT_EQ(screen_row(5).substr(0, 3), "a) ");
    EXPECT_NE(screen_row(5).find("(+12,+0)"), std::string::npos) << screen_row(5);
    EXPECT_NE(screen_row(6).find("(+13,+0)"), std::string::npos) << screen_row(6);
    // Rows left over from the full first page must be wiped when the shorter second one is drawn.
    for (int row = 7; row <= 16; ++row) EXPECT_EQ(screen_row(row), "") << row;
    EXPECT_EQ(screen_row(17).substr(60), "- cont. -");

    // browsing to the second page, the purchase offers its two letters
    type_keys("bp\x1b\x1b");
    // b turns the page and p asks for a letter; the first escape drops that question and the
    // second leaves the shop.
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(headless_text_was_shown("(Items a-b, ESC to exit) Which item are you interested in?"));
}

TEST_F(StoreScreen, BuyingTheOnlyEntryOfTheSecondPageGoesBackToTheFirst) {
    stock_daggers(STORE_GENERAL, 13);
    // Entry 12 is alone on the second page. A settled price of 20 avoids haggling, so the gold
    // must end at 1000 - 20 = 980.
    stores[STORE_GENERAL].stock[12].price = 20;
    // After b, the letter a means entry 12, not entry 0. The second b can report the entire
    // inventory only if the emptied page was left for the first.
    type_keys("bpa b\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_EQ(stores[STORE_GENERAL].stock_count, 12);
    EXPECT_EQ(player.gold, 980);
    EXPECT_TRUE(message_was_shown("Entire inventory is shown.")) << "browsing again starts from the first page";
}

TEST_F(StoreScreen, OneOfAStackAtABargainedPriceFixesThePriceOfTheRest) {
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5));
    // The flask is asked at 5, and offering 5 closes the deal at once. That price is stored as +5,
    // which settles it for the four flasks left.
    type_keys("pa5\r \x1b");
    visit_store(STORE_GENERAL);
    const store_entry& entry = stores[STORE_GENERAL].stock[0];
    EXPECT_EQ(entry.item.number, 4);
    EXPECT_EQ(entry.price, 5);
    EXPECT_EQ(player.gold, 995);
    ASSERT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].kind_index, KIND_SHOP_FLASK_OF_OIL);
    EXPECT_EQ(pack.slots[0].number, 1);
    EXPECT_TRUE(headless_text_was_shown("You have a Flask of Oil. (a)"));
    EXPECT_TRUE(headless_text_was_shown(stock_row('a', "a Flask of Oil.", "        5 [Fixed]")));
}

TEST_F(StoreScreen, AFixedPriceIsChargedAsItStands) {
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5));
    // Had the 30% for charisma 3 been added, 7 would become 9 and the gold would end at 991, not
    // 993.
    stores[STORE_GENERAL].stock[0].price = 7;
    player.effective_stats[STAT_CHR] = 3; // no charisma markup on a fixed price
    type_keys("pa \x1b");
    visit_store(STORE_GENERAL);
    EXPECT_EQ(player.gold, 993);
    EXPECT_FALSE(headless_text_was_shown("What do you offer?"));
    EXPECT_EQ(stores[STORE_GENERAL].stock[0].item.number, 4);
}

TEST_F(StoreScreen, AStackOfArrowsIsBoughtWholeAtTheStacksPrice) {
    item_record arrows = shop_goods(KIND_ARROW, 20);
    arrows.p1 = 5;
    add_to_stock(STORE_GENERAL, arrows);
    // An unsold entry holds its highest price negated, so the minus sign gives the amount to type.
    const int32_t asking = -stores[STORE_GENERAL].stock[0].price; // charisma 18 asks it as it stands
    type_keys("pa" + std::to_string(asking) + "\r \x1b");
    visit_store(STORE_GENERAL);
    EXPECT_EQ(stores[STORE_GENERAL].stock_count, 0);
    ASSERT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].number, 20);
    EXPECT_EQ(player.gold, 1000 - asking);
    // Guards against a price for one arrow: the stack is worth 20, and 20 x 175% = 35.
    EXPECT_GT(asking, 20);
}

TEST_F(StoreScreen, APackWithoutRoomBuysNothing) {
    for (int i = 0; i < MAX_PACK_SLOTS; ++i) {
        item_record dagger = shop_goods(KIND_MAIN_GAUCHE);
        // Different bonuses keep the daggers from sharing a slot, so every slot is taken and the
        // flask has nothing to join.
        dagger.to_hit = static_cast<int16_t>(i);
        carry_item(dagger);
    }
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5));
    type_keys("pa\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(headless_text_was_shown("You cannot carry that many different items."));
    // The room is checked before haggling starts, so no price is ever discussed.
    EXPECT_FALSE(headless_text_was_shown("What do you offer?"));
    EXPECT_EQ(stores[STORE_GENERAL].stock[0].item.number, 5);
    EXPECT_EQ(player.gold, 1000);
}

TEST_F(StoreScreen, AgreeingWithoutTheGoldIsAnInsult) {
    stock_daggers(STORE_GENERAL, 1);
    stores[STORE_GENERAL].stock[0].price = 250;
    // 3 gold cannot cover the settled 250. The refusal costs one insult and leaves stock, pack and
    // gold as they were.
    player.gold = 3;
    type_keys("pa \x1b");
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(message_was_shown("Liar!  You have not the gold!"));
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 1);
    EXPECT_EQ(stores[STORE_GENERAL].stock_count, 1);
    EXPECT_EQ(pack.count, 0);
    EXPECT_EQ(player.gold, 3);
}

TEST_F(StoreScreen, ALockedShopStaysShut) {
    // A shop is shut while open_turn lies ahead of the current turn.
    stores[STORE_GENERAL].open_turn = turn_state.game_turn + 10;
    // Z is a marker: it must still be waiting after the visit.
    type_keys("Z");
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(message_was_shown("The doors are locked."));
    EXPECT_FALSE(headless_text_was_shown("You may:"));
    EXPECT_EQ(headless_keys_waiting(), 1) << "no key is read";
}

TEST_F(StoreScreen, AShopNeverShutIsOpenOnTheFirstTurn) {
    // a new character beside a shop may walk in before the first game turn has passed
    turn_state.game_turn = 0;
    // The boundary case: with both turns at 0 the shop must count as open, so an equal turn may
    // not lock it.
    stores[STORE_GENERAL].open_turn = 0;
    type_keys("\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_FALSE(message_was_shown("The doors are locked."));
    EXPECT_TRUE(headless_text_was_shown("You may:"));
}

TEST_F(StoreScreen, BeingThrownOutEndsTheVisit) {
    add_to_stock(STORE_GENERAL, shop_goods(KIND_MORNINGSTAR)); // worth 100: the first reference is 25
    // Twelve is this owner's limit, so the next insult is the one that throws the player out.
    stores[STORE_GENERAL].insult_count = 12;
    // an offer below the shop's start is going back: one insult too many; the owner's two
    // lines take a key or two
    type_keys("pa10\r   Z");
    visit_store(STORE_GENERAL);
    // Being thrown out locks the doors until a later turn and wipes the insult count.
    EXPECT_GT(stores[STORE_GENERAL].open_turn, turn_state.game_turn);
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 0);
    // Four keys follow the Enter and the owner's lines use at most two, so two or more must be
    // left, the Z among them.
    EXPECT_GE(headless_keys_waiting(), 2) << "the visit ended without another command";
}

TEST_F(StoreScreen, NothingToSellAndRefusedLetters) {
    // The general store does not deal in potions, so a pack holding only one has nothing to offer.
    carry_item(shop_goods(KIND_CURE_LIGHT_WOUNDS));
    type_keys("s\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(message_was_shown("You have nothing to sell to this store!"));

    carry_item(shop_goods(KIND_SHOP_RATION)); // a) ration, b) potion, c) torch
    carry_item(shop_goods(KIND_SHOP_TORCH));
    // b picks the potion and is refused, which leaves the question open; one escape drops it and
    // the next leaves the shop.
    type_keys("sb\x1b\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_TRUE(headless_text_was_shown("I do not buy such items."));
    EXPECT_EQ(pack.count, 3);
}

TEST_F(StoreScreen, SellingAnUnknownPotionTeachesItsKind) {
    stores[STORE_ALCHEMIST].owner = 4;
    stores[STORE_ALCHEMIST].good_deals = 32767; // settled at once: Enter takes the shop's price
    carry_item(found_item(KIND_CURE_LIGHT_WOUNDS));
    type_keys("sa  \r \x1b");
    visit_store(STORE_ALCHEMIST);
    EXPECT_EQ(pack.count, 0);
    EXPECT_GT(player.gold, 1000);
    // Asked of a freshly made potion, so it proves that the kind was learnt and not just the sold
    // item.
    EXPECT_TRUE(kind_is_known(found_item(KIND_CURE_LIGHT_WOUNDS)));
    ASSERT_EQ(stores[STORE_ALCHEMIST].stock_count, 1);
    const item_record& stocked = stores[STORE_ALCHEMIST].stock[0].item;
    EXPECT_EQ(description_of(stocked), "a Potion of Cure Light Wounds.");
    // Before the sale the same potion counted as an unknown one, worth 20.
    EXPECT_EQ(shop_worth(stocked), 15) << "valued at its cost now";
    EXPECT_TRUE(message_was_shown("You've sold a Potion of Cure Light Wounds."));
}

TEST_F(StoreScreen, AWorthlessOfferIsAnInsult) {
    item_record blunt = shop_goods(KIND_MAIN_GAUCHE);
    // A known negative bonus makes the dagger worth 0, and offering it counts as an insult; the
    // dagger stays in the pack.
    blunt.to_hit = -2;
    carry_item(blunt);
    type_keys("sa \x1b");
    visit_store(STORE_WEAPONSMITH);
    EXPECT_TRUE(message_was_shown("How dare you!"));
    EXPECT_TRUE(message_was_shown("I will not buy that!"));
    EXPECT_EQ(stores[STORE_WEAPONSMITH].insult_count, 1);
    EXPECT_EQ(pack.count, 1);
}

TEST_F(StoreScreen, AFullShopTakesNothingMore) {
    // Every entry is taken and a longsword cannot join a dagger, so the sale is refused before a
    // price is asked.
    stock_daggers(STORE_WEAPONSMITH, STORE_STOCK_SIZE);
    carry_item(shop_goods(KIND_LONGSWORD));
    type_keys("sa \x1b");
    visit_store(STORE_WEAPONSMITH);
    EXPECT_TRUE(message_was_shown("I have not the room in my store to keep it."));
    EXPECT_FALSE(headless_text_was_shown("What price do you ask?"));
    EXPECT_EQ(pack.count, 1);
}

TEST_F(StoreScreen, PuttingOnAnAmuletOfCharismaRedrawsThePricesWithoutATurn) {
    add_to_stock(STORE_GENERAL, shop_goods(KIND_SHOP_FLASK_OF_OIL, 5));
    item_record amulet = shop_goods(KIND_AMULET_OF_CHARISMA);
    amulet.p1 = 3; // 18 becomes 18/30: prices fall to 98%, 5 to 4
    carry_item(amulet);
    const int32_t turn = turn_state.game_turn;
    // The amulet is worn from inside the shop, and the list must be redrawn with the new charisma
    // before the escape.
    type_keys("wa\x1b");
    visit_store(STORE_GENERAL);
    EXPECT_EQ(pack.slots[SLOT_NECK].kind_index, KIND_AMULET_OF_CHARISMA);
    EXPECT_TRUE(headless_text_was_shown(stock_row('a', "a Flask of Oil.", "        4")));
    EXPECT_EQ(turn_state.game_turn, turn);
    EXPECT_EQ(command_state.no_time_taken, 0) << "the step into the shop still takes its turn";
}

// Starts from a played level rather than a prepared shop. The history is needed because the map
// covers the shop screen again by the time the checks run.
struct ShopEntrance : play_test {
    void SetUp() override {
        play_test::SetUp();
        headless_record_history(true);
    }
};

TEST_F(ShopEntrance, SteppingOntoAnEntranceOpensThatShop) {
    // Entrances are numbered from 1, so 3 is the shop with index 2, the weaponsmith.
    enter_drawn_level({"@3."});
    turn_state.game_turn = 10;
    type_keys("\x1b");
    // 6 is a step to the right, from column 10 onto the entrance at column 11; the waiting escape
    // ends the visit this opens.
    move_player(6, true);
    EXPECT_TRUE(headless_text_was_shown("Arndal Beast-Slayer    (Half-Elf)   Weaponsmith"));
    EXPECT_TRUE(headless_text_was_shown("ESC) Exit from Building."));
    EXPECT_EQ(dungeon.player_col, 11) << "the player stands on the entrance";
    EXPECT_EQ(command_state.no_time_taken, 0) << "the step takes its turn";
    EXPECT_NE(screen_row(20), "You may:") << "the map is back";
}

} // namespace
