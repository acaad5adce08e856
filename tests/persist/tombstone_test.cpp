/*
 * Plays the end of a character's life through show_tombstone and show_winner and compares the
 * pictures they draw. The fixture sets up one fixed character, clock and time zone, and a test
 * changes only the fields it is about. The answers to the dialogue are queued before the call, one
 * for each prompt in the order the prompts come, because the call returns only when the dialogue
 * is over. What is still on the screen is then read by row, and what has been painted over is
 * looked up in the recorded history.
 */
#include "persist/tombstone.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "console/keyboard.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_creation.h"
#include "items/starting_kit.h"
#include "player/character_state.h"
#include "platform/headless.h"
#include "test_support.h"

namespace {

// The dates on the stone are read in a fixed time zone.
struct Tombstone : game_test {
    // TZ already says UTC here, since members are built before SetUp runs; tzset makes the time
    // functions take it up. The history has to be on before a test calls headless_text_was_shown,
    // which throws without it.
    void SetUp() override {
        game_test::SetUp();
        headless_record_history(true);
        tzset();
        make_mira();
        headless_keys_arrive_when_read = true; // the dialogue discards keys typed ahead
    }
    // the zone is read again once TZ is back as it was (members go in reverse order)
    struct zone_reload {
        ~zone_reload() { tzset(); }
    } reload;
    // Must stay declared below reload. It is then destroyed first and puts TZ back before reload's
    // tzset; the other way round, later tests in the process would go on in UTC.
    scoped_env tz{"TZ", "UTC"};

    // An Elf mage of level 5, dead on level 3, on Saturday 21 December 2024 at noon.
    static void make_mira() {
        std::strcpy(player.character_name, "Mira");
        player.is_male = 0;
        player.race_index = 2;
        player.class_index = 1;
        player.level = 5;
        // Lower than the maximum on purpose: the stone's "1234 Exp" shows that the current
        // experience is printed, not the 1500.
        player.experience = 1234;
        player.max_experience = 1500;
        player.gold = 321;
        dungeon.level = 3;
        character.exists = 1;
        set_death_cause("a Kobold");
        headless_clock_seconds = 1734782400;
    }
};

TEST_F(Tombstone, RowsForAKnownCharacter) {
    type_key(KEY_CODE_ESCAPE); // no record
    show_tombstone();
    struct row_case { int row; const char* text; };
    // Texts are centred in 31 cells. On the straight part of the stone a blank stands between them
    // and each bar: "a Kobold." has 9 characters, so 22 cells are over, 11 on each side, and 12
    // blanks show next to each bar.
    const row_case rows[] = {
        {1, "               _______________________"},
        {2, "              /                       \\         ___"},
        {3, "             /                         \\ ___   /   \\      ___"},
        {4, "            /            RIP            \\   \\  :   :     /   \\"},
        {5, "           /                             \\  : _;,,,;_    :   :"},
        {6, "          /             Mira              \\,;_          _;,,,;_"},
        {7, "         |               the               |   ___"},
        {8, "         |           Trickster-3           |  /   \\"},
        {9, "         |                                 |  :   :"},
        {10, "         |              Mage               | _;,,,;_   ____"},
        {11, "         |            Level : 5            |          /    \\"},
        {12, "         |            1234 Exp             |          :    :"},
        {13, "         |             321 Au              |          :    :"},
        {14, "         |        Died on Level : 3        |         _;,,,,;_"},
        {15, "         |            killed by            |"},
        {16, "         |            a Kobold.            |"},
        {17, "         |           Sat Dec 21            |"},
        {18, "        *|   *     *     *    *   *     *  | *"},
        {19, "________)/\\\\_)_/___(\\/___(//_\\)/_\\//__\\\\(/_|_)_______"},
    };
    for (const auto& r : rows) EXPECT_EQ(screen_row(r.row), r.text) << "row " << r.row;
    EXPECT_EQ(screen_row(22).substr(0, 17), "Character record?");
    EXPECT_EQ(screen_row(23), "(ESC to abort, return to print on screen, or file name)");
    EXPECT_STREQ(character.death_cause, "a Kobold") << "the full stop was only shown";
}

TEST_F(Tombstone, WinnerIsMagnificentRoyalty) {
    // Winning changes two rows: the title on row 8, and the class on row 10, which becomes a royal
    // title chosen by is_male.
    character.game_won = 1;
    type_key(KEY_CODE_ESCAPE);
    show_tombstone();
    EXPECT_EQ(screen_row(8), "         |           Magnificent           |  /   \\");
    EXPECT_EQ(screen_row(10), "         |             *Queen*             | _;,,,;_   ____");
    player.is_male = 1;
    // The first call used up its Escape, so the second needs one of its own.
    type_key(KEY_CODE_ESCAPE);
    show_tombstone();
    EXPECT_EQ(screen_row(10), "         |             *King*              | _;,,,;_   ____");
}

TEST_F(Tombstone, LongTextsKeepTheStoneWhole) {
    std::strcpy(player.character_name, "Abcdefghijklmnopqrstuvwxyz"); // the longest name
    // Fills the cause's buffer up to its terminator. A full stop added in place would run past the
    // end, so the stored text is compared again after the stone is drawn.
    const std::string long_cause(DEATH_CAUSE_LENGTH - 1, 'c');
    set_death_cause(long_cause.c_str());
    type_key(KEY_CODE_ESCAPE);
    show_tombstone();
    // The slopes on this row enclose just the 31 cells, with no blank margin: 26 letters leave 5
    // over, 2 on the left and 3 on the right.
    EXPECT_EQ(screen_row(6), "          /  Abcdefghijklmnopqrstuvwxyz   \\,;_          _;,,,;_");
    EXPECT_EQ(screen_row(16), "         | " + std::string(31, 'c') + " |") << "cut to the stone";
    EXPECT_EQ(std::string(character.death_cause), long_cause) << "nothing was added past the cause";
}

TEST_F(Tombstone, CentringOfShortAndOddTexts) {
    struct centre_case { const char* text; const char* centred; };
    // An odd blank goes to the right: "ab" leaves 29, split 14 and 15. The empty text gives 31
    // blanks, 31 characters fit exactly, and 34 are cut to the first 31.
    const centre_case cases[] = {
        {"", "                               "},
        {".", "               .               "},
        {"ab", "              ab               "},
        {"abc", "              abc              "},
        {"0123456789012345678901234567890", "0123456789012345678901234567890"},
        {"0123456789012345678901234567890123", "0123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        // One more than the width, for the terminator.
        char out[TOMBSTONE_TEXT_WIDTH + 1];
        centre_on_stone(c.text, out);
        EXPECT_STREQ(out, c.centred) << '"' << c.text << '"';
    }
}

TEST_F(Tombstone, DateIsWeekdayMonthAndDay) {
    struct date_case { int64_t seconds; const char* date; };
    // The last two times are midnight UTC, so a zone even slightly west of it would give the day
    // before: Dec 31 instead of Jan 1.
    const date_case cases[] = {
        {1734782400, "Sat Dec 21"},
        {1735689600, "Wed Jan  1"}, // a one-digit day is padded as the usual form pads it
        {0, "Thu Jan  1"},
    };
    for (const auto& c : cases) {
        headless_clock_seconds = c.seconds;
        char date[16];
        tombstone_date(date, sizeof date);
        EXPECT_STREQ(date, c.date) << c.seconds;
    }
}

// A mage's kit, some of it worn, none of it known yet.
void carry_unknown_kit() {
    give_starting_kit();
    // Clears what the kit came with, so that full knowledge found afterwards can only have been
    // given by show_tombstone.
    for (item_record& item : pack.slots) item.known_bits = 0;
}

TEST_F(Tombstone, RecordOnScreenShowsCharacterEquipmentAndPack) {
    carry_unknown_kit();
    // An empty answer to "Character record?" chooses the screen. Each key below then answers one
    // pause, in this order.
    type_keys("\r");  // on screen
    type_keys(" ");   // past "Type ESC to skip the inventory:"
    type_keys(" ");   // the -more- after the equipment
    type_keys(" ");   // the -more- after the pack
    show_tombstone();
    EXPECT_TRUE(headless_text_was_shown("Name        : Mira"));
    EXPECT_TRUE(headless_text_was_shown("Type ESC to skip the inventory:"));
    EXPECT_TRUE(headless_text_was_shown("You are using:  -more-"));
    EXPECT_TRUE(headless_text_was_shown("You are carrying:  -more-"));
    EXPECT_TRUE(headless_text_was_shown("Ration"));
    // With no key left over, none of the four expected pauses was skipped.
    EXPECT_EQ(headless_keys_waiting(), 0);
    for (int slot = 0; slot < pack.count; ++slot)
        EXPECT_TRUE(pack.slots[slot].known_bits & KNOWN_FULL) << "everything carried is known now: " << slot;
}

TEST_F(Tombstone, EscapeSkipsTheInventory) {
    carry_unknown_kit();
    // Return picks the screen, and Escape answers the pause before the inventory, so neither list
    // may turn up in the history.
    type_keys("\r\x1b");
    show_tombstone();
    EXPECT_TRUE(headless_text_was_shown("Type ESC to skip the inventory:"));
    EXPECT_FALSE(headless_text_was_shown("You are using:"));
    EXPECT_EQ(headless_keys_waiting(), 0);
}

TEST_F(Tombstone, FileNameWritesTheSheetAndEndsTheTombstone) {
    temp_directory dir;
    // No Escape follows the name: once the sheet is written the dialogue ends by itself and does
    // not ask again.
    type_keys("mira.txt\r");
    show_tombstone();
    EXPECT_TRUE(headless_text_was_shown("Completed."));
    EXPECT_EQ(headless_keys_waiting(), 0);
    // Opened in binary so that the leading form feed and newlines are compared byte for byte. If
    // the file were missing, the text would be empty and the checks below would fail.
    std::ifstream sheet("mira.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(sheet)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.substr(0, 3), "\f\n\n");
    EXPECT_NE(text.find(" Name        : Mira"), std::string::npos);
}

TEST_F(Tombstone, SheetNotWrittenAsksAgain) {
    temp_directory dir;
    write_file("mira.txt", "kept\n");
    // The name and Return, then "n" to the question about replacing. The refusal leads back to the
    // first question, which the Escape below ends.
    type_keys("mira.txt\rn"); // not to be replaced
    type_key(KEY_CODE_ESCAPE);
    show_tombstone();
    EXPECT_TRUE(headless_text_was_shown("Replace existing file mira.txt? [y/n]"));
    EXPECT_TRUE(headless_text_was_shown("Can't open file mira.txt:"));
    EXPECT_EQ(screen_row(22).substr(0, 17), "Character record?") << "asked again";
    EXPECT_EQ(headless_keys_waiting(), 0);
    std::ifstream sheet("mira.txt");
    std::string text((std::istreambuf_iterator<char>(sheet)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "kept\n");
}

TEST_F(Tombstone, AWinnerHasLostExperienceBackBeforeTheRewards) {
    character.game_won = 1;
    player.level = 40;
    player.experience = 100; // drained: the maximum is 1500
    type_keys(" x"); // past the message's -more-, then the crown
    show_winner();
    EXPECT_TRUE(headless_text_was_shown("You feel your life energies returning."));
    // The lost experience is restored to 1500 first and the reward comes on top, so both numbers
    // end at 5001500.
    EXPECT_EQ(player.max_experience, 1500 + 5000000);
    EXPECT_EQ(player.experience, player.max_experience);

    // a winner's maximum from before lies past what experience can reach: the restoring ends
    player.max_experience = 12000000;
    player.experience = 50;
    // Set again because the first show_winner raised the level. That this second call returns at
    // all is part of the test: waiting for experience to equal 12000000 would never finish.
    player.level = 40;
    type_keys(" x");
    show_winner();
    EXPECT_EQ(player.level, 80);
}

TEST_F(Tombstone, WinnersCrownAndRewards) {
    character.game_won = 1;
    player.level = 40;
    type_key('x');
    show_winner();
    // The rewards overwrite what make_mira set: the cause was "a Kobold", the dungeon level 3, the
    // gold 321, which becomes 250321. Experience started at 1234 and still ends equal to the
    // raised maximum.
    EXPECT_STREQ(character.death_cause, "Ripe Old Age");
    EXPECT_EQ(dungeon.level, 0);
    EXPECT_EQ(player.level, 80);
    EXPECT_EQ(player.gold, 321 + 250000);
    EXPECT_EQ(player.max_experience, 1500 + 5000000);
    EXPECT_EQ(player.experience, player.max_experience);
    // These lines are looked up in the history with their leading blanks, so their place across
    // the screen is checked as well as their text.
    EXPECT_TRUE(headless_text_was_shown("                                  #"));
    EXPECT_TRUE(headless_text_was_shown("                        ,,=$   \"$$$$$\"   $=,,"));
    EXPECT_TRUE(headless_text_was_shown("                        *#########*#########*"));
    EXPECT_TRUE(headless_text_was_shown("                          Veni, Vidi, Vici!"));
    EXPECT_TRUE(headless_text_was_shown("                     I came, I saw, I conquered!"));
    EXPECT_TRUE(headless_text_was_shown("                      All Hail the Mighty Queen!"));
    EXPECT_TRUE(headless_text_was_shown(std::string(23, ' ') + "[Press any key to continue.]"));
    EXPECT_EQ(screen_row(23), "") << "the prompt is cleared after the key";
}

} // namespace
