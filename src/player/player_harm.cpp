/*
 * Turns harm into lost hit points, ruined pack items and worn-down armour. The fire, cold,
 * lightning and acid functions scale the damage first, pass it to damage_player, then give the
 * pack a fixed percentage, so a resistance lessens the hit points lost but not that percentage.
 * For acid and corrosive gas damage_armour has to run first, because its result decides how much
 * reaches the body.
 */
#include "player/player_harm.h"

#include <cstdio>

#include "console/message_line.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_tests.h"
#include "player/character_state.h"
#include "player/player_stats.h"
#include "player/status_display.h"

// Zero hit points is still alive: with 5 left, 5 damage leaves 0 and redraws the field, while 6
// leaves -1 and kills.
void damage_player(int damage, const char* cause) {
    if (player.invulnerability_turns > 0) damage = 0;
    player.current_hit_points = static_cast<int16_t>(player.current_hit_points - damage);
    if (player.current_hit_points >= 0) {
        show_hit_points();
        return;
    }
    kill_player(cause);
}

namespace {

// An element tells the player about the pack only when it destroyed something there.
void damage_pack_with(item_test test, int percent, const char* message) {
    if (damage_pack(test, percent) > 0) print_message(message);
}

} // namespace

void fire_damage(int damage, const char* cause) {
    // The two protections multiply, and each division rounds down: 90 becomes 30 with one and 10
    // with both, and 2 becomes 0.
    if (player.resists_fire) damage /= 3;
    if (player.heat_resistance_turns > 0) damage /= 3;
    damage_player(damage, cause);
    damage_pack_with(burnt_by_fire, 3, "There is smoke coming from your pack!");
}

void cold_damage(int damage, const char* cause) {
    if (player.resists_cold) damage /= 3;
    if (player.cold_resistance_turns > 0) damage /= 3;
    damage_player(damage, cause);
    damage_pack_with(shattered_by_cold, 5, "Something shatters inside your pack!");
}

void lightning_damage(int damage, const char* cause) {
    if (player.resists_lightning) damage /= 3;
    damage_player(damage, cause);
    damage_pack_with(destroyed_by_lightning, 3, "There are sparks coming from your pack!");
}

void acid_damage(int damage, const char* cause) {
    // armour that takes the acid spares the body; resistance spares it more
    int divisor = 1;
    // The divisor runs from 1 to 4: 60 damage becomes 30 with armour, 20 with resistance and 15
    // with both.
    if (damage_armour()) divisor += 1;
    if (player.resists_acid) divisor += 2;
    damage_player(damage / divisor, cause);
    damage_pack_with(damaged_by_acid, 3, "There is an acrid smell coming from your pack!");
}

void corrosive_gas_damage(const char* cause) {
    if (!damage_armour()) damage_player(rng_uniform(8), cause);
    damage_pack_with(corroded_by_gas, 5, "There is an acrid smell coming from your pack.");
}

void poison_gas_damage(const char* cause, int damage) {
    damage_player(damage, cause);
    // no damage is a range of no numbers: nothing drawn, nothing added
    add_turns(player.poison_turns, 12 + rng_uniform(damage));
}

bool damage_armour() {
    constexpr int armour_slots[] = {SLOT_BODY, SLOT_ARM, SLOT_CLOAK, SLOT_HANDS, SLOT_HEAD, SLOT_FEET};
    int worn[6];
    int count = 0;
    for (int slot : armour_slots)
        if (pack.slots[slot].tval != TV_NOTHING) worn[count++] = slot;
    // Leaving here when nothing is worn also keeps the draw below from getting an empty range.
    if (count == 0) return false;
    item_record& piece = pack.slots[worn[rng_uniform(count) - 1]];
    char name[DESCRIPTION_SIZE];
    objdes(name, piece, false);
    char text[DESCRIPTION_SIZE + 32];
    if (piece.flags & IF_RES_ACID) {
        std::snprintf(text, sizeof text, "Your %s resists damage!", name);
        print_message(text);
        return true;
    }
    // Only a piece with protection left can take the acid: ac 2 with to_ac -1 drops to -2, and the
    // next hit on it returns false.
    if (piece.ac + piece.to_ac > 0) {
        std::snprintf(text, sizeof text, "Your %s is damaged!", name);
        print_message(text);
        piece.to_ac = static_cast<int16_t>(piece.to_ac - 1);
        recalculate_bonuses();
        return true;
    }
    return false;
}

// A skill of 100 or more cannot fail, and one of 0 or less cannot succeed.
bool player_saving_throw() { return rng_uniform(100) <= saving_throw_skill(); }
