/*
 * Decides from an item's category, and for some categories its resistance flags, whether an
 * element harms it; the size test works on a kind and its weight instead. The tests only read
 * their argument, and the element tests share one signature so that a damage routine can be handed
 * whichever applies.
 */
#include "items/item_tests.h"

namespace {

bool resists(const item_record& item, uint32_t resistance) { return (item.flags & resistance) != 0; }

// Bows, hafted weapons, pole arms and the leather-and-cloth wearables: what burns or rots.
bool is_wood_or_leather(uint8_t tval) {
    switch (tval) {
    case TV_LAUNCHER: case TV_HAFTED: case TV_POLEARM:
    case TV_BOOTS: case TV_GLOVES: case TV_CLOAK: case TV_SOFT_ARMOR:
        return true;
    default:
        return false;
    }
}

// Also takes in staffs and both open and closed doors, so the two floor tests below cover doors.
bool is_paper_or_food(uint8_t tval) {
    return tval == TV_STAFF || tval == TV_SCROLL1 || tval == TV_SCROLL2 || tval == TV_FOOD
        || tval == TV_OPEN_DOOR || tval == TV_CLOSED_DOOR;
}

} // namespace

bool corroded_by_gas(const item_record& item) {
    switch (item.tval) {
    case TV_SWORD: case TV_HELM: case TV_SHIELD: case TV_HARD_ARMOR: case TV_WAND:
        return true;
    default:
        return false;
    }
}

bool burnt_by_fire(const item_record& item) {
    if (item.tval == TV_ARROW || is_wood_or_leather(item.tval)) return !resists(item, IF_RES_FIRE);
    // Staffs and scrolls burn even when they carry IF_RES_FIRE; the flag counts only for the
    // categories above.
    return item.tval == TV_STAFF || item.tval == TV_SCROLL1 || item.tval == TV_SCROLL2;
}

bool shattered_by_cold(const item_record& item) {
    return item.tval == TV_POTION1 || item.tval == TV_POTION2 || item.tval == TV_FLASK;
}

bool damaged_by_acid(const item_record& item) {
    // Junk and chests are harmed whatever their flags.
    if (item.tval == TV_JUNK || item.tval == TV_CHEST) return true;
    if (item.tval == TV_BOLT || item.tval == TV_ARROW || is_wood_or_leather(item.tval))
        return !resists(item, IF_RES_ACID);
    return false;
}

bool destroyed_by_lightning(const item_record& item) {
    return item.tval == TV_SPIKE || item.tval == TV_RING || item.tval == TV_WAND;
}

// For a caller that must pass a test but should harm nothing.
bool never_destroyed(const item_record&) { return false; }

bool destroyed_by_acid_on_floor(const item_record& item) {
    uint8_t t = item.tval;
    // These ranges depend on the numeric order of the TV_ values: renumbering a category can move
    // it in or out.
    if (t == TV_ARROW || (t >= TV_LAUNCHER && t <= TV_POLEARM) || (t >= TV_BOOTS && t <= TV_SOFT_ARMOR))
        return !resists(item, IF_RES_ACID);
    return is_paper_or_food(t);
}

bool destroyed_by_fire_on_floor(const item_record& item) {
    uint8_t t = item.tval;
    if (t == TV_ARROW || (t >= TV_LAUNCHER && t <= TV_POLEARM) || is_wood_or_leather(t))
        return !resists(item, IF_RES_FIRE);
    return is_paper_or_food(t) || t == TV_POTION1 || t == TV_POTION2 || t == TV_FLASK;
}

bool is_large_kind(const item_kind& kind) {
    switch (kind.tval) {
    case TV_CHEST: case TV_LAUNCHER: case TV_POLEARM: case TV_HARD_ARMOR: case TV_SOFT_ARMOR:
    case TV_STAFF:
        return true;
    case TV_HAFTED: case TV_SWORD: case TV_DIGGING:
        // Strictly more than 150, in tenths of a pound: 15.0 lb is not large, 15.1 lb is.
        return kind.weight > 150;
    default:
        return false;
    }
}
