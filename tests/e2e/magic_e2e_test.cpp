// New characters use magic with the keys a player presses: one buys potions in the Temple and
// scrolls from the Alchemist, drinks and reads them in the town and sees what they did and
// what is left of them in the pack; another buys a wand of magic missile in the Magic Shop,
// goes down and aims it at the first monster it can walk up to.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "screen_map.h"
#include "shopping.h"
#include "tmux_session.h"

namespace {

// Every top line the game shows until it waits for a command, each "-more-" answered.
std::string messages_until_settled(tmux_session& s) {
    std::string seen;
    std::string last;
    for (int tries = 0; tries < 40; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        const std::string top = row_of(s.capture(), 0);
        if (top != last) seen += top + "\n";
        last = top;
        if (top.find("-more-") != std::string::npos) {
            s.type(" ");
        } else if (tries >= 3) {
            break;
        }
    }
    return seen;
}

// The entry of the shop's page whose description holds the text; none when missing.
stock_line entry_named(tmux_session& s, const std::string& text) {
    for (const stock_line& entry : stock_page(s.capture()))
        if (entry.description.find(text) != std::string::npos) return entry;
    return {};
}

// In the shop, buys `count` of the entry named by the text; true when all were bought.
bool buy_named(tmux_session& s, const std::string& text, int count) {
    for (int i = 0; i < count; ++i) {
        stock_line wanted = entry_named(s, text);
        char letter = 0;
        if (wanted.letter == 0 || !buy(s, wanted, letter)) return false;
        s.type(" ");
        if (!s.wait_for("ESC) Exit from Building.")) return false;
    }
    return true;
}

// Uses the pack item named by the text with the command key; what the game said.
std::string use_named(tmux_session& s, char command, const std::string& prompt, const std::string& item) {
    const char letter = letter_before(pack_list(s), item);
    if (letter == 0) return "no " + item + " in the pack";
    s.type(std::string(1, command));
    if (!s.wait_for(prompt)) return "no prompt " + prompt;
    s.type(std::string(1, letter));
    return messages_until_settled(s);
}

TEST(Magic, NewCharacterBuysPotionsAndScrollsDrinksAndReadsThem) {
    // the first level of a seeded game whose Temple sells Heroism and Cure Light Wounds and
    // whose Alchemist sells Phase Door, and a character who can pay for them
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Drinker", "-w1")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();

    ASSERT_TRUE(enter_shop(s, '4')) << s.capture();
    ASSERT_TRUE(buy_named(s, "Potion of Heroism", 2)) << s.capture();
    ASSERT_TRUE(buy_named(s, "Potion of Cure Light Wounds", 1)) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
    ASSERT_TRUE(enter_shop(s, '5')) << s.capture();
    ASSERT_TRUE(buy_named(s, "Scroll of Phase Door", 2)) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level")) << s.capture();

    std::string said = use_named(s, 'q', "Quaff which potion?", "Potions of Heroism");
    EXPECT_NE(said.find("You have a Potion of Heroism."), std::string::npos) << said;
    EXPECT_NE(said.find("You feel like a HERO!"), std::string::npos) << said;

    // at full health the potion heals nothing, and says only what is left
    said = use_named(s, 'q', "Quaff which potion?", "Potion of Cure Light Wounds");
    EXPECT_NE(said.find("You have no more Potions of Cure Light Wounds."), std::string::npos) << said;
    EXPECT_EQ(said.find("You feel"), std::string::npos) << said;

    const screen_position before = find_on_map(s.capture(), '@');
    said = use_named(s, 'r', "Read which scroll?", "Scrolls of Phase Door");
    EXPECT_NE(said.find("You have a Scroll of Phase Door."), std::string::npos) << said;
    const screen_position after = find_on_map(s.capture(), '@');
    EXPECT_TRUE(after.row != before.row || after.col != before.col) << s.capture();

    // what is left, by name
    const std::string pack = pack_list(s);
    EXPECT_NE(letter_before(pack, "a Potion of Heroism."), 0) << pack;
    EXPECT_NE(letter_before(pack, "a Scroll of Phase Door."), 0) << pack;
    EXPECT_EQ(pack.find("Cure Light Wounds"), std::string::npos) << pack;

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

TEST(Magic, NewMageAimsAWandOfMagicMissileAtAMonsterInTheDungeon) {
    // seeds whose Magic Shop sells a wand of magic missile a new female Mage can pay for;
    // the first whose first level shows a monster within reach is played
    const unsigned seeds[] = {11, 29, 20, 27, 35};
    for (unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        tmux_session s;
        ASSERT_TRUE(s.start_shell());
        ASSERT_TRUE(create_new_character(s, 'a', 'f', "Mage", "Aimer", "-w" + std::to_string(seed))) << s.capture();
        s.press("Escape");
        settled_top_line(s); // a new caster is told it may learn spells
        ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
        ASSERT_TRUE(enter_shop(s, '6')) << s.capture();
        const long gold = gold_remaining(s.capture());
        stock_line wand;
        for (const stock_line& entry : stock_page(s.capture()))
            if (entry.description.find("Wand of Magic Missile") != std::string::npos && entry.price <= gold &&
                (wand.letter == 0 || entry.price < wand.price))
                wand = entry;
        ASSERT_NE(wand.letter, 0) << s.capture();
        char letter = 0;
        ASSERT_TRUE(buy(s, wand, letter)) << s.capture();
        s.type(" ");
        ASSERT_TRUE(s.wait_for("ESC) Exit from Building.")) << s.capture();
        s.press("Escape");
        ASSERT_TRUE(s.wait_for("Town level")) << s.capture();
        const screen_position stairs = find_on_map(s.capture(), '>');
        ASSERT_TRUE(stairs.found() && walk_to(s, stairs, TOWN_BLOCKS)) << s.capture();
        s.type(">");
        ASSERT_TRUE(s.wait_for("50 feet")) << s.capture();
        settled_top_line(s);

        screen_position target = reachable_monster(s.capture());
        if (!target.found()) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }
        // up to it a step at a time, following it as it moves, until it stands next to the
        // player; then the wand is aimed its way
        std::string said;
        for (int round = 0; round < 200 && said.empty(); ++round) {
            settled_top_line(s);
            const std::string screen = s.capture();
            const screen_position at = find_on_map(screen, '@');
            ASSERT_TRUE(at.found()) << screen;
            const screen_position nearest = monster_followed(screen, target);
            if (!nearest.found()) break; // gone from sight
            target = nearest;
            if (steps_between(at, target) == 1) {
                const char aim = move_key(target.row - at.row, target.col - at.col);
                const char wand_letter = letter_before(pack_list(s), "Wand of Magic Missile");
                ASSERT_NE(wand_letter, 0) << s.capture();
                s.type("z");
                ASSERT_TRUE(s.wait_for("Aim which wand?")) << s.capture();
                s.type(std::string(1, wand_letter));
                ASSERT_TRUE(s.wait_for("Which direction?")) << s.capture();
                s.type(std::string(1, aim));
                said = messages_until_settled(s);
            } else {
                const std::vector<char> way = plan_path(screen, at, target, DUNGEON_BLOCKS);
                if (way.empty()) break; // out of reach now
                s.type(std::string(1, way.front()));
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
            }
        }
        if (said.empty()) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }
        // the bolt struck the monster and a charge was spent, unless the roll failed
        if (said.find("You failed to use the wand properly.") == std::string::npos) {
            EXPECT_NE(said.find("The Magic Missile strikes "), std::string::npos) << said;
            EXPECT_NE(said.find(" charges remaining."), std::string::npos) << said;
        }
        ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
        EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
        return;
    }
    FAIL() << "no seed showed a monster within reach on the first level";
}

} // namespace
