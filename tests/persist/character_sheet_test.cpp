// The character sheet: its fixed lines for a known character, the equipment and pack lists,
// and the file: made new, replaced only when the player agrees, and "Completed." only once
// every byte is on the disk.
#include "persist/character_sheet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "data/item_kinds.h"
#include "dungeon/player_record.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_names.h"
#include "platform/headless.h"
#include "player/character_screen.h"
#include "player/character_state.h"
#include "player/sample_character.h"
#include "test_support.h"

namespace {

// Sets up one known character for the tests: SetUp lets the base fixture run first, builds the
// sample character, then writes over the figures the sheet prints, so the expected lines can be
// given as literal text. The two helpers give the sheet as separate lines and a written file as
// raw bytes, so that the sheet in memory can be compared with the one on disk.
struct CharacterSheet : game_test {
    void SetUp() override {
        game_test::SetUp();
        // Keeps text that has since been overwritten on the screen, which headless_text_was_shown
        // needs: row 0 holds only the latest message by the time a test looks.
        headless_record_history(true);
        make_sample_character();
        // These come after make_sample_character so that it cannot overwrite them. The values
        // differ from one another, so two figures printed in each other's place would show.
        player.shown_to_hit = 3;
        player.shown_to_damage = -1;
        player.shown_armour_bonus = 2;
        player.shown_total_armour = 10;
        player.max_hit_points = 40;
        player.current_hit_points = 33;
        player.max_mana = 7;
        player.current_mana = 4;
        std::strcpy(player.background_lines[0], "You are one of several children of a Halfling farmer.");
        std::strcpy(player.background_lines[1], "You have green eyes.");
    }
    static std::vector<std::string> sheet_lines() {
        std::vector<std::string> lines;
        std::istringstream in(character_sheet_text());
        // getline drops the newline but keeps the form feeds, and a last line without a newline
        // still counts as a line.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static std::string file_text(const char* name) {
        // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as
        // an empty string, so comparing it with a sheet fails.
        std::ifstream in(name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(CharacterSheet, FixedLinesOfAKnownCharacter) {
    const std::vector<std::string> expected = {
        "\f",
        "",
        " Name        : Mirla                   Age          :     30   STR :      8",
        " Race        : Halfling                Height       :     34   INT :     16",
        " Sex         : Female                  Weight       :     52   WIS :     10",
        " Class       : Rogue                   Social Class :     44   DEX :  18/50",
        " Title       : Burglar                                         CON :     12",
        "                                                               CHR :     14",
        "",
        " + To Hit    :      3       Level      :       5    Max Hit Points :     40",
        " + To Damage :     -1       Experience :      90    Cur Hit Points :     33",
        " + To AC     :      2       Max Exp    :      95    Max Mana       :      7",
        "   Total AC  :     10       Exp to Adv :     110    Cur Mana       :      4",
        "                            Gold       :     321",
        "",
        "(Miscellaneous Abilities)",
        "",
    };
    const std::vector<std::string> lines = sheet_lines();
    ASSERT_GE(lines.size(), 33u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "Character Background");
    EXPECT_EQ(lines[22], " You are one of several children of a Halfling farmer.");
    EXPECT_EQ(lines[23], " You have green eyes.");
    // Each background line is written with a space before it, so the two left empty in SetUp come
    // out as a single space and not as an empty line.
    EXPECT_EQ(lines[24], " ");
    EXPECT_EQ(lines[25], " ");
    EXPECT_EQ(lines[26], "");
    EXPECT_EQ(lines[27], "  [Character's Equipment List]");
    EXPECT_EQ(lines[28], "");
    EXPECT_EQ(lines[29], "  Character has no equipment in use.");
    EXPECT_EQ(lines[30], "\f");
    EXPECT_EQ(lines[31], "");
    EXPECT_EQ(lines[32], "  [General Inventory List]");
    EXPECT_EQ(lines[33], "");
    EXPECT_EQ(lines[34], "  Character has no objects in inventory.");
    const std::string text = character_sheet_text();
    // This looks at the raw text because sheet_lines gives the same result with or without a
    // newline at the very end.
    EXPECT_EQ(text.back(), '\f') << "the last form feed has no newline after it";
    EXPECT_EQ(text[text.size() - 2], '\n');
}

TEST_F(CharacterSheet, AbilitiesAreTheWordsOfTheCharacterScreen) {
    player.melee_skill = 60;
    player.stealth_skill = 4;
    player.search_skill = 30;
    player.search_frequency = 20;
    // Draws the abilities on the screen, from which word_at reads the expected words, so the test
    // holds no ratings of its own.
    show_character_abilities();
    auto word_at = [](int row, int column) {
        // A word ends at the first pair of spaces, so a rating of two words joined by one space
        // stays whole. With no pair after it, the rest of the row is taken.
        std::string text = screen_row(row).substr(static_cast<size_t>(column));
        return text.substr(0, text.find("  "));
    };
    char line[3][128];
    // The first two words are padded to ten places to keep the columns straight; the third ends
    // the line and gets no padding.
    std::snprintf(line[0], sizeof line[0], " Fighting    : %-10s   Stealth     : %-10s   Perception  : %s",
                  word_at(16, 15).c_str(), word_at(16, 42).c_str(), word_at(16, 69).c_str());
    std::snprintf(line[1], sizeof line[1], " Bows/Throw  : %-10s   Disarming   : %-10s   Searching   : %s",
                  word_at(17, 15).c_str(), word_at(17, 42).c_str(), word_at(17, 69).c_str());
    std::snprintf(line[2], sizeof line[2], " Saving Throw: %-10s   Magic Device: %-10s   Infra-Vision: %s",
                  word_at(18, 15).c_str(), word_at(18, 42).c_str(), "40 feet");
    const std::vector<std::string> lines = sheet_lines();
    // The three ability lines follow the 17 fixed ones, hence indexes 17, 18 and 19.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[17 + static_cast<size_t>(i)], line[i]);
}

TEST_F(CharacterSheet, LevelFortyHasNoExperienceToAdvance) {
    player.level = 40;
    // Seven stars fill the same seven places as "    110" does at the lower level, so the mana
    // column does not move.
    EXPECT_EQ(sheet_lines()[12], "   Total AC  :     10       Exp to Adv : *******    Cur Mana       :      4");
}

TEST_F(CharacterSheet, EquipmentIsLetteredOverTheLinesWritten) {
    wear_new_item(KIND_SHOP_TORCH);
    carry_item(make(KIND_SHOP_RATION, 3));
    carry_item(make(KIND_CLOAK));
    char torch[DESCRIPTION_SIZE], rations[DESCRIPTION_SIZE], cloak[DESCRIPTION_SIZE];
    // The expected names come from objdes itself, so a change of wording in item names does not
    // break this test.
    objdes(torch, pack.slots[SLOT_LIGHT], true);
    objdes(rations, pack.slots[0], true);
    objdes(cloak, pack.slots[1], true);
    const std::vector<std::string> lines = sheet_lines();
    // The letter counts lines written, not slots: the torch is "a" while worn alone and becomes
    // "c" below, once a weapon and a ring come before it.
    EXPECT_EQ(lines[29], std::string("  a) Light source is    : ") + torch);
    EXPECT_EQ(lines[30], "\f");
    EXPECT_EQ(lines[34], std::string("a) ") + rations);
    EXPECT_EQ(lines[35], std::string("b) ") + cloak);

    // put in their slots by hand: the wear command puts a first ring on the right hand
    pack.slots[SLOT_WEAPON] = make(KIND_STILETTO);
    pack.slots[SLOT_LEFT_RING] = make(KIND_RING_OF_STRENGTH);
    // Filling slots directly leaves the count alone, so it is set to match the three things now
    // worn.
    pack.equipment_count = 3;
    const std::vector<std::string> worn = sheet_lines();
    // The first 26 characters are the letter and the label up to and including the colon and its
    // space; the item's name after them is not compared.
    EXPECT_EQ(worn[29].substr(0, 26), "  a) You are wielding   : ");
    EXPECT_EQ(worn[30].substr(0, 26), "  b) Left  ring finger  : ");
    EXPECT_EQ(worn[31].substr(0, 26), "  c) Light source is    : ");
}

TEST_F(CharacterSheet, WrittenToANewFile) {
    temp_directory dir;
    EXPECT_TRUE(write_character_sheet("mirla.txt"));
    EXPECT_EQ(file_text("mirla.txt"), character_sheet_text());
    EXPECT_TRUE(headless_text_was_shown("Writing character sheet..."));
    EXPECT_EQ(screen_row(0), "Completed.");
}

TEST_F(CharacterSheet, ExistingFileIsReplacedOnlyWhenThePlayerAgrees) {
    temp_directory dir;
    write_file("mirla.txt", "an old letter\n");
    // Keys are queued before the call, since the question is asked and answered inside it.
    type_keys("n");
    EXPECT_FALSE(write_character_sheet("mirla.txt"));
    EXPECT_TRUE(headless_text_was_shown("Replace existing file mirla.txt? [y/n]"));
    EXPECT_EQ(screen_row(0), "Can't open file mirla.txt:");
    // The old text must survive a "no", so the file may not be emptied before the answer is known.
    EXPECT_EQ(file_text("mirla.txt"), "an old letter\n");
    type_keys(" y"); // past the -more- of that message, then yes
    EXPECT_TRUE(write_character_sheet("mirla.txt"));
    EXPECT_EQ(file_text("mirla.txt"), character_sheet_text());
}

TEST_F(CharacterSheet, LongNameIsShortenedSoTheQuestionFits) {
    temp_directory dir;
    // This makes 27 + 30 + 10 = 67 characters, and the file must exist or no question would be
    // asked.
    const std::string name = "a_folder_name_that_goes_on/" + std::string(30, 'x') + "_sheet.txt";
    std::filesystem::create_directories("a_folder_name_that_goes_on");
    write_file(name, "old\n");
    ASSERT_GT(name.size(), static_cast<size_t>(SHEET_NAME_SHOWN));
    type_keys("n");
    write_character_sheet(name.c_str());
    // The dots take three of the SHEET_NAME_SHOWN places, so only the last SHEET_NAME_SHOWN - 3
    // characters of the name are kept.
    const std::string shown = "Replace existing file ..." + name.substr(name.size() - (SHEET_NAME_SHOWN - 3)) + "? [y/n]";
    // The words around the name take 22 + 7 = 29 characters, so this holds while SHEET_NAME_SHOWN
    // is at most 50.
    EXPECT_LE(shown.size(), 79u);
    EXPECT_TRUE(headless_text_was_shown(shown));
}

TEST_F(CharacterSheet, FullDiskIsAFailureNotCompleted) {
    // /dev/full takes the open and refuses every byte at the flush, as a full disk does
    type_keys("y");
    // The device already exists, so the queued "y" answers the question about replacing it and the
    // write goes ahead.
    EXPECT_FALSE(write_character_sheet("/dev/full"));
    EXPECT_EQ(screen_row(0), "Can't open file /dev/full:");
    // The whole history is searched, because "Completed." must not appear even for a moment before
    // the error.
    EXPECT_FALSE(headless_text_was_shown("Completed."));
}

TEST_F(CharacterSheet, FolderThatCannotHoldTheFileIsReported) {
    // No key is queued: there is no file to replace, so no question comes before the failure.
    EXPECT_FALSE(write_character_sheet("/no/such/folder/sheet.txt"));
    EXPECT_EQ(screen_row(0), "Can't open file /no/such/folder/sheet.txt:");
}

TEST_F(CharacterSheet, CharacterScreenFilesTheSheetAndAsksAgainOnFailure) {
    temp_directory dir;
    // a file that cannot be made, asked again; then one that can, and the screen is left
    type_keys("f/no/such/folder/x\rf mirla.txt\r"); // the space passes the message's -more-
    // A spare key that nothing should read. If the screen stayed open after the sheet was written,
    // it would take this key and the count at the end would be 0.
    type_key('!');
    character_screen_command();
    EXPECT_TRUE(headless_text_was_shown("Can't open file /no/such/folder/x:"));
    EXPECT_EQ(file_text("mirla.txt"), character_sheet_text());
    EXPECT_EQ(headless_keys_waiting(), 1) << "the screen was left once the sheet was written";
}

} // namespace
