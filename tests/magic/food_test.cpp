/*
 * Checks eating from two sides: the whole command, driven by typed keys, and the feeding
 * arithmetic beneath it, called directly. The tests read their results back from shared globals:
 * the player, the pack, the pending message and the flag that says whether a turn was spent. The
 * two table tests reset those globals for each row, since neither uses the fixture; the others
 * start from the fixture's walled-in cell. Keys have to be queued before the command that reads
 * them is called, and a result has to be read before the next reset wipes it.
 */
#include "magic/food.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/screen_output.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "game/command_dispatch.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "player/character_state.h"

namespace {

// A one-cell room and a fixed seed, so that a test here gets the same random draws at each run.
struct food_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        rng_set_seed(8);
    }
};

// A character with something for every food to do: poisoned, blind, afraid and confused
// for ten turns, half its hit points gone, every stat drained from 12 to 8, weak from
// hunger; and one of the kind in the pack.
void hungry_sick_character_with(int kind) {
    // The table test calls this once a row without a fixture, so the reset here is what keeps one
    // food's effects out of the next row.
    start_over();
    enter_drawn_level({"###", "#@#", "###"}, 10, 10);
    player.level = 5;
    // Ten turns lets one starting value serve both ways: a harmful food shows as more than 10, a
    // cure as exactly 1.
    player.poison_turns = player.blind_turns = player.fear_turns = player.confusion_turns = 10;
    player.max_hit_points = 100;
    player.current_hit_points = 50;
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        player.max_stats[stat] = 12;
        player.current_stats[stat] = player.effective_stats[stat] = 8;
    }
    // A round number to add to: the table test expects 1000 plus the food's p1 afterwards.
    player.satiation = 1000;
    player.status_flags |= STATUS_WEAK;
    item_record food;
    copy_item_kind(food, kind);
    carry_item(food);
}

// Eats the first pack item; whether the command took the turn.
bool eat_first() {
    // Both values outlive a command, so they are cleared first; otherwise a refusal from an
    // earlier call would be taken for this one's. The command signals a refusal by setting
    // no_time_taken, hence the comparison with 0 at the end.
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    type_keys("a");
    eat_food();
    return command_state.no_time_taken == 0;
}

int hp() { return player.current_hit_points; }
// Both ends count, as the dice ranges need: 50 hit points healed by 1..6 gives 51..56.
bool between(int value, int low, int high) { return value >= low && value <= high; }

TEST(Food, EachFoodKindDoesWhatItsEffectsSay) {
    // The checks are lambdas that capture nothing, which is what lets them convert to plain
    // function pointers; they can look at globals but not at locals of the test.
    struct food_case {
        int kind;
        bool (*done)();
        const char* text; // shown by the effect, or nullptr
    };
    const food_case cases[] = {
        {0, [] { return player.poison_turns >= 18; }, nullptr},                 // Poison, level 7
        {1, [] { return player.blind_turns >= 200; }, "A veil of darkness surrounds you."},
        {2, [] { return player.fear_turns > 10; }, "You feel terrified!"},
        {3, [] { return player.confusion_turns > 10; }, "You feel drugged."},
        {4, [] { return player.hallucination_turns >= 200; }, "You feel drugged."},
        {5, [] { return player.poison_turns == 1; }, nullptr},                  // the cures leave a turn
        {6, [] { return player.blind_turns == 1; }, nullptr},
        {7, [] { return player.fear_turns == 1; }, nullptr},
        {8, [] { return player.confusion_turns == 1; }, nullptr},
        {9, [] { return player.current_stats[STAT_STR] < 8; }, "You feel very sick."},
        {10, [] { return player.current_stats[STAT_CON] < 8; }, "You feel very sick."},
        {11, [] { return player.current_stats[STAT_CON] == 12; }, "You feel your health returning."},
        {12, [] { return between(hp(), 51, 56); }, nullptr},                     // First-Aid: 1..6
        {13, [] { return between(hp(), 51, 62); }, nullptr},
        {14, [] { return between(hp(), 51, 68); }, nullptr},
        {15, [] {
             // A single stat still short of 12 fails the row, so restoring some of them is not
             // enough.
             for (int stat = 0; stat < STAT_COUNT; ++stat)
                 if (player.current_stats[stat] != 12) return false;
             return true;
         }, "You feel your strength returning."},
        {16, [] { return player.poison_turns >= 26; }, nullptr},                // the mold, level 15
        {17, [] { return player.hallucination_turns >= 200; }, "You feel drugged."},
        {18, [] { return player.poison_turns == 1; }, nullptr},
        {19, [] { return player.current_stats[STAT_CON] < 8 && hp() < 50; }, "You feel very sick."},
        {20, [] { return between(hp(), 53, 86); }, nullptr},                     // 3d12
        {21, [] { return true; }, nullptr},                                      // rations do nothing else
        {24, [] { return true; }, nullptr},
        {25, [] { return player.poison_turns == 1 && between(hp(), 51, 62); }, nullptr}, // waybread
        {KIND_SHOP_RATION, [] { return true; }, nullptr},
        {KIND_SHOP_RATION + 1, [] { return true; }, nullptr}, // hard biscuit
        {KIND_SHOP_RATION + 2, [] { return true; }, nullptr}, // beef jerky
        {KIND_SHOP_RATION + 3, [] { return true; }, nullptr}, // ale
        {KIND_SHOP_RATION + 4, [] { return true; }, nullptr}, // wine
    };
    for (const food_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.kind << " " << item_kinds[c.kind].name);
        hungry_sick_character_with(c.kind);
        // Copied before the meal, because eating the last one empties the slot, while the number,
        // p1 and kind are still needed for the checks below.
        const item_record eaten = pack.slots[0];
        type_keys("    ");
        EXPECT_TRUE(eat_first());
        EXPECT_TRUE(c.done());
        if (c.text != nullptr) {
            EXPECT_TRUE(message_seen(c.text));
        }
        EXPECT_FALSE(message_seen("Internal error in eat()"));
        // The food value is added in full here: the start of 1000 is low enough that no row
        // reaches the overfed range, where part would be lost.
        EXPECT_EQ(player.satiation, 1000 + eaten.p1);
        EXPECT_EQ(player.status_flags & (STATUS_WEAK | STATUS_HUNGRY), 0u);
        // When the last one was eaten the slot no longer holds it, so an empty pack is counted as
        // 0 left.
        EXPECT_EQ(pack.count == 0 ? 0 : pack.slots[0].number, eaten.number - 1); // one was eaten
        // with every effect doing something, a flavoured kind is learnt, for experience
        EXPECT_TRUE(kind_is_known(eaten));
        // Compares two truths, so it also fails if an unflavoured food such as a ration gives
        // experience.
        EXPECT_EQ(player.experience > 0, flavour_class(eaten) >= 0);
    }
}

TEST_F(food_test, AFoodThatChangedNothingStaysUnknownAndIsMarkedTried) {
    item_record cure;
    copy_item_kind(cure, 5); // Cure Poison, eaten by a healthy character
    // Two of them, so that one is left in slot 0 to be asked about after the other is eaten.
    cure.number = 2;
    carry_item(cure);
    EXPECT_TRUE(eat_first());
    EXPECT_FALSE(kind_is_known(pack.slots[0]));
    EXPECT_TRUE(kind_was_tried(pack.slots[0]));
    EXPECT_EQ(player.experience, 0);
    char name[DESCRIPTION_SIZE];
    objdes(name, pack.slots[0], true);
    EXPECT_NE(std::string(name).find("{tried}"), std::string::npos) << name;
}

TEST_F(food_test, AnEffectNumberNoRowNamesIsReportedAndTheOthersStillWork) {
    item_record odd;
    copy_item_kind(odd, 0);
    // Replaces the kind's own effects with two bits. Food effects are numbered from bit 0, so
    // these are effects 0 and 11; 0 poisons, and 11 has no row in the table.
    odd.flags = (1u << 0) | (1u << 11);
    carry_item(odd);
    EXPECT_TRUE(eat_first());
    EXPECT_TRUE(message_seen("Internal error in eat()"));
    EXPECT_GT(player.poison_turns, 0);
}

TEST_F(food_test, PoisonousFoodCanKill) {
    item_record mold;
    copy_item_kind(mold, 19);
    carry_item(mold);
    player.current_hit_points = 0;
    // This food also lowers constitution, as row 19 of the table above shows, so the stat is
    // marked as sustained for the repeated meals.
    player.sustained_stats[STAT_CON] = 1;
    // Gives the food up to twenty meals and stops at the death. Hit points go back to 0 before
    // each one, where the character still lives but the loss of a single point takes the total
    // below zero. The pack is refilled whenever the last piece has been eaten.
    for (int i = 0; i < 20 && !character.dead; ++i) {
        if (pack.count == 0) carry_item(mold);
        player.current_hit_points = 0;
        eat_first();
    }
    EXPECT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "poisonous food.");
}

TEST_F(food_test, RefusalsTakeNoTime) {
    EXPECT_FALSE(eat_first());
    EXPECT_TRUE(message_seen("But you are not carrying anything."));

    // The torch stays in the pack from here on, so this refusal is for a pack without food and not
    // for an empty one.
    item_record torch;
    copy_item_kind(torch, KIND_SHOP_TORCH);
    carry_item(torch);
    EXPECT_FALSE(eat_first());
    EXPECT_TRUE(message_seen("You are not carrying any food."));

    item_record ration;
    copy_item_kind(ration, KIND_SHOP_RATION);
    carry_item(ration);
    // Escape at the choice of food. The command is called directly, since eat_first would queue an
    // "a" and eat the ration.
    type_keys("\x1b");
    command_state.no_time_taken = 0;
    eat_food();
    EXPECT_EQ(command_state.no_time_taken, 1);
    // The torch and the ration are both still there, and the satiation is the one the test began
    // with.
    EXPECT_EQ(pack.count, 2);
    EXPECT_EQ(player.satiation, 5000);
}

TEST_F(food_test, EatingWhileWeakClearsTheHungerWordAtOnce) {
    item_record ration;
    copy_item_kind(ration, KIND_SHOP_RATION);
    ration.number = 2;
    carry_item(ration);
    player.satiation = 500;
    player.status_flags |= STATUS_WEAK;
    // Goes through the real command reader: "E" is taken as the command, and "a" answers its
    // question about which food.
    type_keys("E");
    type_keys("a");
    dispatch_command(read_command());
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_EQ(screen_row(23).find("Weak"), std::string::npos) << screen_row(23);
    // 500 plus the ration's 5000; it stays below the 10000 above which the player is told of being
    // full.
    EXPECT_EQ(player.satiation, 5500);
    EXPECT_EQ(pack.slots[0].number, 1);
    EXPECT_TRUE(message_seen("You have a Ration of Food."));
}

TEST(Feeding, NourishmentPastOverfedIsKeptOnlyInPartAndSlows) {
    struct feed_case {
        int before, amount, after, slowness;
        const char* text;
    };
    // The kept part and the slowness are both a fiftieth of what lies past 15000. For 14000 + 5000
    // = 19000 the excess is 4000, and 4000 / 50 = 80, giving 15080 and 80 turns. From 15500 the
    // whole 1000 is excess, so 20 is added to 15500 itself, not to 15000.
    const feed_case cases[] = {
        {7500, 5000, 12500, 0, "You are full."},
        {5000, 5000, 10000, 0, nullptr},                                // full is above 10000
        {14000, 5000, 15080, 80, "You are bloated from overeating."},   // 4000 too much: 15000 + 80
        {15500, 1000, 15520, 20, "You are bloated from overeating."},   // all of it too much
        {-300, 2000, 2000, 0, nullptr},                                 // starving counts from 0
    };
    for (const feed_case& c : cases) {
        start_over();
        player.satiation = static_cast<int16_t>(c.before);
        feed_player(c.amount);
        EXPECT_EQ(player.satiation, c.after) << c.before << " + " << c.amount;
        EXPECT_EQ(player.slow_turns, c.slowness) << c.before << " + " << c.amount;
        if (c.text != nullptr) {
            EXPECT_TRUE(message_seen(c.text)) << c.before;
        } else {
            // No text in the row means that nothing may be shown, so a stray message fails it too.
            EXPECT_EQ(screen_output_state.message_pending, 0) << c.before;
        }
    }
}

} // namespace
