#pragma once
// Stat arithmetic on the 3..118 scale, what each stat is worth to the rules, and the
// bonuses the character gets from worn equipment.
#include <cstdint>

#include "dungeon/item_record.h"

// Six characters, NUL-terminated: "%6d" up to 18, "18/100" for 118, " 18/xx" between.
void format_stat(uint8_t value, char out[7]);

// Adjustments of a stat value (an effective stat, 3..118), by band.
int to_hit_adjustment(uint8_t dex, uint8_t str); // the DEX part plus the STR part
int damage_adjustment(uint8_t str);
int armour_adjustment(uint8_t dex);
int disarm_adjustment(uint8_t dex);
int hit_point_adjustment(uint8_t con);
int stat_bonus_scale(uint8_t value);       // 0..7: spells, mana, devices, saving throws
int charisma_price_factor(uint8_t chr);    // percent applied to shop prices

// The saving-throw skill: the character's own, wisdom's bonus and a third of the class's gain
// for every level. A saving throw succeeds on a 1..100 draw at most this.
int saving_throw_skill();
// The magic-device skill: the character's saving throw, a third of the class's device gain
// for every level and intelligence's bonus.
int magic_device_skill();

// The stat in use: the current value moved by `steps` equipment steps.
uint8_t apply_stat_modifier(int stat, int steps);
// Sets effective_stats[stat] and refreshes what depends on that stat.
void update_effective_stat(int stat);

// Potions, traps and monster touches change stats through these; each redraws the stat.
// Whether a sustained stat may be lowered at all is the caller's decision.
bool gain_stat(int stat);    // false at 18/100
bool lose_stat(int stat);    // false at 3; max_stats is kept so the loss can be restored
bool restore_stat(int stat); // false when nothing was drained

// The character earns experience points (lock picking, disarming, learning a kind); the
// caller redraws the experience field.
void gain_experience(int32_t points);

// An item put on (factor +1) or taken off (-1): stat, search, stealth, speed and
// infravision bonuses, and the blindness and fear it brings when put on.
void apply_item_bonuses(const item_record& item, int factor);
// Recomputes to-hit, damage, armour and the intrinsics from the stats and the ten worn
// slots; run after any change of equipment, of STR or DEX, or of a timed armour effect.
void recalculate_bonuses();
// The player's speed class changes by `amount` (negative is faster).
void adjust_player_speed(int amount);
// The heavy-weapon state and the overload slowness of the pack brought up to date, with
// messages.
void check_pack_weight();
