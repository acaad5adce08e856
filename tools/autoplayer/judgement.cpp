#include "judgement.h"

#include "actions/melee.h"
#include "data/monster_kinds.h"
#include "dungeon/player_record.h"
#include "items/inventory.h"
#include "monsters/monster_pool.h"
#include "player/hit_roll.h"

namespace {

// The armour class a weapon is judged against.
constexpr int TYPICAL_ARMOUR_CLASS = 20;
// A meal or the light eaten weighs as much as this many hit points lost.
constexpr double SUPPLIES_LOST_AS_HIT_POINTS = 8;

// The chance of a to-hit roll with this chance against the armour class: a natural 1 misses,
// a natural 20 hits, the rest hit when a draw of 1..chance beats the armour.
double hit_chance(int chance, int armour_class) {
    double through = chance > armour_class && chance > 0 ? double(chance - armour_class) / chance : 0.0;
    return 0.05 + 0.9 * through;
}

double average_roll(int dice, int sides) { return dice * (sides + 1) / 2.0; }

bool bonuses_known(const item_record& item) { return (item.known_bits & KNOWN_FULL) != 0; }

// Damage a turn with the weapon (or bare hands) against the armour class.
double melee_damage(const item_record& weapon, int armour_class) {
    const bool armed = weapon.tval != TV_NOTHING;
    int blows = 2, penalty = -3;
    if (armed) blows = attack_blows(weapon.weight, penalty);
    // the worn weapon's known pluses are already in the player's; another one's replace them
    const item_record& worn = pack.slots[SLOT_WEAPON];
    int to_hit = player.to_hit_bonus, to_dam = player.to_damage_bonus;
    if (worn.tval != TV_NOTHING) {
        to_hit -= worn.to_hit;
        to_dam -= worn.to_dam;
    }
    if (armed && bonuses_known(weapon)) {
        to_hit += weapon.to_hit;
        to_dam += weapon.to_dam;
    }
    const int chance = player.melee_skill + (to_hit + penalty) * 3 + player.level * skill_gain_per_level(SKILL_COLUMN_MELEE);
    double per_blow = (armed ? average_roll(weapon.damage[0], weapon.damage[1]) : 1.0) + to_dam;
    if (per_blow < 0) per_blow = 0;
    return blows * hit_chance(chance, armour_class) * per_blow;
}

// Moves a game turn of a monster of this relative speed.
double moves_per_turn(int speed) { return speed > 0 ? speed : 1.0 / (2 - speed); }

// What the blows of a kind cost the player a move, in hit points: their damage, and for the
// blows that eat the food or the light, what losing a meal or a torch is worth.
double blows_damage(const monster_kind& k) {
    const int armour = player.base_armour + player.armour_bonus;
    const double hits = hit_chance(60 + 3 * k.level, armour);
    double damage = 0;
    for (uint8_t row : k.blows) {
        if (row == 0) break;
        const monster_blow& b = monster_blows[row];
        double average = average_roll(b.dice, b.sides);
        if (b.effect == BLOW_LOSE_EXPERIENCE) average = 1; // its dice are experience
        if (b.effect == BLOW_EAT_FOOD || b.effect == BLOW_ABSORB_LIGHT) average += SUPPLIES_LOST_AS_HIT_POINTS;
        damage += hits * average;
    }
    return damage;
}

} // namespace

double damage_dealt_per_turn(int i) {
    const monster_kind& k = monster_kinds[monster_pool.records[i].kind];
    return melee_damage(pack.slots[SLOT_WEAPON], k.armour_class);
}

double damage_taken_per_turn(int i) {
    const monster_record& m = monster_pool.records[i];
    return blows_damage(monster_kinds[m.kind]) * moves_per_turn(m.speed);
}

double cost_of_fight(int i) {
    const double dealt = damage_dealt_per_turn(i);
    if (dealt < 0.05) return 1e9;
    const double turns = (monster_pool.records[i].hp + 1) / dealt;
    return turns * damage_taken_per_turn(i);
}

bool too_dangerous(int i) {
    const monster_record& m = monster_pool.records[i];
    const monster_kind& k = monster_kinds[m.kind];
    const double dealt = damage_dealt_per_turn(i);
    if (dealt < 0.05) return blows_damage(k) > 0;
    // a fresh one: its hit points at the middle of its dice
    const double hp = (k.defense_flags & DEFENSE_MAX_HIT_POINTS) ? k.hit_dice.count * k.hit_dice.sides
                                                               : average_roll(k.hit_dice.count, k.hit_dice.sides);
    const double cost = (hp + 1) / dealt * damage_taken_per_turn(i);
    return cost > 0.7 * player.max_hit_points;
}

int wear_slot_of(const item_record& item) {
    switch (item.tval) {
    case TV_DIGGING:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD: return SLOT_WEAPON;
    case TV_LIGHT: return SLOT_LIGHT;
    case TV_BOOTS: return SLOT_FEET;
    case TV_GLOVES: return SLOT_HANDS;
    case TV_CLOAK: return SLOT_CLOAK;
    case TV_HELM: return SLOT_HEAD;
    case TV_SHIELD: return SLOT_ARM;
    case TV_HARD_ARMOR:
    case TV_SOFT_ARMOR: return SLOT_BODY;
    default: return -1;
    }
}

double worth_in_slot(const item_record& item) {
    if (item.tval == TV_NOTHING) return 0;
    if (item.known_bits & KNOWN_DAMNED) return -100;
    if (wear_slot_of(item) == SLOT_WEAPON) return melee_damage(item, TYPICAL_ARMOUR_CLASS);
    return item.ac + (bonuses_known(item) ? item.to_ac : 0);
}

bool better_than_worn(const item_record& item) {
    const int slot = wear_slot_of(item);
    if (slot < 0 || slot == SLOT_LIGHT || is_digger(item)) return false;
    const item_record& worn = pack.slots[slot];
    if (worn.tval != TV_NOTHING && (worn.flags & IF_CURSED) && (worn.known_bits & KNOWN_DAMNED)) return false;
    const double now = worn.tval == TV_NOTHING ? (slot == SLOT_WEAPON ? melee_damage(worn, TYPICAL_ARMOUR_CLASS) : -1)
                                               : worth_in_slot(worn);
    // spellcasters keep their hands free of gloves
    if (slot == SLOT_HANDS && player.class_index != 0 && player.class_index != 3 && player.class_index != 5) return false;
    const double margin = slot == SLOT_WEAPON ? 0.2 : 0.0;
    return worth_in_slot(item) > now + margin;
}

double best_worth_carried(int slot) {
    const item_record& worn = pack.slots[slot];
    double best = worn.tval == TV_NOTHING ? (slot == SLOT_WEAPON ? melee_damage(worn, TYPICAL_ARMOUR_CLASS) : -1)
                                          : worth_in_slot(worn);
    for (int p = 0; p < pack.count; ++p) {
        const item_record& item = pack.slots[p];
        if (wear_slot_of(item) != slot || is_digger(item)) continue;
        const double worth = worth_in_slot(item);
        if (worth > best) best = worth;
    }
    return best;
}

bool safe_food(const item_record& item) { return item.tval == TV_FOOD && item.subval >= 90; }
bool is_torch(const item_record& item) { return item.tval == TV_LIGHT && item.subval >= 192; }
bool is_lantern(const item_record& item) { return item.tval == TV_LIGHT && item.subval < 192; }
bool is_digger(const item_record& item) { return item.tval == TV_DIGGING; }

bool wanted_item(const item_record& item) {
    switch (item.tval) {
    case TV_GOLD:
    case TV_FOOD:
    case TV_FLASK: return true;
    case TV_LIGHT: return is_torch(item) ? item.p1 > 0 : true;
    case TV_DIGGING: return !has_digger();
    default: {
        // better than anything carried for its slot, the pack's spare included
        const int slot = wear_slot_of(item);
        if (slot < 0 || slot == SLOT_LIGHT || !better_than_worn(item)) return false;
        return worth_in_slot(item) > best_worth_carried(slot) + (slot == SLOT_WEAPON ? 0.2 : 0.0);
    }
    }
}

int food_in_pack() {
    int food = 0;
    for (int slot = 0; slot < pack.count; ++slot)
        if (safe_food(pack.slots[slot])) food += pack.slots[slot].p1 * pack.slots[slot].number;
    return food;
}

int spare_torches() {
    int torches = 0;
    for (int slot = 0; slot < pack.count; ++slot)
        if (is_torch(pack.slots[slot]) && pack.slots[slot].p1 > 0) torches += pack.slots[slot].number;
    return torches;
}

int flasks_in_pack() {
    int flasks = 0;
    for (int slot = 0; slot < pack.count; ++slot)
        if (pack.slots[slot].tval == TV_FLASK) flasks += pack.slots[slot].number;
    return flasks;
}

bool has_lantern() {
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot)
        if (is_lantern(pack.slots[slot])) return true;
    return false;
}

bool has_digger() {
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot)
        if (is_digger(pack.slots[slot])) return true;
    return false;
}
