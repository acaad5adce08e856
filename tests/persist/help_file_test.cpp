// The help viewer: pages of 23 lines with the prompt on row 24, escape at any page, the screen
// brought back as it was, and the file's bytes made safe to draw.
#include "persist/help_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "persist/news_file.h"
#include "platform/headless.h"
#include "test_support.h"

namespace {

// Each key the viewer reads is answered from the list (escape once it runs out), and the screen
// it waited on is kept: one screen a page.
std::vector<std::string> screens_read;
std::string answers;
// Kept apart from the answers: pages_of replaces the keys but resets neither this index nor
// screens_read, so a test that calls it twice must clear both in between.
size_t next_answer;

// The screen is copied before the key is handed back, so it shows what stood there during the
// wait.
int answer_and_keep_screen() {
    screens_read.push_back(screen_text());
    return next_answer < answers.size() ? answers[next_answer++] : KEY_CODE_ESCAPE;
}

struct HelpFile : game_test {
    // The answers and screens are globals that outlive a test, so each one starts by emptying
    // them.
    void SetUp() override {
        game_test::SetUp();
        screens_read.clear();
        answers.clear();
        next_answer = 0;
        headless_key_source = answer_and_keep_screen;
    }
    // The pages the viewer showed, reading the file with these keys.
    std::vector<std::string> pages_of(const std::string& text, const std::string& keys) {
        write_file("test.hlp", text);
        answers = keys;
        show_help_file("test.hlp");
        // This is a copy of everything kept since the last clear, including screens from before
        // the help file was opened.
        return screens_read;
    }
    temp_directory dir;
};

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

// Rows count from 0 and the row must exist. For "ab\ncd\n" and row 1, the start moves to 3, the
// next line end is at 5, and the result is "cd".
std::string row_of(const std::string& screen, int row) {
    size_t start = 0;
    for (int r = 0; r < row; ++r) start = screen.find('\n', start) + 1;
    return screen.substr(start, screen.find('\n', start) - start);
}

TEST_F(HelpFile, TwentyFourLinesAreTwoPages) {
    const std::vector<std::string> pages = pages_of(numbered_lines(24), "  ");
    ASSERT_EQ(pages.size(), 2u);
    for (int row = 0; row < HELP_PAGE_LINES; ++row) EXPECT_EQ(row_of(pages[0], row), "line " + std::to_string(row + 1));
    EXPECT_EQ(row_of(pages[0], 23), std::string(23, ' ') + "[Press any key to continue.]");
    EXPECT_EQ(row_of(pages[1], 0), "line 24");
    // Rows left over from the full first page would show here, below the single line of the
    // second.
    for (int row = 1; row < HELP_PAGE_LINES; ++row) EXPECT_EQ(row_of(pages[1], row), "") << row;
    EXPECT_EQ(row_of(pages[1], 23), std::string(23, ' ') + "[Press any key to continue.]");
}

TEST_F(HelpFile, WholePagesEndWithoutABlankPage) {
    struct page_case { int lines; size_t pages; };
    // The counts sit around multiples of 23: 46 lines fill two pages exactly, and the 47th opens a
    // third.
    const page_case cases[] = {{1, 1}, {22, 1}, {23, 1}, {46, 2}, {47, 3}, {69, 3}};
    for (const auto& c : cases) {
        screens_read.clear();
        next_answer = 0;
        // Five spaces outnumber the three pages expected at most, so the end of the file stops the
        // paging and not the escape that follows the last answer.
        EXPECT_EQ(pages_of(numbered_lines(c.lines), std::string(5, ' ')).size(), c.pages) << c.lines << " lines";
    }
    screens_read.clear();
    EXPECT_EQ(pages_of("", "").size(), 0u) << "an empty file has no page";
}

TEST_F(HelpFile, EscapeOnTheFirstPageBringsTheScreenBackAsItWas) {
    put_buffer("The map as it was", 5, 10);
    put_buffer("@", 12, 40);
    const std::string before = screen_text();
    // With no answers the first key is already escape; 60 lines would otherwise take three pages
    // of 23, 23 and 14.
    const std::vector<std::string> pages = pages_of(numbered_lines(60), "");
    ASSERT_EQ(pages.size(), 1u) << "escape ends the paging";
    EXPECT_EQ(screen_text(), before);
    screens_read.clear();
    next_answer = 0;
    pages_of(numbered_lines(60), "   ");
    EXPECT_EQ(screens_read.size(), 3u);
    EXPECT_EQ(screen_text(), before) << "and after the last page too";
}

TEST_F(HelpFile, LinesAreShownWithoutTheirEndsAndWithoutControlBytes) {
    struct line_case { std::string in_file; std::string shown; };
    // A control byte turns into one space, so the text after it keeps its column, while 0xE9 is
    // kept as a printable byte. The 100-letter line is cut to 79. The "\x9b" literal is split from
    // "31m" because a hex escape would otherwise swallow the digits.
    const line_case cases[] = {
        {"plain\n", "plain"},
        {"dos line\r\n", "dos line"},
        {"tab\there\n", "tab here"},
        {"escape \x1b[2J and bell \a\n", "escape  [2J and bell"},
        {"c1 \x9b" "31m and delete \x7f.\n", "c1  31m and delete  ."},
        {"latin \xe9t\xe9\n", "latin \xe9t\xe9"},
        {std::string(100, 'w') + "\n", std::string(79, 'w')},
        {"last line without an end", "last line without an end"},
    };
    std::string text;
    for (const auto& c : cases) text += c.in_file;
    const std::vector<std::string> pages = pages_of(text, "");
    ASSERT_EQ(pages.size(), 1u);
    // The eight lines fit on one page, so line i of the file stands on row i.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(row_of(pages[0], static_cast<int>(i)), cases[i].shown) << i;
}

TEST_F(HelpFile, MissingFileIsReportedOnTheTopLineOnly) {
    put_buffer("The map as it was", 5, 10);
    show_help_file("nothing.hlp");
    EXPECT_EQ(screen_row(0), "Can not find help file \"nothing.hlp\".");
    EXPECT_EQ(screen_row(5), "          The map as it was");
    EXPECT_TRUE(screens_read.empty()) << "no key is waited for";
}

TEST_F(HelpFile, PendingMessageIsLetThroughFirst) {
    print_message("You feel tired.");
    answers = "";
    // The one space answers the -more-; the page itself then gets the escape.
    pages_of("one line\n", " ");
    ASSERT_EQ(screens_read.size(), 2u) << "the -more- of the message, then the page";
    EXPECT_EQ(row_of(screens_read[0], 0), "You feel tired.  -more-");
    EXPECT_EQ(row_of(screens_read[1], 0), "one line");
}

TEST_F(HelpFile, NewsIsShownWithoutControlBytesToo) {
    write_file(NEWS_FILE_NAME, "Welcome\r\n\x1b[31mred\x1b[0m\n");
    show_news();
    ASSERT_EQ(screens_read.size(), 1u);
    EXPECT_EQ(row_of(screens_read[0], 0), "Welcome");
    EXPECT_EQ(row_of(screens_read[0], 1), " [31mred [0m");
}

} // namespace
