/*
 * Weighs gear, pack and spells from what the character knows, in plain averages. Nothing is stored
 * between calls: each answer is worked out afresh from self(), carried() and magic(). For weapons
 * the path runs from swing_with through melee_damage to worth_in_slot, which better_than_worn and
 * best_worth_carried compare, and wanted_item builds on both to settle what is picked up. The
 * upkeep counts at the end add up food, torches, oil and light, and wanted_item leans on some of
 * them too.
 */
#include "judgement.h"

#include "magic_lore.h"

namespace {

// The armour class a weapon is judged against.
constexpr int TYPICAL_ARMOUR_CLASS = 20;

// The mean of one die is (sides + 1) / 2, so two six-sided dice give 2 * 7 / 2.0 = 7.
double average_roll(int dice, int sides) { return dice * (sides + 1) / 2.0; }

// Damage a turn with the weapon (or bare hands) against the armour class.
double melee_damage(const item_known& weapon, int armour_class) {
    const swing s = swing_with(weapon);
    return s.blows * hit_chance(s.chance, armour_class) * s.per_blow;
}

} // namespace

double hit_chance(int chance, int armour_class) {
    // A chance of 80 against armour 20 gives 60 / 80 = 0.75, and then 0.05 + 0.9 * 0.75 = 0.725.
    // The two tests keep the share from going negative and the division from meeting zero.
    const double through = chance > armour_class && chance > 0 ? double(chance - armour_class) / chance : 0.0;
    return 0.05 + 0.9 * through;
}

swing swing_with(const item_known& weapon) {
    const bool armed = weapon.tval != TV_NOTHING;
    const self_known me = self();
    swing s;
    // Bare hands keep this -3 and the two blows swing starts with; for a weapon, blows_with puts
    // its own penalty here.
    int penalty = -3;
    if (armed) s.blows = blows_with(weapon.weight, penalty);
    // the worn weapon's known pluses, and the penalty of one too heavy, are already in the
    // character's; another one's replace them
    const item_known worn = carried(WORN_WEAPON);
    int worn_penalty = 0;
    // Called only for the penalty it leaves in worn_penalty; the number of blows is not used.
    if (worn.tval != TV_NOTHING) blows_with(worn.weight, worn_penalty);
    // Penalties are negative, so subtracting one gives it back. With 10 to hit, of which the worn
    // weapon gives +4 and its weight -2, the character alone has 10 - 4 + 2 = 8.
    int to_hit = me.to_hit - worn.to_hit - worn_penalty, to_dam = me.to_damage - worn.to_dam;
    if (armed) {
        to_hit += weapon.to_hit;
        to_dam += weapon.to_dam;
    }
    // One plus to hit is worth three points of chance.
    s.chance = me.melee_skill + (to_hit + penalty) * 3;
    s.per_blow = (armed ? average_roll(weapon.dice, weapon.sides) : 1.0) + to_dam;
    // Large minuses to damage would otherwise make a weapon worth less than nothing, and more
    // blows would make it worse still.
    if (s.per_blow < 0) s.per_blow = 0;
    return s;
}

bool can_read_now() {
    const self_known me = self();
    return !me.blinded && !me.confused && me.in_light;
}

spell_attack best_attack_spell(int mana_to_spend) {
    spell_attack best;
    if (!can_read_now()) return best;
    const magic_known m = magic();
    for (int spell = 0; spell < SPELLS_IN_A_REALM; ++spell) {
        const spell_known& s = m.spells[spell];
        if (!s.castable || s.mana > mana_to_spend) continue;
        const magic_role role = role_of_spell(m.realm, s.name);
        if (role.purpose != magic_purpose::attack) continue;
        // Power 20 with 25 in 100 failures counts as 15. As the best starts at 0 and must be
        // beaten, a spell that is sure to fail is not chosen, and of two equals the earlier one
        // stays.
        const double damage = role.power * (100 - s.failure) / 100.0;
        if (damage > best.damage) best = {spell, damage, s.mana};
    }
    return best;
}

int wear_slot_of(const item_known& item) {
    switch (item.tval) {
    case TV_DIGGING:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD: return WORN_WEAPON;
    case TV_LIGHT: return WORN_LIGHT;
    case TV_BOOTS: return WORN_FEET;
    case TV_GLOVES: return WORN_HANDS;
    case TV_CLOAK: return WORN_CLOAK;
    case TV_HELM: return WORN_HEAD;
    case TV_SHIELD: return WORN_ARM;
    case TV_HARD_ARMOR:
    case TV_SOFT_ARMOR: return WORN_BODY;
    // Callers must test for -1 before they use the result as a slot.
    default: return -1;
    }
}

double worth_in_slot(const item_known& item) {
    if (item.tval == TV_NOTHING) return 0;
    // Below the -1 an empty armour slot counts for, so a known curse loses even to wearing
    // nothing.
    if (item.known_cursed) return -100;
    if (wear_slot_of(item) == WORN_WEAPON) return melee_damage(item, TYPICAL_ARMOUR_CLASS);
    return item.ac + item.to_ac;
}

bool better_than_worn(const item_known& item) {
    const int slot = wear_slot_of(item);
    // A digger would go in the weapon slot, so it has to be turned away by name here.
    if (slot < 0 || slot == WORN_LIGHT || is_digger(item)) return false;
    const item_known worn = carried(slot);
    // A worn piece known to be cursed stays on, whatever the other is worth.
    if (worn.tval != TV_NOTHING && worn.known_cursed) return false;
    // An empty armour slot counts as -1, so that armour worth 0 still beats it; an empty weapon
    // slot counts as the damage of bare hands.
    const double now = worn.tval == TV_NOTHING ? (slot == WORN_WEAPON ? melee_damage(worn, TYPICAL_ARMOUR_CLASS) : -1)
                                               : worth_in_slot(worn);
    // spellcasters keep their hands free of gloves
    const int c = self().class_index;
    if (slot == WORN_HANDS && c != CLASS_WARRIOR && c != CLASS_ROGUE && c != CLASS_PALADIN) return false;
    // A weapon must gain more than 0.2 damage a turn: 7.1 does not replace 7.0.
    const double margin = slot == WORN_WEAPON ? 0.2 : 0.0;
    return worth_in_slot(item) > now + margin;
}

double best_worth_carried(int slot) {
    const item_known worn = carried(slot);
    double best = worn.tval == TV_NOTHING ? (slot == WORN_WEAPON ? melee_damage(worn, TYPICAL_ARMOUR_CLASS) : -1)
                                          : worth_in_slot(worn);
    for (int p = 0; p < pack_slots_used(); ++p) {
        const item_known item = carried(p);
        if (wear_slot_of(item) != slot || is_digger(item)) continue;
        const double worth = worth_in_slot(item);
        if (worth > best) best = worth;
    }
    return best;
}

bool safe_food(const item_known& item) { return item.tval == TV_FOOD && item.subval >= 90; }
bool is_torch(const item_known& item) { return item.tval == TV_LIGHT && item.subval >= 192; }
bool is_lantern(const item_known& item) { return item.tval == TV_LIGHT && item.subval < 192; }
bool is_digger(const item_known& item) { return item.tval == TV_DIGGING; }

bool book_of_use(const item_known& item) {
    // A character whose realm is neither of the two finds no book of use.
    const int realm = magic().realm;
    if (!((item.tval == TV_MAGIC_BOOK && realm == MAGIC_REALM) || (item.tval == TV_PRAYER_BOOK && realm == PRAYER_REALM)))
        return false;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (carried(slot).tval == item.tval && carried(slot).subval == item.subval) return false;
    return true;
}

namespace {

// Pack slots holding items of the item's kind (its flavour, while the kind is not known).
int slots_of_its_kind(const item_known& item) {
    // Counts slots, not items: a stack of five is one. An item that is itself in the pack is
    // counted too.
    int slots = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        slots += carried(slot).tval == item.tval && carried(slot).subval == item.subval;
    return slots;
}

bool is_device(const item_known& item) { return item.tval == TV_WAND || item.tval == TV_STAFF; }

} // namespace

bool spare_in_a_full_pack(const item_known& item) {
    if (item.tval == TV_FOOD) return !item.kind_known && !safe_food(item);
    // For a device in the pack, two slots means itself and one more.
    return is_device(item) && slots_of_its_kind(item) >= 2;
}

bool wanted_item(const item_known& item) {
    const bool getting_full = pack_slots_used() >= SLOTS_BEFORE_SPARE_IS_LEFT;
    switch (item.tval) {
    case TV_GOLD:
    case TV_FLASK: return true;
    case TV_FOOD: return safe_food(item) || item.kind_known || !getting_full;
    case TV_POTION1:
    case TV_POTION2:
    case TV_SCROLL1:
    case TV_SCROLL2: return role_of_item(item).purpose != magic_purpose::harmful;
    case TV_WAND:
    case TV_STAFF:
        // A device not yet picked up is not among the slots counted, so one slot of its kind
        // already makes it a second.
        if (item.empty || (getting_full && slots_of_its_kind(item) >= 1)) return false;
        return role_of_item(item).purpose != magic_purpose::harmful;
    case TV_MAGIC_BOOK:
    case TV_PRAYER_BOOK: return book_of_use(item);
    // a torch's stub only while the light carried runs short, one lantern
    case TV_LIGHT: return is_torch(item) ? item.p1 >= 1000 || (item.p1 > 0 && spare_torch_turns() < 5000) : !has_lantern();
    case TV_DIGGING: return !has_digger();
    default: {
        // better than anything carried for its slot, the pack's spare included
        const int slot = wear_slot_of(item);
        if (slot < 0 || slot == WORN_LIGHT || !better_than_worn(item)) return false;
        // Beating the worn piece is not enough: if the pack holds a weapon worth 9 and 7 is worn,
        // one worth 8 is left.
        return worth_in_slot(item) > best_worth_carried(slot) + (slot == WORN_WEAPON ? 0.2 : 0.0);
    }
    }
}

int food_in_pack() {
    int food = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        if (safe_food(item)) food += item.p1 * item.number;
    }
    return food;
}

int spare_torch_turns() {
    int turns = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        // p1 is the fuel of one torch of the stack: three with 1500 each add 4500.
        if (is_torch(item)) turns += item.p1 * item.number;
    }
    return turns;
}

int spare_torches() {
    int torches = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        // Burnt-out torches are not counted.
        if (is_torch(item) && item.p1 > 0) torches += item.number;
    }
    return torches;
}

int flasks_in_pack() {
    int flasks = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot) {
        const item_known item = carried(slot);
        if (item.tval == TV_FLASK) flasks += item.number;
    }
    return flasks;
}

bool has_lantern() {
    // Goes over all inventory slots, not just the used pack slots, so that a lantern in hand is
    // found.
    for (int slot = 0; slot < INVENTORY_SLOTS; ++slot)
        if (is_lantern(carried(slot))) return true;
    return false;
}

bool has_digger() {
    for (int slot = 0; slot < INVENTORY_SLOTS; ++slot)
        if (is_digger(carried(slot))) return true;
    return false;
}

int light_left() {
    const item_known light = carried(WORN_LIGHT);
    int turns = light.tval == TV_LIGHT ? light.p1 : 0;
    turns += spare_torch_turns();
    // Oil counts only with a lantern to burn it. A lantern with 3000 turns left and two flasks
    // give 3000 + 12000 = 15000, with no torches in the pack.
    if (has_lantern()) turns += flasks_in_pack() * 6000;
    return turns;
}
