/*
 * Works out the player's skill, cuts it for bad conditions and rolls it against a trap or chest on
 * the adjacent square. Each attempt ends in success, a near miss that leaves things as they were,
 * or a blunder that springs the trap. After success or a blunder on a floor trap the player steps
 * onto its square, so the trap must be removed first for the step to be harmless. Lock picking
 * elsewhere uses the uncut power.
 */
#include "actions/disarming.h"

#include "actions/adjacent_square.h"
#include "actions/movement.h"
#include "actions/traps.h"
#include "console/command_state.h"
#include "console/message_line.h"
#include "data/class_table.h"
#include "data/item_suffixes.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/item_pool.h"
#include "player/player_stats.h"
#include "player/status_display.h"

int disarming_power() {
    // The level part is multiplied before it is divided, so level 10 with a gain of 4 adds 13 and
    // not 10.
    return player.disarm_skill + stat_bonus_scale(player.effective_stats[STAT_INT]) +
           2 * disarm_adjustment(player.effective_stats[STAT_DEX]) +
           player.level * class_skill_gains[player.class_index].disarm / 3;
}

namespace {

// Blindness or darkness, confusion and hallucination each cut the skill to a tenth.
int disarming_skill() {
    int skill = disarming_power();
    // Blindness and darkness together cut once. A skill of 65 falls to 6, and confusion on top
    // brings it to 0, too low for a near miss.
    if (player_blind() || player_in_darkness()) skill /= 10;
    if (player.confusion_turns > 0) skill /= 10;
    if (player.hallucination_turns > 0) skill /= 10;
    return skill;
}

// A near miss: the trap stays as it was and a repeated disarm tries again.
bool near_miss(int skill) { return skill > 5 && rng_uniform(skill) > 5; }

// The player steps onto the trap's square in the chosen direction, whatever confusion
// would do to the step; confusion a trap brings there comes on top of the old.
void step_onto(int direction) {
    // The old confusion is set aside so that the step goes the chosen way, then added back to
    // whatever the square inflicted.
    int16_t confusion = player.confusion_turns;
    player.confusion_turns = 0;
    move_player(direction, false);
    add_turns(player.confusion_turns, confusion);
}

void disarm_trap(int direction, int row, int column, int skill) {
    const item_record& trap = item_pool.records[dungeon.map[row][column].item_slot];
    // Skill 20 against a level 30 trap gives 90, which beats 89 of the 100 rolls; a skill above
    // the trap's level cannot fail.
    if (skill + 100 - trap.level > rng_uniform(100)) {
        print_message("You have disarmed the trap.");
        // The experience is read before the trap is removed, as trap refers to the record that
        // goes away.
        gain_experience(trap.p1);
        remove_cell_item(row, column);
        step_onto(direction);
        show_experience();
    } else if (near_miss(skill)) {
        print_message_keep_count("You failed to disarm the trap.");
    } else {
        print_message("You set the trap off!");
        // The trap is still in place, so walking onto it is what sets it off.
        step_onto(direction);
    }
}

void disarm_chest(int row, int column, int skill) {
    item_record& chest = item_pool.records[dungeon.map[row][column].item_slot];
    if (!(chest.known_bits & KNOWN_FULL)) {
        print_message("I don't see a trap.");
        command_state.no_time_taken = 1;
    } else if (!(chest.flags & CHEST_TRAPS)) {
        print_message("The chest was not trapped.");
        // Without the hundred points a floor trap allows, skill 40 against level 15 wins on just
        // 24 rolls in 100.
        command_state.no_time_taken = 1;
    } else if (skill - chest.level > rng_uniform(100)) {
        chest.flags &= ~CHEST_TRAPS;
        // The trap bits are already cleared, so the name depends on the lock alone.
        chest.special_name = (chest.flags & CHEST_LOCKED) ? SN_LOCKED : SN_DISARMED;
        print_message("You have disarmed the chest.");
        mark_fully_known(chest);
        gain_experience(chest.level);
        show_experience();
    } else if (near_miss(skill)) {
        print_message_keep_count("You failed to disarm the chest.");
    } else {
        print_message("You set a trap off!");
        mark_fully_known(chest);
        // Done last, with the position and not the record, since the explosion may destroy the
        // chest.
        spring_chest_trap(row, column);
    }
}

} // namespace

void disarm_command() {
    int direction = 0, row = 0, column = 0;
    if (!choose_adjacent_square(direction, row, column)) return;
    uint8_t tval = item_tval_at(row, column);
    // A monster blocks only when there is something to disarm; elsewhere the command falls through
    // and takes no time.
    if ((tval == TV_VIS_TRAP || tval == TV_CHEST) && monster_in_the_way(row, column)) return;
    if (tval == TV_VIS_TRAP) {
        disarm_trap(direction, row, column, disarming_skill());
    } else if (tval == TV_CHEST) {
        disarm_chest(row, column, disarming_skill());
    } else {
        print_message("I do not see anything to disarm there.");
        command_state.no_time_taken = 1;
    }
}
