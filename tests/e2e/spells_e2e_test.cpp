// New casters: a Mage studies Magic Missile, goes down and casts it at the first monster it can
// reach; a Priest studies, prays Bless and sees the blessing and the mana it spent in the
// status area; a Mage browses its first book and sees it laid out.
#include <gtest/gtest.h>

#include <chrono>
#include <cctype>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "screen_map.h"
#include "tmux_session.h"

namespace {

// The number after a label of the status area ("MANA:", "AC  :"); -1 when it is not shown.
int status_number(const std::string& screen, const std::string& label) {
    for (const std::string& line : screen_lines(screen))
        if (line.compare(0, label.size(), label) == 0) return std::atoi(line.substr(label.size(), 7).c_str());
    return -1;
}

// A new character of the class in the town, past the word that it may learn its first spells.
bool arrive_in_town(tmux_session& s, char race_key, const std::string& class_name, const std::string& word,
                    const std::string& switches) {
    if (!s.start_shell()) return false;
    if (!create_new_character(s, race_key, 'm', class_name, "Caster", switches)) return false;
    s.press("Escape");
    if (!s.wait_for("You can learn some new " + word + "s now.")) return false;
    s.type(" ");
    return s.wait_for("Town level") && s.wait_for("Study");
}

// The book's letter at the book prompt, read off the list that "*" shows.
bool choose_first_book(tmux_session& s, const std::string& prompt, const std::string& book) {
    if (!s.wait_for(prompt)) return false;
    s.type("*");
    if (!s.wait_for(book)) return false;
    s.type(std::string(1, letter_before(s.capture(), book)));
    return true;
}

// Whether the cells strictly between the two places, in one of the eight directions, are open
// floor as the screen shows it: a bolt would fly from one to the other.
bool in_clear_line(const std::string& screen, screen_position from, screen_position to) {
    const int dy = to.row - from.row, dx = to.col - from.col;
    if (!(dy == 0 || dx == 0 || std::abs(dy) == std::abs(dx))) return false;
    const int steps = steps_between(from, to);
    if (steps > 18) return false;
    const int sy = dy == 0 ? 0 : dy / std::abs(dy), sx = dx == 0 ? 0 : dx / std::abs(dx);
    for (int i = 1; i < steps; ++i) {
        const char cell = symbol_at(screen, {from.row + i * sy, from.col + i * sx});
        if (DUNGEON_BLOCKS.find(cell) != std::string::npos || std::isalpha(static_cast<unsigned char>(cell))) return false;
    }
    return true;
}

TEST(Spells, NewMageCastsMagicMissileAtTheFirstMonsterItCanReach) {
    // seeds whose first level shows a monster within reach; the first one does today, the
    // others stand by should the dungeon's draws change
    for (unsigned seed : {7u, 3u, 5u, 11u, 13u, 17u, 19u, 23u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        tmux_session s;
        ASSERT_TRUE(arrive_in_town(s, 'c', "Mage", "spell", "-w" + std::to_string(seed))) << s.capture();
        s.type("G");
        ASSERT_TRUE(s.wait_for("Learn which spell?")) << s.capture();
        ASSERT_NE(s.capture().find("a) Magic Missile"), std::string::npos) << s.capture();
        s.type("a");
        ASSERT_TRUE(s.wait_for_gone("Study")) << s.capture();
        screen_position stairs = find_on_map(s.capture(), '>');
        ASSERT_TRUE(stairs.found() && walk_to(s, stairs, TOWN_BLOCKS)) << s.capture();
        s.type(">");
        ASSERT_TRUE(s.wait_for("50 feet"));
        settled_top_line(s);
        screen_position target = reachable_monster(s.capture());
        if (!target.found()) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }

        // up to it a step at a time, following it as it moves, until a bolt would reach it;
        // then the missile, again after a failure while there is mana for it
        bool struck = false;
        for (int round = 0; round < 200 && !struck; round++) {
            settled_top_line(s);
            const std::string screen = s.capture();
            const screen_position at = find_on_map(screen, '@');
            ASSERT_TRUE(at.found()) << screen;
            const screen_position nearest = monster_followed(screen, target);
            if (!nearest.found()) break; // out of sight
            target = nearest;
            if (!in_clear_line(screen, at, target)) {
                std::vector<char> way = plan_path(screen, at, target, DUNGEON_BLOCKS);
                if (way.empty()) break;
                s.type(std::string(1, way.front()));
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
                continue;
            }
            const int mana = status_number(screen, "MANA:");
            if (mana < 1) break;
            s.type("m");
            ASSERT_TRUE(choose_first_book(s, "Use which spell-book?", "[Beginners-Magick]")) << s.capture();
            ASSERT_TRUE(s.wait_for("Cast which spell?")) << s.capture();
            s.type("a");
            ASSERT_TRUE(s.wait_for_gone("Cast which spell?"));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (s.capture().find("Which direction?") != std::string::npos) {
                const int dy = target.row - at.row, dx = target.col - at.col;
                s.type(std::string(1, move_key(dy == 0 ? 0 : dy / std::abs(dy), dx == 0 ? 0 : dx / std::abs(dx))));
                struck = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            settled_top_line(s);
            EXPECT_EQ(status_number(s.capture(), "MANA:"), mana - 1) << "a missile costs 1, cast or failed\n" << s.capture();
        }
        if (!struck) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }

        // what the missile did, from the message history (a second ^P shows all of it)
        s.press("C-p");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        s.press("C-p");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::string history = s.capture();
        EXPECT_NE(history.find("The Magic Missile strikes "), std::string::npos) << history;
        const bool hurt_or_killed = history.find("screams in agony.") != std::string::npos ||
                                    history.find("dies in a fit of agony.") != std::string::npos;
        EXPECT_TRUE(hurt_or_killed) << history;
        s.press("Escape");
        ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
        return;
    }
    FAIL() << "no seed let a new mage cast at a monster on the first level";
}

TEST(Spells, NewPriestPraysBlessAndSeesItInTheStatus) {
    // the first prayer is given at random: seeds whose priest is given Bless and says it
    // without losing concentration; the first of them does today
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        tmux_session s;
        ASSERT_TRUE(arrive_in_town(s, 'a', "Priest", "prayer", "-w" + std::to_string(seed))) << s.capture();
        s.type("G");
        ASSERT_TRUE(s.wait_for("You have learned the prayer of ")) << s.capture();
        ASSERT_TRUE(s.wait_for_gone("Study")) << "nothing more to learn at level 1";
        if (s.capture().find("You have learned the prayer of Bless.") == std::string::npos) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }
        const std::string before = s.capture();
        const int mana = status_number(before, "MANA:");
        const int armour = status_number(before, "AC  :");
        ASSERT_GE(mana, 2) << before;

        s.type("p");
        ASSERT_TRUE(s.wait_for("Use which Holy Book?")) << s.capture();
        s.type("*");
        ASSERT_TRUE(s.wait_for("[Beginners Handbook]")) << s.capture();
        s.type(std::string(1, letter_before(s.capture(), "[Beginners Handbook]")));
        ASSERT_TRUE(s.wait_for("Recite which prayer?")) << s.capture();
        EXPECT_NE(s.capture().find("(Spells c-c, *=List, <ESCAPE>=exit)"), std::string::npos) << s.capture();
        s.type("c");
        ASSERT_TRUE(s.wait_for_gone("Recite which prayer?"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (s.capture().find("You lost your concentration!") != std::string::npos) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }
        ASSERT_TRUE(s.wait_for("You feel righteous!")) << s.capture();
        const std::string after = s.capture();
        EXPECT_EQ(status_number(after, "MANA:"), mana - 2) << after;
        EXPECT_EQ(status_number(after, "AC  :"), armour + 2) << "the blessing's armour\n" << after;

        ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
        return;
    }
    FAIL() << "no seed gave a priest Bless and let it say the prayer";
}

TEST(Spells, BrowsingTheFirstBookShowsItAsLaidOut) {
    tmux_session s;
    ASSERT_TRUE(arrive_in_town(s, 'c', "Mage", "spell", "")) << s.capture(); // an Elf
    s.type("P");
    ASSERT_TRUE(s.wait_for("Which Book?")) << s.capture();
    s.type("*");
    ASSERT_TRUE(s.wait_for("[Beginners-Magick]")) << s.capture();
    s.type(std::string(1, letter_before(s.capture(), "[Beginners-Magick]")));
    ASSERT_TRUE(s.wait_for("[Press any key to continue.]")) << s.capture();
    const std::vector<std::string> rows = screen_lines(s.capture());
    // the header, then the book's seven spells lettered down the list, none learnt yet
    EXPECT_EQ(rows[1].substr(22), std::string(5, ' ') + "Name" + std::string(26, ' ') + "Lv Mana Fail") << rows[1];
    const char* names[] = {"Magic Missile", "Detect Monsters", "Phase Door", "Light Area", "Cure Light Wounds",
                           "Find Hidden Traps/Doors", "Stinking Cloud"};
    for (int i = 0; i < 7; ++i) {
        const std::string row = rows[2 + i].substr(22);
        EXPECT_EQ(row.substr(0, 5 + std::string(names[i]).size()), std::string("  ") + char('a' + i) + ") " + names[i]) << row;
        EXPECT_NE(row.find("% unknown"), std::string::npos) << row;
    }
    EXPECT_EQ(rows[2].substr(22 + 35, 9), " 1    1  ") << "Magic Missile: level 1, 1 mana";
    EXPECT_EQ(rows[9].find(" unknown"), std::string::npos) << "the list ends with the book";
    s.type(" ");
    ASSERT_TRUE(s.wait_for_gone("[Press any key to continue.]"));
    EXPECT_TRUE(s.wait_for("Town level"));
    EXPECT_EQ(s.capture().find("Magic Missile"), std::string::npos) << "the map comes back";
    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
}

} // namespace
