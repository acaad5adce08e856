// The status area: every field at its row and column, and the words of the status line.
#include <gtest/gtest.h>

#include <string>

#include "console/command_state.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "player/character_state.h"
#include "player/status_display.h"
#include "test_support.h"

namespace {

// Sets fields of the global player record and its neighbours, calls the drawing functions, and
// reads the screen back as text. SetUp gives each test the same Half-Elf Ranger, so a test changes
// just the fields it is about. Whole rows are compared through screen_row, whose text ends at the
// last non-blank cell; status_cells cuts out fixed columns where the blanks matter too. The
// table-driven tests draw case after case on one screen, so the state and mode tables fill or
// clear their cells before each draw.
struct StatusDisplay : game_test {
    void SetUp() override {
        game_test::SetUp();
        player.race_index = 1;  // Half-Elf
        player.class_index = 4; // Ranger
        player.level = 3;
        player.is_male = 1;
        // Above 18 a stat is shown as 18 and the excess in hundredths: 19 reads 18/01, 68 reads
        // 18/50 and 118 reads 18/100.
        const uint8_t stats[6] = {17, 18, 19, 68, 117, 118};
        for (int s = 0; s < 6; s++) player.effective_stats[s] = stats[s];
        player.experience = 123;
        player.current_mana = 4;
        player.max_hit_points = 25;
        player.current_hit_points = -2;
        player.shown_total_armour = 7;
        // Seven digits, one more than the six-cell number fields hold, so the figure runs from
        // column 6 through column 12.
        player.gold = 1234567;
    }
    // The cells of row 23 from column for width, blanks kept.
    static std::string status_cells(int column, int width) {
        std::string row = screen_row(23);
        // Without the padding, substr would throw when column lies past the end of a short row.
        row.resize(80, ' ');
        return row.substr(column, width);
    }
};

TEST_F(StatusDisplay, WholeAreaAtItsRowsAndColumns) {
    show_status_area();
    EXPECT_EQ(screen_row(2), "Half-Elf");
    EXPECT_EQ(screen_row(3), "Ranger");
    EXPECT_EQ(screen_row(4), "Runner (3rd)");
    EXPECT_EQ(screen_row(6), "STR :     17");
    EXPECT_EQ(screen_row(7), "INT :     18");
    EXPECT_EQ(screen_row(8), "WIS :  18/01");
    EXPECT_EQ(screen_row(9), "DEX :  18/50");
    EXPECT_EQ(screen_row(10), "CON :  18/99");
    EXPECT_EQ(screen_row(11), "CHR : 18/100");
    EXPECT_EQ(screen_row(13), "LEV :      3");
    EXPECT_EQ(screen_row(14), "EXP :    123");
    EXPECT_EQ(screen_row(15), "MANA:      4");
    EXPECT_EQ(screen_row(16), "MHP :     25");
    EXPECT_EQ(screen_row(17), "CHP :     -2");
    EXPECT_EQ(screen_row(19), "AC  :      7");
    EXPECT_EQ(screen_row(20), "GOLD: 1234567");
    EXPECT_EQ(screen_row(22), "");
    EXPECT_EQ(screen_row(23), ""); // nothing to report on the status line
}

TEST_F(StatusDisplay, SingleFieldUpdatesPrintTheNumberAtColumnSix) {
    show_status_area();
    player.level = 12;
    // The old 1234567 reached column 12 but the 5 lands in column 11, so show_gold must also blank
    // column 12 or the row would end in 57.
    player.gold = 5;
    show_level();
    show_gold();
    EXPECT_EQ(screen_row(13), "LEV :     12");
    EXPECT_EQ(screen_row(20), "GOLD:      5");
    // a shorter title blanks what the longer one left
    player.class_index = 0;
    player.level = 1;
    show_title();
    EXPECT_EQ(screen_row(4), "Rookie");
}

TEST_F(StatusDisplay, FieldsLeftOfTheMapNeverTouchItsFirstColumn) {
    // The marks stand in column 13; a field that writes or blanks one cell too many wipes them
    // out.
    for (int row : {4, 20}) put_buffer("#", row, 13);
    player.level = 4; // "Strider (1st)", all thirteen columns
    show_title();
    show_gold();      // seven figures
    EXPECT_EQ(screen_row(4), "Strider (1st)#");
    EXPECT_EQ(screen_row(20).substr(6), "1234567#");
}

TEST_F(StatusDisplay, ConditionWordsOnTheStatusLine) {
    // Weak and hungry are both set, and the row has room for one word: Weak wins.
    player.status_flags = STATUS_WEAK | STATUS_HUNGRY | STATUS_BLIND | STATUS_CONFUSED | STATUS_AFRAID |
                          STATUS_POISONED;
    player.learnable_spells = 2;
    dungeon.level = 7;
    show_status_area();
    // Depth needs its own call, since the whole-area draw leaves it out. Each level counts fifty
    // feet, so level 7 reads 350 feet.
    show_depth();
    EXPECT_EQ(screen_row(23), "Weak   Blind Confused Afraid Poisoned                      Study 350 feet");
    player.status_flags = STATUS_HUNGRY;
    player.learnable_spells = 0;
    // Each call must also blank its word once the condition is gone, because the row still holds
    // the text drawn above.
    show_hunger();
    show_blindness();
    show_confusion();
    show_fear();
    show_poison();
    show_study();
    dungeon.level = 0;
    show_depth();
    EXPECT_EQ(screen_row(23), "Hungry                                                           Town level");
}

TEST_F(StatusDisplay, StateFieldByPriority) {
    struct state_case { int16_t paralysis; uint32_t flags; int16_t rest; int repeat; bool counts; const char* text; };
    // Paralysis above 1 comes first, then resting, then a repeat count, then plain searching. A
    // paralysis of 1 shows nothing, a rest of -1 shows a star, and a repeat while searching reads
    // Search instead of Repeat. With counts switched off the word stays and the number goes.
    const state_case cases[] = {
        {2, STATUS_RESTING, 5, 0, true, "Paralysed "},
        {1, 0, 0, 0, true, "          "},
        {0, STATUS_RESTING, -1, 0, true, "Rest *    "},
        {0, STATUS_RESTING, 15, 0, true, "Rest 15   "},
        {0, STATUS_RESTING, 15, 0, false, "Rest      "},
        {0, 0, 0, 7, true, "Repeat 7  "},
        {0, 0, 0, 7, false, "Repeat    "},
        {0, STATUS_SEARCHING, 0, 12, true, "Search 12 "},
        {0, STATUS_SEARCHING, 0, 0, true, "Searching "},
        {0, 0, 0, 0, true, "          "},
    };
    for (auto c : cases) {
        // Any of the ten cells that show_state fails to write keeps its X and fails the
        // comparison.
        put_buffer("XXXXXXXXXX", 23, 38);
        player.paralysis_turns = c.paralysis;
        // The repeat bit is set before every case, so finding it clear afterwards proves that
        // show_state dropped it. It must remain for the repeats of 7 and 12, whether or not the
        // number is shown.
        player.status_flags = c.flags | STATUS_SHOWING_REPEAT;
        player.rest_turns = c.rest;
        command_state.repeat_count = c.repeat;
        player_options.display_rest_repeat_counts = c.counts;
        show_state();
        EXPECT_EQ(status_cells(38, 10), c.text) << c.text;
        EXPECT_EQ((player.status_flags & STATUS_SHOWING_REPEAT) != 0, c.repeat > 0 && c.paralysis <= 1 &&
                                                                         !(c.flags & STATUS_RESTING))
            << c.text;
    }
}

TEST_F(StatusDisplay, SpeedWordLeavesOutTheSearchSlowness) {
    struct speed_case { int16_t speed; bool searching; const char* text; };
    // Positive speeds are slow, negative ones fast, and beyond 1 either way adds Very. Searching
    // takes one off first: 2 while searching counts as 1, Slow, and 0 counts as -1, Fast.
    const speed_case cases[] = {
        {0, false, "         "}, {1, false, "Slow     "}, {2, false, "Very Slow"}, {5, false, "Very Slow"},
        {-1, false, "Fast     "}, {-3, false, "Very Fast"}, {1, true, "         "}, {2, true, "Slow     "},
        {0, true, "Fast     "},
    };
    for (auto c : cases) {
        player.speed_class = c.speed;
        player.status_flags = c.searching ? uint32_t{STATUS_SEARCHING} : 0u;
        show_speed();
        EXPECT_EQ(status_cells(49, 9), c.text) << c.speed << " " << c.searching;
    }
}

TEST_F(StatusDisplay, WholeAreaShowsSpeedAndStateOnlyWhenTheyMatter) {
    player.status_flags = STATUS_SEARCHING;
    player.speed_class = 1; // the searching slowness alone
    show_status_area();
    EXPECT_EQ(status_cells(38, 20), "Searching           ");
    // Wiping the row leaves the second comparison with nothing but what the second draw writes.
    clear_line_from(23, 0);
    player.status_flags = 0;
    player.speed_class = 1;
    show_status_area();
    // Eleven blanks are the ten state cells and the gap at column 48; the speed word starts at
    // column 49.
    EXPECT_EQ(status_cells(38, 20), "           Slow     ");
}

TEST_F(StatusDisplay, ModeFieldByPriority) {
    struct mode_case { int wizard; uint16_t barred; uint16_t won; const char* text; };
    // Current wizard mode outranks everything. In score_barred the 2 bit beats the 1 bit, so 3
    // still reads Was wizard, and a barred score hides the win.
    const mode_case cases[] = {
        {1, 2, 1, "Is wizard"}, {0, 2, 0, "Was wizard"}, {0, 3, 0, "Was wizard"},
        {0, 1, 1, "Resurrected"}, {0, 4, 0, "Duplicate"}, {0, 0, 1, "*Winner*"}, {0, 0, 0, ""},
    };
    for (auto c : cases) {
        clear_line_from(22, 0);
        character.wizard_mode = c.wizard;
        character.score_barred = c.barred;
        character.game_won = c.won;
        show_mode();
        EXPECT_EQ(screen_row(22), c.text);
    }
}

TEST_F(StatusDisplay, WholeAreaClearsTheStudyRedrawRequest) {
    player.status_flags = STATUS_REDRAW_STUDY;
    show_status_area();
    // The whole-area draw includes the study word, so a pending request for it is already met.
    EXPECT_FALSE(player.status_flags & STATUS_REDRAW_STUDY);
}

TEST_F(StatusDisplay, TitlesBeyondTheLevelTable) {
    struct title_case { uint16_t level; uint8_t male; const char* title; };
    // Levels 0 and 41 fall outside the class's titles and get fixed words; at 41 the word depends
    // on is_male.
    const title_case cases[] = {{0, 1, "Babe in arms"}, {1, 1, "Runner (1st)"}, {40, 0, "Ranger Lord"},
                                {41, 1, "**KING**"}, {41, 0, "**QUEEN**"}};
    for (auto c : cases) {
        player.level = c.level;
        player.is_male = c.male;
        EXPECT_STREQ(level_title(), c.title);
    }
}

} // namespace
