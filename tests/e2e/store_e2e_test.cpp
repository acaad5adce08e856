// A new character walks into the General Store, bargains for an item, carries it off, sells
// it back, and leaves for the town again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tmux_session.h"
#include "screen_map.h"

namespace {

std::string row_of(const std::string& screen, int row) {
    std::vector<std::string> lines = screen_lines(screen);
    return row < static_cast<int>(lines.size()) ? lines[row] : "";
}

// The number after the text on the row, -1 when the text is not there.
long number_after(const std::string& line, const std::string& text) {
    size_t at = line.find(text);
    return at == std::string::npos ? -1 : std::strtol(line.c_str() + at + text.size(), nullptr, 10);
}

long gold_remaining(const std::string& screen) { return number_after(row_of(screen, 18), "Gold Remaining : "); }

// Waits for the screen to differ from `before` (the game has answered the last key).
std::string wait_for_change(const tmux_session& s, const std::string& before) {
    for (int tries = 0; tries < 200; ++tries) {
        std::string now = s.capture();
        if (now != before) return now;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return before;
}

struct stock_line {
    char letter = 0;
    long price = -1;
};

// The dearest entry of the page the player can pay for.
stock_line dearest_affordable(const std::string& screen, long gold) {
    stock_line best;
    for (int row = 5; row <= 16; ++row) {
        std::string line = row_of(screen, row);
        if (line.size() < 60 || line[1] != ')') continue;
        long price = std::strtol(line.c_str() + 59, nullptr, 10);
        if (price <= gold && price > best.price) best = {line[0], price};
    }
    return best;
}

// Answers the shop until the bargain is struck: each question with `first` once, then with
// the shop's own price from row 1; every "-more-" is passed. Returns the last amount given,
// or -1 when the shop's question did not come. The screen at the end goes to `screen`.
long bargain(tmux_session& s, const std::string& question, long first, const std::string& done, std::string& screen) {
    long given = -1;
    screen = s.capture();
    for (int round = 0; round < 40; ++round) {
        std::string top = row_of(screen, 0);
        if (top.find(done) != std::string::npos) return given;
        if (top.find("-more-") != std::string::npos) {
            s.type(" ");
        } else if (top.find(question) != std::string::npos) {
            long shop_price = number_after(row_of(screen, 1), " :  ");
            if (shop_price < 1) return -1;
            given = given < 0 && first > 0 ? first : shop_price;
            s.type(std::to_string(given));
            s.press("Enter");
        } else {
            return -1;
        }
        screen = wait_for_change(s, screen);
    }
    return -1;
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
