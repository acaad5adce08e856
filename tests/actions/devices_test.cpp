#include "actions/devices.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_names.h"
#include "monsters/monster_pool.h"
#include "dungeon/player_record.h"

namespace {

int wand(const char* name) { return item_kind_named(name, TV_WAND); }
int staff(const char* name) { return item_kind_named(name, TV_STAFF); }

// A character who masters every device in a lit room of the dungeon.
void skilled_character() {
    start_over();
    enter_drawn_level(big_lit_room, 10, 10);
    player.saving_throw = 1000;
    rng_set_seed(17);
}

item_record& carry_device(int kind, int charges) {
    item_record item = make(kind);
    item.p1 = static_cast<int16_t>(charges);
    return pack.slots[carry_item(item)];
}

// The command on the pack item of the letter, then the keys (a direction) and every -more-;
// whether it took the turn.
bool use_item(void (*command)(), char letter, const std::string& keys = "") {
    flush_input();
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    type_keys(std::string(1, letter) + keys);
    type_keys(std::string(12, ' '));
    command();
    return command_state.no_time_taken == 0;
}
bool use_first(void (*command)(), const std::string& keys = "") { return use_item(command, 'a', keys); }

struct device_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        skilled_character();
    }
};

int16_t start_row, start_col;

TEST(Staffs, EachStaffEffectBuiltSoFarOnceAtAFixedSeed) {
    struct staff_case {
        const char* name;
        void (*condition)();
        bool (*changed)();
        bool learnt;
    };
    const staff_case cases[] = {
        {"Teleportation", nullptr, [] { return grid_distance(start_row, start_col, dungeon.player_row, dungeon.player_col) >= 1; }, true},
        {"Summoning", nullptr, [] { return monster_pool.free_index - FIRST_MONSTER_INDEX >= 1; }, true},
        {"Cure Light Wounds", [] { player.current_hit_points = 5; }, [] { return player.current_hit_points > 5; }, true},
        {"Cure Light Wounds", nullptr, [] { return player.current_hit_points == 20; }, false}, // at full health
        {"Speed", nullptr, [] { return player.haste_turns >= 16 && player.haste_turns <= 45; }, true},
        {"Speed", [] { player.haste_turns = 5; }, [] { return player.haste_turns >= 21; }, false}, // already fast
        {"Slowness", nullptr, [] { return player.slow_turns >= 16 && player.slow_turns <= 45; }, true},
        {"Curing", [] { player.confusion_turns = 9; }, [] { return player.confusion_turns == 1; }, true},
        {"Curing", nullptr, [] { return true; }, false}, // nothing to cure
    };
    for (const staff_case& c : cases) {
        SCOPED_TRACE(c.name);
        skilled_character();
        if (c.condition != nullptr) c.condition();
        start_row = dungeon.player_row;
        start_col = dungeon.player_col;
        carry_device(staff(c.name), 3);
        ASSERT_TRUE(use_first(use_staff));
        EXPECT_TRUE(c.changed());
        EXPECT_EQ(pack.slots[0].p1, 2);
        EXPECT_EQ(kind_is_known(pack.slots[0]), c.learnt);
        EXPECT_EQ(kind_was_tried(pack.slots[0]), !c.learnt);
        EXPECT_FALSE(message_seen("Internal error in staffs()"));
        EXPECT_FALSE(message_seen("charges remaining")); // the charges are not known yet
    }
}

TEST_F(device_test, AStaffOfCuringUsedWhileBlindAndPoisonedCuresOnlyTheBlindness) {
    player.blind_turns = 20;
    player.poison_turns = 20;
    carry_device(staff("Curing"), 2);
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_EQ(player.blind_turns, 1);
    EXPECT_EQ(player.poison_turns, 20);
}

TEST_F(device_test, AnEmptyDeviceSpendsTheTurnAndAnUnknownOneIsMarkedEmpty) {
    item_record& empty_staff = carry_device(staff("Light"), 0);
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_TRUE(message_seen("The staff has no charges left."));
    EXPECT_TRUE(pack.slots[0].known_bits & KNOWN_EMPTY);
    char name[DESCRIPTION_SIZE];
    objdes(name, pack.slots[0], true);
    EXPECT_NE(std::string(name).find("{empty}"), std::string::npos) << name;

    // a fully known one shows its charges instead
    empty_staff.known_bits = KNOWN_FULL;
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_FALSE(pack.slots[0].known_bits & KNOWN_EMPTY);

    // a wand of unknown charges used until it is empty
    skilled_character();
    carry_device(wand("Wonder"), 1);
    ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_EQ(pack.slots[0].p1, 0);
    EXPECT_FALSE(pack.slots[0].known_bits & KNOWN_EMPTY);
    ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_TRUE(message_seen("The wand has no charges left."));
    EXPECT_TRUE(pack.slots[0].known_bits & KNOWN_EMPTY);
    EXPECT_EQ(pack.slots[0].p1, 0);
}

TEST_F(device_test, AFailedRollSpendsTheTurnButNoCharge) {
    player.saving_throw = -100; // the chance falls to 1 unless the 1 in 104 raises it
    carry_device(wand("Wonder"), 4);
    carry_device(staff("Speed"), 4);
    int failed = 0;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(use_first(aim_wand, "4"));
        ASSERT_TRUE(use_item(use_staff, 'b'));
        failed += message_count("You failed to use the wand properly.") > 0 && message_count("You failed to use the staff properly.") > 0;
    }
    EXPECT_GT(failed, 0);
    EXPECT_EQ(pack.slots[0].p1, 4);
    EXPECT_EQ(pack.slots[1].p1, 4);
}

TEST_F(device_test, BackingOutOfTheItemOrTheDirectionCostsNothing) {
    auto costs_nothing = [](void (*command)(), const std::string& keys) {
        flush_input();
        screen_output_state.message_pending = 0;
        command_state.no_time_taken = 0;
        type_keys(keys);
        command();
        return command_state.no_time_taken == 1;
    };
    EXPECT_TRUE(costs_nothing(aim_wand, ""));
    EXPECT_TRUE(message_seen("But you are not carrying anything."));
    carry_item(make(KIND_SHOP_RATION));
    EXPECT_TRUE(costs_nothing(aim_wand, ""));
    EXPECT_TRUE(message_seen("You are not carrying any wands."));
    EXPECT_TRUE(costs_nothing(use_staff, ""));
    EXPECT_TRUE(message_seen("You are not carrying any staffs."));

    carry_device(wand("Wonder"), 3);
    carry_device(staff("Speed"), 3);
    EXPECT_TRUE(costs_nothing(aim_wand, "\x1b"));
    EXPECT_TRUE(costs_nothing(aim_wand, "b\x1b")); // the wand, then no direction
    EXPECT_TRUE(costs_nothing(use_staff, "\x1b"));
    EXPECT_EQ(pack.slots[1].p1, 3);
    EXPECT_EQ(pack.slots[2].p1, 3);
    EXPECT_EQ(player.haste_turns, 0);
}

TEST_F(device_test, AConfusedPlayerIsToldSoAndTheWandGoesOffAnyway) {
    player.confusion_turns = 10;
    carry_device(wand("Wonder"), 2);
    ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_TRUE(message_seen("You are confused."));
    EXPECT_EQ(pack.slots[0].p1, 1);
}

TEST_F(device_test, AWandOfWonderGivesWayToOneWandEffect) {
    // what follows the wonder bit would be an effect no row names: it never runs
    item_record& odd = carry_device(wand("Wonder"), 20);
    odd.flags |= 1u << 24;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_FALSE(message_seen("Internal error in wands()"));
    EXPECT_EQ(pack.slots[0].p1, 10);
}

TEST_F(device_test, KnownChargesAreToldAfterEachUseAndEffectsNoRowNamesAreReported) {
    item_record& known = carry_device(staff("Speed"), 5);
    known.known_bits |= KNOWN_FULL;
    known.flags |= 1u << 8; // effect 8 has no row
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_TRUE(message_seen("You have 4 charges remaining."));
    EXPECT_TRUE(message_seen("Internal error in staffs()"));
    EXPECT_GT(player.haste_turns, 0);

    // the keys: Z uses a staff, z aims a wand
    flush_input();
    screen_output_state.message_pending = 0;
    type_keys("Za");
    type_keys(std::string(8, ' '));
    dispatch_command(read_command());
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(message_seen("You have 3 charges remaining."));

    carry_device(wand("Wonder"), 2).known_bits |= KNOWN_FULL;
    flush_input();
    screen_output_state.message_pending = 0;
    type_keys("za4");
    type_keys(std::string(8, ' '));
    dispatch_command(read_command());
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(message_seen("You have 1 charges remaining."));
}

} // namespace
