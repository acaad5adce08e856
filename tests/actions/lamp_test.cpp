/*
 * Checks what refill_lantern does with flasks of oil in the pack and the lantern worn in the light
 * slot. The fixture draws a tiny level and puts a lantern on; each test then sets the oil, calls
 * refill_lantern and reads the outcome from shared state. That state is the fuel in p1 of the
 * light slot, the flasks left in the pack, and no_time_taken, which a refusal sets to 1.
 */
#include "actions/lamp.h"

#include <gtest/gtest.h>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"

namespace {

struct lamp_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        copy_item_kind(pack.slots[SLOT_LIGHT], KIND_SHOP_LANTERN);
    }
    void carry_flasks(int number) { carry_item(make(KIND_SHOP_FLASK_OF_OIL, number)); }
};

TEST_F(lamp_test, OilFillsTheLanternUpToItsCap) {
    struct fill_case {
        int fuel_before, fuel_after;
        const char* text;
    };
    // One flask adds 6000 and the sum stops at 15000: 1000 becomes 7000, while 9001 would reach
    // 15001 and loses one.
    const fill_case cases[] = {
        {1000, 7000, "Your lamp is less than half full."},
        {1500, 7500, "Your lamp is half full."},
        {2000, 8000, "Your lamp is more than half full."},
        {9000, 15000, "Your lamp is more than half full."}, // exactly full is not overflowing
        {9001, 15000, "Your lamp is full."},
        {14999, 15000, "Your lamp overflows, spilling oil on the ground."},
    };
    for (const fill_case& c : cases) {
        start_over();
        enter_drawn_level({"###", "#@#", "###"}, 10, 10);
        copy_item_kind(pack.slots[SLOT_LIGHT], KIND_SHOP_LANTERN);
        pack.slots[SLOT_LIGHT].p1 = static_cast<int16_t>(c.fuel_before);
        carry_flasks(2);
        refill_lantern();
        EXPECT_EQ(pack.slots[SLOT_LIGHT].p1, c.fuel_after) << c.fuel_before;
        EXPECT_TRUE(message_seen(c.text)) << c.fuel_before;
        EXPECT_EQ(pack.slots[0].number, 1) << "one flask is used";
        EXPECT_TRUE(message_seen("You have a Flask of Oil.")) << c.fuel_before;
        EXPECT_EQ(command_state.no_time_taken, 0);
    }
}

TEST_F(lamp_test, TheLastFlaskLeavesThePack) {
    carry_flasks(1);
    refill_lantern();
    EXPECT_EQ(pack.count, 0);
    EXPECT_TRUE(message_seen("You have no more Flasks of Oil."));
}

TEST_F(lamp_test, WithoutALanternOrOilNothingIsPoured) {
    // SetUp's lantern is still worn here, so the lack of oil is what causes the refusal.
    refill_lantern();
    EXPECT_TRUE(message_seen("You have no oil."));
    EXPECT_EQ(command_state.no_time_taken, 1);

    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_SHOP_TORCH);
    carry_flasks(1);
    // The first refusal left this at 1; without the reset the last check on it would prove nothing
    // about the second call.
    command_state.no_time_taken = 0;
    refill_lantern();
    EXPECT_TRUE(message_seen("But you are not using a lamp."));
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.slots[0].number, 1);
}

} // namespace
