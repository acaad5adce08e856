#include "actions/devices.h"

#include "actions/movement.h"
#include "actions/throwing.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "magic/player_effects.h"
#include "monsters/monster_effects.h"

namespace {

// A wand of wonder gives way to one of the wand effects below its own.
constexpr int WONDER_EFFECT = 23;

bool wonder(item_use& use) {
    use.remaining = 1u << (rng_uniform(WONDER_EFFECT) - 1);
    return false;
}

// Effect n is bit n of the wand's flag word; each goes off in the aimed direction from the
// player.
// number  what it does                                          learning
constexpr effect_row wand_effect_table[] = {
    {0,  nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): "A line of blue shimmering light appears.", light_beam(dir, dungeon.player_row, dungeon.player_col)
    {1,  nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_bolt(ELEMENT_LIGHTNING, dir, dungeon.player_row, dungeon.player_col, 4d8, "Lightning Bolt")
    {2,  nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_bolt(ELEMENT_FROST, ..., 6d8, "Frost Bolt")
    {3,  nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_bolt(ELEMENT_FIRE, ..., 9d8, "Fire Bolt")
    {4,  nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): wall_to_mud_line(dir, dungeon.player_row, dungeon.player_col)
    {5,  nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): polymorph_monster(dir, dungeon.player_row, dungeon.player_col)
    {6,  nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): damage_line(dir, dungeon.player_row, dungeon.player_col, -4d6)
    {7,  nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): change_monster_speed(dir, dungeon.player_row, dungeon.player_col, 1)
    {8,  nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): change_monster_speed(dir, dungeon.player_row, dungeon.player_col, -1)
    {9,  nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): confuse_monster_line(dir, dungeon.player_row, dungeon.player_col)
    {10, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): sleep_monster_line(dir, dungeon.player_row, dungeon.player_col)
    {11, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): drain_life_line(dir, dungeon.player_row, dungeon.player_col)
    {12, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): destroy_doors_and_traps_line(dir, dungeon.player_row, dungeon.player_col)
    {13, nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_bolt(ELEMENT_PLAIN, ..., 2d6, "Magic Missile")
    {14, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): wall_building_line(dir, dungeon.player_row, dungeon.player_col)
    {15, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): duplicate_monster_line(dir, dungeon.player_row, dungeon.player_col)
    {16, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): teleport_monster_line(dir, dungeon.player_row, dungeon.player_col)
    {17, nullptr,                                                   EFFECT_REPORTS}, // LATER(effects): disarm_line(dir, dungeon.player_row, dungeon.player_col)
    {18, nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_ball(ELEMENT_LIGHTNING, ..., 32, "Lightning Ball")
    {19, nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_ball(ELEMENT_FROST, ..., 48, "Cold Ball")
    {20, nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_ball(ELEMENT_FIRE, ..., 72, "Fire Ball")
    {21, nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_ball(ELEMENT_POISON_GAS, ..., 12, "Stinking Cloud")
    {22, nullptr,                                                   EFFECT_NOTICES}, // LATER(effects): launch_ball(ELEMENT_ACID, ..., 60, "Acid Ball")
    {23, wonder,                                                    EFFECT_NOTICES},
};

// Effect n is bit n of the staff's flag word; each acts around the player.
// number  what it does                                                        learning
constexpr effect_row staff_effect_table[] = {
    {0,  nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): light_surroundings(dungeon.player_row, dungeon.player_col)
    {1,  nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sense_doors_and_stairs()
    {2,  nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sense_traps()
    {3,  nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sense_treasure()
    {4,  nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sense_objects()
    {5,  [](item_use&) { teleport_player(100); return true; },                   EFFECT_NOTICES},
    {6,  nullptr,                                                                 EFFECT_NOTICES}, // LATER(effects): quake_area()
    {7,  [](item_use&) { return summon_monsters_near_player(4, false); },        EFFECT_REPORTS},
    {9,  nullptr,                                                                 EFFECT_NOTICES}, // LATER(effects): destruction_blast(dungeon.player_row, dungeon.player_col)
    {10, nullptr,                                                                 EFFECT_NOTICES}, // LATER(effects): starlight(dungeon.player_row, dungeon.player_col)
    {11, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): speed_monsters_in_view(1)
    {12, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): speed_monsters_in_view(-1)
    {13, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sleep_monsters_in_view()
    {14, [](item_use&) { return heal_player(rng_uniform(8)); },                  EFFECT_REPORTS},
    {15, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sense_invisible()
    {16, [](item_use&) { return lengthen_timed(player.haste_turns, rng_uniform(30) + 15); }, EFFECT_NOTICES},
    {17, [](item_use&) { return lengthen_timed(player.slow_turns, rng_uniform(30) + 15); },  EFFECT_NOTICES},
    {18, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): mass_polymorph()
    {19, nullptr,                                                                 EFFECT_NOTICES}, // LATER(effects): lift_curses(), "The staff glows blue for a moment.." unless blind
    {20, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): sense_evil()
    // the first cure that works is the only one
    {21, [](item_use&) { return cure_blind() || cure_poisoned() || cure_confused(); }, EFFECT_NOTICES},
    {22, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): dispel_in_view(DEFENSE_EVIL, 60)
    {24, nullptr,                                                                 EFFECT_REPORTS}, // LATER(effects): darken_area(dungeon.player_row, dungeon.player_col)
    {31, [](item_use&) { return false; },                                        EFFECT_NOTICES}, // does nothing
};

// What a wand and a staff each say and do.
struct device_class {
    uint8_t tval;
    bool staff;
    const char* none_text;
    const char* prompt;
    const char* failed_text;
    const char* empty_text;
    std::span<const effect_row> effects;
    const char* error_text;
};

constexpr device_class WAND = {TV_WAND, false, "You are not carrying any wands.", "Aim which wand?",
                               "You failed to use the wand properly.", "The wand has no charges left.",
                               wand_effect_table, "Internal error in wands()"};
constexpr device_class STAFF = {TV_STAFF, true, "You are not carrying any staffs.", "Use which staff?",
                                "You failed to use the staff properly.", "The staff has no charges left.",
                                staff_effect_table, "Internal error in staffs()"};

bool choose_device(const device_class& device, int& slot) {
    return choose_item_to_use(device.tval, -1, "But you are not carrying anything.", device.none_text, device.prompt, slot);
}

// The device of the pack slot, chosen and aimed, spends the turn on its roll and its charge.
void use_device(const device_class& device, int slot, int direction) {
    item_record& item = pack.slots[slot];
    if (!device_works(item.level, device.staff)) {
        print_message(device.failed_text);
        return;
    }
    if (item.p1 < 1) {
        print_message(device.empty_text);
        if (!(item.known_bits & KNOWN_FULL)) item.known_bits |= KNOWN_EMPTY;
        return;
    }
    item.p1 = static_cast<int16_t>(item.p1 - 1);
    item_use use = begin_use(slot, 0);
    use.direction = direction;
    run_effects(device.effects, device.error_text, use);
    // learning the kind may merge stacks: the charges are told of the device where it is now
    if (learn_from_use(use)) report_charges(use.slot);
}

} // namespace

std::span<const effect_row> wand_effects() { return wand_effect_table; }
std::span<const effect_row> staff_effects() { return staff_effect_table; }

void aim_wand() {
    int slot = 0;
    if (!choose_device(WAND, slot)) return;
    int direction = 0;
    if (!get_direction(nullptr, direction)) return;
    use_device(WAND, slot, aim_when_confused(direction));
}

void use_staff() {
    int slot = 0;
    if (!choose_device(STAFF, slot)) return;
    use_device(STAFF, slot, 0);
}
