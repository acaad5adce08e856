// Character creation: the rolls and their bands, the birth-time stat steps, background,
// body, class, gold, name, and the whole dialogue driven by keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "data/class_table.h"
#include "data/race_table.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "platform/headless.h"
#include "player/character_creation.h"
#include "player/character_screen.h"
#include "player/player_stats.h"
#include "test_support.h"

namespace {

// The name prompt falls back on the login name: $USER as the test found it comes back after.
struct CharacterCreation : game_test {
    // As a fixture member it is built before each test body and destroyed after it, so USER comes
    // back even when an ASSERT leaves the body early.
    scoped_env user_as_found{"USER", std::getenv("USER")};
};

TEST_F(CharacterCreation, EighteenDiceStayInTheirBandBeforeRaceAdjustments) {
    player.race_index = 0; // a Human's adjustments are all 0
    for (int seed = 1; seed <= 400; seed++) {
        rng_set_seed(seed);
        roll_stats();
        int dice_total = 0;
        for (int s = 0; s < STAT_COUNT; s++) {
            ASSERT_GE(player.max_stats[s], 8) << seed;
            ASSERT_LE(player.max_stats[s], 17) << seed;
            EXPECT_EQ(player.current_stats[s], player.max_stats[s]);
            EXPECT_EQ(player.effective_stats[s], player.max_stats[s]);
            // Taking 5 off a stat gives back what its dice showed: 3 for a stat of 8, 12 for one
            // of 17. The limits of 43 and 53 are on the sum over all stats, so a roll can pass
            // every single-stat check and still be too weak or too strong as a whole.
            dice_total += player.max_stats[s] - 5;
        }
        ASSERT_GE(dice_total, 43) << seed;
        ASSERT_LE(dice_total, 53) << seed;
    }
    EXPECT_EQ(player.level, 1);
}

TEST_F(CharacterCreation, RollCopiesTheRaceSkills) {
    player.race_index = 3; // Halfling
    rng_set_seed(5);
    roll_stats();
    // Expected values come from the table itself, so rebalancing a race does not break this test.
    // Disarming is missing from the list because it also depends on DEX; BodyFollowsRaceAndSex
    // looks at it after roll_body.
    const race_entry& r = race_table[3];
    EXPECT_EQ(player.search_skill, r.search);
    EXPECT_EQ(player.search_frequency, r.search_frequency);
    EXPECT_EQ(player.melee_skill, r.melee);
    EXPECT_EQ(player.missile_skill, r.missile);
    EXPECT_EQ(player.saving_throw, r.saving_throw);
    EXPECT_EQ(player.stealth_skill, r.stealth);
    EXPECT_EQ(player.hit_die, r.hit_die);
    EXPECT_EQ(player.experience_factor, r.experience_factor);
    EXPECT_EQ(player.infravision_range, r.infravision);
}

// A stat above 18 is stored as 18 plus its percentile, so 18/15 is 33 and 18/100 is 118, the
// ceiling; the floor is 3. Going up, 18 to 87 gains 6 to 20, 88 to 107 gains 3 to 8, and from 108
// the step is 1. Going down, 19 to 88 loses 6 to 20 but stops at 18, 89 to 108 loses 3 to 8, and
// other values lose 1. The bands differ by direction: 88 rises to 91..96 but falls to 68..82.
TEST_F(CharacterCreation, BirthStatStepsByBand) {
    struct step_case { uint8_t from; int amount; int least, most; };
    const step_case cases[] = {
        {17, 1, 18, 18},   {18, 1, 24, 38},   {87, 1, 93, 107},  {88, 1, 91, 96},
        {107, 1, 110, 115}, {108, 1, 109, 109}, {117, 1, 118, 118}, {118, 1, 118, 118},
        {33, -1, 18, 27},  // 18/15 never falls below 18 in one step
        {19, -1, 18, 18},  {88, -1, 68, 82},  {89, -1, 81, 86},  {108, -1, 100, 105},
        {109, -1, 108, 108}, {18, -1, 17, 17}, {4, -1, 3, 3},   {3, -1, 3, 3},
        {10, -3, 7, 7},    {3, 0, 3, 3},
    };
    // The least and most results over 300 seeds must equal the table's ends exactly, so a step
    // range that is too narrow fails just as one too wide does. The starting 1000 and 0 lie
    // outside what a stat can hold, so the first draw replaces both.
    for (auto c : cases) {
        int least = 1000, most = 0;
        for (int seed = 1; seed <= 300; seed++) {
            rng_set_seed(seed);
            // Put back for each seed, because the call changes the stat in place and the steps
            // would otherwise pile up.
            player.max_stats[STAT_INT] = c.from;
            change_stat_permanently(STAT_INT, c.amount);
            least = std::min<int>(least, player.max_stats[STAT_INT]);
            most = std::max<int>(most, player.max_stats[STAT_INT]);
        }
        EXPECT_EQ(least, c.least) << int(c.from) << " by " << c.amount;
        EXPECT_EQ(most, c.most) << int(c.from) << " by " << c.amount;
    }
}

TEST_F(CharacterCreation, HalfTrollStrengthOfSeventeenGoesIntoThePercentiles) {
    for (int seed = 1; seed <= 200; seed++) {
        rng_set_seed(seed);
        player.max_stats[STAT_STR] = 17;
        change_stat_permanently(STAT_STR, 1);
        ASSERT_EQ(player.max_stats[STAT_STR], 18);
        change_stat_permanently(STAT_STR, 1);
        int second = player.max_stats[STAT_STR];
        ASSERT_GE(second, 24); // 18/06
        ASSERT_LE(second, 38); // 18/20
        // An amount of 2 is two separate steps of 6 to 20, hence 12 to 40. Starting from at most
        // 38, the first step reaches at most 58, so the second is still in the same band, below
        // 88.
        change_stat_permanently(STAT_STR, 2);
        int gained = player.max_stats[STAT_STR] - second;
        ASSERT_GE(gained, 12);
        ASSERT_LE(gained, 40);
    }
}

TEST_F(CharacterCreation, BackgroundFollowsTheRaceChain) {
    for (int seed = 1; seed <= 50; seed++) {
        rng_set_seed(seed);
        player.race_index = 1; // Half-Elf: a parent line, then a Human's chain from chart 1
        generate_background();
        std::string first = player.background_lines[0];
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test. The parent line and the start of the Human chain must also share the first line of
        // text, which the search for "You are" after "Elf." relies on.
        ASSERT_TRUE(first.rfind("Your mother was a ", 0) == 0 || first.rfind("Your father was a ", 0) == 0)
            << first;
        EXPECT_NE(first.find("Elf.  You are ", 0), std::string::npos) << first;

        player.race_index = 0;
        // Runs on the same player without a reset, so the Half-Elf's text must be overwritten: a
        // leftover first line would still begin with "Your".
        generate_background();
        EXPECT_EQ(std::string(player.background_lines[0]).rfind("You are ", 0), 0u);
    }
}

TEST_F(CharacterCreation, SocialClassStaysWithinOneToOneHundred) {
    int lowest = 1000, highest = 0;
    for (int race = 0; race < RACE_COUNT; race++)
        for (int seed = 1; seed <= 300; seed++) {
            // Mixing the race into the seed keeps neighbouring races from all replaying the same
            // 300 sequences.
            rng_set_seed(seed * 7 + race);
            player.race_index = static_cast<uint8_t>(race);
            generate_background();
            lowest = std::min<int>(lowest, player.social_class);
            highest = std::max<int>(highest, player.social_class);
            // the text ends with its full stop, no trailing blank
            std::string text;
            for (auto& line : player.background_lines)
                if (line[0]) text = line;
            ASSERT_EQ(text.back(), '.');
        }
    // The lower end must actually be reached, which shows the clamp at work; the upper end is only
    // a limit, since no particular highest value is expected.
    EXPECT_EQ(lowest, 1); // a black sheep of a dwarven thief is clamped up
    EXPECT_LE(highest, 100);
}

TEST_F(CharacterCreation, BodyFollowsRaceAndSex) {
    player.race_index = 6; // Half-Orc: age 11 + 1..4, narrow spreads
    // Set by hand because roll_stats is not called here and roll_body reads the effective DEX for
    // the disarming skill.
    player.effective_stats[STAT_DEX] = 18;
    long male_weight = 0, female_weight = 0;
    for (int seed = 1; seed <= 200; seed++) {
        rng_set_seed(seed);
        player.is_male = 1;
        roll_body();
        ASSERT_GE(player.age_years, 12);
        ASSERT_LE(player.age_years, 15);
        male_weight += player.weight_pounds;
        player.is_male = 0;
        roll_body();
        female_weight += player.weight_pounds;
    }
    // Single weights vary, so the mean of 200 bodies is compared with the base weight for the sex,
    // with 3 pounds of leeway.
    EXPECT_NEAR(male_weight / 200.0, 150, 3);
    EXPECT_NEAR(female_weight / 200.0, 120, 3);
    // roll_body has run 400 times by now and the skill is still 1, so it has to be assigned afresh
    // each time, not added to.
    EXPECT_EQ(player.disarm_skill, -3 + 4); // race base plus the DEX 18 adjustment
}

TEST_F(CharacterCreation, StartingGoldFromSocialClassAndStats) {
    struct gold_case { uint8_t stat; uint8_t chr; int social; bool male; int least, most; };
    const gold_case cases[] = {
        // 525 + 6 * social - 5 * (STR..CON) + 5 * CHR + 1..25, +50 for a woman, at least 80
        {10, 10, 50, true, 626, 650},
        {10, 10, 50, false, 676, 700},
        {118, 3, 1, true, 80, 80}, // a strong character can start with the minimum
        {60, 3, 1, false, 80, 80},
        {10, 18, 100, true, 525 + 600 - 250 + 90 + 1, 525 + 600 - 250 + 90 + 25},
    };
    // First row worked through: 525 + 300 - 250 + 50 = 625, and the draw of 1 to 25 makes it 626
    // to 650. With stats of 60 the sum is far below zero even with a woman's 50, so every seed
    // ends at 80.
    for (auto c : cases) {
        int least = 100000, most = 0;
        for (int seed = 1; seed <= 300; seed++) {
            rng_set_seed(seed);
            // The first five stats are STR to CON, which lower the gold; CHR is set apart because
            // it raises it.
            for (int s = 0; s < 5; s++) player.max_stats[s] = c.stat;
            player.max_stats[STAT_CHR] = c.chr;
            player.social_class = static_cast<int16_t>(c.social);
            player.is_male = c.male;
            starting_gold();
            least = std::min<int>(least, player.gold);
            most = std::max<int>(most, player.gold);
        }
        EXPECT_EQ(least, c.least) << int(c.stat) << " " << c.male;
        EXPECT_EQ(most, c.most) << int(c.stat) << " " << c.male;
    }
}

TEST_F(CharacterCreation, WomansFiftyCountsBeforeTheMinimum) {
    // 525 + 6 - 5 * 115 + 5 * 18 = 46: a man of these stats is held at the minimum, a woman
    // gets her 50 on the raw sum and ends above it
    for (int s = 0; s < 5; s++) player.max_stats[s] = 23;
    player.max_stats[STAT_CHR] = 18;
    player.social_class = 1;
    // Draws the same number that starting_gold will get, then seeds again before each call. This
    // works only while rng_uniform(25) is the first draw starting_gold makes.
    rng_set_seed(3);
    int draw = rng_uniform(25);
    rng_set_seed(3);
    player.is_male = 1;
    starting_gold();
    EXPECT_EQ(player.gold, 80);
    rng_set_seed(3);
    player.is_male = 0;
    starting_gold();
    // The draw is at least 1, so she gets 97 or more. Adding the 50 after the minimum would give
    // 130 instead, whatever the draw.
    EXPECT_EQ(player.gold, 46 + draw + 50);
}

TEST_F(CharacterCreation, ClassMenuOffersOnlyTheRaceClassesInOrder) {
    player.race_index = 5; // Dwarf
    rng_set_seed(9);
    roll_stats();
    int bells = headless_bell_count;
    // Letters number the classes on offer to this race, not the whole class table: a Dwarf has
    // fewer than three, so 'c' rings the bell and the menu waits for another key, and 'b' takes
    // the second one offered.
    type_keys("cb");
    choose_class();
    EXPECT_EQ(headless_bell_count, bells + 1); // 'c' is no choice for a Dwarf
    EXPECT_EQ(player.class_index, CLASS_PRIEST);
    EXPECT_EQ(screen_row(5), "               Priest");
    EXPECT_EQ(screen_row(20), ""); // the menu is cleared after the choice
}

TEST_F(CharacterCreation, ClassAppliesHitPointsBonusesAndSkills) {
    for (int seed = 1; seed <= 60; seed++) {
        reset_game_state();
        rng_set_seed(seed);
        player.race_index = 7; // Half-Troll
        player.is_male = 1;
        roll_stats();
        roll_body();
        // Kept from before the class is chosen, since the Warrior's 70 and 25 are added on top of
        // what race and body gave.
        int16_t melee = player.melee_skill, disarm = player.disarm_skill;
        type_keys("a");
        choose_class(); // Warrior
        const int die = 12 + 9;
        ASSERT_EQ(player.hit_die, die);
        uint8_t con = player.effective_stats[STAT_CON];
        EXPECT_EQ(player.max_hit_points, die + hit_point_adjustment(con));
        EXPECT_EQ(player.current_hit_points, player.max_hit_points);
        // The per-level table holds bare die totals; the CON adjustment goes only into the maximum
        // above, so the first entry is exactly 21.
        EXPECT_EQ(player.level_hit_points[0], die);
        for (int l = 1; l < MAX_PLAYER_LEVEL; l++) {
            int gain = player.level_hit_points[l] - player.level_hit_points[l - 1];
            ASSERT_GE(gain, 1);
            ASSERT_LE(gain, die);
        }
        // Gains of 1 to 21 a level could total anything from 60 to 840 at the last level. The
        // accepted band is 340 to 540, so very poor and very lucky sequences must not survive.
        ASSERT_GE(player.level_hit_points[39], 15 * die + 25);
        ASSERT_LE(player.level_hit_points[39], 25 * die + 15);
        EXPECT_EQ(player.melee_skill, melee + 70);
        EXPECT_EQ(player.disarm_skill, disarm + 25);
        EXPECT_EQ(player.experience_factor, 120);
        // Read after choose_class, so the expected bonuses follow the stats as the class left
        // them.
        uint8_t str = player.effective_stats[STAT_STR], dex = player.effective_stats[STAT_DEX];
        EXPECT_EQ(player.to_damage_bonus, damage_adjustment(str));
        EXPECT_EQ(player.shown_to_hit, to_hit_adjustment(dex, str));
        EXPECT_EQ(player.shown_total_armour, armour_adjustment(dex));
        EXPECT_EQ(player.base_armour, 0);
    }
}

TEST_F(CharacterCreation, WholeDialogueByKeys) {
    // A login name unlike the typed one, so that the name check below fails if the prompt falls
    // back on it.
    setenv("USER", "tester", 1);
    rng_set_seed(42);
    // Dwarf, a wrong key, female, one reroll then accept, Priest, the name, any key
    type_keys("f?xf" "q \x1b" "b" "Thora\r" " ");
    run_character_creation();
    EXPECT_EQ(player.race_index, 5);
    EXPECT_EQ(player.is_male, 0);
    EXPECT_EQ(player.class_index, CLASS_PRIEST);
    EXPECT_STREQ(player.character_name, "Thora");
    EXPECT_EQ(player.level, 1);
    EXPECT_GE(player.gold, 80);
    // No key may be left over: a prompt that was skipped, or that took fewer keys than it should,
    // would show here.
    EXPECT_EQ(headless_keys_waiting(), 0);

    EXPECT_EQ(screen_row(2).substr(0, 20), " Name        : Thora");
    EXPECT_EQ(screen_row(3).substr(0, 20), " Race        : Dwarf");
    EXPECT_EQ(screen_row(4).substr(0, 21), " Sex         : Female");
    EXPECT_EQ(screen_row(5).substr(0, 21), " Class       : Priest");
    EXPECT_EQ(screen_row(2).substr(38, 15), "Age          : ") << screen_text();
    EXPECT_EQ(screen_row(15), "                         (Miscellaneous Abilities)");
    EXPECT_EQ(screen_row(9).substr(28, 13), "Level      : ");
    for (int r = 20; r < 24; r++) EXPECT_EQ(screen_row(r), "") << r;
}

TEST_F(CharacterCreation, MenusListTheirChoicesFifteenColumnsApart) {
    type_keys("xd");
    int bells = headless_bell_count;
    race_menu();
    EXPECT_EQ(headless_bell_count, bells + 1);
    EXPECT_EQ(player.race_index, 3);
    EXPECT_EQ(screen_row(20), "  Choose a race (? for Help):");
    // Entries start at columns 2, 17, 32, 47 and 62, so five fit in a row and the sixth race
    // begins the next one. The menu stays on screen after the choice, unlike the class menu.
    EXPECT_EQ(screen_row(21), "  a) Human       b) Half-Elf    c) Elf         d) Halfling    e) Gnome");
    EXPECT_EQ(screen_row(22), "  f) Dwarf       g) Half-Orc    h) Half-Troll");
    EXPECT_EQ(screen_row(3), "               Halfling");
    // A capital letter, to show that the sex prompt accepts either case.
    type_keys("M");
    choose_sex();
    EXPECT_EQ(player.is_male, 1);
    EXPECT_EQ(screen_row(21), "  m) Male       f) Female");
    // The race menu used this row for its last three entries; the shorter sex menu has to blank
    // it.
    EXPECT_EQ(screen_row(22), "");
    EXPECT_EQ(screen_row(4), "               Male");
}

TEST_F(CharacterCreation, QAtTheLastPromptEndsTheProgram) {
    rng_set_seed(1);
    // The string is split after the escape because a hex escape takes in every hex digit that
    // follows: joined, the 'a' for the class would become part of the character code. The keys are
    // Human, male, accept the roll, first class, the name Zed, then Q.
    type_keys("am\x1b" "aZed\rQ");
    EXPECT_EQ(expect_exit([] { run_character_creation(); }), 0);
}

} // namespace
