// A character of a seeded game drops its cloak in the town and picks it up again, lights a
// torch, goes down, gets hungry resting there and eats, and opens the first door it sees.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "screen_map.h"

namespace {

// The game's seed. A seeded game is in wizard mode, so when no closed door is in sight on
// the first level the wizard's teleport (^T) looks elsewhere until one is.
constexpr int GAME_SEED = 2;

// The status line's hunger word, columns 0-5 of the last row.
std::string hunger_word(const std::string& screen) {
    std::vector<std::string> lines = screen_lines(screen);
    std::string word = lines.size() >= 24 ? lines[23].substr(0, 6) : "";
    return word.substr(0, word.find_last_not_of(' ') + 1);
}

// The first closed door on the map with a known floor square beside it that the player can
// walk to; that square, and the door.
bool find_door(const std::string& screen, screen_position& beside, screen_position& door) {
    for (int row = 1; row <= 22; ++row)
        for (int col = 13; col < 80; ++col) {
            if (symbol_at(screen, {row, col}) != '+') continue;
            screen_position at = find_on_map(screen, '@');
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    screen_position next{row + dy, col + dx};
                    bool standing = next.row == at.row && next.col == at.col;
                    if (symbol_at(screen, next) != '.' && !standing) continue;
                    if (!standing && plan_path(screen, at, next, "# +:").empty()) continue;
                    beside = next;
                    door = {row, col};
                    return true;
                }
        }
    return false;
}

// Rests until the text shows, resting again whenever something ends the rest first.
bool rest_until(tmux_session& s, const std::string& text) {
    for (int tries = 0; tries < 200; tries++) {
        std::string screen = s.capture();
        if (screen.find(text) != std::string::npos) return true;
        std::vector<std::string> lines = screen_lines(screen);
        if (!lines.empty() && lines[0].find("-more-") != std::string::npos) {
            s.type(" "); // another message first
            s.wait_for_gone("-more-", 2000);
            continue;
        }
        const bool resting = lines.size() >= 24 && lines[23].find("Rest") != std::string::npos;
        if (!resting && screen.find("Rest for how long?") == std::string::npos) {
            s.type("R");
            if (s.wait_for("Rest for how long?", 2000)) s.type_line("9999");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST(Exploring, EatingPickingUpAndOpeningADoor) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Finder", "-w" + std::to_string(GAME_SEED)))
        << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));
    EXPECT_EQ(hunger_word(s.capture()), "") << s.capture();

    // the cloak, dropped, is picked up again by staying where it lies
    char cloak = pack_letter(s, "a Cloak");
    ASSERT_NE(cloak, 0);
    s.type("d");
    ASSERT_TRUE(s.wait_for("Drop which one?"));
    s.type(std::string(1, cloak));
    ASSERT_TRUE(s.wait_for("Dropped a Cloak")) << s.capture();
    EXPECT_EQ(pack_letter(s, "a Cloak"), 0);
    s.type(".");
    ASSERT_TRUE(s.wait_for("You have a Cloak [1,+0]. (" + std::string(1, cloak) + ")")) << s.capture();
    EXPECT_EQ(pack_letter(s, "a Cloak"), cloak);

    // a torch to see by below
    s.type("w");
    ASSERT_TRUE(s.wait_for("Wear/Wield which one?"));
    s.type("*");
    ASSERT_TRUE(s.wait_for("Wooden Torches"));
    char torch = letter_before(s.capture(), "Wooden Torches");
    ASSERT_NE(torch, 0);
    s.type(std::string(1, torch));
    ASSERT_TRUE(s.wait_for("Your light source is a Wooden Torch")) << s.capture();
    // the list stays up for the next item to wield until escape
    ASSERT_TRUE(s.wait_for("-more-")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Wear/Wield which one?")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("which one?")) << s.capture();

    screen_position stairs = find_on_map(s.capture(), '>');
    ASSERT_TRUE(stairs.found()) << s.capture();
    ASSERT_TRUE(walk_to(s, stairs, "#123456")) << s.capture();
    s.type(">");
    ASSERT_TRUE(s.wait_for("50 feet")) << s.capture();

    // resting long enough makes the character hungry, which ends the rest; a ration helps.
    // Down here, away from the town's people, whose every step in view would end a rest;
    // a monster coming into view still may, and the rest is begun again
    ASSERT_TRUE(rest_until(s, "You are getting hungry.  -more-")) << s.capture();
    s.type(" ");
    ASSERT_TRUE(s.wait_for_gone("-more-")) << s.capture();
    EXPECT_EQ(hunger_word(s.capture()), "Hungry") << s.capture();
    s.type("E");
    ASSERT_TRUE(s.wait_for("Eat what?")) << s.capture();
    s.type("a");
    ASSERT_TRUE(s.wait_for("You have 4 Rations of Food.")) << s.capture();
    EXPECT_EQ(hunger_word(s.capture()), "") << s.capture();

    std::string level = s.capture();
    screen_position beside, door;
    for (int tries = 0; tries < 40 && !find_door(level, beside, door); ++tries) {
        s.press("C-t");
        std::this_thread::sleep_for(std::chrono::milliseconds(150)); // for the new view to show
        level = s.capture();
    }
    ASSERT_TRUE(find_door(level, beside, door)) << level;
    ASSERT_TRUE(walk_to(s, beside, "# +:")) << s.capture();
    const std::string towards(1, move_key(door.row - beside.row, door.col - beside.col));
    // the door beside the player, where the screen shows it now (the walk may have scrolled
    // the map)
    const screen_position here = find_on_map(s.capture(), '@');
    door = {here.row + door.row - beside.row, here.col + door.col - beside.col};
    // a locked door may take a few tries to pick
    bool opened = false;
    for (int attempt = 0; attempt < 30 && !opened; ++attempt) {
        s.type("o");
        ASSERT_TRUE(s.wait_for("Which direction?")) << s.capture();
        s.type(towards);
        for (int i = 0; i < 20 && !opened; ++i) {
            opened = symbol_at(s.capture(), door) == '\'';
            if (!opened) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    EXPECT_TRUE(opened) << s.capture();

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
