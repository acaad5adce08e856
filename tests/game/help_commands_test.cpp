// The help files and the game agree: each command help lists every key of its key set that
// carries out a command, and no other; the wizard's helps list the wizard's keys. "?", "v"
// and the wizard's help key show the file of the key set in use, and "?" in the menus of
// character creation the welcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/player_options.h"
#include "data/original_keys.h"
#include "data/wizard_keys.h"
#include "dungeon/player_record.h"
#include "game/command_dispatch.h"
#include "game/key_translation.h"
#include "persist/help_file.h"
#include "platform/headless.h"
#include "player/character_creation.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

std::vector<std::string> lines_of(const std::string& name) {
    std::ifstream in(std::string(VORDA_LIB_DIR) + "/" + name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string key_name(int key) {
    if (key < 32) return std::string("^") + static_cast<char>('@' + key);
    return std::string(1, static_cast<char>(key));
}

// The keys a help file lists: the first nine columns of each line of a block that a line
// "Key      Command" heads and an empty line or the end of the page ends, "^" and a capital
// being a control key. A line whose key columns are blank goes on with the line above.
std::set<int> listed_keys(const std::string& name, std::string& problem) {
    std::set<int> keys;
    bool in_block = false;
    const std::vector<std::string> lines = lines_of(name);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i % HELP_PAGE_LINES == 0) in_block = false;
        if (line.rfind("Key      Command", 0) == 0) {
            in_block = true;
            continue;
        }
        if (line.empty()) in_block = false;
        if (!in_block) continue;
        std::istringstream words(line.substr(0, 9));
        for (std::string word; words >> word;) {
            int key = word.size() == 1 ? static_cast<unsigned char>(word[0])
                      : word.size() == 2 && word[0] == '^' && is_upper_key(word[1]) ? control_key(word[1])
                                                                                    : -1;
            if (key < 0) problem += name + ": \"" + word + "\" names no key\n";
            else if (!keys.insert(key).second) problem += name + ": " + word + " is listed twice\n";
        }
    }
    return keys;
}

// What differs between the keys a file lists and the keys the game has, in words.
std::string disagreement(const std::string& name, const std::set<int>& game_keys) {
    std::string problem;
    const std::set<int> listed = listed_keys(name, problem);
    for (int key : game_keys)
        if (!listed.count(key)) problem += name + " lists no " + key_name(key) + ", which the game carries out\n";
    for (int key : listed)
        if (!game_keys.count(key)) problem += name + " lists " + key_name(key) + ", which is no command of the game\n";
    return problem;
}

// The original keys that carry out a command: "." and "T" run and tunnel after a direction,
// every other key is the rogue-like key it stands for.
std::set<int> original_command_keys() {
    std::set<int> keys = {'.', 'T'};
    for (const auto& row : original_keys)
        if (key_has_command(row.rogue_like)) keys.insert(row.original);
    return keys;
}

TEST(HelpFiles, CommandHelpListsEveryCommandOfItsKeySet) {
    std::set<int> rogue_like;
    for (int key = 0; key < 256; ++key)
        if (key_has_command(key)) rogue_like.insert(key);
    EXPECT_EQ(disagreement(ROGUE_COMMANDS_HELP_FILE, rogue_like), "");
    EXPECT_EQ(disagreement(ORIGINAL_COMMANDS_HELP_FILE, original_command_keys()), "");
}

TEST(HelpFiles, WizardHelpListsTheWizardsKeys) {
    std::set<int> rogue_like, original;
    for (const auto& row : wizard_keys) {
        rogue_like.insert(row.rogue_like);
        original.insert(row.original);
    }
    EXPECT_EQ(disagreement(ROGUE_WIZARD_HELP_FILE, rogue_like), "");
    EXPECT_EQ(disagreement(ORIGINAL_WIZARD_HELP_FILE, original), "");
    // and the dispatcher and the translation have the same list
    for (int key = 0; key < 256; ++key)
        EXPECT_EQ(is_wizard_command(key), rogue_like.count(key) == 1) << key_name(key);
    for (const auto& row : wizard_keys)
        EXPECT_EQ(translate_original_key(row.original), row.rogue_like) << row.command;
}

TEST(HelpFiles, EveryLineFitsTheScreenAsItIs) {
    for (const char* name : HELP_FILE_NAMES) {
        const std::vector<std::string> lines = lines_of(name);
        EXPECT_FALSE(lines.empty()) << name;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            EXPECT_LE(line.size(), 79u) << name << " line " << i + 1;
            EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return c < 32 || c == 127; }))
                << name << " line " << i + 1 << " holds a control byte";
        }
    }
}

// The top line of each page the viewer shows, read as the keys are.
std::vector<std::string> page_tops;
int space_and_keep_top() {
    page_tops.push_back(screen_row(0));
    return ' ';
}

struct HelpCommands : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"#####", "#.@.#", "#####"});
        page_tops.clear();
        headless_key_source = space_and_keep_top;
        std::filesystem::copy(VORDA_LIB_DIR, dir.path, std::filesystem::copy_options::recursive);
    }
    temp_directory dir;
};

TEST_F(HelpCommands, EachKeySetShowsItsOwnHelp) {
    struct help_case { int rogue; int key; bool wizard; const char* file; };
    const help_case cases[] = {
        {1, '?', false, ROGUE_COMMANDS_HELP_FILE},
        {0, '?', false, ORIGINAL_COMMANDS_HELP_FILE},
        {0, 'h', false, ORIGINAL_COMMANDS_HELP_FILE},
        {1, 'v', false, VERSION_HELP_FILE},
        {0, 'v', false, VERSION_HELP_FILE},
        {1, '\\', true, ROGUE_WIZARD_HELP_FILE},
        {0, control_key('H'), true, ORIGINAL_WIZARD_HELP_FILE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " by " + key_name(c.key));
        page_tops.clear();
        player_options.rogue_key_set = c.rogue;
        character.wizard_mode = c.wizard;
        command_state.no_time_taken = 0;
        const std::string before = screen_text();
        headless_push_key(c.key);
        dispatch_command(read_command());
        const std::vector<std::string> file = lines_of(c.file);
        const size_t pages = (file.size() + HELP_PAGE_LINES - 1) / HELP_PAGE_LINES;
        ASSERT_EQ(page_tops.size(), pages);
        for (size_t page = 0; page < pages; ++page) EXPECT_EQ(page_tops[page], file[page * HELP_PAGE_LINES]);
        EXPECT_EQ(command_state.no_time_taken, 1);
        EXPECT_EQ(screen_text(), before);
    }
}

TEST_F(HelpCommands, WizardHelpIsNoCommandOutsideWizardMode) {
    headless_push_key('\\');
    dispatch_command(read_command());
    EXPECT_TRUE(page_tops.empty());
    EXPECT_EQ(screen_row(0), "Type '?' for help.");
}

TEST_F(HelpCommands, CreationMenusShowTheWelcome) {
    headless_key_source = nullptr;
    headless_record_history(true);
    type_keys("? ? c"); // help, a page, help, a page, then the Elf
    race_menu();
    EXPECT_TRUE(headless_text_was_shown(lines_of(WELCOME_HELP_FILE)[0]));
    EXPECT_EQ(player.race_index, 2);
    EXPECT_EQ(screen_row(20), "  Choose a race (? for Help):") << "the menu is back as it was";
}

} // namespace
