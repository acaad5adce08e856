#include "actions/scrolls.h"

#include <cstdio>

#include "actions/movement.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "monsters/monster_effects.h"
#include "player/player_stats.h"

namespace {

// A scroll of the first category holds effects 1..32, one of the second 33..64.
constexpr int FIRST_GROUP_NUMBER = 1;
constexpr int SECOND_GROUP_NUMBER = 33;

// Where a cursed piece of armour is looked for first, and where a curse may fall, in turn.
constexpr int ARMOUR_BY_CURSE[] = {SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HEAD, SLOT_HANDS, SLOT_FEET};
// The worn pieces an enchantment is drawn from, in the order they are counted.
constexpr int ARMOUR_BY_DRAW[] = {SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HANDS, SLOT_HEAD, SLOT_FEET};

bool worn(int slot) { return pack.slots[slot].tval != TV_NOTHING; }

// "Your %s ..." with the worn item's name.
void say_of_worn(const char* format, int slot) {
    char name[DESCRIPTION_SIZE];
    objdes(name, pack.slots[slot], false);
    char text[DESCRIPTION_SIZE + 40];
    std::snprintf(text, sizeof text, format, name);
    print_message(text);
}

// The bonuses of the worn item are taken from the player and its powers replaced by a curse.
void curse_worn(int slot) {
    item_record& item = pack.slots[slot];
    say_of_worn("Your %s glows black, fades.", slot);
    item.special_name = 0;
    apply_item_bonuses(item, -1);
    item.flags = IF_CURSED;
}

bool curse_weapon(item_use&) {
    if (!worn(SLOT_WEAPON)) return false;
    item_record& weapon = pack.slots[SLOT_WEAPON];
    curse_worn(SLOT_WEAPON);
    weapon.to_hit = static_cast<int16_t>(-rng_uniform(5) - rng_uniform(5));
    weapon.to_dam = static_cast<int16_t>(-rng_uniform(5) - rng_uniform(5));
    weapon.to_ac = 0;
    recalculate_bonuses();
    return true;
}

bool curse_armour(item_use&) {
    const int slot = armour_to_curse();
    if (slot < 0) return false;
    item_record& armour = pack.slots[slot];
    curse_worn(slot);
    armour.to_hit = 0;
    armour.to_dam = 0;
    armour.to_ac = static_cast<int16_t>(-rng_uniform(5) - rng_uniform(5));
    recalculate_bonuses();
    return true;
}

bool teleport_level(item_use&) {
    int depth = dungeon.level + 2 * rng_uniform(2) - 3;
    if (depth < 1) depth = 1;
    dungeon.level = static_cast<int16_t>(depth);
    turn_state.level_done = 1;
    return true;
}

bool hands_glow(item_use&) {
    if (player.confusing_touch) return false;
    print_message("Your hands begin to glow.");
    player.confusing_touch = 1;
    return true;
}

bool humming_noise(item_use&) {
    print_message("There is a high pitched humming noise.");
    rouse_all_monsters();
    return true;
}

bool blessed(int turns) {
    add_turns(player.blessing_turns, turns);
    return true;
}

bool air_charged(item_use&) {
    if (player.recall_turns == 0) player.recall_turns = static_cast<int16_t>(rng_uniform(30) + 25);
    print_message("The air about you becomes charged.");
    return true;
}

// number  what it does                                                                      learning
constexpr effect_row scroll_effect_table[] = {
    {1,  nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): enchant_item(weapon.to_hit, 10), "Your %s glows faintly!"
    {2,  nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): enchant_item(weapon.to_dam, dice limit), "Your %s glows faintly!"
    {3,  nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): enchant_item(armour_to_enchant()'s to_ac, 10), "Your %s glows faintly!"
    {4,  nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): "This is an identify scroll.", identify_item(), kept when backed out
    {5,  nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): lift_curses(), "You feel as if someone is watching over you."
    {6,  nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): light_surroundings(dungeon.player_row, dungeon.player_col)
    {7,  [](item_use&) { return summon_monsters_near_player(3, false); },                           EFFECT_NOTICES},
    {8,  [](item_use&) { teleport_player(10); return true; },                                  EFFECT_NOTICES},
    {9,  [](item_use&) { teleport_player(100); return true; },                                 EFFECT_NOTICES},
    {10, teleport_level,                                                                        EFFECT_NOTICES},
    {11, hands_glow,                                                                            EFFECT_NOTICES},
    {12, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): map_surroundings()
    {13, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): sleep_adjacent_monsters(dungeon.player_row, dungeon.player_col)
    {14, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): place_ward_glyph()
    {15, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): sense_treasure()
    {16, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): sense_objects()
    {17, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): sense_traps()
    {18, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): sense_doors_and_stairs()
    {19, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): "This is a mass genocide scroll.", genocide_nearby()
    {20, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): sense_invisible()
    {21, humming_noise,                                                                         EFFECT_NOTICES},
    {22, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): create_traps()
    {23, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): destroy_adjacent_traps_and_doors()
    {24, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): create_doors()
    {25, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): "This is a Recharge-Item scroll.", recharge_item(60), kept when nothing chosen
    {26, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): "This is a genocide scroll.", genocide_kind()
    {27, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): darken_area(dungeon.player_row, dungeon.player_col)
    {28, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): protect_from_evil()
    {29, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): conjure_food()
    {30, nullptr,                                                                               EFFECT_REPORTS}, // LATER(effects): dispel_in_view(DEFENSE_UNDEAD, 60)
    {33, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): enchant_item on to-hit and to-damage, "Your %s glows brightly!"
    {34, curse_weapon,                                                                          EFFECT_NOTICES},
    {35, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): enchant_item(armour_to_enchant()'s to_ac, 10) two or three times
    {36, curse_armour,                                                                          EFFECT_NOTICES},
    {37, [](item_use&) { return summon_monsters_near_player(3, true); },                     EFFECT_NOTICES},
    {38, [](item_use&) { return blessed(rng_uniform(12) + 6); },                               EFFECT_NOTICES},
    {39, [](item_use&) { return blessed(rng_uniform(24) + 12); },                              EFFECT_NOTICES},
    {40, [](item_use&) { return blessed(rng_uniform(48) + 24); },                              EFFECT_NOTICES},
    {41, air_charged,                                                                           EFFECT_NOTICES},
    {42, nullptr,                                                                               EFFECT_NOTICES}, // LATER(effects): destruction_blast(dungeon.player_row, dungeon.player_col)
};

// Blindness, darkness and confusion keep the player from reading; each says so.
bool cannot_read() {
    if (player_blind()) {
        print_message("You can't see to read the scroll.");
    } else if (player_in_darkness()) {
        print_message("You have no light to read by.");
    } else if (player.confusion_turns > 0) {
        print_message("You are too confused to read a scroll.");
    } else {
        return false;
    }
    return true;
}

} // namespace

std::span<const effect_row> scroll_effects() { return scroll_effect_table; }

int armour_to_enchant() {
    for (int slot : ARMOUR_BY_CURSE)
        if (worn(slot) && (pack.slots[slot].flags & IF_CURSED)) return slot;
    int pieces[std::size(ARMOUR_BY_DRAW)];
    int count = 0;
    for (int slot : ARMOUR_BY_DRAW)
        if (worn(slot)) pieces[count++] = slot;
    return count == 0 ? -1 : pieces[rng_uniform(count) - 1];
}

int armour_to_curse() {
    for (int slot : ARMOUR_BY_CURSE)
        if (worn(slot) && rng_uniform(slot == SLOT_BODY ? 4 : 3) == 1) return slot;
    for (int slot : ARMOUR_BY_CURSE)
        if (worn(slot)) return slot;
    return -1;
}

void read_scroll_command() {
    command_state.no_time_taken = 1;
    if (cannot_read()) return;
    int slot = 0;
    if (!choose_item_to_use(TV_SCROLL1, TV_SCROLL2, "You are not carrying anything!", "You are not carrying any scrolls!",
                            "Read which scroll?", slot))
        return;
    item_use use = begin_use(slot, pack.slots[slot].tval == TV_SCROLL1 ? FIRST_GROUP_NUMBER : SECOND_GROUP_NUMBER);
    run_effects(scroll_effect_table, "Internal error in scroll()", use);
    if (!learn_from_use(use)) return;
    use_up(use);
}
