// Wizard mode asked for and left with ^W, and the wizard's commands for the character and the
// level as the keys reach them: cures, a jump to a level, the character editor with its bounds,
// items, light, experience and a summoned monster, and the effects they call.
#include "game/wizard_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "data/wizard_keys.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "equipment_support.h"
#include "game/command_dispatch.h"
#include "game/wizard_mode.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "monsters/monster_checks.h"
#include "platform/headless.h"
#include "player/experience.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "test_support.h"

namespace {

// A string rather than a char, so it can stand in the answer tables as a const char* and be
// appended to the typed keys.
constexpr char ESC[] = "\x1b";

// Play in a one-row room with the player at the @. Wizard mode is never set here, so a test that
// needs it has to go through ^W itself.
struct WizardMode : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"#######", "#..@..#", "#######"});
        // With no message waiting, the first key a test types is read as a command and not used up
        // by a -more-.
        screen_output_state.message_pending = 0;
    }
};

TEST_F(WizardMode, AskedForThenOnAndOffWithTheBarKept) {
    // The question is gone from the screen by the time the command returns, so the history must be
    // recording before the keys are typed.
    headless_record_history(true);
    typed_command(std::string(1, control_key('W')) + " n"); // through the -more-, then no
    EXPECT_TRUE(headless_text_was_shown("Wizard mode is for debugging and experimenting."));
    EXPECT_TRUE(headless_text_was_shown("The game will not be scored if you enter wizard mode. Are you sure? [y/n]"));
    EXPECT_EQ(character.wizard_mode, 0);
    EXPECT_EQ(character.score_barred, 0) << "no changes nothing";

    // The refusal left score_barred at 0, so the question comes again and has to be answered
    // again.
    typed_command(std::string(1, control_key('W')) + " y");
    EXPECT_EQ(character.wizard_mode, 1);
    EXPECT_EQ(character.score_barred, 2);
    EXPECT_TRUE(message_seen("Wizard mode on."));
    EXPECT_EQ(screen_row(22), "Is wizard");
    EXPECT_EQ(command_state.no_time_taken, 1);

    // Leaving asks nothing: the one key is enough, and no answer follows it.
    typed_command(std::string(1, control_key('W')));
    EXPECT_EQ(character.wizard_mode, 0);
    EXPECT_EQ(character.score_barred, 2) << "the game stays barred";
    EXPECT_TRUE(message_seen("Wizard mode off."));
    EXPECT_EQ(screen_row(22), "Was wizard");
}

TEST_F(WizardMode, ABarredGameEntersWithoutTheQuestion) {
    // The braces give the list the type uint16_t, the same as is stored in score_barred. Either
    // value alone is enough to skip the question.
    for (uint16_t barred : {uint16_t{1}, uint16_t{2}}) {
        // Each pass needs a fresh game, because ^W is a toggle: after the first pass wizard mode
        // is on, and a second ^W would turn it off.
        start_over();
        headless_record_history(true);
        character.score_barred = barred;
        typed_command(std::string(1, control_key('W')));
        EXPECT_EQ(character.wizard_mode, 1) << barred;
        EXPECT_FALSE(headless_text_was_shown("Are you sure?")) << barred;
        // The bar is added as a bit and what was there is kept: 1 becomes 3, and 2 stays 2.
        EXPECT_EQ(character.score_barred, barred | 2);
    }
}

// Starts in the state that ^W and a yes leave behind, set directly so that each test can type its
// wizard command at once.
struct WizardCommands : effect_test {
    void SetUp() override {
        effect_test::SetUp();
        character.wizard_mode = 1;
        character.score_barred = 2;
        screen_output_state.message_pending = 0;
    }
};

TEST_F(WizardCommands, GoToLevelByCountOrByAnswer) {
    // A count typed before ^D, with what it leads to. With no count the command prompts, and the
    // loop supplies the answer.
    struct level_case {
        const char* keys;
        int level;      // where the next level is made
        bool level_ends;
    };
    const std::string go = std::string(1, control_key('D'));
    const level_case cases[] = {
        {"7", 7, true},                 // a count
        {"99", 99, true},
        {"150", 0, true},               // a count of 100 or more is the town
        {"", 0, true},                  // answered below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        start_again();
        character.wizard_mode = 1;
        // Level 3 is none of the levels expected in this table, so a command that did nothing
        // would fail every row.
        dungeon.level = 3;
        // With a count, such as 7 then ^D, no prompt has to be answered. Only the row with empty
        // keys gets a return added, which answers the prompt with nothing and leads to level 0.
        typed_command(std::string(c.keys) + go + (c.keys[0] == 0 ? "\r" : ""));
        EXPECT_EQ(dungeon.level, c.level);
        EXPECT_EQ(turn_state.level_done, c.level_ends);
        EXPECT_EQ(command_state.repeat_count, 0) << "the count is used up";
        EXPECT_EQ(command_state.no_time_taken, 1);
    }

    // Answers to the prompt, which are bounded differently from a count: 150 typed as an answer
    // gives 99, while 150 as a count gives the town.
    struct answer_case {
        const char* answer;
        int level;
        bool level_ends;
    };
    // The large numbers tell a clamp from a wrap. 4294967296 is 2 to the 32nd, whose low 32 bits
    // are all 0, so cutting it to 32 bits would give the town instead of 99.
    const answer_case answers[] = {
        {"12\r", 12, true},
        {"150\r", 99, true},            // past 99 is 99
        {"9999999999\r", 99, true},     // past what 32 bits hold is still past 99
        {"4294967296\r", 99, true},     // not the town that 32 bits would wrap it to
        {"\r", 0, true},                // nothing typed: the town
        {"x\r", 0, true},
        {"-3\r", 3, false},             // only clears the prompt
        {"-9999999999\r", 3, false},
        {ESC, 3, false},
    };
    for (const auto& c : answers) {
        SCOPED_TRACE(c.answer);
        start_again();
        character.wizard_mode = 1;
        dungeon.level = 3;
        headless_record_history(true);
        typed_command(go + c.answer);
        EXPECT_TRUE(headless_text_was_shown("Go to which level (0-99) ?"));
        EXPECT_EQ(dungeon.level, c.level);
        EXPECT_EQ(turn_state.level_done, c.level_ends);
        // Where the level is kept, the player goes on playing on it, so the prompt must be gone
        // from row 0.
        if (!c.level_ends) {
            EXPECT_EQ(screen_row(0), "");
        }
    }
}

// The editor's answers in order: six stats, hit points, mana, gold, six skills, weight, then
// the speed keys.
TEST_F(WizardCommands, EditCharacterKeepsWhatLiesOutsideEachBound) {
    // Every stat starts at 10, inside the accepted 3 to 118, so a refused answer shows as a 10
    // that is still there.
    for (int stat = 0; stat < STAT_COUNT; ++stat) player.max_stats[stat] = player.current_stats[stat] = 10;
    player.current_stats[STAT_CON] = 7; // drained
    player.gold = 50;
    player.stealth_skill = 3;
    player.saving_throw = 20;
    player.search_skill = 10;
    player.disarm_skill = 30;
    player.melee_skill = 40;
    player.missile_skill = 35;
    player.weight_pounds = 150;
    // A lower speed_class is faster: the keys ++- take it from 0 to -1, to -2 and back to -1.
    player.speed_class = 0;
    // The editor takes answers strictly by position, so a line added or dropped here shifts every
    // later answer to the wrong field. The adjacent literals join into one string before the + is
    // applied.
    const std::string answers = std::string(1, control_key('E')) +
                                "18\r"      // strength: accepted, both values
                                "2\r"       // intelligence: below 3, kept
                                "119\r"     // wisdom: above 118, kept
                                "\r"        // dexterity: empty, kept
                                "118\r"     // constitution: the drained current value comes up
                                "5\r"       // charisma: lowered, the current value comes down with it
                                "200\r"     // hit points
                                "0\r"       // mana
                                "1234567\r" // gold
                                "201\r"     // searching: above 200, kept
                                "-1\r"      // stealth: -1 is accepted
                                "200\r"     // disarming
                                "101\r"     // save: above 100, kept
                                "0\r"       // base to hit
                                "abc\r"     // bows: no number is 0
                                "180\r"     // weight
                                "++-q";     // faster twice, slower once, then done
    typed_command(answers);
    EXPECT_EQ(player.max_stats[STAT_STR], 18);
    EXPECT_EQ(player.current_stats[STAT_STR], 18);
    EXPECT_EQ(player.max_stats[STAT_INT], 10);
    EXPECT_EQ(player.max_stats[STAT_WIS], 10);
    EXPECT_EQ(player.max_stats[STAT_DEX], 10);
    EXPECT_EQ(player.max_stats[STAT_CON], 118);
    EXPECT_EQ(player.current_stats[STAT_CON], 118);
    // An accepted stat sets the maximum and the current value together, so lowering the maximum
    // from 10 to 5 cannot leave the current value above it.
    EXPECT_EQ(player.max_stats[STAT_CHR], 5);
    EXPECT_EQ(player.current_stats[STAT_CHR], 5);
    // The effective value, worked out from the current one, must be brought up to date as well.
    EXPECT_EQ(player.effective_stats[STAT_CHR], 5);
    EXPECT_EQ(player.max_hit_points, 200);
    // Current hit points are filled to the new maximum.
    EXPECT_EQ(player.current_hit_points, 200);
    EXPECT_EQ(player.max_mana, 0);
    EXPECT_EQ(player.gold, 1234567);
    EXPECT_EQ(player.search_skill, 10);
    EXPECT_EQ(player.stealth_skill, -1);
    EXPECT_EQ(player.disarm_skill, 200);
    EXPECT_EQ(player.saving_throw, 20);
    EXPECT_EQ(player.melee_skill, 0);
    // Text that is no number counts as 0, which is in range and replaces the 35. An empty answer,
    // as for dexterity above, keeps the old value.
    EXPECT_EQ(player.missile_skill, 0);
    EXPECT_EQ(player.weight_pounds, 180);
    EXPECT_EQ(player.speed_class, -1);
    EXPECT_EQ(screen_row(0), "") << "row 0 is cleared at the end";
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(WizardCommands, EditCharacterStealthBoundsAndEscapeKeepsWhatIsSet) {
    struct stealth_case {
        const char* answer;
        int stealth;
    };
    // the answers up to the stealth step: six stats, hit points, mana, gold, searching
    const std::string to_stealth = std::string(1, control_key('E')) + "\r\r\r\r\r\r\r\r\r\r";
    // 18 is the highest stealth accepted, and 19 and -2 leave the 3 alone. With the -1 accepted in
    // the test before, the range is -1 to 18.
    for (const auto& c : {stealth_case{"18\r", 18}, stealth_case{"19\r", 3}, stealth_case{"-2\r", 3}}) {
        start_again();
        character.wizard_mode = 1;
        player.stealth_skill = 3;
        // The escape comes at the step after stealth, so it also shows that leaving early does not
        // undo the answer just given.
        typed_command(to_stealth + c.answer + ESC);
        EXPECT_EQ(player.stealth_skill, c.stealth) << c.answer;
    }
    // escape at the third step: the strength already set stays, nothing after it is asked
    start_again();
    character.wizard_mode = 1;
    player.max_stats[STAT_STR] = player.current_stats[STAT_STR] = 10;
    player.max_hit_points = 30;
    headless_record_history(true);
    // Strength takes 16, intelligence is kept by the empty answer, and wisdom gets the escape. The
    // 500 after it must not be taken as an answer by any later step.
    typed_command(std::string(1, control_key('E')) + "16\r\r" + ESC + "500\r");
    EXPECT_EQ(player.max_stats[STAT_STR], 16);
    EXPECT_EQ(player.max_hit_points, 30);
    EXPECT_FALSE(headless_text_was_shown("Hit points"));
    EXPECT_EQ(screen_row(0), "");
}

TEST_F(WizardCommands, CureEverythingLeavesEachConditionOneTurn) {
    player.blind_turns = 40;
    player.confusion_turns = 30;
    player.poison_turns = 20;
    player.fear_turns = 10;
    player.slow_turns = 15;
    player.hallucination_turns = 25;
    item_record ring = make(KIND_RING_OF_STRENGTH);
    ring.flags |= IF_CURSED;
    wear_new_item(ring);
    // Either hand may have received the ring, so both slots are tested together. Without a curse
    // in place beforehand, the check after the cure would pass without proving anything.
    ASSERT_NE((pack.slots[SLOT_RIGHT_RING].flags | pack.slots[SLOT_LEFT_RING].flags) & IF_CURSED, 0u);
    // Drained by two. The subtraction is done in int, hence the cast back to the width of the
    // stat.
    player.current_stats[STAT_DEX] = static_cast<uint8_t>(player.max_stats[STAT_DEX] - 2);
    typed_command(std::string(1, control_key('A')));
    for (int16_t turns : {player.blind_turns, player.confusion_turns, player.poison_turns, player.fear_turns,
                          player.slow_turns, player.hallucination_turns})
        EXPECT_EQ(turns, 1);
    EXPECT_EQ(player.current_stats[STAT_DEX], player.max_stats[STAT_DEX]);
    for (int slot : {SLOT_RIGHT_RING, SLOT_LEFT_RING}) EXPECT_EQ(pack.slots[slot].flags & IF_CURSED, 0u) << slot;
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(WizardCommands, ExperienceDoublesOrTakesTheCount) {
    player.experience = 0;
    // Doubling 0 would stay at 0, so the first press has to give 1; after that each press doubles,
    // to 2, 4 and 8.
    for (int32_t expected : {1, 2, 4, 8}) {
        typed_command("+");
        EXPECT_EQ(player.experience, expected);
    }
    // A count replaces the doubling. The new total is not checked here, only that the level rose
    // with it.
    typed_command("500+");
    EXPECT_GT(player.level, 1) << "levels follow the experience";
    EXPECT_EQ(command_state.repeat_count, 0);
    player.level = MAX_PLAYER_LEVEL;
    // One below the limit, so doubling would go far past it and has to stop at MAX_EXPERIENCE.
    player.experience = MAX_EXPERIENCE - 1;
    typed_command("+");
    EXPECT_EQ(player.experience, MAX_EXPERIENCE) << "doubled no further than the most there is";
}

TEST_F(WizardCommands, SummonedMonsterSleepsNextToThePlayer) {
    typed_command("&");
    // free_index is the next unused record, so one past the first means exactly one monster was
    // made. It is an ASSERT because the checks below read that record.
    ASSERT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 1);
    const monster_record& m = monster_pool.records[FIRST_MONSTER_INDEX];
    // At most one row and one column away, so a diagonal neighbour counts too.
    EXPECT_LE(std::abs(m.row - PLAYER_Y), 1);
    EXPECT_LE(std::abs(m.col - PLAYER_X), 1);
    // The test does not choose the kind, so whether the monster should sleep is looked up from the
    // kind it turned out to be.
    EXPECT_EQ(m.sleep > 0, monster_kinds[m.kind].sleep_value != 0) << "asleep, unless its kind never sleeps";
    EXPECT_EQ(m.visible, 1) << "seen at once in the lit room";
    EXPECT_EQ(monster_pool_problem(), "");
}

TEST_F(WizardCommands, CreateItemsNearThePlayer) {
    typed_command("5" + std::string(1, control_key('G')));
    int items = 0;
    // Five rows by seven columns around the player. Each comparison adds 1 for a cell that holds
    // an item and 0 for one that does not.
    for (int y = PLAYER_Y - 2; y <= PLAYER_Y + 2; ++y)
        for (int x = PLAYER_X - 3; x <= PLAYER_X + 3; ++x) items += dungeon.map[y][x].item_slot != 0;
    EXPECT_GE(items, 5);
    // The pool's count stands at 1 when there are no items, so count - 1 is the number on the
    // level. If it equals the number found in the window, none landed outside.
    EXPECT_EQ(items, item_pool.count - 1) << "and nowhere else";
    EXPECT_EQ(command_state.repeat_count, 0);
}

TEST_F(WizardCommands, TheEffectLibraryServesRemoveIdentifyAndMap) {
    place(12, 30, kind_named("Jackal"));
    typed_command(std::string(1, control_key('F')));
    // The jackal was the only monster, so removing it brings free_index back to the first record.
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX) << "the near monster is gone";

    item_record potion{};
    copy_item_kind(potion, KIND_CURE_LIGHT_WOUNDS);
    // The potion is put in the pack by hand, so count has to be set to match for the item prompt
    // to offer slot 0 as a.
    pack.slots[0] = potion;
    pack.count = 1;
    typed_command(std::string(1, control_key('I')) + "a");
    EXPECT_NE(pack.slots[0].known_bits & KNOWN_FULL, 0);

    dungeon.map[5][30].floor_type = FLOOR_CORRIDOR; // beyond the room, in the panel
    typed_command(":");
    // Row 4 is directly above the corridor cell at row 5, so mapping must mark the neighbours of
    // an open cell and not just the cell itself.
    EXPECT_NE(dungeon.map[4][30].cell_flags & CELL_LIT, 0) << "the wall beside it is mapped";
}

// A walled room of five rows by nine columns with its corner at 10,10. It fills rows 10 to 14 and
// columns 10 to 18, the range the loops below walk.
struct LevelLight : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"#########", "#.......#", "#..@....#", "#.......#", "#########"}, 10, 10);
        character.wizard_mode = 1;
    }
};

TEST_F(LevelLight, PressedTwiceLightsTheLevelThenDarkensAndForgetsIt) {
    dungeon.map[30][60].floor_type = FLOOR_DARK_ROOM; // far away, open too
    // A wall cell already remembered, so that the second press has a memory to clear as well as
    // light.
    dungeon.map[10][11].cell_flags |= CELL_REMEMBERED;
    typed_command("*");
    for (int y = 10; y <= 14; ++y)
        for (int x = 10; x <= 18; ++x) EXPECT_NE(dungeon.map[y][x].cell_flags & CELL_LIT, 0) << y << "," << x;
    EXPECT_NE(dungeon.map[31][61].cell_flags & CELL_LIT, 0) << "the walls around a far open cell";
    // Column 20 is two past the right wall at 18, and the last open cell is at 17, so no open cell
    // touches it.
    EXPECT_EQ(dungeon.map[10][20].cell_flags & CELL_LIT, 0) << "rock away from any open cell";
    // The same key now does the opposite, since the level is already lit.
    typed_command("*");
    for (int y = 10; y <= 14; ++y)
        for (int x = 10; x <= 18; ++x)
            EXPECT_EQ(dungeon.map[y][x].cell_flags & (CELL_LIT | CELL_REMEMBERED), 0) << y << "," << x;
    EXPECT_EQ(dungeon.map[31][61].cell_flags & CELL_LIT, 0);
}

TEST_F(WizardMode, WizardKeysAreNoCommandsOutsideWizardMode) {
    // Walks the key table itself, so a key added there is covered without a change here.
    for (const auto& row : wizard_keys) {
        start_over();
        enter_drawn_level({"#######", "#..@..#", "#######"});
        screen_output_state.message_pending = 0;
        const int level = dungeon.level;
        // The key goes straight to the dispatcher, with no typed input behind it. A command that
        // prompted would find no answer waiting.
        dispatch_command(row.rogue_like);
        EXPECT_TRUE(message_seen("Type '?' for help.")) << row.command;
        // The level jump is one of these keys, so the level must be unchanged as well as the help
        // message shown.
        EXPECT_EQ(dungeon.level, level);
        EXPECT_EQ(turn_state.level_done, 0) << row.command;
    }
}

} // namespace
