// A new character waits beside the town's people until one of them attacks, reads what the
// blow said, then looks round at the monsters and reads one's recall.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "screen_map.h"
#include "tmux_session.h"

namespace {

// What the town's people say when they strike: their blows' messages and what follows.
const char* const attack_texts[] = {
    "hits you.",          "misses you.",           "touches you.",          "begs you for money.",
    "drools on you.",     "insults you!",          "insults your mother!",  "gives you the finger!",
    "humiliates you!",    "wets on your leg!",     "defiles you!",          "dances around you!",
    "makes obscene gestures!", "moons you!!!",     "Your purse feels lighter.",
    "You quickly protect your money pouch!", "Your backpack feels lighter.", "You grab hold of your backpack!",
};

std::string attack_text_in(const std::string& text) {
    for (const char* attack : attack_texts)
        if (text.find(attack) != std::string::npos) return attack;
    return "";
}

// The top line, any "-more-" of it answered; every line shown on the way is kept in `seen`.
std::string settled_top_line(tmux_session& s, std::string& seen) {
    for (int tries = 0; tries < 20; tries++) {
        std::string top = screen_lines(s.capture())[0];
        seen += top + "\n";
        if (top.find("-more-") == std::string::npos) return top;
        s.press("Space");
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    return screen_lines(s.capture())[0];
}

// The nearest of the town's people on the map.
screen_position nearest_person(const std::string& screen) {
    screen_position at = find_on_map(screen, '@');
    screen_position nearest;
    for (screen_position m : letters_on_map(screen))
        if (symbol_at(screen, m) == 'p' && (!nearest.found() || steps_between(at, m) < steps_between(at, nearest)))
            nearest = m;
    return nearest;
}

TEST(Attacked, TheTownsPeopleStrikeAndALookRecallsThem) {
    // a seeded game is in wizard mode: every monster near is in sight
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'a', 'm', "Warrior", "Target", "-w4")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("Town level"));

    // up to the nearest person, then wait beside whoever is near, searching, until struck
    std::string seen;
    std::string attack;
    for (int round = 0; round < 400 && attack.empty(); round++) {
        attack = attack_text_in(settled_top_line(s, seen));
        if (!attack.empty()) break;
        std::string screen = s.capture();
        screen_position at = find_on_map(screen, '@');
        ASSERT_TRUE(at.found()) << screen;
        screen_position person = nearest_person(screen);
        std::vector<char> way;
        if (person.found() && steps_between(at, person) > 1) way = plan_path(screen, at, person, "#123456");
        s.type(way.empty() ? "s" : std::string(1, way.front()));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    attack = attack_text_in(seen);
    ASSERT_FALSE(attack.empty()) << "nobody struck:\n" << seen << s.capture();

    // the message history has the blow too (a second ^P shows all of it)
    s.press("C-p");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    s.press("C-p");
    ASSERT_TRUE(s.wait_for(attack)) << s.capture();
    s.press("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // a look all round; past what is not a monster until one is reported, then its recall
    s.type("x");
    ASSERT_TRUE(s.wait_for("Look which direction?")) << s.capture();
    s.type("5");
    std::string name;
    for (int report = 0; report < 60 && name.empty(); report++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        std::string top = screen_lines(s.capture())[0];
        size_t recall = top.find(". [(r)ecall]");
        if (recall != std::string::npos && top.rfind("You see a", 0) == 0) {
            // "You see a Kobold." or "You see an Orc."
            size_t start = top.rfind("You see an ", 0) == 0 ? 11 : 10;
            name = top.substr(start, recall - start);
        } else if (top.find("---pause---") != std::string::npos) {
            s.type(" ");
        } else {
            break; // the look is over
        }
    }
    ASSERT_FALSE(name.empty()) << "no monster was reported\n" << s.capture();
    const std::string map_before = s.capture();
    s.type("r");
    ASSERT_TRUE(s.wait_for("The " + name + ":")) << s.capture();
    ASSERT_TRUE(s.wait_for("--pause--")) << s.capture();
    EXPECT_TRUE(s.wait_for("It lives in the town")) << s.capture();
    // escape leaves the recall and, as the last key at the monster, ends the look; the map
    // comes back
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("--Aborting look--")) << s.capture();
    EXPECT_TRUE(s.wait_for_gone("--pause--")) << s.capture();
    const std::vector<std::string> before = screen_lines(map_before), after = screen_lines(s.capture());
    for (int row = 1; row < 24; ++row) EXPECT_EQ(after[row], before[row]) << "row " << row;

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
