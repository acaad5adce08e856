// Bringing a game back: living characters and departed spirits, the wizard's resurrection,
// files of other versions, and the shops trading on while the player was away.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actions/play_level.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "data/class_table.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/play_checks.h"
#include "items/inventory.h"
#include "items/item_prompt.h"
#include "items/item_pool.h"
#include "monsters/monster_memory.h"
#include "persist/interrupt_hold.h"
#include "persist/option_word.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "persist/save_test_support.h"
#include "persist/score_file.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "player/status_display.h"
#include "stores/store_stock.h"
#include "test_support.h"

namespace {

// Saves a game, wipes the program's state, restores the file and checks what came back, for
// living, dead, retired and resurrected characters. Most tests follow one order: build a
// character, write the file, call start_afresh, then run_restore, so that whatever is found
// afterwards came from the file. The result is read from the outcome's exit status and alive flag,
// the globals, and the recorded messages and screen text. Older layouts are made by encoding an
// image of the game for a given version, and one such file is written out by hand.
constexpr int64_t NOW = 1'700'000'000;
// Seconds in a day: 24 * 3600.
constexpr int64_t DAY = 86400;

// The fixture keeps the clock and save path fixed, so tests differ only in the game they save and
// in what they change before the restore.
struct Restore : game_test {
    void SetUp() override {
        game_test::SetUp();
        headless_record_history(true);
        start_afresh();
    }
    // The program as it is when it looks for a save: nothing of a game yet.
    void start_afresh() {
        // This must stand between a save and its restore: a game still in progress makes
        // run_restore refuse. It does not touch the file, but it does put the save path and the
        // clock back, so a test that wants others sets them after this call.
        reset_game_state();
        headless_record_history(true);
        screen_setup();
        std::strcpy(save_file_state.save_path, "VORDA.SAV");
        headless_clock_seconds = NOW;
    }
    // A living character on a dungeon level, saved.
    void save_a_game(int depth = 2) {
        // The seed is fixed, so the same level is made on each run.
        make_saved_character(depth, 31);
        monster_memory[40].kill_count = 3;
        // ASSERT needs a function returning void, and a failure leaves only this helper, not the
        // test that called it.
        ASSERT_TRUE(write_save_file());
        start_afresh();
    }
    // The image of the game as it stands, to be written in some version's layout.
    std::unique_ptr<saved_game> image_of_the_game() {
        auto image = std::make_unique<saved_game>();
        gather_saved_game(*image);
        // These two are filled in after the gathering, from the headless clock and the current
        // score; the version test later compares the total with best_points.
        image->save_time = static_cast<uint32_t>(headless_clock_seconds);
        image->total_points = score_points();
        return image;
    }
    temp_directory dir;
};

TEST_F(Restore, MissingFileRestoresNothing) {
    restore_outcome outcome = run_restore();
    // With no file the status is -1 and alive is false: the start goes on without a character. A
    // refused file gives 1 instead.
    EXPECT_EQ(outcome.exit_status, -1);
    EXPECT_FALSE(outcome.alive);
    EXPECT_TRUE(message_seen("Savefile does not exist."));
}

TEST_F(Restore, LivingCharacterComesBackWithItsNotices) {
    save_a_game();
    restore_outcome outcome = run_restore();
    ASSERT_EQ(outcome.exit_status, -1);
    EXPECT_TRUE(outcome.alive);
    EXPECT_TRUE(character.exists);
    EXPECT_TRUE(save_file_state.restored_from_file);
    // The time comes from the headless clock, which start_afresh had set to NOW.
    EXPECT_EQ(save_file_state.restore_time, static_cast<uint32_t>(NOW));
    EXPECT_EQ(monster_memory[40].kill_count, 3);
    EXPECT_STREQ(player.character_name, "Saviour");
    EXPECT_EQ(dungeon.level, 2);
    EXPECT_TRUE(headless_text_was_shown("Savefile VORDA.SAV present. Attempting restore."));
    EXPECT_TRUE(headless_text_was_shown("Restoring Memory..."));
    EXPECT_TRUE(headless_text_was_shown("Restoring Character..."));
    EXPECT_FALSE(message_seen("Save file version"));
    EXPECT_EQ(signal_state, -1) << "interrupts are served again";
}

TEST_F(Restore, CasterKeepsItsSpellsAndMana) {
    make_saved_character(2, 31);
    player.class_index = CLASS_MAGE;
    player.level = 3; // INT 11: three spells allowed, mana 4
    // The whole order is filled with NO_SPELL first, so that the places after the four spells are
    // known and can be compared too.
    std::memset(player.spell_learn_order, NO_SPELL, SPELL_ORDER_SIZE);
    const uint8_t order[] = {0, 8, 2, 3}; // Lightning Bolt was forgotten with a level lost
    std::memcpy(player.spell_learn_order, order, sizeof order);
    // The masks agree with the order above: 0x0D has bits 0, 2 and 3 set, the spells still known,
    // and bit 8 is the forgotten one. A forgotten spell keeps its place in the order. The tried
    // mask 0x09 is bits 0 and 3.
    player.spells_learned = 0x0D;
    player.spells_forgotten = 1u << 8;
    player.spells_tried = 0x09;
    player.max_mana = 4;
    player.current_mana = 3;
    player.mana_fraction = 12345;
    player.learnable_spells = 0;
    // start_afresh wipes the player, so a copy is kept to compare the order with.
    const player_record saved = player;
    ASSERT_TRUE(write_save_file());
    start_afresh();

    ASSERT_TRUE(run_restore().alive);
    EXPECT_EQ(player.spells_learned, 0x0Du);
    EXPECT_EQ(player.spells_forgotten, 1u << 8);
    EXPECT_EQ(player.spells_tried, 0x09u);
    EXPECT_EQ(std::memcmp(player.spell_learn_order, saved.spell_learn_order, SPELL_ORDER_SIZE), 0);
    EXPECT_EQ(player.max_mana, 4);
    EXPECT_EQ(player.current_mana, 3);
    EXPECT_EQ(player.mana_fraction, 12345);
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_EQ(player.class_index, CLASS_MAGE);
}

TEST_F(Restore, ALongSavePathIsCutToTheLastRowOfTheScreen) {
    // a save deep in a home folder: the notice would run past the screen's last cell
    const std::string folder = "a-folder-with-a-long-name/and-another-one-inside";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/VORDA.SAV";
    make_saved_character(2, 31);
    std::strcpy(save_file_state.save_path, path.c_str());
    ASSERT_TRUE(write_save_file());
    start_afresh();
    // Set a second time because start_afresh has put the plain name back.
    std::strcpy(save_file_state.save_path, path.c_str());
    restore_outcome outcome = run_restore();
    ASSERT_EQ(outcome.exit_status, -1);
    EXPECT_TRUE(outcome.alive);
    EXPECT_FALSE(headless_text_was_shown("error in put_buffer"));
    // The path is 58 characters and the notice 96, so it cannot fit on one row. Finding the first
    // 78 but not the first 79 fixes the exact place of the cut.
    const std::string notice = "Savefile " + path + " present. Attempting restore.";
    EXPECT_TRUE(headless_text_was_shown(notice.substr(0, 78))) << "cut one short of the last cell";
    EXPECT_FALSE(headless_text_was_shown(notice.substr(0, 79)));
}

TEST_F(Restore, NoRestoreWhileAGameIsInProgress) {
    save_a_game();
    // Any game turn of a running game would do; the refusal must also put it back to -1, as the
    // last check shows.
    turn_state.game_turn = 5;
    restore_outcome outcome = run_restore();
    EXPECT_EQ(outcome.exit_status, 1);
    EXPECT_TRUE(message_seen("IMPOSSIBLE! Attempt to restore while still alive!"));
    EXPECT_TRUE(headless_text_was_shown("Please try again without that savefile."));
    EXPECT_EQ(turn_state.game_turn, -1);
}

// A dead character's file keeps what was learnt of the monsters, and the options, for the
// next character; saving that one replaces the file without a question.
TEST_F(Restore, DepartedSpiritLeavesItsMemoryAndOptions) {
    make_saved_character(2, 31);
    monster_memory[7].death_count = 1;
    player_options.show_weights = true;
    player_options.rogue_key_set = 0;
    // The character dies before the file is written, so the file is that of a departed spirit.
    kill_player("a Grip, Farmer Maggot's Dog");
    ASSERT_TRUE(write_save_file());
    const size_t dead_size = stored_bytes("VORDA.SAV").size();
    start_afresh();

    restore_outcome outcome = run_restore();
    ASSERT_EQ(outcome.exit_status, -1);
    // The same outcome as for a missing file, -1 and not alive, but the memory and options below
    // have been filled in from the file.
    EXPECT_FALSE(outcome.alive);
    EXPECT_TRUE(headless_text_was_shown("Restoring Memory of a departed spirit..."));
    EXPECT_EQ(monster_memory[7].death_count, 1);
    EXPECT_TRUE(player_options.show_weights);
    EXPECT_EQ(player_options.rogue_key_set, 0);
    EXPECT_FALSE(character.exists);
    EXPECT_EQ(turn_state.game_turn, -1);
    EXPECT_STREQ(player.character_name, "") << "nothing of the dead character comes back";

    make_saved_character(1, 32);
    type_keys("\x1b\x1b");
    EXPECT_TRUE(save_game());
    EXPECT_FALSE(headless_text_was_shown("File exists. Delete old savefile?"));
    EXPECT_GT(stored_bytes("VORDA.SAV").size(), dead_size) << "the living character's file holds its level";
}

TEST_F(Restore, WizardResurrectsTheDeadInTown) {
    make_saved_character(4, 31);
    // All three values are set where the resurrection must change them: hit points go from -5 to
    // 0, satiation from -30 to 0, and poison from 9 turns to 1.
    player.current_hit_points = -5;
    player.satiation = -30;
    player.poison_turns = 9;
    kill_player("starvation");
    ASSERT_TRUE(write_save_file());
    start_afresh();
    // The request is made after start_afresh, which would clear it, and the answer is queued
    // before the restore that asks for it.
    character.wizard_requested = 1;
    type_keys("y");
    restore_outcome outcome = run_restore();
    ASSERT_EQ(outcome.exit_status, -1);
    EXPECT_TRUE(outcome.alive);
    EXPECT_EQ(outcome.new_level_needed, 1) << "the town is made anew";
    EXPECT_TRUE(headless_text_was_shown("Resurrect a dead character? [y/n]"));
    EXPECT_TRUE(headless_text_was_shown("Attempting a resurrection!"));
    EXPECT_TRUE(message_seen("This save file cannot be used to get on the score board."));
    EXPECT_EQ(dungeon.level, 0);
    EXPECT_EQ(player.current_hit_points, 0);
    EXPECT_EQ(player.satiation, 0);
    EXPECT_EQ(player.poison_turns, 1);
    // Only the lowest bit is looked at, so other reasons held in the same field do not matter
    // here.
    EXPECT_EQ(character.score_barred & 1, 1);
    EXPECT_TRUE(character.exists);
    // The request is used up by the resurrection.
    EXPECT_FALSE(character.wizard_requested);
}

TEST_F(Restore, WizardDecliningResurrectionGetsTheSpirit) {
    make_saved_character(4, 31);
    kill_player("starvation");
    ASSERT_TRUE(write_save_file());
    start_afresh();
    character.wizard_requested = 1;
    // Declining leaves the same result as restoring without the wizard: the memory comes back and
    // the character does not.
    type_keys("n");
    restore_outcome outcome = run_restore();
    EXPECT_FALSE(outcome.alive);
    EXPECT_TRUE(headless_text_was_shown("Restoring Memory of a departed spirit..."));
}

// The wizard's request is made as for any dead character, but a retired one is refused before the
// question is put, so no y or n is queued.
TEST_F(Restore, RetiredWinnerIsNotResurrected) {
    make_saved_character(0, 31);
    character.game_won = 1;
    retire_player("Ripe Old Age");
    ASSERT_TRUE(write_save_file());
    start_afresh();
    character.wizard_requested = 1;
    type_keys(" "); // past the -more- between the two
    restore_outcome outcome = run_restore();
    EXPECT_FALSE(outcome.alive);
    EXPECT_TRUE(message_seen("Sorry, this character is retired from vorda."));
    EXPECT_TRUE(message_seen("You can not resurrect a retired character."));
    EXPECT_FALSE(headless_text_was_shown("Resurrect a dead character?"));
}

TEST_F(Restore, PanicSaveIsToldAndKept) {
    make_saved_character(1, 31);
    // The flag is set by hand to stand for a panic save; it must survive the round trip as well as
    // be told to the player.
    character.saved_in_panic = 1;
    ASSERT_TRUE(write_save_file());
    start_afresh();
    ASSERT_TRUE(run_restore().alive);
    EXPECT_EQ(character.saved_in_panic, 1);
    EXPECT_TRUE(message_seen("This game is from a panic save."));
}

// Finds the first kind with exactly this name, or -1. The caller uses the result as an index
// without a check, so the name must be in the table.
int kind_named(const char* name) {
    for (int k = 0; k < ITEM_KIND_COUNT; ++k)
        if (std::strcmp(item_kinds[k].name, name) == 0) return k;
    return -1;
}

// The stored speed is the unburdened one; a restore weighs the pack again.
TEST_F(Restore, OverloadedCharacterIsSlowAgainAfterARestore) {
    make_saved_character(1, 31);
    // All three strength values are lowered together, so whichever one a recalculation starts
    // from, the character stays weak.
    player.effective_stats[STAT_STR] = player.current_stats[STAT_STR] = player.max_stats[STAT_STR] = 3;
    for (int i = 0; i < 3; ++i) {
        item_record armour;
        copy_item_kind(armour, kind_named("Full Plate Armor"));
        carry_item(armour);
    }
    check_pack_weight();
    // Without a real burden the comparisons below would hold trivially.
    ASSERT_GT(pack.slowness, 0);
    const int16_t burdened = player.speed_class;
    const int16_t slowness = pack.slowness;
    ASSERT_TRUE(write_save_file());
    // The file holds the speed less the burden. If the burdened speed were 3 with a slowness of 2,
    // the file would hold 1, and weighing the pack after the restore would make it 3 again.
    // Storing 3 would bring the character back at 5.
    EXPECT_EQ(decoded_image("VORDA.SAV")->player.speed_class, burdened - slowness);
    start_afresh();
    ASSERT_TRUE(run_restore().alive);
    EXPECT_EQ(pack.slowness, slowness);
    EXPECT_EQ(player.speed_class, burdened);
}

// The notice names only major and minor. The test of refused files shares this type but does not
// read the notice.
struct version_case {
    uint8_t major, minor, patch;
    const char* notice; // nullptr: no notice
};

TEST_F(Restore, FilesOfOtherVersionsAreReadOrRefused) {
    // The rows stand around the points where the layout changes: 5.2.0 and 5.2.2 on either side of
    // the options change, 5.0.14 and 5.0.20 on either side of the first kept save time. A newer
    // minor is called risky, an older one accepted.
    const version_case cases[] = {
        {5, 5, 0, nullptr},
        {5, 6, 0, "Save file version 5.6 risky on game version 5.5."},
        {5, 9, 3, "Save file version 5.9 risky on game version 5.5."},
        {5, 3, 1, "Save file version 5.3 accepted on game version 5.5."},
        {5, 2, 2, "Save file version 5.2 accepted on game version 5.5."},
        {5, 2, 0, "Save file version 5.2 accepted on game version 5.5."},
        {5, 1, 3, "Save file version 5.1 accepted on game version 5.5."},
        {5, 1, 0, "Save file version 5.1 accepted on game version 5.5."},
        {5, 0, 20, "Save file version 5.0 accepted on game version 5.5."},
        {5, 0, 14, "Save file version 5.0 accepted on game version 5.5."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + "." + std::to_string(c.patch));
        start_afresh();
        make_saved_character(3, 31);
        fill_the_game();
        player_options.show_weights = true;
        player_options.beep_for_invalid_character = false;
        auto image = image_of_the_game();
        // The screen and one shop are kept from before the reset, to be compared with what the
        // restore rebuilds.
        const std::string screen = game_screen();
        const store_record shop = stores[STORE_ALCHEMIST];
        write_stored_bytes("VORDA.SAV", encode_saved_game(*image, 77, save_version{c.major, c.minor, c.patch}));
        start_afresh();
        headless_clock_seconds = NOW; // the day of the save: no restocking where a save time is kept
        restore_outcome outcome = run_restore();
        ASSERT_EQ(outcome.exit_status, -1);
        ASSERT_TRUE(outcome.alive);
        EXPECT_EQ(game_screen(), screen);
        EXPECT_EQ(map_problem(), "");
        EXPECT_TRUE(player_options.show_weights);
        if (c.notice != nullptr) EXPECT_TRUE(message_seen(c.notice));
        else EXPECT_FALSE(message_seen("Save file version"));
        // Only minor and patch are compared because each row has major 5. So 5.2.0 and 5.1.3 count
        // as before, 5.2.2 and 5.3.1 do not. Such a file gives no birth time or best score: the
        // restore's own time and 0 stand in for them. The bell was switched off before the save,
        // so finding it on proves the default was applied.
        const bool before_5_2_2 = c.minor < 2 || (c.minor == 2 && c.patch < 2);
        EXPECT_EQ(player_options.beep_for_invalid_character, before_5_2_2) << "older files had no bell option: it is on";
        EXPECT_EQ(character.birth_time, before_5_2_2 ? NOW : 777777);
        EXPECT_EQ(best_points, before_5_2_2 ? 0 : image->total_points);
        EXPECT_STREQ(character.death_cause, "(alive and well)");
        // True for 5.0.14 alone in this table. Without a save time the days away are unknown, so
        // the shops are not compared for it.
        const bool no_save_time = c.minor == 0 && c.patch < 16;
        if (!no_save_time) {
            EXPECT_EQ(std::memcmp(&stores[STORE_ALCHEMIST], &shop, sizeof shop), 0) << "the shops as they were";
        }
    }
}

TEST_F(Restore, FilesTooOldOrOfAnotherGameAreRefused) {
    // 5.0.13 is one patch below the oldest version read in the test above, which fixes the lower
    // limit exactly; the other rows have a different major number.
    const version_case cases[] = {{4, 9, 9, nullptr}, {5, 0, 13, nullptr}, {6, 0, 0, nullptr}, {0, 0, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.major) + "." + std::to_string(c.minor) + "." + std::to_string(c.patch));
        start_afresh();
        make_saved_character(3, 31);
        auto image = image_of_the_game();
        const std::vector<uint8_t> file = encode_saved_game(*image, 77, save_version{c.major, c.minor, c.patch});
        // The bytes are kept in a variable so that the file can be shown unchanged after the
        // refusal.
        write_stored_bytes("VORDA.SAV", file);
        start_afresh();
        restore_outcome outcome = run_restore();
        // a start that failed: the player is told, once the terminal is back, why and what to do
        EXPECT_EQ(outcome.exit_status, 1);
        EXPECT_EQ(headless_stderr, "vorda: the save file VORDA.SAV was not restored: it is from a different version "
                                   "of vorda. It is left as it is; -n starts a new character.\n");
        EXPECT_EQ(stored_bytes("VORDA.SAV"), file) << "the file stays as it is";
        EXPECT_TRUE(headless_text_was_shown("Sorry. This savefile is from a different version of vorda."));
        EXPECT_TRUE(message_seen("Error during reading of file."));
        EXPECT_TRUE(headless_text_was_shown("Please try again without that savefile."));
        EXPECT_FALSE(headless_screen_open) << "the terminal is given back";
        EXPECT_FALSE(character.exists);
    }
}

// A hand-made file of 5.2.0, as such a game left a departed spirit: the unused word after the
// memory, and no bell or count options in the file.
TEST_F(Restore, OldDeadCharactersFileByHand) {
    std::vector<uint8_t> values = {5, 2, 0, 0x33,
                                   0x0A, 0x00, // kind 10
                                   1, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // kill count 4
                                   0xFF, 0xFF, // the end of the memory
                                   0x12, 0x34, // the unused word
                                   0x40, 0x00, 0x00, 0x80}; // weights shown; dead
    // Listing the bytes instead of calling encode_saved_game means the reader is not tested only
    // against this program's own writer.
    write_stored_bytes("VORDA.SAV", chained(values));
    restore_outcome outcome = run_restore();
    ASSERT_EQ(outcome.exit_status, -1);
    EXPECT_FALSE(outcome.alive);
    EXPECT_EQ(monster_memory[10].learnt_move_flags, 1u);
    EXPECT_EQ(monster_memory[10].kill_count, 4);
    EXPECT_TRUE(player_options.show_weights);
    EXPECT_FALSE(player_options.cut_known_corners);
    // These two options are missing from such a file, so they come on by default; the other
    // options checked here come from the stored word.
    EXPECT_TRUE(player_options.beep_for_invalid_character);
    EXPECT_TRUE(player_options.display_rest_repeat_counts);
    EXPECT_EQ(player_options.rogue_key_set, 0);
}

// The shops trade once for each whole day away, to the nearest day, ten times at most, and
// not at all when the clock has gone back.
TEST_F(Restore, ShopsRestockForTheDaysAway) {
    struct days_case {
        int64_t away;
        int restocks;
    };
    // The counts follow from rounding to the nearest day: one second short of half a day gives 0,
    // half a day gives 1, and three and a half days give 4. Thirty days stop at the limit of 10,
    // and a clock a day behind gives 0.
    const days_case cases[] = {{0, 0}, {DAY / 2 - 1, 0}, {DAY / 2, 1}, {3 * DAY, 3}, {3 * DAY + DAY / 2, 4},
                               {30 * DAY, 10}, {-DAY, 0}};
    // Saved once and restored twice in each case, so both sides of the comparison start from the
    // same shops.
    save_a_game(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        // what the shops are after the restore's restocking
        start_afresh();
        // Set after start_afresh, which puts the clock at NOW, the time of the save.
        headless_clock_seconds = NOW + c.away;
        // Restocking draws random numbers, so both restores start from the same seed; otherwise
        // equal numbers of restocks would still give different shops.
        rng_set_seed(555);
        ASSERT_TRUE(run_restore().alive);
        // A copy, because the second restore overwrites the shops.
        std::vector<store_record> restocked(stores, stores + STORE_COUNT);
        // and what they are after as many restocks by hand on the day of the save
        start_afresh();
        rng_set_seed(555);
        // No time has passed on this restore, so it does no restocking of its own and the loop
        // below supplies the whole count.
        ASSERT_TRUE(run_restore().alive);
        for (int i = 0; i < c.restocks; ++i) restock_stores();
        EXPECT_EQ(std::memcmp(restocked.data(), stores, sizeof stores), 0);
        // One restock more must make a difference, or the equality above would say little: after
        // three days away, a fourth must not match. The case at the limit skips this.
        if (c.restocks < 10) {
            restock_stores();
            EXPECT_NE(std::memcmp(restocked.data(), stores, sizeof stores), 0) << "one more restock shows";
        }
    }
}

// Every option comes back as it was saved.
TEST_F(Restore, EveryOptionBitComesBack) {
    // Eleven bits, each off and on, make 22 round trips.
    for (uint32_t bit = 0; bit < 11; ++bit) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::to_string(bit) + (on ? " on" : " off"));
            start_afresh();
            // The file of the round before is removed, so a save that wrote nothing could not pass
            // on an old one.
            std::remove("VORDA.SAV");
            make_saved_character(1, 31);
            uint32_t word = current_option_bits();
            // Only the chosen bit changes. For bit 3, on joins 8 to the word and off clears it,
            // leaving the other options as the new character has them.
            word = on ? word | 1u << bit : word & ~(1u << bit);
            set_option_bits(word);
            ASSERT_TRUE(write_save_file());
            start_afresh();
            ASSERT_TRUE(run_restore().alive);
            // The whole word is compared, so a neighbouring bit that moved would also fail.
            EXPECT_EQ(current_option_bits(), word);
        }
    }
}

// Secret doors look like the configured wall; the file keeps the plain "#".
TEST_F(Restore, WallGlyphIsStoredPlainAndShownAsConfigured) {
    make_saved_character(1, 31);
    // The wall is W at the save and % at the restore, so a glyph carried over from either the
    // saving game or the plain form would show.
    map_view.wall_symbol = 'W';
    int y = 0, x = 0;
    // Looks for a cell without item or creature. The first pass always fails on x being 0 and sets
    // it to 1, so the search begins at row 2 of column 1 and goes on down that column. It needs a
    // free cell there, as nothing else ends it.
    for (y = 1; dungeon.map[y][x].item_slot != 0 || dungeon.map[y][x].creature_slot != 0 || x == 0; ++y) x = 1;
    const int slot = new_item_slot();
    copy_item_kind(item_pool.records[slot], KIND_SECRET_DOOR);
    item_pool.records[slot].tchar = 'W';
    // The cell holds the slot in one byte, and 0 means no item.
    dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
    ASSERT_TRUE(write_save_file());
    EXPECT_EQ(item_pool.records[slot].tchar, 'W') << "the game's own item is left as it was";
    start_afresh();
    map_view.wall_symbol = '%';
    ASSERT_TRUE(run_restore().alive);
    // The slot is read from the restored map and not reused from the variable, so the check does
    // not depend on the item keeping its number.
    EXPECT_EQ(item_pool.records[dungeon.map[y][x].item_slot].tchar, '%');
}

} // namespace
