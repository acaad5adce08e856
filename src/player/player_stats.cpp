/*
 * Works out the character's figures from stats and equipment. A stat runs from current_stats
 * through stat_modifiers into effective_stats, and update_effective_stat then refreshes what
 * depends on it. Worn items act by two routes: apply_item_bonuses adds or subtracts increments as
 * an item goes on or off, while recalculate_bonuses rebuilds its totals from the worn slots.
 * check_pack_weight keeps the heavy-weapon flag and the pack's slowness, which feed the shown
 * to-hit and the speed class; a change of strength only raises STATUS_RECHECK_WEIGHT to ask for
 * it.
 */
#include "player/player_stats.h"

#include <cstdio>

#include "console/message_line.h"
#include "data/class_table.h"
#include "data/stat_adjustments.h"
#include "dungeon/monster_record.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "player/character_state.h"
#include "player/experience.h"
#include "player/spell_learning.h"
#include "player/timed_conditions.h"
#include "player/status_display.h"

namespace {

// Takes the last band whose lowest value is not above the stat, so the bands must be in rising
// order. With bands starting at 3, 7 and 16, a stat of 15 gets the second one's value; a stat
// below the first band still gets the first band's value.
template <int N>
int band_value(const stat_band (&bands)[N], uint8_t value) {
    int result = bands[0].value;
    for (const stat_band& band : bands) {
        if (value < band.lowest) break;
        result = band.value;
    }
    return result;
}

// Takes an int so that a sum outside the scale is cut to its ends before it is narrowed to eight
// bits.
uint8_t clamp_stat(int value) {
    if (value < STAT_MINIMUM) return STAT_MINIMUM;
    if (value > STAT_MAXIMUM) return STAT_MAXIMUM;
    return static_cast<uint8_t>(value);
}

} // namespace

// Each form fills exactly six characters plus the NUL, which is why out holds 7: 68 gives " 18/50"
// and 19 gives " 18/01".
void format_stat(uint8_t value, char out[7]) {
    if (value <= STAT_EIGHTEEN)
        std::snprintf(out, 7, "%6d", value);
    else if (value >= STAT_MAXIMUM)
        std::snprintf(out, 7, "18/100");
    else
        std::snprintf(out, 7, " %2d/%02d", 18, value - 18);
}

int to_hit_adjustment(uint8_t dex, uint8_t str) {
    return band_value(to_hit_dex_bands, dex) + band_value(to_hit_str_bands, str);
}
int damage_adjustment(uint8_t str) { return band_value(damage_str_bands, str); }
int armour_adjustment(uint8_t dex) { return band_value(armour_dex_bands, dex); }
int disarm_adjustment(uint8_t dex) { return band_value(disarm_dex_bands, dex); }
int hit_point_adjustment(uint8_t con) { return band_value(hit_point_con_bands, con); }
int stat_bonus_scale(uint8_t value) { return band_value(bonus_scale_bands, value); }
int charisma_price_factor(uint8_t chr) { return band_value(charisma_price_bands, chr); }

int saving_throw_skill() {
    // An index outside the class table falls back to class 0, so the lookup stays within the
    // table.
    const int class_index = player.class_index < CLASS_COUNT ? player.class_index : 0;
    // The level is multiplied before the division, so thirds add up over levels: level 10 with a
    // gain of 4 gives 40 / 3 = 13.
    return player.saving_throw + stat_bonus_scale(player.effective_stats[STAT_WIS]) +
           player.level * class_skill_gains[class_index].saving_throw / 3;
}

int magic_device_skill() {
    const int class_index = player.class_index < CLASS_COUNT ? player.class_index : 0;
    return player.saving_throw + player.level * class_skill_gains[class_index].device / 3 +
           stat_bonus_scale(player.effective_stats[STAT_INT]);
}

// Starts from current_stats each time, not from the last effective value, because steps up and
// down are not exact opposites: 20 goes up to 30, but 27 goes down to 18. Only one of the two
// loops runs, depending on the sign of steps.
uint8_t apply_stat_modifier(int stat, int steps) {
    int value = player.current_stats[stat];
    // Upward, 17 goes to 18, then 28, 38 and so on by tens; 107 reaches 117, and anything from 108
    // goes straight to 118.
    for (int i = 0; i < steps; i++) {
        if (value < 18)
            value++;
        else if (value < 108)
            value += 10;
        else
            value = STAT_MAXIMUM;
    }
    // Downward, 118 goes to 108, then 98; anything from 19 to 28 lands on 18, and below that a
    // step is one point, stopping at the minimum.
    for (int i = 0; i > steps; i--) {
        if (value > 27)
            value -= 10;
        else if (value > 18)
            value = 18;
        else if (value > STAT_MINIMUM)
            value--;
    }
    return clamp_stat(value);
}

void update_effective_stat(int stat) {
    player.effective_stats[stat] = apply_stat_modifier(stat, player.stat_modifiers[stat]);
    switch (stat) {
    case STAT_STR:
        // The carrying limits are not checked here; the flag stays up until check_pack_weight
        // clears it.
        player.status_flags |= STATUS_RECHECK_WEIGHT;
        recalculate_bonuses();
        break;
    case STAT_DEX:
        recalculate_bonuses();
        break;
    case STAT_INT:
    case STAT_WIS:
        // the governing stat of a caster decides its spells and mana; a character still being
        // made is given its first spells by the start-up once it is finished
        if (stat == governing_stat() && character.exists) recount_spells_and_mana();
        break;
    case STAT_CON:
        compute_hit_points();
        break;
    default:
        break;
    }
}

bool gain_stat(int stat) {
    int value = player.current_stats[stat];
    if (value >= STAT_MAXIMUM) return false;
    // The gain shrinks near the top. At 18, g is (33 + 1) / 2 = 17, so the stat rises by 18 to 34;
    // at 115, g is 1 and it rises by 2 to 117. The limit of 115 keeps g at 1 or more, so the draw
    // has a range; 116 and 117 go up by one.
    if (value >= 18 && value <= 115) {
        int g = ((118 - value) / 3 + 1) / 2;
        value += g + rng_uniform(g);
    } else {
        value += 1;
    }
    player.current_stats[stat] = clamp_stat(value);
    // The maximum moves only when the current value passes it, so a gain on a drained stat leaves
    // the rest of the loss restorable.
    if (player.current_stats[stat] > player.max_stats[stat]) player.max_stats[stat] = player.current_stats[stat];
    update_effective_stat(stat);
    show_stat(stat);
    return true;
}

bool lose_stat(int stat) {
    int value = player.current_stats[stat];
    if (value <= STAT_MINIMUM) return false;
    // The loss is largest near 18: at 100, g is (9 + 1) / 2 = 5 and the stat falls by 6 to 10. At
    // 19, g is 25, so the floor of 18 below stops one loss from cutting through into the
    // single-point range.
    if (value >= 19 && value <= 116) {
        int g = ((118 - value) / 2 + 1) / 2;
        value -= g + rng_uniform(g);
        if (value < 18) value = 18;
    } else {
        value -= 1;
    }
    player.current_stats[stat] = clamp_stat(value);
    update_effective_stat(stat);
    show_stat(stat);
    return true;
}

bool restore_stat(int stat) {
    if (player.current_stats[stat] >= player.max_stats[stat]) return false;
    player.current_stats[stat] = player.max_stats[stat];
    update_effective_stat(stat);
    show_stat(stat);
    return true;
}

void gain_experience(int32_t points) {
    player.experience += points;
    check_experience();
}

// These are running totals that recalculate_bonuses does not rebuild, so an item must come off
// with the same p1 and flags it went on with, or a remainder stays in the player record.
void apply_item_bonuses(const item_record& item, int factor) {
    int amount = item.p1 * factor;
    for (int stat = 0; stat < STAT_COUNT; stat++) {
        if (item.flags & (IF_STR << stat)) { // IF_STR .. IF_CHR follow the stat order
            player.stat_modifiers[stat] = static_cast<int16_t>(player.stat_modifiers[stat] + amount);
            update_effective_stat(stat);
            // Asks for a later redraw of the stat, where gain_stat and its companions draw it at
            // once.
            player.status_flags |= status_redraw_stat(stat);
        }
    }
    if (item.flags & IF_SEARCH) {
        player.search_skill = static_cast<int16_t>(player.search_skill + amount);
        player.search_frequency = static_cast<int16_t>(player.search_frequency - amount);
    }
    if (item.flags & IF_STEALTH) player.stealth_skill = static_cast<int16_t>(player.stealth_skill + amount);
    // a positive speed bonus makes the player faster, a lower speed class
    if (item.flags & IF_SPEED) adjust_player_speed(-amount);
    // taking such an item off cures nothing
    if (factor > 0) {
        if (item.flags & IF_BLINDNESS) add_turns(player.blind_turns, 1000);
        if (item.flags & IF_FEAR) add_turns(player.fear_turns, 50);
    }
    if (item.flags & IF_INFRAVISION)
        player.infravision_range = static_cast<int16_t>(player.infravision_range + amount);
}

void adjust_player_speed(int amount) {
    player.speed_class = static_cast<int16_t>(player.speed_class + amount);
    player.status_flags |= STATUS_REDRAW_SPEED;
    shift_monster_speeds(amount); // monster speeds are relative to the player's
}

namespace {

// The ten worn slots, from the wielded weapon to the cloak; the light source and the
// secondary weapon give no bonuses.
constexpr int FIRST_WORN_SLOT = SLOT_WEAPON;
constexpr int LAST_WORN_SLOT = SLOT_CLOAK;

const item_record* worn_item(int slot) {
    const item_record& item = pack.slots[slot];
    return item.tval != TV_NOTHING ? &item : nullptr;
}

bool heavy_weapon_wielded() { return pack.heavy_weapon_flag != 0; }

} // namespace

// Rebuilds the totals from nothing, so it can run any number of times without bonuses piling up.
// The exception is digestion_rate, which is adjusted in place: the old flags must be undone here
// before they are cleared, and the new ones are applied at the end.
void recalculate_bonuses() {
    // undo what the previous pass did to digestion
    if (player.has_slow_digestion) player.digestion_rate++;
    if (player.has_regeneration) player.digestion_rate = static_cast<int16_t>(player.digestion_rate - 3);

    int16_t old_shown_armour = player.shown_total_armour;
    player.has_see_invisible = 0;
    player.has_random_teleport = 0;
    player.has_free_action = 0;
    player.has_slow_digestion = 0;
    player.aggravates_monsters = 0;
    player.resists_fire = 0;
    player.resists_cold = 0;
    player.resists_acid = 0;
    player.has_regeneration = 0;
    player.resists_lightning = 0;
    player.has_feather_fall = 0;
    for (uint8_t& sustained : player.sustained_stats) sustained = 0;

    const uint8_t str = player.effective_stats[STAT_STR];
    const uint8_t dex = player.effective_stats[STAT_DEX];
    int to_hit = to_hit_adjustment(dex, str);
    int to_damage = damage_adjustment(str);
    int armour = armour_adjustment(dex);
    // Two sets of sums run side by side: the real figures, and the shown ones that leave out what
    // the player has not yet learnt about an item.
    int shown_to_hit = to_hit;
    int shown_to_damage = to_damage;
    int shown_armour_bonus = armour;
    int base_armour = 0;
    int shown_total = 0;

    uint32_t worn_flags = 0;
    for (int slot = FIRST_WORN_SLOT; slot <= LAST_WORN_SLOT; slot++) {
        const item_record* item = worn_item(slot);
        if (!item) continue;
        // A launcher's to_dam is kept out of the general damage bonus, though its to_hit counts.
        bool bow = item->tval == TV_LAUNCHER;
        to_hit += item->to_hit;
        if (!bow) to_damage += item->to_dam;
        base_armour += item->ac;
        armour += item->to_ac;
        // A piece with ac 12 and to_ac 5 adds 17 to the shown total when fully known, 12 when
        // unknown and not cursed, and nothing when unknown and cursed. The real sums take both
        // numbers in all three cases.
        if (item->known_bits & KNOWN_FULL) {
            shown_to_hit += item->to_hit;
            if (!bow) shown_to_damage += item->to_dam;
            shown_armour_bonus += item->to_ac;
            shown_total += item->ac;
        } else if (!(item->flags & IF_CURSED)) {
            // an unknown curse shows nothing, not even the armour it gives
            shown_total += item->ac;
        }
        worn_flags |= item->flags;
        // For a sustaining item p1 is a stat number counted from 1, so 1 marks entry 0; the range
        // test keeps the index inside the array.
        if ((item->flags & IF_SUSTAIN) && item->p1 >= 1 && item->p1 <= STAT_COUNT)
            player.sustained_stats[item->p1 - 1] = 1;
    }
    shown_total += shown_armour_bonus;

    const item_record* weapon = worn_item(FIRST_WORN_SLOT);
    // Changes the shown to-hit only; to_hit_bonus is stored without it.
    if (weapon && heavy_weapon_wielded()) shown_to_hit += 15 * str - weapon->weight;

    const int timed_armour = timed_armour_in_force(); // the steel skin and the blessing
    base_armour += timed_armour;
    shown_total += timed_armour;

    player.to_hit_bonus = static_cast<int16_t>(to_hit);
    player.to_damage_bonus = static_cast<int16_t>(to_damage);
    player.armour_bonus = static_cast<int16_t>(armour);
    player.base_armour = static_cast<int16_t>(base_armour);
    player.shown_to_hit = static_cast<int16_t>(shown_to_hit);
    player.shown_to_damage = static_cast<int16_t>(shown_to_damage);
    player.shown_armour_bonus = static_cast<int16_t>(shown_armour_bonus);
    player.shown_total_armour = static_cast<int16_t>(shown_total);
    if (player.shown_total_armour != old_shown_armour) player.status_flags |= STATUS_REDRAW_ARMOUR;

    // The flags of the worn items were merged, so two items with the same power count once; two
    // slow-digestion items lower the rate by 1, not 2.
    player.has_slow_digestion = (worn_flags & IF_SLOW_DIGEST) != 0;
    player.aggravates_monsters = (worn_flags & IF_AGGRAVATE) != 0;
    player.has_random_teleport = (worn_flags & IF_TELEPORT) != 0;
    player.has_regeneration = (worn_flags & IF_REGENERATE) != 0;
    player.resists_fire = (worn_flags & IF_RES_FIRE) != 0;
    player.resists_acid = (worn_flags & IF_RES_ACID) != 0;
    player.resists_cold = (worn_flags & IF_RES_COLD) != 0;
    player.has_free_action = (worn_flags & IF_FREE_ACTION) != 0;
    player.has_see_invisible = (worn_flags & IF_SEE_INVISIBLE) != 0 || timed_see_invisible_in_force();
    player.resists_lightning = (worn_flags & IF_RES_LIGHTNING) != 0;
    player.has_feather_fall = (worn_flags & IF_FEATHER_FALL) != 0;

    if (player.has_slow_digestion) player.digestion_rate--;
    if (player.has_regeneration) player.digestion_rate = static_cast<int16_t>(player.digestion_rate + 3);
}

void check_pack_weight() {
    if (weapon_too_heavy()) {
        // The stored flag makes the message and the recalculation happen only when the state
        // changes, not on each check.
        if (!pack.heavy_weapon_flag) {
            print_message("You have trouble wielding such a heavy weapon.");
            // Must be set before the recalculation, which reads it for the shown to-hit.
            pack.heavy_weapon_flag = 1;
            recalculate_bonuses();
        }
    } else if (pack.heavy_weapon_flag) {
        pack.heavy_weapon_flag = 0;
        // The flag can also end with the weapon slot empty, and then there is nothing to say.
        if (pack.slots[SLOT_WEAPON].tval != TV_NOTHING) print_message("You are strong enough to wield your weapon.");
        recalculate_bonuses();
    }

    int capacity = carry_capacity();
    // Dividing by capacity + 1 avoids a zero divisor and still gives at least 1 for any overload:
    // with a capacity of 100, a weight of 101 gives 1 and 202 gives 2.
    int slowness = pack.weight > capacity ? pack.weight / (capacity + 1) : 0;
    if (slowness != pack.slowness) {
        if (slowness > pack.slowness)
            print_message("Your pack is so heavy that it slows you down.");
        else
            print_message("You move more easily under the weight of your pack.");
        // pack.slowness is the part already counted in the speed class, so only the difference is
        // passed on: 1 to 3 adds 2, and 3 to 0 takes 3 off. Storing the new value afterwards keeps
        // the next check from applying it again.
        adjust_player_speed(slowness - pack.slowness);
        pack.slowness = static_cast<int16_t>(slowness);
    }
    player.status_flags &= ~STATUS_RECHECK_WEIGHT;
}
