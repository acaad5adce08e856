// A new character arms itself, crosses the town, goes down the staircase, finds a monster on
// the screen and fights it until it is slain or gets away, reading what the fight says.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "screen_map.h"
#include "tmux_session.h"

namespace {

// A Warrior of the seed, dagger in hand, on the first level of the dungeon.
bool arrive_armed_at_fifty_feet(tmux_session& s, unsigned seed) {
    if (!s.start_shell()) return false;
    if (!create_new_character(s, 'a', 'm', "Warrior", "Fighter", "-w" + std::to_string(seed))) return false;
    s.press("Escape");
    if (!s.wait_for("Town level")) return false;
    s.type("i");
    if (!s.wait_for("In your pack")) return false;
    char dagger = letter_before(s.capture(), "Dagger (Stiletto)");
    s.press("Escape");
    if (dagger == 0 || !s.wait_for_gone("In your pack")) return false;
    s.type("w");
    if (!s.wait_for("Wear/Wield which one?")) return false;
    s.type(std::string(1, dagger));
    if (!s.wait_for("You are wielding")) return false;
    screen_position stairs = find_on_map(s.capture(), '>');
    if (!stairs.found() || !walk_to(s, stairs, TOWN_BLOCKS)) return false;
    s.type(">");
    return s.wait_for("50 feet");
}

TEST(Fighting, NewCharacterGoesDownAndFightsTheFirstMonsterItSeesToTheEnd) {
    // seeds whose first level shows a monster the player can walk up to; the first one does
    // today, the others stand by should the dungeon's draws change
    const unsigned seeds[] = {7, 3, 5, 11, 13, 17, 19, 23, 29, 31};
    for (unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        tmux_session s;
        ASSERT_TRUE(arrive_armed_at_fifty_feet(s, seed)) << s.capture();
        settled_top_line(s);
        screen_position target = reachable_monster(s.capture());
        if (!target.found()) {
            ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
            continue;
        }

        // a step at a time up to it, following it as it moves, then into it until it is gone
        bool struck = false;
        bool gone = false; // from sight, slain or fled
        for (int round = 0; round < 300; round++) {
            std::string top = settled_top_line(s);
            // a blow that kills at once may leave only its last message on the line
            if (top.find("You hit the") != std::string::npos || top.find("You miss the") != std::string::npos ||
                top.find("You have slain the") != std::string::npos)
                struck = true;
            std::string screen = s.capture();
            screen_position at = find_on_map(screen, '@');
            ASSERT_TRUE(at.found()) << screen;
            const screen_position nearest = monster_followed(screen, target);
            if (!nearest.found()) {
                gone = true;
                break;
            }
            target = nearest;
            if (steps_between(at, target) == 1) {
                s.type(std::string(1, move_key(target.row - at.row, target.col - at.col)));
            } else {
                std::vector<char> way = plan_path(screen, at, target, DUNGEON_BLOCKS);
                if (way.empty()) break; // out of reach now
                s.type(std::string(1, way.front()));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
        }
        EXPECT_TRUE(struck) << s.capture();

        // what the fight said, from the message history (a second ^P shows all of it): the
        // blows, and the end of the monster unless it got away
        s.press("C-p");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        s.press("C-p");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::string history = s.capture();
        EXPECT_NE(history.find("You hit the "), std::string::npos) << history;
        const bool slain = history.find("You have slain the ") != std::string::npos;
        EXPECT_TRUE(slain || gone) << history;
        s.press("Escape");
        s.wait_for_gone("You have slain", 3000);
        EXPECT_NE(s.capture().find("EXP :"), std::string::npos);

        ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
        EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
        return;
    }
    FAIL() << "no seed showed a monster within reach on the first level";
}

} // namespace
