// Bolts, balls and breaths: how far they fly and where they stop, the burst's reach and its
// share of the damage, each element against the kinds weak to it and those that resist it,
// the floor items it destroys, what the player sees fly, and what a breath does to the
// player and to the monsters around.
#include "console/screen_output.h"
#include "magic/bolts_and_balls.h"

#include <gtest/gtest.h>

#include <cstring>

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "magic/elements.h"
#include "monsters/monster_memory.h"
#include "player/character_state.h"

namespace {

const int JACKAL = kind_named("Jackal");                     // no weakness, breathes nothing
const int WHITE_DRAGON_BAT = kind_named("White Dragon Bat"); // hurt by fire, breathes frost
const int RED_DRAGON_BAT = kind_named("Red Dragon Bat");     // hurt by frost, breathes fire
const int BLUE_DRAGON_BAT = kind_named("Blue Dragon Bat");   // breathes lightning
const int FLOATING_EYE = kind_named("Floating Eye");         // hurt by light (and so lightning)
const int IRON_GOLEM = kind_named("Iron Golem");             // hurt by acid
const int WHITE_LOUSE = kind_named("Giant White Louse");     // hurt by poison
const int ORC_SHAMAN = kind_named("Orc Shaman");             // evil

struct bolts_and_balls_test : effect_test {};

TEST_F(bolts_and_balls_test, ABoltStrikesTheFirstMonsterOnlyAndNamesIt) {
    const int first = place(14, 30, JACKAL);
    const int second = place(16, 30, JACKAL);
    launch_bolt(ELEMENT_PLAIN, 2, PLAYER_Y, PLAYER_X, 12, "Magic Missile");
    EXPECT_EQ(1000 - monster_pool.records[first].hp, 12);
    EXPECT_EQ(monster_pool.records[second].hp, 1000);
    EXPECT_TRUE(message_seen("The Magic Missile strikes the Jackal."));
    EXPECT_TRUE(message_seen("The Jackal screams in agony."));
}

TEST_F(bolts_and_balls_test, ABoltGoesEighteenCellsAndNoFarther) {
    struct range_case {
        int distance;
        bool struck;
    };
    for (const range_case c : {range_case{18, true}, range_case{19, false}}) {
        start_over();
        enter_drawn_level({"@........................."});
        const int i = place(10, 10 + c.distance, JACKAL);
        const uint32_t ticks = headless_ticks;
        launch_bolt(ELEMENT_PLAIN, 6, 10, 10, 5, "Magic Missile");
        EXPECT_EQ(monster_pool.records[i].hp < 1000, c.struck) << c.distance;
        // the '*' was shown on each empty cell it crossed, a moment each
        EXPECT_EQ(headless_ticks - ticks, 10u * static_cast<uint32_t>(c.distance - 1)) << c.distance;
    }
}

TEST_F(bolts_and_balls_test, ABoltIntoTheWallBesideThePlayerDoesNothing) {
    const int i = place(11, 30, JACKAL);
    launch_bolt(ELEMENT_FIRE, 8, PLAYER_Y, PLAYER_X, 50, "Fire Bolt"); // north is rock
    EXPECT_EQ(monster_pool.records[i].hp, 1000);
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(bolts_and_balls_test, TheFlightIsShownOnlyWhereThePlayerCanSee) {
    const int i = place(15, 30, JACKAL);
    const uint32_t ticks = headless_ticks;
    launch_bolt(ELEMENT_PLAIN, 2, PLAYER_Y, PLAYER_X, 5, "Magic Missile");
    EXPECT_EQ(headless_ticks - ticks, 40u); // four empty cells, then the Jackal
    EXPECT_LT(monster_pool.records[i].hp, 1000);
    // the flight leaves nothing behind
    for (int y = 11; y <= 14; ++y) EXPECT_NE(screen_row(panel_screen_row(y))[static_cast<size_t>(panel_screen_col(30))], '*');

    start_again();
    blind_the_player();
    const int unseen = place(15, 30, JACKAL);
    const uint32_t blind_ticks = headless_ticks;
    launch_bolt(ELEMENT_PLAIN, 2, PLAYER_Y, PLAYER_X, 5, "Magic Missile");
    EXPECT_EQ(headless_ticks, blind_ticks) << "no pause for what the player cannot see";
    EXPECT_LT(monster_pool.records[unseen].hp, 1000);
    EXPECT_TRUE(message_seen("The Magic Missile strikes it."));
}

TEST_F(bolts_and_balls_test, EachElementAgainstTheWeakAndTheResistant) {
    struct element_case {
        int element;
        int kind;
        int loss; // of a bolt of 40
    };
    const element_case cases[] = {
        {ELEMENT_FIRE, JACKAL, 40},          {ELEMENT_FIRE, WHITE_DRAGON_BAT, 80}, {ELEMENT_FIRE, RED_DRAGON_BAT, 10},
        {ELEMENT_FROST, RED_DRAGON_BAT, 80}, {ELEMENT_FROST, WHITE_DRAGON_BAT, 10}, {ELEMENT_LIGHTNING, FLOATING_EYE, 80},
        {ELEMENT_LIGHTNING, BLUE_DRAGON_BAT, 10}, {ELEMENT_ACID, IRON_GOLEM, 80}, {ELEMENT_POISON_GAS, WHITE_LOUSE, 80},
        {ELEMENT_HOLY, ORC_SHAMAN, 80},      {ELEMENT_HOLY, JACKAL, 40},           {ELEMENT_PLAIN, RED_DRAGON_BAT, 40},
    };
    for (const element_case& c : cases) {
        start_again();
        const int i = place(12, 30, c.kind);
        launch_bolt(c.element, 2, PLAYER_Y, PLAYER_X, 40, "Bolt");
        EXPECT_EQ(1000 - monster_pool.records[i].hp, c.loss) << monster_kinds[c.kind].name << " element " << c.element;
    }
}

TEST_F(bolts_and_balls_test, AWeaknessOrResistanceIsLearntOnlyWhenSeen) {
    const int weak = place(12, 30, WHITE_DRAGON_BAT);
    launch_bolt(ELEMENT_FIRE, 2, PLAYER_Y, PLAYER_X, 10, "Fire Bolt");
    EXPECT_EQ(1000 - monster_pool.records[weak].hp, 20);
    EXPECT_TRUE(monster_memory[WHITE_DRAGON_BAT].learnt_defense_flags & DEFENSE_HURT_BY_FIRE);
    const int resistant = place(12, 31, RED_DRAGON_BAT);
    launch_bolt(ELEMENT_FIRE, 3, PLAYER_Y, PLAYER_X - 1, 40, "Fire Bolt");
    EXPECT_EQ(1000 - monster_pool.records[resistant].hp, 10);
    EXPECT_TRUE(monster_memory[RED_DRAGON_BAT].learnt_spell_flags & SPELL_BREATHE_FIRE);

    start_again();
    blind_the_player();
    const int unseen = place(12, 30, WHITE_DRAGON_BAT);
    launch_bolt(ELEMENT_FIRE, 2, PLAYER_Y, PLAYER_X, 10, "Fire Bolt");
    EXPECT_EQ(1000 - monster_pool.records[unseen].hp, 20) << "doubled all the same";
    EXPECT_EQ(monster_memory[WHITE_DRAGON_BAT].learnt_defense_flags, 0);
}

TEST_F(bolts_and_balls_test, AnElementOfNoRowShowsTheErrorAndDoesNothing) {
    const int i = place(12, 30, JACKAL);
    launch_bolt(7, 2, PLAYER_Y, PLAYER_X, 40, "Bolt");
    launch_ball(-1, 2, PLAYER_Y, PLAYER_X, 40, "Ball");
    breath_attack(9, PLAYER_Y, PLAYER_X, 40, "a Jackal", i);
    EXPECT_EQ(monster_pool.records[i].hp, 1000);
    EXPECT_EQ(player.current_hit_points, 20);
    EXPECT_TRUE(message_seen("ERROR in get_flags()"));
    // the message ends where its text ends: no line feed reaches the screen or the history
    EXPECT_EQ(screen_row(0).find('\n'), std::string::npos);
    for (const auto& slot : message_line_state.message_history) EXPECT_EQ(std::strchr(slot, '\n'), nullptr);
}

TEST_F(bolts_and_balls_test, ABallBurstsOnTheFirstMonsterAndSharesTheDamageByDistance) {
    struct caught {
        int y, x;
        int loss; // of a ball of 60 centred on (15, 30)
    };
    const caught cells[] = {
        {15, 30, 60},                             // the centre: all of it
        {16, 31, 30}, {15, 29, 30},               // one away: a half
        {17, 30, 20}, {15, 32, 20}, {17, 31, 20}, // two away: a third
        {17, 32, 0},  {15, 33, 0},                // three away (a corner of the square, and beyond): spared
    };
    for (const caught& c : cells) place(c.y, c.x, JACKAL);
    launch_ball(ELEMENT_FROST, 2, PLAYER_Y, PLAYER_X, 60, "Frost Ball");
    for (const caught& c : cells) EXPECT_EQ(loss_at(c.y, c.x), c.loss) << c.y << "," << c.x;
    EXPECT_TRUE(message_seen("The Frost Ball envelops several creatures!"));
    EXPECT_FALSE(message_seen("scream"));
}

TEST_F(bolts_and_balls_test, WallsHideCellsFromTheBurst) {
    // the ball bursts on the Jackal at the corridor's end; the corridor below, two cells
    // away, lies behind the rock between
    enter_drawn_level({"@....", "#####", "....."});
    const int centre = place(10, 14, JACKAL);
    const int behind_rock = place(12, 14, JACKAL);
    launch_ball(ELEMENT_FIRE, 6, 10, 10, 30, "Fire Ball");
    EXPECT_EQ(1000 - monster_pool.records[centre].hp, 30);
    EXPECT_EQ(monster_pool.records[behind_rock].hp, 1000);
}

TEST_F(bolts_and_balls_test, ABallIntoTheWallBurstsOnTheLastOpenCell) {
    const int beside = place(11, 31, JACKAL);
    launch_ball(ELEMENT_FIRE, 8, PLAYER_Y, PLAYER_X, 30, "Fire Ball"); // rock to the north
    EXPECT_EQ(1000 - monster_pool.records[beside].hp, 15);
    EXPECT_TRUE(message_seen("The Fire Ball envelops a creature!"));
}

TEST_F(bolts_and_balls_test, ABallThatMeetsNothingInRangeFizzlesOut) {
    // past the eighteenth cell east of the player, and beside the line at the eighteenth
    const int below_last = place(11, 48, JACKAL);
    launch_ball(ELEMENT_FIRE, 6, PLAYER_Y, PLAYER_X, 30, "Fire Ball");
    EXPECT_EQ(monster_pool.records[below_last].hp, 1000);
    EXPECT_EQ(screen_output_state.message_pending, 0);
}

TEST_F(bolts_and_balls_test, SlainMonstersScreamAndGiveTheirExperience) {
    place(14, 30, JACKAL, 5);
    launch_ball(ELEMENT_PLAIN, 2, PLAYER_Y, PLAYER_X, 60, "Ball");
    EXPECT_TRUE(message_seen("There is a scream of agony!"));
    EXPECT_GT(player.experience, 0);
    start_again();
    place(14, 30, JACKAL, 5);
    place(15, 30, JACKAL, 5);
    launch_ball(ELEMENT_PLAIN, 2, PLAYER_Y, PLAYER_X, 60, "Ball");
    EXPECT_TRUE(message_seen("There are several screams of agony!"));
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX);
}

// The burst of each element on the player's own cell (a ball into the rock to the north)
// with an item of the kind lying next to it.
TEST_F(bolts_and_balls_test, EachElementDestroysItsOwnThingsOnTheFloor) {
    struct floor_case {
        int element;
        int kind;
        bool destroyed;
    };
    const int scroll = KIND_SCROLL_OF_LIGHT, potion = KIND_CURE_LIGHT_WOUNDS, flask = KIND_FLASK_OF_OIL;
    const int armour = KIND_SOFT_LEATHER, sword = KIND_LONGSWORD, ring = KIND_RING_OF_STRENGTH;
    const int wand = KIND_WAND_OF_MAGIC_MISSILE, spike = KIND_IRON_SPIKE, food = KIND_RATION, arrow = KIND_ARROW;
    const int staff = KIND_STAFF_OF_LIGHT;
    const floor_case cases[] = {
        {ELEMENT_FIRE, scroll, true},   {ELEMENT_FIRE, potion, true},   {ELEMENT_FIRE, armour, true},
        {ELEMENT_FIRE, arrow, true},    {ELEMENT_FIRE, staff, true},    {ELEMENT_FIRE, sword, false},
        {ELEMENT_FIRE, ring, false},    {ELEMENT_ACID, scroll, true},   {ELEMENT_ACID, armour, true},
        {ELEMENT_ACID, food, true},     {ELEMENT_ACID, potion, false},  {ELEMENT_ACID, sword, false},
        {ELEMENT_FROST, potion, true},  {ELEMENT_FROST, flask, true},   {ELEMENT_FROST, scroll, false},
        {ELEMENT_LIGHTNING, ring, true}, {ELEMENT_LIGHTNING, wand, true}, {ELEMENT_LIGHTNING, spike, true},
        {ELEMENT_LIGHTNING, potion, false}, {ELEMENT_POISON_GAS, scroll, false}, {ELEMENT_PLAIN, scroll, false},
        {ELEMENT_HOLY, potion, false},
    };
    for (const floor_case& c : cases) {
        start_again();
        place_item(11, 30, c.kind, FLOOR_LIT_ROOM);
        launch_ball(c.element, 8, PLAYER_Y, PLAYER_X, 30, "Ball");
        EXPECT_EQ(dungeon.map[11][30].item_slot == 0, c.destroyed) << item_kinds[c.kind].name << " element " << c.element;
    }
    // a door melts in fire and acid, and the way through it is open after
    start_again();
    place_item(11, 31, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    launch_ball(ELEMENT_ACID, 8, PLAYER_Y, PLAYER_X, 30, "Acid Ball");
    EXPECT_EQ(dungeon.map[11][31].item_slot, 0);
    EXPECT_EQ(dungeon.map[11][31].floor_type, FLOOR_CORRIDOR);
}

TEST_F(bolts_and_balls_test, ArmourMadeToResistTheElementLiesUnharmed) {
    const int slot = place_item(11, 30, KIND_SOFT_LEATHER, FLOOR_LIT_ROOM);
    item_pool.records[slot].flags |= IF_RES_ACID;
    launch_ball(ELEMENT_ACID, 8, PLAYER_Y, PLAYER_X, 30, "Acid Ball");
    EXPECT_NE(dungeon.map[11][30].item_slot, 0);
}

TEST_F(bolts_and_balls_test, ABreathHurtsThePlayerThroughTheElementsHarm) {
    struct breath_case {
        int element;
        bool resists_fire;
        int loss;
        bool poisoned;
    };
    const breath_case cases[] = {
        {ELEMENT_FIRE, false, 12, false}, {ELEMENT_FIRE, true, 4, false}, {ELEMENT_FROST, true, 12, false},
        {ELEMENT_POISON_GAS, false, 12, true}, {ELEMENT_PLAIN, false, 0, false}, {ELEMENT_HOLY, false, 0, false},
    };
    for (const breath_case& c : cases) {
        start_again();
        player.resists_fire = c.resists_fire;
        const int breather = place(15, 30, RED_DRAGON_BAT);
        breath_attack(c.element, PLAYER_Y, PLAYER_X, 12, "a Red Dragon Bat", breather);
        EXPECT_EQ(20 - player.current_hit_points, c.loss) << c.element;
        EXPECT_EQ(player.poison_turns > 0, c.poisoned) << c.element;
        EXPECT_EQ(monster_pool.records[breather].hp, 1000) << "out of its own breath's reach";
    }
    // a breath that kills names the breather
    start_again();
    const int breather = place(15, 30, RED_DRAGON_BAT);
    breath_attack(ELEMENT_FIRE, PLAYER_Y, PLAYER_X, 60, "a Red Dragon Bat", breather);
    EXPECT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "a Red Dragon Bat");
}

TEST_F(bolts_and_balls_test, ABreathTakesPartOfTheMonstersAroundWithoutLearning) {
    player.current_hit_points = player.max_hit_points = 500;
    const int breather = place(15, 30, RED_DRAGON_BAT);
    const int beside = place(11, 30, WHITE_DRAGON_BAT); // weak to fire, one away: 30 x 2 / 2
    const int further = place(12, 31, JACKAL);         // two away: 30 / 3
    monster_pool.records[beside].sleep = 40;
    breath_attack(ELEMENT_FIRE, PLAYER_Y, PLAYER_X, 30, "a Red Dragon Bat", breather);
    EXPECT_EQ(1000 - monster_pool.records[beside].hp, 30);
    EXPECT_EQ(monster_pool.records[beside].sleep, 0);
    EXPECT_EQ(1000 - monster_pool.records[further].hp, 10);
    EXPECT_EQ(monster_memory[WHITE_DRAGON_BAT].learnt_defense_flags, 0);
    EXPECT_EQ(player.current_hit_points, 500 - 30);
}

TEST_F(bolts_and_balls_test, MonstersSlainByABreathGiveNoExperienceAndLeaveAsTheirTurnsAllow) {
    player.current_hit_points = player.max_hit_points = 500;
    const int below = place(11, 29, JACKAL, 1);         // index 2: its turn is still to come
    const int breather = place(15, 30, RED_DRAGON_BAT); // index 3
    place(11, 31, JACKAL, 1);                           // index 4: it has had its turn
    monster_pool.active_index = breather;
    breath_attack(ELEMENT_FIRE, PLAYER_Y, PLAYER_X, 30, "a Red Dragon Bat", breather);
    monster_pool.active_index = -1;
    EXPECT_EQ(player.experience, 0);
    EXPECT_EQ(monster_pool.free_index, 4) << "the one above the breather is gone at once";
    EXPECT_LT(monster_pool.records[below].hp, 0) << "the one below is marked dead for the turn loop";
    EXPECT_EQ(monster_at(11, 29), 0);
    EXPECT_EQ(monster_at(11, 31), 0);
}

TEST_F(bolts_and_balls_test, APlayerDoesNotWinByAnotherMonstersBreath) {
    player.current_hit_points = player.max_hit_points = 500;
    const int breather = place(15, 30, RED_DRAGON_BAT);
    place(11, 30, MONSTER_BALROG, 1);
    breath_attack(ELEMENT_LIGHTNING, PLAYER_Y, PLAYER_X, 30, "a Red Dragon Bat", breather);
    EXPECT_EQ(monster_at(11, 30), 0) << "it dies all the same";
    EXPECT_EQ(character.game_won, 0);
    EXPECT_FALSE(message_seen("You have won the game."));
}

} // namespace
