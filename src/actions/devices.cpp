/*
 * Runs wands and staffs through one shared path, use_device, steered by a device_class record
 * holding the texts and the effect table of each sort. The commands choose an item, and for a wand
 * a direction, before anything is spent. The path then makes the skill roll, checks and spends a
 * charge, and hands the table to run_effects with an item_use that carries the direction and the
 * effects left to do. Learning the kind comes last, since it can move the item to another slot.
 */
#include "actions/devices.h"

#include "actions/throwing.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "magic/area_effects.h"
#include "magic/bolts_and_balls.h"
#include "magic/detection.h"
#include "magic/elements.h"
#include "magic/item_effects.h"
#include "magic/monster_lines.h"
#include "magic/monsters_in_view.h"
#include "magic/player_effects.h"
#include "magic/player_teleport.h"
#include "magic/terrain_beams.h"
#include "monsters/monster_effects.h"

namespace {

// A wand of wonder gives way to one of the wand effects below its own.
constexpr int WONDER_EFFECT = 23;

bool wonder(item_use& use) {
    // Replaces the whole set of effects left to do with a single bit from 0 to 22; a roll of 5
    // leaves 1 << 4, the wall to mud effect. Bit 23 is out of reach, so a wonder cannot call up
    // another wonder. It reports false because nothing has happened yet: what the player notices
    // is up to the chosen effect.
    use.remaining = 1u << (rng_uniform(WONDER_EFFECT) - 1);
    return false;
}

// What a wand sends along its line, from the player in the aimed direction.
bool bolt(const item_use& use, int element, int damage, const char* name) {
    launch_bolt(element, use.direction, dungeon.player_row, dungeon.player_col, damage, name);
    // Counts as noticed whether or not the bolt strikes anything, unlike the line effects, which
    // pass on their own result.
    return true;
}
// Works as bolt does, with a fixed damage from the table where the bolts roll dice.
bool ball(const item_use& use, int element, int damage, const char* name) {
    launch_ball(element, use.direction, dungeon.player_row, dungeon.player_col, damage, name);
    return true;
}

// A line effect from the player in the aimed direction.
bool along(const item_use& use, bool (*line)(int direction, int row, int column)) {
    // Returns whatever the line function reports, so a line that finds nothing to work on can
    // leave the wand unlearned. Any function taking direction, row and column fits here.
    return line(use.direction, dungeon.player_row, dungeon.player_col);
}

// A positive amount quickens the monster and a negative one slows it; the table passes 1 and -1.
bool speed_change(const item_use& use, int amount) {
    return change_monster_speed(use.direction, dungeon.player_row, dungeon.player_col, amount);
}

// The monster gains what the dice give.
bool heal_monster(item_use& use) { return damage_line(use.direction, dungeon.player_row, dungeon.player_col, -rng_dice(4, 6)); }

bool light_line(item_use& use) {
    // The text comes before the beam and is printed even when the beam meets nothing, which is why
    // the effect always counts as noticed.
    print_message("A line of blue shimmering light appears.");
    light_beam(use.direction, dungeon.player_row, dungeon.player_col);
    return true;
}

// Effect n is bit n of the wand's flag word; each goes off from the player in the aimed
// direction (d).
// number  what it does                                                                            learning
constexpr effect_row wand_effect_table[] = {
    {0,  light_line,                                                                               EFFECT_NOTICES},
    {1,  [](item_use& u) { return bolt(u, ELEMENT_LIGHTNING, rng_dice(4, 8), "Lightning Bolt"); }, EFFECT_NOTICES},
    {2,  [](item_use& u) { return bolt(u, ELEMENT_FROST, rng_dice(6, 8), "Frost Bolt"); },         EFFECT_NOTICES},
    {3,  [](item_use& u) { return bolt(u, ELEMENT_FIRE, rng_dice(9, 8), "Fire Bolt"); },           EFFECT_NOTICES},
    {4,  [](item_use& u) { return along(u, wall_to_mud_line); },                                   EFFECT_REPORTS},
    {5,  [](item_use& u) { return along(u, polymorph_monster); },                                  EFFECT_REPORTS},
    {6,  heal_monster,                                                                             EFFECT_REPORTS},
    {7,  [](item_use& u) { return speed_change(u, 1); },                                           EFFECT_REPORTS},
    {8,  [](item_use& u) { return speed_change(u, -1); },                                          EFFECT_REPORTS},
    {9,  [](item_use& u) { return along(u, confuse_monster_line); },                               EFFECT_REPORTS},
    {10, [](item_use& u) { return along(u, sleep_monster_line); },                                 EFFECT_REPORTS},
    {11, [](item_use& u) { return along(u, drain_life_line); },                                    EFFECT_REPORTS},
    {12, [](item_use& u) { return along(u, destroy_doors_and_traps_line); },                       EFFECT_REPORTS},
    {13, [](item_use& u) { return bolt(u, ELEMENT_PLAIN, rng_dice(2, 6), "Magic Missile"); },      EFFECT_NOTICES},
    {14, [](item_use& u) { return along(u, wall_building_line); },                                 EFFECT_REPORTS},
    {15, [](item_use& u) { return along(u, duplicate_monster_line); },                             EFFECT_REPORTS},
    {16, [](item_use& u) { return along(u, teleport_monster_line); },                              EFFECT_REPORTS},
    {17, [](item_use& u) { return along(u, disarm_line); },                                        EFFECT_REPORTS},
    {18, [](item_use& u) { return ball(u, ELEMENT_LIGHTNING, 32, "Lightning Ball"); },             EFFECT_NOTICES},
    {19, [](item_use& u) { return ball(u, ELEMENT_FROST, 48, "Cold Ball"); },                      EFFECT_NOTICES},
    {20, [](item_use& u) { return ball(u, ELEMENT_FIRE, 72, "Fire Ball"); },                       EFFECT_NOTICES},
    {21, [](item_use& u) { return ball(u, ELEMENT_POISON_GAS, 12, "Stinking Cloud"); },            EFFECT_NOTICES},
    {22, [](item_use& u) { return ball(u, ELEMENT_ACID, 60, "Acid Ball"); },                       EFFECT_NOTICES},
    {23, wonder,                                                                                   EFFECT_NOTICES},
};

bool curses_lifted(item_use&) {
    // With no curse to lift the staff reports nothing noticed and prints nothing.
    if (!lift_curses()) return false;
    // Blindness hides the glow but not the result: the effect still returns true.
    if (!player_blind()) print_message("The staff glows blue for a moment..");
    return true;
}

// Effect n is bit n of the staff's flag word; each acts around the player.
// number  what it does                                                                             learning
constexpr effect_row staff_effect_table[] = {
    {0,  [](item_use&) { return light_surroundings(dungeon.player_row, dungeon.player_col); },      EFFECT_REPORTS},
    {1,  [](item_use&) { return sense_doors_and_stairs(); },                                        EFFECT_REPORTS},
    {2,  [](item_use&) { return sense_traps(); },                                                   EFFECT_REPORTS},
    {3,  [](item_use&) { return sense_treasure(); },                                                EFFECT_REPORTS},
    {4,  [](item_use&) { return sense_objects(); },                                                 EFFECT_REPORTS},
    {5,  [](item_use&) { teleport_player(100); return true; },                                      EFFECT_NOTICES},
    {6,  [](item_use&) { quake_area(); return true; },                                              EFFECT_NOTICES},
    {7,  [](item_use&) { return summon_monsters_near_player(4, false); },                           EFFECT_REPORTS},
    {9,  [](item_use&) { destruction_blast(dungeon.player_row, dungeon.player_col); return true; }, EFFECT_NOTICES},
    {10, [](item_use&) { starlight(dungeon.player_row, dungeon.player_col); return true; },         EFFECT_NOTICES},
    {11, [](item_use&) { return speed_monsters_in_view(1); },                                       EFFECT_REPORTS},
    {12, [](item_use&) { return speed_monsters_in_view(-1); },                                      EFFECT_REPORTS},
    {13, [](item_use&) { return sleep_monsters_in_view(); },                                        EFFECT_REPORTS},
    {14, [](item_use&) { return heal_player(rng_uniform(8)); },                                     EFFECT_REPORTS},
    {15, [](item_use&) { return sense_invisible(); },                                               EFFECT_REPORTS},
    {16, [](item_use&) { return lengthen_timed(player.haste_turns, rng_uniform(30) + 15); },        EFFECT_NOTICES},
    {17, [](item_use&) { return lengthen_timed(player.slow_turns, rng_uniform(30) + 15); },         EFFECT_NOTICES},
    {18, [](item_use&) { return mass_polymorph(); },                                                EFFECT_REPORTS},
    {19, curses_lifted,                                                                             EFFECT_NOTICES},
    {20, [](item_use&) { return sense_evil(); },                                                    EFFECT_REPORTS},
    // the first cure that works is the only one
    {21, [](item_use&) { return cure_blind() || cure_poisoned() || cure_confused(); },              EFFECT_NOTICES},
    {22, [](item_use&) { return dispel_in_view(DEFENSE_EVIL, 60); },                                EFFECT_REPORTS},
    {24, [](item_use&) { return darken_area(dungeon.player_row, dungeon.player_col); },             EFFECT_REPORTS},
    {31, [](item_use&) { return false; },                                                           EFFECT_NOTICES}, // does nothing
};

// What a wand and a staff each say and do.
struct device_class {
    // The item class offered for choice from the pack.
    uint8_t tval;
    // Passed to device_works next to the item's level, so that the roll knows which sort of device
    // is being tried.
    bool staff;
    const char* none_text;
    const char* prompt;
    // Printed when the roll fails; no charge is lost then.
    const char* failed_text;
    // Printed when the roll succeeds but no charge is left.
    const char* empty_text;
    // A view and not a copy: the table must live as long as the record, which holds here because
    // both are constants at namespace scope. Rows carry their own effect number, and the staff
    // table skips some numbers, so a row's position must not be taken for its number.
    std::span<const effect_row> effects;
    // Handed on to run_effects and not printed by the code here.
    const char* error_text;
};

// The wand record is picked by aim_wand, which must supply a direction, since the effects of the
// wand table read it.
constexpr device_class WAND = {TV_WAND, false, "You are not carrying any wands.", "Aim which wand?",
                               "You failed to use the wand properly.", "The wand has no charges left.",
                               wand_effect_table, "Internal error in wands()"};
// The staff effects ignore their item_use argument, so this record works without any aim.
constexpr device_class STAFF = {TV_STAFF, true, "You are not carrying any staffs.", "Use which staff?",
                                "You failed to use the staff properly.", "The staff has no charges left.",
                                staff_effect_table, "Internal error in staffs()"};

// Fills slot with the chosen pack position and returns false when there is nothing to use or no
// choice was made; the caller must then stop without touching slot.
bool choose_device(const device_class& device, int& slot) {
    return choose_item_to_use(device.tval, -1, "But you are not carrying anything.", device.none_text, device.prompt, slot);
}

// The device of the pack slot, chosen and aimed, spends the turn on its roll and its charge.
void use_device(const device_class& device, int slot, int direction) {
    item_record& item = pack.slots[slot];
    // The roll comes before the charge check, so a failed attempt neither costs a charge nor gives
    // away that the device is empty.
    if (!device_works(item.level, device.staff)) {
        print_message(device.failed_text);
        return;
    }
    // Zero charges or fewer ends the use here, before an item_use exists, so nothing about the
    // kind can be learned from an empty device.
    if (item.p1 < 1) {
        print_message(device.empty_text);
        // Finding the device empty is worth a mark of its own only while its exact charges are
        // unknown; a fully known item already shows them.
        if (!(item.known_bits & KNOWN_FULL)) item.known_bits |= KNOWN_EMPTY;
        return;
    }
    // The charge is spent before the effects run, so a device with 3 charges stands at 2 whatever
    // they do. Neither item nor slot is used after begin_use, because the pack may have changed by
    // then.
    item.p1 = static_cast<int16_t>(item.p1 - 1);
    item_use use = begin_use(slot, 0);
    // Set after begin_use, which builds the whole record, and before run_effects, whose wand rows
    // read it.
    use.direction = direction;
    run_effects(device.effects, device.error_text, use);
    // learning the kind may merge stacks: the charges are told of the device where it is now
    if (learn_from_use(use)) report_charges(use.slot);
}

} // namespace

// The rows can be read outside this unit but not changed, and the view stays valid for the whole
// run because the table is static.
std::span<const effect_row> wand_effects() { return wand_effect_table; }
std::span<const effect_row> staff_effects() { return staff_effect_table; }

void aim_wand() {
    int slot = 0;
    if (!choose_device(WAND, slot)) return;
    int direction = 0;
    // Escaping at the direction prompt ends the command before the roll, so the wand keeps its
    // charge.
    if (!get_direction(nullptr, direction)) return;
    // Confusion is applied after the player has chosen, so the wand may go off another way than
    // the one asked for.
    use_device(WAND, slot, aim_when_confused(direction));
}

void use_staff() {
    int slot = 0;
    if (!choose_device(STAFF, slot)) return;
    // The 0 is a mere filler, as no staff effect looks at the direction.
    use_device(STAFF, slot, 0);
}
