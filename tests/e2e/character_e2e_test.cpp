// A new character is made through the whole dialogue in a real terminal, starts in the town
// with its class's kit, and handles it: wield, wear, take off, drop, inscribe; the status area
// and the character screen show what was chosen.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tmux_session.h"

namespace {

std::string last_pack_list;

// Waits for the text; a monster that came into view or went out of it while a command went
// on over a game turn makes the inventory ask first, and is answered yes.
bool wait_for_past_continuing(tmux_session& s, const std::string& text) {
    for (int tries = 0; tries < 200; tries++) {
        std::string screen = s.capture();
        if (screen.find(text) != std::string::npos) return true;
        if (screen.find("Continuing with inventory command?") != std::string::npos) {
            s.type("y");
            s.wait_for_gone("Continuing with inventory command?", 3000);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// Shows the pack list and reads the letter of one item off it; the list is kept, shown or
// not, for the failures to show.
char noted_pack_letter(tmux_session& s, const std::string& item) {
    s.type("i");
    bool shown = s.wait_for("In your pack");
    last_pack_list = s.capture();
    if (!shown) return 0;
    char letter = letter_before(last_pack_list, item);
    s.press("Escape");
    s.wait_for_gone("In your pack");
    return letter;
}

TEST(Character, MageIsCreatedAndHandlesItsStartingKit) {
    tmux_session s;
    ASSERT_TRUE(s.start_shell());
    ASSERT_TRUE(create_new_character(s, 'c', 'f', "Mage", "Mira")) << s.capture(); // an Elf
    std::string sheet = s.capture();
    EXPECT_NE(sheet.find("Name        : Mira"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Race        : Elf"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Sex         : Female"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Class       : Mage"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Gold       :"), std::string::npos) << sheet;
    s.press("Escape");
    ASSERT_TRUE(s.wait_for("You can learn some new spells now.")) << s.capture();
    s.type(" ");
    ASSERT_TRUE(s.wait_for("Town level"));
    EXPECT_NE(s.capture().find("Study"), std::string::npos) << "the first spell is there to be learnt";

    // the status area at the left of the map
    std::string town = s.capture();
    for (const char* field : {"Elf", "Mage", "STR :", "INT :", "WIS :", "DEX :", "CON :", "CHR :", "LEV :",
                              "EXP :", "MANA:", "MHP :", "CHP :", "AC  :", "GOLD:"})
        EXPECT_NE(town.find(field), std::string::npos) << field << "\n" << town;

    // the mage's kit, named as a player sees it
    s.type("i");
    ASSERT_TRUE(s.wait_for("In your pack"));
    std::string pack = s.capture();
    for (const char* item : {"Rations of Food", "Wooden Torches", "a Cloak", "a Dagger (Stiletto)", "[Beginners-Magick]"})
        EXPECT_NE(pack.find(item), std::string::npos) << item << "\n" << pack;
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("In your pack"));

    char dagger = noted_pack_letter(s, "Dagger (Stiletto)");
    ASSERT_NE(dagger, 0);
    s.type("w");
    ASSERT_TRUE(s.wait_for("Wear/Wield which one?"));
    s.type(std::string(1, dagger));
    ASSERT_TRUE(s.wait_for("You are wielding a Dagger (Stiletto)")) << s.capture();

    char cloak = noted_pack_letter(s, "a Cloak");
    ASSERT_NE(cloak, 0);
    s.type("w");
    ASSERT_TRUE(s.wait_for("Wear/Wield which one?"));
    s.type(std::string(1, cloak));
    ASSERT_TRUE(s.wait_for("You are wearing a Cloak")) << s.capture();

    s.type("e");
    ASSERT_TRUE(s.wait_for("You are using"));
    std::string equipment = s.capture();
    EXPECT_NE(equipment.find("Dagger (Stiletto)"), std::string::npos) << equipment;
    EXPECT_NE(equipment.find("Cloak"), std::string::npos) << equipment;
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("You are using"));

    // the cloak comes off into the pack again (T in the rogue-like keys)
    s.type("T");
    ASSERT_TRUE(s.wait_for("Take off which one?")) << s.capture();
    std::string take_off = s.capture();
    if (take_off.find("a Cloak") == std::string::npos) {
        s.type("*");
        ASSERT_TRUE(s.wait_for("a Cloak"));
        take_off = s.capture();
    }
    char worn_cloak = letter_before(take_off, "a Cloak");
    ASSERT_NE(worn_cloak, 0) << take_off;
    s.type(std::string(1, worn_cloak));
    ASSERT_TRUE(s.wait_for("Was wearing a Cloak")) << s.capture();
    // the turn passes with the list on screen: the message is acknowledged, then the command
    // goes on asking for the next item to take off until escape
    ASSERT_TRUE(s.wait_for("-more-")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(wait_for_past_continuing(s, "Take off which one?")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("Wielding      :")) << s.capture();

    // inscribing takes a text after the item
    char book = noted_pack_letter(s, "[Beginners-Magick]");
    ASSERT_NE(book, 0) << last_pack_list;
    s.type("{");
    ASSERT_TRUE(s.wait_for("Which one?"));
    s.type(std::string(1, book));
    ASSERT_TRUE(s.wait_for("Inscribing a Book of Magic Spells [Beginners-Magick].")) << s.capture();
    s.type(" ");
    ASSERT_TRUE(s.wait_for("Inscription:")) << s.capture();
    s.type_line("spells");
    s.type("i");
    ASSERT_TRUE(s.wait_for("{spells}")) << s.capture();
    s.press("Escape");
    ASSERT_TRUE(s.wait_for_gone("In your pack"));

    // dropping the torches leaves them on the floor under the player
    char torches = noted_pack_letter(s, "Wooden Torches");
    ASSERT_NE(torches, 0);
    s.type("d");
    ASSERT_TRUE(s.wait_for("Drop which one?"));
    s.type(std::string(1, torches));
    // a stack asks whether the whole stack goes
    ASSERT_TRUE(s.wait_for("Drop all")) << s.capture();
    s.type("y");
    ASSERT_TRUE(s.wait_for("Dropped")) << s.capture();

    ASSERT_TRUE(quit_to_the_end(s)) << s.capture();
    EXPECT_EQ(s.shell_output("echo status=$?", 15000), "status=0\n");
}

} // namespace
