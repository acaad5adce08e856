/*
 * Digs at the square east of the player with different tools and checks the digging power, which
 * rock gives way, what the square turns into and whether the try costs game time. The fixture
 * draws a tiny level with the player walled in, and tests then change the floor type, the item on
 * the square or the player's strength before calling tunnel_command. Results are read from the
 * map, the messages and command_state. The room tests call wall_to_floor directly, with no
 * digging.
 */
#include "actions/tunnelling.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "equipment_support.h"
#include "items/inventory.h"
#include "items/item_pool.h"

namespace {

// The player at (11, 11) with the rock to dig on (11, 12).
struct tunnelling_test : play_test {
    // The base set-up has to run first, since the level is drawn into the state it prepares. The #
    // east of the @ is granite until a test changes it.
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"####", "#@##", "####"}, 10, 10);
        rng_set_seed(5);
    }
    // The kind wielded (-1: nothing).
    void wield(int kind) {
        if (kind >= 0) wear_new_item(kind);
    }
    // Digs east until through or out of tries; the number of tries it took, 0 when never.
    int dig_through(int tries) {
        for (int i = 1; i <= tries; ++i) {
            screen_output_state.message_pending = 0;
            // Lowered before each try, so the check after the command shows whether this very try
            // was charged as a turn.
            command_state.no_time_taken = 0;
            tunnel_command(6);
            EXPECT_EQ(command_state.no_time_taken, 0);
            // The floor type decides, not a message: the rock is gone once the square can be
            // walked on. Tries count from 1, which leaves 0 free to mean never.
            if (dungeon.map[11][12].floor_type <= MAX_PASSABLE_FLOOR) return i;
        }
        return 0;
    }
};

TEST_F(tunnelling_test, DiggingPowerComesFromTheWeapon) {
    struct power_case {
        int kind;
        uint8_t strength;
        int expected;
    };
    // The second row comes to 241. The main gauche gives 21 / 2, rounded down to 10. In the last
    // row strength 10 carries 150 against a weight of 200, so 50 comes off 235 and leaves 185;
    // strength 16 carries 240, so nothing comes off there.
    const power_case cases[] = {
        {-1, 16, 0},
        {KIND_DWARVEN_PICK, 16, 16 + 25 + 50 * 4},     // a digger's own power counts fifty-fold
        {KIND_DWARVEN_PICK, 68, 68 + 25 + 200},        // 18/50 strength counts as 68
        {KIND_MAIN_GAUCHE, 16, (16 + 1 * 5) / 2},      // any other weapon: half of strength and dice
        {KIND_DWARVEN_PICK, 10, 10 + 25 + 200 + 150 - 200}, // too heavy: 15 x 10 - 200 taken off
    };
    for (const power_case& c : cases) {
        start_over();
        player.effective_stats[STAT_STR] = c.strength;
        wield(c.kind);
        EXPECT_EQ(digging_power(), c.expected) << c.kind << " " << int(c.strength);
    }
}

TEST_F(tunnelling_test, EachRockGivesWayToAStrongEnoughDigger) {
    struct rock_case {
        uint8_t floor;
        bool rubble;
        int kind;
        int tries;
        bool through;
        const char* digging_text;
    };
    // The number of tries is an upper limit. By the ranges noted below, a pick beats granite on
    // some 160 rolls in 1200 and a dagger beats rubble on about 9 in 180, so their limits leave
    // ample room for a success.
    const rock_case cases[] = {
        // a pick (power 241) against granite beats 80 + 1..1200 one time in eight or so
        {FLOOR_GRANITE, false, KIND_DWARVEN_PICK, 200, true, "You tunnel into the granite wall."},
        {FLOOR_MAGMA, false, KIND_DWARVEN_PICK, 60, true, "You tunnel into the magma intrusion."},
        {FLOOR_QUARTZ, false, KIND_DWARVEN_PICK, 60, true, "You tunnel into the quartz vein."},
        {FLOOR_BLOCKED, true, KIND_DWARVEN_PICK, 3, true, nullptr}, // rubble never resists 241
        {FLOOR_PERMANENT, false, KIND_DWARVEN_PICK, 200, false, "This seems to be permanent rock."},
        // a dagger (power 10) cannot beat 80 or 10 plus anything, but rubble's 1..180 now and then
        {FLOOR_GRANITE, false, KIND_MAIN_GAUCHE, 300, false, "You tunnel into the granite wall."},
        {FLOOR_MAGMA, false, KIND_MAIN_GAUCHE, 300, false, "You tunnel into the magma intrusion."},
        {FLOOR_QUARTZ, false, KIND_MAIN_GAUCHE, 300, false, "You tunnel into the quartz vein."},
        {FLOOR_BLOCKED, true, KIND_MAIN_GAUCHE, 400, true, "You dig in the rubble."},
        {FLOOR_GRANITE, false, -1, 50, false, "You dig with your hands, making no progress."},
        {FLOOR_BLOCKED, true, -1, 50, false, "You dig with your hands, making no progress."},
    };
    for (const rock_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << int(c.floor) << " kind " << c.kind);
        start_over();
        enter_drawn_level({"####", "#@##", "####"}, 10, 10);
        player.effective_stats[STAT_STR] = 16;
        wield(c.kind);
        // Set after the level is drawn, because drawing it makes this square granite again.
        dungeon.map[11][12].floor_type = c.floor;
        if (c.rubble) put_rubble(11, 12);
        int took = dig_through(c.tries);
        EXPECT_EQ(took > 0, c.through);
        // The digging text belongs to a failed try. When the first try gets through there was
        // none, so the text is looked for only after 0, meaning never, or a count above 1.
        if (c.digging_text != nullptr && took != 1) {
            EXPECT_TRUE(message_seen(c.digging_text));
        }
        if (took > 0) {
            EXPECT_TRUE(message_seen(c.rubble ? "You have removed the rubble." : "You have finished the tunnel."));
            EXPECT_EQ(dungeon.map[11][12].floor_type, FLOOR_CORRIDOR);
        }
    }
}

TEST_F(tunnelling_test, KeepsARepeatedTunnelGoingUntilThrough) {
    wield(KIND_MAIN_GAUCHE);
    // A dagger's power of 10 cannot get through granite, so this one try surely fails, and the
    // count must come out neither cleared nor lowered.
    command_state.repeat_count = 20;
    tunnel_command(6);
    EXPECT_TRUE(message_seen("You tunnel into the granite wall."));
    EXPECT_EQ(command_state.repeat_count, 20);
}

TEST_F(tunnelling_test, NothingToDigTakesNoTime) {
    wield(KIND_DWARVEN_PICK);
    dungeon.map[11][12].floor_type = FLOOR_CORRIDOR;
    tunnel_command(6);
    EXPECT_TRUE(message_seen("Tunnel through what?  Empty air?!?"));
    EXPECT_EQ(command_state.no_time_taken, 1);

    // Lowered again, or the second check would pass on the flag left by the first command.
    command_state.no_time_taken = 0;
    place_item(11, 12, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    tunnel_command(6);
    EXPECT_TRUE(message_seen("You can't tunnel through that."));
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(tunnelling_test, ASecretDoorIsOnlyFoundBySearchingWhileDigging) {
    wield(KIND_DWARVEN_PICK);
    int slot = place_item(11, 12, KIND_SECRET_DOOR, FLOOR_BLOCKED);
    item_pool.records[slot].p1 = 0;
    player.search_skill = 0;
    // With no search skill, twenty tries must neither reveal the door nor dig it away; it answers
    // as granite would.
    for (int i = 0; i < 20; ++i) tunnel_command(6);
    EXPECT_TRUE(message_seen("You tunnel into the granite wall."));
    EXPECT_EQ(item_tval_at(11, 12), TV_SECRET_DOOR);
    player.search_skill = 200;
    // The player's own square is lit along with the high skill, and a single command must then
    // turn the secret door into a closed one.
    dungeon.map[11][11].cell_flags |= CELL_LIT;
    tunnel_command(6);
    EXPECT_EQ(item_tval_at(11, 12), TV_CLOSED_DOOR);
}

TEST_F(tunnelling_test, AWallInARoomBecomesRoomFloorLitAsTheRoom) {
    enter_drawn_level({"#####", "#RRR#", "#####", "#...#", "#@..#", "#####"}, 10, 10);
    for (int y = 10; y <= 12; ++y)
        for (int x = 10; x <= 14; ++x) dungeon.map[y][x].cell_flags |= CELL_ROOM;
    // Only the room's floor is lit here, not its wall, so the light checked on (12, 12) has to
    // come from the neighbouring room squares.
    for (int x = 11; x <= 13; ++x) dungeon.map[11][x].cell_flags |= CELL_LIT;
    wall_to_floor(12, 12); // the room's south wall
    EXPECT_EQ(dungeon.map[12][12].floor_type, FLOOR_LIT_ROOM);
    EXPECT_NE(dungeon.map[12][12].cell_flags & CELL_LIT, 0);

    wall_to_floor(15, 13); // no room there: a corridor
    EXPECT_EQ(dungeon.map[15][13].floor_type, FLOOR_CORRIDOR);
}

TEST_F(tunnelling_test, ARoomWallOnTheLevelsEdgeLooksOnlyInside) {
    // From the corner only (0, 1), (1, 0) and (1, 1) lie on the map. The dark room floor is on the
    // diagonal one, so the result also shows that diagonal neighbours count.
    dungeon.map[0][0].cell_flags |= CELL_ROOM;
    dungeon.map[1][1].floor_type = FLOOR_DARK_ROOM;
    wall_to_floor(0, 0);
    EXPECT_EQ(dungeon.map[0][0].floor_type, FLOOR_DARK_ROOM);
}

TEST_F(tunnelling_test, TreasureInAVeinIsFoundWhenSeen) {
    wield(KIND_DWARVEN_PICK);
    dungeon.map[11][12].floor_type = FLOOR_MAGMA;
    place_item(11, 12, KIND_FIRST_TREASURE, FLOOR_MAGMA);
    // The message depends on the square being seen, so it is lit before the digging starts.
    dungeon.map[11][12].cell_flags |= CELL_TEMP_LIT;
    player.effective_stats[STAT_STR] = 118;
    dig_through(100);
    EXPECT_TRUE(message_seen("You have found something!"));
    EXPECT_EQ(item_tval_at(11, 12), TV_GOLD);
}

} // namespace
