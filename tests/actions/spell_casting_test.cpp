// Casting and praying from a book: every refusal, the choice of the spell, the failure roll,
// the cost in mana with over-exertion, the first success's experience, and browsing.
#include "actions/spell_casting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "actions/play_level.h"
#include "console/keyboard.h"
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
#include "dungeon/player_record.h"
#include "player/spell_learning.h"

namespace {

constexpr uint8_t STAT_18_20 = encode_stat(18, 20); // bonus 3

// A caster of the class at the level, in the big lit room, its governing stat at 18/20, ten
// mana, knowing the spells given, carrying the book of the kind.
void make_caster(uint8_t class_index, int level, uint32_t learnt, int book_kind) {
    // Tests call this several times over, so each caster begins from a new game and inherits
    // nothing from the one before.
    start_over();
    enter_drawn_level(big_lit_room);
    player.class_index = class_index;
    player.level = static_cast<uint16_t>(level);
    // INT and WIS are both set, so the same helper serves a Mage and a Priest. The maximum,
    // current and effective values are written together so that they agree.
    for (int s : {STAT_INT, STAT_WIS}) player.max_stats[s] = player.current_stats[s] = player.effective_stats[s] = STAT_18_20;
    std::memset(player.spell_learn_order, NO_SPELL, SPELL_ORDER_SIZE);
    player.spells_learned = learnt;
    player.max_mana = player.current_mana = 10;
    // A negative kind leaves the pack without a book, for the refusals and for calling
    // choose_spell directly.
    if (book_kind >= 0) {
        item_record book;
        copy_item_kind(book, book_kind);
        carry_item(book);
    }
    // Cleared last, so that a message or a free turn seen afterwards comes from the command being
    // tested.
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
}

// Seeds the generator so that the next 1..100 draw (the failure roll) gives the roll.
void next_roll_is(int roll) {
    // Tries seeds 1, 2, 3 and so on until one gives the roll, so the roll must lie in 1..100 or
    // the loop finds no match. Call this after make_caster and just before the command: any other
    // draw in between would use up the prepared number.
    for (uint32_t seed = 1;; ++seed) {
        rng_set_seed(seed);
        const int32_t state = rng_state;
        if (rng_uniform(100) == roll) {
            // The trial draw moved the generator on, so its earlier state is put back for the game
            // to draw the same number.
            rng_state = state;
            return;
        }
    }
}

struct spell_casting_test : play_test {};

TEST_F(spell_casting_test, CastingAndPrayingRefuseWithTheirOwnWords) {
    // One command that must be refused. set_up runs after make_caster, so it can spoil a caster
    // who is otherwise ready, and it also types the keys the case needs.
    struct refusal_case {
        bool pray;
        uint8_t class_index;
        int book_kind;
        std::function<void()> set_up;
        const char* message;
    };
    const int magic_book = KIND_BEGINNERS_MAGICK, holy_book = KIND_BEGINNERS_HANDBOOK;
    // Three cases type an a to pick the book, because their refusal comes only when its spells are
    // looked at; the others stop before a key is needed. For the Rogue and the last Priest the
    // spell is marked as learnt, but its level is above the character's level of 1, so it does not
    // count as known.
    const refusal_case cases[] = {
        {false, CLASS_MAGE, magic_book, [] { player.blind_turns = 2; }, "You can't see to read your spell book!"},
        {false, CLASS_MAGE, magic_book, [] { dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags &= ~(CELL_LIT | CELL_TEMP_LIT); },
         "You have no light to read by."},
        {false, CLASS_MAGE, magic_book, [] { player.confusion_turns = 2; }, "You are too confused."},
        {false, CLASS_PRIEST, magic_book, [] {}, "You can't cast spells!"},
        {false, CLASS_WARRIOR, magic_book, [] {}, "You can't cast spells!"},
        {false, CLASS_MAGE, holy_book, [] {}, "But you are not carrying any spell-books!"},
        {false, CLASS_MAGE, magic_book, [] { player.spells_learned = 0; type_keys("a"); }, "You don't know any spells in that book."},
        {false, CLASS_ROGUE, magic_book, [] { player.spells_learned = 1u << 1; type_keys("a"); }, // Detect Monsters is level 5
         "You don't know any spells in that book."},
        {true, CLASS_PRIEST, holy_book, [] { player.blind_turns = 2; }, "You can't see to read your prayer!"},
        {true, CLASS_MAGE, holy_book, [] {}, "Pray hard enough and your prayers may be answered."},
        {true, CLASS_PRIEST, -1, [] {}, "But you are not carrying anything!"},
        {true, CLASS_PRIEST, magic_book, [] {}, "You are not carrying any Holy Books!"},
        {true, CLASS_PRIEST, holy_book, [] { player.spells_learned = 1u << 4; type_keys("a"); }, // Call Light is level 3
         "You don't know any prayers in that book."},
    };
    for (const auto& c : cases) {
        // 0x0F marks spells 0 to 3 as learnt; the cases about unknown spells replace this in their
        // set_up.
        make_caster(c.class_index, 1, 0x0F, c.book_kind);
        c.set_up();
        c.pray ? pray_command() : cast_spell();
        EXPECT_TRUE(message_seen(c.message)) << c.message;
        // A refusal must cost nothing: the turn stays free, the ten mana stay whole and no spell
        // counts as tried.
        EXPECT_EQ(command_state.no_time_taken, 1) << c.message;
        EXPECT_EQ(player.current_mana, 10) << c.message;
        EXPECT_EQ(player.spells_tried, 0u) << c.message;
    }
}

TEST_F(spell_casting_test, PrayerSpendsManaAndItsFirstSuccessGivesExperienceOnce) {
    make_caster(CLASS_PRIEST, 1, 0x0F, KIND_BEGINNERS_HANDBOOK);
    // A roll of 100 is above the failure chance, so the prayer succeeds.
    next_roll_is(100);
    type_keys("ac"); // the book, then Bless
    pray_command();
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_GE(player.blessing_turns, 13);
    EXPECT_LE(player.blessing_turns, 24);
    // Bless costs 2 of the 10 mana. Its letter c stands for index 2, which is also its bit in
    // spells_tried.
    EXPECT_EQ(player.current_mana, 8);
    EXPECT_EQ(player.experience, 4) << "four times the prayer's 1";
    EXPECT_EQ(player.spells_tried, 1u << 2);
    // The status column must follow the change too, with the number right-aligned in six places.
    EXPECT_EQ(screen_row(15).substr(6, 6), "     8");

    // The first prayer used up the prepared roll, so it is set again. The bit for Bless is now set
    // in spells_tried, so the mana falls from 8 to 6 while the experience stays at 4.
    next_roll_is(100);
    type_keys("ac");
    pray_command();
    EXPECT_EQ(player.current_mana, 6);
    EXPECT_EQ(player.experience, 4) << "the second success gives nothing";
}

TEST_F(spell_casting_test, TheFailureRollFailsAtTheChanceAndSucceedsAboveIt) {
    // Phase Door for a level-1 Mage with INT 18/20: 24 - 0 - 3 x 2 = 18
    make_caster(CLASS_MAGE, 1, 0x0F, KIND_BEGINNERS_MAGICK);
    // A cast that worked would move the player, so an unchanged position shows that the failed one
    // had no effect.
    const int row = dungeon.player_row, col = dungeon.player_col;
    next_roll_is(18);
    type_keys("ac");
    cast_spell();
    EXPECT_TRUE(message_seen("You failed to get the spell off!"));
    EXPECT_EQ(command_state.no_time_taken, 0) << "a failure takes the turn";
    EXPECT_EQ(player.current_mana, 8) << "and the mana";
    EXPECT_EQ(player.spells_tried, 0u);
    EXPECT_EQ(player.experience, 0);
    EXPECT_TRUE(dungeon.player_row == row && dungeon.player_col == col);

    // A new caster has ten mana again and no spell tried, so the two halves differ only in the
    // roll: 18 equals the chance and fails, 19 is one above it and succeeds.
    make_caster(CLASS_MAGE, 1, 0x0F, KIND_BEGINNERS_MAGICK);
    next_roll_is(19);
    type_keys("ac");
    cast_spell();
    EXPECT_FALSE(message_seen("You failed to get the spell off!"));
    EXPECT_EQ(player.spells_tried, 1u << 2);
    EXPECT_EQ(player.experience, 4);
    EXPECT_EQ(player.current_mana, 8);
}

TEST_F(spell_casting_test, TooLittleManaAsksFirstAndThenTheCasterFaints) {
    bool damaged = false, spared = false;
    // Whether the health suffers is random, so seeds from 100 up are tried until both outcomes
    // have been seen, 40 at most. The failure roll is left to the seed, because nothing checked in
    // the loop depends on it.
    for (int attempt = 0; attempt < 40 && !(damaged && spared); ++attempt) {
        // Without a new caster, the paralysis and any lowered STAT_CON would carry over into the
        // next attempt.
        make_caster(CLASS_MAGE, 1, 0x0F, KIND_BEGINNERS_MAGICK);
        player.current_mana = 0; // Phase Door costs 2
        player.max_stats[STAT_CON] = player.current_stats[STAT_CON] = player.effective_stats[STAT_CON] = 15;
        headless_record_history(true);
        rng_set_seed(static_cast<uint32_t>(100 + attempt));
        // The book, then Phase Door, then yes to the confirmation.
        type_keys("acy");
        cast_spell();
        ASSERT_TRUE(headless_text_was_shown("You summon your limited strength to cast this one! Confirm?"));
        EXPECT_EQ(command_state.no_time_taken, 0);
        EXPECT_TRUE(message_seen("You faint from the effort!"));
        EXPECT_GE(player.paralysis_turns, 1);
        EXPECT_LE(player.paralysis_turns, 10) << "5 x the 2 mana lacking";
        EXPECT_EQ(player.current_mana, 0);
        EXPECT_EQ(player.mana_fraction, 0);
        const bool hurt = message_seen("You have damaged your health!");
        // The message and the loss must go together: an attempt shows both or neither.
        EXPECT_EQ(player.current_stats[STAT_CON] < 15, hurt);
        (hurt ? damaged : spared) = true;
    }
    EXPECT_TRUE(damaged && spared) << "one time in three the health suffers";

    // a priest is warned in its own words, and may think better of it
    make_caster(CLASS_PRIEST, 1, 0x0F, KIND_BEGINNERS_HANDBOOK);
    // Bless costs 2, so the priest is one mana short and gets the warning. Answering n must leave
    // the turn and the mana as they were.
    player.current_mana = 1;
    headless_record_history(true);
    type_keys("acn");
    pray_command();
    EXPECT_TRUE(headless_text_was_shown("The gods may think you presumptuous for this! Confirm?"));
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(player.current_mana, 1);
    EXPECT_EQ(player.paralysis_turns, 0);

    make_caster(CLASS_PRIEST, 1, 0x0F, KIND_BEGINNERS_HANDBOOK);
    player.current_mana = 1;
    // With the failure roll out of the way, a blessing afterwards shows that fainting does not
    // stop the prayer's effect.
    next_roll_is(100);
    type_keys("acy");
    pray_command();
    EXPECT_TRUE(message_seen("You faint from fatigue!"));
    EXPECT_GT(player.blessing_turns, 0) << "the prayer is said all the same";
}

TEST_F(spell_casting_test, BackingOutOfTheDirectionCostsNeitherManaNorTime) {
    make_caster(CLASS_MAGE, 1, 0x0F, KIND_BEGINNERS_MAGICK);
    // Without a sure success the spell could fail and the direction would not be asked.
    next_roll_is(100);
    headless_record_history(true);
    type_keys("aa\x1b"); // Magic Missile, then escape at its direction
    cast_spell();
    EXPECT_TRUE(headless_text_was_shown("Which direction?"));
    // Mana, turn and first-cast experience are charged only once a direction has been given, so
    // the escape leaves them all untouched.
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(player.current_mana, 10);
    EXPECT_EQ(player.spells_tried, 0u);
    EXPECT_EQ(player.experience, 0);
}

TEST_F(spell_casting_test, OnlyTheLettersOfTheSpellsOfferedChooseOne) {
    make_caster(CLASS_MAGE, 1, 0x0F, -1);
    headless_record_history(true);
    // Offering 0 and 2 leaves a gap: the prompt names the range a-c, yet b must still be turned
    // down.
    const int spells[] = {0, 2};
    // Neither -1 is a valid result, so the values checked below must have been written by the
    // call.
    int spell = -1, chance = -1;
    // b is not offered; z would be a spell past the table; C asks and is declined; then the
    // list, and a at last
    type_keys("b z C" "n*a");
    // The spaces dismiss the -more- after the two refusals. A capital letter asks for
    // confirmation, showing the cost and the failure chance, and n goes back to the choice; a
    // small letter picks at once.
    ASSERT_TRUE(choose_spell(spells, 2, "Cast which spell?", 0, spell, chance));
    EXPECT_EQ(spell, 0);
    EXPECT_EQ(chance, 16);
    EXPECT_TRUE(headless_text_was_shown("(Spells a-c, *=List, <ESCAPE>=exit) Cast which spell?"));
    EXPECT_EQ(message_count("You don't know that spell."), 2);
    EXPECT_TRUE(headless_text_was_shown("Cast Phase Door (2 mana, 18% fail)? [y/n]"));
    EXPECT_TRUE(headless_text_was_shown("  c) Phase Door"));
    EXPECT_EQ(screen_row(0), "") << "the message line is cleared";

    // a book that starts at spell 24: letters past its end name no spell
    type_keys("h \x1b"); // the message waits at -more-
    // Letters count from the first spell of the book: with 24 as a, spell 30 is g, and h would be
    // 31, which is not offered.
    const int late[] = {24, 30};
    EXPECT_FALSE(choose_spell(late, 2, "Cast which spell?", 24, spell, chance));
    // The count runs on from the two refusals above, so one more makes three. The escape then ends
    // the choice with false.
    EXPECT_EQ(message_count("You don't know that spell."), 3);
}

// The screen as it is when the game first waits with nothing typed.
std::string screen_at_the_wait;
// Serves as the key source once the typed keys have run out. It takes no arguments, so the screen
// text goes out through the string above, and the escape it returns lets the waiting game go on.
int capture_then_escape() {
    screen_at_the_wait = screen_text();
    return KEY_CODE_ESCAPE;
}

TEST_F(spell_casting_test, BrowsingShowsTheBookAsLaidOut) {
    // a Rogue sees the five spells of its class in the first book, not Magic Missile or
    // Stinking Cloud
    make_caster(CLASS_ROGUE, 5, 1u << 1, KIND_BEGINNERS_MAGICK);
    // The spell is both learnt and tried, so its line carries no remark; the newline after 44% in
    // the check below proves that.
    player.spells_tried = 1u << 1;
    type_keys("a");
    // The typed a picks the book. The next wait is then at the finished page, which is the moment
    // to capture, since browse_book restores the screen before it returns.
    headless_key_source = capture_then_escape;
    browse_book();
    // The source is global, so it is taken away before anything else waits for a key.
    headless_key_source = nullptr;
    EXPECT_NE(screen_at_the_wait.find("[Press any key to continue.]"), std::string::npos);
    EXPECT_NE(screen_at_the_wait.find("  a) Detect Monsters                5    1  44%\n"), std::string::npos) << screen_at_the_wait;
    EXPECT_NE(screen_at_the_wait.find("  b) Phase Door                     7    2  55% unknown"), std::string::npos);
    EXPECT_NE(screen_at_the_wait.find("  e) Find Hidden Traps/Doors       13    5  88% unknown"), std::string::npos);
    EXPECT_EQ(screen_at_the_wait.find("Magic Missile"), std::string::npos);
    // A sixth entry would mean that a spell outside the Rogue's five had been listed.
    EXPECT_EQ(screen_at_the_wait.find("  f) "), std::string::npos);
    EXPECT_EQ(screen_row(2).find("Detect Monsters"), std::string::npos) << "the screen comes back";

    struct browse_case {
        uint8_t class_index;
        int book_kind;
        const char* message;
    };
    const browse_case cases[] = {
        {CLASS_MAGE, KIND_BEGINNERS_HANDBOOK, "You do not understand the language."},
        {CLASS_WARRIOR, KIND_BEGINNERS_MAGICK, "You do not understand the language."},
        {CLASS_PRIEST, KIND_BEGINNERS_MAGICK, "You do not understand the language."},
        {CLASS_MAGE, -1, "You are not carrying any books."},
    };
    for (auto c : cases) {
        make_caster(c.class_index, 1, 0, c.book_kind);
        // With no book there is nothing to pick, and an unused key could answer a later prompt.
        if (c.book_kind >= 0) type_keys("a");
        browse_book();
        EXPECT_TRUE(message_seen(c.message)) << int(c.class_index);
    }
}

} // namespace
