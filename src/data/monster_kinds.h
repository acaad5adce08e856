#pragma once
// The monster kinds every monster is made from, and the dictionary of blows they strike with.
#include <cstdint>

struct monster_dice {
    uint8_t count;
    uint8_t sides;
};

struct monster_kind {
    const char* name;       // "The %s" in messages
    uint8_t level;          // native dungeon level
    uint16_t exp_value;     // the player gains exp_value * level / player level
    uint8_t sleep_value;    // initial sleepiness; 0 = placed awake
    uint8_t notice_range;   // squares within which an unseen monster still acts
    uint8_t armour_class;
    uint8_t speed;          // 11 normal, each point above 10 one more move a game turn
    char symbol;
    monster_dice hit_dice;
    uint32_t move_flags;    // MOVE_ bits: movement, treasure and the win mark
    uint32_t spell_flags;   // low four bits the frequency (1 in N, 0 never), then SPELL_ bits
    uint16_t defense_flags; // DEFENSE_ bits: class, weaknesses, special properties
    uint8_t blows[4];       // rows of monster_blows; the list ends at the first 0
};

// One blow: what it does (BLOW_ effect), how it strikes (METHOD_), and its damage dice.
struct monster_blow {
    uint8_t effect;
    uint8_t method;
    uint8_t dice;
    uint8_t sides;
};

inline constexpr int MONSTER_KIND_COUNT = 279;
inline constexpr int MONSTER_BLOW_COUNT = 215; // row 0 is no blow
inline constexpr int TOWN_MONSTER_KIND_COUNT = 8;       // rows 0..7, level 0
inline constexpr int LEVELLED_MONSTER_KIND_COUNT = 277; // rows chosen by level; the last two are not
inline constexpr int MAX_MONSTER_LEVEL = 40;            // the deepest level of a levelled kind

// Fixed rows: the final monsters of the deep levels.
enum : uint16_t { MONSTER_EVIL_IGGY = 277, MONSTER_BALROG = 278 };

extern const monster_kind monster_kinds[MONSTER_KIND_COUNT];
extern const monster_blow monster_blows[MONSTER_BLOW_COUNT];

// move_flags
enum : uint32_t {
    MOVE_NEVER_MOVES = 0x00000001,     // attacks only when the player is next to it
    MOVE_NORMALLY = 0x00000002,        // steps towards the player
    MOVE_MAGIC_ONLY = 0x00000004,      // neither moves nor strikes, only casts
    MOVE_RANDOM_20 = 0x00000008,       // moves at random on a 1..100 roll below 20
    MOVE_RANDOM_40 = 0x00000010,
    MOVE_RANDOM_75 = 0x00000020,
    MOVE_MOLD = 0x00000080,            // marks the two moulds that are set apart; nothing reads it
    MOVE_INVISIBLE = 0x00010000,
    MOVE_OPENS_DOORS = 0x00020000,     // opens, unlocks and forces doors
    MOVE_PASSES_WALLS = 0x00040000,
    MOVE_KILLS_WEAKER = 0x00080000,    // tramples monsters worth no more experience
    MOVE_PICKS_UP = 0x00100000,
    MOVE_MULTIPLIES = 0x00200000,      // breeds
    MOVE_SMALL_OBJECTS = 0x00800000,   // its objects are small ones
    MOVE_CARRIES_OBJECTS = 0x01000000,
    MOVE_CARRIES_GOLD = 0x02000000,
    MOVE_DROP_60 = 0x04000000,         // the drop bits add up
    MOVE_DROP_90 = 0x08000000,
    MOVE_DROP_1D2 = 0x10000000,
    MOVE_DROP_2D2 = 0x20000000,
    MOVE_DROP_4D2 = 0x40000000,
    MOVE_WINS_GAME = 0x80000000,       // never removed by compaction
    MOVE_RANDOM_BITS = MOVE_RANDOM_20 | MOVE_RANDOM_40 | MOVE_RANDOM_75,
    MOVE_DROP_BITS = MOVE_DROP_60 | MOVE_DROP_90 | MOVE_DROP_1D2 | MOVE_DROP_2D2 | MOVE_DROP_4D2,
};

// spell_flags: the frequency, then the spells (bits 4..16) and the breaths (bits 19..23).
enum : uint32_t {
    SPELL_FREQUENCY_MASK = 0x0000000F,
    SPELL_TELEPORT_SHORT = 0x00000010,  // blinks up to 5 squares
    SPELL_TELEPORT_LONG = 0x00000020,   // up to 20 squares
    SPELL_TELEPORT_TO = 0x00000040,     // brings the player next to it
    SPELL_CAUSE_LIGHT_WOUNDS = 0x00000080,
    SPELL_CAUSE_SERIOUS_WOUNDS = 0x00000100,
    SPELL_PARALYSE = 0x00000200,
    SPELL_BLIND = 0x00000400,
    SPELL_CONFUSE = 0x00000800,
    SPELL_TERRIFY = 0x00001000,
    SPELL_SUMMON_MONSTER = 0x00002000,
    SPELL_SUMMON_UNDEAD = 0x00004000,
    SPELL_SLOW = 0x00008000,
    SPELL_DRAIN_MANA = 0x00010000,
    SPELL_BREATHE_LIGHTNING = 0x00080000,
    SPELL_BREATHE_GAS = 0x00100000,
    SPELL_BREATHE_ACID = 0x00200000,
    SPELL_BREATHE_FROST = 0x00400000,
    SPELL_BREATHE_FIRE = 0x00800000,
    SPELL_CASTS = 0x0001FFF0,          // bits 4..16
    SPELL_BREATHS = 0x00F80000,        // bits 19..23
};
// The spell word of a kind that never casts, and the frequency of one that does: it casts on
// a 1 in n draw (n 1..15), and its spells are added to this. A frequency out of range makes the
// row fail to compile.
inline constexpr uint32_t NO_SPELLS = 0;
void spell_frequency_must_be_1_to_15(); // never defined: only named where a row is wrong
consteval uint32_t casts_1_in(int n) {
    if (n < 1 || n > 15) spell_frequency_must_be_1_to_15();
    return static_cast<uint32_t>(n);
}

// defense_flags
enum : uint16_t {
    DEFENSE_DRAGON = 0x0001,
    DEFENSE_ANIMAL = 0x0002,
    DEFENSE_EVIL = 0x0004,
    DEFENSE_UNDEAD = 0x0008,
    DEFENSE_HURT_BY_FROST = 0x0010,
    DEFENSE_HURT_BY_FIRE = 0x0020,
    DEFENSE_HURT_BY_POISON = 0x0040,
    DEFENSE_HURT_BY_ACID = 0x0080,
    DEFENSE_HURT_BY_LIGHT = 0x0100,    // lightning uses it too
    DEFENSE_HURT_BY_ROCK_REMOVER = 0x0200,
    DEFENSE_NO_SLEEP = 0x1000,         // cannot be charmed or slept
    DEFENSE_WARM_BLOODED = 0x2000,     // seen by infravision
    DEFENSE_MAX_HIT_POINTS = 0x4000,   // hit points are count * sides, not a roll
};

// Blow effects: what a blow does.
enum : uint8_t {
    BLOW_UNDEFINED = 0, // never hits
    BLOW_ATTACK = 1,    // plain damage, less for armour
    BLOW_WEAKEN = 2,
    BLOW_CONFUSE = 3,
    BLOW_TERRIFY = 4,
    BLOW_FIRE = 5,
    BLOW_ACID = 6,
    BLOW_FROST = 7,
    BLOW_LIGHTNING = 8,
    BLOW_CORRODE = 9,
    BLOW_BLIND = 10,
    BLOW_PARALYSE = 11,
    BLOW_STEAL_MONEY = 12,
    BLOW_STEAL_THINGS = 13,
    BLOW_POISON = 14,
    BLOW_LOSE_DEXTERITY = 15,
    BLOW_LOSE_CONSTITUTION = 16,
    BLOW_LOSE_INTELLIGENCE = 17,
    BLOW_LOSE_WISDOM = 18,
    BLOW_LOSE_EXPERIENCE = 19, // the dice are experience, not hit points
    BLOW_CALL_FOR_HELP = 20,   // always hits
    BLOW_DISENCHANT = 21,
    BLOW_EAT_FOOD = 22,
    BLOW_ABSORB_LIGHT = 23,
    BLOW_ABSORB_CHARGES = 24,
    BLOW_EFFECT_COUNT = 25,
};

// Blow methods: how a blow strikes, which picks its message. Kick and embrace have a message
// slot but no kind uses them.
enum : uint8_t {
    METHOD_UNDEFINED = 0,
    METHOD_HIT = 1,
    METHOD_BITE = 2,
    METHOD_CLAW = 3,
    METHOD_STING = 4,
    METHOD_TOUCH = 5,
    METHOD_KICK = 6,
    METHOD_GAZE = 7,
    METHOD_BREATHE = 8,
    METHOD_SPIT = 9,
    METHOD_WAIL = 10,
    METHOD_EMBRACE = 11,
    METHOD_CRAWL = 12,
    METHOD_SPORES = 13,
    METHOD_BEG = 14,
    METHOD_SLIME = 15,
    METHOD_CRUSH = 16,
    METHOD_TRAMPLE = 17,
    METHOD_DROOL = 18,
    METHOD_INSULT = 19,
    BLOW_METHOD_COUNT = 20,
};
