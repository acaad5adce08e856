// The identify-symbol command: the text of every symbol, and the recall of the remembered
// kinds a monster symbol may be.
#include "persist/identify_symbol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "data/symbol_descriptions.h"
#include "dungeon/player_record.h"
#include "monsters/monster_memory.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "test_support.h"

namespace {

struct IdentifySymbol : game_test {
    void SetUp() override {
        game_test::SetUp();
        std::strcpy(player.character_name, "Mira");
        headless_record_history(true);
    }
    // The kinds drawn with the symbol, the deepest first.
    static int kinds_drawn_with(char symbol) {
        int count = 0;
        for (const auto& kind : monster_kinds) count += kind.symbol == symbol;
        return count;
    }
};

TEST_F(IdentifySymbol, EverySymbolIsTold) {
    // every key from the space to the tilde, through the command as the player asks
    for (int key = FIRST_SYMBOL_KEY; key <= LAST_SYMBOL_KEY; ++key) {
        SCOPED_TRACE(std::string("key ") + static_cast<char>(key));
        std::memset(monster_memory, 0, sizeof monster_memory); // nothing to recall: no question
        type_key(key);
        identify_symbol();
        char expected[64];
        symbol_description(key, expected, sizeof expected);
        EXPECT_EQ(screen_row(0), expected);
        const std::string text = expected;
        if (text != "Not Used.") {
            EXPECT_EQ(text.substr(0, 4), std::string(1, static_cast<char>(key)) + " - ");
        }
        EXPECT_EQ(headless_keys_waiting(), 0);
    }
    struct text_case { int key; const char* text; };
    const text_case cases[] = {
        {' ', "  - An open pit."},        {'"', "\" - An amulet, periapt, or necklace."},
        {'%', "% - Not used."},           {'-', "- - A wand"},
        {'@', "@ - Mira"},                {'\\', "\\ - A hafted weapon."},
        {'|', "| - A sword or dagger."},  {'6', "6 - Entrance to Magic-Users store."},
        {'0', "Not Used."},               {'`', "Not Used."},
        {'x', "Not Used."},               {'~', "~ - Miscellaneous item."},
        {control_key('A'), "Not Used."}, {200, "Not Used."},
    };
    for (const auto& c : cases) {
        char text[64];
        symbol_description(c.key, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.key;
    }
    player_options.highlight_mineral_seams = true;
    char seam[64];
    symbol_description('%', seam, sizeof seam);
    EXPECT_STREQ(seam, "% - A magma or quartz vein.");
}

TEST_F(IdentifySymbol, EscapeAsksNothingMore) {
    type_key(KEY_CODE_ESCAPE);
    identify_symbol();
    EXPECT_EQ(screen_row(0), "");
    EXPECT_FALSE(headless_text_was_shown("You recall"));
}

TEST_F(IdentifySymbol, RememberedKindsAreOfferedForRecall) {
    int kobold = -1;
    for (int k = 0; k < MONSTER_KIND_COUNT && kobold < 0; ++k)
        if (monster_kinds[k].symbol == 'k') kobold = k;
    ASSERT_GE(kobold, 0);
    monster_memory[kobold].kill_count = 3;

    type_keys("kn"); // no recall wanted
    identify_symbol();
    EXPECT_TRUE(headless_text_was_shown("k - Kobold.                             You recall those details? [y/n]"));
    EXPECT_EQ(headless_keys_waiting(), 0);

    put_buffer("The map", 10, 10);
    const std::string before = screen_text();
    type_keys("ky "); // the one remembered kind's recall, closed with a space
    identify_symbol();
    EXPECT_TRUE(headless_text_was_shown(std::string(monster_kinds[kobold].name)));
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(screen_row(10), "          The map") << "the screen comes back";
    EXPECT_EQ(screen_row(0), "k - Kobold.");
}

TEST_F(IdentifySymbol, WizardIsOfferedEveryKindOfTheSymbol) {
    character.wizard_mode = 1;
    const int kinds = kinds_drawn_with('p');
    ASSERT_GT(kinds, 1);
    // yes, then one space for each recall: every kind is shown in turn
    type_keys("py" + std::string(static_cast<size_t>(kinds), ' '));
    identify_symbol();
    EXPECT_EQ(headless_keys_waiting(), 0);
    // escape at a recall ends them all
    type_keys("py");
    type_key(KEY_CODE_ESCAPE);
    type_key('!');
    identify_symbol();
    EXPECT_EQ(headless_keys_waiting(), 1);
}

} // namespace
