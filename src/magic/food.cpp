#include "magic/food.h"

#include "console/command_state.h"
#include "console/message_line.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_prompt.h"
#include "magic/player_effects.h"
#include "player/player_harm.h"
#include "player/player_stats.h"
#include "player/status_display.h"

void feed_player(int amount) {
    int satiation = player.satiation < 0 ? 0 : player.satiation;
    satiation += amount;
    if (satiation > OVERFED_SATIATION) {
        print_message("You are bloated from overeating.");
        // what went past overfed is kept only in part, and slows the player meanwhile
        int extra = satiation - OVERFED_SATIATION;
        if (extra > amount) extra = amount;
        add_turns(player.slow_turns, extra / 50);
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

// A stat restored says so, and that is noticed; a stat that was whole changes nothing.
bool restore_noticed(int stat, const char* text, bool noticed) {
    if (!restore_stat(stat)) return noticed;
    print_message(text);
    return true;
}

// Effect `bit` of a food of the given level. Returns whether the player has noticed what
// the food does so far: "notices" effects set it, "reports" effects replace it with
// whether they did anything.
bool food_effect(int bit, int level, bool noticed) {
    switch (bit) {
    case 0:
        add_turns(player.poison_turns, rng_uniform(10) + level);
        return true;
    case 1:
        add_turns(player.blind_turns, rng_uniform(250) + 10 * level + 100);
        draw_map();
        print_message("A veil of darkness surrounds you.");
        return true;
    case 2:
        add_turns(player.fear_turns, rng_uniform(10) + level);
        print_message("You feel terrified!");
        return true;
    case 3:
        add_turns(player.confusion_turns, rng_uniform(10) + level);
        print_message("You feel drugged.");
        return true;
    case 4:
        add_turns(player.hallucination_turns, rng_uniform(200) + 25 * level + 200);
        print_message("You feel drugged.");
        return true;
    case 5: return cure_poisoned();
    case 6: return cure_blind();
    case 7:
        if (player.fear_turns <= 1) return noticed;
        player.fear_turns = 1;
        return true;
    case 8: return cure_confused();
    case 9:
        lose_strength();
        return true;
    case 10:
        lose_constitution();
        return true;
    case 15: return restore_noticed(STAT_STR, "You feel your strength returning.", noticed);
    case 16: return restore_noticed(STAT_CON, "You feel your health returning.", noticed);
    case 17: return restore_noticed(STAT_INT, "Your head spins a moment.", noticed);
    case 18: return restore_noticed(STAT_WIS, "You feel your wisdom returning.", noticed);
    case 19: return restore_noticed(STAT_DEX, "You feel more dextrous.", noticed);
    case 20: return restore_noticed(STAT_CHR, "Your skin stops itching.", noticed);
    case 21: return heal_player(rng_uniform(6));
    case 22: return heal_player(rng_uniform(12));
    case 23: return heal_player(rng_uniform(18));
    case 25: return heal_player(rng_dice(3, 12));
    case 26:
        damage_player(rng_uniform(18), "poisonous food.");
        return true;
    default:
        print_message("Internal error in eat()");
        return noticed;
    }
}

// What eating one of the pack slot taught the player about its kind.
void learn_from_eating(int& slot, bool noticed) {
    const item_record& food = pack.slots[slot];
    if (kind_is_known(food)) return;
    if (!noticed) {
        mark_tried(food);
        return;
    }
    gain_experience((food.level + player.level / 2) / player.level);
    show_experience();
    learn_item_kind(slot);
}

} // namespace

void eat_food() {
    command_state.no_time_taken = 1;
    if (pack.count == 0) {
        print_message("But you are not carrying anything.");
        return;
    }
    int first = 0, last = 0;
    if (!find_inventory_range(TV_FOOD, -1, first, last)) {
        print_message("You are not carrying any food.");
        return;
    }
    int slot = 0;
    if (!choose_pack_item("Eat what?", nullptr, slot, first, last, nullptr)) return;
    command_state.no_time_taken = 0;

    bool noticed = false;
    uint32_t effects = pack.slots[slot].flags;
    int level = pack.slots[slot].level;
    for (int bit = take_lowest_bit(effects); bit >= 0; bit = take_lowest_bit(effects))
        noticed = food_effect(bit, level, noticed);
    learn_from_eating(slot, noticed);

    feed_player(pack.slots[slot].p1);
    player.status_flags &= ~(STATUS_HUNGRY | STATUS_WEAK);
    show_hunger();
    report_remaining(slot);
    remove_one_from_pack(slot);
}
