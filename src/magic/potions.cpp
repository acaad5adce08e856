/*
 * Lets the player choose a potion, runs the effects its kind carries and then settles what was
 * learnt, the nourishment and the spent potion. Each effect is a row of one table, pairing a
 * number with a function whose bool result says whether the effect showed itself. The named
 * functions hold the longer effects, while short ones are written in the table and lean on the
 * shared helpers of player_effects. The effects act on the global player record and leave their
 * item_use argument unused, so an effect does not know which potion caused it.
 */
#include "magic/potions.h"

#include <cstdint>

#include "console/message_line.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "magic/food.h"
#include "magic/player_effects.h"
#include "player/experience.h"
#include "player/player_stats.h"
#include "player/status_display.h"

namespace {

// A potion of the first category holds effects 1..32, one of the second 33..64.
constexpr int FIRST_GROUP_NUMBER = 1;
constexpr int SECOND_GROUP_NUMBER = 33;

// Gain Experience raises no one past this, and by no more than the most it gives.
constexpr int32_t EXPERIENCE_GAIN_LIMIT = 9999998;
constexpr int32_t MOST_EXPERIENCE_GAINED = 100000;

// Vomiting leaves the stomach with no more than this.
constexpr int16_t EMPTIED_STOMACH = 150;

// A stat raised says so; one at its best changes nothing.
bool gained(int stat, const char* text) {
    // The text is printed only after gain_stat has succeeded, so a potion that could not raise the
    // stat stays silent and returns false.
    if (!gain_stat(stat)) return false;
    print_message(text);
    return true;
}

// A harm felt when it comes on, and only lengthened when it was on already.
bool suffered(bool already, const char* text, int16_t& counter, int turns) {
    // The flag comes by value, worked out by the caller before the counter grows. Testing the
    // counter after add_turns instead would make every first dose look like a repeated one.
    if (!already) print_message(text);
    add_turns(counter, turns);
    return !already;
}

// Adds 101 to 200 turns. A player who is already blind gets the extra turns but no message, and
// the result is false.
bool veiled(item_use&) {
    return suffered(player_blind(), "You are covered by a veil of darkness.", player.blind_turns, rng_uniform(100) + 100);
}

// Adds 13 to 32 turns of confusion.
bool tipsy(item_use&) {
    return suffered(player.confusion_turns > 0, "Hey!  This is good stuff!  * Hick! *", player.confusion_turns,
                    rng_uniform(20) + 12);
}

// Adds 11 to 25 turns of poison.
bool sickened(item_use&) {
    return suffered(player.poison_turns > 0, "You feel very sick.", player.poison_turns, rng_uniform(15) + 10);
}

bool gain_experience_potion(item_use&) {
    // Tested before anything is added, so a player above the limit gets neither points nor message
    // and the result is false.
    if (player.experience > EXPERIENCE_GAIN_LIMIT) return false;
    // Half of the present experience plus ten, so even a player with none gains 10, and one with
    // 1000 gains 510. The cap takes hold just above 199980 points, where the formula itself
    // reaches 100000.
    int32_t gain = player.experience / 2 + 10;
    if (gain > MOST_EXPERIENCE_GAINED) gain = MOST_EXPERIENCE_GAINED;
    player.experience += gain;
    print_message("You feel more experienced.");
    // Called after the points are added, since it works from the new total, as it does in
    // restore_experience.
    check_experience();
    return true;
}

bool fall_asleep(item_use&) {
    // Free action stops the sleep altogether: no message, no turns, and a false result.
    if (player.has_free_action) return false;
    print_message("You fall asleep.");
    // Between 5 and 8 turns, added to any paralysis still running.
    add_turns(player.paralysis_turns, rng_uniform(4) + 4);
    return true;
}

bool memories_fade(item_use&) {
    const int32_t experience = player.experience;
    // Leaving here with no experience also keeps the draw below from being asked for a number out
    // of zero.
    if (experience < 1) return false;
    print_message("You feel your memories fade.");
    // The loss is a fixed fifth plus a random part of up to another fifth. With 1000 points it is
    // 200 plus 0 to 200, so between 200 and 400.
    int64_t loss = experience / 5;
    if (experience < 32768) {
        loss += rng_uniform(experience) / 5;
    } else {
        // the share drawn out of the whole, without a product past what 32 bits hold
        const int32_t h = INT32_MAX / experience;
        // With 100000 points h is 21474, and a draw r from 1 to h adds 100000 * r / 107370, which
        // is at most 20000. As r never exceeds h, this part stays within a fifth of the
        // experience, just as in the branch above.
        loss += static_cast<int64_t>(experience) * rng_uniform(h) / (5 * static_cast<int64_t>(h));
    }
    // The total is at most two fifths of a 32-bit number, so narrowing it to int loses nothing.
    lose_experience(static_cast<int>(loss));
    return true;
}

// Always returns true, even when there was no poison to cure and the stomach was nearly empty,
// because the vomiting itself is plain to see. The result of cure_poisoned is dropped for that
// reason.
bool vomit(item_use&) {
    cure_poisoned();
    // Only ever lowers the value, so a hungrier player is not filled up to 150. The potion's own
    // nourishment comes later, in quaff_potion.
    if (player.satiation > EMPTIED_STOMACH) player.satiation = EMPTIED_STOMACH;
    // Set rather than added, so it replaces whatever was left on the counter. Free action is not
    // consulted here, unlike in fall_asleep.
    player.paralysis_turns = 4;
    print_message("The potion makes you vomit!");
    return true;
}

bool head_clears(item_use&) {
    // A player whose maximum is 0 also leaves here, since 0 is not below 0.
    if (player.current_mana >= player.max_mana) return false;
    player.current_mana = player.max_mana;
    print_message("Your feel your head clear.");
    show_mana();
    return true;
}

bool eyes_tingle(item_use&) {
    // Must be read before add_turns, which makes the counter nonzero. A second dose adds its 101
    // to 200 turns silently and returns false.
    const bool was_off = player.infravision_turns == 0;
    if (was_off) print_message("Your eyes begin to tingle.");
    add_turns(player.infravision_turns, rng_uniform(100) + 100);
    return was_off;
}

// number  what it does                                                                                learning
constexpr effect_row potion_effect_table[] = {
    {1,  [](item_use&) { return gained(STAT_STR, "Wow!  What bulging muscles!"); },                    EFFECT_NOTICES},
    {2,  [](item_use&) { lose_strength(); return true; },                                              EFFECT_NOTICES},
    {3,  [](item_use&) { return restore_with_message(STAT_STR, "You feel warm all over."); },          EFFECT_NOTICES},
    {4,  [](item_use&) { return gained(STAT_INT, "Aren't you brilliant!"); },                          EFFECT_NOTICES},
    {5,  [](item_use&) { lose_intelligence(); return true; },                                          EFFECT_NOTICES},
    {6,  [](item_use&) { return restore_with_message(STAT_INT, "You have have a warm feeling."); },    EFFECT_NOTICES},
    {7,  [](item_use&) { return gained(STAT_WIS, "You suddenly have a profound thought!"); },          EFFECT_NOTICES},
    {8,  [](item_use&) { lose_wisdom(); return true; },                                                EFFECT_NOTICES},
    {9,  [](item_use&) { return restore_with_message(STAT_WIS, "You feel your wisdom returning."); },  EFFECT_NOTICES},
    {10, [](item_use&) { return gained(STAT_CHR, "Gee, ain't you cute!"); },                           EFFECT_NOTICES},
    {11, [](item_use&) { lose_charisma(); return true; },                                              EFFECT_NOTICES},
    {12, [](item_use&) { return restore_with_message(STAT_CHR, "You feel your looks returning."); },   EFFECT_NOTICES},
    {13, [](item_use&) { return heal_player(rng_dice(2, 7)); },                                        EFFECT_REPORTS},
    {14, [](item_use&) { return heal_player(rng_dice(4, 7)); },                                        EFFECT_REPORTS},
    {15, [](item_use&) { return heal_player(rng_dice(6, 7)); },                                        EFFECT_REPORTS},
    {16, [](item_use&) { return heal_player(1000); },                                                  EFFECT_REPORTS},
    {17, [](item_use&) { return gained(STAT_CON, "You feel tingly for a moment."); },                  EFFECT_NOTICES},
    {18, gain_experience_potion,                                                                       EFFECT_NOTICES},
    {19, fall_asleep,                                                                                  EFFECT_NOTICES},
    {20, veiled,                                                                                       EFFECT_NOTICES},
    {21, tipsy,                                                                                        EFFECT_NOTICES},
    {22, sickened,                                                                                     EFFECT_NOTICES},
    {23, [](item_use&) { return lengthen_timed(player.haste_turns, rng_uniform(25) + 15); },           EFFECT_NOTICES},
    {24, [](item_use&) { return lengthen_timed(player.slow_turns, rng_uniform(25) + 15); },            EFFECT_NOTICES},
    {26, [](item_use&) { return gained(STAT_DEX, "You feel more limber!"); },                          EFFECT_NOTICES},
    {27, [](item_use&) { return restore_with_message(STAT_DEX, "You feel less clumsy."); },            EFFECT_NOTICES},
    {28, [](item_use&) { return restore_with_message(STAT_CON, "You feel your health returning!"); },  EFFECT_NOTICES},
    {29, [](item_use&) { return cure_blind(); },                                                       EFFECT_REPORTS},
    {30, [](item_use&) { return cure_confused(); },                                                    EFFECT_REPORTS},
    {31, [](item_use&) { return cure_poisoned(); },                                                    EFFECT_REPORTS},
    {34, memories_fade,                                                                                EFFECT_NOTICES},
    {35, vomit,                                                                                        EFFECT_NOTICES},
    {36, [](item_use&) { return lengthen_timed(player.invulnerability_turns, rng_uniform(10) + 10); }, EFFECT_NOTICES},
    {37, [](item_use&) { return lengthen_timed(player.heroism_turns, rng_uniform(25) + 25); },         EFFECT_NOTICES},
    {38, [](item_use&) { return lengthen_timed(player.berserk_turns, rng_uniform(25) + 25); },         EFFECT_NOTICES},
    {39, [](item_use&) { return cure_fear(); },                                                        EFFECT_REPORTS},
    {40, [](item_use&) { return restore_experience(); },                                               EFFECT_REPORTS},
    {41, [](item_use&) { return lengthen_timed(player.heat_resistance_turns, rng_uniform(10) + 10); }, EFFECT_NOTICES},
    {42, [](item_use&) { return lengthen_timed(player.cold_resistance_turns, rng_uniform(10) + 10); }, EFFECT_NOTICES},
    {43, [](item_use&) { return lengthen_timed(player.see_invisible_turns, rng_uniform(12) + 12); },   EFFECT_NOTICES},
    {44, [](item_use&) { return ease_poison(); },                                                      EFFECT_REPORTS},
    {45, [](item_use&) { return cure_poisoned(); },                                                    EFFECT_REPORTS},
    {46, head_clears,                                                                                  EFFECT_NOTICES},
    {47, eyes_tingle,                                                                                  EFFECT_NOTICES},
};

} // namespace

// The table is a constant that lasts as long as the program, so the span stays valid for any
// caller. Rows must be found by their number and not by position, because 25, 32 and 33 have no
// row.
std::span<const effect_row> potion_effects() { return potion_effect_table; }

void quaff_potion() {
    int slot = 0;
    // Without a choice the command ends before anything is used, and slot is not read.
    if (!choose_item_to_use(TV_POTION1, TV_POTION2, "But you are not carrying anything.", "You are not carrying any potions.",
                            "Quaff which potion?", slot))
        return;
    // The two categories number their effects from different starts, 1 and 33, which lets one
    // table serve both. Row 34, for instance, can only belong to a potion of the second category.
    item_use use = begin_use(slot, pack.slots[slot].tval == TV_POTION1 ? FIRST_GROUP_NUMBER : SECOND_GROUP_NUMBER);
    // A potion with no effects at all gets its own message and counts as noticed, since no row
    // will run to set that.
    if (use.remaining == 0) {
        print_message("You feel less thirsty.");
        use.noticed = true;
    }
    run_effects(potion_effect_table, "Internal error in potion()", use);
    if (!learn_from_use(use)) return;
    // The nourishment is read from the pack before use_up spends the potion, while the slot still
    // holds its record. Both steps are skipped when learn_from_use returns false.
    feed_player(pack.slots[use.slot].p1);
    use_up(use);
}
