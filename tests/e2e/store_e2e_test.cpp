// A new character walks into the General Store, bargains for an item, carries it off, sells
// it back, and leaves for the town again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_map.h"
#include "shopping.h"
#include "tmux_session.h"

namespace {

// The dearest entry of the page the player can pay for.
stock_line dearest_affordable(const std::string& screen, long gold) {
    stock_line best;
    for (const stock_line& entry : stock_page(screen))
        if (entry.price <= gold && entry.price > best.price) best = entry;
    return best;
}

TEST(Shopping, NewCharacterBargainsBuysSellsAndLeaves) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Shopper")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    std::string town = s.capture();
    screen_position entrance = find_on_map(town, '1');
    ASSERT_TRUE(entrance.found()) << town;
    std::vector<char> last_step;
    ASSERT_TRUE(walk_to(s, entrance, "#123456", 1, &last_step)) << s.capture();
    ASSERT_EQ(last_step.size(), 1u);
    s.type(std::string(1, last_step[0]));
    ASSERT_TRUE(s.wait_for("ESC) Exit from Building.")) << s.capture();

    std::string shop = s.capture();
    EXPECT_NE(row_of(shop, 3).find("General Store"), std::string::npos) << shop;
    EXPECT_EQ(row_of(shop, 4).find("Item"), 3u) << shop;
    EXPECT_EQ(row_of(shop, 4).find("Asking Price"), 60u) << shop;
    EXPECT_EQ(row_of(shop, 20), "You may:") << shop;
    long gold = gold_remaining(shop);
    ASSERT_GT(gold, 0) << shop;

    // buying: a first offer below the asking price, then the shop's own price
    stock_line wanted = dearest_affordable(shop, gold);
    ASSERT_NE(wanted.letter, 0) << shop;
    s.type("p");
    ASSERT_TRUE(s.wait_for("Which item are you interested in?")) << s.capture();
    s.type(std::string(1, wanted.letter));
    ASSERT_TRUE(s.wait_for("What do you offer?")) << s.capture();
    std::string screen;
    long paid = bargain(s, "What do you offer?", wanted.price * 3 / 4, "You have ", screen);
    ASSERT_GT(paid, 0) << screen;
    EXPECT_LE(paid, wanted.price);
    EXPECT_EQ(gold_remaining(screen), gold - paid) << screen;

    // "You have <description> (<letter>)": the item is in the pack under that letter
    std::string bought = row_of(screen, 0);
    size_t open = bought.rfind(" (");
    ASSERT_NE(open, std::string::npos) << bought;
    char slot = bought[open + 2];
    std::string description = bought.substr(9, open - 9);
    s.type("i");
    ASSERT_TRUE(s.wait_for("In your pack")) << s.capture();
    EXPECT_NE(s.capture().find(std::string(1, slot) + ") " + description), std::string::npos) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("ESC) Exit from Building.")) << s.capture();

    // selling it back at the shop's first offer
    long before_sale = gold_remaining(s.capture());
    s.type("s");
    ASSERT_TRUE(s.wait_for("Which one?")) << s.capture();
    std::string asked = s.capture();
    s.type(std::string(1, slot));
    screen = wait_for_change(s, asked);
    long received = bargain(s, "What price do you ask?", 0, "You've sold", screen);
    ASSERT_GT(received, 0) << screen;
    EXPECT_EQ(gold_remaining(screen), before_sale + received) << screen;

    // leaving: the town again, with the player on the entrance
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
    town = s.capture();
    screen_position player = find_on_map(town, '@');
    EXPECT_EQ(player.row, entrance.row) << town;
    EXPECT_EQ(player.col, entrance.col) << town;

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
