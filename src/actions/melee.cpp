/*
 * Resolves one round of the player's blows against the monster on a cell. player_attack fixes the
 * number of blows and the to-hit plus first; each blow that hits then builds its damage in a set
 * order: dice, slay, critical, flat bonus. The round can also change the weapon slot, the
 * confusing touch, the monster's record and what is remembered of its kind. A kill ends it early
 * and leads to the experience check.
 */
#include "actions/melee.h"

#include <cstdio>

#include "console/message_line.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "monsters/monster_death.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "player/experience.h"
#include "player/hit_roll.h"
#include "player/player_stats.h"

namespace {

// blows_table[strength row][dexterity column]: blows a round.
constexpr int blows_table[7][6] = {
    {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 2, 2}, {1, 1, 1, 2, 2, 3}, {1, 1, 2, 2, 3, 3},
    {1, 2, 2, 3, 3, 4}, {1, 2, 2, 3, 4, 4}, {2, 2, 3, 3, 4, 4},
};

// slay_damage leaves early on this mask, so it must cover each flag in that function's table; a
// flag missing here would do nothing on its own.
constexpr uint32_t SLAYS_AND_BRANDS =
    IF_SLAY_DRAGON | IF_SLAY_ANIMAL | IF_SLAY_EVIL | IF_SLAY_UNDEAD | IF_FROST_BRAND | IF_FIRE_BRAND;

// Missiles and spikes in the weapon hand: one blow a round, and each hit uses one up.
bool is_missile(uint8_t tval) { return tval >= TV_SLING_AMMO && tval <= TV_SPIKE; }

// Only ammunition, weapons and flasks of oil carry slays that count.
bool slays_apply_to(uint8_t tval) {
    return (tval >= TV_SLING_AMMO && tval <= TV_ARROW) || (tval >= TV_HAFTED && tval <= TV_SWORD) || tval == TV_FLASK;
}

int dexterity_column(int dex) {
    if (dex < 10) return 0;
    if (dex < 19) return 1;
    if (dex < 68) return 2;
    if (dex < 108) return 3;
    if (dex < 118) return 4;
    return 5;
}

int strength_row(int ratio) {
    if (ratio < 2) return 0;
    if (ratio < 3) return 1;
    if (ratio < 4) return 2;
    if (ratio < 5) return 3;
    if (ratio < 7) return 4;
    if (ratio < 9) return 5;
    return 6;
}

void message_with(const char* format, const char* name) {
    char text[120];
    std::snprintf(text, sizeof text, format, name);
    print_message(text);
}

// A hit with missiles or spikes in the weapon hand uses one of the stack.
void use_up_one_missile() {
    item_record& item = pack.slots[SLOT_WEAPON];
    item.number -= 1;
    pack.weight = static_cast<int16_t>(pack.weight - item.weight);
    if (item.number > 0) return;
    pack.equipment_count -= 1;
    // The bonuses come off while the record still describes the item, because the next call
    // overwrites it.
    apply_item_bonuses(item, -1);
    copy_item_kind(item, KIND_NOTHING);
    recalculate_bonuses();
}

// The confusing touch is spent on the first hit; the monster may shrug it off.
void confuse_by_touch(int i, const char* capital_name) {
    monster_record& m = monster_pool.records[i];
    const monster_kind& k = monster_kinds[m.kind];
    player.confusing_touch = 0;
    print_message("Your hands stop glowing.");
    if ((k.defense_flags & DEFENSE_NO_SLEEP) || rng_uniform(100) < k.level) {
        message_with("%s is unaffected.", capital_name);
    } else {
        message_with("%s appears confused.", capital_name);
        // A monster already confused gains 3 more; the cap at 255 keeps the sum from wrapping in
        // the 8-bit field.
        int confused = m.confused > 0 ? m.confused + 3 : 3 + rng_uniform(16) - 1;
        m.confused = static_cast<uint8_t>(confused > 255 ? 255 : confused);
    }
    if (m.visible && rng_uniform(4) == 1)
        monster_memory[m.kind].learnt_defense_flags |= static_cast<uint16_t>(k.defense_flags & DEFENSE_NO_SLEEP);
}

} // namespace

// Too heavy means more than 15 times strength: strength 10 with weight 180 gives one blow at 150 -
// 180 = -30. Otherwise the table decides: strength 18, dexterity 70 and weight 30 give ratio 180 /
// 30 = 6, so row 4, column 3 and 3 blows. Raising the weight to 1 also keeps the division from
// meeting zero.
int attack_blows(int weight, int& to_hit_penalty) {
    const int s = player.effective_stats[STAT_STR];
    const int d = player.effective_stats[STAT_DEX];
    if (weight < 1) weight = 1; // a weightless thing swings like the lightest
    if (s * 15 < weight) {
        to_hit_penalty = s * 15 - weight;
        return 1;
    }
    to_hit_penalty = 0;
    return blows_table[strength_row(s * 10 / weight)][dexterity_column(d)];
}

int slay_damage(int damage, const item_record& item, int kind) {
    if ((item.flags & SLAYS_AND_BRANDS) == 0 || !slays_apply_to(item.tval)) return damage;
    const uint16_t defense = monster_kinds[kind].defense_flags;
    struct slay {
        uint32_t item_flag;
        uint16_t defense_flag;
        int times;   // then divided by `per`
        int per;
    };
    static constexpr slay slays[] = {
        {IF_SLAY_DRAGON, DEFENSE_DRAGON, 4, 1},        {IF_SLAY_UNDEAD, DEFENSE_UNDEAD, 3, 1},
        {IF_SLAY_ANIMAL, DEFENSE_ANIMAL, 2, 1},        {IF_SLAY_EVIL, DEFENSE_EVIL, 2, 1},
        {IF_FROST_BRAND, DEFENSE_HURT_BY_FROST, 3, 2}, {IF_FIRE_BRAND, DEFENSE_HURT_BY_FIRE, 3, 2},
    };
    // The first match wins and multipliers are not combined, so the table runs from strongest to
    // weakest: an evil dragon hit by an item with both slays takes x4, not x8. Brands round down,
    // 7 becoming 7 * 3 / 2 = 10. Only the flag that matched is learnt.
    for (const slay& s : slays) {
        if ((item.flags & s.item_flag) && (defense & s.defense_flag)) {
            monster_memory[kind].learnt_defense_flags |= s.defense_flag;
            return damage * s.times / s.per;
        }
    }
    return damage;
}

// The first roll decides whether the hit is critical, the second, added to the weight, how good it
// is. Weight 150, plus 5, level 10 and a gain of 3 per level give 150 + 25 + 30 = 205, about 4% of
// 5000. A second roll of 300 makes w 450, so 10 damage becomes 3 * 10 + 10 = 40.
int critical_hit(int weight, int plus, int damage, int column) {
    if (rng_uniform(5000) > weight + 5 * plus + player.level * skill_gain_per_level(column)) return damage;
    const int w = weight + rng_uniform(650);
    if (w < 400) {
        print_message("It was a good hit! (x2 damage)");
        return 2 * damage + 5;
    }
    if (w < 700) {
        print_message("It was an excellent hit! (x3 damage)");
        return 3 * damage + 10;
    }
    if (w < 900) {
        print_message("It was a superb hit! (x4 damage)");
        return 4 * damage + 15;
    }
    print_message("It was a *GREAT* hit! (x5 damage)");
    return 5 * damage + 20;
}

void player_attack(int y, int x) {
    const int i = dungeon.map[y][x].creature_slot;
    monster_record& m = monster_pool.records[i];
    const int kind = m.kind;
    const monster_kind& k = monster_kinds[kind];
    m.sleep = 0; // being attacked wakes it
    char name[80];
    char capital_name[80];
    monster_name(i, false, name, sizeof name);
    monster_name(i, true, capital_name, sizeof capital_name);

    // This refers to the live slot, which using up the last missile blanks; missiles get one blow
    // and its damage is rolled by then, so no later blow reads the blank record.
    const item_record& weapon = pack.slots[SLOT_WEAPON];
    const bool armed = weapon.tval != TV_NOTHING;
    int blows = 2;
    int penalty = -3;
    if (armed) {
        blows = attack_blows(weapon.weight, penalty);
        if (is_missile(weapon.tval)) blows = 1;
    }
    const int plus = penalty + player.to_hit_bonus;
    const int level_skill = player.level * skill_gain_per_level(SKILL_COLUMN_MELEE);
    // unseen, the skill counts half and the plus once instead of three times
    const int base = m.visible ? player.melee_skill : player.melee_skill / 2 - level_skill / 2 - 2 * plus;

    for (int blow = 0; blow < blows; ++blow) {
        if (!hit_roll(base, player.level, plus, k.armour_class, SKILL_COLUMN_MELEE)) {
            message_with("You miss %s.", name);
            continue;
        }
        message_with("You hit %s.", name);
        int damage;
        if (armed) {
            damage = rng_dice(weapon.damage[0], weapon.damage[1]);
            damage = slay_damage(damage, weapon, kind);
            damage = critical_hit(weapon.weight, plus, damage, SKILL_COLUMN_MELEE);
        } else {
            // Bare hands do 1 point; a critical makes it 7 or 13, as weight 1 plus the roll stays
            // below 700.
            damage = critical_hit(1, 0, 1, SKILL_COLUMN_MELEE);
        }
        damage += player.to_damage_bonus;
        if (damage < 0) damage = 0;
        // The touch and the used-up missile come before the harm, because a kill returns at once
        // and would skip them.
        if (player.confusing_touch) confuse_by_touch(i, capital_name);
        if (armed && is_missile(weapon.tval)) use_up_one_missile();
        if (damage_monster(i, damage) >= 0) {
            message_with("You have slain %s.", name);
            check_experience();
            return;
        }
    }
}
