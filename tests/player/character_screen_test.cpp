// The character screen: its blocks at their places, the ability ratings and the command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "dungeon/player_record.h"
#include "platform/headless.h"
#include "player/character_screen.h"
#include "player/character_state.h"
#include "player/sample_character.h"
#include "test_support.h"

namespace {

// Every test here starts from the sample character with two of its skills overwritten, so the
// ratings the tests expect do not hang on what the sample happens to hold.
struct CharacterScreen : game_test {
    void SetUp() override {
        // The base set-up has to come first: the sample character and the two skills are written
        // over the state it prepares.
        game_test::SetUp();
        make_sample_character();
        player.stealth_skill = -5;
        player.search_frequency = 50;
    }
};

// The name prompt falls back on the login name: $USER as the test found it comes back after.
struct NameField : game_test {
    // getenv returns null when USER is not set, so the saved value can be null as well as a name.
    scoped_env user_as_found{"USER", std::getenv("USER")};
};

TEST(AbilityWord, RatingsByQuotient) {
    struct rating_case { int x, y; const char* word; };
    // The pairs sit on the edges of the bands of x / y. Integer division truncates towards zero,
    // so -11/12 is 0 and rates "Bad" like 0/1, while -12/12 is -1 and "Very Bad". At the top,
    // 107/12 is 8, still "Excellent", and 108/12 is 9, "Superb".
    const rating_case cases[] = {
        {-4, 1, "Very Bad"}, {-12, 12, "Very Bad"}, {-11, 12, "Bad"}, {0, 1, "Bad"}, {23, 12, "Bad"},
        {24, 12, "Poor"}, {36, 12, "Fair"}, {59, 12, "Fair"}, {60, 12, "Good"}, {72, 12, "Very Good"},
        {84, 12, "Excellent"}, {107, 12, "Excellent"}, {108, 12, "Superb"}, {1000, 6, "Superb"},
    };
    for (auto c : cases) EXPECT_STREQ(ability_word(c.x, c.y), c.word) << c.x << "/" << c.y;
}

TEST_F(CharacterScreen, BlocksAtTheirPlaces) {
    // A stat above 18 is shown as 18/(value - 18), so 40 reads 18/22. The maximum is left alone,
    // which is why the row for DEX carries a second figure.
    player.current_stats[STAT_DEX] = player.effective_stats[STAT_DEX] = 40; // drained from 18/50
    show_character_labels();
    show_character_body();
    show_character_stats();
    show_character_progress();
    show_character_abilities();
    // each stat's value starts on the last blank of its label
    EXPECT_EQ(screen_row(2), " Name        : Mirla                  Age          :     30  STR :     8");
    EXPECT_EQ(screen_row(3), " Race        : Halfling               Height       :     34  INT :    16");
    EXPECT_EQ(screen_row(4), " Sex         : Female                 Weight       :     52  WIS :    10");
    EXPECT_EQ(screen_row(5), " Class       : Rogue                  Social Class :     44  DEX : 18/22  18/50");
    EXPECT_EQ(screen_row(12).substr(28, 20), "Exp to Adv.:     110"); // 100 at level 5, times 110%
    // Without a length, substr runs to the end of the row, so stray text after the figure fails
    // here too; the cut to 20 columns above ignores what follows it.
    EXPECT_EQ(screen_row(13).substr(28), "Gold       :     321");
    EXPECT_EQ(screen_row(16).substr(28), "Stealth     : Very Bad     Perception  : Bad");
    EXPECT_EQ(screen_row(18).substr(55), "Infra-Vision: 40 feet");
}

TEST_F(CharacterScreen, NoAdvancementAtTheTopLevel) {
    player.level = 40;
    show_character_progress();
    // The stars end in the same column as a number would: 20 characters, as in "Exp to Adv.:
    // 110".
    EXPECT_EQ(screen_row(12).substr(28, 20), "Exp to Adv.: *******");
}

TEST_F(CharacterScreen, CommandLeavesOnItsKeysAndRingsOnOthers) {
    for (const char* leave : {" ", "\r", "\n", "\x1b"}) {
        int bells = headless_bell_count;
        // The x comes first to show that an unknown key rings once and keeps the screen up; only
        // the key after it ends the command.
        type_keys(std::string("x") + leave);
        character_screen_command();
        // The bell count runs on from pass to pass, so it is compared with its value before the
        // keys.
        EXPECT_EQ(headless_bell_count, bells + 1);
        EXPECT_EQ(headless_keys_waiting(), 0);
        EXPECT_EQ(screen_row(21), "  <f>ile character description. <c>hange character name.");
    }
}

TEST_F(CharacterScreen, ChangeNameRenamesTheCharacter) {
    // No leaving key is queued after the name; the command has to return without one.
    type_keys("cTamsin\r");
    character_screen_command();
    EXPECT_STREQ(player.character_name, "Tamsin");
    EXPECT_EQ(screen_row(2).substr(0, 21), " Name        : Tamsin");
}

TEST_F(CharacterScreen, FileOptionAsksForAName) {
    // escape at the file name asks again; the screen stays up until a leaving key
    type_keys("f\x1b ");
    character_screen_command();
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(screen_row(0).substr(0, 10), "File name:");
}

TEST_F(NameField, NameFallsBackToTheLoginName) {
    struct name_case { const char* keys; const char* user; const char* expected; };
    const name_case cases[] = {
        {"Conan\r", "someone", "Conan"},
        {"\r", "someone", "someone"},
        {"Con\x1b", "someone", "someone"},
        {"   \r", nullptr, "player"},
        {"\r", "abcdefghijklmnopqrstuvwxyz0123", "abcdefghijklmnopqrstuvwxyz"},
    };
    for (auto c : cases) {
        if (c.user)
            setenv("USER", c.user, 1);
        else
            unsetenv("USER");
        // An empty answer, an escape after some letters and an answer of blanks all count as no
        // name. A login name of 30 characters is cut to 26.
        type_keys(c.keys);
        enter_name();
        EXPECT_STREQ(player.character_name, c.expected) << c.keys;
        // The rest of the row must be the name alone: "player" is drawn where "someone" stood, and
        // a leftover letter would show.
        EXPECT_EQ(screen_row(2).substr(15), c.expected);
    }
}

TEST_F(NameField, FullLengthNameLeavesTheAgeLabelWhole) {
    // the name field ends where the body block begins: a 23-letter name must not eat its "A"
    player.age_years = 20;
    // The body block is drawn before the prompt, so it is the prompt that could overwrite it. The
    // name starts in column 15 and 23 letters end in column 37, just before the "A" in column 38.
    show_character_body();
    type_keys("Abcdefghijklmnopqrstuvw\r");
    enter_name();
    EXPECT_STREQ(player.character_name, "Abcdefghijklmnopqrstuvw");
    EXPECT_EQ(screen_row(2), "               AbcdefghijklmnopqrstuvwAge          :     20");
}

} // namespace
