// The fire/throw command: the missile's values by hand and from a launcher, its flight to a
// wall, the end of its range or a monster, hits and misses, where it lands or whether it breaks,
// and what the pack holds afterwards.
#include "actions/throwing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/level_checks.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"

namespace {

const int KOBOLD = kind_named("Kobold");

constexpr int ROW = 11;
constexpr int COL = 10; // the player's column, at the west end of the hall

// A lit hall of 3 rows and 45 columns with the player at the west end of its middle row.
struct throwing_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        const std::string wide(45, 'R');
        const std::string middle = "@" + std::string(44, 'R');
        enter_drawn_level({wide.c_str(), middle.c_str(), wide.c_str()});
        for (int y = ROW - 1; y <= ROW + 1; ++y)
            for (int x = COL; x < COL + 45; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
        rng_set_seed(4321);
    }

    // A stack of the kind in the pack; its slot.
    int carry(int kind, int number = 1) {
        item_record item;
        copy_item_kind(item, kind);
        item.number = static_cast<uint8_t>(number);
        return carry_item(item);
    }

    // Throws pack item "a" in the direction with the keys typed, the messages of earlier
    // throws forgotten and spaces ready for any -more-; whether it took the turn.
    bool throw_first(char direction = 'l') {
        message_line_state = {};
        screen_output_state.message_pending = 0;
        command_state.no_time_taken = 0;
        type_keys(std::string("a") + direction + "    ");
        throw_command();
        while (headless_keys_waiting() > 0) headless_read_key();
        return command_state.no_time_taken == 0;
    }

    // Every item lying on the level.
    int items_on_map() {
        int n = 0;
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x) n += dungeon.map[y][x].item_slot != 0;
        return n;
    }
    // Takes what lies in the hall away and reports the column it lay in: -1 for nothing,
    // -2 for something off the middle row.
    int clear_landed_column() {
        int column = -1;
        for (int y = ROW - 1; y <= ROW + 1; ++y)
            for (int x = COL; x < COL + 45; ++x)
                if (dungeon.map[y][x].item_slot != 0) {
                    column = y == ROW ? x : -2;
                    remove_cell_item(y, x);
                }
        return column;
    }

    // A monster of the kind on the hall's middle row, awake and seen; its index.
    int monster_at(int column, int kind) {
        EXPECT_TRUE(put_monster(ROW, column, kind, false));
        update_all_monsters();
        return monster_pool.free_index - 1;
    }
};

TEST_F(throwing_test, HandThrowsAndLaunchersGiveTheirValues) {
    struct launch_case {
        const char* launcher; // nullptr: nothing wielded
        const char* missile;
        int skill, plus, damage, range;
    };
    // missile skill 40, to-hit bonus 5 (the wielded item's +2 counted in it), the missile
    // 1d1 +1 to hit +2 damage, the launcher +2 to hit +1 damage; strength 10 and weight 2
    // carry 150 squares, cut to 10 by hand
    const launch_case cases[] = {
        {nullptr,               "& Arrow~",          30, 6, 3, 10},  // 75% of the skill, nothing taken off
        {"& Short Bow",         "& Arrow~",          40, 8, 8, 25},  // 1 + 5 - 2 + 2 x 2; (3 + 1) x 2
        {"& Long Bow",          "& Arrow~",          40, 8, 12, 30},
        {"& Composite Bow",     "& Arrow~",          40, 8, 16, 35},
        {"& Light Crossbow",    "& Bolt~",           40, 8, 12, 25},
        {"& Heavy Crossbow",    "& Bolt~",           40, 8, 16, 35},
        {"& Sling",             "& Rounded Pebble~", 40, 8, 8, 20},
        {"& Sling",             "& Arrow~",          30, 4, 3, 10},  // not its ammunition: by hand
        {"& Long Bow",          "& Bolt~",           30, 4, 3, 10},
        {"& Heavy Crossbow",    "& Arrow~",          30, 4, 3, 10},
        {"& Dagger (Stiletto)", "& Arrow~",          30, 4, 3, 10},  // a weapon's plus counts only when swung
    };
    for (const launch_case& c : cases) {
        start_over();
        if (c.launcher != nullptr) {
            item_record launcher = make(item_kind_named(c.launcher));
            launcher.to_hit = 2;
            launcher.to_dam = 1;
            wear_new_item(launcher);
        }
        player.missile_skill = 40;
        player.to_hit_bonus = 5;
        item_record missile;
        copy_item_kind(missile, item_kind_named(c.missile));
        missile.damage[0] = 1;
        missile.damage[1] = 1;
        missile.to_hit = 1;
        missile.to_dam = 2;
        const missile_flight f = missile_values(missile);
        const std::string label = std::string(c.launcher ? c.launcher : "hand") + " " + c.missile;
        EXPECT_EQ(f.skill, c.skill) << label;
        EXPECT_EQ(f.plus, c.plus) << label;
        EXPECT_EQ(f.damage, c.damage) << label;
        EXPECT_EQ(f.range, c.range) << label;
    }
}

TEST_F(throwing_test, HandRangeFallsWithWeightAndRisesWithStrength) {
    struct range_case {
        uint8_t strength;
        int weight, range;
    };
    const range_case cases[] = {
        {10, 0, 10},    // weightless counts as 1
        {10, 30, 10},   // 300 / 30
        {10, 31, 9},
        {10, 300, 1},
        {10, 301, 0},   // too heavy to leave the hand
        {118, 200, 6},  // 18/100: 1380 / 200
        {3, 23, 10},    // 230 / 23
    };
    for (const range_case& c : cases) {
        player.effective_stats[STAT_STR] = c.strength;
        item_record thing;
        copy_item_kind(thing, KIND_MACE);
        thing.weight = static_cast<uint16_t>(c.weight);
        EXPECT_EQ(missile_values(thing).range, c.range) << int(c.strength) << " " << c.weight;
    }
    // a launcher carries its own ammunition as far whatever it weighs
    wear_new_item(item_kind_named("& Light Crossbow"));
    item_record bolt;
    copy_item_kind(bolt, item_kind_named("& Bolt~"));
    bolt.weight = 2000;
    EXPECT_EQ(missile_values(bolt).range, 25);
}

TEST_F(throwing_test, ThrowingOneOfAStackLowersItAndTheLastTakesTheSlot) {
    const int worn = pack.weight; // the torch
    carry(KIND_ARROW, 3);
    const int weight = pack.weight;
    const int arrow = pack.slots[0].weight;
    player.status_flags &= ~STATUS_RECHECK_WEIGHT;
    EXPECT_TRUE(throw_first());
    EXPECT_TRUE(message_seen("You have 2 Arrows"));
    EXPECT_EQ(pack.slots[0].number, 2);
    EXPECT_EQ(pack.weight, weight - arrow);
    EXPECT_NE(player.status_flags & STATUS_RECHECK_WEIGHT, 0u);

    const item_record missile = take_one_from_pack(0);
    EXPECT_EQ(missile.number, 1);
    EXPECT_EQ(missile.tval, TV_ARROW);
    EXPECT_EQ(pack.count, 1);
    EXPECT_TRUE(throw_first());
    EXPECT_EQ(pack.count, 0) << "the last arrow took its slot";
    EXPECT_EQ(pack.weight, worn);
    EXPECT_EQ(pack.slots[0].tval, TV_NOTHING);
}

TEST_F(throwing_test, NothingToThrowOrAnEscapeTakesNoTime) {
    EXPECT_FALSE(throw_first());
    EXPECT_TRUE(message_seen("But you are not carrying anything."));

    carry(KIND_ARROW, 2);
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    type_keys("\x1b");
    throw_command();
    EXPECT_EQ(command_state.no_time_taken, 1) << "escape at the item prompt";
    EXPECT_FALSE(throw_first('\x1b')) << "escape at the direction";
    EXPECT_EQ(pack.slots[0].number, 2);
    EXPECT_EQ(items_on_map(), 0);
}

TEST_F(throwing_test, AMissileFliesToTheEndOfItsRangeAndLandsThereOrBreaks) {
    struct flight_case {
        const char* launcher; // nullptr: by hand
        int range;
    };
    const flight_case cases[] = {{nullptr, 10}, {"& Short Bow", 25}, {"& Long Bow", 30}, {"& Composite Bow", 35}};
    for (const flight_case& c : cases) {
        if (c.launcher != nullptr) wear_new_item(item_kind_named(c.launcher));
        carry(KIND_ARROW, 20);
        int broken = 0;
        for (int n = 0; n < 20; ++n) {
            ASSERT_TRUE(throw_first());
            const int column = clear_landed_column();
            if (column == -1) {
                ++broken;
                EXPECT_TRUE(message_seen("The Arrow disappears."));
                continue;
            }
            // the square at the range is free, so it comes down there
            EXPECT_EQ(column, COL + c.range) << (c.launcher ? c.launcher : "hand");
        }
        EXPECT_LT(broken, 8) << "about one in ten breaks";
        SetUp();
    }
}

TEST_F(throwing_test, WallsAndDoorsStopTheFlightOnTheSquareBefore) {
    struct wall_case {
        int column;   // the obstacle, east of the player
        bool door;    // a closed door instead of granite
    };
    const wall_case cases[] = {{COL + 4, false}, {COL + 7, true}, {COL + 1, false}};
    for (const wall_case& c : cases) {
        if (c.door) {
            place_item(ROW, c.column, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
        } else {
            dungeon.map[ROW][c.column].floor_type = FLOOR_GRANITE;
        }
        carry(KIND_ARROW, 10);
        for (int n = 0; n < 10; ++n) {
            ASSERT_TRUE(throw_first());
            for (int x = COL; x < COL + 45; ++x) {
                const map_cell& cell = dungeon.map[ROW][x];
                if (cell.item_slot == 0 || item_pool.records[cell.item_slot].tval != TV_ARROW) continue;
                EXPECT_EQ(x, c.column - 1) << "obstacle at " << c.column;
                remove_cell_item(ROW, x);
            }
        }
        EXPECT_EQ(items_on_map(), c.door ? 1 : 0) << "nothing anywhere else";
        SetUp();
    }
}

TEST_F(throwing_test, SomethingTooHeavyFallsAtTheThrowersFeet) {
    for (int n = 0; n < 10; ++n) {
        item_record mace;
        copy_item_kind(mace, KIND_MACE);
        mace.weight = 400; // strength 10 throws 300 / 400: no distance at all
        carry_item(mace);
        ASSERT_TRUE(throw_first());
        const int column = clear_landed_column();
        if (column != -1) {
            EXPECT_EQ(column, COL) << "on the thrower's own square";
        } else {
            EXPECT_TRUE(message_seen("The Mace disappears."));
        }
    }
}

TEST_F(throwing_test, TheFlightIsDrawnSquareBySquare) {
    headless_record_history(true);
    carry(KIND_ARROW);
    ASSERT_TRUE(throw_first());
    EXPECT_TRUE(headless_text_was_shown("@{"));
    EXPECT_TRUE(headless_text_was_shown("@.{")) << "the square behind is drawn again";
    EXPECT_TRUE(headless_text_was_shown("@.......{"));
}

TEST_F(throwing_test, AMissileStopsAtTheFirstMonsterAHitUsesItUpAMissFallsShort) {
    struct aim_case {
        int skill;
        int at_least_hits, at_most_hits; // of 40
    };
    const aim_case cases[] = {
        {10000, 34, 40}, // only a natural 1 misses
        {-10000, 0, 6},  // only a natural 20 hits
    };
    for (const aim_case& c : cases) {
        player.missile_skill = static_cast<int16_t>(c.skill);
        const int first = monster_at(COL + 5, KOBOLD);
        monster_pool.records[first].hp = 30000;
        const int second = monster_at(COL + 8, KOBOLD); // never reached
        const int second_hp = monster_pool.records[second].hp;
        carry(KIND_ARROW, 40);
        int hits = 0;
        for (int n = 0; n < 40; ++n) {
            ASSERT_TRUE(throw_first());
            const bool hit = message_seen("The Arrow hits the Kobold.");
            const int column = clear_landed_column();
            if (hit) {
                ++hits;
                EXPECT_EQ(column, -1) << "a hit uses the arrow up";
            } else if (column != -1) {
                EXPECT_EQ(column, COL + 4) << "a miss lands before the monster";
            }
        }
        EXPECT_GE(hits, c.at_least_hits) << c.skill;
        EXPECT_LE(hits, c.at_most_hits) << c.skill;
        EXPECT_EQ(monster_pool.records[second].hp, second_hp) << "the kobold behind the first";
        SetUp();
    }
}

TEST_F(throwing_test, AKillByMissileGivesTheExperience) {
    player.missile_skill = 10000;
    carry(KIND_ARROW, 5);
    for (int n = 0; n < 5 && !message_seen("You have killed the Kobold."); ++n) {
        if (monster_pool.free_index == FIRST_MONSTER_INDEX) {
            const int i = monster_at(COL + 3, KOBOLD);
            monster_pool.records[i].hp = 0; // any hit kills
        }
        ASSERT_TRUE(throw_first());
    }
    EXPECT_TRUE(message_seen("The Arrow hits the Kobold."));
    EXPECT_TRUE(message_seen("You have killed the Kobold."));
    EXPECT_EQ(player.experience, 5);
    EXPECT_EQ(dungeon.map[ROW][COL + 3].creature_slot, 0);
}

TEST_F(throwing_test, AnUnseenMonsterCriesOutAndDiesAsSomething) {
    player.missile_skill = 10000; // still hits against the unseen, divided by the distance
    carry(KIND_ARROW, 10);
    for (int n = 0; n < 10 && !message_seen("You have killed something!"); ++n) {
        if (monster_pool.free_index == FIRST_MONSTER_INDEX) {
            const int i = monster_at(COL + 2, KOBOLD);
            monster_pool.records[i].hp = 0;
            monster_pool.records[i].visible = 0;
        }
        ASSERT_TRUE(throw_first());
    }
    EXPECT_TRUE(message_seen("You hear a cry as the Arrow finds a mark."));
    EXPECT_TRUE(message_seen("You have killed something!"));
    EXPECT_FALSE(message_seen("hits the Kobold"));
}

TEST_F(throwing_test, UnseenMonstersAreHarderToHit) {
    // skill 60 at two squares: seen 58 + 4 for the warrior's level against armour 16;
    // unseen 58 / 4 - 2 leaves only the natural 20
    struct sight_case {
        bool seen;
        int low, high; // hits of 60
    };
    const sight_case cases[] = {{true, 30, 55}, {false, 0, 10}};
    for (const sight_case& c : cases) {
        SetUp();
        player.missile_skill = 60;
        const int i = monster_at(COL + 2, KOBOLD);
        monster_pool.records[i].hp = 30000;
        monster_pool.records[i].visible = c.seen ? 1 : 0;
        carry(KIND_ARROW, 60);
        int hits = 0;
        for (int n = 0; n < 60; ++n) {
            ASSERT_TRUE(throw_first());
            hits += clear_landed_column() == -1 && !message_seen("disappears");
        }
        EXPECT_GE(hits, c.low) << c.seen;
        EXPECT_LE(hits, c.high) << c.seen;
    }
}

TEST_F(throwing_test, AConfusedThrowGoesAstray) {
    player.confusion_turns = 10;
    carry(KIND_ARROW, 30);
    int astray = 0;
    for (int n = 0; n < 30; ++n) {
        ASSERT_TRUE(throw_first());
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x) {
                if (dungeon.map[y][x].item_slot == 0) continue;
                // thrown east it would come down beside the tenth square
                if (x < COL + 9) ++astray;
                remove_cell_item(y, x);
            }
    }
    EXPECT_TRUE(message_seen("You are confused."));
    EXPECT_GT(astray, 5);
}

TEST_F(throwing_test, AMissileLandsOnFreeFloorNearbyOrDisappears) {
    item_record arrow;
    copy_item_kind(arrow, KIND_ARROW);
    // nine drops onto the same square fill it and its neighbours, never farther out
    const int centre_col = COL + 20;
    int landed = 0;
    for (int n = 0; n < 30; ++n) drop_missile(ROW, centre_col, arrow);
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            if (dungeon.map[y][x].item_slot == 0) continue;
            ++landed;
            EXPECT_LE(std::abs(y - ROW), 1);
            EXPECT_LE(std::abs(x - centre_col), 1);
        }
    EXPECT_LE(landed, 9);
    EXPECT_GE(landed, 7);
    EXPECT_GE(message_count("The Arrow disappears."), 1) << "the rest had nowhere to go or broke";

    // walled in with its own square taken, it has nowhere to land
    message_line_state = {};
    screen_output_state.message_pending = 0;
    place_item(5, 100, KIND_MACE, FLOOR_CORRIDOR);
    const int items = items_on_map();
    drop_missile(5, 100, arrow);
    EXPECT_TRUE(message_seen("The Arrow disappears."));
    EXPECT_EQ(items_on_map(), items);

    // nor on the outer wall, even on floor
    message_line_state = {};
    screen_output_state.message_pending = 0;
    dungeon.map[0][50].floor_type = FLOOR_CORRIDOR;
    dungeon.map[1][50].floor_type = FLOOR_GRANITE;
    dungeon.map[1][49].floor_type = FLOOR_GRANITE;
    dungeon.map[1][51].floor_type = FLOOR_GRANITE;
    drop_missile(0, 50, arrow);
    EXPECT_EQ(dungeon.map[0][50].item_slot, 0);
}

TEST_F(throwing_test, AFullItemPoolStillTakesTheMissile) {
    // every pool slot taken by things lying far from the player
    for (int x = 1; item_pool.count < MAX_ITEM_POOL; ++x) {
        dungeon.map[60][x].floor_type = FLOOR_CORRIDOR;
        place_item(60, x, KIND_MACE, FLOOR_CORRIDOR);
    }
    item_record arrow;
    copy_item_kind(arrow, KIND_ARROW);
    int landed = 0;
    for (int n = 0; n < 5; ++n) {
        drop_missile(ROW, COL + 5, arrow);
        landed += clear_landed_column() >= 0;
    }
    EXPECT_GE(landed, 3);
    EXPECT_EQ(item_pool_problem(), "");
}

} // namespace
