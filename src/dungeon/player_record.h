#pragma once
// The player character: one global record that every subsystem reads and writes
// directly, kept with the level's records as plain state; the rules that change it are the
// player's (player/). The field order below is the save file's order, and the widths are the
// widths the file stores, so neither may change.
#include <cstdint>

// The six stats, always in this order.
enum : int { STAT_STR = 0, STAT_INT = 1, STAT_WIS = 2, STAT_DEX = 3, STAT_CON = 4, STAT_CHR = 5 };
inline constexpr int STAT_COUNT = 6;
// The stat labels, as the status area and the character screen show them.
inline constexpr const char* stat_labels[STAT_COUNT] = {"STR : ", "INT : ", "WIS : ", "DEX : ", "CON : ", "CHR : "};

// A stat is one byte 3..118: 3..18 stand for themselves, 19..117 for 18/01..18/99 and
// 118 for 18/100.
inline constexpr uint8_t STAT_MINIMUM = 3;
inline constexpr uint8_t STAT_EIGHTEEN = 18;
inline constexpr uint8_t STAT_MAXIMUM = 118;

// The byte for "whole/percentile" as a player writes it: encode_stat(18, 50) is 68,
// encode_stat(12, 0) is 12.
constexpr uint8_t encode_stat(int whole, int percentile = 0) {
    return static_cast<uint8_t>(whole < 18 ? whole : 18 + percentile);
}
// The part after the slash (0 for values up to 18, 100 for 18/100).
constexpr int stat_percentile(uint8_t value) { return value > 18 ? value - 18 : 0; }

inline constexpr int MAX_PLAYER_LEVEL = 40;
inline constexpr int CHARACTER_NAME_SIZE = 27; // 26 characters and the NUL
inline constexpr int BACKGROUND_LINE_COUNT = 4;
inline constexpr int BACKGROUND_LINE_SIZE = 60; // 59 characters and the NUL
inline constexpr int SPELL_ORDER_SIZE = 32;
inline constexpr uint8_t NO_SPELL = 99; // an empty slot of spell_learn_order

struct player_record {
    char character_name[CHARACTER_NAME_SIZE];
    uint8_t is_male;
    int32_t gold;
    int32_t max_experience;
    int32_t experience;
    uint16_t experience_fraction; // 1/65536 points; a carry adds 1 to experience
    uint16_t age_years;
    uint16_t height_inches;
    uint16_t weight_pounds;
    uint16_t level; // 1..40
    uint16_t deepest_level;
    int16_t search_skill;
    int16_t search_frequency; // lower is better
    int16_t melee_skill;
    int16_t missile_skill;
    int16_t max_mana;
    int16_t max_hit_points;
    int16_t to_hit_bonus;    // stats and all worn equipment
    int16_t to_damage_bonus; // stats and equipment, bows excluded
    int16_t base_armour;     // worn base armour plus temporary bonuses
    int16_t armour_bonus;    // magical armour bonus plus the DEX adjustment
    int16_t shown_to_hit;    // the same as the player knows them
    int16_t shown_to_damage;
    int16_t shown_total_armour;
    int16_t shown_armour_bonus;
    int16_t disarm_skill;
    int16_t saving_throw;
    int16_t social_class; // 1..100
    int16_t stealth_skill;
    uint8_t class_index; // row of class_table
    uint8_t race_index;  // row of race_table
    uint8_t hit_die;     // race plus class
    uint8_t experience_factor; // percent of experience_table, race plus class
    int16_t current_mana;
    uint16_t mana_fraction;
    int16_t current_hit_points; // below 0 is death
    uint16_t hit_point_fraction;
    char background_lines[BACKGROUND_LINE_COUNT][BACKGROUND_LINE_SIZE];
    uint8_t max_stats[STAT_COUNT];     // permanent, highest values
    uint8_t current_stats[STAT_COUNT]; // lowered by draining, never above max_stats
    int16_t stat_modifiers[STAT_COUNT]; // equipment modifiers in steps
    uint8_t effective_stats[STAT_COUNT]; // what the rules use
    uint32_t status_flags;
    int16_t rest_turns; // negative: rest until hit points and mana are full
    int16_t blind_turns;
    int16_t paralysis_turns;
    int16_t confusion_turns;
    int16_t satiation; // >10000 full, >15000 overfed, <2000 hungry, <1000 weak
    int16_t digestion_rate;
    int16_t reserved_word;
    int16_t speed_class; // 0 normal, positive slower, negative faster
    int16_t haste_turns;
    int16_t slow_turns;
    int16_t fear_turns;
    int16_t poison_turns;
    int16_t hallucination_turns;
    int16_t evil_protection_turns;
    int16_t invulnerability_turns;
    int16_t heroism_turns;
    int16_t berserk_turns;
    int16_t blessing_turns;
    int16_t heat_resistance_turns;
    int16_t cold_resistance_turns;
    int16_t see_invisible_turns;
    int16_t recall_turns;
    int16_t infravision_range; // tens of feet
    int16_t infravision_turns;
    // Intrinsics: from equipment (recalculate_bonuses) and a few timed effects.
    uint8_t has_see_invisible;
    uint8_t has_random_teleport;
    uint8_t has_free_action;
    uint8_t has_slow_digestion;
    uint8_t aggravates_monsters;
    uint8_t resists_fire;
    uint8_t resists_cold;
    uint8_t resists_acid;
    uint8_t has_regeneration;
    uint8_t resists_lightning;
    uint8_t has_feather_fall;
    uint8_t sustained_stats[STAT_COUNT];
    uint8_t confusing_touch;
    uint8_t learnable_spells; // shown as "Study"
    // Saved apart from the block above.
    uint16_t level_hit_points[MAX_PLAYER_LEVEL]; // cumulative, rolled once at creation
    uint8_t spell_learn_order[SPELL_ORDER_SIZE]; // NO_SPELL marks an empty slot
    // Spell sets of the character: bit n is spell n (0..30) of the class's spell table.
    uint32_t spells_learned;
    uint32_t spells_tried; // cast successfully at least once
    uint32_t spells_forgotten;
};

extern player_record player;

// status_flags: state bits kept in step with the timed fields by the turn loop, and
// redraw requests the turn loop serves and clears.
enum : uint32_t {
    STATUS_HUNGRY = 0x1,
    STATUS_WEAK = 0x2,
    STATUS_BLIND = 0x4,
    STATUS_CONFUSED = 0x8,
    STATUS_AFRAID = 0x10,
    STATUS_POISONED = 0x20,
    STATUS_HASTED = 0x40,
    STATUS_SLOWED = 0x80,
    STATUS_SEARCHING = 0x100, // speed_class and digestion_rate are each 1 higher meanwhile
    STATUS_RESTING = 0x200,
    STATUS_REDRAW_STUDY = 0x400,
    STATUS_INVULNERABLE = 0x1000,
    STATUS_HERO = 0x2000,
    STATUS_SUPER_HERO = 0x4000,
    STATUS_BLESSED = 0x8000,
    STATUS_SEE_INVISIBLE = 0x10000,
    STATUS_INFRAVISION = 0x20000,
    STATUS_REDRAW_SPEED = 0x40000,
    STATUS_RECHECK_WEIGHT = 0x80000, // strength or load changed
    STATUS_SHOWING_PARALYSIS = 0x100000,
    STATUS_SHOWING_REPEAT = 0x200000,
    STATUS_REDRAW_ARMOUR = 0x400000,
    STATUS_REDRAW_STR = 0x1000000, // stat n is STATUS_REDRAW_STR << n
    STATUS_REDRAW_HIT_POINTS = 0x40000000,
    STATUS_REDRAW_MANA = 0x80000000,
};
inline constexpr uint32_t STATUS_REDRAW_STATS = 0x3F000000;
constexpr uint32_t status_redraw_stat(int stat) { return STATUS_REDRAW_STR << stat; }

// Raises a timed counter of the record (a condition's turns, and the like) by the turns,
// stopping at 32767: more of a long effect never wraps it round into its end. A negative
// number of turns lowers it, no further than -32768.
inline void add_turns(int16_t& counter, int turns) {
    const int raised = counter + turns;
    counter = static_cast<int16_t>(raised > INT16_MAX ? INT16_MAX : raised < INT16_MIN ? INT16_MIN : raised);
}

// The player cannot see while the blindness counter runs.
inline bool player_blind() { return player.blind_turns > 0; }

// The title shown for the character's level: "Babe in arms" at 0, the class title for
// 1..40, "**KING**" or "**QUEEN**" above.
const char* level_title();
// Experience needed to advance from `from_level` (1..39) with the character's factor;
// 0 at 40 and above, where there is no next level.
int32_t experience_to_advance(int from_level);

const char* race_name();
const char* class_name();
