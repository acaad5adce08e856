#include "actions/spell_effects.h"

#include "console/prompts.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "magic/area_effects.h"
#include "magic/bolts_and_balls.h"
#include "magic/detection.h"
#include "magic/elements.h"
#include "magic/item_effects.h"
#include "magic/monster_lines.h"
#include "magic/monsters_in_view.h"
#include "magic/player_effects.h"
#include "magic/player_teleport.h"
#include "magic/terrain_beams.h"
#include "player/player_stats.h"

namespace {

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

// Holy Word: every cure, full health and stats, evil dispelled and the undead turned, and a
// moment of invulnerability.
void holy_word(int level) {
    cure_fear();
    cure_poisoned();
    heal_player(1000);
    for (int stat = 0; stat < STAT_COUNT; ++stat) restore_stat(stat);
    dispel_in_view(DEFENSE_EVIL, 4 * level);
    turn_undead_effect();
    if (player.invulnerability_turns < 3)
        player.invulnerability_turns = 3;
    else
        add_turns(player.invulnerability_turns, 1);
}

} // namespace

void magic_spell_effect(int spell) {
    const int level = player.level;
    const int row = dungeon.player_row, col = dungeon.player_col;
    int dir = 0;
    switch (spell) {
    case 0: if (aimed(dir)) launch_bolt(ELEMENT_PLAIN, dir, row, col, rng_dice(2, 6), "Magic Missile"); break;
    case 1: sense_monsters(); break;                                       // Detect Monsters
    case 2: teleport_player(10); break;                                    // Phase Door
    case 3: light_surroundings(row, col); break;                           // Light Area
    case 4: heal_player(rng_dice(4, 4)); break;                            // Cure Light Wounds
    case 5: sense_doors_and_stairs(); sense_traps(); break;                // Find Hidden Traps/Doors
    case 6: if (aimed(dir)) launch_ball(ELEMENT_POISON_GAS, dir, row, col, 12, "Stinking Cloud"); break;
    case 7: if (aimed(dir)) confuse_monster_line(dir, row, col); break;    // Confusion
    case 8: if (aimed(dir)) launch_bolt(ELEMENT_LIGHTNING, dir, row, col, rng_dice(4, 8), "Lightning Bolt"); break;
    case 9: destroy_adjacent_traps_and_doors(); break;                     // Trap/Door Destruction
    case 10: if (aimed(dir)) sleep_monster_line(dir, row, col); break;     // Sleep I
    case 11: cure_poisoned(); break;                                       // Cure Poison
    case 12: teleport_player(5 * level); break;                            // Teleport Self
    case 13: uncurse_equipment(); break;                                   // Remove Curse
    case 14: if (aimed(dir)) launch_bolt(ELEMENT_FROST, dir, row, col, rng_dice(6, 8), "Frost Bolt"); break;
    case 15: if (aimed(dir)) wall_to_mud_line(dir, row, col); break;       // Turn Stone to Mud
    case 16: conjure_food(); break; // Create Food: nothing is cast when something lies underfoot
    case 17: recharge_item(20); break;                                     // Recharge Item I
    case 18: sleep_adjacent_monsters(row, col); break;                     // Sleep II
    case 19: if (aimed(dir)) polymorph_monster(dir, row, col); break;      // Polymorph Other
    case 20: identify_item(); break;                                       // Identify
    case 21: sleep_monsters_in_view(); break;                              // Sleep III
    case 22: if (aimed(dir)) launch_bolt(ELEMENT_FIRE, dir, row, col, rng_dice(9, 8), "Fire Bolt"); break;
    case 23: if (aimed(dir)) change_monster_speed(dir, row, col, -1); break; // Slow Monster
    case 24: if (aimed(dir)) launch_ball(ELEMENT_FROST, dir, row, col, 48, "Frost Ball"); break;
    case 25: recharge_item(60); break;                                     // Recharge Item II
    case 26: if (aimed(dir)) teleport_monster_line(dir, row, col); break;  // Teleport Other
    case 27: add_turns(player.haste_turns, rng_uniform(20) + level); break; // Haste Self
    case 28: if (aimed(dir)) launch_ball(ELEMENT_FIRE, dir, row, col, 72, "Fire Ball"); break;
    case 29: destruction_blast(row, col); break;                           // Word of Destruction
    case 30: genocide_kind(); break;                                       // Genocide
    default: break;
    }
}

void prayer_effect(int spell) {
    const int level = player.level;
    const int row = dungeon.player_row, col = dungeon.player_col;
    int dir = 0;
    switch (spell) {
    case 0: sense_evil(); break;                                           // Detect Evil
    case 1: heal_player(rng_dice(3, 3)); break;                            // Cure Light Wounds
    case 2: add_turns(player.blessing_turns, rng_uniform(12) + 12); break; // Bless
    case 3: cure_fear(); break;                                            // Remove Fear
    case 4: light_surroundings(row, col); break;                           // Call Light
    case 5: sense_traps(); break;                                          // Find Traps
    case 6: sense_doors_and_stairs(); break;                               // Detect Doors/Stairs
    case 7: ease_poison(); break;                                          // Slow Poison
    case 8: if (aimed(dir)) confuse_monster_line(dir, row, col); break;    // Blind Creature
    case 9: teleport_player(3 * level); break;                             // Portal
    case 10: heal_player(rng_dice(4, 4)); break;                           // Cure Medium Wounds
    case 11: add_turns(player.blessing_turns, rng_uniform(24) + 24); break; // Chant
    case 12: sleep_adjacent_monsters(row, col); break;                     // Sanctuary
    case 13: conjure_food(); break; // Create Food: nothing is cast when something lies underfoot
    case 14: uncurse_arms_and_armour(); break;                             // Remove Curse
    case 15: // Resist Heat and Cold
        add_turns(player.heat_resistance_turns, rng_uniform(10) + 10);
        add_turns(player.cold_resistance_turns, rng_uniform(10) + 10);
        break;
    case 16: cure_poisoned(); break;                                       // Neutralize Poison
    case 17: if (aimed(dir)) launch_ball(ELEMENT_HOLY, dir, row, col, rng_dice(3, 6) + level, "Black Sphere"); break;
    case 18: heal_player(rng_dice(8, 4)); break;                           // Cure Serious Wounds
    case 19: add_turns(player.see_invisible_turns, rng_uniform(24) + 24); break; // Sense Invisible
    case 20: protect_from_evil(); break;                                   // Protection from Evil
    case 21: quake_area(); break;                                          // Earthquake
    case 22: map_surroundings(); break;                                    // Sense Surroundings
    case 23: heal_player(rng_dice(16, 4)); break;                          // Cure Critical Wounds
    case 24: turn_undead_effect(); break;                                  // Turn Undead
    case 25: add_turns(player.blessing_turns, rng_uniform(48) + 48); break; // Prayer
    case 26: dispel_in_view(DEFENSE_UNDEAD, 3 * level); break;             // Dispel Undead
    case 27: heal_player(200); break;                                      // Heal
    case 28: dispel_in_view(DEFENSE_EVIL, 3 * level); break;               // Dispel Evil
    case 29: place_ward_glyph(); break;                                    // Glyph of Warding
    case 30: holy_word(level); break;                                      // Holy Word
    default: break;
    }
}
