#include "stores/haggling.h"

#include <gtest/gtest.h>

#include <string>

#include "data/shop_comments.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "platform/headless.h"
#include "store_fixture.h"

namespace {

// The General Store kept by Erick (markups 175 and 108, threshold 4, twelve insults, purse
// 250) and a Human customer of charisma 18, so prices are neither raised nor lowered.
struct Haggling : store_test {
    void SetUp() override {
        store_test::SetUp();
        stores[STORE_GENERAL].owner = 0;
    }
};

// A fully known weapon worth exactly its cost to a shop.
item_record worth(int32_t gold) {
    item_record item = shop_goods(KIND_MORNINGSTAR);
    item.cost = gold;
    return item;
}

bool any_remark_shown(int first, int count) {
    for (int k = 0; k < count; ++k)
        if (message_was_shown(shop_comments[first + k])) return true;
    return false;
}

// One of the remarks, filled with the two numbers, is on record.
bool filled_remark_shown(const char* const* remarks, int count, int32_t first, int32_t second) {
    for (int k = 0; k < count; ++k) {
        char text[84];
        std::snprintf(text, sizeof text, "%s", remarks[k]);
        insert_number(text, sizeof text, "%A1", first);
        insert_number(text, sizeof text, "%A2", second);
        if (message_was_shown(text)) return true;
    }
    return false;
}

// The shop's price on row 1, without the blanks up to the player's.
std::string shop_price_line() {
    std::string left = screen_row(1).substr(0, 39);
    return left.erase(left.find_last_not_of(' ') + 1);
}

// The k of the shop's next "pick k of 5", leaving the generator as it was.
int next_pick_of_five() {
    int32_t saved = rng_state;
    int k = rng_uniform(5) - 1;
    rng_state = saved;
    return k;
}

TEST_F(Haggling, NumbersGoInForTheirTokens) {
    struct insert_case {
        const char* remark;
        const char* filled;
    };
    const insert_case cases[] = {
        {"%A1 is far too little, how about %A2?", "100 is far too little, how about 145?"},
        {"%A2 for that piece of junk?  No more than %A1.", "145 for that piece of junk?  No more than 100."},
        {"Ha!  No less than %A2 gold pieces.", "Ha!  No less than 145 gold pieces."},
        {"Done!", "Done!"},
    };
    for (const auto& c : cases) {
        char text[84];
        std::snprintf(text, sizeof text, "%s", c.remark);
        insert_number(text, sizeof text, "%A1", 100);
        insert_number(text, sizeof text, "%A2", 145);
        EXPECT_STREQ(text, c.filled);
    }
    char text[84] = "%A1 gold";
    insert_number(text, sizeof text, "%A1", 2147483647);
    EXPECT_STREQ(text, "2147483647 gold") << "prices are 32-bit";
    char small[12] = "ab %A1 cdef";
    insert_number(small, sizeof small, "%A1", 2147483647);
    EXPECT_STREQ(small, "ab 21474836") << "a text that outgrows its buffer is cut at the end";
}

TEST_F(Haggling, WellTreatedShopsSettleAtOnce) {
    struct deal_case {
        uint16_t good, bad;
        int32_t price;
        bool settled;
    };
    const deal_case cases[] = {
        {6, 0, 49, true},           // 49 / 50 = 0 < (6 - 5)^2
        {6, 0, 50, false},          // 1 is not below 1
        {5, 0, 0, false},           // fewer than six good deals net
        {12, 2, 49, true},          // 12 - 3 x 2 = 6
        {11, 2, 0, false},          // 5
        {7, 0, 199, true},          // 3 < 4
        {7, 0, 200, false},         // 4 is not below 4
        {32767, 32767, 2000000000, true},
    };
    for (const auto& c : cases) {
        stores[STORE_GENERAL].good_deals = c.good;
        stores[STORE_GENERAL].bad_deals = c.bad;
        EXPECT_EQ(haggle_not_needed(STORE_GENERAL, c.price), c.settled) << c.good << " " << c.bad << " " << c.price;
    }
}

TEST_F(Haggling, TooManyInsultsLockTheShop) {
    store_record& store = stores[STORE_GENERAL];
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(add_insult(STORE_GENERAL)) << i;
    EXPECT_EQ(store.insult_count, 12);
    forgive_insult(STORE_GENERAL);
    EXPECT_EQ(store.insult_count, 11);
    store.insult_count = 12;
    type_keys(" ");
    EXPECT_TRUE(add_insult(STORE_GENERAL));
    EXPECT_EQ(store.insult_count, 0);
    EXPECT_EQ(store.bad_deals, 1);
    EXPECT_GE(store.open_turn, turn_state.game_turn + 2501);
    EXPECT_LE(store.open_turn, turn_state.game_turn + 5000);
    bool pair_shown = false;
    for (int k = 0; k < COMMENT_THROWN_OUT_COUNT; ++k)
        pair_shown |= message_was_shown(shop_comments[COMMENT_THROWN_OUT + k]) &&
                      message_was_shown(shop_comments[COMMENT_THROWN_OUT_SECOND + k]);
    EXPECT_TRUE(pair_shown);
    forgive_insult(STORE_GENERAL);
    EXPECT_EQ(store.insult_count, 0) << "never below nothing";
}

TEST_F(Haggling, AnswersToAPriceQuestion) {
    struct answer_case {
        const char* keys;
        int num_offers;
        int32_t increment_before;
        int32_t value_before;
        bool taken;
        int32_t value_after;
        int32_t increment_after;
    };
    const answer_case cases[] = {
        {"120\r", 0, 0, 50, true, 120, 0},
        {"  120abc\r", 0, 0, 50, true, 120, 0}, // blanks skipped, reading stops at the letters
        {"+10\r", 1, 0, 50, true, 60, 10},
        {"-5\r", 1, 3, 50, true, 45, -5},
        {"\r", 1, 7, 50, true, 57, 7},           // Enter repeats the last change
        {"\r80\r", 1, 0, 50, true, 80, 0},       // ...and is asked again without one
        {"0\rabc\r+0\r70\r", 1, 5, 50, true, 70, 5}, // no amount: asked again
        {"\r\r60\r", 0, 9, 50, true, 60, 0},     // the first question forgets the last change
        {"\x1b", 1, 4, 50, false, 50, 4},
        // amounts past 32 bits are refused rather than wrapped
        {"99999999999\r 5\r", 0, 0, 50, true, 5, 0},
        {"+1000\r\x1b", 1, 0, 2147483000, false, 2147483000, 0},
        // a change of more than 32767 stays what it is
        {"\r", 1, 40000, 50, true, 40050, 40000},
    };
    for (const auto& c : cases) {
        SetUp();
        type_keys(c.keys);
        type_keys(" \x1b"); // a pending message, and escape should the answers run out
        last_increment = c.increment_before;
        int32_t value = c.value_before;
        EXPECT_EQ(read_price(value, "What do you offer? ", c.num_offers), c.taken) << c.keys;
        EXPECT_EQ(value, c.value_after) << c.keys;
        EXPECT_EQ(last_increment, c.increment_after) << c.keys;
    }
}

TEST_F(Haggling, QuestionShowsTheChangeEnterWouldRepeat) {
    type_keys("\r\r");
    last_increment = 40000;
    int32_t value = 0;
    read_price(value, "What do you offer? ", 1);
    EXPECT_TRUE(headless_text_was_shown("What do you offer? [+40000]"));
    last_increment = -40000;
    read_price(value, "What price do you ask? ", 1);
    EXPECT_TRUE(headless_text_was_shown("What price do you ask? [-40000]"));
    EXPECT_EQ(value, 0);
}

TEST_F(Haggling, RelativeFirstAnswersAndOversizedAmountsAreExplained) {
    type_keys("+10\r 99999999999\r \x1b");
    int32_t value = 0;
    EXPECT_FALSE(read_price(value, "What do you offer? ", 0));
    EXPECT_TRUE(message_was_shown("You haven't even made your first offer yet!"));
    EXPECT_TRUE(message_was_shown("That number is too large."));
}

TEST_F(Haggling, GoingBackIsAnInsultAndTheOfferIsSetBack) {
    type_keys("90\r 110\r");
    int32_t value = 100;
    EXPECT_EQ(ask_offer(1, value, 100, STORE_GENERAL, "What do you offer? ", 1), 0);
    EXPECT_EQ(value, 110);
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 1);
    EXPECT_TRUE(any_remark_shown(COMMENT_INSULTED, COMMENT_INSULTED_COUNT));

    // selling, asking more than before is going back
    type_keys("120\r \x1b");
    value = 100;
    EXPECT_EQ(ask_offer(-1, value, 100, STORE_GENERAL, "What price do you ask? ", 1), 1);
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 2);
    EXPECT_EQ(value, 100);
}

// Worth 100: the shop asks 175 and comes down to 108; the player's first reference is 25.
TEST_F(Haggling, WorkedOfferOfAHundred) {
    rng_set_seed(4242);
    const int k = next_pick_of_five();
    // h = (100 - 25) x 100 / 150 = 50, more than three times 4, so 50 x 75 / 100 = 37
    const int32_t next_asking = 175 - ((k + 35) * 75 / 100 + 1);
    type_keys("100\r \x1b");
    int32_t price = -1;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(100), price), HAGGLE_NO_DEAL);
    EXPECT_TRUE(headless_text_was_shown("Asking :  175"));
    EXPECT_EQ(shop_price_line(), "Asking :  " + std::to_string(next_asking));
    EXPECT_EQ(screen_row(1).substr(39), "Your last offer : 100");
    EXPECT_GE(next_asking, 145);
    EXPECT_LE(next_asking, 148);
    EXPECT_TRUE(filled_remark_shown(shop_comments + COMMENT_BUY_COUNTER, COMMENT_BUY_COUNTER_COUNT, 100, next_asking));
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 0);
    EXPECT_EQ(price, 0);
    EXPECT_TRUE(headless_text_was_shown("Specify an offer in gold pieces."));
    EXPECT_TRUE(headless_text_was_shown("ESC) Quit Haggling."));
}

TEST_F(Haggling, WorkedOfferOfThirtyIsAnInsult) {
    // h = (30 - 25) x 100 / 150 = 3, below the threshold of 4
    type_keys("30\r  \x1b");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(100), price), HAGGLE_NO_DEAL);
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 1);
    EXPECT_TRUE(any_remark_shown(COMMENT_INSULTED, COMMENT_INSULTED_COUNT));
    EXPECT_EQ(screen_row(1).substr(39), "Your last offer : 30");
}

TEST_F(Haggling, AnOverbidIsHeardAgainAndChangesCountFromTheLastOffer) {
    type_keys("100\r 500\r +5\r \x1b");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(100), price), HAGGLE_NO_DEAL);
    EXPECT_TRUE(any_remark_shown(COMMENT_OVERBID, COMMENT_OVERBID_COUNT));
    EXPECT_EQ(screen_row(1).substr(39), "Your last offer : 105");
}

TEST_F(Haggling, OfferingTheAskingPriceBuysAtIt) {
    type_keys("175\r");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(100), price), HAGGLE_AGREED);
    EXPECT_EQ(price, 175);
    EXPECT_EQ(stores[STORE_GENERAL].bad_deals, 1) << "a deal above the shop's best price";
    EXPECT_EQ(stores[STORE_GENERAL].good_deals, 0);
}

// Worth 10: asking 17, best price 10, first reference 2. The first offer of 9 brings the
// asking price to 14 (h = 46 -> 34, (k + 32) x 8 / 100 + 1 = 3 for any k); offering 10 from
// then on, each answer gets one gold off until 10 meets the best price.
TEST_F(Haggling, BargainingDownToTheBestPriceIsAGoodDeal) {
    type_keys("9\r  10\r  10\r  10\r  10\r  10\r  10\r");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(10), price), HAGGLE_AGREED);
    EXPECT_EQ(price, 10);
    EXPECT_EQ(stores[STORE_GENERAL].good_deals, 1);
    EXPECT_EQ(stores[STORE_GENERAL].bad_deals, 0);

    // cheap goods teach the shop nothing: the best price of 5 is below 10
    SetUp();
    type_keys("8\r");
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(5), price), HAGGLE_AGREED);
    EXPECT_EQ(price, 8);
    EXPECT_EQ(stores[STORE_GENERAL].good_deals + stores[STORE_GENERAL].bad_deals, 0);
}

// Worth 10, offering 9 every time: the shop comes down a gold a turn from 14 to 10, is
// pushed past its best price four times, and gives up: eight insults for the repeated offers
// and one for the failed bargaining.
TEST_F(Haggling, FourTimesPastTheBestPriceEndsTheBargaining) {
    type_keys("9\r");
    for (int i = 0; i < 12; ++i) type_keys("  9\r");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(10), price), HAGGLE_NO_DEAL);
    EXPECT_EQ(stores[STORE_GENERAL].insult_count, 9);
    EXPECT_TRUE(headless_text_was_shown("Final Offer :  10"));
    EXPECT_TRUE(filled_remark_shown(buy_final_remarks, FINAL_REMARK_COUNT, 9, 10));
}

TEST_F(Haggling, AShopThatKnowsAGoodCustomerNamesItsBestPriceAtOnce) {
    stores[STORE_GENERAL].good_deals = 6;
    // worth 36: best price 36 x 108 / 100 = 38, below 50
    type_keys(" \r");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(36), price), HAGGLE_AGREED);
    EXPECT_EQ(price, 38);
    EXPECT_TRUE(message_was_shown("After a long bargaining session, you agree upon the price."));
    EXPECT_TRUE(headless_text_was_shown("Final offer :  38"));
    EXPECT_TRUE(headless_text_was_shown("What do you offer? [+38]"));
    EXPECT_EQ(stores[STORE_GENERAL].good_deals, 6) << "a settled price is not counted";
    EXPECT_EQ(stores[STORE_GENERAL].bad_deals, 0);
}

TEST_F(Haggling, AnInsultTooManyThrowsThePlayerOut) {
    stores[STORE_GENERAL].insult_count = 12;
    type_keys("30\r   ");
    int32_t price;
    EXPECT_EQ(haggle_buy(STORE_GENERAL, worth(100), price), HAGGLE_THROWN_OUT);
    EXPECT_GT(stores[STORE_GENERAL].open_turn, turn_state.game_turn);
    EXPECT_EQ(stores[STORE_GENERAL].bad_deals, 1);
}

// Selling something worth 100 to Erick: he would pay up to 92 and starts at 25; the
// player's first reference is 175.
TEST_F(Haggling, SellingMeetsTheShopPartWay) {
    rng_set_seed(99);
    const int k = next_pick_of_five();
    // h = (175 - 150) x 100 / 150 = 16 -> 12; (k + 10) x 125 / 100 + 1
    const int32_t next_offer = 25 + ((k + 10) * 125 / 100 + 1);
    type_keys("150\r \x1b");
    int32_t price;
    EXPECT_EQ(haggle_sell(STORE_GENERAL, worth(100), price), HAGGLE_NO_DEAL);
    EXPECT_TRUE(headless_text_was_shown("Offer :  25"));
    EXPECT_TRUE(headless_text_was_shown("Specify an asking-price in gold pieces."));
    EXPECT_EQ(shop_price_line(), "Offer :  " + std::to_string(next_offer));
    EXPECT_EQ(screen_row(1).substr(39), "Your last bid 150");
    EXPECT_TRUE(filled_remark_shown(shop_comments + COMMENT_SELL_COUNTER, COMMENT_SELL_COUNTER_COUNT, next_offer, 150));
}

TEST_F(Haggling, AnOwnerShortOfMoneyOffersAllTheyHave) {
    stores[STORE_TEMPLE].owner = 9; // Gunnar: purse 5000, markups 185 and 110
    // worth 40000: the shop would start at 15% of it, 6000
    type_keys(" 5000\r");
    int32_t price;
    EXPECT_EQ(haggle_sell(STORE_TEMPLE, worth(40000), price), HAGGLE_AGREED);
    EXPECT_EQ(price, 5000);
    EXPECT_TRUE(message_was_shown("I am sorry, but I have not the money to afford such a fine item."));
    EXPECT_TRUE(headless_text_was_shown("Final Offer :  5000"));
    EXPECT_EQ(stores[STORE_TEMPLE].good_deals + stores[STORE_TEMPLE].bad_deals, 0);
}

TEST_F(Haggling, WorthlessThingsAreNotBargainedOver) {
    item_record broken = worth(100);
    broken.to_hit = -3;
    int32_t price = 7;
    EXPECT_EQ(haggle_sell(STORE_GENERAL, broken, price), HAGGLE_WORTHLESS);
    EXPECT_EQ(price, 0);
    EXPECT_FALSE(headless_text_was_shown("Specify an asking-price in gold pieces."));
}

} // namespace
