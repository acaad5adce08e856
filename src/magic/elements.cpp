/*
 * A table ties each element to the monsters it hurts more or less, the floor items it destroys and
 * the way it harms the player. Callers fetch an element's flags once with get_flags, then pass
 * them to element_damage_to_monster for each monster struck. Harm to the player is looked up
 * separately by element number.
 */
#include "magic/elements.h"

#include "console/message_line.h"
#include "data/monster_kinds.h"
#include "magic/effect_rules.h"
#include "monsters/monster_pool.h"
#include "player/player_harm.h"

namespace {

// Swaps the arguments so that poison gas fits the player_harm signature shared by the table.
void poison_gas(int damage, const char* cause) { poison_gas_damage(cause, damage); }

using player_harm = void (*)(int damage, const char* cause);

// Rows are found by position, so their order must follow the ELEMENT_ numbers.
struct element_row {
    element_flags flags;
    player_harm harm; // nullptr: the player takes nothing
};

// weakness                  resistance                destroys on the floor        the player's harm
constexpr element_row element_rows[ELEMENT_COUNT] = {
    /* plain     */ {{0,                       0,                        never_destroyed},            nullptr},
    /* lightning */ {{DEFENSE_HURT_BY_LIGHT,   SPELL_BREATHE_LIGHTNING,  destroyed_by_lightning},     lightning_damage},
    /* gas       */ {{DEFENSE_HURT_BY_POISON,  SPELL_BREATHE_GAS,        never_destroyed},            poison_gas},
    /* acid      */ {{DEFENSE_HURT_BY_ACID,    SPELL_BREATHE_ACID,       destroyed_by_acid_on_floor}, acid_damage},
    /* frost     */ {{DEFENSE_HURT_BY_FROST,   SPELL_BREATHE_FROST,      shattered_by_cold},          cold_damage},
    /* fire      */ {{DEFENSE_HURT_BY_FIRE,    SPELL_BREATHE_FIRE,       destroyed_by_fire_on_floor}, fire_damage},
    /* holy      */ {{DEFENSE_EVIL,            0,                        never_destroyed},            nullptr},
};

bool known_element(int element) { return element >= 0 && element < ELEMENT_COUNT; }

} // namespace

// On failure the caller's flags are left untouched and must not be used.
bool get_flags(int element, element_flags& flags) {
    if (!known_element(element)) {
        print_message("ERROR in get_flags()");
        return false;
    }
    flags = element_rows[element].flags;
    return true;
}

int element_damage_to_monster(const element_flags& flags, int i, int damage, bool learn) {
    const monster_kind& k = monster_kinds[monster_pool.records[i].kind];
    // Weakness is tested first and wins over resistance. Damage of 30 becomes 60 for a weak kind
    // and 7 for a resistant one, as the division drops the fraction; a zero mask matches no kind.
    if (k.defense_flags & flags.weakness) {
        if (learn) learn_defense(i, flags.weakness);
        return damage * 2;
    }
    if (k.spell_flags & flags.resistance) {
        if (learn) learn_spells(i, flags.resistance);
        return damage / 4;
    }
    return damage;
}

void element_damage_to_player(int element, int damage, const char* cause) {
    if (!known_element(element) || element_rows[element].harm == nullptr) return;
    element_rows[element].harm(damage, cause);
}
