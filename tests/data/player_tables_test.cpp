// Invariants of the race, class, experience, title and background tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/background_chart.h"
#include "data/class_table.h"
#include "data/experience_table.h"
#include "data/race_table.h"
#include "dungeon/player_record.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "player/character_creation.h"

namespace {

bool race_allows(int race, int cls) { return (race_table[race].allowed_classes >> cls) & 1; }

TEST(RaceTable, AllowedClassesFollowTheRaces) {
    struct allowed_case { int race; uint8_t classes; };
    // Warrior 0, Mage 1, Priest 2, Rogue 3, Ranger 4, Paladin 5
    const allowed_case cases[] = {
        {0, 0x3F}, {1, 0x3F},
        {2, 0x1F},            // an Elf is anything but a Paladin
        {3, 0x0B},            // a Halfling a Warrior, Mage or Rogue
        {4, 0x0F},
        {5, 0x05}, {7, 0x05}, // a Dwarf or Half-Troll only a Warrior or Priest
        {6, 0x0D},
    };
    for (auto c : cases) EXPECT_EQ(race_table[c.race].allowed_classes, c.classes) << race_table[c.race].name;
    for (int r = 0; r < RACE_COUNT; r++) EXPECT_TRUE(race_allows(r, CLASS_WARRIOR)) << race_table[r].name;
}

TEST(RaceTable, ExperienceFactorsFitTheirByte) {
    int lowest = 1000, highest = 0;
    for (const race_entry& r : race_table)
        for (const class_entry& c : class_table) {
            int factor = r.experience_factor + c.experience_factor;
            lowest = std::min(lowest, factor);
            highest = std::max(highest, factor);
        }
    EXPECT_EQ(lowest, 100);  // Human Warrior or Rogue
    EXPECT_EQ(highest, 165); // Gnome with the Ranger's factor
}

TEST(RaceTable, StatAdjustmentsOfTheRacesBalanceAgainstHumans) {
    EXPECT_STREQ(race_table[0].name, "Human");
    for (int s = 0; s < 6; s++) EXPECT_EQ(race_table[0].stat_adjustments[s], 0);
    // the hit die of every race plus its class's always leaves a die of at least 6
    for (const race_entry& r : race_table)
        for (const class_entry& c : class_table) EXPECT_GE(r.hit_die + c.hit_die, 6);
}

TEST(ClassTable, RealmsAndFirstSpellLevels) {
    EXPECT_EQ(class_table[CLASS_WARRIOR].realm, REALM_NONE);
    EXPECT_EQ(class_table[CLASS_MAGE].realm, REALM_MAGIC);
    EXPECT_EQ(class_table[CLASS_PRIEST].realm, REALM_PRAYER);
    EXPECT_EQ(class_table[CLASS_ROGUE].realm, REALM_MAGIC);
    EXPECT_EQ(class_table[CLASS_RANGER].realm, REALM_MAGIC);
    EXPECT_EQ(class_table[CLASS_PALADIN].realm, REALM_PRAYER);
    for (const class_entry& c : class_table) EXPECT_EQ(c.realm == REALM_NONE, c.first_spell_level == 0) << c.name;
}

TEST(ExperienceTable, RisesAndEndsAtTenMillion) {
    for (int i = 1; i < 40; i++) EXPECT_GT(experience_table[i], experience_table[i - 1]) << i;
    EXPECT_EQ(experience_table[0], 10u);
    EXPECT_EQ(experience_table[39], 10000000u);
}

TEST(LevelTitles, EveryLevelOfEveryClassHasAShortTitle) {
    for (int c = 0; c < CLASS_COUNT; c++)
        for (int l = 0; l < 40; l++) {
            ASSERT_NE(level_titles[c][l], nullptr);
            // the title shares the thirteen columns left of the map with nothing else
            EXPECT_LE(std::strlen(level_titles[c][l]), 13u) << c << " " << l;
        }
    EXPECT_STREQ(level_titles[CLASS_WARRIOR][0], "Rookie");
    EXPECT_STREQ(level_titles[CLASS_PALADIN][39], "High Lord");
}

TEST(BackgroundChart, ChartsAreSortedAndEachEndsOnOneHundred) {
    for (int i = 0; i < BACKGROUND_ROW_COUNT; i++) {
        const background_row& row = background_chart[i];
        EXPECT_GE(row.highest_roll, 1);
        EXPECT_LE(row.highest_roll, 100);
        bool last_of_chart = i + 1 == BACKGROUND_ROW_COUNT || background_chart[i + 1].chart != row.chart;
        if (last_of_chart) {
            EXPECT_EQ(row.highest_roll, 100) << "chart " << int(row.chart);
        } else {
            EXPECT_LT(row.highest_roll, background_chart[i + 1].highest_roll) << "row " << i;
        }
        if (i > 0) {
            EXPECT_LE(background_chart[i - 1].chart, row.chart) << "row " << i;
        }
    }
}

int first_row(int chart) {
    for (int i = 0; i < BACKGROUND_ROW_COUNT; i++)
        if (background_chart[i].chart == chart) return i;
    return -1;
}

// Walks every path a race's background can take, wraps each text and checks that it fits
// the four lines whole, word for word.
struct path_walker {
    char text[400];
    long paths = 0;
    int race = 0;

    void walk(int chart, size_t length) {
        if (chart == 0) {
            check(length);
            return;
        }
        int row = first_row(chart);
        ASSERT_GE(row, 0) << "missing chart " << chart;
        for (; row < BACKGROUND_ROW_COUNT && background_chart[row].chart == chart; row++) {
            const background_row& r = background_chart[row];
            // a chart never leads back to itself or to a chain that never ends: the next
            // chart is higher, or one of the shared family charts 1..3 that end in 50 and up
            ASSERT_TRUE(r.next_chart == 0 || r.next_chart > chart || r.next_chart <= 3) << chart;
            size_t n = std::strlen(r.phrase);
            std::memcpy(text + length, r.phrase, n + 1);
            walk(r.next_chart, length + n);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }

    static std::string words(const std::string& s) {
        std::string out;
        bool gap = true;
        for (char c : s) {
            if (c == ' ') {
                gap = true;
                continue;
            }
            if (gap && !out.empty()) out += ' ';
            gap = false;
            out += c;
        }
        return out;
    }

    void check(size_t length) {
        paths++;
        text[length] = 0;
        ASSERT_TRUE(wrap_background(text)) << text;
        std::string joined;
        for (int i = 0; i < BACKGROUND_LINE_COUNT; i++) {
            ASSERT_LE(std::strlen(player.background_lines[i]), 59u);
            joined += player.background_lines[i];
            joined += ' ';
        }
        ASSERT_EQ(words(joined), words(text));
    }
};

TEST(BackgroundChart, EveryChainEndsAndFitsFourLines) {
    reset_game_state();
    for (int race = 0; race < RACE_COUNT; race++) {
        path_walker walker;
        walker.race = race;
        walker.walk(3 * race + 1, 0);
        ASSERT_FALSE(::testing::Test::HasFatalFailure()) << race_table[race].name;
        EXPECT_GT(walker.paths, 0) << race_table[race].name;
    }
}

} // namespace
