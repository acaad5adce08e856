#pragma once
// The 420 kinds every item, door, staircase, trap and shop entrance is made from.
#include <cstdint>

struct item_kind {
    const char* name; // "&" article marker, "~" plural marker
    uint32_t flags;
    uint8_t tval;
    char tchar;
    int16_t p1;
    int32_t cost;
    uint8_t subval;
    uint8_t number;
    uint16_t weight;
    int16_t to_hit, to_dam, ac, to_ac;
    uint8_t damage[2]; // dice, sides
    uint8_t level;
};

// Stacking classes, by sub-kind. Below 64 an item never shares a pack slot; from 64 on, items of
// one kind do, and from 192 on only those with the same p1 as well (the turns of a torch, the
// batch of a stack of missiles). Above 192 a stack is ammunition or spikes, which are taken,
// sold and valued as a whole; the Wooden Torch, at 192 itself, stacks by p1 and still goes
// one at a time.
constexpr bool subval_stacks(uint8_t subval) { return subval >= 64; }
constexpr bool subval_stacks_by_kind(uint8_t subval) { return subval >= 64 && subval < 192; }
constexpr bool subval_stacks_by_p1(uint8_t subval) { return subval >= 192; }
constexpr bool subval_stack_moves_whole(uint8_t subval) { return subval > 192; }
constexpr bool subval_stack_moves_singly(uint8_t subval) { return subval >= 64 && subval <= 192; }

// Category codes.
enum : uint8_t {
    TV_NOTHING = 0, TV_JUNK = 1, TV_CHEST = 2,
    TV_SLING_AMMO = 10, TV_BOLT = 11, TV_ARROW = 12, TV_SPIKE = 13, TV_LIGHT = 15,
    TV_LAUNCHER = 20, TV_HAFTED = 21, TV_POLEARM = 22, TV_SWORD = 23, TV_DIGGING = 25,
    TV_BOOTS = 30, TV_GLOVES = 31, TV_CLOAK = 32, TV_HELM = 33, TV_SHIELD = 34,
    TV_HARD_ARMOR = 35, TV_SOFT_ARMOR = 36, TV_AMULET = 40, TV_RING = 45,
    TV_STAFF = 55, TV_WAND = 65, TV_SCROLL1 = 70, TV_SCROLL2 = 71,
    TV_POTION1 = 75, TV_POTION2 = 76, TV_FLASK = 77, TV_FOOD = 80,
    TV_MAGIC_BOOK = 90, TV_PRAYER_BOOK = 91, TV_GOLD = 100,
    TV_INVIS_TRAP = 101, TV_VIS_TRAP = 102, TV_RUBBLE = 103, TV_OPEN_DOOR = 104,
    TV_CLOSED_DOOR = 105, TV_UP_STAIR = 107, TV_DOWN_STAIR = 108, TV_SECRET_DOOR = 109,
    TV_STORE_DOOR = 110,
};

// Whether the code is one of the categories above.
constexpr bool is_known_tval(int tval) {
    switch (tval) {
    case TV_NOTHING: case TV_JUNK: case TV_CHEST: case TV_SLING_AMMO: case TV_BOLT: case TV_ARROW:
    case TV_SPIKE: case TV_LIGHT: case TV_LAUNCHER: case TV_HAFTED: case TV_POLEARM: case TV_SWORD:
    case TV_DIGGING: case TV_BOOTS: case TV_GLOVES: case TV_CLOAK: case TV_HELM: case TV_SHIELD:
    case TV_HARD_ARMOR: case TV_SOFT_ARMOR: case TV_AMULET: case TV_RING: case TV_STAFF: case TV_WAND:
    case TV_SCROLL1: case TV_SCROLL2: case TV_POTION1: case TV_POTION2: case TV_FLASK: case TV_FOOD:
    case TV_MAGIC_BOOK: case TV_PRAYER_BOOK: case TV_GOLD: case TV_INVIS_TRAP: case TV_VIS_TRAP:
    case TV_RUBBLE: case TV_OPEN_DOOR: case TV_CLOSED_DOOR: case TV_UP_STAIR: case TV_DOWN_STAIR:
    case TV_SECRET_DOOR: case TV_STORE_DOOR:
        return true;
    default:
        return false;
    }
}

// Flag bits of wearable items: weapons, armour, jewellery, lights and diggers. For food,
// potions, scrolls, wands, staffs and books the word holds effect or spell numbers instead,
// and for chests the lock, the traps and what the chest holds.
enum : uint32_t {
    IF_STR = 0x00000001, IF_INT = 0x00000002, IF_WIS = 0x00000004, IF_DEX = 0x00000008,
    IF_CON = 0x00000010, IF_CHR = 0x00000020, IF_SEARCH = 0x00000040, IF_SLOW_DIGEST = 0x00000080,
    IF_STEALTH = 0x00000100, IF_AGGRAVATE = 0x00000200, IF_TELEPORT = 0x00000400,
    IF_REGENERATE = 0x00000800, IF_SPEED = 0x00001000, IF_SLAY_DRAGON = 0x00002000,
    IF_SLAY_ANIMAL = 0x00004000, IF_SLAY_EVIL = 0x00008000, IF_SLAY_UNDEAD = 0x00010000,
    IF_FROST_BRAND = 0x00020000, IF_FIRE_BRAND = 0x00040000, IF_RES_FIRE = 0x00080000,
    IF_RES_ACID = 0x00100000, IF_RES_COLD = 0x00200000, IF_SUSTAIN = 0x00400000,
    IF_FREE_ACTION = 0x00800000, IF_SEE_INVISIBLE = 0x01000000, IF_RES_LIGHTNING = 0x02000000,
    IF_FEATHER_FALL = 0x04000000, IF_BLINDNESS = 0x08000000, IF_FEAR = 0x10000000,
    IF_TUNNEL = 0x20000000, IF_INFRAVISION = 0x40000000, IF_CURSED = 0x80000000,
};

// Chest flag bits: the lock and the traps; bits 23..30 say what the chest holds, with the
// meanings of a monster's treasure bits.
enum : uint32_t {
    CHEST_LOCKED = 0x001, CHEST_LOSE_STR = 0x010, CHEST_POISON = 0x020, CHEST_PARALYSE = 0x040,
    CHEST_EXPLODE = 0x080, CHEST_SUMMON = 0x100, CHEST_TRAPS = 0x1f0,
};

// The treasure bits of a monster kind's movement flags (data/monster_kinds.h); a chest carries
// the same bits for what it holds.
inline constexpr uint32_t TREASURE_SMALL_OBJECTS = 0x00800000;
inline constexpr uint32_t TREASURE_OBJECTS = 0x01000000;
inline constexpr uint32_t TREASURE_GOLD = 0x02000000;
inline constexpr uint32_t TREASURE_DROP_60 = 0x04000000; // one drop on a 1..100 roll below 60
inline constexpr uint32_t TREASURE_DROP_90 = 0x08000000; // one drop on a roll below 90
inline constexpr uint32_t TREASURE_DROP_1D2 = 0x10000000;
inline constexpr uint32_t TREASURE_DROP_2D2 = 0x20000000;
inline constexpr uint32_t TREASURE_DROP_4D2 = 0x40000000;
inline constexpr uint32_t MONSTER_WINS_GAME = 0x80000000;

// Fixed rows of item_kinds that code names.
enum : uint16_t {
    KIND_OPEN_DOOR = 367, KIND_CLOSED_DOOR = 368, KIND_SECRET_DOOR = 369,
    KIND_UP_STAIR = 370, KIND_DOWN_STAIR = 371, KIND_FIRST_STORE_DOOR = 372,
    KIND_FIRST_TRAP = 378, KIND_RUBBLE = 396, KIND_FINE_GRADE_MUSH = 397, KIND_RUNE_OF_PROTECTION = 398,
    KIND_FIRST_TREASURE = 399, KIND_NOTHING = 417, KIND_RUINED_CHEST = 418,
    KIND_WIZARD_ITEM = 419, // a row with no name of its own, for the items the wizard makes
};

// A shop entrance's sub-kind is this plus the shop's number.
inline constexpr uint8_t STORE_ENTRANCE_FIRST_SUBVAL = 101;
// The lock value of a door: 0 an ordinary door, above 0 locked (the lock's difficulty),
// below 0 stuck. An open door whose lock value is not 0 is broken and cannot be closed;
// forcing a door open breaks it with this value.
inline constexpr int16_t BROKEN_DOOR_LOCK = -1;

// Rows of item_kinds that code and tests name. A kind found at several depths is named by
// the row given here; the shops' rows are the ones the starting kit and the shops hand out.
enum : uint16_t {
    KIND_MUSHROOM_OF_CURE_POISON = 5,
    KIND_RATION = 21,
    KIND_MAIN_GAUCHE = 28,
    KIND_STILETTO = 30,
    KIND_LONGSWORD = 45,
    KIND_MORNINGSTAR = 57,
    KIND_MACE = 58,
    KIND_ARROW = 80,
    KIND_IRON_SPIKE = 84,
    KIND_BRASS_LANTERN = 85,
    KIND_DWARVEN_PICK = 88,
    KIND_SOFT_LEATHER = 103,
    KIND_CLOAK = 123,
    KIND_GLOVES = 124,
    KIND_RING_OF_STRENGTH = 132,
    KIND_RING_OF_DEXTERITY = 133,
    KIND_RING_OF_CONSTITUTION = 134,
    KIND_AMULET_OF_CHARISMA = 164,
    KIND_SCROLL_OF_LIGHT = 181,
    KIND_CURE_LIGHT_WOUNDS = 237,
    KIND_LOSE_EXPERIENCE = 254,
    KIND_FLASK_OF_OIL = 268,
    KIND_WAND_OF_MAGIC_MISSILE = 282,
    KIND_STAFF_OF_LIGHT = 293,
    KIND_BEGINNERS_MAGICK = 318,
    KIND_BEGINNERS_HANDBOOK = 322,
    KIND_SMALL_WOODEN_CHEST = 326,
    KIND_SHOP_RATION = 344,
    KIND_SHOP_PICK = 349,
    KIND_SHOP_CURE_LIGHT_WOUNDS = 360,
    KIND_SHOP_LANTERN = 364,
    KIND_SHOP_TORCH = 365,
    KIND_SHOP_FLASK_OF_OIL = 366,
};

inline constexpr int ITEM_KIND_COUNT = 420;
inline constexpr int DUNGEON_ITEM_KIND_COUNT = 344;


// Not const: the configuration file sets the secret door's display character to the
// wall glyph, so that secret doors look like the walls around them.
extern item_kind item_kinds[ITEM_KIND_COUNT];
