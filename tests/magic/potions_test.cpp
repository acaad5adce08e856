/*
 * Drinks potions through the real command, with the keys typed ahead, and checks what becomes of
 * the character, the pack, the messages and the knowledge of the kind. A case draws a room of one
 * square, fixes the random seed, puts potions in the pack and then drinks, so that the shared
 * player, pack and command records can be read straight afterwards. The large table runs a potion
 * and a condition per row; the smaller cases after it deal with identification, hunger, refusals,
 * a stray effect bit and the limits of experience. Where knowledge is checked the stack starts
 * with two, since the potion left over is what shows it.
 */
#include "magic/potions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_names.h"
#include "dungeon/player_record.h"

namespace {

// The row of the potion with that name.
int potion(const char* name) {
    for (int i = 0; i < ITEM_KIND_COUNT; ++i) {
        const item_kind& k = item_kinds[i];
        // The type is tested along with the name, so an item of another sort that shares the name
        // is passed over. Potions are spread over two types, and both have to be searched.
        if ((k.tval == TV_POTION1 || k.tval == TV_POTION2) && std::strcmp(k.name, name) == 0) return i;
    }
    // This marks the test as failed but does not stop it, so a row must still be returned.
    ADD_FAILURE() << "no potion " << name;
    return KIND_NOTHING;
}

// A character on a drawn level with room for every potion to show itself: half its hit
// points and all its mana gone, every stat drained from 12 to 8, some experience; then the
// case's own condition, and one of the potion in the pack.
void character_with(int kind, void (*condition)()) {
    start_over();
    enter_drawn_level({"###", "#@#", "###"}, 10, 10);
    // The seed is set after the level is made, so each case starts its drink from the same point
    // in the random sequence, whatever came before it in the table.
    rng_set_seed(21);
    player.experience = player.max_experience = 1000;
    player.experience_factor = 100;
    player.level = 1; // as high as the experience pays for
    while (player.experience >= experience_to_advance(player.level)) ++player.level;
    player.max_hit_points = 100;
    player.current_hit_points = 50;
    player.max_mana = 10;
    player.current_mana = 0;
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        // The gap between 12 and 8 lets three outcomes be told apart: a gain gives 9, a loss 7 and
        // a restoration 12.
        player.max_stats[stat] = 12;
        player.current_stats[stat] = player.effective_stats[stat] = 8;
    }
    // The condition comes after the defaults so that it can override them. One row lowers the
    // experience to 500 and leaves the maximum at 1000, which gives the potion something to
    // restore.
    if (condition != nullptr) condition();
    // Two are carried, so that after the drink one is left whose knowledge can be looked at.
    carry_item(make(kind, 2));
}

// Quaffs the first pack item, answering every -more-; whether the command took the turn.
bool quaff_first() {
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    // The "a" picks the first item at the question and the spaces answer the pauses. All of it
    // must be queued before the command starts, since it reads its keys while it runs.
    type_keys("a");
    type_keys(std::string(12, ' '));
    quaff_potion();
    // The flag was cleared above, so it is set here only if this command gave the turn back.
    return command_state.no_time_taken == 0;
}

int hp() { return player.current_hit_points; }
// True when the one stat has its own value and the others all have the common one. For example,
// (8, STAT_STR, 9) wants strength 9 and 8 everywhere else, so an effect that touched a second stat
// would fail too.
bool all_stats(int value, int changed, int changed_value) {
    for (int stat = 0; stat < STAT_COUNT; ++stat)
        if (player.current_stats[stat] != (stat == changed ? changed_value : value)) return false;
    return true;
}

// These conditions are named functions, so several rows can share one and the loop can compare a
// row's pointer with it.
void poisoned() { player.poison_turns = 10; }
void blind() { player.blind_turns = 10; }
void confused() { player.confusion_turns = 10; }
void afraid() { player.fear_turns = 10; }

TEST(Potions, EachPotionOnceAtAFixedSeed) {
    // The function pointers take lambdas without captures, so a row can reach only global state. A
    // null condition leaves the character as prepared, and "changed" is asked after the drink,
    // when the learning of the kind has already been paid for.
    struct potion_case {
        const char* name;
        void (*condition)();
        bool (*changed)();
        const char* text; // what it says, or nullptr
        bool learnt;
    };
    // Hit points start at 50, so the wound potions' bounds are 50 plus what they heal: 2 to 14 for
    // light, 4 to 28 for serious and 6 to 42 for critical. Their text is cut to "You feel" where
    // the wording depends on the roll. Conditions start at 10 turns: a cure leaves 1, slowing
    // poison leaves 5, and blindness on top of blindness adds up, hence 111 where a seeing
    // character needs only 101.
    const potion_case cases[] = {
        {"Slime Mold Juice", nullptr, [] { return true; }, "You feel less thirsty.", true},
        {"Apple Juice", nullptr, [] { return true; }, "You feel less thirsty.", true},
        {"Water", nullptr, [] { return true; }, "You feel less thirsty.", true},
        {"Strength", nullptr, [] { return all_stats(8, STAT_STR, 9); }, "Wow!  What bulging muscles!", true},
        {"Weakness", nullptr, [] { return all_stats(8, STAT_STR, 7); }, "You feel very sick.", true},
        {"Restore Strength", nullptr, [] { return all_stats(8, STAT_STR, 12); }, "You feel warm all over.", true},
        {"Intelligence", nullptr, [] { return all_stats(8, STAT_INT, 9); }, "Aren't you brilliant!", true},
        {"Lose Intelligence", nullptr, [] { return all_stats(8, STAT_INT, 7); }, "You become very dizzy.", true},
        {"Restore Intelligence", nullptr, [] { return all_stats(8, STAT_INT, 12); }, "You have have a warm feeling.", true},
        {"Wisdom", nullptr, [] { return all_stats(8, STAT_WIS, 9); }, "You suddenly have a profound thought!", true},
        {"Lose Wisdom", nullptr, [] { return all_stats(8, STAT_WIS, 7); }, "You feel very naive.", true},
        {"Restore Wisdom", nullptr, [] { return all_stats(8, STAT_WIS, 12); }, "You feel your wisdom returning.", true},
        {"Charisma", nullptr, [] { return all_stats(8, STAT_CHR, 9); }, "Gee, ain't you cute!", true},
        {"Ugliness", nullptr, [] { return all_stats(8, STAT_CHR, 7); }, "Your skin starts to itch.", true},
        {"Restore Charisma", nullptr, [] { return all_stats(8, STAT_CHR, 12); }, "You feel your looks returning.", true},
        // healing without a cure that shows teaches nothing: the last of its reports decides
        {"Cure Light Wounds", nullptr, [] { return hp() >= 52 && hp() <= 64; }, "You feel", false},
        {"Cure Light Wounds", blind, [] { return hp() > 50 && player.blind_turns == 1; }, nullptr, true},
        {"Cure Serious Wounds", nullptr, [] { return hp() >= 54 && hp() <= 78; }, "You feel", false},
        {"Cure Serious Wounds", confused, [] { return hp() > 50 && player.confusion_turns == 1; }, nullptr, true},
        {"Cure Critical Wounds", poisoned, [] { return hp() >= 56 && hp() <= 92 && player.poison_turns == 1; }, nullptr, true},
        {"Healing", poisoned, [] { return hp() == 100 && player.poison_turns == 1; }, "You feel very good.", true},
        {"Constitution", nullptr, [] { return all_stats(8, STAT_CON, 9); }, "You feel tingly for a moment.", true},
        {"Gain Experience", nullptr, [] { return player.experience > 1000; }, "You feel more experienced.", true},
        {"Sleep", nullptr, [] { return player.paralysis_turns >= 5 && player.paralysis_turns <= 8; }, "You fall asleep.", true},
        {"Blindness", nullptr, [] { return player.blind_turns >= 101; }, "You are covered by a veil of darkness.", true},
        {"Blindness", blind, [] { return player.blind_turns >= 111; }, nullptr, false}, // already blind
        {"Confusion", nullptr, [] { return player.confusion_turns >= 13; }, "Hey!  This is good stuff!  * Hick! *", true},
        {"Poison", nullptr, [] { return player.poison_turns >= 11; }, "You feel very sick.", true},
        {"Haste Self", nullptr, [] { return player.haste_turns >= 16; }, nullptr, true},
        {"Slowness", nullptr, [] { return player.slow_turns >= 16; }, nullptr, true},
        {"Dexterity", nullptr, [] { return all_stats(8, STAT_DEX, 9); }, "You feel more limber!", true},
        {"Restore Dexterity", nullptr, [] { return all_stats(8, STAT_DEX, 12); }, "You feel less clumsy.", true},
        {"Restore Constitution", nullptr, [] { return all_stats(8, STAT_CON, 12); }, "You feel your health returning!", true},
        {"Lose Experience", nullptr, [] { return player.experience >= 600 && player.experience <= 800; }, "You feel your memories fade.", true},
        {"Salt Water", poisoned, [] { return player.poison_turns == 1 && player.satiation == 150 && player.paralysis_turns == 4; },
         "The potion makes you vomit!", true},
        {"Invulnerability", nullptr, [] { return player.invulnerability_turns >= 11; }, nullptr, true},
        {"Heroism", nullptr, [] { return player.heroism_turns >= 26; }, nullptr, true},
        {"Super Heroism", nullptr, [] { return player.berserk_turns >= 26; }, nullptr, true},
        {"Boldness", afraid, [] { return player.fear_turns == 1; }, nullptr, true},
        {"Boldness", nullptr, [] { return player.fear_turns == 0; }, nullptr, false}, // not afraid: nothing to see
        {"Restore Life Levels", [] { player.experience = 500; }, [] { return player.experience >= 1000; },
         "You feel your life energies returning.", true},
        {"Restore Life Levels", nullptr, [] { return player.experience == 1000; }, nullptr, false}, // nothing lost
        {"Resist Heat", nullptr, [] { return player.heat_resistance_turns >= 11; }, nullptr, true},
        {"Resist Cold", nullptr, [] { return player.cold_resistance_turns >= 11; }, nullptr, true},
        {"Detect Invisible", nullptr, [] { return player.see_invisible_turns >= 13; }, nullptr, true},
        {"Slow Poison", poisoned, [] { return player.poison_turns == 5; }, "The effect of the poison has been reduced.", true},
        {"Neutralize Poison", poisoned, [] { return player.poison_turns == 1; }, nullptr, true},
        {"Restore Mana", nullptr, [] { return player.current_mana == 10; }, "Your feel your head clear.", true},
        {"Infra-Vision", nullptr, [] { return player.infravision_turns >= 101; }, "Your eyes begin to tingle.", true},
    };
    for (const potion_case& c : cases) {
        const int kind = potion(c.name);
        SCOPED_TRACE(testing::Message() << c.name << (c.condition != nullptr ? " (with a condition)" : ""));
        character_with(kind, c.condition);
        // The record is copied before the drink because its food value and level are needed
        // afterwards, and the first slot changes with the command.
        const item_record drunk = pack.slots[0];
        const int satiation = player.satiation;
        ASSERT_TRUE(quaff_first());
        EXPECT_TRUE(c.changed());
        if (c.text != nullptr) {
            EXPECT_TRUE(message_seen(c.text));
        }
        EXPECT_FALSE(message_seen("Internal error in potion()"));
        // Salt water sets the satiation to 150 instead of adding to it, so the sum below does not
        // hold for its row.
        if (c.condition != poisoned || std::strcmp(c.name, "Salt Water") != 0) {
            EXPECT_EQ(player.satiation, satiation + drunk.p1);
        }
        // A stop here guards the reads of the first slot that follow.
        ASSERT_EQ(pack.count, 1);
        EXPECT_EQ(pack.slots[0].number, 1);
        EXPECT_EQ(kind_is_known(pack.slots[0]), c.learnt);
        // A kind is marked as tried only when the drink did not teach it, so for each row exactly
        // one of the two marks holds.
        EXPECT_EQ(kind_was_tried(pack.slots[0]), !c.learnt);
        // learning the kind is worth (item level + level / 2) / level experience
        if (c.learnt && std::strstr(c.name, "Experience") == nullptr) {
            // The division drops the remainder: an item of level 10 drunk at level 8 would give
            // (10 + 4) / 8 = 1 point. Potions with "Experience" in the name are left out because
            // their effect moves the same number. The restored character is back at 1000 before
            // the learning is added, so the one sum fits that row as well.
            EXPECT_EQ(player.experience, 1000 + (drunk.level + player.level / 2) / player.level);
        }
    }
}

// Starts each case in a walled room of one square with a fixed seed. The base setup must run
// first, since the level is drawn into the game it prepares.
struct potion_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        rng_set_seed(8);
    }
};

TEST_F(potion_test, CureLightWoundsOnAWoundedCharacterWhoCanSeeStaysUnknownAndTried) {
    carry_item(make(KIND_CURE_LIGHT_WOUNDS, 2));
    player.current_hit_points = 5;
    ASSERT_TRUE(quaff_first());
    EXPECT_GT(player.current_hit_points, 5);
    EXPECT_FALSE(kind_is_known(pack.slots[0]));
    char name[DESCRIPTION_SIZE];
    // The name is built after the drink, so it describes the one potion left, mark included. The
    // same text must then turn up in the message about what remains in the pack.
    objdes(name, pack.slots[0], true);
    EXPECT_NE(std::string(name).find("{tried}"), std::string::npos) << name;
    EXPECT_TRUE(message_seen("You have " + std::string(name))) << name;

    // drunk while blind it cures, and the kind is learnt
    player.blind_turns = 30;
    ASSERT_TRUE(quaff_first());
    EXPECT_EQ(player.blind_turns, 1);
    // The last potion is gone, so the message is the only place left to see that the kind was
    // learnt: it gives the real name instead of a flavour.
    EXPECT_TRUE(message_seen("You have no more Potions of Cure Light Wounds."));
}

TEST_F(potion_test, APotionFeedsButLeavesTheHungerWordToTheTurnLoop) {
    carry_item(make(potion("Apple Juice")));
    player.satiation = 500;
    player.status_flags |= STATUS_WEAK;
    ASSERT_TRUE(quaff_first());
    EXPECT_EQ(player.satiation, 1500);
    // The flag stays set though the satiation has gone from 500 to 1500, so whoever reads it
    // between the drink and the turn loop still finds the old state.
    EXPECT_TRUE(player.status_flags & STATUS_WEAK);
}

TEST_F(potion_test, RefusalsAndBackingOutTakeNoTime) {
    EXPECT_FALSE(quaff_first());
    EXPECT_TRUE(message_seen("But you are not carrying anything."));

    // The ration makes the pack no longer empty but still without a potion, which brings a
    // different refusal.
    carry_item(make(KIND_SHOP_RATION));
    EXPECT_FALSE(quaff_first());
    EXPECT_TRUE(message_seen("You are not carrying any potions."));

    carry_item(make(KIND_CURE_LIGHT_WOUNDS));
    screen_output_state.message_pending = 0;
    // The command is called directly here because the helper would type "a" and choose the potion.
    // The escape backs out of the question, and both pack items must survive.
    type_keys("\x1b");
    command_state.no_time_taken = 0;
    quaff_potion();
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.count, 2);

    // the command key asks the same question
    type_keys("q\x1b");
    dispatch_command(read_command());
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.count, 2);
}

TEST_F(potion_test, AnEffectNumberNoRowNamesIsReportedAndTheOthersStillWork) {
    item_record odd = make(potion("Poison"));
    // Bits count from 0 and effects from 1, so bit 24 is effect 25. The potion's own poison bit
    // stays set, and both are met in the same drink.
    odd.flags |= 1u << 24; // effect 25
    carry_item(odd);
    ASSERT_TRUE(quaff_first());
    EXPECT_TRUE(message_seen("Internal error in potion()"));
    EXPECT_GT(player.poison_turns, 0);
}

TEST_F(potion_test, GainExperienceStopsShortOfTheTopAndLoseExperienceTakesAFifthAndMore) {
    struct experience_case {
        const char* name;
        int32_t before, lowest, highest;
    };
    // The bounds are inclusive and follow from the sums. Gaining from 1000000 would give 500000 +
    // 10 and is held at 100000. Losing from 1000 takes 200 and then 0 to 200 more, leaving 600 to
    // 800. From 5000000 it takes 1000000 and up to as much again; multiplying that sum by a roll
    // of up to 1000 before dividing would not fit in 32 bits.
    const experience_case cases[] = {
        {"Gain Experience", 0, 10, 10},                     // half of nothing and 10
        {"Gain Experience", 1000000, 1100000, 1100000},     // at most 100000
        {"Gain Experience", 9999999, 9999999, 9999999},     // nothing at the top
        {"Lose Experience", 1000, 600, 800},                // a fifth, and a fifth of 1..1000
        {"Lose Experience", 5000000, 3000000, 4000000},     // the large sum's share: no overflow
    };
    for (const experience_case& c : cases) {
        start_over();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        player.experience = player.max_experience = c.before;
        player.level = MAX_PLAYER_LEVEL; // no level to gain, which would halve what is above it
        item_record drunk = make(potion(c.name));
        learn_flavour(drunk); // a known kind: no experience for learning it
        carry_item(drunk);
        ASSERT_TRUE(quaff_first());
        EXPECT_GE(player.experience, c.lowest) << c.name << " " << c.before;
        EXPECT_LE(player.experience, c.highest) << c.name << " " << c.before;
    }
}

} // namespace
