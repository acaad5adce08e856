// The tests' way of putting equipment on (equipment_support.h) leaves the pack and the
// character exactly as the wear command leaves them when a player types its keys.
#include "equipment_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "console/command_state.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/player_record.h"
#include "game/play_checks.h"
#include "items/inventory.h"
#include "player/inventory_commands.h"
#include "test_support.h"

namespace {

// What is put on, in this order, on a character of strength 8.
struct worn_case {
    int kind, number;
    int16_t p1, to_hit, to_dam, to_ac;
};
const worn_case equipment[] = {
    {KIND_RING_OF_STRENGTH, 1, 2, 0, 0, 0}, // strength 10 with it
    {KIND_SOFT_LEATHER, 1, 0, 0, 0, 3},
    {KIND_MAIN_GAUCHE, 1, 0, 3, 3, 0},
    {KIND_ARROW, 5, 0, 0, 0, 0},       // wielded whole; the main gauche goes into the pack
    {KIND_DWARVEN_PICK, 1, 0, 0, 0, 0}, // too heavy to wield well; the arrows go into the pack
};

item_record made(const worn_case& c) {
    item_record item = make(c.kind, c.number);
    item.p1 = c.p1;
    item.to_hit = c.to_hit;
    item.to_dam = c.to_dam;
    item.to_ac = c.to_ac;
    return item;
}

void set_up_character() {
    for (int stat = 0; stat < STAT_COUNT; ++stat)
        player.max_stats[stat] = player.current_stats[stat] = player.effective_stats[stat] = 8;
    player.weight_pounds = 150;
}

// What a reader of the pack and the character would compare, slot by slot.
std::string worn_state() {
    std::string text;
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        const item_record& item = pack.slots[slot];
        if (item.tval != TV_NOTHING)
            text += std::to_string(slot) + ": kind " + std::to_string(item.kind_index) + " x" + std::to_string(item.number) + "\n";
    }
    text += "count " + std::to_string(pack.count) + " worn " + std::to_string(pack.equipment_count) + " weight " +
            std::to_string(pack.weight) + " slowness " + std::to_string(pack.slowness) + " heavy " + std::to_string(pack.heavy_weapon_flag) + "\n";
    text += "to-hit " + std::to_string(player.to_hit_bonus) + " to-dam " + std::to_string(player.to_damage_bonus) + " armour " +
            std::to_string(player.base_armour) + "+" + std::to_string(player.armour_bonus) + " strength " +
            std::to_string(player.effective_stats[STAT_STR]) + " speed " + std::to_string(player.speed_class) + " status " +
            std::to_string(player.status_flags) + "\n";
    return text;
}

struct EquipmentSupport : game_test {};

TEST_F(EquipmentSupport, WearsAsTheWearCommandDoes) {
    set_up_character();
    std::string by_command[std::size(equipment)];
    for (size_t n = 0; n < std::size(equipment); ++n) {
        const int slot = carry_item(made(equipment[n]));
        ASSERT_GE(slot, 0);
        type_key('a' + slot);
        type_keys("      "); // for every -more-
        inventory_command('w');
        EXPECT_EQ(command_state.no_time_taken, 0) << "the wear command took a turn";
        while (headless_keys_waiting() > 0) headless_read_key();
        screen_output_state.message_pending = 0;
        by_command[n] = worn_state();
    }
    const player_record player_by_command = player;
    const pack_record pack_by_command = pack;

    SetUp();
    set_up_character();
    for (size_t n = 0; n < std::size(equipment); ++n) {
        wear_new_item(made(equipment[n]));
        EXPECT_EQ(worn_state(), by_command[n]) << "after item " << n;
        EXPECT_EQ(pack_problem(), "") << "after item " << n;
    }
    EXPECT_NE(pack.heavy_weapon_flag, 0) << "the pick is too heavy, as it was meant to be";
    EXPECT_EQ(std::memcmp(&player, &player_by_command, sizeof player), 0) << "the character differs beyond what is shown";
    EXPECT_EQ(std::memcmp(&pack, &pack_by_command, sizeof pack), 0) << "the pack differs beyond what is shown";
}

} // namespace
