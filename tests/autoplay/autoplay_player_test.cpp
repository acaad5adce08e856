// The automatic player on small drawn levels: it finds its way to the stairs through dark
// corridors, doors, rubble, secret doors and a door that will not open, eats, rests, fights
// and flees, all through the keys it types.
#include "autoplay_player.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/player_record.h"
#include "play_commands.h"
#include "autoplay_game.h"
#include "report_bookkeeping.h"
#include "shopping.h"
#include "stores/store_stock.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/turn_state.h"
#include "equipment_support.h"
#include "game/turn_loop.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "platform/headless.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "player/spell_learning.h"

namespace {

struct AutoplayPlayer : play_test {
    void SetUp() override {
        play_test::SetUp();
        player.search_skill = 25;
        for (int stat = 0; stat < STAT_COUNT; ++stat) player.current_stats[stat] = player.effective_stats[stat] = 16;
        carry(KIND_SHOP_RATION, 5);
    }

    // Goes through carry_item, so the pack's own bookkeeping is kept, unlike wield below, which
    // has to do it by hand.
    static void carry(int kind, int number) {
        item_record item{};
        copy_item_kind(item, kind);
        item.number = static_cast<uint8_t>(number);
        carry_item(item);
    }

    // One of the kind, known as a shop's goods are.
    static void carry_known(int kind) {
        item_record item{};
        copy_item_kind(item, kind);
        mark_store_bought(item);
        carry_item(item);
    }

    // The player plays the drawn level until it leaves it, or quits after so many turns.
    static void play(std::initializer_list<const char*> rows, int32_t turns = 2000) {
        draw_level(rows);
        play_drawn_level(turns);
    }

    // The observer sees every turn after the player has (a test's own watch calls the player's).
    static void play_drawn_level(int32_t turns = 2000, void (*observer)() = autoplay_after_turn) {
        autoplay_settings settings;
        settings.turn_limit = turn_state.game_turn + turns;
        autoplay_start(settings);
        headless_keys_arrive_when_read = true;
        headless_key_source = autoplay_next_key;
        turn_loop_state.turn_observer = observer;
        run_turn_loop();
    }

    static bool went_down() { return dungeon.level == 2 && turn_state.level_done && !character.dead; }

    // The shop holds these kinds and nothing else, in this order, known as a shop's goods are,
    // at this price (negative: fixed).
    static void stock_shop(int shop, std::initializer_list<int> kinds, int32_t price) {
        stores[shop] = {};
        for (int kind : kinds) {
            store_entry& e = stores[shop].stock[stores[shop].stock_count++];
            copy_item_kind(e.item, kind);
            mark_store_bought(e.item);
            e.price = price;
        }
    }

    // With 500 gold, the round of the shops begun and walked on to this shop: the letter of
    // the entry the player buys there, 0 when it buys nothing.
    static char entry_bought_at(int shop) {
        player.gold = 500;
        start_shopping();
        while (next_shop_to_visit() != shop) end_shop_visit(next_shop_to_visit());
        if (shop_screen_key(shop, "", "") != 'p') return 0;
        return static_cast<char>(shop_screen_key(shop, "Which item are you interested in?", ""));
    }

    // A fighter with a main gauche who knows how to use it.
    static void arm_with_a_main_gauche() {
        wear_new_item(KIND_MAIN_GAUCHE);
        player.melee_skill = 70;
    }

    // Sixty hit points at best, this many now.
    static void hurt_to(int hit_points) {
        player.max_hit_points = 60;
        player.current_hit_points = hit_points;
    }

    // A lit room of three rows and twelve columns, the middle row as given, all of it in view.
    static void enter_the_lit_strip(const char* middle_row) {
        enter_drawn_level({"RRRRRRRRRRRR", middle_row, "RRRRRRRRRRRR"});
        for (int y = 10; y < 13; ++y)
            for (int x = 10; x < 22; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    }

    // The big lit room with all of it in view, as from its doorway.
    static void enter_the_lit_room() {
        enter_drawn_level(big_lit_room);
        for (int y = 10; y < 21; ++y)
            for (int x = 10; x < 51; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    }
};

TEST_F(AutoplayPlayer, FindsTheStairsDownTheDarkCorridorsAndTakesThem) {
    play({
        "#########",
        "#@......#    ###########",
        "#######.#    #.....#...#",
        "      #.######.###.#.#.#",
        "      #........# #...#>#",
        "      ########## #######",
    });
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_LT(turn_state.game_turn, 200);
}

TEST_F(AutoplayPlayer, OpensTheDoorAndDigsThroughTheRubbleInItsWay) {
    wear_new_item(KIND_MAIN_GAUCHE);
    play({
        "###########",
        "#@..+..:.>#",
        "###########",
    });
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(item_tval_at(11, 14), TV_OPEN_DOOR);
    EXPECT_EQ(item_tval_at(11, 17), TV_NOTHING) << "the rubble is cleared";
}

// Rubble the player cannot clear, it goes round: bare hands make no progress in it, and a
// weapon too heavy to swing digs at it in vain until the player gives it up.
TEST_F(AutoplayPlayer, GoesRoundRubbleItCannotClear) {
    struct rubble_case {
        const char* with;
        int weapon; // kind wielded, or -1
        int32_t turns; // it gets to the stairs within
    };
    const rubble_case cases[] = {
        {"bare hands", -1, 60},
        {"a sword too heavy", KIND_LONGSWORD, 600},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.weapon >= 0) {
            player.current_stats[STAT_STR] = player.effective_stats[STAT_STR] = 3;
            wear_new_item(c.weapon);
            recalculate_bonuses();
        }
        draw_level({
            "#########",
            "#@..:..>#",
            "#.#####.#",
            "#.#####.#",
            "#.#####.#",
            "#.......#",
            "#########",
        });
        for (int y = 10; y < 17; ++y)
            for (int x = 10; x < 19; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
        play_drawn_level(2000);
        EXPECT_TRUE(went_down()) << c.with << ": " << character.death_cause;
        EXPECT_LT(turn_state.game_turn, c.turns) << c.with;
    }
}

TEST_F(AutoplayPlayer, SearchesTheDeadEndForTheSecretDoor) {
    play({
        "#############",
        "#@.....S...>#",
        "#############",
    });
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_TRUE(message_seen("You have found a secret door."));
}

// A secret door between two rooms the player has both seen: no wall borders the unknown, so it
// searches along the walls one stretch after another until it finds the door.
TEST_F(AutoplayPlayer, SearchesAlongTheWallsWhenNoWayOnIsFound) {
    draw_level({
        "#############",
        "#############",
        "##@..#...>.##",
        "##...S.....##",
        "##...#.....##",
        "#############",
        "#############",
    });
    for (int y = 10; y < 17; ++y)
        for (int x = 10; x < 23; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT | CELL_REMEMBERED;
    play_drawn_level(3000);
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_TRUE(message_seen("You have found a secret door."));
}

TEST_F(AutoplayPlayer, BashesOpenADoorThatWillNotOpen) {
    draw_level({
        "#############",
        "#@...+.....>#",
        "#############",
    });
    item_pool.records[dungeon.map[11][15].item_slot].p1 = -15; // stuck
    play_drawn_level();
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(item_tval_at(11, 15), TV_OPEN_DOOR);
    EXPECT_TRUE(message_seen("The door crashes open!"));
}

TEST_F(AutoplayPlayer, DigsThroughTheRockWhenNothingElseLeadsOn) {
    wear_new_item(KIND_MAIN_GAUCHE);
    carry(KIND_SHOP_PICK, 1);
    draw_level({
        "#############",
        "#@....#....>#",
        "#############",
    });
    play_drawn_level();
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_TRUE(message_seen("You have finished the tunnel."));
    EXPECT_EQ(autoplay_game_notes().levels_dug_out_of, 1);
}

TEST_F(AutoplayPlayer, StaysPutWhenNothingLeadsOnAndQuitsAtItsTurnLimit) {
    play({
        "#####",
        "#@..#",
        "#####",
    }, 300);
    EXPECT_TRUE(character.dead);
    EXPECT_STREQ(character.death_cause, "Quitting");
    EXPECT_EQ(autoplay_game_notes().stop, autoplay_stop::turn_limit);
    EXPECT_TRUE(autoplay_game_notes().sealed);
}

TEST_F(AutoplayPlayer, EatsWhenHungryAndRestsWhenHurt) {
    player.satiation = 1900;
    player.current_hit_points = 4;
    play({
        "##########",
        "#@......>#",
        "##########",
    });
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_GT(player.satiation, 2000);
    EXPECT_EQ(pack.slots[0].number, 4) << "one ration eaten";
    EXPECT_GE(player.current_hit_points, 16) << "rested to four fifths of its hit points at least";
}

// Something unseen got at the rations: a meal eaten now is one it cannot take.
TEST_F(AutoplayPlayer, EatsAMealWhenSomethingGetsAtItsRations) {
    player.satiation = 4000; // not hungry
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    print_message("It touches you.  It got at your rations!");
    play_drawn_level();
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(pack.slots[0].number, 4) << "one ration eaten";
    EXPECT_GT(player.satiation, 8000);
}

// A jelly known to eat rations is not hunted, however easily it would be beaten: the player
// keeps off the cells beside it on the way to the stairs.
TEST_F(AutoplayPlayer, LetsBeWhatNeverMovesAndEatsTheFood) {
    wear_new_item(KIND_MAIN_GAUCHE);
    player.melee_skill = 200;
    player.max_hit_points = player.current_hit_points = 500;
    draw_level({
        "##########",
        "#@.......#",
        "#........#",
        "#........#",
        "#...J...>#",
        "##########",
    });
    for (int y = 10; y < 16; ++y)
        for (int x = 10; x < 20; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    const int jelly = kind_named("Rot Jelly");
    for (uint8_t& count : monster_memory[jelly].blow_counts) count = 1;
    monster_memory[jelly].learnt_move_flags |= MOVE_NEVER_MOVES;
    ASSERT_TRUE(put_monster(14, 14, jelly, false));
    play_drawn_level();
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(pack.slots[0].number, 5) << "no ration eaten";
    EXPECT_NE(monster_pool.free_index, FIRST_MONSTER_INDEX) << "the jelly was let be";
}

TEST_F(AutoplayPlayer, FightsTheMonsterBesideIt) {
    arm_with_a_main_gauche();
    player.max_hit_points = player.current_hit_points = 60;
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    ASSERT_TRUE(put_monster(11, 12, kind_named("Kobold"), false));
    play_drawn_level();
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX) << "the kobold was slain";
}

TEST_F(AutoplayPlayer, TakesTheStairsUnderfootWhenAFightGoesBadly) {
    hurt_to(3);
    draw_level({
        "#######",
        "#@....#",
        "#######",
    });
    place_item(11, 11, KIND_DOWN_STAIR, FLOOR_CORRIDOR);
    ASSERT_TRUE(put_monster(11, 12, kind_named("Hill Giant"), false));
    play_drawn_level();
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(turn_state.game_turn, 1) << "it left at once";
}

// Hurt, with a staircase a few steps off, the player rests on the staircase; hurt on one, with
// a monster in view that may come for it, it leaves by it at once.
TEST_F(AutoplayPlayer, RestsOnAStaircaseNearby) {
    hurt_to(20);
    enter_the_lit_strip("R@RRRRR<RRRR");
    play_drawn_level(80);
    EXPECT_EQ(dungeon.player_row, 11);
    EXPECT_EQ(dungeon.player_col, 17) << "on the staircase";
    EXPECT_GT(player.current_hit_points, 20) << "resting";
}

TEST_F(AutoplayPlayer, LeavesByTheStaircaseItWouldRestOnWhenSomethingMayCome) {
    arm_with_a_main_gauche();
    hurt_to(20);
    enter_the_lit_strip("R@RRRRRRRRRR");
    place_item(11, 11, KIND_UP_STAIR, FLOOR_CORRIDOR);
    ASSERT_TRUE(put_monster(11, 18, kind_named("Kobold"), false));
    update_monster(FIRST_MONSTER_INDEX);
    play_drawn_level(30);
    EXPECT_TRUE(turn_state.level_done && dungeon.level == 0 && !character.dead) << "up the stairs";
    EXPECT_EQ(turn_state.game_turn, 1) << "at once";
}

// Below half its hit points, with no way to hurt a snake from afar and the snake known to be
// slow, the player keeps away from it rather than going after it.
TEST_F(AutoplayPlayer, KeepsAwayFromWhatComesWhileHurt) {
    arm_with_a_main_gauche();
    hurt_to(20);
    enter_the_lit_strip("RRRRR@RRRRRR");
    const int snake = kind_named("Large Brown Snake");
    monster_memory[snake].learnt_move_flags |= MOVE_NORMALLY; // seen moving: slow, as the recall tells
    ASSERT_TRUE(put_monster(11, 20, snake, false));
    update_monster(FIRST_MONSTER_INDEX);
    const int16_t snake_hp = monster_pool.records[FIRST_MONSTER_INDEX].hp;
    play_drawn_level(12);
    EXPECT_GT(player.current_hit_points, 0);
    EXPECT_LT(dungeon.player_col, 15) << "away from the snake";
    EXPECT_EQ(monster_pool.records[FIRST_MONSTER_INDEX].hp, snake_hp) << "not fought";
}

// A caster whose two missiles are down to one rests for the other before it goes on.
int most_mana_seen;
void note_the_mana() {
    autoplay_after_turn();
    if (!turn_state.level_done && player.current_mana > most_mana_seen) most_mana_seen = player.current_mana;
}

TEST_F(AutoplayPlayer, ACasterRestsForTheSecondOfItsTwoMissiles) {
    player.class_index = CLASS_MAGE;
    player.current_stats[STAT_INT] = player.effective_stats[STAT_INT] = 118;
    carry(KIND_BEGINNERS_MAGICK, 1);
    recount_spells_and_mana();
    player.learnable_spells = 0;
    player.max_mana = 2;
    player.current_mana = 1;
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    most_mana_seen = 0;
    play_drawn_level(5000, note_the_mana);
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_EQ(most_mana_seen, 2) << "rested for it before it went on";
}

// The first success of each spell brings experience: a mage casts the missile it has learnt
// and never cast where nothing is about, and once it has worked, casts it so no more.
int practice_after_success;
int casts_seen;
bool worked_before;
std::string reason_it_worked;
void count_practice_after_success() {
    autoplay_after_turn();
    const int casts = autoplay_game_notes().spells_cast;
    const std::string reason = command_reason();
    if (casts != casts_seen && worked_before && reason == "upkeep") practice_after_success += casts - casts_seen;
    if (!worked_before && (player.spells_tried & 1u)) reason_it_worked = reason;
    casts_seen = casts;
    worked_before = player.spells_tried & 1u;
}

TEST_F(AutoplayPlayer, AMagePractisesANewSpellOnceWhereNothingIsAbout) {
    player.class_index = CLASS_MAGE;
    player.current_stats[STAT_INT] = player.effective_stats[STAT_INT] = 118;
    player.max_hit_points = player.current_hit_points = 60;
    carry(KIND_BEGINNERS_MAGICK, 1);
    player.spells_learned = 1u << 0; // Magic Missile, never cast
    player.spells_tried = 0;
    recount_spells_and_mana();
    player.learnable_spells = 0;
    player.current_mana = player.max_mana;
    enter_the_lit_room();
    practice_after_success = casts_seen = 0;
    worked_before = false;
    reason_it_worked.clear();
    play_drawn_level(400, count_practice_after_success);
    ASSERT_TRUE(player.spells_tried & 1u) << "cast with success";
    EXPECT_EQ(reason_it_worked, "upkeep") << "with nothing about";
    EXPECT_GE(player.experience, 4) << "four times the spell's experience";
    EXPECT_EQ(practice_after_success, 0) << "and not cast for practice again";
}

// A spell whose first success came before the player began counting brings no experience when
// practised: it is let be after a few casts, and the mana kept for what matters.
int upkeep_casts;
void count_upkeep_casts() {
    autoplay_after_turn();
    const int casts = autoplay_game_notes().spells_cast;
    if (casts != casts_seen && std::string(command_reason()) == "upkeep") upkeep_casts += casts - casts_seen;
    casts_seen = casts;
}

TEST_F(AutoplayPlayer, AMageLetsBeThePracticeThatBringsNoExperience) {
    player.class_index = CLASS_MAGE;
    player.current_stats[STAT_INT] = player.effective_stats[STAT_INT] = 118;
    player.max_hit_points = player.current_hit_points = 60;
    carry(KIND_BEGINNERS_MAGICK, 1);
    player.spells_learned = player.spells_tried = 1u << 0; // Magic Missile, cast with success already
    recount_spells_and_mana();
    player.learnable_spells = 0;
    player.current_mana = player.max_mana;
    enter_the_lit_room();
    upkeep_casts = casts_seen = 0;
    play_drawn_level(1500, count_upkeep_casts);
    EXPECT_GE(upkeep_casts, 1) << "practised, as far as the player knew";
    EXPECT_LE(upkeep_casts, 3);
}

// A weapon too heavy for the character lowers the to-hit the character screen shows; the
// other weapon is not judged better for it, and the player does not swap them back and forth.
uint8_t weapon_seen;
int weapon_changes;
void count_weapon_changes() {
    autoplay_after_turn();
    if (pack.slots[SLOT_WEAPON].subval != weapon_seen) ++weapon_changes;
    weapon_seen = pack.slots[SLOT_WEAPON].subval;
}

TEST_F(AutoplayPlayer, WieldsTheBetterOfTwoWeaponsOnceWhenOneIsTooHeavy) {
    player.current_stats[STAT_STR] = player.effective_stats[STAT_STR] = 8; // a longsword is too heavy
    player.melee_skill = 70;
    wear_new_item(KIND_MAIN_GAUCHE);
    carry(KIND_LONGSWORD, 1);
    recalculate_bonuses();
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    weapon_seen = pack.slots[SLOT_WEAPON].subval;
    weapon_changes = 0;
    play_drawn_level(200, count_weapon_changes);
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_LE(weapon_changes, 1);
}

// A fresh torch taken from a stack leaves the one burnt out to go into the pack; with the pack
// full, what it needs no more is dropped first.
TEST_F(AutoplayPlayer, WithAFullPackDropsWhatItNeedsNoMoreToTakeAFreshTorch) {
    auto torch = [](int turns, int number) {
        item_record item{};
        copy_item_kind(item, KIND_SHOP_TORCH);
        item.p1 = static_cast<int16_t>(turns);
        item.number = static_cast<uint8_t>(number);
        return item;
    };
    pack.slots[SLOT_LIGHT] = torch(50, 1);
    ++pack.equipment_count;
    carry_item(torch(4000, 2));
    carry_item(torch(0, 1));
    for (int n = 0; pack.count < MAX_PACK_SLOTS; ++n) carry_item(torch(1000 + 10 * n, 1));
    play({
        "##########",
        "#@......>#",
        "##########",
    }, 200);
    EXPECT_TRUE(went_down()) << character.death_cause;
    EXPECT_GT(pack.slots[SLOT_LIGHT].p1, 3900) << "a fresh torch burns";
    EXPECT_LT(turn_state.game_turn, 25) << "at once";
}

// A nearly full pack does without a second wand of a kind: the one with fewer charges is left
// on the floor, and not picked up again.
TEST_F(AutoplayPlayer, FromANearlyFullPackDropsTheSecondWandOfAKind) {
    for (int charges : {5, 2}) {
        item_record wand{};
        copy_item_kind(wand, KIND_WAND_OF_MAGIC_MISSILE);
        mark_store_bought(wand); // known, charges and all
        wand.p1 = static_cast<int16_t>(charges);
        carry_item(wand);
    }
    for (int n = 0; pack.count < MAX_PACK_SLOTS - 1; ++n) {
        item_record torch{};
        copy_item_kind(torch, KIND_SHOP_TORCH);
        torch.p1 = static_cast<int16_t>(1000 + 10 * n);
        carry_item(torch);
    }
    play({
        "##########",
        "#@......>#",
        "##########",
    });
    EXPECT_TRUE(went_down()) << character.death_cause;
    int wands = 0, charges = 0;
    for (int slot = 0; slot < pack.count; ++slot)
        if (pack.slots[slot].tval == TV_WAND) {
            ++wands;
            charges = pack.slots[slot].p1;
        }
    EXPECT_EQ(wands, 1);
    EXPECT_EQ(charges, 5) << "the one with more charges kept";
}

TEST_F(AutoplayPlayer, TriesUnknownPotionsScrollsAndStaffsWhenNoMonsterIsInSight) {
    carry(KIND_CURE_LIGHT_WOUNDS, 1);
    carry(KIND_SCROLL_OF_LIGHT, 1);
    item_record staff{};
    copy_item_kind(staff, KIND_STAFF_OF_LIGHT);
    staff.p1 = 2;
    carry_item(staff);
    play({
        "##########",
        "#@......>#",
        "##########",
    });
    EXPECT_TRUE(went_down()) << character.death_cause;
    int magic_left = 0;
    for (int slot = 0; slot < pack.count; ++slot)
        if (pack.slots[slot].tval != TV_FOOD && pack.slots[slot].tval != TV_STAFF) magic_left += pack.slots[slot].number;
    EXPECT_EQ(magic_left, 0) << "the potion and the scroll were used up";
    ASSERT_EQ(pack.slots[pack.count - 1].tval, TV_STAFF);
    EXPECT_LT(pack.slots[pack.count - 1].p1, 2) << "the staff was used";
}

TEST_F(AutoplayPlayer, QuaffsAKnownHealingPotionWhenAFightGoesBadly) {
    carry_known(KIND_SHOP_CURE_LIGHT_WOUNDS);
    hurt_to(10);
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    ASSERT_TRUE(put_monster(11, 12, kind_named("Kobold"), false));
    play_drawn_level(5);
    for (int slot = 0; slot < pack.count; ++slot) EXPECT_NE(pack.slots[slot].tval, TV_POTION1) << "the potion was quaffed";
}

// The status line tells only that the character is poisoned; how long the poison will last
// the player reckons from the blows that made it sick. Half its hit points left and sick twice
// on the tenth level, it heals rather than rests; the same hit points and poisoned it knows not
// how, it rests.
TEST_F(AutoplayPlayer, HealsWhenThePoisonItFeltWouldOutlastItsHitPoints) {
    struct case_row {
        int sick_messages;
        bool quaffed;
    } cases[] = {{2, true}, {0, false}};
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.sick_messages);
        TearDown();
        SetUp();
        carry_known(KIND_SHOP_CURE_LIGHT_WOUNDS);
        hurt_to(30);
        player.poison_turns = 40;
        player.effective_stats[STAT_CON] = 10; // the poison hurts 1 a turn
        draw_level({
            "##########",
            "#@......>#",
            "##########",
        });
        dungeon.level = 10;
        for (int n = 0; n < c.sick_messages; ++n) print_message("You feel very sick.");
        play_drawn_level(20);
        bool potion_left = false;
        for (int slot = 0; slot < pack.count; ++slot) potion_left = potion_left || pack.slots[slot].tval == TV_POTION1;
        EXPECT_EQ(potion_left, !c.quaffed);
    }
}

TEST_F(AutoplayPlayer, AimsAWandAtTheMonsterBesideIt) {
    item_record wand{};
    copy_item_kind(wand, KIND_WAND_OF_MAGIC_MISSILE);
    wand.p1 = 5;
    carry_item(wand);
    player.saving_throw = 1000; // every device works
    player.max_hit_points = player.current_hit_points = 60;
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    ASSERT_TRUE(put_monster(11, 12, kind_named("Kobold"), false));
    monster_pool.records[FIRST_MONSTER_INDEX].hp = 200;
    play_drawn_level(5);
    ASSERT_EQ(pack.slots[1].tval, TV_WAND);
    EXPECT_LT(pack.slots[1].p1, 5) << "the wand was aimed";
    EXPECT_LT(monster_pool.records[FIRST_MONSTER_INDEX].hp, 200);
}

// A new mage learns Magic Missile, then casts it down the corridor at the kobold that comes
// for it, and never walks up to strike it with its dagger.
TEST_F(AutoplayPlayer, AMageStudiesAndCastsItsBoltAtWhatComesDownTheCorridor) {
    player.class_index = CLASS_MAGE;
    player.current_stats[STAT_INT] = player.effective_stats[STAT_INT] = 118;
    player.max_hit_points = player.current_hit_points = 60;
    carry(KIND_BEGINNERS_MAGICK, 1);
    for (uint8_t& spell : player.spell_learn_order) spell = NO_SPELL;
    recount_spells_and_mana();
    ASSERT_GT(player.learnable_spells, 0);
    enter_the_lit_room();
    ASSERT_TRUE(put_monster(15, 30, kind_named("Kobold"), false));
    monster_record& kobold = monster_pool.records[FIRST_MONSTER_INDEX];
    kobold.hp = 40;
    update_monster(FIRST_MONSTER_INDEX); // in the lit room, seen
    play_drawn_level(6);
    EXPECT_TRUE((player.spells_learned >> 0) & 1) << "Magic Missile learnt first";
    EXPECT_LT(player.current_mana, player.max_mana) << "cast";
    EXPECT_TRUE(message_seen("The Magic Missile strikes the Kobold.") || message_seen("You failed to get the spell off!"));
    EXPECT_EQ(dungeon.player_col, 30) << "it stayed in line to cast";
    EXPECT_GT(autoplay_game_notes().spells_cast, 0);
}

// A priest hurt beside a kobold prays for its wounds to close rather than quaffing the potion
// it keeps for when the prayer is beyond it.
TEST_F(AutoplayPlayer, APriestHurtInAFightPraysItsWoundsClosed) {
    player.class_index = CLASS_PRIEST;
    player.current_stats[STAT_WIS] = player.effective_stats[STAT_WIS] = 118;
    player.level = 5;
    carry(KIND_BEGINNERS_HANDBOOK, 1);
    player.spells_learned = 1u << 1; // Cure Light Wounds
    recount_spells_and_mana();
    player.current_mana = player.max_mana;
    carry_known(KIND_SHOP_CURE_LIGHT_WOUNDS);
    hurt_to(12);
    draw_level({
        "##########",
        "#@......>#",
        "##########",
    });
    ASSERT_TRUE(put_monster(11, 12, kind_named("Kobold"), false));
    play_drawn_level(3);
    EXPECT_LT(player.current_mana, player.max_mana) << "it prayed";
    EXPECT_EQ(autoplay_game_notes().potions_quaffed, 0);
}

// A mage with no spell to cast throws a flask of oil at the kobold that stands in line with it
// some way off, rather than walking up to it with its dagger.
TEST_F(AutoplayPlayer, ThrowsAFlaskOfOilAtWhatStandsInLine) {
    player.class_index = CLASS_MAGE;
    player.melee_skill = 10;
    player.missile_skill = 60;
    player.max_hit_points = player.current_hit_points = 60;
    carry(KIND_SHOP_FLASK_OF_OIL, 5);
    enter_the_lit_room();
    ASSERT_TRUE(put_monster(14, 30, kind_named("Kobold"), false));
    monster_pool.records[FIRST_MONSTER_INDEX].hp = 200;
    update_monster(FIRST_MONSTER_INDEX);

    play_drawn_level(3);
    EXPECT_GT(autoplay_game_notes().flasks_thrown, 0);
    EXPECT_EQ(pack.slots[1].number, 5 - autoplay_game_notes().flasks_thrown) << "thrown from the pack";
    EXPECT_EQ(dungeon.player_row, 10) << "it threw from where it stood";
}

// In the Temple the player buys potions that heal and leaves the rest; at the Alchemist's,
// scrolls of phase door.
TEST_F(AutoplayPlayer, BuysPotionsThatHealAndScrollsOfPhaseDoor) {
    struct shop_case {
        int shop;
        int wanted, other;
    };
    const shop_case cases[] = {
        {STORE_TEMPLE, KIND_SHOP_CURE_LIGHT_WOUNDS, item_kind_named("Boldness", TV_POTION2)},
        {STORE_ALCHEMIST, item_kind_named("Phase Door", TV_SCROLL1), item_kind_named("Light", TV_SCROLL1)},
    };
    for (const auto& c : cases) {
        stock_shop(c.shop, {c.other, c.wanted}, -20);
        EXPECT_EQ(entry_bought_at(c.shop), 'b') << "the second entry, at shop " << c.shop;
    }
}

// A lantern burning low with no oil for sale: torches are the light there is.
TEST_F(AutoplayPlayer, BuysTorchesForALanternWhenNoOilIsForSale) {
    carry(KIND_SHOP_RATION, 15); // food enough
    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_SHOP_LANTERN);
    pack.slots[SLOT_LIGHT].p1 = 500;
    ++pack.equipment_count;
    stock_shop(STORE_GENERAL, {KIND_SHOP_RATION, KIND_SHOP_TORCH}, -2);
    EXPECT_EQ(entry_bought_at(STORE_GENERAL), 'b') << "the torch";
}

// Food and light enough to set out with come first, then the flasks a mage throws, and only
// then the rest of the food and light: a weak mage's pack is full long before its purse is
// empty, and what fills it first is what it has.
TEST_F(AutoplayPlayer, AMageBuysFlasksOnceItHasFoodAndLightToSetOutWith) {
    player.class_index = CLASS_MAGE;
    struct shop_case {
        int rations, torches;
        char entry;
        const char* why;
    } cases[] = {
        {5, 5, 'a', "the ration: too little food to set out with"},
        {8, 2, 'b', "the torch: too little light to set out with"},
        {8, 5, 'c', "the flask, before the food and light for a long way"},
    };
    for (const shop_case& c : cases) {
        SCOPED_TRACE(c.why);
        pack = {};
        carry(KIND_SHOP_RATION, c.rations);
        carry(KIND_SHOP_TORCH, c.torches);
        stock_shop(STORE_GENERAL, {KIND_SHOP_RATION, KIND_SHOP_TORCH, KIND_SHOP_FLASK_OF_OIL}, -2);
        EXPECT_EQ(entry_bought_at(STORE_GENERAL), c.entry);
    }
}

} // namespace

namespace {

TEST_F(AutoplayPlayer, NotesWhoAteItsMealsOncePerTurn) {
    int jelly = -1;
    for (int k = 0; k < MONSTER_KIND_COUNT; ++k)
        if (std::string(monster_kinds[k].name) == "Rot Jelly") jelly = k;
    ASSERT_GE(jelly, 0);
    turn_state.game_turn = 100;
    commands_read_message("The Rot Jelly touches you.  It got at your rations!");
    commands_read_message("The Rot Jelly touches you.  It got at your rations!"); // the same message, read again
    EXPECT_EQ(autoplay_game_notes().food_eaten_by_monsters, 1);
    EXPECT_EQ(autoplay_game_notes().meals_eaten_by[jelly], 1);
    turn_state.game_turn = 101;
    commands_read_message("It touches you.  It got at your rations!");
    EXPECT_EQ(autoplay_game_notes().food_eaten_by_monsters, 2);
    EXPECT_EQ(autoplay_game_notes().meals_eaten_by[jelly], 1) << "the unseen eater is nobody's";
}

TEST_F(AutoplayPlayer, NotesWhoseBlowPoisonedItUntilThePoisonWearsOff) {
    player.poison_turns = 10;
    commands_read_message("The Giant White Mouse bites you.  The King Cobra bites you.  You feel very sick.");
    ASSERT_GE(autoplay_game_notes().poisoner, 0);
    EXPECT_STREQ(monster_kinds[autoplay_game_notes().poisoner].name, "King Cobra") << "the blow just before";
    player.poison_turns = 0;
    commands_read_message("You feel better.");
    EXPECT_EQ(autoplay_game_notes().poisoner, -1);
    // an unseen biter names nobody
    commands_read_message("The King Cobra misses you.  It bites you.  You feel very sick.");
    EXPECT_EQ(autoplay_game_notes().poisoner, -1);
    // the blow at the end of one row, its poison at the start of the next
    turn_state.game_turn = 200;
    commands_read_message("The Giant White Mouse bites you.  The White Jelly touches you. -more-");
    turn_state.game_turn = 201;
    commands_read_message("You feel very sick.");
    ASSERT_GE(autoplay_game_notes().poisoner, 0);
    EXPECT_STREQ(monster_kinds[autoplay_game_notes().poisoner].name, "White Jelly");
    // a wound healed while the poison lasts: the poisoner is still known
    player.poison_turns = 5;
    commands_read_message("You feel better.");
    ASSERT_GE(autoplay_game_notes().poisoner, 0);
    EXPECT_STREQ(monster_kinds[autoplay_game_notes().poisoner].name, "White Jelly");
    player.poison_turns = 0;
    commands_read_message("You feel better.");
    EXPECT_EQ(autoplay_game_notes().poisoner, -1);
    // turns later nothing struck: the poison is the potion's, nobody's
    turn_state.game_turn = 210;
    commands_read_message("You feel very sick.  You have no more Potions of Poison.");
    EXPECT_EQ(autoplay_game_notes().poisoner, -1);
}

} // namespace

namespace {

// The report's bookkeeping tells a sudden death by the hit points at the end of the turn
// before last: the player had two turns to do something about it.
TEST_F(AutoplayPlayer, BookkeepingTellsASuddenDeathFromTheHitPointsTwoTurnsBefore) {
    struct death_case {
        int hp_two_turns_before, hp_last_turn;
        bool sudden;
    };
    const death_case cases[] = {{30, 4, true}, {20, 20, true}, {19, 30, false}, {8, 3, false}};
    for (const auto& c : cases) {
        reset_report_bookkeeping();
        character.exists = 1;
        character.dead = 0;
        player.max_hit_points = 40;
        player.current_hit_points = static_cast<int16_t>(c.hp_two_turns_before);
        note_turn_for_the_report();
        player.current_hit_points = static_cast<int16_t>(c.hp_last_turn);
        note_turn_for_the_report();
        character.dead = 1;
        std::snprintf(character.death_cause, sizeof character.death_cause, "a Kobold");
        autoplay_game_result result;
        record_the_game_end(result);
        EXPECT_TRUE(result.died);
        EXPECT_EQ(result.sudden_death, c.sudden) << c.hp_two_turns_before << " then " << c.hp_last_turn;
        EXPECT_FALSE(result.died_in_town) << "killed on level " << dungeon.level;
    }
}

// The killer's last act, as the message recall keeps it, tells a death by a breath or a spell
// from one by blows; other monsters' acts in between are passed over.
TEST_F(AutoplayPlayer, BookkeepingTellsTheBreathOrSpellThatKilled) {
    struct act_case {
        const char* older;
        const char* newest;
        const char* cause;
        const char* magic;
    };
    const act_case cases[] = {
        {"The Young Red Dragon breathes fire.", "", "a Young Red Dragon", "breath of fire"},
        {"The Young Red Dragon breathes fire.", "The Kobold misses you.", "a Young Red Dragon", "breath of fire"},
        {"The Novice Priest casts a spell.", "You feel very sick.", "a Novice Priest", "spell of wounds"},
        {"The Young Red Dragon breathes fire.", "The Young Red Dragon bites you.", "a Young Red Dragon", ""},
        {"It breathes gas.", "", "a Green Dragon Bat", "breath of gas"},
        {"The Kobold hits you.", "", "a Kobold", ""},
    };
    for (const auto& c : cases) {
        reset_report_bookkeeping();
        message_line_state = {};
        std::snprintf(message_line_state.message_history[0], MESSAGE_LENGTH, "%s", "You feel yourself slow down.");
        std::snprintf(message_line_state.message_history[1], MESSAGE_LENGTH, "%s  %s", c.older, c.newest);
        message_line_state.last_message = 1;
        character.exists = 1;
        character.dead = 1;
        std::snprintf(character.death_cause, sizeof character.death_cause, "%s", c.cause);
        autoplay_game_result result;
        record_the_game_end(result);
        EXPECT_EQ(result.death_magic, c.magic) << c.older << " / " << c.newest;
    }
}

} // namespace
