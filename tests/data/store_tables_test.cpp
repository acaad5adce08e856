#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/item_kinds.h"
#include "data/race_price_adjust.h"
#include "data/shop_comments.h"
#include "data/store_goods.h"
#include "data/store_owners.h"
#include "data/store_will_buy.h"

namespace {

const char* const shop_names[STORE_COUNT] = {"General Store", "Armory", "Weaponsmith", "Temple", "Alchemist",
                                             "Magic Shop"};

bool will_buy(int s, uint8_t tval) {
    for (int i = 0; i < STORE_BUYS_SIZE && store_will_buy[s][i] != TV_NOTHING; ++i)
        if (store_will_buy[s][i] == tval) return true;
    return false;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Shop s is kept by rows s, s + 6 and s + 12, whose heading names the shop and fits the
// screen from column 9; the markups, threshold and purse make a haggle possible.
TEST(StoreTables, OwnersKeepTheShopTheirRowBelongsTo) {
    for (int row = 0; row < STORE_OWNER_COUNT; ++row) {
        const store_owner& owner = store_owners[row];
        SCOPED_TRACE(row);
        EXPECT_TRUE(ends_with(owner.name, shop_names[row % STORE_COUNT])) << owner.name;
        EXPECT_LE(std::strlen(owner.name), 70u);
        EXPECT_GE(owner.markup_low, 100);
        EXPECT_LT(owner.markup_low, owner.markup_high);
        EXPECT_LT(owner.markup_high, 255);
        EXPECT_GE(owner.haggle_threshold, 1);
        EXPECT_GT(owner.purse_limit, 0);
        EXPECT_LT(owner.race, PRICE_RACE_COUNT);
        EXPECT_GE(owner.insult_limit, 1);
    }
}

// Nobody gets a better price from an owner than the owner's own people.
TEST(StoreTables, OwnersTreatTheirOwnRaceBest) {
    for (int owner = 0; owner < PRICE_RACE_COUNT; ++owner)
        for (int player = 0; player < PRICE_RACE_COUNT; ++player) {
            EXPECT_GE(race_price_adjust[owner][player], race_price_adjust[owner][owner]) << owner << " " << player;
            EXPECT_GE(race_price_adjust[owner][player], 90);
            EXPECT_LE(race_price_adjust[owner][player], 140);
        }
}

TEST(StoreTables, WillBuyListsAreShortAndEndMarked) {
    for (int s = 0; s < STORE_COUNT; ++s) {
        std::set<int> seen;
        int i = 0;
        for (; i < STORE_BUYS_SIZE && store_will_buy[s][i] != TV_NOTHING; ++i)
            EXPECT_TRUE(seen.insert(store_will_buy[s][i]).second) << s << " lists a category twice";
        EXPECT_LT(i, STORE_BUYS_SIZE) << s << " has no end mark";
        EXPECT_GE(i, 4) << s;
    }
}

// Every good can be stocked by every owner of the shop, is something the shop would buy
// back, and is given by the shallowest row of its kind (shop rows for the common goods).
TEST(StoreTables, GoodsAreWhatTheShopDealsIn) {
    for (int s = 0; s < STORE_COUNT; ++s) {
        for (int g = 0; g < STORE_GOODS_COUNT; ++g) {
            const int row = store_goods[s][g];
            const item_kind& kind = item_kinds[row];
            SCOPED_TRACE(std::to_string(s) + " " + kind.name);
            ASSERT_LT(row, KIND_OPEN_DOOR);
            EXPECT_TRUE(will_buy(s, kind.tval));
            EXPECT_GT(kind.cost, 0);
            EXPECT_EQ(kind.flags & IF_CURSED, 0u);
            for (int k = 0; k < 3; ++k) EXPECT_LT(kind.cost, store_owners[s + STORE_COUNT * k].purse_limit);
            for (int other = 0; other < DUNGEON_ITEM_KIND_COUNT; ++other) {
                const item_kind& same = item_kinds[other];
                if (same.tval == kind.tval && std::strcmp(same.name, kind.name) == 0) {
                    EXPECT_GE(same.level, kind.level) << other << " is shallower";
                }
            }
        }
    }
}

// Which numbers a remark names; a counter-price always names at least one, and every
// remark still fits the message line with two ten-digit numbers in it.
TEST(StoreTables, RemarksNameTheirPrices) {
    auto names = [](const char* remark, const char* token) { return std::strstr(remark, token) != nullptr; };
    for (int i = 0; i < SHOP_COMMENT_COUNT; ++i) {
        const char* remark = shop_comments[i];
        SCOPED_TRACE(remark);
        bool counter = (i >= COMMENT_BUY_COUNTER && i < COMMENT_BUY_COUNTER + COMMENT_BUY_COUNTER_COUNT) ||
                       (i >= COMMENT_SELL_COUNTER && i < COMMENT_SELL_COUNTER + COMMENT_SELL_COUNTER_COUNT);
        EXPECT_EQ(counter, names(remark, "%A1") || names(remark, "%A2"));
        EXPECT_LE(std::strlen(remark) + 20, 84u);
    }
    EXPECT_EQ(COMMENT_OVERBID + COMMENT_OVERBID_COUNT, SHOP_COMMENT_COUNT);
    EXPECT_EQ(COMMENT_THROWN_OUT + COMMENT_THROWN_OUT_COUNT, COMMENT_THROWN_OUT_SECOND);
    for (int i = 0; i < FINAL_REMARK_COUNT; ++i) {
        EXPECT_TRUE(names(buy_final_remarks[i], "%A2") && !names(buy_final_remarks[i], "%A1"));
        EXPECT_TRUE(names(sell_final_remarks[i], "%A1") && !names(sell_final_remarks[i], "%A2"));
    }
}

} // namespace
