/*
 * Checks how the settings file VORDA.CNF is found and how its lines change the game. Tests of the
 * search write files into a temporary current directory or along a PATH of their own, call
 * read_configuration and look at the resulting names and the captured output. Tests of single
 * lines hand them straight to apply_configuration_line and look at the map symbols, key set,
 * keypad flags and file names. These settings are globals that keep their values from line to
 * line, so within a test the order of calls matters.
 */
#include "game/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/keyboard.h"
#include "console/player_options.h"
#include "data/item_kinds.h"
#include "dungeon/map_view.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

struct Configuration : game_test {
    temp_directory dir;
    // An empty PATH keeps a VORDA.CNF installed on the machine from being found. Tests that need a
    // search path put a scoped_env of their own inside this one.
    scoped_env path{"PATH", ""};
};

TEST_F(Configuration, NoFileAnywhere) {
    read_configuration();
    EXPECT_EQ(headless_stderr, "Vorda warning: Can't find configuration file `VORDA.CNF'\n");
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
    EXPECT_STREQ(configuration_state.default_save_name, "VORDA.SAV");
    EXPECT_EQ(headless_stdout, "");
}

TEST_F(Configuration, FileInTheCurrentDirectory) {
    // A comment, an empty line and a line of blanks: the file is found and announced, yet nothing
    // in it changes a default or gives a warning.
    write_file("VORDA.CNF", "# nothing but a comment\n\n   \n");
    // The notice is timed as a difference, so the tick count need not start at zero.
    const uint32_t before = headless_ticks;
    read_configuration();
    EXPECT_EQ(headless_stdout, "Reading configuration from VORDA.CNF\n");
    EXPECT_EQ(headless_stderr, "");
    EXPECT_EQ(headless_ticks - before, 1000u) << "a second to read the notice";
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
}

// A file found along PATH puts its directory in front of both default names. In the first case
// `first` exists but holds no file, so the search goes on to `second/games`. In the second the
// entry already ends in a slash and the prefix must not get another. In the last nothing is found
// and the names must be bare again, although the round before left them with a prefix.
TEST_F(Configuration, FileFoundAlongThePath) {
    std::filesystem::create_directories("first");
    std::filesystem::create_directories("second/games");
    write_file("second/games/VORDA.CNF", "");
    const std::string base = dir.path;
    struct path_case { std::string path; std::string prefix; };
    const path_case cases[] = {
        {base + "/first:" + base + "/second/games", base + "/second/games/"},
        {"::" + base + "/second/games/", base + "/second/games/"}, // empty entries are passed over
        {base + "/first", ""},
    };
    for (const auto& c : cases) {
        scoped_env p("PATH", c.path.c_str());
        // The notice is compared whole, so text from the round before has to go first.
        headless_stdout.clear();
        read_configuration();
        EXPECT_EQ(std::string(configuration_state.score_file_name), c.prefix + "scores") << c.path;
        EXPECT_EQ(std::string(configuration_state.default_save_name), c.prefix + "VORDA.SAV") << c.path;
        if (!c.prefix.empty()) {
            EXPECT_EQ(headless_stdout, "Reading configuration from " + c.prefix + "VORDA.CNF\n");
        }
    }
}

// The file does exist in the directory of 90 letters, but that directory and a file name together
// do not fit the name fields. The search then acts as if nothing were there: bare defaults and the
// usual warning, not a shortened path.
TEST_F(Configuration, DirectoryTooLongForTheFileNamesIsPassedOver) {
    const std::string deep = dir.path + "/" + std::string(90, 'd');
    std::filesystem::create_directories(deep);
    write_file(deep + "/VORDA.CNF", "");
    scoped_env p("PATH", deep.c_str());
    read_configuration();
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
    EXPECT_EQ(headless_stderr, "Vorda warning: Can't find configuration file `VORDA.CNF'\n");
}

TEST_F(Configuration, CurrentDirectoryComesFirst) {
    std::filesystem::create_directories("other");
    write_file("other/VORDA.CNF", "");
    write_file("VORDA.CNF", "");
    scoped_env p("PATH", (dir.path + "/other").c_str());
    read_configuration();
    // The file in `other` would have given the name a directory prefix; the bare name shows that
    // the current directory won.
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
}

// Keywords and key set names are matched in either case. Each expectation builds on the lines
// before it: the empty SAVE is checked against the name set by the earlier SAVE, and the unknown
// key set against the 1 left by `Rogue`.
TEST_F(Configuration, Keywords) {
    apply_configuration_line("graphics 177 250\n");
    EXPECT_EQ(map_view.wall_symbol, 177);
    EXPECT_EQ(map_view.floor_symbol, 250);
    // tchar is a plain char, and where that is signed 177 is held as -79. Without the cast the
    // comparison would fail on such platforms.
    EXPECT_EQ(static_cast<unsigned char>(item_kinds[KIND_SECRET_DOOR].tchar), 177) << "secret doors look like walls";
    // A semicolon ends the file name, so `mygame.sav;n` gives `mygame.sav`. With `;only` nothing
    // is left before the semicolon and the old name stays.
    apply_configuration_line("SAVE mygame.sav;n\n");
    EXPECT_STREQ(configuration_state.default_save_name, "mygame.sav");
    apply_configuration_line("SAVE ;only\n");
    EXPECT_STREQ(configuration_state.default_save_name, "mygame.sav") << "an empty name changes nothing";
    apply_configuration_line("Score /var/games/vorda.scores\n");
    EXPECT_STREQ(configuration_state.score_file_name, "/var/games/vorda.scores");
    apply_configuration_line("KEYBOARD vms\n");
    EXPECT_EQ(player_options.rogue_key_set, 0);
    apply_configuration_line("keyboard Rogue\n");
    EXPECT_EQ(player_options.rogue_key_set, 1);
    apply_configuration_line("KEYBOARD dvorak\n");
    EXPECT_EQ(player_options.rogue_key_set, 1) << "an unknown key set changes nothing";
    apply_configuration_line("IBMBIOS\n");
    apply_configuration_line("rawio\n");
    EXPECT_TRUE(keyboard_state.ibmbios_keypad);
    EXPECT_TRUE(keyboard_state.raw_input_setting);
    // Tabs separate words as spaces do, and the carriage return of a DOS line ending is not taken
    // as part of a value. 35 and 46 are the codes of `#` and `.`.
    apply_configuration_line("\tGRAPHICS\t35   46  \r\n");
    EXPECT_EQ(map_view.wall_symbol, '#');
    EXPECT_EQ(map_view.floor_symbol, '.');
    // Covers every line above, so the empty SAVE name and the unknown key set are passed over
    // without a warning too.
    EXPECT_EQ(headless_stderr, "");
}

TEST_F(Configuration, Warnings) {
    struct warning_case { const char* line; const char* warning; };
    // GRAPHICS gives the same warning for a missing value, for words that are no numbers and for
    // 300, which is out of range. An unknown line is quoted with its newline, which is why the
    // closing quote comes after the line break.
    const warning_case cases[] = {
        {"GRAPHICS 177\n", "GRAPHICS did not contain 2 values\n"},
        {"GRAPHICS\n", "GRAPHICS did not contain 2 values\n"},
        {"GRAPHICS a b\n", "GRAPHICS did not contain 2 values\n"},
        {"GRAPHICS 300 46\n", "GRAPHICS did not contain 2 values\n"},
        {"SAVE\n", "SAVE option requires a filename\n"},
        {"SCORE  \n", "SCORE option requires a filename\n"},
        {"KEYBOARD\n", "KEYBOARD option requires a value\n"},
        {"FOO 1\n", "Unknown configuration line: `FOO 1\n'\n"},
    };
    for (const auto& c : cases) {
        headless_stderr.clear();
        // Put back before each line so that a half-applied GRAPHICS shows: `GRAPHICS 177` must not
        // store 177 before it finds the second value missing.
        map_view.wall_symbol = '#';
        apply_configuration_line(c.line);
        EXPECT_EQ(headless_stderr, std::string("Vorda warning: ") + c.warning) << c.line;
        EXPECT_EQ(map_view.wall_symbol, '#') << c.line;
    }
}

// A name of 90 letters must leave the default as it was; a shortened one would send the save to a
// file the player did not name. Just the start of the warning is compared, rfind from position 0
// being a test for a prefix.
TEST_F(Configuration, OverlongWordIsRefusedNotCut) {
    const std::string line = "SAVE " + std::string(90, 's') + "\n";
    apply_configuration_line(line.c_str());
    EXPECT_STREQ(configuration_state.default_save_name, "VORDA.SAV");
    EXPECT_EQ(headless_stderr.rfind("Vorda warning: ", 0), 0u);
}

TEST_F(Configuration, CommentsAndBlankLinesAreSkipped) {
    // The last string has not even a newline, so an empty line must be accepted in that form as
    // well.
    for (const char* line : {"# GRAPHICS 1 2\n", "\n", "   \t \n", ""}) apply_configuration_line(line);
    EXPECT_EQ(headless_stderr, "");
    EXPECT_EQ(map_view.wall_symbol, '#');
}

TEST_F(Configuration, LaterLinesOverrideEarlierOnes) {
    // SCORE is given twice and the second one stands. KEYBOARD comes after the unknown FOO, so its
    // effect shows that the warning did not end the reading.
    write_file("VORDA.CNF", "SCORE first\nSAVE a.sav\nSCORE second\nFOO\nKEYBOARD VMS\n");
    read_configuration();
    EXPECT_STREQ(configuration_state.score_file_name, "second");
    EXPECT_STREQ(configuration_state.default_save_name, "a.sav");
    EXPECT_EQ(player_options.rogue_key_set, 0);
    EXPECT_EQ(headless_stderr, "Vorda warning: Unknown configuration line: `FOO\n'\n") << "reading goes on after a warning";
}

TEST_F(Configuration, ShippedFileParsesWithoutWarnings) {
    const std::filesystem::path shipped = std::filesystem::path(__FILE__).parent_path() / "../../lib/VORDA.CNF";
    // Stops the test here if the file is missing, since copy_file would otherwise throw. The copy
    // goes to the current directory, where the names get no prefix.
    ASSERT_TRUE(std::filesystem::exists(shipped));
    std::filesystem::copy_file(shipped, "VORDA.CNF");
    read_configuration();
    EXPECT_EQ(headless_stderr, "");
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
    EXPECT_STREQ(configuration_state.default_save_name, "VORDA.SAV");
    EXPECT_EQ(player_options.rogue_key_set, 1);
    EXPECT_EQ(map_view.wall_symbol, '#');
    EXPECT_EQ(map_view.floor_symbol, '.');
    EXPECT_TRUE(keyboard_state.ibmbios_keypad) << "the shipped file turns the keypad table on so arrow keys move";
}

} // namespace

namespace {

// A comment longer than the line buffer must not leave its tail to be read as a line.
TEST_F(Configuration, OverlongLineIsSkippedWhole) {
    // The comment is 614 characters long. Cut at 511, it would leave a tail of 90 x and ` SCORE
    // stolen`, which would be read as an unknown line and add a second warning; the exact
    // comparison of the output would catch that.
    const std::string comment = "#" + std::string(600, 'x') + " SCORE stolen\n";
    write_file("VORDA.CNF", comment + "SAVE mine.sav\n");
    read_configuration();
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
    EXPECT_STREQ(configuration_state.default_save_name, "mine.sav") << "the next line is read as usual";
    EXPECT_EQ(headless_stderr, "Vorda warning: Configuration line longer than 511 characters skipped\n");
}

TEST_F(Configuration, WarningsShowUnprintableBytesEscaped) {
    // Sent raw, these bytes would act on the terminal instead of being shown. Each comes out as a
    // backslash, x and two capital hex digits, while the newline that ends the line stays as it
    // is.
    apply_configuration_line("FOO \x1b[2J\x07\xff\n");
    EXPECT_EQ(headless_stderr, "Vorda warning: Unknown configuration line: `FOO \\x1B[2J\\x07\\xFF\n'\n");
}

TEST_F(Configuration, UnreadableFileSaysWhy) {
    write_file("VORDA.CNF", "SCORE elsewhere\n");
    std::filesystem::permissions("VORDA.CNF", std::filesystem::perms::none);
    // Opening the file in spite of its permissions means they do not bind this user. A directory
    // of the same name cannot be read by root either, which is why two reasons are accepted below.
    if (std::FILE* probe = std::fopen("VORDA.CNF", "r")) {
        std::fclose(probe); // running as root: permissions do not stop reading
        std::filesystem::remove("VORDA.CNF");
        std::filesystem::create_directory("VORDA.CNF");
    }
    read_configuration();
    EXPECT_EQ(headless_stderr.rfind("Vorda warning: Can't read configuration file `VORDA.CNF': ", 0), 0u)
        << headless_stderr;
    const bool reason_given = headless_stderr.find("Permission denied") != std::string::npos ||
                              headless_stderr.find("Is a directory") != std::string::npos;
    EXPECT_TRUE(reason_given) << headless_stderr;
    // The SCORE line in the file must have had no effect.
    EXPECT_STREQ(configuration_state.score_file_name, "scores");
}

} // namespace
