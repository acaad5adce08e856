// How a game ends: quitting, starving and being killed all come to the tombstone and then to
// the score list with the new entry; the score command and the -s switch show the list.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "game/game_state.h"
#include "game/shut_down.h"
#include "persist/save_file.h"
#include "console/keyboard.h"
#include "game/startup.h"
#include "game/turn_loop.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "persist/score_file.h"
#include "persist/score_test_support.h"
#include "player/character_state.h"
#include "platform/headless.h"
#include "player/player_harm.h"
#include "test_support.h"

namespace {

// Gives each test a living character on a small level, with screen history kept, and a directory
// of its own for the scores and the save file.
struct EndOfGame : play_test {
    void SetUp() override {
        play_test::SetUp();
        // The tombstone and the list have been replaced or closed by the time shut_down ends, so
        // the tests search the record of what was shown.
        headless_record_history(true);
        make_playing_character();
    }
    // Kept apart from SetUp because the test of all endings calls it again after each start_over.
    void make_playing_character() {
        enter_drawn_level({"#####", "#.@.#", "#####"});
        std::strcpy(player.character_name, "Mira");
        character.birth_time = 1700000000;
        // Any turn from zero up will do; -1 stands for no game in progress.
        turn_state.game_turn = 10;
        headless_keys_arrive_when_read = true;
        std::strcpy(save_file_state.save_path, "VORDA.SAV"); // the shut-down saves the character beside the scores
    }
    temp_directory dir; // the score file "scores" lies here
};

// An ending just marks the character dead and sets the cause; shut_down then draws the stone, asks
// about the character record and shows the list. The stone gives the cause in full with a full
// stop, `a Kobold.`, while the list drops the article and shows `Kobold`.
TEST_F(EndOfGame, EveryEndingComesToTheTombstoneAndTheList) {
    struct ending_case {
        const char* what;
        std::function<void()> end;
        const char* on_the_stone;
        const char* listed_cause;
    };
    const ending_case cases[] = {
        {"quitting", [] { type_keys("Qy"); dispatch_command(read_command()); }, "Quitting.", "Quitting"},
        {"starving", [] { damage_player(100, "starvation"); }, "starvation.", "starvation"},
        {"a monster", [] { kill_player("a Kobold"); }, "a Kobold.", "Kobold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recording and the character are set up anew after this, as SetUp did for the first
        // round.
        start_over();
        headless_record_history(true);
        make_playing_character();
        // Each round expects exactly one entry in the list; a score file left by the round before
        // would make it two. The save file of the last character goes as well.
        std::remove("scores");
        std::remove("VORDA.SAV");
        c.end();
        // Checked before shut_down, so that a failed ending is reported as such and not as a
        // missing tombstone.
        ASSERT_TRUE(character.dead);
        // Keys are queued in the order in which shut_down asks for them. That none is left over
        // afterwards shows that it asked for both.
        type_keys("\x1b"); // no character record
        type_keys(" ");    // past the one page of the list
        EXPECT_EQ(expect_exit([] { shut_down(); }), 0);
        EXPECT_TRUE(headless_text_was_shown("RIP"));
        EXPECT_TRUE(headless_text_was_shown("Mira"));
        EXPECT_TRUE(headless_text_was_shown(c.on_the_stone));
        EXPECT_TRUE(headless_text_was_shown("Rank  Points Name              Sex Race       Class  Lvl Killed By"));
        EXPECT_TRUE(headless_text_was_shown(std::string("Mira                F Human      Warrior  1 ") + c.listed_cause));
        EXPECT_EQ(score_list().size(), 1u);
        EXPECT_EQ(headless_keys_waiting(), 0);
        EXPECT_FALSE(headless_screen_open);
    }
}

TEST_F(EndOfGame, AFightToTheDeathEndsOnTheTombstoneOfTheKiller) {
    // a character of few hit points searching beside a Kobold until it is killed
    enter_drawn_level({"RRRRR", "RR@RR", "RRRRR"});
    // Both ranges include their ends: three rows of five cells, the size of the drawn room. The
    // light lets the character see its attacker, whom the expected message names.
    for (int y = 10; y <= 12; ++y)
        for (int x = 10; x <= 14; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    const int KOBOLD = kind_named("Kobold");
    ASSERT_TRUE(put_monster(dungeon.player_row, dungeon.player_col + 1, KOBOLD, false));
    // With 3 hit points the fight is short. The 400 pairs are 800 keys, far more than it should
    // take, so the loop does not run out of input before the death.
    player.current_hit_points = 3;
    for (int n = 0; n < 400; ++n) type_keys("s ");
    // Comes back once the character is dead, without a tombstone; the shut-down is a step of its
    // own below.
    run_turn_loop();
    ASSERT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "a Kobold");
    // The death is also counted against the monster kind, apart from the cause kept for the stone.
    EXPECT_EQ(monster_memory[KOBOLD].death_count, 1);
    EXPECT_TRUE(message_seen("The Kobold hits you."));

    // The unused searches and spaces would otherwise answer the questions of the shut-down, so the
    // queue is emptied before the two keys meant for it are added.
    headless_keys_arrive_when_read = false;
    while (headless_keys_waiting() > 0) read_key(); // what the dead character did not type
    type_keys("\x1b"); // no character record
    type_keys(" ");    // past the list
    EXPECT_EQ(expect_exit([] { shut_down(); }), 0);
    EXPECT_TRUE(headless_text_was_shown("|            killed by            |"));
    EXPECT_TRUE(headless_text_was_shown("a Kobold."));
    EXPECT_TRUE(headless_text_was_shown("Mira                F Human      Warrior  1 Kobold"));
}

// A winner who quits is retired: the crown comes first, the list shows `Ripe Old Age` in place of
// `Quitting`, and level 40 is listed as 80. The save file written on the way out carries the
// monster memory, which a later character takes over.
TEST_F(EndOfGame, WinnersFileServesTheNextCharacter) {
    const int KOBOLD = kind_named("Kobold");
    // A count set by hand, to be recognised again after the save and the restore.
    monster_memory[KOBOLD].kill_count = 9;
    player.level = 40;
    character.game_won = 1;
    type_keys("Qy");
    dispatch_command(read_command());
    // One key more than for an ordinary death, because the crown screen waits for a key too.
    type_keys(" ");    // past the crown
    type_keys("\x1b"); // no character record
    type_keys(" ");    // past the list
    EXPECT_EQ(expect_exit([] { shut_down(); }), 0);
    EXPECT_TRUE(headless_text_was_shown("All Hail the Mighty Queen!"));
    EXPECT_FALSE(headless_text_was_shown("fails")) << "the retired winner is saved at once";
    EXPECT_TRUE(headless_text_was_shown("Mira                F Human      Warrior 80 Ripe Old Age"));

    // the next start finds the winner's file and takes what it learnt of the monsters
    start_over();
    turn_state.game_turn = -1; // a new run, no game in progress
    std::strcpy(save_file_state.save_path, "VORDA.SAV");
    int new_level = 0;
    // A refused file would end the program, which shows up here as a platform_exit_event. Catching
    // it turns that into a failure with the text of the refusal.
    try {
        // False means that there is no living character to go on with, so the caller has to create
        // one. It is no sign of a failed read, as the kill count below shows.
        EXPECT_FALSE(restore_game(new_level)) << "a departed spirit";
    } catch (const platform_exit_event&) {
        FAIL() << "refused: " << headless_stderr;
    }
    EXPECT_EQ(monster_memory[KOBOLD].kill_count, 9);
}

TEST_F(EndOfGame, SavedGameShowsNoTombstoneButIsListed) {
    turn_state.game_turn = -1; // a save puts the turn counter back
    // This flag, not the cause, marks the game as saved. The character is not dead, so no stone is
    // drawn and no character record is offered; the one space is for the list.
    save_file_state.game_saved = 1;
    set_death_cause("(saved)");
    type_keys(" ");
    EXPECT_EQ(expect_exit([] { shut_down(); }), 0);
    EXPECT_FALSE(headless_text_was_shown("RIP"));
    EXPECT_TRUE(headless_text_was_shown("(saved)"));
    ASSERT_EQ(score_list().size(), 1u);
    EXPECT_NE(score_list()[0].find("(saved)"), std::string::npos);
}

// No key is queued, so every prompt of the shut-down meets the end of input. With the count
// already at 100 the next one would normally end the game, which would start a second shut-down
// inside the first and could lose the score.
TEST_F(EndOfGame, InputEndingAtTheTombstoneStillRecordsTheScore) {
    kill_player("a Kobold");
    keyboard_state.end_of_input_count = 100; // the next end of input is the one that would end the game again
    EXPECT_EQ(expect_exit([] { shut_down(); }), 0);
    EXPECT_TRUE(headless_text_was_shown("RIP"));
    EXPECT_EQ(score_list().size(), 1u) << "the shut-down went on to the end";
    EXPECT_FALSE(headless_screen_open);
}

TEST_F(EndOfGame, ScoreCommandKeepsTheScreenAndTakesNoTime) {
    write_bytes("scores", score_file_of({score_entry(900, 1, "Orc", "Borin")}));
    put_buffer("the map as it was", 5, 20);
    type_keys(" ");
    // Cleared first, so that the 1 found afterwards must come from the command.
    command_state.no_time_taken = 0;
    dispatch_command('V');
    EXPECT_TRUE(headless_text_was_shown("1        900 Borin"));
    // The text was put at column 20, hence the 20 blanks. The list covers the screen for a while
    // and must give back what was there.
    EXPECT_EQ(screen_row(5), std::string(20, ' ') + "the map as it was");
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(headless_keys_waiting(), 0);
}

// A plain TEST without a fixture, so it picks the headless backend and resets the game itself.
// Output that goes to a pipe gets bare lines, and no key is waited for.
TEST(ScoreSwitch, PlainLinesWhenTheOutputIsNoTerminal) {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    temp_directory dir;
    scoped_env path{"PATH", ""};
    write_bytes("scores", score_file_of({score_entry(900, 1, "Orc", "Borin")}));
    headless_stdout_is_terminal = false; // vorda -s | less
    std::vector<std::string> words = {"vorda", "-n", "-s"};
    // argv points into the strings of `words`, so that vector must neither grow nor go away before
    // run_game is done. The closing null pointer is what main would get and is not part of the
    // count of 3.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    EXPECT_EQ(expect_exit([&] { run_game(3, argv.data()); }), 0);
    EXPECT_EQ(headless_stdout, "Rank  Points Name              Sex Race       Class  Lvl Killed By\n"
                               "1        900 Borin               M Human      Warrior  6 Orc\n");
    EXPECT_FALSE(headless_screen_open);
    EXPECT_EQ(headless_present_count, 0) << "the screen is never taken over";

    // an unknown switch before it is still the usage line, on the screen's way out
    reset_game_state();
    // Set again because the reset comes between the two runs.
    headless_stdout_is_terminal = false;
    std::vector<std::string> usage = {"vorda", "-x", "-s"};
    std::vector<char*> usage_argv;
    for (auto& w : usage) usage_argv.push_back(w.data());
    usage_argv.push_back(nullptr);
    EXPECT_EQ(expect_exit([&] { run_game(3, usage_argv.data()); }), 0);
    // The switches are taken in order: -x ends the run before -s is reached, so the output is the
    // usage line and no list.
    EXPECT_EQ(headless_stdout, USAGE_LINE);
}

TEST(ScoreSwitch, ListsTheScoresAndEnds) {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    headless_record_history(true);
    temp_directory dir;
    scoped_env path{"PATH", ""};
    write_bytes("scores", score_file_of({score_entry(900, 1, "Orc", "Borin")}));
    // On a terminal the list is a screen that waits for a key, unlike the piped form above.
    type_keys(" ");
    std::vector<std::string> words = {"vorda", "-s"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    EXPECT_EQ(expect_exit([&] { run_game(2, argv.data()); }), 0);
    EXPECT_TRUE(headless_text_was_shown("1        900 Borin               M Human      Warrior  6 Orc"));
    EXPECT_FALSE(character.exists);
    EXPECT_EQ(score_list().size(), 1u) << "listing adds nothing";
}

} // namespace
