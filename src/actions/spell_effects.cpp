#include "actions/spell_effects.h"

#include <cstdint>

#include "actions/movement.h"
#include "console/message_line.h"
#include "console/prompts.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "magic/player_effects.h"
#include "dungeon/player_record.h"
#include "player/player_stats.h"

namespace {

// A timed condition lasts longer, never past what its counter holds.
void lengthen(int16_t& turns, int more) {
    const int total = turns + more;
    turns = static_cast<int16_t>(total > INT16_MAX ? INT16_MAX : total);
}

// The direction a spell is aimed in; false, and the spell not cast, when the player backs out.
bool aimed(int& direction) { return get_direction(nullptr, direction); }

// The mage's Remove Curse frees whatever is worn or wielded.
void uncurse_equipment() {
    for (int slot = SLOT_WEAPON; slot < INVENTORY_SIZE; ++slot) pack.slots[slot].flags &= ~IF_CURSED;
}

// The priest's Remove Curse frees every weapon, armour and jewel carried or worn.
void uncurse_arms_and_armour() {
    for (int slot = 0; slot < INVENTORY_SIZE; ++slot) {
        if (slot >= pack.count && slot < SLOT_WEAPON) continue;
        item_record& item = pack.slots[slot];
        if (item.tval > 10 && item.tval < 50) item.flags &= ~IF_CURSED;
    }
}

} // namespace

void magic_spell_effect(int spell) {
    const int level = player.level;
    int dir = 0;
    switch (spell) {
    case 0: // Magic Missile
        if (!aimed(dir)) return;
        // LATER(effects): launch_bolt(0, dir, dungeon.player_row, dungeon.player_col, rng_dice(2, 6), "Magic Missile")
        break;
    case 1: // Detect Monsters
        // LATER(effects): sense_monsters()
        break;
    case 2: teleport_player(10); break; // Phase Door
    case 3: // Light Area
        // LATER(effects): light_surroundings(dungeon.player_row, dungeon.player_col)
        break;
    case 4: heal_player(rng_dice(4, 4)); break; // Cure Light Wounds
    case 5: // Find Hidden Traps/Doors
        // LATER(effects): sense_doors_and_stairs(), then sense_traps()
        break;
    case 6: // Stinking Cloud
        if (!aimed(dir)) return;
        // LATER(effects): launch_ball(2, dir, dungeon.player_row, dungeon.player_col, 12, "Stinking Cloud")
        break;
    case 7: // Confusion
        if (!aimed(dir)) return;
        // LATER(effects): confuse_monster_line(dir, dungeon.player_row, dungeon.player_col)
        break;
    case 8: // Lightning Bolt
        if (!aimed(dir)) return;
        // LATER(effects): launch_bolt(1, dir, dungeon.player_row, dungeon.player_col, rng_dice(4, 8), "Lightning Bolt")
        break;
    case 9: // Trap/Door Destruction
        // LATER(effects): destroy_adjacent_traps_and_doors()
        break;
    case 10: // Sleep I
        if (!aimed(dir)) return;
        // LATER(effects): sleep_monster_line(dir, dungeon.player_row, dungeon.player_col)
        break;
    case 11: cure_poisoned(); break;          // Cure Poison
    case 12: teleport_player(5 * level); break; // Teleport Self
    case 13: uncurse_equipment(); break;      // Remove Curse
    case 14: // Frost Bolt
        if (!aimed(dir)) return;
        // LATER(effects): launch_bolt(4, dir, dungeon.player_row, dungeon.player_col, rng_dice(6, 8), "Frost Bolt")
        break;
    case 15: // Turn Stone to Mud
        if (!aimed(dir)) return;
        // LATER(effects): wall_to_mud_line(dir, dungeon.player_row, dungeon.player_col)
        break;
    case 16: // Create Food
        // LATER(effects): conjure_food(), which takes no time when something lies underfoot
        break;
    case 17: // Recharge Item I
        // LATER(effects): recharge_item(20); backing out of its question takes no time
        break;
    case 18: // Sleep II
        // LATER(effects): sleep_adjacent_monsters(dungeon.player_row, dungeon.player_col)
        break;
    case 19: // Polymorph Other
        if (!aimed(dir)) return;
        // LATER(effects): polymorph_monster(dir, dungeon.player_row, dungeon.player_col)
        break;
    case 20: // Identify
        // LATER(effects): identify_item(); backing out of its question takes no time
        break;
    case 21: // Sleep III
        // LATER(effects): sleep_monsters_in_view()
        break;
    case 22: // Fire Bolt
        if (!aimed(dir)) return;
        // LATER(effects): launch_bolt(5, dir, dungeon.player_row, dungeon.player_col, rng_dice(9, 8), "Fire Bolt")
        break;
    case 23: // Slow Monster
        if (!aimed(dir)) return;
        // LATER(effects): change_monster_speed(dir, dungeon.player_row, dungeon.player_col, -1)
        break;
    case 24: // Frost Ball
        if (!aimed(dir)) return;
        // LATER(effects): launch_ball(4, dir, dungeon.player_row, dungeon.player_col, 48, "Frost Ball")
        break;
    case 25: // Recharge Item II
        // LATER(effects): recharge_item(60); backing out of its question takes no time
        break;
    case 26: // Teleport Other
        if (!aimed(dir)) return;
        // LATER(effects): teleport_monster_line(dir, dungeon.player_row, dungeon.player_col)
        break;
    case 27: lengthen(player.haste_turns, rng_uniform(20) + level); break; // Haste Self
    case 28: // Fire Ball
        if (!aimed(dir)) return;
        // LATER(effects): launch_ball(5, dir, dungeon.player_row, dungeon.player_col, 72, "Fire Ball")
        break;
    case 29: // Word of Destruction
        // LATER(effects): destruction_blast(dungeon.player_row, dungeon.player_col)
        break;
    case 30: // Genocide
        // LATER(effects): genocide_kind()
        break;
    default: break;
    }
}

void prayer_effect(int spell) {
    const int level = player.level;
    int dir = 0;
    switch (spell) {
    case 0: // Detect Evil
        // LATER(effects): sense_evil()
        break;
    case 1: heal_player(rng_dice(3, 3)); break;                    // Cure Light Wounds
    case 2: lengthen(player.blessing_turns, rng_uniform(12) + 12); break; // Bless
    case 3: cure_fear(); break;                                     // Remove Fear
    case 4: // Call Light
        // LATER(effects): light_surroundings(dungeon.player_row, dungeon.player_col)
        break;
    case 5: // Find Traps
        // LATER(effects): sense_traps()
        break;
    case 6: // Detect Doors/Stairs
        // LATER(effects): sense_doors_and_stairs()
        break;
    case 7: // Slow Poison
        // LATER(effects): ease_poison()
        break;
    case 8: // Blind Creature
        if (!aimed(dir)) return;
        // LATER(effects): confuse_monster_line(dir, dungeon.player_row, dungeon.player_col)
        break;
    case 9: teleport_player(3 * level); break;                       // Portal
    case 10: heal_player(rng_dice(4, 4)); break;                     // Cure Medium Wounds
    case 11: lengthen(player.blessing_turns, rng_uniform(24) + 24); break; // Chant
    case 12: // Sanctuary
        // LATER(effects): sleep_adjacent_monsters(dungeon.player_row, dungeon.player_col)
        break;
    case 13: // Create Food
        // LATER(effects): conjure_food(), which takes no time when something lies underfoot
        break;
    case 14: uncurse_arms_and_armour(); break; // Remove Curse
    case 15: // Resist Heat and Cold
        lengthen(player.heat_resistance_turns, rng_uniform(10) + 10);
        lengthen(player.cold_resistance_turns, rng_uniform(10) + 10);
        break;
    case 16: cure_poisoned(); break; // Neutralize Poison
    case 17: // Orb of Draining
        if (!aimed(dir)) return;
        // LATER(effects): launch_ball(6, dir, dungeon.player_row, dungeon.player_col, rng_dice(3, 6) + level, "Black Sphere")
        break;
    case 18: heal_player(rng_dice(8, 4)); break;                          // Cure Serious Wounds
    case 19: lengthen(player.see_invisible_turns, rng_uniform(24) + 24); break; // Sense Invisible
    case 20: // Protection from Evil
        // LATER(effects): protect_from_evil()
        break;
    case 21: // Earthquake
        // LATER(effects): quake_area()
        break;
    case 22: // Sense Surroundings
        // LATER(effects): map_surroundings()
        break;
    case 23: heal_player(rng_dice(16, 4)); break; // Cure Critical Wounds
    case 24: // Turn Undead
        // LATER(effects): turn_undead_effect()
        break;
    case 25: lengthen(player.blessing_turns, rng_uniform(48) + 48); break; // Prayer
    case 26: // Dispel Undead
        // LATER(effects): dispel_in_view(DEFENSE_UNDEAD, 3 * level)
        break;
    case 27: heal_player(200); break; // Heal
    case 28: // Dispel Evil
        // LATER(effects): dispel_in_view(DEFENSE_EVIL, 3 * level)
        break;
    case 29: // Glyph of Warding
        // LATER(effects): place_ward_glyph()
        break;
    case 30: // Holy Word
        cure_fear();
        cure_poisoned();
        heal_player(1000);
        for (int stat = 0; stat < STAT_COUNT; ++stat) restore_stat(stat);
        // LATER(effects): dispel_in_view(DEFENSE_EVIL, 4 * level), then turn_undead_effect()
        if (player.invulnerability_turns < 3)
            player.invulnerability_turns = 3;
        else
            lengthen(player.invulnerability_turns, 1);
        break;
    default: break;
    }
}
