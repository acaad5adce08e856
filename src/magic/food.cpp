/*
 * Eating runs from choosing a food, through the effects named by its flag bits, to learning its
 * kind, feeding the player and using the item up. Each effect is a small function in a table keyed
 * by bit number, and its result tells whether it did anything. Most of them work on the player's
 * timed conditions, stats or hit points. Nourishment is kept apart in feed_player so that it can
 * be given without the eat command.
 */
#include "magic/food.h"

#include "console/message_line.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/inventory.h"
#include "magic/item_use.h"
#include "magic/player_effects.h"
#include "player/player_harm.h"
#include "player/player_stats.h"
#include "player/status_display.h"

// A stomach below zero counts as empty, so a meal is not spent on making up the deficit. The sum
// is held in int because a large meal on a full stomach could pass the int16_t range before it is
// cut down.
void feed_player(int amount) {
    int satiation = player.satiation < 0 ? 0 : player.satiation;
    satiation += amount;
    if (satiation > OVERFED_SATIATION) {
        print_message("You are bloated from overeating.");
        // what went past overfed is kept only in part, and slows the player meanwhile
        int extra = satiation - OVERFED_SATIATION;
        // Only this meal's share of the excess counts; what was above the limit before has been
        // dealt with already.
        if (extra > amount) extra = amount;
        add_turns(player.slow_turns, extra / 50);
        // A player already at or past the limit keeps a fiftieth of the meal: 15030 plus 1000
        // slows for 20 turns and ends at 15050. One who crosses it is filled to the limit first:
        // 14000 plus 3000 leaves an excess of 2000, slows for 40 turns and ends at 15040.
        if (extra == amount) {
            satiation = satiation - amount + extra / 50;
        } else {
            satiation = OVERFED_SATIATION + extra / 50;
        }
    } else if (satiation > FULL_SATIATION) {
        print_message("You are full.");
    }
    player.satiation = static_cast<int16_t>(satiation);
}

namespace {

// A timed condition the food brings on, with what the player feels of it (nullptr: nothing).
bool brought_on(int16_t& counter, int turns, const char* text) {
    // The result is true whatever the counter held before, so prolonging a condition also counts
    // as an effect.
    add_turns(counter, turns);
    if (text != nullptr) print_message(text);
    return true;
}

bool veil_of_darkness(item_use& use) {
    // The level weighs more than in the lesser conditions: a level 5 food adds 151 to 400 turns.
    add_turns(player.blind_turns, rng_uniform(250) + 10 * use.item.level + 100);
    draw_map();
    print_message("A veil of darkness surrounds you.");
    return true;
}

bool poisoned_by_food(item_use& use) { return brought_on(player.poison_turns, rng_uniform(10) + use.item.level, nullptr); }

bool terrified(item_use& use) { return brought_on(player.fear_turns, rng_uniform(10) + use.item.level, "You feel terrified!"); }

bool confused_by_food(item_use& use) {
    return brought_on(player.confusion_turns, rng_uniform(10) + use.item.level, "You feel drugged.");
}

bool hallucinating(item_use& use) {
    // A level 4 food adds 301 to 500 turns. The text is the same as for confusion, so the message
    // alone does not tell the two apart.
    return brought_on(player.hallucination_turns, rng_uniform(200) + 25 * use.item.level + 200, "You feel drugged.");
}

bool fear_eased(item_use&) {
    // Fear is cut to its last turn rather than to zero, and a counter already at 1 or less reports
    // that nothing was done.
    if (player.fear_turns <= 1) return false;
    player.fear_turns = 1;
    return true;
}

// Effect n of a food is bit n of its flag word; L is the food's level.
// number  what it does                                                                                 learning
constexpr effect_row food_effect_table[] = {
    {0,  poisoned_by_food,                                                                              EFFECT_NOTICES},
    {1,  veil_of_darkness,                                                                              EFFECT_NOTICES},
    {2,  terrified,                                                                                     EFFECT_NOTICES},
    {3,  confused_by_food,                                                                              EFFECT_NOTICES},
    {4,  hallucinating,                                                                                 EFFECT_NOTICES},
    {5,  [](item_use&) { return cure_poisoned(); },                                                     EFFECT_REPORTS},
    {6,  [](item_use&) { return cure_blind(); },                                                        EFFECT_REPORTS},
    {7,  fear_eased,                                                                                    EFFECT_NOTICES},
    {8,  [](item_use&) { return cure_confused(); },                                                     EFFECT_REPORTS},
    {9,  [](item_use&) { lose_strength(); return true; },                                               EFFECT_NOTICES},
    {10, [](item_use&) { lose_constitution(); return true; },                                           EFFECT_NOTICES},
    {15, [](item_use&) { return restore_with_message(STAT_STR, "You feel your strength returning."); }, EFFECT_NOTICES},
    {16, [](item_use&) { return restore_with_message(STAT_CON, "You feel your health returning."); },   EFFECT_NOTICES},
    {17, [](item_use&) { return restore_with_message(STAT_INT, "Your head spins a moment."); },         EFFECT_NOTICES},
    {18, [](item_use&) { return restore_with_message(STAT_WIS, "You feel your wisdom returning."); },   EFFECT_NOTICES},
    {19, [](item_use&) { return restore_with_message(STAT_DEX, "You feel more dextrous."); },           EFFECT_NOTICES},
    {20, [](item_use&) { return restore_with_message(STAT_CHR, "Your skin stops itching."); },          EFFECT_NOTICES},
    {21, [](item_use&) { return heal_player(rng_uniform(6)); },                                         EFFECT_REPORTS},
    {22, [](item_use&) { return heal_player(rng_uniform(12)); },                                        EFFECT_REPORTS},
    {23, [](item_use&) { return heal_player(rng_uniform(18)); },                                        EFFECT_REPORTS},
    {25, [](item_use&) { return heal_player(rng_dice(3, 12)); },                                        EFFECT_REPORTS},
    {26, [](item_use&) { damage_player(rng_uniform(18), "poisonous food."); return true; },             EFFECT_NOTICES},
};

} // namespace

// The span refers to the table itself, which lasts for the whole program, so callers may keep it.
std::span<const effect_row> food_effects() { return food_effect_table; }

void eat_food() {
    int slot = 0;
    if (!choose_item_to_use(TV_FOOD, -1, "But you are not carrying anything.", "You are not carrying any food.", "Eat what?", slot))
        return;
    // This one record carries the use through effects, learning and using up, so the later steps
    // must be given the same one.
    item_use use = begin_use(slot, 0);
    run_effects(food_effect_table, "Internal error in eat()", use);
    // When this gives false, the food neither nourishes nor reaches use_up.
    if (!learn_from_use(use)) return;
    // The food value is read from the pack slot, so this has to come before use_up.
    feed_player(pack.slots[use.slot].p1);
    // Both hunger marks are cleared however little the food gave, and before show_hunger so that
    // the display follows the new state.
    player.status_flags &= ~(STATUS_HUNGRY | STATUS_WEAK);
    show_hunger();
    use_up(use);
}
