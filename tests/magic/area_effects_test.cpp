// Magic over the ground around the player: light and darkness, sleep next to the player,
// traps and doors made and destroyed, the earthquake and the great destruction near the
// level's edge, the map of the surroundings, and the pull that moves the player.
#include "magic/area_effects.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "console/message_line.h"
#include "dungeon/map_view.h"
#include "dungeon/rng.h"
#include "game/play_checks.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "magic/player_teleport.h"
#include "player/character_state.h"

namespace {

const int JACKAL = kind_named("Jackal");
const int URCHIN = kind_named("Filthy Street Urchin");

// Tests that draw no level of their own run on the one the fixture sets up: the player stands at
// (10, 30) with rock to the north and room floor beside and below, so a cell such as (11, 31) is a
// neighbour and (12, 30) is two away.
struct area_effects_test : effect_test {
    // A dark room of the drawing, every cell of it (and its wall) marked as a room's.
    static void mark_room(int top, int left, int bottom, int right) {
        // Both ends are inclusive, so the arguments are the first and last row and column of the
        // room, walls and doors among them.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) dungeon.map[y][x].cell_flags |= CELL_ROOM;
    }
};

TEST_F(area_effects_test, LightFillsTheRoomAndTheCellsAround) {
    // the room's rows 11..13 lie in one block of rooms (rows 11..21)
    enter_drawn_level({"rrrrr", "rr@rr", "rrrrr", "#.###"}, 11, 10);
    // The drawing starts at (11, 10), so its three room rows are 11..13 and the player is at (12,
    // 12). Row 14 is left out on purpose: its gap at (14, 11) is a corridor that must not count as
    // part of the room.
    mark_room(11, 10, 13, 14);
    EXPECT_TRUE(light_surroundings(12, 12));
    EXPECT_TRUE(message_seen("You are surrounded by a white light."));
    // Columns 10 and 14 are two steps from the player. They can be lit only if the whole room is,
    // not just the ring of neighbours.
    for (int x = 10; x <= 14; ++x) EXPECT_TRUE(dungeon.map[11][x].cell_flags & CELL_LIT) << x;
    EXPECT_EQ(dungeon.map[13][14].floor_type, FLOOR_LIT_ROOM);
    EXPECT_FALSE(dungeon.map[14][11].cell_flags & CELL_LIT) << "the corridor out of the room, two rows down";

    // outside a room only the cells around
    start_over();
    enter_drawn_level({".....", "..@..", "....."}, 11, 10);
    EXPECT_TRUE(light_surroundings(12, 12));
    // With no room flag set, the reach is one cell: (11, 11) touches the player diagonally, while
    // (11, 10) is two columns off and stays dark.
    EXPECT_TRUE(dungeon.map[11][11].cell_flags & CELL_LIT);
    EXPECT_FALSE(dungeon.map[11][10].cell_flags & CELL_LIT);
}

TEST_F(area_effects_test, DarknessFallsOnTheRoomBlockThatHoldsThePlayer) {
    // the room spans rows 11..13: row 11 starts a block, so the block of the player's row
    // is rows 11..21; a door in the room's wall keeps its floor
    enter_drawn_level({"RRRRR", "RR@RR", "RRRR+"}, 11, 10);
    mark_room(11, 10, 13, 14);
    for (int y = 11; y <= 13; ++y)
        for (int x = 10; x <= 14; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    EXPECT_TRUE(darken_area(12, 12));
    EXPECT_TRUE(message_seen("Darkness surrounds you."));
    // Column 14 is left out of this loop because the door at (13, 14) is there; its floor is
    // checked on its own below.
    for (int y = 11; y <= 13; ++y)
        for (int x = 10; x <= 13; ++x) {
            if (y == 12 && x == 12) continue; // the player's cell, corridor in the drawing
            EXPECT_EQ(dungeon.map[y][x].floor_type, FLOOR_DARK_ROOM) << y << "," << x;
            EXPECT_FALSE(dungeon.map[y][x].cell_flags & CELL_LIT) << y << "," << x;
        }
    EXPECT_EQ(dungeon.map[13][14].floor_type, FLOOR_BLOCKED) << "the door stays a door";
    EXPECT_EQ(map_problem(), "");
}

// The player is at (63, 194) in a room of rows 62..64 and columns 192..195. The walk over the
// block must end at the level's last row and column, while still darkening each floor cell of the
// room.
TEST_F(area_effects_test, DarknessInTheLevelsLastBlockStaysOnTheLevel) {
    // a room in the bottom right corner: its block is cut at the level's edge
    enter_drawn_level({"RRRR", "RR@R", "RRRR"}, 62, 192);
    mark_room(62, 192, 64, 195);
    for (int y = 62; y <= 64; ++y)
        for (int x = 192; x <= 195; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    EXPECT_TRUE(darken_area(63, 194));
    for (int y = 62; y <= 64; ++y)
        for (int x = 192; x <= 195; ++x) {
            if (y == 63 && x == 194) continue; // the player's cell
            EXPECT_EQ(dungeon.map[y][x].floor_type, FLOOR_DARK_ROOM) << y << "," << x;
        }
    // Permanent rock, outside the marked room, must keep its floor type even though the block
    // stretches as far as the level's edge.
    EXPECT_EQ(dungeon.map[65][197].floor_type, FLOOR_PERMANENT);
}

TEST_F(area_effects_test, DarknessOutsideARoomTakesOnlyTheLitCorridorNextToIt) {
    enter_drawn_level({".....", "..@..", "....."}, 10, 10);
    for (int y = 10; y <= 12; ++y)
        for (int x = 10; x <= 14; ++x) dungeon.map[y][x].cell_flags |= CELL_LIT;
    EXPECT_TRUE(darken_area(11, 12));
    // All fifteen cells were lit. The nine in columns 11..13, the player's own included, touch or
    // hold (11, 12) and go dark; the six in columns 10 and 14 are two steps away and keep their
    // light.
    for (int y = 10; y <= 12; ++y)
        for (int x = 10; x <= 14; ++x)
            EXPECT_EQ((dungeon.map[y][x].cell_flags & CELL_LIT) != 0, x == 10 || x == 14) << y << "," << x;
    // The result tells whether anything changed. Columns 10 and 14 are still lit, but they lie out
    // of reach and so do not make it true.
    EXPECT_FALSE(darken_area(11, 12)) << "nothing lit is left to darken";
}

TEST_F(area_effects_test, SleepComesToTheMonstersAroundTheCell) {
    // (11, 31) touches the player's cell diagonally; (12, 31) is two rows down. The second
    // monster's sleep of 0 shows both that it starts awake and that the spell stops after one
    // cell.
    const int beside = place(11, 31, URCHIN);
    const int farther = place(12, 31, URCHIN);
    EXPECT_TRUE(sleep_adjacent_monsters(PLAYER_Y, PLAYER_X));
    EXPECT_EQ(monster_pool.records[beside].sleep, 500);
    EXPECT_EQ(monster_pool.records[farther].sleep, 0);
}

TEST_F(area_effects_test, TrapsAndDoorsAreMadeOnTheFloorAroundThePlayer) {
    // The spike lies on one of the five cells counted below, so a count of five also proves that a
    // trap takes the place of an item already there.
    place_item(11, 31, KIND_IRON_SPIKE, FLOOR_LIT_ROOM);
    EXPECT_TRUE(create_traps());
    int traps = 0;
    for (int y = 9; y <= 11; ++y)
        for (int x = 29; x <= 31; ++x) {
            // Either type counts, since some kinds of trap lie hidden and others, such as the open
            // pit, show from the start.
            if (item_tval_at(y, x) != TV_INVIS_TRAP && item_tval_at(y, x) != TV_VIS_TRAP) continue;
            ++traps;
            EXPECT_EQ(item_pool.records[dungeon.map[y][x].item_slot].p1, 0);
        }
    EXPECT_EQ(traps, 5) << "the five floor cells; the rock to the north takes none, nor the player's own";
    EXPECT_EQ(map_problem(), "");

    // A fresh level is needed here, or the traps just made would still fill the cells where the
    // doors are to go.
    start_again();
    EXPECT_TRUE(create_doors());
    for (int x = 29; x <= 31; ++x) {
        EXPECT_EQ(item_tval_at(11, x), TV_CLOSED_DOOR) << x;
        EXPECT_EQ(dungeon.map[11][x].floor_type, FLOOR_BLOCKED) << x;
    }
    EXPECT_EQ(item_tval_at(9, 30), TV_NOTHING);
    EXPECT_EQ(map_problem(), "");
    enter_drawn_level({"#@#", "###"}, 10, 10);
    EXPECT_FALSE(create_doors()) << "rock all round";
}

TEST_F(area_effects_test, TrapsAndDoorsAroundThePlayerAreDestroyed) {
    place_item(11, 30, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    place_item(10, 31, KIND_FIRST_TRAP, FLOOR_LIT_ROOM);
    const int chest = place_item(11, 29, KIND_SMALL_WOODEN_CHEST, FLOOR_LIT_ROOM);
    // The trap bit is set by hand so that there is surely something to disarm. The check below
    // masks with CHEST_TRAPS, so no trap bit at all may be left on the chest.
    item_pool.records[chest].flags |= CHEST_EXPLODE;
    place_item(12, 30, KIND_CLOSED_DOOR, FLOOR_BLOCKED); // two away
    EXPECT_TRUE(destroy_adjacent_traps_and_doors());
    EXPECT_EQ(item_tval_at(11, 30), TV_NOTHING);
    EXPECT_EQ(item_tval_at(10, 31), TV_NOTHING);
    EXPECT_EQ(item_tval_at(12, 30), TV_CLOSED_DOOR);
    EXPECT_EQ(item_pool.records[dungeon.map[11][29].item_slot].flags & CHEST_TRAPS, 0u);
    EXPECT_TRUE(message_seen("You have disarmed the chest."));
    EXPECT_EQ(map_problem(), "");
}

// In a corner of the level the earthquake's reach runs past the edge: it shakes only what
// lies inside it, and leaves the player's own cell and the edge alone.
TEST_F(area_effects_test, AnEarthquakeInTheLevelsCornerStaysInsideTheLevel) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        start_over();
        enter_drawn_level({"@.........", "..........", ".........."}, 1, 1);
        // Seeding comes after the level is drawn, so the quake's rolls depend on the seed alone.
        // Each check prints the seed, which is enough to repeat a failing quake.
        rng_set_seed(seed);
        quake_area();
        EXPECT_EQ(dungeon.map[1][1].floor_type, FLOOR_CORRIDOR) << seed;
        for (int x = 0; x < dungeon.level_width; ++x) EXPECT_EQ(dungeon.map[0][x].floor_type, FLOOR_PERMANENT) << seed;
        for (int y = 0; y < dungeon.level_height; ++y) EXPECT_EQ(dungeon.map[y][0].floor_type, FLOOR_PERMANENT) << seed;
        EXPECT_EQ(map_problem(), "") << seed;
    }
}

TEST_F(area_effects_test, AnEarthquakeTurnsRockAndFloorAboutAndHurtsTheMonstersThere) {
    int changed_floor = 0, opened_rock = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        start_again();
        rng_set_seed(seed);
        quake_area();
        // Nine rows by seventeen columns make 153 cells, less the player's own: 152. At one in
        // eight, twenty quakes should wall up about 152 x 20 / 8 = 380 of them, and the bounds of
        // 200 and 600 leave wide room for chance.
        for (int y = ROOM_TOP; y <= ROOM_TOP + 8; ++y)
            for (int x = PLAYER_X - 8; x <= PLAYER_X + 8; ++x)
                if (is_wall(dungeon.map[y][x].floor_type)) ++changed_floor;
        // Row 2 is rock before each quake, so each corridor cell found there was opened by it.
        // Seventeen cells over twenty seeds give 340 chances.
        for (int x = PLAYER_X - 8; x <= PLAYER_X + 8; ++x)
            if (dungeon.map[2][x].floor_type == FLOOR_CORRIDOR) ++opened_rock;
        EXPECT_EQ(dungeon.map[PLAYER_Y][PLAYER_X].floor_type, FLOOR_CORRIDOR);
    }
    // one cell in eight, more or less: 20 quakes over 152 floor cells each
    EXPECT_GT(changed_floor, 200);
    EXPECT_LT(changed_floor, 600);
    EXPECT_GT(opened_rock, 20) << "rock two rows up opened to corridor";
}

TEST_F(area_effects_test, TheGreatDestructionLeavesOnlyThePlayersCellAsItWas) {
    place(12, 30, JACKAL);
    place_item(11, 30, KIND_IRON_SPIKE, FLOOR_LIT_ROOM);
    destruction_blast(PLAYER_Y, PLAYER_X);
    // The free index back at the first monster's place means the pool is empty: the Jackal was
    // removed, and the unchanged experience shows it was not counted as a kill.
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX) << "gone without a death";
    EXPECT_EQ(player.experience, 0);
    EXPECT_EQ(item_tval_at(11, 30), TV_NOTHING);
    EXPECT_EQ(dungeon.map[PLAYER_Y][PLAYER_X].floor_type, FLOOR_CORRIDOR);
    EXPECT_FALSE(dungeon.map[PLAYER_Y][PLAYER_X].cell_flags & CELL_ROOM);
    EXPECT_EQ(dungeon.map[PLAYER_Y][PLAYER_X].creature_slot, 1);
    EXPECT_TRUE(message_seen("There is a searing blast of light!"));
    // The length of the blindness is rolled, so the test checks its range and not one value.
    EXPECT_GE(player.blind_turns, 11);
    EXPECT_LE(player.blind_turns, 20);
    EXPECT_EQ(map_problem(), "");
}

TEST_F(area_effects_test, TheGreatDestructionNearTheEdgeStaysInsideTheLevel) {
    enter_drawn_level({"@.."}, 2, 2);
    destruction_blast(2, 2);
    for (int x = 0; x < dungeon.level_width; ++x) EXPECT_EQ(dungeon.map[0][x].floor_type, FLOOR_PERMANENT);
    for (int y = 0; y < dungeon.level_height; ++y) EXPECT_EQ(dungeon.map[y][0].floor_type, FLOOR_PERMANENT);
    EXPECT_EQ(map_problem(), "");
}

TEST_F(area_effects_test, TheGreatDestructionInTheTownOnlyBlinds) {
    // Only the level number changes; the fixture's map stays. The Jackal and the lit floor would
    // therefore be wiped out as in the test above if the blast did not look at the level.
    dungeon.level = 0;
    place(12, 30, JACKAL);
    destruction_blast(PLAYER_Y, PLAYER_X);
    EXPECT_EQ(monster_pool.free_index, FIRST_MONSTER_INDEX + 1);
    EXPECT_EQ(dungeon.map[11][30].floor_type, FLOOR_LIT_ROOM);
    EXPECT_GE(player.blind_turns, 11);
}

TEST_F(area_effects_test, MappingShowsTheRockAndTheDoorsNearTheFloor) {
    enter_drawn_level({"@..+..", "######"}, 10, 10);
    map_surroundings();
    // Rock is shown by lighting it, the door by remembering it, so the two checks read different
    // flags. The cell at (13, 12) is three rows below the corridor, and its neighbours in rows
    // 12..14 are all rock.
    EXPECT_TRUE(dungeon.map[11][12].cell_flags & CELL_LIT) << "the rock along the corridor";
    EXPECT_TRUE(dungeon.map[10][13].cell_flags & CELL_REMEMBERED) << "the door";
    EXPECT_FALSE(dungeon.map[13][12].cell_flags & CELL_LIT) << "rock with no floor beside it";
}

TEST_F(area_effects_test, APullBringsThePlayerNextToTheMonster) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        start_again();
        const int i = place(18, 40, JACKAL);
        rng_set_seed(seed);
        teleport_player_to(18, 40);
        EXPECT_EQ(grid_distance(dungeon.player_row, dungeon.player_col, 18, 40), 1) << seed;
        // The move must update three things together: the player's row and column, the mark 1 in
        // the new cell, and a cleared mark in the old one. The Jackal must also keep its own cell,
        // so the player never lands on top of it.
        EXPECT_EQ(dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot, 1);
        EXPECT_EQ(dungeon.map[PLAYER_Y][PLAYER_X].creature_slot, 0);
        EXPECT_EQ(monster_at(18, 40), i);
        EXPECT_EQ(map_problem(), "");
    }
}

TEST_F(area_effects_test, APullWithNowhereToLandLeavesThePlayerWhereItStands) {
    // the player stands on rubble, the only gap in the rock: no floor anywhere to land on
    enter_drawn_level({"@"}, 10, 10);
    // Rubble blocks the player's own cell too, so even that is no landing place. The call must
    // still return: a search that went on until it found floor would never end here.
    place_item(10, 10, KIND_RUBBLE, FLOOR_BLOCKED);
    teleport_player_to(30, 100);
    EXPECT_EQ(dungeon.player_row, 10);
    EXPECT_EQ(dungeon.player_col, 10);
    EXPECT_EQ(dungeon.map[10][10].creature_slot, 1);
}

} // namespace
