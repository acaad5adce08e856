/*
 * Plays single turns on a small drawn corridor and checks what a turn does to the player: timed
 * conditions, hunger, regeneration, light, recall, counted commands, running and resting. Most
 * tests set fields of the global player directly, let play_one_turn run a few times through
 * idle_turns, then read the fields, the message history or the screen rows. Tables of cases call
 * start_over where leftovers from the previous row would spoil the next. The last two tests use
 * run_turn_loop to see when the loop itself stops.
 */
#include "console/command_state.h"
#include "console/player_options.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "dungeon/run_state.h"
#include "game/turn_loop.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "dungeon/turn_state.h"
#include "player/character_state.h"
#include "console/keyboard.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "data/item_kinds.h"
#include "player/status_display.h"
#include "platform/headless.h"

namespace {

// A corridor long enough for any walk or run of these tests.
const std::initializer_list<const char*> corridor = {
    "##########################",
    "@.........................",
    "##########################",
};

// The fixed seed makes the tests that depend on chance repeatable. It is set after the base SetUp
// and before the level is entered, so whatever those steps draw starts from the same point.
struct turn_loop_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        rng_set_seed(4242);
        enter_drawn_level(corridor);
    }
};

// Turns in which the player does nothing but press escape: with no keys queued the input
// has ended, which reads as escape while a character is playing.
void idle_turns(int n) {
    for (int i = 0; i < n; i++) {
        // Set back before each turn, so afterwards the count tells about the last turn alone; the
        // paralysis test uses this to see whether a command was asked for. Keys already queued are
        // still read first.
        keyboard_state.end_of_input_count = 0;
        play_one_turn();
    }
}

// The pointer to member lets one loop body drive any of the counters. A null message means that no
// message is checked for that side.
struct timed_case {
    const char* name;
    int16_t player_record::*turns;
    uint32_t status_bit; // 0: the condition has no bit
    const char* start_message;
    const char* end_message;
};

// Only the counter is set by hand. The first turn must notice it, set the status bit and count 3
// down to 2; two more turns reach 0, where the bit and the bonuses go again.
TEST_F(turn_loop_test, TimedConditionsCountDownWithTheirMessages) {
    const timed_case cases[] = {
        {"blind", &player_record::blind_turns, STATUS_BLIND, nullptr, "The veil of darkness lifts."},
        {"confused", &player_record::confusion_turns, STATUS_CONFUSED, nullptr, "You feel less confused now."},
        {"afraid", &player_record::fear_turns, STATUS_AFRAID, nullptr, "You feel bolder now."},
        {"poisoned", &player_record::poison_turns, STATUS_POISONED, nullptr, "You feel better."},
        {"hasted", &player_record::haste_turns, STATUS_HASTED, "You feel yourself moving faster.",
         "You feel yourself slow down."},
        {"slowed", &player_record::slow_turns, STATUS_SLOWED, "You feel yourself moving slower.",
         "You feel yourself speed up."},
        {"hero", &player_record::heroism_turns, STATUS_HERO, "You feel like a HERO!", "The heroism wears off."},
        {"super hero", &player_record::berserk_turns, STATUS_SUPER_HERO, "You feel like a SUPER HERO!",
         "The super heroism wears off."},
        {"blessed", &player_record::blessing_turns, STATUS_BLESSED, "You feel righteous!", "The prayer has expired."},
        {"invulnerable", &player_record::invulnerability_turns, STATUS_INVULNERABLE, "Your skin turns into steel!",
         "Your skin returns to normal."},
        {"safe from evil", &player_record::evil_protection_turns, 0, nullptr, "You no longer feel safe from evil."},
        {"safe from flame", &player_record::heat_resistance_turns, 0, nullptr, "You no longer feel safe from flame."},
        {"safe from cold", &player_record::cold_resistance_turns, 0, nullptr, "You no longer feel safe from cold."},
        {"see invisible", &player_record::see_invisible_turns, STATUS_SEE_INVISIBLE, nullptr, nullptr},
        {"infravision", &player_record::infravision_turns, STATUS_INFRAVISION, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting over empties the message history, so the end message can be counted as exactly
        // one.
        start_over();
        enter_drawn_level(corridor);
        // The whole record is copied before the counter is set, so the comparisons at the end
        // cover bonuses given in the first turn and taken back in the third.
        const player_record before = player;
        player.*c.turns = 3;

        idle_turns(1);
        EXPECT_EQ(player.*c.turns, 2);
        if (c.status_bit != 0) { EXPECT_NE(player.status_flags & c.status_bit, 0u); }
        if (c.start_message != nullptr) { EXPECT_TRUE(message_seen(c.start_message)); }

        idle_turns(2);
        EXPECT_EQ(player.*c.turns, 0);
        if (c.status_bit != 0) { EXPECT_EQ(player.status_flags & c.status_bit, 0u); }
        if (c.end_message != nullptr) { EXPECT_EQ(message_count(c.end_message), 1); }

        // what the condition gave for a while is taken back when it ends
        EXPECT_EQ(player.speed_class, before.speed_class);
        EXPECT_EQ(player.max_hit_points, before.max_hit_points);
        EXPECT_EQ(player.melee_skill, before.melee_skill);
        EXPECT_EQ(player.missile_skill, before.missile_skill);
        EXPECT_EQ(player.base_armour, before.base_armour);
        EXPECT_EQ(player.shown_total_armour, before.shown_total_armour);
        EXPECT_EQ(player.infravision_range, before.infravision_range);
    }
}

// With a counter of 2 the word shows after the first turn and is blanked in the second. The
// columns leave one space between words: Blind fills 7 to 11 and Confused begins at 13.
TEST_F(turn_loop_test, ConditionWordsComeAndGoOnTheStatusLine) {
    struct word_case {
        int16_t player_record::*turns;
        int column;
        std::string word;
    };
    const word_case cases[] = {
        {&player_record::blind_turns, 7, "Blind"},
        {&player_record::confusion_turns, 13, "Confused"},
        {&player_record::fear_turns, 22, "Afraid"},
        {&player_record::poison_turns, 29, "Poisoned"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        player.*c.turns = 2;
        idle_turns(1);
        EXPECT_EQ(screen_row(23).substr(c.column, c.word.size()), c.word);
        idle_turns(1);
        // The row comes back without its trailing blanks. Padding it keeps substr from throwing
        // when the word's column lies past the end.
        std::string row = screen_row(23) + std::string(80, ' ');
        EXPECT_EQ(row.substr(c.column, c.word.size()), std::string(c.word.size(), ' '));
    }
}

// The armour class on the status line at the moment the condition's message waits at -more-:
// the steel skin is drawn before its message, the prayer's bonus only after it.
TEST_F(turn_loop_test, ArmourClassIsRedrawnAroundTheConditionMessage) {
    struct order_case {
        const char* name;
        int16_t player_record::*turns;
        int16_t starting_turns; // 1: the condition starts and ends in the same turn
        const char* armour_at_more;
    };
    const order_case cases[] = {
        {"steel skin starts", &player_record::invulnerability_turns, 5, "   100"},
        {"prayer starts", &player_record::blessing_turns, 5, "     0"},
        {"prayer expires", &player_record::blessing_turns, 1, "     2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in every round, because the previous one ended with no character in play.
        start_over();
        enter_drawn_level(corridor);
        player.*c.turns = c.starting_turns;
        if (c.starting_turns == 1) {
            // already blessed: its bonus is in, and this turn only takes it away
            player.status_flags |= STATUS_BLESSED;
            player.shown_total_armour = 2;
        }
        // Draws the armour class as it stands before the turn, so the number read at the end is
        // either this one or one the turn itself has drawn.
        show_armour();
        // a long message still waits, so the condition's message has to stop at -more-
        print_message(std::string(70, 'x').c_str());
        character.exists = 0; // the key at -more- then ends the program, leaving the screen to read
        EXPECT_EQ(expect_exit([] { play_one_turn(); }), 0);
        EXPECT_EQ(screen_row(19).substr(6, 6), c.armour_at_more);
    }
}

// Heroism adds 10 hit points and 12 skill, so 20 becomes 30. When it ends, the current 30 is above
// the restored maximum of 20 and is cut to it, and the fraction is dropped.
TEST_F(turn_loop_test, HeroismEndingCutsHitPointsToTheReducedMaximum) {
    player.heroism_turns = 2;
    idle_turns(1);
    EXPECT_EQ(player.max_hit_points, 30);
    EXPECT_EQ(player.current_hit_points, 30);
    EXPECT_EQ(player.melee_skill, 12);
    idle_turns(1);
    EXPECT_EQ(player.max_hit_points, 20);
    EXPECT_EQ(player.current_hit_points, 20);
    EXPECT_EQ(player.hit_point_fraction, 0);
    EXPECT_EQ(player.melee_skill, 0);
}

TEST_F(turn_loop_test, AHeroShrugsOffFearWithoutAWord) {
    player.heroism_turns = 10;
    player.fear_turns = 5;
    idle_turns(1);
    // Mere counting down would have left 4. The -1 shows that the fear was dropped at once, and
    // passing over 0 also skips the usual end message.
    EXPECT_EQ(player.fear_turns, -1);
    EXPECT_EQ(player.status_flags & STATUS_AFRAID, 0u);
    EXPECT_FALSE(message_seen("You feel bolder now."));
}

// A turn compares the food with the limits before it digests. From 2001 the first turn therefore
// ends below 2000 in silence, and the message comes in the second.
TEST_F(turn_loop_test, HungerMessagesShowOnceEach) {
    struct hunger_case {
        int16_t satiation;
        const char* message;
        uint32_t bit;
    };
    const hunger_case cases[] = {
        {2001, "You are getting hungry.", STATUS_HUNGRY},         // crosses 2000 during the first turn
        {999, "You are getting weak from hunger.", STATUS_WEAK},  // weak without ever being hungry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        start_over();
        enter_drawn_level(corridor);
        player.satiation = c.satiation;
        idle_turns(1);
        EXPECT_FALSE(c.satiation >= 2000 && message_seen(c.message)) << "shown before the food ran low";
        idle_turns(4);
        EXPECT_EQ(message_count(c.message), 1);
        EXPECT_NE(player.status_flags & c.bit, 0u);
    }
    // Looks at the last row only, since start_over cleared the history before it: a character who
    // is already weak skips the hungry message.
    EXPECT_FALSE(message_seen("You are getting hungry."));
}

// With digestion at 0 the food stays at 250 for all 80 turns. At one faint in eight turns about 10
// are expected, so the bounds of 0 and 40 leave wide room for chance.
TEST_F(turn_loop_test, StarvingCharacterFaintsNowAndThen) {
    player.satiation = 250;
    player.digestion_rate = 0;
    int faints = 0;
    for (int turn = 0; turn < 80; turn++) {
        int16_t paralysis = player.paralysis_turns;
        idle_turns(1);
        // Paralysis also runs down by itself, so only a rise across the turn counts as a new
        // faint.
        if (player.paralysis_turns > paralysis) {
            faints++;
            EXPECT_LE(player.paralysis_turns - paralysis, 5);
        }
    }
    EXPECT_GT(faints, 0);
    EXPECT_LT(faints, 40); // about one turn in eight
    EXPECT_TRUE(message_seen("You faint from the lack of food."));
}

// The loss is the missing food divided by 16: -32 costs 2 points and -31 costs 1. Death comes only
// below zero, so 1 - 2 = -1 kills, and it also marks the level as done so that the turn loop can
// stop.
TEST_F(turn_loop_test, StarvationHurtsUnlessInvulnerableAndKills) {
    struct starving_case {
        int16_t satiation;
        int16_t invulnerability;
        int16_t hit_points;
        int16_t expected_hit_points;
        bool dies;
    };
    const starving_case cases[] = {
        {-32, 0, 10, 8, false},
        {-31, 0, 10, 9, false}, // the division truncates towards zero
        {-32, 50, 10, 10, false},
        {-32, 0, 1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.satiation);
        start_over();
        enter_drawn_level(corridor);
        player.satiation = c.satiation;
        // Digestion is switched off so that the food value in the table is the one the damage is
        // worked out from.
        player.digestion_rate = 0;
        player.invulnerability_turns = c.invulnerability;
        player.current_hit_points = c.hit_points;
        idle_turns(1);
        EXPECT_EQ(player.current_hit_points, c.expected_hit_points);
        EXPECT_EQ(character.dead != 0, c.dies);
        EXPECT_EQ(turn_state.level_done != 0, c.dies);
        if (c.dies) { EXPECT_STREQ(character.death_cause, "starvation"); }
    }
}

// The usual 2 units grow by the square of a negative speed class: -1 uses 2 + 1 = 3 and -2 uses 2
// + 4 = 6. The slow class 1 pays nothing extra.
TEST_F(turn_loop_test, FastCharactersDigestTheSquareOfTheirSpeed) {
    struct digestion_case {
        int16_t speed_class;
        int used;
    };
    const digestion_case cases[] = {{0, 2}, {1, 2}, {-1, 3}, {-2, 6}};
    for (const auto& c : cases) {
        player.speed_class = c.speed_class;
        player.satiation = 5000;
        idle_turns(1);
        EXPECT_EQ(player.satiation, 5000 - c.used) << c.speed_class;
    }
}

// Fractions are counted in 65536ths of a point. The mana test uses the same fields for mana.
struct regeneration_case {
    int16_t maximum;
    int16_t current;
    uint16_t fraction;
    int percent;
    int16_t expected;
    uint16_t expected_fraction;
};

// A gain is maximum times percent plus 1442. In the second row 60000 + 21142 = 81142, which is one
// point and 15606 left over. In the fifth row 295 points would lift 32700 to 32995, past what 16
// bits hold, so the result must be capped at the maximum.
TEST(Regeneration, HitPointsGainFractionsOfTheMaximum) {
    const regeneration_case cases[] = {
        {100, 50, 0, 197, 50, 21142},          // 100 * 197 + 1442: a third of a point
        {100, 50, 60000, 197, 51, 15606},      // the fraction carries into a whole point
        {1000, 500, 0, 394, 506, 2226},        // 395442 = 6 points and 2226
        {100, 99, 65000, 197, 100, 0},         // reaching the maximum drops the fraction
        {32767, 32700, 0, 591, 32767, 0},      // no wrap past the largest value
        {100, 50, 0, 0, 50, 1442},             // starving: only the constant
    };
    for (const auto& c : cases) {
        // These tests have no fixture, so they clear the state themselves.
        reset_game_state();
        player.max_hit_points = c.maximum;
        player.current_hit_points = c.current;
        player.hit_point_fraction = c.fraction;
        regenerate_hit_points(c.percent);
        EXPECT_EQ(player.current_hit_points, c.expected) << c.maximum << " " << c.current;
        EXPECT_EQ(player.hit_point_fraction, c.expected_fraction) << c.maximum << " " << c.current;
    }
}

// The constant here is 524. In the second row 65000 + 4464 = 69464, one point and 3928 over; in
// the third the point fills the mana, so the remainder is dropped.
TEST(Regeneration, ManaUsesItsOwnConstant) {
    const regeneration_case cases[] = {
        {20, 5, 0, 197, 5, 4464},       // 20 * 197 + 524
        {20, 5, 65000, 197, 6, 3928},
        {20, 19, 65535, 197, 20, 0},
    };
    for (const auto& c : cases) {
        reset_game_state();
        player.max_mana = c.maximum;
        player.current_mana = c.current;
        player.mana_fraction = c.fraction;
        regenerate_mana(c.percent);
        EXPECT_EQ(player.current_mana, c.expected) << c.current;
        EXPECT_EQ(player.mana_fraction, c.expected_fraction) << c.current;
    }
}

// Being merely hungry keeps the full 197; weaker states lower it. Regeneration multiplies by one
// and a half, and searching or resting doubles. The order shows in the row with both: 197 becomes
// 295 after rounding down, then 590, while doubling first would give 591.
TEST_F(turn_loop_test, RegenerationRateFollowsFoodAndModifiers) {
    struct rate_case {
        int16_t satiation;
        bool regeneration;
        bool searching;
        bool resting;
        int rate;
    };
    const rate_case cases[] = {
        {5000, false, false, false, 197}, {1500, false, false, false, 197}, {500, false, false, false, 98},
        {100, false, false, false, 33},   {5000, true, false, false, 295},  {5000, false, true, false, 394},
        {5000, false, false, true, 394},  {5000, true, false, true, 590},   {1500, false, true, false, 394},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.satiation << c.regeneration << c.searching << c.resting);
        start_over();
        enter_drawn_level(corridor);
        player.max_hit_points = 100;
        player.current_hit_points = 50;
        player.satiation = c.satiation;
        player.has_regeneration = c.regeneration;
        if (c.searching) player.status_flags |= STATUS_SEARCHING;
        if (c.resting) player.rest_turns = 10;
        idle_turns(1);
        EXPECT_EQ(player.current_hit_points, 50);
        // The largest rate adds 100 * 590 + 1442 = 60442, still less than a whole point, so the
        // full gain can be read from the fraction and the hit points stay at 50.
        EXPECT_EQ(player.hit_point_fraction, 100 * c.rate + 1442);
    }
}

// The fraction is checked rather than the hit points, because the poison lowers those in the same
// turn.
TEST_F(turn_loop_test, PoisonStopsRegeneration) {
    player.max_hit_points = 100;
    player.current_hit_points = 50;
    player.poison_turns = 10;
    idle_turns(1);
    EXPECT_EQ(player.hit_point_fraction, 0);
}

// Poison hurts by the constitution: an average character loses a point a turn and can die of it.
TEST_F(turn_loop_test, PoisonHurtsAndCanKill) {
    player.effective_stats[STAT_CON] = 10; // no hit-point adjustment
    player.current_hit_points = 2;
    // Ten turns of poison outlast the test, so it is the third lost point that ends it. Zero hit
    // points still count as alive; -1 does not.
    player.poison_turns = 10;
    idle_turns(2);
    EXPECT_EQ(player.current_hit_points, 0);
    EXPECT_FALSE(character.dead);
    idle_turns(1);
    EXPECT_EQ(player.current_hit_points, -1);
    EXPECT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "poison");
}

// The light's p1 holds its remaining turns. The second turn starts with an empty torch and must
// not announce it again.
TEST_F(turn_loop_test, TorchWithOneTurnLeftGoesOut) {
    pack.slots[SLOT_LIGHT].p1 = 1;
    idle_turns(1);
    EXPECT_EQ(pack.slots[SLOT_LIGHT].p1, 0);
    EXPECT_FALSE(map_view.player_has_light);
    EXPECT_TRUE(message_seen("Your light has gone out!"));
    idle_turns(1);
    EXPECT_EQ(message_count("Your light has gone out!"), 1);
}

TEST_F(turn_loop_test, FaintTorchWarnsAboutOneTurnInFiveButNotWhileBlind) {
    // Thirty turns leave 9 of the 39, so the torch cannot go out during the test. At one turn in
    // five about 6 warnings are expected.
    pack.slots[SLOT_LIGHT].p1 = 39;
    int warnings = 0;
    for (int turn = 0; turn < 30; turn++) {
        for (auto& slot : message_line_state.message_history) slot[0] = 0; // so each warning is counted once
        idle_turns(1);
        if (message_seen("Your light is growing faint.")) warnings++;
    }
    EXPECT_GT(warnings, 0);
    EXPECT_LT(warnings, 20);

    start_over();
    enter_drawn_level(corridor);
    pack.slots[SLOT_LIGHT].p1 = 39;
    player.blind_turns = 1000;
    idle_turns(30);
    EXPECT_FALSE(message_seen("Your light is growing faint."));
}

// The flag is wrong on purpose: fuel in the slot alone must light the player, and the same turn
// already burns one unit.
TEST_F(turn_loop_test, LightPutIntoTheSlotLightsAtOnce) {
    map_view.player_has_light = false;
    pack.slots[SLOT_LIGHT].p1 = 100;
    idle_turns(1);
    EXPECT_TRUE(map_view.player_has_light);
    EXPECT_EQ(pack.slots[SLOT_LIGHT].p1, 99);
}

// Rests turn after turn, kept fed and lit, until something interrupts the rest.
int rest_until_interrupted(int most_turns) {
    int turns = 0;
    for (; turns < most_turns; turns++) {
        // Food, light and the rest count are filled up again each turn, so that hunger, a failing
        // torch or a finished rest cannot end it. A count of 0 after the turn can then only mean
        // an interruption.
        player.satiation = 5000;
        pack.slots[SLOT_LIGHT].p1 = 4000;
        player.rest_turns = 1000;
        player.status_flags |= STATUS_RESTING;
        play_one_turn();
        if (player.rest_turns == 0) break;
    }
    // The interrupted turn itself is not counted. A result equal to most_turns means that nothing
    // interrupted the rest.
    return turns;
}

TEST_F(turn_loop_test, MagicInWornGearIsSensedButPlainGearIsNot) {
    player.level = 40; // sensing comes more often with experience
    item_record magic = make(KIND_STILETTO);
    magic.to_hit = 3;
    wear_new_item(magic);
    // The first carried item lands in pack slot 0, which is where the checks below look for it.
    carry_item(make(KIND_STILETTO)); // a plain one in the pack
    int turns = rest_until_interrupted(100000);
    ASSERT_LT(turns, 100000);
    // The sensing happens only on turns divisible by 16, and its message is what stops the rest.
    EXPECT_EQ(turn_state.game_turn % 16, 0);
    EXPECT_NE(pack.slots[SLOT_WEAPON].known_bits & KNOWN_MAGIK, 0);
    EXPECT_EQ(pack.slots[0].known_bits & KNOWN_MAGIK, 0);
    EXPECT_TRUE(message_seen("There's something about what you are wielding..."));
}

// A recall counter of 2 does nothing in the first turn and fires in the second. From any of the
// tested depths below town it leads up to 0, and from town down to the deepest level. With no
// deeper level known the depth stays 0, yet the level still ends so that a new town is made.
TEST_F(turn_loop_test, WordOfRecallMovesBetweenTownAndDeepestLevel) {
    struct recall_case {
        int16_t depth;
        uint16_t deepest;
        int16_t expected_depth;
        const char* message;
    };
    const recall_case cases[] = {
        {3, 5, 0, "You feel yourself yanked upwards!"},
        {0, 5, 5, "You feel yourself yanked downwards!"},
        {0, 0, 0, nullptr}, // the town is only made anew
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        start_over();
        dungeon.level = c.depth;
        enter_drawn_level(corridor);
        // Set after entering, because entering a level can itself raise the recorded depth.
        player.deepest_level = c.deepest;
        player.recall_turns = 2;
        idle_turns(1);
        EXPECT_EQ(turn_state.level_done, 0);
        idle_turns(1);
        EXPECT_EQ(turn_state.level_done, 1);
        EXPECT_EQ(dungeon.level, c.expected_depth);
        EXPECT_EQ(player.recall_turns, 0);
        EXPECT_EQ(player.paralysis_turns, 1);
        if (c.message != nullptr) { EXPECT_TRUE(message_seen(c.message)); }
    }
}

// Depth is shown at 50 feet a level, so level 7 reads 350. Slot 1 on the map square stands for the
// player.
TEST_F(turn_loop_test, EnteringALevelRecordsTheDeepestAndShowsTheDepth) {
    start_over();
    dungeon.level = 7;
    enter_drawn_level(corridor);
    EXPECT_EQ(player.deepest_level, 7);
    EXPECT_EQ(dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot, 1);
    EXPECT_NE(screen_row(23).find("350 feet"), std::string::npos);
}

// The space and the bump cost no time, so play_one_turn goes on reading until the stay command.
// All three keys are used up, yet the game counts one turn.
TEST_F(turn_loop_test, FreeCommandIsFollowedByAnotherInTheSameTurn) {
    type_keys(" h."); // nothing, bump the wall to the west, then stay in place
    play_one_turn();
    EXPECT_EQ(turn_state.game_turn, 1);
    EXPECT_EQ(headless_keys_waiting(), 0);
    EXPECT_EQ(command_state.no_time_taken, 0);
}

TEST_F(turn_loop_test, CountedMoveRepeatsUntilAKeyIsPressed) {
    int start = dungeon.player_col;
    type_keys("5l");
    // Only the first of these two turns reads keys; the second repeats the move from the stored
    // count, so 5 - 2 = 3 are left.
    play_one_turn();
    play_one_turn();
    EXPECT_EQ(dungeon.player_col, start + 2);
    EXPECT_EQ(command_state.repeat_count, 3);
    type_keys("z"); // any key stops the repetition
    // The z is swallowed as the interruption, so the command read that follows finds no keys and
    // meets the end of input.
    keyboard_state.end_of_input_count = 0;
    play_one_turn();
    EXPECT_EQ(command_state.repeat_count, 0);
    EXPECT_EQ(dungeon.player_col, start + 2);
    // One more turn makes sure that the stopped repetition does not start again.
    keyboard_state.end_of_input_count = 0;
    play_one_turn();
    EXPECT_EQ(dungeon.player_col, start + 2);
}

// Two turns more than the count, to catch a step too many.
TEST_F(turn_loop_test, CountedMoveRunsItsCountOut) {
    int start = dungeon.player_col;
    type_keys("3l");
    idle_turns(5);
    EXPECT_EQ(dungeon.player_col, start + 3);
}

// Six turns are more than the longest row needs. Having no keys left shows that the direction was
// read, and the three steps show that it was kept for the repetitions.
TEST_F(turn_loop_test, CountedCommandsRepeatInBothKeySets) {
    struct counted_case {
        int rogue_like;
        const char* keys;
        int steps;
    };
    const counted_case cases[] = {
        {1, "3-l", 3},  // the direction is asked once and reused by every repetition
        {0, "#3-6", 3},
        {0, "#3.6", 3}, // a counted run in the original set: the count limits its steps
        {0, "#3l ", 0}, // looking takes no count (the space answers the -more- of the refusal)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        start_over();
        enter_drawn_level(corridor);
        player_options.rogue_key_set = c.rogue_like;
        int start = dungeon.player_col;
        type_keys(c.keys);
        idle_turns(6);
        EXPECT_EQ(dungeon.player_col, start + c.steps);
        EXPECT_EQ(headless_keys_waiting(), 0);
        EXPECT_EQ(turn_state.game_turn, 6);
    }
}

// The counter drops before the player may act. From 3, two turns pass without a command being
// asked for; in the third it reaches 0 and the player acts in that same turn, which shows as one
// end of input.
TEST_F(turn_loop_test, ParalysedPlayerLosesTurnsAndTheKeysTypedMeanwhile) {
    int start = dungeon.player_col;
    player.paralysis_turns = 3;
    type_keys("l");
    idle_turns(1);
    EXPECT_EQ(player.paralysis_turns, 2);
    EXPECT_EQ(headless_keys_waiting(), 0); // the paralysis shakes off what was typed
    EXPECT_EQ(keyboard_state.end_of_input_count, 0);      // and no command was even asked for
    EXPECT_EQ(screen_row(23).substr(38, 9), "Paralysed");
    idle_turns(1);
    EXPECT_EQ(keyboard_state.end_of_input_count, 0);
    idle_turns(1); // the last turn of paralysis runs out before the player's action
    EXPECT_EQ(player.paralysis_turns, 0);
    EXPECT_EQ(keyboard_state.end_of_input_count, 1);
    EXPECT_EQ(player.status_flags & STATUS_SHOWING_PARALYSIS, 0u);
    // Ten columns are checked, one more than the word is long, on a padded row because trailing
    // blanks are missing.
    EXPECT_EQ((screen_row(23) + std::string(80, ' ')).substr(38, 10), std::string(10, ' '));
    EXPECT_EQ(dungeon.player_col, start);
}

TEST_F(turn_loop_test, RandomTeleportationStrikesNowAndThen) {
    start_over();
    std::string open(60, 'r');
    std::string middle = open;
    middle[30] = '@';
    enter_drawn_level({open.c_str(), open.c_str(), middle.c_str(), open.c_str(), open.c_str(), open.c_str()}, 20,
                      20);
    // The player only idles, so any change of position is a jump. One chance in a hundred over 500
    // turns gives about 5 jumps, well inside the bounds.
    player.has_random_teleport = 1;
    int jumps = 0;
    for (int turn = 0; turn < 500; turn++) {
        int from_y = dungeon.player_row;
        int from_x = dungeon.player_col;
        idle_turns(1);
        if (dungeon.player_row != from_y || dungeon.player_col != from_x) {
            jumps++;
            EXPECT_LE(grid_distance(from_y, from_x, dungeon.player_row, dungeon.player_col), 40);
        }
    }
    EXPECT_GT(jumps, 0);
    EXPECT_LT(jumps, 20); // about one turn in a hundred
}

// Eight turns are more than any of the counts needs, so a run that ignored its count would go
// further. A count of 1 must end after the first step.
TEST_F(turn_loop_test, RunWithACountStopsAfterThatManySteps) {
    for (int count : {4, 2, 1}) {
        enter_drawn_level(corridor);
        int start = dungeon.player_col;
        type_keys(std::to_string(count) + "L");
        idle_turns(8);
        EXPECT_EQ(dungeon.player_col, start + count) << count;
        EXPECT_FALSE(run_active()) << count;
    }
}

TEST_F(turn_loop_test, RunStopsToCatchItsBreathAfterAHundredSteps) {
    start_over();
    // At 160 squares the corridor is longer than the run, so no wall can be what stops it.
    std::string long_corridor(160, '.');
    long_corridor[0] = '@';
    enter_drawn_level({"", long_corridor.c_str(), ""}, 20, 5);
    int start = dungeon.player_col;
    type_keys("L");
    // The run covers 101 squares, and the one turn beyond that shows that it has really stopped.
    idle_turns(102);
    EXPECT_FALSE(run_active());
    EXPECT_EQ(dungeon.player_col, start + 101);
    EXPECT_TRUE(message_seen("You stop running to catch your breath."));
}

// Resting lowers digestion by one and stopping gives that one back, so 1 must become 2. The key is
// used up by the interruption, before the count of 20 has run out.
TEST_F(turn_loop_test, KeyPressStopsResting) {
    player.rest_turns = 20;
    player.status_flags |= STATUS_RESTING;
    player.digestion_rate = 1; // as the rest command leaves it
    idle_turns(2);
    EXPECT_EQ(player.rest_turns, 18);
    type_keys("z");
    idle_turns(1);
    EXPECT_EQ(player.rest_turns, 0);
    EXPECT_EQ(player.status_flags & STATUS_RESTING, 0u);
    EXPECT_EQ(player.digestion_rate, 2);
}

// The count -32767 stands for resting without a fixed length. Mana is already full, so the missing
// hit point decides: at the resting rate of 394 a turn adds 10 * 394 + 1442 = 5382 parts of 65536,
// about 13 turns for a point.
TEST_F(turn_loop_test, RestUntilDoneEndsWhenHitPointsAndManaAreFull) {
    player.max_hit_points = 10;
    player.current_hit_points = 9;
    player.max_mana = 4;
    player.current_mana = 4;
    player.rest_turns = -32767;
    player.status_flags |= STATUS_RESTING;
    player.digestion_rate = 1;
    int turns = 0;
    // The limit of 100 keeps a rest that never ends from hanging the test.
    while (player.rest_turns != 0 && turns < 100) {
        idle_turns(1);
        turns++;
    }
    EXPECT_EQ(player.current_hit_points, 10);
    EXPECT_EQ(player.status_flags & STATUS_RESTING, 0u);
    EXPECT_EQ(player.digestion_rate, 2);
    EXPECT_GT(turns, 5); // a tenth of 10 hit points at twice the normal rate takes a while
}

// A rest that runs out by itself must clean up just as an interrupted one does, clearing the flag
// and returning the digestion rate.
TEST_F(turn_loop_test, CountedRestEndsAfterItsTurns) {
    player.rest_turns = 3;
    player.status_flags |= STATUS_RESTING;
    player.digestion_rate = 1;
    idle_turns(3);
    EXPECT_EQ(player.rest_turns, 0);
    EXPECT_EQ(player.status_flags & STATUS_RESTING, 0u);
    EXPECT_EQ(player.digestion_rate, 2);
}

// Stepping onto the stairs and taking them are two turns, after which the loop returns with the
// new depth set, leaving the next level to its caller.
TEST_F(turn_loop_test, TurnLoopEndsAfterTakingTheStairs) {
    start_over();
    draw_level({"#####", "#@>.#", "#####"});
    type_keys("l>");
    run_turn_loop();
    EXPECT_EQ(dungeon.level, 2);
    EXPECT_EQ(turn_state.game_turn, 2);
}

// Unlike idle_turns, which plays on past the end of input, the loop itself must stop after the
// first turn that meets it; otherwise it would go on without keys.
TEST_F(turn_loop_test, TurnLoopEndsWhenInputEnds) {
    run_turn_loop(); // no keys at all: the first command reads the end of input
    EXPECT_EQ(keyboard_state.end_of_input_count, 1);
    EXPECT_EQ(turn_state.game_turn, 1);
}

} // namespace
