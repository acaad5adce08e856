// Beams that change the ground: stone to mud, wall building, door and trap destruction,
// disarming and light.
#include "magic/terrain_beams.h"

#include <gtest/gtest.h>

#include "console/message_line.h"
#include "data/item_suffixes.h"
#include "dungeon/rng.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "monsters/monster_memory.h"

namespace {

// Each test draws or furnishes a small level, fires one effect from the player's cell, and then
// checks the map cells, item slots, monster hit points and messages left behind. Drawn rows start
// at row 10, column 10 unless a corner is given, so the character at index n of a row stands in
// column 10 + n. The return value of a beam is checked separately from the change it makes,
// because a beam can alter the level and still return false. The monster kinds are looked up once,
// before any fixture is set up.
const int JACKAL = kind_named("Jackal");
const int XORN = kind_named("Xorn");                // passes walls, hurt by rock remover
const int CLAY_GOLEM = kind_named("Clay Golem");    // hurt by rock remover, walks
const int GREEN_MOLD = kind_named("Green Mold");    // never moves
const int FLOATING_EYE = kind_named("Floating Eye"); // hurt by light

// Adds nothing to effect_test; TEST_F takes the suite name from the fixture class, so this type
// gives these tests a group of their own.
struct terrain_beams_test : effect_test {};

TEST_F(terrain_beams_test, StoneToMudMeltsTheFirstWall) {
    enter_drawn_level({"@....#%#"});
    // Remembering the wall is what makes the beam report success here; the second half melts a
    // wall without this flag and gets false and no message.
    dungeon.map[10][15].cell_flags |= CELL_REMEMBERED;
    EXPECT_TRUE(wall_to_mud_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_CORRIDOR);
    EXPECT_EQ(dungeon.map[10][16].floor_type, FLOOR_MAGMA) << "one wall a beam";
    EXPECT_TRUE(message_seen("The wall turns into mud."));

    // a wall the player never saw melts unnoticed
    start_over();
    enter_drawn_level({"@....#"});
    EXPECT_FALSE(wall_to_mud_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_CORRIDOR);
    EXPECT_FALSE(message_seen("turns into mud"));
}

TEST_F(terrain_beams_test, StoneToMudStopsUnchangedAtThePermanentRock) {
    enter_drawn_level({"@..X#"});
    // The rock is lit, so the false below comes from nothing having changed, not from the change
    // going unseen.
    dungeon.map[10][13].cell_flags |= CELL_LIT;
    EXPECT_FALSE(wall_to_mud_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][13].floor_type, FLOOR_PERMANENT);
    EXPECT_EQ(dungeon.map[10][14].floor_type, FLOOR_GRANITE);
}

TEST_F(terrain_beams_test, StoneToMudMeltsDoorsAndRubble) {
    enter_drawn_level({"@.+"});
    dungeon.map[10][12].cell_flags |= CELL_REMEMBERED;
    EXPECT_TRUE(wall_to_mud_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][12].item_slot, 0);
    EXPECT_EQ(dungeon.map[10][12].floor_type, FLOOR_CORRIDOR);
    EXPECT_TRUE(message_seen("The closed door turns into mud."));

    // rubble now and then hid something, which is left where it lay
    int found = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        start_over();
        enter_drawn_level({"@.:"});
        // Seeding comes after the level is set up, so the beam's draws start from the seed itself
        // and each pass is repeatable.
        rng_set_seed(seed);
        wall_to_mud_line(6, 10, 10);
        EXPECT_EQ(dungeon.map[10][12].floor_type, FLOOR_CORRIDOR);
        const uint8_t left = item_tval_at(10, 12);
        EXPECT_NE(left, TV_RUBBLE);
        if (left != TV_NOTHING) ++found;
    }
    // Something must turn up at least once in the 60 seeds but in fewer than a third of them,
    // which pins the find as occasional without fixing its exact chance.
    EXPECT_GT(found, 0);
    EXPECT_LT(found, 20);
}

TEST_F(terrain_beams_test, StoneToMudDissolvesCreaturesOfTheRockAndPassesOthers) {
    // a xorn in the rock melts with it; a jackal on the way is passed by
    enter_drawn_level({"@....#"});
    const int jackal = place(10, 12, JACKAL);
    const int xorn = place(10, 15, XORN);
    EXPECT_FALSE(wall_to_mud_line(6, 10, 10));
    EXPECT_EQ(monster_pool.records[jackal].hp, 1000);
    // Monsters start with 1000 hit points unless told otherwise, so 900 means the beam took
    // exactly 100.
    EXPECT_EQ(monster_pool.records[xorn].hp, 900);
    EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_CORRIDOR);

    // a golem on open floor ends the beam before the wall behind it
    start_over();
    enter_drawn_level({"@....#"});
    // With 50 hit points the golem cannot survive the 100 that the xorn lost above, and the
    // granite left at column 15 shows that the beam ended at column 13.
    place(10, 13, CLAY_GOLEM, 50);
    wall_to_mud_line(6, 10, 10);
    EXPECT_EQ(dungeon.map[10][15].floor_type, FLOOR_GRANITE);
    EXPECT_EQ(monster_at(10, 13), 0) << "dissolved";
}

TEST_F(terrain_beams_test, AWallIsBuiltUpToTheFirstMonster) {
    // The jackal stands in the last cell the beam reaches: rows 11 to 14 become magma, its own
    // included, and row 15 keeps its floor.
    const int jackal = place(14, 30, JACKAL);
    place_item(12, 30, KIND_IRON_SPIKE, FLOOR_LIT_ROOM);
    EXPECT_TRUE(wall_building_line(2, PLAYER_Y, PLAYER_X));
    for (int y = 11; y <= 14; ++y) {
        EXPECT_EQ(dungeon.map[y][30].floor_type, FLOOR_MAGMA) << y;
        EXPECT_TRUE(dungeon.map[y][30].cell_flags & CELL_LIT) << "a lit cell stays lit";
    }
    // The spike lay in the path, and its cell must not keep an item once it is rock.
    EXPECT_EQ(dungeon.map[12][30].item_slot, 0);
    EXPECT_EQ(dungeon.map[15][30].floor_type, FLOOR_LIT_ROOM);
    // The loss of 4 to 32 is the full range of 4d8, checked as a range because the roll is not
    // seeded.
    EXPECT_GE(1000 - monster_pool.records[jackal].hp, 4);
    EXPECT_LE(1000 - monster_pool.records[jackal].hp, 32);
    EXPECT_TRUE(message_seen("The Jackal wails out in pain!"));
}

TEST_F(terrain_beams_test, TheRockFeedsItsOwnCreaturesAndCrushesWhatCannotMove) {
    const int xorn = place(12, 30, XORN);
    wall_building_line(2, PLAYER_Y, PLAYER_X);
    // The least roll of 4d8 is 4, so a fed xorn has at least 1000 + 4.
    EXPECT_GE(monster_pool.records[xorn].hp, 1004) << "fed 4d8";
    EXPECT_FALSE(message_seen("wails"));

    start_again();
    // 2000 hit points are far beyond the 32 that 4d8 can take, so the mold's death shows it is
    // killed outright, not by damage.
    place(12, 30, GREEN_MOLD, 2000);
    wall_building_line(2, PLAYER_Y, PLAYER_X);
    EXPECT_EQ(monster_at(12, 30), 0);
    EXPECT_TRUE(message_seen("The Green Mold is embedded in the rock."));
    EXPECT_GT(player.experience, 0);
}

TEST_F(terrain_beams_test, DoorAndTrapDestructionGoesThroughRock) {
    // the door lies beyond a wall, the trap beyond that
    enter_drawn_level({"@.#+.^"});
    // The chest is in column 11, the rock in 12, the door in 13 and the trap in 15, so one beam
    // has to open, pass through and destroy in turn.
    const int chest = place_item(10, 11, KIND_SMALL_WOODEN_CHEST, FLOOR_CORRIDOR);
    item_pool.records[chest].flags |= CHEST_LOCKED | CHEST_POISON;
    for (int x = 11; x <= 15; ++x) dungeon.map[10][x].cell_flags |= CELL_LIT;
    EXPECT_TRUE(destroy_doors_and_traps_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][13].item_slot, 0);
    EXPECT_EQ(dungeon.map[10][13].floor_type, FLOOR_CORRIDOR);
    EXPECT_EQ(dungeon.map[10][15].item_slot, 0);
    EXPECT_EQ(dungeon.map[10][12].floor_type, FLOOR_GRANITE) << "the rock itself stays";
    const item_record& opened = item_pool.records[dungeon.map[10][11].item_slot]; // the pool closed up meanwhile
    EXPECT_EQ(opened.tval, TV_CHEST);
    EXPECT_EQ(opened.flags & (CHEST_LOCKED | CHEST_TRAPS), 0u);
    EXPECT_EQ(opened.special_name, SN_UNLOCKED);
    EXPECT_TRUE(opened.known_bits & KNOWN_FULL);
    EXPECT_TRUE(message_seen("Click!"));
    EXPECT_TRUE(message_seen("There is a bright flash of light!"));
}

TEST_F(terrain_beams_test, DoorAndTrapDestructionStopsPastItsReachAtTheFirstRock) {
    // a corridor 25 long: past the eighteenth cell it goes on over open floor to the end
    enter_drawn_level({"@........................#+"});
    // Column 32 is 22 cells from the player, past the eighteenth. The rock in column 35 is 25
    // cells away and stops the beam, while the rock two cells away in the test before did not.
    place_item(10, 32, KIND_FIRST_TRAP, FLOOR_CORRIDOR);
    dungeon.map[10][32].cell_flags |= CELL_LIT;
    EXPECT_TRUE(destroy_doors_and_traps_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][32].item_slot, 0) << "22 cells on, over open floor";
    EXPECT_NE(dungeon.map[10][36].item_slot, 0) << "behind the rock that stopped it";
}

TEST_F(terrain_beams_test, DisarmingReachesTrapsLocksAndSecretDoors) {
    enter_drawn_level({"@^.S."});
    dungeon.map[10][11].cell_flags |= CELL_LIT;
    EXPECT_TRUE(disarm_line(6, 10, 10));
    EXPECT_EQ(dungeon.map[10][11].item_slot, 0);
    EXPECT_EQ(item_tval_at(10, 13), TV_CLOSED_DOOR) << "found, and the beam stops there";
    EXPECT_TRUE(dungeon.map[10][13].cell_flags & CELL_REMEMBERED);

    start_over();
    enter_drawn_level({"@.+.^"});
    const int door = dungeon.map[10][12].item_slot;
    item_pool.records[door].p1 = 12; // locked
    EXPECT_FALSE(disarm_line(6, 10, 10)) << "a lock opened counts for nothing";
    // The slot number saved before the beam still finds the door, since neither the door nor the
    // trap was removed; the chest test has to read its slot again.
    EXPECT_EQ(item_pool.records[door].p1, 0);
    EXPECT_EQ(item_tval_at(10, 14), TV_VIS_TRAP) << "beyond the closed door";
}

TEST_F(terrain_beams_test, ABeamOfLightLightsTheWayAndBurnsWhatHatesIt) {
    enter_drawn_level({"@......#...."});
    // The eye is in column 14 with open floor up to 16, so light in the last two cells shows that
    // the beam goes on past a monster it hurts.
    const int eye = place(10, 14, FLOATING_EYE);
    light_beam(6, 10, 10);
    for (int x = 10; x <= 16; ++x) EXPECT_TRUE(dungeon.map[10][x].cell_flags & CELL_LIT) << x;
    EXPECT_FALSE(dungeon.map[10][18].cell_flags & CELL_LIT) << "the rock stops it";
    EXPECT_GE(1000 - monster_pool.records[eye].hp, 2);
    EXPECT_LE(1000 - monster_pool.records[eye].hp, 16);
    EXPECT_TRUE(message_seen("The Floating Eye cringes from the light!"));
    EXPECT_TRUE(monster_memory[FLOATING_EYE].learnt_defense_flags & DEFENSE_HURT_BY_LIGHT);
}

TEST_F(terrain_beams_test, StarlightShinesEveryWay) {
    // The corner at 12, 12 puts the player at 13, 13, with one cell on every side. Any direction
    // left out would leave one of the nine cells dark.
    enter_drawn_level({"...", ".@.", "..."}, 12, 12);
    starlight(13, 13);
    EXPECT_TRUE(message_seen("The end of the staff bursts into a blue shimmering light."));
    for (int y = 12; y <= 14; ++y)
        for (int x = 12; x <= 14; ++x) EXPECT_TRUE(dungeon.map[y][x].cell_flags & CELL_LIT) << y << "," << x;
}

} // namespace
