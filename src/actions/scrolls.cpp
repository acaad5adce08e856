/*
 * Lets the player read a scroll from the pack and carries out what it does. The read command
 * checks that reading is possible, has a scroll chosen, and hands the use, numbered by the
 * scroll's category, to run_effects together with the effect table; learning and using up the
 * scroll follow in that order. An effect returns whether it was noticed, and may mark the use as
 * kept. Those that curse or enchant change the worn item in place in the pack's slots, so the
 * player's bonuses have to be recalculated after the item's numbers change.
 */
#include "actions/scrolls.h"

#include <cstdio>

#include "console/command_state.h"
#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "magic/area_effects.h"
#include "magic/detection.h"
#include "magic/item_effects.h"
#include "magic/monsters_in_view.h"
#include "magic/player_effects.h"
#include "magic/player_teleport.h"
#include "monsters/monster_effects.h"
#include "player/player_stats.h"

namespace {

// A scroll of the first category holds effects 1..32, one of the second 33..64.
constexpr int FIRST_GROUP_NUMBER = 1;
// A category's effects come from a 32-bit flag word, so the second numbering starts just past the
// first one's 32. The rows from 33 on in the table rely on this value.
constexpr int SECOND_GROUP_NUMBER = 33;

// Where a cursed piece of armour is looked for first, and where a curse may fall, in turn.
constexpr int ARMOUR_BY_CURSE[] = {SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HEAD, SLOT_HANDS, SLOT_FEET};
// The worn pieces an enchantment is drawn from, in the order they are counted.
constexpr int ARMOUR_BY_DRAW[] = {SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HANDS, SLOT_HEAD, SLOT_FEET};

// An empty equipment slot is marked by its category alone, so the other fields of a slot should
// not be read before this test.
bool worn(int slot) { return pack.slots[slot].tval != TV_NOTHING; }

// "Your %s ..." with the worn item's name.
void say_of_worn(const char* format, int slot) {
    char name[DESCRIPTION_SIZE];
    objdes(name, pack.slots[slot], false);
    // The 40 extra characters take the fixed words around the name. The longest format used here,
    // "Your %s glows black, fades.", adds 25; a longer one would be cut short by snprintf.
    char text[DESCRIPTION_SIZE + 40];
    std::snprintf(text, sizeof text, format, name);
    print_message(text);
}

// The bonuses of the worn item are taken from the player and its powers replaced by a curse.
void curse_worn(int slot) {
    item_record& item = pack.slots[slot];
    // Printed before the item is touched, so that the name shown is the one the item had until
    // now.
    say_of_worn("Your %s glows black, fades.", slot);
    item.special_name = 0;
    // This must run while the item still has its old bonuses and flags, since the same amounts
    // have to be taken off the player. The callers write the new penalties only afterwards.
    apply_item_bonuses(item, -1);
    // Assigned rather than or-ed in, so that every other flag of the item is dropped along with
    // its powers.
    item.flags = IF_CURSED;
}

// With no weapon wielded it returns false, without a message or a change.
bool curse_weapon(item_use&) {
    if (!worn(SLOT_WEAPON)) return false;
    item_record& weapon = pack.slots[SLOT_WEAPON];
    curse_worn(SLOT_WEAPON);
    // Two draws of 1..5 are both subtracted, giving -2 to -10 with the middle values likelier:
    // draws of 2 and 4 make -6. The damage penalty below is drawn separately.
    weapon.to_hit = static_cast<int16_t>(-rng_uniform(5) - rng_uniform(5));
    weapon.to_dam = static_cast<int16_t>(-rng_uniform(5) - rng_uniform(5));
    weapon.to_ac = 0;
    // curse_worn only took the old bonuses away, so the new penalties are brought in here, once
    // all three are set.
    recalculate_bonuses();
    return true;
}

bool curse_armour(item_use&) {
    // The choice is random, so it is made once and the slot kept; asking again could name another
    // piece.
    const int slot = armour_to_curse();
    if (slot < 0) return false;
    item_record& armour = pack.slots[slot];
    curse_worn(slot);
    armour.to_hit = 0;
    armour.to_dam = 0;
    // The same two draws as for a weapon, -2 to -10, but on the armour bonus, the only one a
    // cursed piece keeps.
    armour.to_ac = static_cast<int16_t>(-rng_uniform(5) - rng_uniform(5));
    recalculate_bonuses();
    return true;
}

// An enchantment that took lifts the curse of what it went into; one that did not fails.
void settle_enchantment(int slot, bool raised) {
    if (!raised) {
        print_message("The enchantment fails.");
        return;
    }
    // Only the curse bit is cleared. The bonuses stay as enchant_item left them, so a piece may be
    // free of its curse and still carry a penalty.
    pack.slots[slot].flags &= ~IF_CURSED;
    recalculate_bonuses();
}

// The dice of a weapon bound the damage an enchantment can give it; 10 for anything else.
int to_damage_limit(const item_record& weapon) {
    const bool weapon_dice = weapon.tval == TV_HAFTED || weapon.tval == TV_POLEARM || weapon.tval == TV_SWORD ||
                             weapon.tval == TV_DIGGING;
    // The limit is the number of dice times their sides, the most one roll can give: 2 dice of 5
    // allow 10, 3 dice of 8 allow 24.
    return weapon_dice ? weapon.damage[0] * weapon.damage[1] : 10;
}

// `sure` tries at raising the bonus, then one more with chance 1 in 2; true when any took.
bool enchant_tries(int16_t& plus, int limit, int sure) {
    bool raised = false;
    // enchant_item stands left of the || so that it runs on each pass; the other way round, the
    // first success would skip the remaining tries.
    for (int i = 0; i < sure; ++i) raised = enchant_item(plus, limit) || raised;
    if (rng_uniform(2) == 1) raised = enchant_item(plus, limit) || raised;
    return raised;
}

// Returns true even when the enchantment fails, because the glow has already been seen. The limit
// for to-hit is 10 whatever the weapon.
bool enchant_to_hit(item_use&) {
    if (!worn(SLOT_WEAPON)) return false;
    say_of_worn("Your %s glows faintly!", SLOT_WEAPON);
    settle_enchantment(SLOT_WEAPON, enchant_item(pack.slots[SLOT_WEAPON].to_hit, 10));
    return true;
}

bool enchant_to_damage(item_use&) {
    if (!worn(SLOT_WEAPON)) return false;
    item_record& weapon = pack.slots[SLOT_WEAPON];
    say_of_worn("Your %s glows faintly!", SLOT_WEAPON);
    // The limit is worked out from this weapon's own dice, so a weapon with small dice reaches its
    // ceiling sooner than one with large dice.
    settle_enchantment(SLOT_WEAPON, enchant_item(weapon.to_dam, to_damage_limit(weapon)));
    return true;
}

bool enchant_armour(item_use&) {
    // Kept in a variable because an uncursed piece is drawn at random: the message and the
    // enchantment must concern the same one.
    const int slot = armour_to_enchant();
    if (slot < 0) return false;
    say_of_worn("Your %s glows faintly!", slot);
    settle_enchantment(slot, enchant_item(pack.slots[slot].to_ac, 10));
    return true;
}

bool enchant_weapon_greatly(item_use&) {
    if (!worn(SLOT_WEAPON)) return false;
    item_record& weapon = pack.slots[SLOT_WEAPON];
    say_of_worn("Your %s glows brightly!", SLOT_WEAPON);
    bool raised = enchant_tries(weapon.to_hit, 10, 1);
    // The damage tries come before `raised` in the ||, so they are made even if to-hit has already
    // gone up. Both results are settled together: one success lifts the curse, and the failure
    // message appears only if nothing took.
    raised = enchant_tries(weapon.to_dam, to_damage_limit(weapon), 1) || raised;
    settle_enchantment(SLOT_WEAPON, raised);
    return true;
}

bool enchant_armour_greatly(item_use&) {
    const int slot = armour_to_enchant();
    if (slot < 0) return false;
    say_of_worn("Your %s glows brightly!", slot);
    // Two sure tries and perhaps a third, all on the same piece and up to a limit of 10.
    settle_enchantment(slot, enchant_tries(pack.slots[slot].to_ac, 10, 2));
    return true;
}

// Returns true even when the player backs out, as the message has by then named the scroll.
bool identify(item_use& use) {
    print_message("This is an identify scroll.");
    // backed out of, it is kept and no time passes
    if (!identify_item()) use.kept = true;
    return true;
}

// When lift_curses reports false nothing is printed and the effect counts as unnoticed.
bool watched_over(item_use&) {
    if (!lift_curses()) return false;
    print_message("You feel as if someone is watching over you.");
    return true;
}

bool recharge(item_use& use) {
    print_message("This is a Recharge-Item scroll.");
    // Any result but RECHARGE_DONE marks the scroll as kept, not just one particular way of
    // backing out.
    if (recharge_item(60) != RECHARGE_DONE) use.kept = true;
    return true;
}

// A message that names the scroll, then its effect, which is noticed in any case.
bool announced(const char* text, bool (*effect)()) {
    print_message(text);
    effect();
    return true;
}

bool teleport_level(item_use&) {
    // The draw is 1 or 2, so the change is 2 - 3 = -1 or 4 - 3 = +1: from level 5 the player goes
    // to 4 or 6.
    int depth = dungeon.level + 2 * rng_uniform(2) - 3;
    // Going up from level 1 would give 0, so the depth is held at 1 or more.
    if (depth < 1) depth = 1;
    dungeon.level = static_cast<int16_t>(depth);
    // Changing the depth is only a number; this flag marks the present level as finished.
    turn_state.level_done = 1;
    return true;
}

bool hands_glow(item_use&) {
    // A touch already waiting is not doubled: the second scroll prints nothing and counts as
    // unnoticed.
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

// The table calls this with 7..18, 13..36 or 25..72 turns, which are added through add_turns to
// the blessing's counter.
bool blessed(int turns) {
    add_turns(player.blessing_turns, turns);
    return true;
}

bool air_charged(item_use&) {
    // The delay is 26 to 55 turns. A count already running is left alone, so a second scroll
    // neither restarts nor cancels it, though the message appears again.
    if (player.recall_turns == 0) player.recall_turns = static_cast<int16_t>(rng_uniform(30) + 25);
    print_message("The air about you becomes charged.");
    return true;
}

// number  what it does                                                                             learning
constexpr effect_row scroll_effect_table[] = {
    {1,  enchant_to_hit,                                                                            EFFECT_NOTICES},
    {2,  enchant_to_damage,                                                                         EFFECT_NOTICES},
    {3,  enchant_armour,                                                                            EFFECT_NOTICES},
    {4,  identify,                                                                                  EFFECT_NOTICES},
    {5,  watched_over,                                                                              EFFECT_NOTICES},
    {6,  [](item_use&) { return light_surroundings(dungeon.player_row, dungeon.player_col); },      EFFECT_REPORTS},
    {7,  [](item_use&) { return summon_monsters_near_player(3, false); },                           EFFECT_NOTICES},
    {8,  [](item_use&) { teleport_player(10); return true; },                                       EFFECT_NOTICES},
    {9,  [](item_use&) { teleport_player(100); return true; },                                      EFFECT_NOTICES},
    {10, teleport_level,                                                                            EFFECT_NOTICES},
    {11, hands_glow,                                                                                EFFECT_NOTICES},
    {12, [](item_use&) { map_surroundings(); return true; },                                        EFFECT_NOTICES},
    {13, [](item_use&) { return sleep_adjacent_monsters(dungeon.player_row, dungeon.player_col); }, EFFECT_REPORTS},
    {14, [](item_use&) { place_ward_glyph(); return true; },                                        EFFECT_NOTICES},
    {15, [](item_use&) { return sense_treasure(); },                                                EFFECT_REPORTS},
    {16, [](item_use&) { return sense_objects(); },                                                 EFFECT_REPORTS},
    {17, [](item_use&) { return sense_traps(); },                                                   EFFECT_REPORTS},
    {18, [](item_use&) { return sense_doors_and_stairs(); },                                        EFFECT_REPORTS},
    {19, [](item_use&) { return announced("This is a mass genocide scroll.", genocide_nearby); },   EFFECT_NOTICES},
    {20, [](item_use&) { return sense_invisible(); },                                               EFFECT_REPORTS},
    {21, humming_noise,                                                                             EFFECT_NOTICES},
    {22, [](item_use&) { return create_traps(); },                                                  EFFECT_REPORTS},
    {23, [](item_use&) { return destroy_adjacent_traps_and_doors(); },                              EFFECT_REPORTS},
    {24, [](item_use&) { return create_doors(); },                                                  EFFECT_REPORTS},
    {25, recharge,                                                                                  EFFECT_NOTICES},
    {26, [](item_use&) { return announced("This is a genocide scroll.", genocide_kind); },          EFFECT_NOTICES},
    {27, [](item_use&) { return darken_area(dungeon.player_row, dungeon.player_col); },             EFFECT_REPORTS},
    {28, [](item_use&) { return protect_from_evil(); },                                             EFFECT_REPORTS},
    {29, [](item_use&) { conjure_food(); return true; },                                            EFFECT_NOTICES},
    {30, [](item_use&) { return dispel_in_view(DEFENSE_UNDEAD, 60); },                              EFFECT_REPORTS},
    {33, enchant_weapon_greatly,                                                                    EFFECT_NOTICES},
    {34, curse_weapon,                                                                              EFFECT_NOTICES},
    {35, enchant_armour_greatly,                                                                    EFFECT_NOTICES},
    {36, curse_armour,                                                                              EFFECT_NOTICES},
    {37, [](item_use&) { return summon_monsters_near_player(3, true); },                            EFFECT_NOTICES},
    {38, [](item_use&) { return blessed(rng_uniform(12) + 6); },                                    EFFECT_NOTICES},
    {39, [](item_use&) { return blessed(rng_uniform(24) + 12); },                                   EFFECT_NOTICES},
    {40, [](item_use&) { return blessed(rng_uniform(48) + 24); },                                   EFFECT_NOTICES},
    {41, air_charged,                                                                               EFFECT_NOTICES},
    {42, [](item_use&) { destruction_blast(dungeon.player_row, dungeon.player_col); return true; }, EFFECT_NOTICES},
};

// Blindness, darkness and confusion keep the player from reading; each says so.
bool cannot_read() {
    // The reasons are tried in order and only the first that holds is printed.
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

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const effect_row> scroll_effects() { return scroll_effect_table; }

int armour_to_enchant() {
    for (int slot : ARMOUR_BY_CURSE)
        if (worn(slot) && (pack.slots[slot].flags & IF_CURSED)) return slot;
    int pieces[std::size(ARMOUR_BY_DRAW)];
    int count = 0;
    // Packs the worn pieces together without gaps. With body armour, cloak and boots on, the list
    // is those three and a draw of 2 picks the cloak.
    for (int slot : ARMOUR_BY_DRAW)
        if (worn(slot)) pieces[count++] = slot;
    // The draw is 1..count, hence the -1 for the index. With nothing worn, no number is drawn at
    // all.
    return count == 0 ? -1 : pieces[rng_uniform(count) - 1];
}

int armour_to_curse() {
    // A piece rolls only if it is worn and the ones before it were spared. With just body armour
    // and a shield, the armour is hit 1 time in 4 and the shield 3/4 * 1/3, also 1 in 4; the
    // remaining half falls to the armour in the loop below.
    for (int slot : ARMOUR_BY_CURSE)
        if (worn(slot) && rng_uniform(slot == SLOT_BODY ? 4 : 3) == 1) return slot;
    for (int slot : ARMOUR_BY_CURSE)
        if (worn(slot)) return slot;
    return -1;
}

void read_scroll_command() {
    // Set before any check, so a refusal or an abandoned choice costs no turn.
    command_state.no_time_taken = 1;
    if (cannot_read()) return;
    int slot = 0;
    if (!choose_item_to_use(TV_SCROLL1, TV_SCROLL2, "You are not carrying anything!", "You are not carrying any scrolls!",
                            "Read which scroll?", slot))
        return;
    // The category decides the base number: a second-category scroll counts from 33, whose row is
    // enchant_weapon_greatly.
    item_use use = begin_use(slot, pack.slots[slot].tval == TV_SCROLL1 ? FIRST_GROUP_NUMBER : SECOND_GROUP_NUMBER);
    run_effects(scroll_effect_table, "Internal error in scroll()", use);
    // The scroll is used up only if this returns true, and learning comes first, while it is still
    // in the pack.
    if (!learn_from_use(use)) return;
    use_up(use);
}
