/*
 * Chooses new dungeon items, gives them magic, curses, charges or traps, and places them on the
 * map. Kinds are first sorted by level into two shared tables, which reset_item_creation_state
 * must build before a random item is drawn. A draw yields a position in that sorted list; the kind
 * found there is copied into a pool record, enchant_new_item alters the copy according to its
 * tval, and the map cell then gets the pool index. Gold skips the tables and the enchanting, and
 * the scatter functions pick the cells for both. Bonuses are mostly added to what the kind already
 * has, so a record must be freshly copied and enchanted once.
 */
#include "items/item_creation.h"

#include <cstdlib>

#include "console/message_line.h"
#include "data/device_charges.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "items/item_pool.h"
#include "items/item_tests.h"

// Once built, entry L holds the number of kinds of level L or less, which is also the position
// just past the last kind of level L in kinds_by_level.
int16_t kinds_up_to_level[MAX_ITEM_LEVEL + 1];
// Kind indexes grouped by rising level; random_item_kind returns positions in this list, not kind
// indexes.
int16_t kinds_by_level[DUNGEON_ITEM_KIND_COUNT];
// Stamped into p1 of each new missile stack, where items_can_stack compares it.
int16_t missile_stack_counter;

namespace {

// Indexes into item_suffixes.
enum : uint8_t {
    // Numbering starts at 1 and follows the order of item_suffixes, so a name inserted in one
    // place must be inserted at the same place in the other.
    NAME_RESIST = 1, NAME_RESIST_ACID, NAME_RESIST_FIRE, NAME_RESIST_COLD, NAME_RESIST_LIGHTNING,
    NAME_HOLY_AVENGER, NAME_DEFENDER, NAME_SLAY_ANIMAL_WEAPON, NAME_SLAY_DRAGON_WEAPON,
    NAME_SLAY_EVIL_WEAPON, NAME_SLAY_UNDEAD_WEAPON, NAME_FLAME_TONGUE, NAME_FROST_BRAND,
    NAME_FREE_ACTION, NAME_SLAYING, NAME_CLUMSINESS, NAME_WEAKNESS, NAME_SLOW_DESCENT,
    NAME_SPEED, NAME_STEALTH, NAME_SLOWNESS, NAME_NOISE, NAME_GREAT_MASS, NAME_INTELLIGENCE,
    NAME_WISDOM, NAME_INFRA_VISION, NAME_MIGHT, NAME_LORDLINESS, NAME_MAGI, NAME_BEAUTY,
    NAME_SEEING, NAME_REGENERATION, NAME_STUPIDITY, NAME_DULLNESS, NAME_BLINDNESS,
    NAME_TIMIDNESS, NAME_TELEPORTATION, NAME_UGLINESS, NAME_PROTECTION, NAME_IRRITATION,
    NAME_VULNERABILITY, NAME_ENVELOPING, NAME_FIRE, NAME_SLAY_EVIL, NAME_DRAGON_SLAYING,
    NAME_EMPTY, NAME_LOCKED, NAME_POISON_NEEDLE, NAME_GAS_TRAP, NAME_EXPLOSION_DEVICE,
    NAME_SUMMONING_RUNES, NAME_MULTIPLE_TRAPS, NAME_DISARMED, NAME_UNLOCKED, NAME_SLAY_ANIMAL,
};

// A new item's chances at a depth, in percent.
struct item_chances {
    int good;    // magical rather than plain
    int special; // a magical item gets a special name
    int cursed;  // a plain item is cursed instead
};

// Level 0 gives 15, 2 and 11; from level 55 on the values stay at 70, 11 and 53. Most kinds roll
// cursed only after the good roll has failed, so at level 55 about 16 in 100 come out cursed (53
// percent of the remaining 30). Stat and bonus jewellery rolls cursed directly.
item_chances chances_for_level(int level) {
    item_chances c;
    c.good = level + 15 < 70 ? level + 15 : 70;
    c.special = c.good / 6;
    c.cursed = c.good * 10 / 13;
    return c;
}

// Narrows to the 16 bits of the bonus fields; the value has to fit already, as nothing is clamped
// here.
int16_t as_field(int value) { return static_cast<int16_t>(value); }

// A cursed item is worth nothing to a shop.
void curse(item_record& item) {
    item.flags |= IF_CURSED;
    item.cost = 0;
}

// Rings and amulets that come out cursed are priced below nothing instead.
void curse_keeping_negative_cost(item_record& item) {
    item.flags |= IF_CURSED;
    // The sign is flipped, so price increases belong before this call, and a second call would
    // make the price positive again.
    item.cost = -item.cost;
}

// The pattern shared by most wearables: a good roll gives a plain bonus, a further special roll
// adds a name with its power and price, and only a failed good roll can lead to a curse.
void enchant_body_armour(item_record& item, int level, const item_chances& c) {
    if (percent_chance(c.good)) {
        item.to_ac += as_field(magic_bonus(1, 30, level));
        if (!percent_chance(c.special)) return;
        switch (rng_uniform(9)) {
        case 1:
            item.flags |= IF_RES_LIGHTNING | IF_RES_COLD | IF_RES_ACID | IF_RES_FIRE;
            item.special_name = NAME_RESIST;
            item.to_ac += 5;
            item.cost += 2500;
            break;
        case 2:
            item.flags |= IF_RES_ACID;
            item.special_name = NAME_RESIST_ACID;
            item.cost += 1000;
            break;
        case 3:
        case 4:
            item.flags |= IF_RES_FIRE;
            item.special_name = NAME_RESIST_FIRE;
            item.cost += 600;
            break;
        case 5:
        case 6:
            item.flags |= IF_RES_COLD;
            item.special_name = NAME_RESIST_COLD;
            item.cost += 600;
            break;
        default:
            // Rolls 7 to 9 end here, which makes this name the likeliest at three in nine; full
            // resistance and acid have one in nine each.
            item.flags |= IF_RES_LIGHTNING;
            item.special_name = NAME_RESIST_LIGHTNING;
            item.cost += 500;
            break;
        }
    } else if (percent_chance(c.cursed)) {
        item.to_ac -= as_field(magic_bonus(1, 40, level));
        curse(item);
    }
}

// Bonuses and cost are added on top of the magic already rolled, and flags join those of the kind;
// only the name is replaced.
void name_weapon(item_record& item, uint8_t name, uint32_t flags, int to_hit, int to_dam, int cost) {
    item.special_name = name;
    item.flags |= flags;
    item.to_hit += as_field(to_hit);
    item.to_dam += as_field(to_dam);
    item.cost += cost;
}

void enchant_weapon(item_record& item, int level, const item_chances& c) {
    // Damage bonuses scale with the weapon's dice. Damage numbers 3 and 4 give 12, so a good
    // weapon at level 20 rolls to_dam with a maximum of 48 and an effective level of 24.
    int dice_product = item.damage[0] * item.damage[1];
    item.known_bits |= KNOWN_SHOW_HIT_DAM;
    if (percent_chance(c.good)) {
        item.to_hit += as_field(magic_bonus(0, 40, level));
        item.to_dam += as_field(magic_bonus(0, 4 * dice_product, dice_product * level / 10));
        // Weapons are named half again as often as armour: a special chance of 11 becomes 16 here.
        if (!percent_chance(c.special * 3 / 2)) return;
        switch (rng_uniform(16)) {
        case 1:
            name_weapon(item, NAME_HOLY_AVENGER,
                        IF_SEE_INVISIBLE | IF_SUSTAIN | IF_SLAY_UNDEAD | IF_SLAY_EVIL | IF_STR, 5, 5, 0);
            item.to_ac += as_field(rng_uniform(4));
            // p1 has to be set before the price is worked out from it: 1 to 4 adds 10500 to 12000.
            item.p1 = as_field(rng_uniform(4));
            item.cost += (item.p1 + 20) * 500;
            break;
        case 2:
            name_weapon(item, NAME_DEFENDER,
                        IF_FEATHER_FALL | IF_RES_LIGHTNING | IF_SEE_INVISIBLE | IF_FREE_ACTION | IF_RES_COLD |
                            IF_RES_ACID | IF_RES_FIRE | IF_REGENERATE | IF_STEALTH,
                        3, 3, 0);
            // Adds 6 to 10 to the armour bonus; the p1 of 1 to 3 below then adds 8000 to 9000 to
            // the price.
            item.to_ac += as_field(rng_uniform(5) + 5);
            item.p1 = as_field(rng_uniform(3));
            item.cost += (item.p1 + 15) * 500;
            break;
        case 3:
        case 4: name_weapon(item, NAME_SLAY_ANIMAL_WEAPON, IF_SLAY_ANIMAL, 2, 2, 3000); break;
        case 5:
        case 6: name_weapon(item, NAME_SLAY_DRAGON_WEAPON, IF_SLAY_DRAGON, 3, 3, 4000); break;
        case 7:
        case 8: name_weapon(item, NAME_SLAY_EVIL_WEAPON, IF_SLAY_EVIL, 3, 3, 4000); break;
        case 9:
        case 10: name_weapon(item, NAME_SLAY_UNDEAD_WEAPON, IF_SLAY_UNDEAD | IF_SEE_INVISIBLE, 3, 3, 5000); break;
        case 11:
        case 12:
        case 13: name_weapon(item, NAME_FLAME_TONGUE, IF_FIRE_BRAND, 1, 3, 2000); break;
        // Takes rolls 14 to 16, as likely as the flame name above.
        default: name_weapon(item, NAME_FROST_BRAND, IF_FROST_BRAND, 1, 1, 1200); break;
        }
    } else if (percent_chance(c.cursed)) {
        item.to_hit -= as_field(magic_bonus(1, 55, level));
        // The curse reaches further than the blessing: for a dice product of 12 the maximum is 66
        // instead of 48. The base of 1 means that at least one point is lost.
        item.to_dam -= as_field(magic_bonus(1, 11 * dice_product / 2, dice_product * level / 10));
        curse(item);
    }
}

// Launchers get bonuses or a curse but no special name, so c.special goes unused.
void enchant_launcher(item_record& item, int level, const item_chances& c) {
    item.known_bits |= KNOWN_SHOW_HIT_DAM;
    if (percent_chance(c.good)) {
        item.to_hit += as_field(magic_bonus(1, 30, level));
        item.to_dam += as_field(magic_bonus(1, 20, level));
    } else if (percent_chance(c.cursed)) {
        item.to_hit -= as_field(magic_bonus(1, 50, level));
        item.to_dam -= as_field(magic_bonus(1, 30, level));
        curse(item);
    }
}

void enchant_digger(item_record& item, int level, const item_chances& c) {
    item.known_bits |= KNOWN_SHOW_HIT_DAM;
    if (!percent_chance(c.good)) return;
    // The curse sits inside the good branch, so c.cursed is not consulted. Two rolls in three
    // raise the p1 of the kind; the third replaces it with a negative value.
    if (rng_uniform(3) < 3) {
        item.p1 += as_field(magic_bonus(0, 25, level));
    } else {
        item.p1 = as_field(-magic_bonus(1, 30, level));
        curse(item);
    }
}

void enchant_gloves(item_record& item, int level, const item_chances& c) {
    if (percent_chance(c.good)) {
        item.to_ac += as_field(magic_bonus(1, 20, level));
        if (!percent_chance(c.special)) return;
        if (rng_uniform(2) == 1) {
            item.flags |= IF_FREE_ACTION;
            item.special_name = NAME_FREE_ACTION;
            item.cost += 1000;
        } else {
            item.known_bits |= KNOWN_SHOW_HIT_DAM;
            item.special_name = NAME_SLAYING;
            item.to_hit += as_field(rng_uniform(3) + 1);
            item.to_dam += as_field(rng_uniform(3) + 1);
            // Priced from the totals after both additions: to_hit 3 and to_dam 2 add 1250.
            item.cost += (item.to_hit + item.to_dam) * 250;
        }
    } else if (percent_chance(c.cursed)) {
        // Only some cursed gloves get a name and a negative p1; the armour penalty and the curse
        // below apply to them all.
        if (percent_chance(c.special)) {
            if (rng_uniform(2) == 1) {
                item.flags |= IF_DEX;
                item.special_name = NAME_CLUMSINESS;
            } else {
                item.flags |= IF_STR;
                item.special_name = NAME_WEAKNESS;
            }
            item.known_bits |= KNOWN_SHOW_P1;
            // The flag set above names the stat and the sign of p1 gives the direction, so a
            // penalty needs no flag of its own.
            item.p1 = as_field(-magic_bonus(1, 10, level));
        }
        item.to_ac -= as_field(magic_bonus(1, 40, level));
        curse(item);
    }
}

void enchant_boots(item_record& item, int level, const item_chances& c) {
    if (percent_chance(c.good)) {
        item.to_ac += as_field(magic_bonus(1, 20, level));
        if (!percent_chance(c.special)) return;
        int r = rng_uniform(12);
        // Of twelve rolls, 6 to 12 give slow descent, 1 gives speed and the remaining 2 to 5 give
        // stealth.
        if (r > 5) {
            item.flags |= IF_FEATHER_FALL;
            item.special_name = NAME_SLOW_DESCENT;
            item.cost += 250;
        } else if (r == 1) {
            item.flags |= IF_SPEED;
            item.special_name = NAME_SPEED;
            item.known_bits |= KNOWN_SHOW_P1;
            item.p1 = 1;
            item.cost += 5000;
        } else {
            item.flags |= IF_STEALTH;
            item.special_name = NAME_STEALTH;
            item.known_bits |= KNOWN_SHOW_P1;
            item.p1 = as_field(rng_uniform(3));
            item.cost += 500;
        }
    } else if (percent_chance(c.cursed)) {
        switch (rng_uniform(3)) {
        case 1:
            // The same flag as the boots of speed; only the p1 of -1 turns it into a penalty.
            item.flags |= IF_SPEED;
            item.special_name = NAME_SLOWNESS;
            item.known_bits |= KNOWN_SHOW_P1;
            item.p1 = -1;
            break;
        case 2:
            item.flags |= IF_AGGRAVATE;
            item.special_name = NAME_NOISE;
            break;
        default:
            item.special_name = NAME_GREAT_MASS;
            // The weight of this record alone changes, not that of its kind, so the pack counts
            // five times the usual load.
            item.weight = static_cast<uint16_t>(item.weight * 5);
            break;
        }
        item.to_ac -= as_field(magic_bonus(2, 45, level));
        // Cursed boots always have one of the three names, without a special roll; the price is
        // zeroed last, whichever was chosen.
        curse(item);
    }
}

// Unlike name_weapon this replaces p1 instead of adding to it, and it leaves the cost alone;
// callers that price by p1 do so afterwards.
void name_with_bonus(item_record& item, uint8_t name, uint32_t flags, int p1) {
    item.special_name = name;
    item.flags |= flags;
    item.known_bits |= KNOWN_SHOW_P1;
    item.p1 = as_field(p1);
}

void name_good_helm(item_record& item) {
    switch (rng_uniform(3)) {
    case 1:
        name_with_bonus(item, NAME_INTELLIGENCE, IF_INT, rng_uniform(2));
        // Reads the p1 just stored: a bonus of 2 adds 1000.
        item.cost += item.p1 * 500;
        break;
    case 2:
        name_with_bonus(item, NAME_WISDOM, IF_WIS, rng_uniform(2));
        item.cost += item.p1 * 500;
        break;
    default:
        name_with_bonus(item, NAME_INFRA_VISION, IF_INFRAVISION, rng_uniform(4) + 1);
        item.cost += item.p1 * 250;
        break;
    }
}

void name_good_crown(item_record& item) {
    switch (rng_uniform(6)) {
    case 1:
        name_with_bonus(item, NAME_MIGHT, IF_FREE_ACTION | IF_CON | IF_DEX | IF_STR, rng_uniform(3));
        item.cost += (item.p1 + 2) * 500;
        break;
    case 2:
        name_with_bonus(item, NAME_LORDLINESS, IF_CHR | IF_WIS, rng_uniform(3));
        item.cost += (item.p1 + 2) * 500;
        break;
    case 3:
        name_with_bonus(item, NAME_MAGI, IF_RES_LIGHTNING | IF_RES_COLD | IF_RES_ACID | IF_RES_FIRE | IF_INT,
                        rng_uniform(3));
        item.cost += (item.p1 + 6) * 500;
        break;
    case 4:
        name_with_bonus(item, NAME_BEAUTY, IF_CHR, rng_uniform(3));
        // A flat price, whatever bonus was rolled.
        item.cost += 750;
        break;
    case 5:
        // Yields 10, 15, 20 or 25, and so a price increase of 2000 to 3500.
        name_with_bonus(item, NAME_SEEING, IF_SEE_INVISIBLE | IF_SEARCH, (rng_uniform(4) + 1) * 5);
        item.cost += (item.p1 + 10) * 100;
        break;
    default:
        // Has no p1, so name_with_bonus is bypassed and the field keeps what the kind gave it.
        item.special_name = NAME_REGENERATION;
        item.flags |= IF_REGENERATE;
        item.cost += 1500;
        break;
    }
}

// Uses the stat flags of the good names with a p1 of -1 to -5. No name changes the price, which
// curse has already set to zero.
void name_cursed_helm(item_record& item) {
    switch (rng_uniform(7)) {
    case 1: name_with_bonus(item, NAME_STUPIDITY, IF_INT, -rng_uniform(5)); break;
    case 2: name_with_bonus(item, NAME_DULLNESS, IF_WIS, -rng_uniform(5)); break;
    case 3:
        item.special_name = NAME_BLINDNESS;
        item.flags |= IF_BLINDNESS;
        break;
    case 4:
        item.special_name = NAME_TIMIDNESS;
        item.flags |= IF_FEAR;
        break;
    case 5: name_with_bonus(item, NAME_WEAKNESS, IF_STR, -rng_uniform(5)); break;
    case 6:
        item.special_name = NAME_TELEPORTATION;
        item.flags |= IF_TELEPORT;
        break;
    default: name_with_bonus(item, NAME_UGLINESS, IF_CHR, -rng_uniform(5)); break;
    }
}

// The chances come in by value because crowns alter them; the caller's copy stays as it was.
void enchant_helm(item_record& item, int level, item_chances c) {
    bool crown = item.subval >= 6 && item.subval <= 8;
    if (crown) {
        // Crowns are the headgear of kings: more often magical, and finer when they are.
        c.special *= 2;
        // A crown costing 1000 gains 10 points: at level 20 its good chance goes from 35 to 45,
        // while the doubled special chance goes from 5 to 10. The cursed chance keeps its old
        // value of 26.
        c.good += item.cost / 100;
    }
    if (percent_chance(c.good)) {
        item.to_ac += as_field(magic_bonus(1, 20, level));
        if (!percent_chance(c.special)) return;
        // Headgear with a subval above 8 keeps its armour bonus but gets no name here, though a
        // cursed one can still be named below.
        if (item.subval < 6)
            name_good_helm(item);
        else if (crown)
            name_good_crown(item);
    } else if (percent_chance(c.cursed)) {
        item.to_ac -= as_field(magic_bonus(1, 45, level));
        curse(item);
        if (percent_chance(c.special)) name_cursed_helm(item);
    }
}

void enchant_cloak(item_record& item, int level, const item_chances& c) {
    if (percent_chance(c.good)) {
        if (percent_chance(c.special)) {
            if (rng_uniform(2) == 1) {
                item.special_name = NAME_PROTECTION;
                // Protection replaces the ordinary cloak bonus with a larger one, from a base of 2
                // and a maximum of 40, so the plain roll is not made as well.
                item.to_ac += as_field(magic_bonus(2, 40, level));
                item.cost += 250;
            } else {
                item.to_ac += as_field(magic_bonus(1, 20, level));
                name_with_bonus(item, NAME_STEALTH, IF_STEALTH, rng_uniform(3));
                item.cost += 500;
            }
        } else {
            item.to_ac += as_field(magic_bonus(1, 20, level));
        }
    } else if (percent_chance(c.cursed)) {
        // A cursed cloak always gets a name; there is no special roll on this side.
        switch (rng_uniform(3)) {
        case 1:
            item.special_name = NAME_IRRITATION;
            item.flags |= IF_AGGRAVATE;
            item.known_bits |= KNOWN_SHOW_HIT_DAM;
            item.to_ac -= as_field(magic_bonus(1, 10, level));
            item.to_hit -= as_field(magic_bonus(1, 10, level));
            item.to_dam -= as_field(magic_bonus(1, 10, level));
            break;
        case 2:
            item.special_name = NAME_VULNERABILITY;
            // With 50 added to the level the spread is already 69 at level 0, against 7 for an
            // ordinary bonus, and at least 10 points are lost.
            item.to_ac -= as_field(magic_bonus(10, 100, level + 50));
            break;
        default:
            item.special_name = NAME_ENVELOPING;
            item.known_bits |= KNOWN_SHOW_HIT_DAM;
            item.to_ac -= as_field(magic_bonus(1, 10, level));
            item.to_hit -= as_field(magic_bonus(2, 40, level + 10));
            item.to_dam -= as_field(magic_bonus(2, 40, level + 10));
            break;
        }
        curse(item);
    }
}

// Rings and amulets of a stat: cursed ones lower it.
void enchant_stat_jewel(item_record& item, int level, const item_chances& c) {
    if (percent_chance(c.cursed)) {
        // There is no good roll: the base of 1 makes the bonus at least one point up or down. A
        // cursed piece keeps the bare kind price, negated.
        item.p1 = as_field(-magic_bonus(1, 20, level));
        curse_keeping_negative_cost(item);
    } else {
        item.p1 = as_field(magic_bonus(1, 10, level));
        item.cost += item.p1 * 100;
    }
}

// A ring whose one bonus field is raised, or lowered when the ring is cursed.
void enchant_bonus_ring(item_record& item, int16_t& bonus, int level, const item_chances& c) {
    // bonus refers to a field of this same item. It is priced while still positive, then both are
    // negated: a kind costing 100 with a bonus of 4 goes to 500 and, cursed, ends at -4 and -500.
    bonus += as_field(magic_bonus(1, 20, level));
    item.cost += bonus * 100;
    if (percent_chance(c.cursed)) {
        bonus = as_field(-bonus);
        curse_keeping_negative_cost(item);
    }
}

void enchant_ring(item_record& item, int level, const item_chances& c) {
    switch (item.subval) {
    case 0:
    case 1:
    case 2:
    case 3: enchant_stat_jewel(item, level, c); break;
    case 4:
        if (percent_chance(c.cursed)) {
            // The penalty runs from 1 to 3 points, while the good version has exactly 1.
            item.p1 = as_field(-rng_uniform(3));
            curse_keeping_negative_cost(item);
        } else {
            item.p1 = 1;
        }
        break;
    case 5:
        // Always a multiple of 5; it is priced at 50 a point before a curse can turn it negative.
        item.p1 = as_field(5 * magic_bonus(1, 20, level));
        item.cost += item.p1 * 50;
        if (percent_chance(c.cursed)) {
            item.p1 = as_field(-item.p1);
            curse_keeping_negative_cost(item);
        }
        break;
    case 19: enchant_bonus_ring(item, item.to_dam, level, c); break;
    case 20: enchant_bonus_ring(item, item.to_hit, level, c); break;
    case 21: enchant_bonus_ring(item, item.to_ac, level, c); break;
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    // Nothing is rolled for these kinds; they are only marked as having no p1 to show.
    case 29: item.known_bits |= KNOWN_NO_P1; break;
    case 30:
        item.known_bits |= KNOWN_SHOW_HIT_DAM;
        item.to_dam += as_field(magic_bonus(1, 25, level));
        item.to_hit += as_field(magic_bonus(1, 25, level));
        item.cost += (item.to_hit + item.to_dam) * 100;
        // One roll decides for both bonuses, so they turn negative together and the summed price
        // is negated with them.
        if (percent_chance(c.cursed)) {
            item.to_hit = as_field(-item.to_hit);
            item.to_dam = as_field(-item.to_dam);
            curse_keeping_negative_cost(item);
        }
        break;
    default: break;
    }
}

void enchant_amulet(item_record& item, int level, const item_chances& c) {
    switch (item.subval) {
    case 0:
    case 1: enchant_stat_jewel(item, level, c); break;
    case 2:
        item.p1 = as_field(5 * magic_bonus(1, 25, level));
        if (percent_chance(c.cursed)) {
            item.p1 = as_field(-item.p1);
            curse_keeping_negative_cost(item);
        } else {
            // Only the uncursed amulet is priced by its bonus; a cursed one ends at minus the
            // kind's own price, unlike the ring of subval 5.
            item.cost += item.p1 * 50;
        }
        break;
    case 8:
        // No cursed roll here, so p1 is always positive.
        item.p1 = as_field(5 * magic_bonus(1, 25, level));
        item.cost += item.p1 * 20;
        break;
    default: break;
    }
}

// Dungeon lights have an odd subval; a found one burns for a random part of its full time
// and becomes the shop kind, so that it stacks with bought ones.
void fuel_light(item_record& item) {
    if (item.subval % 2 == 0) return;
    // The check keeps rng_uniform from being asked for a range of zero. A kind with 7500 turns
    // comes out with 1 to 7500.
    if (item.p1 > 0) item.p1 = as_field(rng_uniform(item.p1));
    --item.subval;
}

void charge_device(item_record& item, const charge_roll* table, int table_size) {
    // A subval outside the table, or an entry without dice, leaves the p1 copied from the kind.
    // Otherwise the charges run from base + 1 to base + dice.
    if (item.subval >= table_size) return;
    const charge_roll& roll = table[item.subval];
    if (roll.dice == 0) return;
    item.p1 = as_field(rng_uniform(roll.dice) + roll.base);
}

void charge_staff(item_record& item) {
    charge_device(item, staff_charges, STAFF_SUBVAL_COUNT);
    // Summoning and darkness staffs turn up shallower than their kinds say.
    if (item.subval == 7) item.level = 10;
    if (item.subval == 22) item.level = 5;
}

void trap_chest(item_record& item, int level) {
    // The depth limits how bad it can get: at level 0 the roll ends at 4, so the needle is the
    // worst, and the last branch, 18 and up, first opens at level 14.
    int r = rng_uniform(level + 4);
    if (r == 1) {
        item.special_name = NAME_EMPTY;
        // Clears every flag the kind brought along, where the other outcomes add to them.
        item.flags = 0;
    } else if (r == 2) {
        item.special_name = NAME_LOCKED;
        item.flags |= CHEST_LOCKED;
    } else if (r <= 6) {
        item.special_name = NAME_POISON_NEEDLE;
        // Rolls 3 and 4 drain strength, 5 and 6 poison.
        item.flags |= CHEST_LOCKED | (r <= 4 ? CHEST_LOSE_STR : CHEST_POISON);
    } else if (r <= 9) {
        item.special_name = NAME_GAS_TRAP;
        item.flags |= CHEST_LOCKED | CHEST_PARALYSE;
    } else if (r <= 11) {
        item.special_name = NAME_EXPLOSION_DEVICE;
        item.flags |= CHEST_LOCKED | CHEST_EXPLODE;
    } else if (r <= 14) {
        item.special_name = NAME_SUMMONING_RUNES;
        item.flags |= CHEST_LOCKED | CHEST_SUMMON;
    } else if (r <= 17) {
        item.special_name = NAME_MULTIPLE_TRAPS;
        item.flags |= CHEST_LOCKED | CHEST_LOSE_STR | CHEST_POISON | CHEST_PARALYSE;
    } else {
        item.special_name = NAME_MULTIPLE_TRAPS;
        item.flags |= CHEST_LOCKED | CHEST_EXPLODE | CHEST_SUMMON;
    }
}

void enchant_missiles(item_record& item, int level, const item_chances& c) {
    // Spikes skip the enchanting but still get a stack size and a counter value below.
    if (item.tval != TV_SPIKE) {
        item.known_bits |= KNOWN_SHOW_HIT_DAM;
        if (percent_chance(c.good)) {
            item.to_hit += as_field(magic_bonus(1, 35, level));
            item.to_dam += as_field(magic_bonus(1, 35, level));
            if (percent_chance(c.special * 3 / 2)) {
                switch (rng_uniform(10)) {
                case 1:
                case 2:
                case 3: name_weapon(item, NAME_SLAYING, 0, 5, 5, 20); break;
                case 4:
                case 5: name_weapon(item, NAME_FIRE, IF_FIRE_BRAND, 2, 4, 25); break;
                case 6:
                case 7: name_weapon(item, NAME_SLAY_EVIL, IF_SLAY_EVIL, 3, 3, 25); break;
                case 8:
                case 9: name_weapon(item, NAME_SLAY_ANIMAL, IF_SLAY_ANIMAL, 2, 2, 30); break;
                default: name_weapon(item, NAME_DRAGON_SLAYING, IF_SLAY_DRAGON, 3, 3, 35); break;
                }
            }
        } else if (percent_chance(c.cursed)) {
            item.to_hit -= as_field(magic_bonus(5, 55, level));
            item.to_dam -= as_field(magic_bonus(5, 55, level));
            curse(item);
        }
    }
    // Seven rolls of 1 to 6 make stacks of 7 to 42, with middling sizes far more common than the
    // extremes.
    int number = 0;
    for (int i = 0; i < 7; ++i) number += rng_uniform(6);
    item.number = static_cast<uint8_t>(number);
    // The counter is a signed word that wraps from 32767 to -32768.
    missile_stack_counter = static_cast<int16_t>(static_cast<uint16_t>(missile_stack_counter) + 1u);
    // A fresh value for each stack keeps separately created ones apart in the pack, even with
    // equal bonuses, while missiles split from one stack can rejoin it.
    item.p1 = missile_stack_counter;
}

// Kinds listed at several depths give the same item whichever row it came from.
void normalise_level(item_record& item) {
    if (item.tval == TV_FOOD) {
        if (item.subval == 90) item.level = 0;
        if (item.subval == 92) item.level = 6;
    } else if (item.tval == TV_SCROLL1) {
        if (item.subval == 67) item.level = 1;
        if (item.subval == 69) item.level = 0;
        if (item.subval == 80 || item.subval == 81) item.level = 5;
    } else if (item.tval == TV_POTION1) {
        // Cure Light Wounds is the one potion listed at several depths
        if (item.subval == 79) item.level = 0;
    }
}

void announce_if_underfoot(int y, int x) {
    // Creature slot 1 stands for the player.
    if (dungeon.map[y][x].creature_slot == 1) print_message("You feel something roll beneath your feet.");
}

} // namespace

void build_item_allocation_table() {
    // Cleared first, because the counting below adds to what is there and the table may be built
    // again.
    for (int16_t& total : kinds_up_to_level) total = 0;
    for (int k = 0; k < DUNGEON_ITEM_KIND_COUNT; ++k) ++kinds_up_to_level[item_kinds[k].level];
    // Turns counts per level into running totals: 5 kinds of level 0 and 3 of level 1 become 5 and
    // 8.
    for (int level = 1; level <= MAX_ITEM_LEVEL; ++level) kinds_up_to_level[level] += kinds_up_to_level[level - 1];

    int16_t placed[MAX_ITEM_LEVEL + 1] = {};
    for (int k = 0; k < DUNGEON_ITEM_KIND_COUNT; ++k) {
        int level = item_kinds[k].level;
        ++placed[level];
        // Each level's block is filled from its end. With totals of 5 and 8 the first kind of
        // level 1 goes to position 7, the next to 6 and the last to 5.
        kinds_by_level[kinds_up_to_level[level] - placed[level]] = static_cast<int16_t>(k);
    }
}

int random_item_kind(int level, bool small_only) {
    // Draws among the level 0 kinds alone, so at least one must exist.
    if (level <= 0) return rng_uniform(kinds_up_to_level[0]) - 1;
    if (level >= MAX_ITEM_LEVEL) {
        level = MAX_ITEM_LEVEL;
    } else if (rng_uniform(12) == 1) {
        // One draw in twelve reaches deeper. A roll of MAX_ITEM_LEVEL adds just one level, while
        // small rolls multiply the level and are caught by the cap.
        level = level * MAX_ITEM_LEVEL / rng_uniform(MAX_ITEM_LEVEL) + 1;
        if (level > MAX_ITEM_LEVEL) level = MAX_ITEM_LEVEL;
    }
    int n = kinds_up_to_level[level];
    int position;
    // For small_only the whole draw is repeated until the kind is not large, so a small kind must
    // be within reach or the loop would not end.
    do {
        if (rng_uniform(2) == 1) {
            position = rng_uniform(n) - 1;
        } else {
            // The best of three leans towards the deeper kinds, then any kind of that level.
            position = rng_uniform(n) - 1;
            // Positions rise with level, so keeping the highest of three favours depth.
            for (int i = 0; i < 2; ++i) {
                int other = rng_uniform(n) - 1;
                if (other > position) position = other;
            }
            int kind_level = item_kinds[kinds_by_level[position]].level;
            if (kind_level == 0) {
                position = rng_uniform(kinds_up_to_level[0]) - 1;
            } else {
                // Redraws evenly within the level that was hit: with totals of 5 and 8, level 1
                // has first 5, and rolls of 1 to 3 give positions 5 to 7.
                int first = kinds_up_to_level[kind_level - 1];
                position = first + rng_uniform(kinds_up_to_level[kind_level] - first) - 1;
            }
        }
    } while (small_only && is_large_kind(item_kinds[kinds_by_level[position]]));
    return position;
}

// The maximum limits the spread of the draw, not the result. At level 20 the spread would be 32; a
// maximum of 30 lowers it to 30, and a deviate of -25 then gives base + 2. The sign is dropped, so
// the result is never below base, and callers subtract it for penalties.
int magic_bonus(int base, int max, int level) {
    int spread = level * 125 / 100 + 7;
    if (spread > max || level > max) spread = max;
    int deviate = rng_normal(0, spread);
    return base + std::abs(deviate) / 10;
}

// Expects a record just filled by copy_item_kind: tval picks the routine, and most of them add to
// the kind's own values. The level is the depth to roll for, not the item's own level.
void enchant_new_item(int level, int index) {
    item_record& item = item_pool.records[index];
    item_chances c = chances_for_level(level);
    switch (item.tval) {
    case TV_SHIELD:
    case TV_HARD_ARMOR:
    case TV_SOFT_ARMOR: enchant_body_armour(item, level, c); break;
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD: enchant_weapon(item, level, c); break;
    case TV_LAUNCHER: enchant_launcher(item, level, c); break;
    case TV_DIGGING: enchant_digger(item, level, c); break;
    case TV_GLOVES: enchant_gloves(item, level, c); break;
    case TV_BOOTS: enchant_boots(item, level, c); break;
    case TV_HELM: enchant_helm(item, level, c); break;
    case TV_CLOAK: enchant_cloak(item, level, c); break;
    case TV_RING: enchant_ring(item, level, c); break;
    case TV_AMULET: enchant_amulet(item, level, c); break;
    case TV_LIGHT: fuel_light(item); break;
    case TV_WAND: charge_device(item, wand_charges, WAND_SUBVAL_COUNT); break;
    case TV_STAFF: charge_staff(item); break;
    case TV_CHEST: trap_chest(item, level); break;
    case TV_SLING_AMMO:
    case TV_BOLT:
    case TV_ARROW:
    case TV_SPIKE: enchant_missiles(item, level, c); break;
    default: normalise_level(item); break;
    }
}

void put_gold(int y, int x) {
    int slot = new_item_slot();
    // Level 0 gives 0 or 1 and level 10 gives 0 to 6. One time in twelve a further 1 to level + 1
    // is added, and the cap of 17 keeps the index within 18 treasure kinds.
    int i = (rng_uniform(dungeon.level + 2) + 2) / 2 - 1;
    if (rng_uniform(12) == 1) i += rng_uniform(dungeon.level + 1);
    if (i > 17) i = 17;
    item_record& gold = item_pool.records[slot];
    copy_item_kind(gold, KIND_FIRST_TREASURE + i);
    // A kind without a price still gives rng_uniform a valid range. A cost of 10 grows by 9 to 88,
    // ending between 19 and 98.
    int base = gold.cost > 0 ? gold.cost : 1;
    int extra = 8 * rng_uniform(base);
    extra += rng_uniform(8);
    gold.cost += extra;
    // The cell stores the index in a byte and its old value is overwritten, so the cell should
    // hold no item beforehand.
    dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
    announce_if_underfoot(y, x);
}

void put_random_item(int y, int x, bool small_only) {
    int slot = new_item_slot();
    // The draw gives a position, which kinds_by_level turns into the kind; copying has to come
    // before enchanting, which works on the copied values.
    int kind = kinds_by_level[random_item_kind(dungeon.level, small_only)];
    copy_item_kind(item_pool.records[slot], kind);
    enchant_new_item(dungeon.level, slot);
    dungeon.map[y][x].item_slot = static_cast<uint8_t>(slot);
    announce_if_underfoot(y, x);
}

bool is_room_floor(uint8_t floor_type) { return floor_type == FLOOR_DARK_ROOM || floor_type == FLOOR_LIT_ROOM; }
bool is_corridor_or_blocked(uint8_t floor_type) {
    return floor_type == FLOOR_CORRIDOR || floor_type == FLOOR_BLOCKED;
}
// Relies on the floor types being numbered so that all those able to hold an item come first.
bool is_item_floor(uint8_t floor_type) { return floor_type <= MAX_ITEM_FLOOR; }

void scatter_things(int n, floor_test test, int what) {
    // A level too full to take another thing gives up rather than search for ever.
    constexpr int MAX_TRIES = 20000;
    for (int i = 0; i < n; ++i) {
        int y = 0, x = 0;
        bool found = false;
        for (int tries = 0; tries < MAX_TRIES && !found; ++tries) {
            y = rng_uniform(dungeon.level_height) - 1;
            x = rng_uniform(dungeon.level_width) - 1;
            const map_cell& cell = dungeon.map[y][x];
            // The cell must pass the caller's test, hold no item and not be the player's own. Gold
            // and items fill item_slot, so a later round will not choose their cell again.
            found = test(cell.floor_type) && cell.item_slot == 0 && !(y == dungeon.player_row && x == dungeon.player_col);
        }
        // Ends the whole call, not just this round; what has been placed so far stays.
        if (!found) return;
        switch (what) {
        // Gives trap numbers 0 to 17.
        case SCATTER_TRAP: put_trap(y, x, rng_uniform(18) - 1); break;
        case SCATTER_RUBBLE:
        case SCATTER_RUBBLE + 1: put_rubble(y, x); break;
        case SCATTER_GOLD: put_gold(y, x); break;
        case SCATTER_ITEM: put_random_item(y, x, false); break;
        default: break;
        }
    }
}

void scatter_items_near(int y, int x, int n) {
    for (int i = 0; i < n; ++i) {
        // Up to eleven looks are made for each request. A placement sets the counter so that one
        // look remains, and if that one also places something it is set again, so the chain runs
        // until a look fails and more than n things can appear.
        for (int attempt = 0; attempt <= 10; ++attempt) {
            // Reaches 2 rows up or down and, on the next line, 3 columns to either side.
            int ty = y + rng_uniform(5) - 3;
            int tx = x + rng_uniform(7) - 4;
            // Has to come before the map is read, since a place near the edge can give coordinates
            // outside it.
            if (!inside_interior(ty, tx)) continue;
            const map_cell& cell = dungeon.map[ty][tx];
            if (cell.floor_type > MAX_ITEM_FLOOR || cell.item_slot != 0) continue;
            // Rolls of 1 to 74 make an item, 75 to 100 gold.
            if (rng_uniform(100) < 75)
                put_random_item(ty, tx, false);
            else
                put_gold(ty, tx);
            // Every placement is followed by one more look around, which may add
            // another thing for the same request.
            attempt = 9;
        }
    }
}

// Has to run before the first random item is drawn, as the kind tables are all zero until then.
// The first missile stack afterwards is numbered 1.
void reset_item_creation_state() {
    missile_stack_counter = 0;
    build_item_allocation_table();
}
