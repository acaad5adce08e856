#pragma once
// The player's timed conditions: heroism, blindness, poison, haste, the blessing, word of
// recall and the rest. Each is one row of one table: its counter, the status bit that says it
// is in force, the bonuses it gives while in force, and what its first turn, every turn and
// its last turn do, with their messages and redraws. The bonuses have the table as their one
// owner: the condition adds them when it starts and takes them away when it ends, and a
// recalculation of the bonuses asks the table which are in force.
#include <cstdint>

#include "dungeon/player_record.h"

// In the order the turn loop counts them down.
enum timed_condition : int {
    TIMED_HEROISM,
    TIMED_SUPER_HEROISM,
    TIMED_BLINDNESS,
    TIMED_CONFUSION,
    TIMED_FEAR,
    TIMED_POISON,
    TIMED_HASTE,
    TIMED_SLOWNESS,
    TIMED_HALLUCINATION,
    TIMED_PARALYSIS,
    TIMED_PROTECTION_FROM_EVIL,
    TIMED_INVULNERABILITY,
    TIMED_BLESSING,
    TIMED_HEAT_RESISTANCE,
    TIMED_COLD_RESISTANCE,
    TIMED_SEE_INVISIBLE,
    TIMED_INFRAVISION,
    TIMED_RECALL,
    TIMED_CONDITION_COUNT
};

struct timed_condition_row {
    const char* name;
    int16_t player_record::*turns;
    uint32_t status_bit; // in force from its first turn to its last; 0: it only counts down
    // bonuses while in force
    int16_t armour;      // base armour and the armour shown
    int16_t skill;       // melee and missile skill
    int16_t hit_points;  // maximum hit points, and current ones when it starts
    int16_t speed;       // added to speed_class (negative is faster)
    int16_t infravision; // added to infravision_range
    bool sees_invisible;
    // what happens, each optional; a condition of its own shape has a whole step instead
    void (*start)();     // its first turn, after the bit is set and the bonuses given
    void (*each_turn)(); // every turn it goes on, after counting down
    void (*end)();       // its last turn, after the bit is cleared and the bonuses taken back
    void (*step)();      // replaces the usual counting down
};

extern const timed_condition_row timed_conditions[TIMED_CONDITION_COUNT];

// Counts down the conditions first..last, in table order.
void count_down_conditions(timed_condition first, timed_condition last);

// What a turn of poison takes from a character of this constitution: `damage` on the turns the
// game turn divides by `every`, nothing on the others. A sturdy character is hurt less and not
// every turn.
struct poison_hurt {
    int damage;
    int every;
};
poison_hurt poison_hurt_for(uint8_t constitution);

// The bonuses of the conditions in force, for recalculate_bonuses.
int timed_armour_in_force();
bool timed_see_invisible_in_force();

// What happens when blindness, light or see-invisible change what the player can see: the
// monsters in view are worked out anew, by the rule the monsters install (player/player_hooks.h).
void update_monster_visibility();
