/*
 * Applies single changes to the shared player record and to the cell the player stands on: hit
 * points, timed conditions, stats, experience and an item underfoot. The cures share one helper
 * that shortens a counter, and the stat losses share another that picks a message row, so their
 * public functions only name a field or a row. Several of the bool results are passed straight on
 * by the effect rows in potions.cpp.
 */
#include "magic/player_effects.h"

#include "console/command_state.h"
#include "console/message_line.h"
#include "data/item_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/item_creation.h"
#include "items/item_pool.h"
#include "player/experience.h"
#include "player/player_stats.h"
#include "player/status_display.h"

bool heal_player(int amount) {
    if (player.current_hit_points >= player.max_hit_points) return false;
    // Summed as an int and capped before the cast, so a large amount such as 1000 cannot overflow
    // the 16-bit field.
    int healed = player.current_hit_points + amount;
    if (healed >= player.max_hit_points) {
        healed = player.max_hit_points;
        player.hit_point_fraction = 0;
    }
    player.current_hit_points = static_cast<int16_t>(healed);
    show_hit_points();
    // The wording follows the amount offered, not the points regained: under 5 is a little better,
    // 5 to 14 better, 15 to 34 much better, 35 and up very good.
    int band = amount / 5;
    if (band == 0) {
        print_message("You feel a little better.");
    } else if (band <= 2) {
        print_message("You feel better.");
    } else if (band <= 6) {
        print_message("You feel much better.");
    } else {
        print_message("You feel very good.");
    }
    return true;
}

namespace {

bool leave_one_turn(int16_t& counter) {
    // A counter already at one is left alone and reported as false, just like one at zero.
    if (counter <= 1) return false;
    counter = 1;
    return true;
}

// The messages of a drain resisted and a drain suffered.
struct stat_loss_row {
    int stat;
    const char* sustained_text;
    const char* lost_text;
};

// stat       sustained_text                                         lost_text
constexpr stat_loss_row stat_losses[] = {
    {STAT_STR, "You feel sick for a moment,  it passes.",             "You feel very sick."},
    {STAT_INT, "You become dizzy for a moment,  it passes.",          "You become very dizzy."},
    {STAT_WIS, "You feel naive for a moment,  it passes.",            "You feel very naive."},
    {STAT_CON, "You feel sick for a moment,  it passes.",             "You feel very sick."},
    {STAT_CHR, "Your skin starts to itch, but feels better now.",     "Your skin starts to itch."},
};

// The argument is a position in stat_losses, not a STAT_ number, so reordering the table means
// changing the callers below. Dexterity has no row.
void lose(int row) {
    const stat_loss_row& loss = stat_losses[row];
    if (player.sustained_stats[loss.stat]) {
        print_message(loss.sustained_text);
        return;
    }
    lose_stat(loss.stat);
    print_message(loss.lost_text);
}

} // namespace

bool cure_confused() { return leave_one_turn(player.confusion_turns); }
bool cure_blind() { return leave_one_turn(player.blind_turns); }
bool cure_poisoned() { return leave_one_turn(player.poison_turns); }
bool cure_fear() { return leave_one_turn(player.fear_turns); }

void lose_strength() { lose(0); }
void lose_intelligence() { lose(1); }
void lose_wisdom() { lose(2); }
void lose_constitution() { lose(3); }
void lose_charisma() { lose(4); }

bool ease_poison() {
    if (player.poison_turns <= 0) return false;
    const int halved = player.poison_turns / 2;
    // 9 turns become 4, while 1 turn halves to 0 and is put back to 1.
    player.poison_turns = static_cast<int16_t>(halved < 1 ? 1 : halved);
    print_message("The effect of the poison has been reduced.");
    return true;
}

bool protect_from_evil() {
    const bool was_off = player.evil_protection_turns == 0;
    // At level 10 this adds 31 to 55 turns, on top of what is still running.
    add_turns(player.evil_protection_turns, rng_uniform(25) + 3 * player.level);
    return was_off;
}

bool restore_experience() {
    // experience stops at its limit, so a maximum past it (a winner's, or one a save brought)
    // could never be reached again
    const int32_t target = player.max_experience < MAX_EXPERIENCE ? player.max_experience : MAX_EXPERIENCE;
    if (player.experience >= target) return false;
    print_message("You feel your life energies returning.");
    // each level gained keeps only half of what lies above it, so the lost points are given
    // back until none are missing
    while (player.experience < target) {
        player.experience = target;
        check_experience();
    }
    return true;
}

void conjure_food() {
    if (dungeon.map[dungeon.player_row][dungeon.player_col].item_slot != 0) {
        print_message("There is already an object under you.");
        command_state.no_time_taken = 1;
        return;
    }
    put_random_item(dungeon.player_row, dungeon.player_col, false);
    // The random item serves only to get a record linked to this cell; its kind is then
    // overwritten. The slot is read again here because it was 0 before the item was placed.
    copy_item_kind(item_pool.records[dungeon.map[dungeon.player_row][dungeon.player_col].item_slot], KIND_FINE_GRADE_MUSH);
}

void place_ward_glyph() {
    if (dungeon.map[dungeon.player_row][dungeon.player_col].item_slot != 0) return;
    place_new_item(dungeon.player_row, dungeon.player_col, KIND_RUNE_OF_PROTECTION);
}
