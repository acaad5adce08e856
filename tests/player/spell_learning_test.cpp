// What a caster knows: the spells its level and stat allow, forgetting and remembering as
// they fall and rise, its mana, studying with and without books, the failure chance and the
// spell list.
#include "player/spell_learning.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "platform/headless.h"
#include "player/experience.h"
#include "dungeon/player_record.h"
#include "player/player_stats.h"

namespace {

constexpr uint8_t INT_18_20 = encode_stat(18, 20); // bonus 3
constexpr uint8_t INT_18_50 = encode_stat(18, 50); // bonus 4

// A character of the class and level whose governing stat (both INT and WIS) is `stat`, knowing
// no spells yet, on a lit floor.
void make_caster(uint8_t class_index, int level, uint8_t stat) {
    start_over();
    enter_drawn_level({"RRR", "R@R", "RRR"});
    dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags |= CELL_LIT;
    player.class_index = class_index;
    player.level = static_cast<uint16_t>(level);
    for (int s : {STAT_INT, STAT_WIS}) player.max_stats[s] = player.current_stats[s] = player.effective_stats[s] = stat;
    std::memset(player.spell_learn_order, NO_SPELL, SPELL_ORDER_SIZE);
    screen_output_state.message_pending = 0;
}

// The spells learnt in this order.
void learn_in_order(std::initializer_list<int> spells) {
    int position = 0;
    for (int spell : spells) {
        player.spell_learn_order[position++] = static_cast<uint8_t>(spell);
        player.spells_learned |= 1u << spell;
    }
}

void set_governing_stat(uint8_t value) {
    player.current_stats[governing_stat()] = value;
    update_effective_stat(governing_stat());
}

struct spell_learning_test : play_test {};

TEST_F(spell_learning_test, NewSpellsByClassLevelAndStatBand) {
    struct learn_case {
        uint8_t class_index;
        int level;
        uint8_t stat;
        int learnable;
    };
    const learn_case cases[] = {
        {CLASS_MAGE, 1, INT_18_20, 1},          // L 1, bonus 3: L
        {CLASS_MAGE, 1, INT_18_50, 1},          // bonus 4: 3L/2 = 1
        {CLASS_MAGE, 2, INT_18_50, 3},          // 3 * 2 / 2
        {CLASS_MAGE, 1, 7, 0},                  // bonus 0
        {CLASS_MAGE, 1, 10, 1},                 // bonus 1: L
        {CLASS_MAGE, 1, STAT_MAXIMUM, 2},       // bonus 7: 5L/2 = 2
        {CLASS_MAGE, 3, encode_stat(18, 90), 6}, // bonus 6: 2L; eight spells within level 3
        {CLASS_MAGE, 40, STAT_MAXIMUM, 31},     // 100 allowed, but there are only 31
        {CLASS_ROGUE, 1, STAT_MAXIMUM, 0},      // L = -3
        {CLASS_ROGUE, 4, STAT_MAXIMUM, 0},      // L = 0
        {CLASS_ROGUE, 5, INT_18_20, 1},         // L = 1
        {CLASS_RANGER, 2, INT_18_20, 0},        // L = 0
        {CLASS_RANGER, 3, INT_18_20, 1},
        {CLASS_PRIEST, 1, INT_18_50, 1},
        {CLASS_PRIEST, 5, STAT_MAXIMUM, 12},    // 5 * 5 / 2 = 12, and twelve prayers within level 5
        {CLASS_PALADIN, 1, STAT_MAXIMUM, 1},    // two allowed, only one prayer at level 1
        {CLASS_WARRIOR, 10, STAT_MAXIMUM, 0},
    };
    for (auto c : cases) {
        make_caster(c.class_index, c.level, c.stat);
        recount_spells_and_mana();
        EXPECT_EQ(player.learnable_spells, c.learnable) << int(c.class_index) << " level " << c.level << " stat " << int(c.stat);
        EXPECT_EQ(player.max_mana, 0) << "no mana before the first spell";
        EXPECT_EQ(message_seen("You can learn some new"), c.learnable > 0);
    }
}

TEST_F(spell_learning_test, ManaByStatBandOnceASpellIsKnown) {
    struct mana_case {
        uint8_t class_index;
        int level;
        uint8_t stat;
        int mana;
    };
    const mana_case cases[] = {
        {CLASS_MAGE, 1, 10, 2},                   // bonus 1: L, and one more
        {CLASS_MAGE, 1, INT_18_20, 2},            // bonus 3: 3L/2 = 1, + 1
        {CLASS_MAGE, 2, INT_18_20, 4},            // 3, + 1
        {CLASS_MAGE, 2, INT_18_50, 5},            // bonus 4: 2L
        {CLASS_MAGE, 2, encode_stat(18, 70), 6},  // bonus 5: 5L/2
        {CLASS_MAGE, 2, encode_stat(18, 90), 7},  // bonus 6: 3L
        {CLASS_MAGE, 2, STAT_MAXIMUM, 9},         // bonus 7: 4L
        {CLASS_MAGE, 2, 7, 0},                    // bonus 0 gives none
        {CLASS_ROGUE, 5, INT_18_20, 2},           // L = 1
        {CLASS_ROGUE, 3, STAT_MAXIMUM, 0},        // L = -1: never below 0
        {CLASS_PRIEST, 1, INT_18_50, 3},
    };
    for (auto c : cases) {
        make_caster(c.class_index, c.level, c.stat);
        player.spells_learned = 1u << 1; // a spell every class here has
        compute_mana(governing_stat());
        EXPECT_EQ(player.max_mana, c.mana) << int(c.class_index) << " level " << c.level << " stat " << int(c.stat);
        EXPECT_EQ(player.current_mana, c.mana) << "first mana comes full";
    }
}

TEST_F(spell_learning_test, CurrentManaKeepsItsShareOfTheMaximum) {
    make_caster(CLASS_MAGE, 19, 10); // bonus 1: L + 1 = 20 mana
    player.spells_learned = 1;
    player.max_mana = 10;
    player.current_mana = 5;
    compute_mana(STAT_INT);
    EXPECT_EQ(player.max_mana, 20);
    EXPECT_EQ(player.current_mana, 10);
    EXPECT_NE(player.status_flags & STATUS_REDRAW_MANA, 0u);

    // the wizard's largest mana comes down to the level's in proportion
    player.max_mana = player.current_mana = 32767;
    player.mana_fraction = 0;
    compute_mana(STAT_INT);
    EXPECT_EQ(player.max_mana, 20);
    EXPECT_EQ(player.current_mana, 20);

    // forgetting every spell takes all mana away
    player.spells_learned = 0;
    compute_mana(STAT_INT);
    EXPECT_EQ(player.max_mana, 0);
    EXPECT_EQ(player.current_mana, 0);
}

TEST_F(spell_learning_test, IntelligenceLostForgetsTheLastLearntFirstAndComesBackInOrder) {
    make_caster(CLASS_MAGE, 5, INT_18_50); // 3 * 5 / 2 = 7 allowed
    learn_in_order({6, 5, 4, 3, 2, 1, 0});
    recount_spells_and_mana();
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_EQ(player.max_mana, 11); // 2L + 1

    set_governing_stat(10); // bonus 1: 5 allowed
    EXPECT_TRUE(message_seen("You have forgotten the spell of Detect Monsters."));
    EXPECT_TRUE(message_seen("You have forgotten the spell of Magic Missile."));
    EXPECT_EQ(player.spells_learned, 0x7Cu);
    EXPECT_EQ(player.spells_forgotten, 0x03u);
    EXPECT_EQ(player.max_mana, 6);

    set_governing_stat(7); // bonus 0: nothing is allowed
    EXPECT_EQ(player.spells_learned, 0u);
    EXPECT_EQ(player.spells_forgotten, 0x7Fu);
    EXPECT_EQ(player.max_mana, 0);
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_EQ(player.spell_learn_order[0], 6) << "a forgotten spell keeps its place";

    screen_output_state.message_pending = 0;
    set_governing_stat(INT_18_50);
    EXPECT_EQ(player.spells_learned, 0x7Fu);
    EXPECT_EQ(player.spells_forgotten, 0u);
    EXPECT_TRUE(message_seen("You have remembered the spell of Stinking Cloud."));
    EXPECT_TRUE(message_seen("You have remembered the spell of Magic Missile."));
    EXPECT_EQ(player.learnable_spells, 0) << "remembered spells are not studied again";
    EXPECT_EQ(player.max_mana, 11);
    EXPECT_EQ(player.spell_learn_order[7], NO_SPELL);
}

TEST_F(spell_learning_test, LevelsLostForgetSpellsAboveThemAndLevelsRegainedBringThemBack) {
    make_caster(CLASS_MAGE, 5, INT_18_50);
    learn_in_order({0, 1, 2, 8}); // 8, Lightning Bolt, is a level 5 spell
    player.experience = 80;       // level 5 needs 70
    recount_spells_and_mana();
    ASSERT_EQ(player.learnable_spells, 3);

    lose_experience(50); // 30: level 3
    ASSERT_EQ(player.level, 3);
    EXPECT_TRUE(message_seen("You have forgotten the spell of Lightning Bolt."));
    EXPECT_EQ(player.spells_forgotten, 1u << 8);
    EXPECT_EQ(player.learnable_spells, 1) << "4 allowed at level 3, 3 still known";

    gain_experience(50); // 80 again: level 4, then 5
    ASSERT_EQ(player.level, 5);
    EXPECT_TRUE(message_seen("You have remembered the spell of Lightning Bolt."));
    EXPECT_EQ(player.spells_learned, 0x107u);
    EXPECT_EQ(player.spells_forgotten, 0u);
    EXPECT_EQ(player.learnable_spells, 3);
}

TEST_F(spell_learning_test, RogueDrainedBelowItsFirstSpellLevelForgetsAndAllowsNone) {
    // the allowed count is negative below level 5; the forgetting walk still ends
    make_caster(CLASS_ROGUE, 5, INT_18_20);
    learn_in_order({1});
    recount_spells_and_mana();
    ASSERT_EQ(player.max_mana, 2);
    player.level = 3;
    recount_spells_and_mana();
    EXPECT_EQ(player.spells_learned, 0u);
    EXPECT_EQ(player.spells_forgotten, 1u << 1);
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_EQ(player.max_mana, 0);

    // a learnt spell within the level but beyond what the stat allows
    make_caster(CLASS_MAGE, 1, 7);
    learn_in_order({0, 1});
    count_learnable_spells(STAT_INT);
    EXPECT_EQ(player.spells_learned, 0u);
    EXPECT_EQ(player.spells_forgotten, 3u);
    EXPECT_EQ(player.learnable_spells, 0);
}

TEST_F(spell_learning_test, TheStudyMarkFollowsTheCount) {
    make_caster(CLASS_MAGE, 1, INT_18_20);
    recount_spells_and_mana();
    EXPECT_NE(player.status_flags & STATUS_REDRAW_STUDY, 0u);
    EXPECT_EQ(player.learnable_spells, 1);
    player.status_flags &= ~STATUS_REDRAW_STUDY;
    set_governing_stat(7);
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_NE(player.status_flags & STATUS_REDRAW_STUDY, 0u);
}

// A Mage studies from the books it carries: it chooses by letter, only from the list.
TEST_F(spell_learning_test, MageChoosesFromItsBooks) {
    make_caster(CLASS_MAGE, 2, INT_18_50); // 3 to learn
    item_record book;
    copy_item_kind(book, KIND_BEGINNERS_MAGICK);
    carry_item(book);
    recount_spells_and_mana();
    ASSERT_EQ(player.learnable_spells, 3);
    screen_output_state.message_pending = 0;
    headless_record_history(true);

    type_keys("q\x1b"); // a letter past the four listed rings the bell, then escape
    command_state.no_time_taken = 0;
    player_options.beep_for_invalid_character = true;
    int bells = headless_bell_count;
    study();
    EXPECT_EQ(headless_bell_count, bells + 1);
    EXPECT_EQ(player.spells_learned, 0u);
    EXPECT_EQ(command_state.no_time_taken, 1) << "nothing learnt, no time taken";
    EXPECT_TRUE(headless_text_was_shown("  c) Phase Door                     1    2  22%"));
    EXPECT_TRUE(headless_text_was_shown("Learn which spell?"));

    type_keys("cab");
    command_state.no_time_taken = 0;
    study();
    EXPECT_EQ(command_state.no_time_taken, 0);
    // Phase Door first; then the list closes up, so "a" and "b" are Magic Missile and Light Area
    EXPECT_EQ(player.spell_learn_order[0], 2);
    EXPECT_EQ(player.spell_learn_order[1], 0);
    EXPECT_EQ(player.spell_learn_order[2], 3);
    EXPECT_EQ(player.spell_learn_order[3], NO_SPELL);
    EXPECT_EQ(player.spells_learned, 0x0Du);
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_EQ(player.max_mana, 5) << "the first spells bring mana";
    EXPECT_EQ(player.current_mana, 5);
}

TEST_F(spell_learning_test, MageWithoutTheBookIsToldSoAndStudiesTheRestLater) {
    make_caster(CLASS_MAGE, 2, INT_18_50);
    recount_spells_and_mana();
    study();
    EXPECT_TRUE(message_seen("You seem to be missing a book."));
    EXPECT_EQ(player.learnable_spells, 3);
    EXPECT_EQ(command_state.no_time_taken, 1);

    // with a book holding fewer spells than may be learnt, the rest waits
    player.level = 5;
    recount_spells_and_mana(); // 7 allowed at level 5
    item_record book;
    copy_item_kind(book, KIND_BEGINNERS_MAGICK + 1); // [Magick I], spells 7..15
    carry_item(book);
    screen_output_state.message_pending = 0;
    type_keys(" aaa\x1b"); // the message waits at -more- first
    study();
    EXPECT_TRUE(message_seen("You seem to be missing a book.")) << "only 7, 8, 9, 10 and 11 are within level 5";
    EXPECT_EQ(spell_count(player.spells_learned), 3);
    EXPECT_EQ(player.learnable_spells, 4);
}

TEST_F(spell_learning_test, PriestIsGivenPrayersWithoutABook) {
    make_caster(CLASS_PRIEST, 3, INT_18_50); // 4 allowed, eight prayers within level 3
    recount_spells_and_mana();
    ASSERT_EQ(player.learnable_spells, 4);
    rng_set_seed(5);
    study();
    EXPECT_EQ(spell_count(player.spells_learned), 4);
    EXPECT_EQ(player.spells_learned & ~0xFFu, 0u) << "only prayers within level 3";
    EXPECT_EQ(message_count("You have learned the prayer of "), 4);
    EXPECT_EQ(player.learnable_spells, 0);
    EXPECT_GT(player.max_mana, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE((player.spells_learned >> player.spell_learn_order[i]) & 1);

    screen_output_state.message_pending = 0;
    study();
    EXPECT_TRUE(message_seen("You can't learn any new prayers!"));
}

TEST_F(spell_learning_test, StudyRefusals) {
    struct refusal_case {
        uint8_t class_index;
        void (*set_up)();
        const char* message;
    };
    const refusal_case cases[] = {
        {CLASS_MAGE, [] { player.confusion_turns = 3; }, "You are too confused."},
        {CLASS_MAGE, [] { player.blind_turns = 3; }, "You can't see to read your spell book!"},
        {CLASS_MAGE, [] { dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags &= ~(CELL_LIT | CELL_TEMP_LIT); },
         "You have no light to read by."},
        {CLASS_MAGE, [] { player.learnable_spells = 0; }, "You can't learn any new spells!"},
        {CLASS_WARRIOR, [] {}, "You can't learn any new prayers!"},
        // a damaged save whose learning order is full of spells leaves no room for another
        {CLASS_MAGE, [] { std::memset(player.spell_learn_order, 0, SPELL_ORDER_SIZE); }, "You can't learn any new spells!"},
    };
    for (auto c : cases) {
        make_caster(c.class_index, 1, INT_18_20);
        recount_spells_and_mana();
        item_record book;
        copy_item_kind(book, KIND_BEGINNERS_MAGICK);
        carry_item(book);
        c.set_up();
        const uint32_t order_end = player.spell_learn_order[SPELL_ORDER_SIZE - 1];
        type_keys("a");
        study();
        EXPECT_TRUE(message_seen(c.message)) << c.message;
        EXPECT_EQ(player.spells_learned, 0u) << c.message;
        EXPECT_EQ(command_state.no_time_taken, 1) << c.message;
        EXPECT_EQ(player.spell_learn_order[SPELL_ORDER_SIZE - 1], order_end) << c.message;
    }
}

TEST_F(spell_learning_test, FailureChanceAndItsBounds) {
    struct chance_case {
        int level;
        uint8_t stat;
        int mana;
        int spell;
        int chance;
    };
    const chance_case cases[] = {
        {1, INT_18_20, 10, 0, 16},      // 22 - 0 - 3 * 2
        {1, 10, 10, 0, 22},             // bonus 1: nothing off
        {1, INT_18_20, 0, 0, 21},       // one mana short: 5 more
        {20, STAT_MAXIMUM, 10, 0, 5},   // 22 - 57 - 18, held at 5
        {1, 3, 0, 30, 95},              // Genocide far above the level, held at 95
        {11, INT_18_20, 10, 20, 93},    // Identify: 99 - 0 - 6
    };
    for (auto c : cases) {
        make_caster(CLASS_MAGE, c.level, c.stat);
        player.current_mana = static_cast<int16_t>(c.mana);
        EXPECT_EQ(spell_failure_chance(c.spell), c.chance) << c.level << " " << int(c.stat) << " " << c.spell;
    }
}

TEST_F(spell_learning_test, SpellListShowsLettersLevelsManaFailureAndStatus) {
    make_caster(CLASS_MAGE, 3, INT_18_20);
    player.current_mana = 10;
    learn_in_order({0, 1});
    player.spells_tried = 1u << 0;
    player.spells_forgotten = 1u << 4;
    const int spells[] = {0, 1, 4, 6};
    show_spell_list(spells, 4, true, -1);
    EXPECT_EQ(screen_row(1).substr(22), std::string(5, ' ') + "Name" + std::string(26, ' ') + "Lv Mana Fail");
    EXPECT_EQ(screen_row(2).substr(22), "  a) Magic Missile                  1    1  10%");
    EXPECT_EQ(screen_row(3).substr(22), "  b) Detect Monsters                1    1  11% untried");
    EXPECT_EQ(screen_row(4).substr(22), "  c) Cure Light Wounds              3    3  19% forgotten");
    EXPECT_EQ(screen_row(5).substr(22), "  d) Stinking Cloud                 3    3  21% unknown");

    // lettered from a book's first spell, without the status words
    const int later[] = {8, 10};
    show_spell_list(later, 2, false, 7);
    EXPECT_EQ(screen_row(2).substr(31), "  b) Lightning Bolt                 5    4  30%");
    EXPECT_EQ(screen_row(3).substr(31), "  d) Sleep I                        5    5  30%");
}

} // namespace
