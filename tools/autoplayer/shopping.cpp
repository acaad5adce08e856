#include "shopping.h"

#include <cstdlib>
#include <cstring>

#include "autoplay_notes.h"
#include "judgement.h"
#include "key_plan.h"
#include "magic_lore.h"
#include "what_the_player_knows.h"

namespace {

// The round of the shops, in order: food and light, potions and books of prayers, scrolls,
// books of magic, arms, armour, and the General Store again with what is left.
constexpr int ROUND[] = {SHOP_GENERAL, SHOP_TEMPLE, SHOP_ALCHEMIST, SHOP_MAGIC, SHOP_WEAPONSMITH, SHOP_ARMOURY, SHOP_GENERAL};
constexpr int ROUND_LENGTH = 7;
int round_position = ROUND_LENGTH;

// Nourishment wanted in the pack: twenty rations when setting out, thirty with gold to spare, as
// the way back up from the depths is long.
constexpr int FOOD_WANTED = 100000;
constexpr int FOOD_WITH_GOLD_TO_SPARE = 150000;
constexpr int SPARE_TORCHES_WANTED = 10;
// what is bought before anything else: eight rations and five torches
constexpr int FOOD_TO_SET_OUT_WITH = 40000;
constexpr int TORCHES_TO_SET_OUT_WITH = 5;
constexpr int FLASKS_WANTED = 15;
// Potions that heal and scrolls that take the player away, carried into the dungeon; flasks of
// oil to throw. The share of the gold in hand each may take.
constexpr int HEALING_POTIONS_WANTED = 5;
constexpr int ESCAPES_WANTED = 4;
constexpr int32_t POTIONS_SHARE = 30, ESCAPES_SHARE = 20, THROWING_FLASKS_SHARE = 15, BOOKS_SHARE = 90;
// Word of recall is bought from this deepest level on, with this much gold kept back, and a
// second one with this much in hand.
constexpr int RECALL_DEPTH = 4;
constexpr int32_t RECALL_GOLD_KEPT = 100, RECALLS_SECOND_GOLD = 700;

// The visit in progress.
int visiting = -1;
int page = 0;
int target = -1;          // stock position being bought
int32_t gold_before = 0;  // before the purchase of the target
uint8_t target_tval = 0;
int target_kind = 0;      // the kind bought, should the purchase come to nothing
int attempts = 0;         // purchases begun this visit
// Purchases begun in one visit at the most: a shop sells one at a time, and twenty rations are
// twenty purchases.
constexpr int MOST_PURCHASES_A_VISIT = 40;
// kinds whose purchase came to nothing this visit
constexpr int MOST_GIVEN_UP = 16;
uint16_t given_up[MOST_GIVEN_UP];
int given_up_count = 0;
// the haggle in progress
int haggle_round = 0;
int32_t last_offer = 0;

// The price a purchase is likely to end at: haggling takes off a good part of the asking price.
int32_t likely_price(int s, int entry) {
    const int32_t asking = shop_asking_price(s, entry);
    return shop_price_is_fixed(s, entry) ? asking : asking * 3 / 4;
}

bool affordable(int s, int entry, int32_t budget) { return likely_price(s, entry) <= budget; }

bool was_given_up(const item_known& item) {
    for (int i = 0; i < given_up_count; ++i)
        if (given_up[i] == item.kind) return true;
    return false;
}

// The first affordable entry the test accepts, cheapest first.
template <class Test>
int cheapest(int s, int32_t budget, Test wanted) {
    int best = -1;
    for (int p = 0; p < shop_stock_count(s); ++p) {
        const item_known item = shop_item(s, p);
        if (was_given_up(item) || !wanted(item) || !affordable(s, p, budget) || item.weight > weight_to_spare()) continue;
        if (best < 0 || likely_price(s, p) < likely_price(s, best)) best = p;
    }
    return best;
}

// Carried items of a purpose, counted.
int carried_for(magic_purpose purpose) {
    int count = 0;
    for (int slot = 0; slot < pack_slots_used(); ++slot)
        if (role_of_item(carried(slot)).purpose == purpose) count += carried(slot).number;
    return count;
}

// Flasks of oil to throw: the more the class lives by its magic rather than its blows.
int throwing_flasks_wanted() {
    switch (self().class_index) {
    case CLASS_MAGE: return 15;
    case CLASS_PRIEST: case CLASS_RANGER: case CLASS_ROGUE: return 10;
    default: return 5;
    }
}

int food_choice(int s, int32_t gold) {
    int p = cheapest(s, gold, [](const item_known& i) { return safe_food(i) && i.p1 >= 5000; });
    if (p < 0) p = cheapest(s, gold, [](const item_known& i) { return safe_food(i); });
    return p;
}

// light: oil for a lantern, torches without one, and torches too when there is no oil to be had
int light_choice(int s, int32_t gold) {
    int p = has_lantern() ? cheapest(s, gold, [](const item_known& i) { return i.tval == TV_FLASK; }) : -1;
    if (p < 0) p = cheapest(s, gold, [](const item_known& i) { return is_torch(i); });
    return p;
}

int general_store_choice(int s) {
    const int32_t gold = self().gold;
    const bool second_visit = round_position >= ROUND_LENGTH - 1;
    // food and light enough to set out with first, then the flasks to throw, then the rest of
    // the food and light: a weak character's pack is full long before its purse is empty
    if (food_in_pack() < FOOD_TO_SET_OUT_WITH)
        if (int p = food_choice(s, gold); p >= 0) return p;
    if (light_left() < TORCHES_TO_SET_OUT_WITH * 4000)
        if (int p = light_choice(s, gold); p >= 0) return p;
    if (flasks_in_pack() < throwing_flasks_wanted() && !has_lantern()) {
        int p = cheapest(s, gold * THROWING_FLASKS_SHARE / 100, [](const item_known& i) { return i.tval == TV_FLASK; });
        if (p >= 0) return p;
    }
    if (food_in_pack() < FOOD_WANTED)
        if (int p = food_choice(s, gold); p >= 0) return p;
    if (light_left() < SPARE_TORCHES_WANTED * 4000)
        if (int p = light_choice(s, gold); p >= 0) return p;
    // a digger clears rubble, and digs round a door that will not open
    if (!has_digger()) {
        int p = cheapest(s, second_visit ? gold : gold / 3, [](const item_known& i) { return is_digger(i); });
        if (p >= 0) return p;
    }
    if (!second_visit) return -1;
    // a lantern burns longer and is refilled from flasks; worth it only with gold to spare
    if (!has_lantern() && gold >= 120) {
        int p = cheapest(s, gold - 30, [](const item_known& i) { return is_lantern(i); });
        if (p >= 0) return p;
    }
    if (has_lantern() && flasks_in_pack() < FLASKS_WANTED) {
        int p = cheapest(s, gold, [](const item_known& i) { return i.tval == TV_FLASK; });
        if (p >= 0) return p;
    }
    if (food_in_pack() < FOOD_WITH_GOLD_TO_SPARE && gold >= 30) {
        int p = cheapest(s, gold, [](const item_known& i) { return safe_food(i) && i.p1 >= 5000; });
        if (p >= 0) return p;
    }
    return -1;
}

// The best upgrade for the budget: the most gained, weapons by their damage, armour by the
// armour class gained for each gold piece.
int equipment_choice(int s, bool weapons) {
    // the weapon may take most of the gold, armour is bought with what is left
    const int32_t gold = self().gold;
    const int32_t budget = weapons ? gold * 7 / 10 : gold;
    int best = -1;
    double best_score = 0;
    for (int p = 0; p < shop_stock_count(s); ++p) {
        const item_known item = shop_item(s, p);
        const int slot = wear_slot_of(item);
        if (was_given_up(item) || slot < 0 || slot == WORN_LIGHT || (slot == WORN_WEAPON) != weapons) continue;
        if (!affordable(s, p, budget) || !better_than_worn(item)) continue;
        // what is worn now is dropped once the new one is on, but never more than the character can carry
        if (item.weight - carried(slot).weight > weight_to_spare()) continue;
        // what was bought already waits in the pack to be worn
        const double gain = worth_in_slot(item) - best_worth_carried(slot);
        if (gain <= (weapons ? 0.2 : 0.0)) continue;
        const double score = weapons ? gain : gain / (likely_price(s, p) + 10);
        if (score > best_score) {
            best_score = score;
            best = p;
        }
    }
    return best;
}

// A book of the character's realm not carried yet, with a spell it may learn within a level.
int book_choice(int s) {
    const int32_t gold = self().gold;
    return cheapest(s, gold * BOOKS_SHARE / 100, [](const item_known& i) {
        if (!book_of_use(i)) return false;
        const magic_known m = magic();
        for (int spell = 0; spell < SPELLS_IN_A_REALM; ++spell)
            if (((i.effects >> spell) & 1) && m.spells[spell].level <= self().level + 1) return true;
        return false;
    });
}

// Scrolls of word of recall, once the way down is long: one to come back to the town for
// supplies, and with gold to spare one more to go down again to the deepest level reached.
int recall_choice(int s) {
    const self_known me = self();
    const int wanted = me.gold >= RECALLS_SECOND_GOLD ? 2 : 1;
    if (me.deepest < RECALL_DEPTH || carried_for(magic_purpose::recall) >= wanted) return -1;
    return cheapest(s, me.gold - RECALL_GOLD_KEPT,
                    [](const item_known& i) { return is_scroll(i) && role_of_item(i).purpose == magic_purpose::recall; });
}

int temple_choice(int s) {
    if (int p = book_choice(s); p >= 0) return p;
    if (carried_for(magic_purpose::heal) < HEALING_POTIONS_WANTED) {
        const int p = cheapest(s, self().gold * POTIONS_SHARE / 100,
                               [](const item_known& i) { return is_potion(i) && role_of_item(i).purpose == magic_purpose::heal; });
        if (p >= 0) return p;
    }
    return recall_choice(s);
}

int alchemist_choice(int s) {
    if (carried_for(magic_purpose::escape) < ESCAPES_WANTED) {
        const int p = cheapest(s, self().gold * ESCAPES_SHARE / 100,
                               [](const item_known& i) { return is_scroll(i) && role_of_item(i).purpose == magic_purpose::escape; });
        if (p >= 0) return p;
    }
    return recall_choice(s);
}

int choose_purchase(int s) {
    if (pack_slots_used() >= PACK_SLOTS - 1) return -1;
    switch (s) {
    case SHOP_GENERAL: return general_store_choice(s);
    case SHOP_WEAPONSMITH: return equipment_choice(s, true);
    case SHOP_ARMOURY: return equipment_choice(s, false);
    case SHOP_TEMPLE: return temple_choice(s);
    case SHOP_ALCHEMIST: return alchemist_choice(s);
    case SHOP_MAGIC: return book_choice(s);
    default: return -1;
    }
}

void note_purchase(uint8_t tval, int32_t paid) {
    autoplay_notes& notes = autoplay_notes_to_write();
    if (self().deepest != 0) return;
    notes.spent_before_first_descent += paid;
    if (tval == TV_FOOD) notes.bought_food = true;
    if (tval == TV_LIGHT) notes.bought_light = true;
    if (tval == TV_HAFTED || tval == TV_POLEARM || tval == TV_SWORD) notes.bought_weapon = true;
    if (tval >= TV_BOOTS && tval <= TV_SOFT_ARMOR) notes.bought_armour = true;
}

int32_t number_after_colon(const std::string& row) {
    const std::size_t colon = row.find(':');
    if (colon == std::string::npos || colon > 38) return -1;
    return std::atoi(row.c_str() + colon + 1);
}

// The next offer: low at first, then a third of the way to the asking price each time, and the
// asking price itself once the shop names its final offer or little is left between them.
int haggle_key(const std::string& row_1) {
    const int32_t asking = number_after_colon(row_1);
    if (asking < 1) return ESCAPE_KEY;
    const bool final_offer = row_1.find("Final") != std::string::npos;
    int32_t offer;
    if (haggle_round == 0) {
        offer = asking <= 5 ? asking : asking * 2 / 5;
    } else if (final_offer || asking - last_offer <= 2 || haggle_round >= 8) {
        offer = asking;
    } else {
        offer = last_offer + (asking - last_offer + 2) / 3;
    }
    const int32_t gold = self().gold;
    if (offer > gold) {
        // the shop will not come down to what is in hand
        if (final_offer || haggle_round >= 8 || last_offer >= gold) return ESCAPE_KEY;
        offer = gold;
    }
    if (offer < last_offer) offer = last_offer; // going back is an insult
    if (offer < 1) offer = 1;
    ++haggle_round;
    last_offer = offer;
    const std::string digits = std::to_string(offer);
    plan_text(digits.substr(1), "What do you offer?");
    plan_key('\r', "What do you offer?");
    return digits[0];
}

void begin_visit(int s) {
    visiting = s;
    page = 0;
    target = -1;
    attempts = 0;
    given_up_count = 0;
}

} // namespace

void start_shopping() {
    round_position = 0;
    visiting = -1;
}

int next_shop_to_visit() { return round_position < ROUND_LENGTH ? ROUND[round_position] : -1; }

void end_shop_visit(int s) {
    if (round_position < ROUND_LENGTH && ROUND[round_position] == s) ++round_position;
    visiting = -1;
}

int shop_on_screen(const std::string& row_3) {
    for (int s = 0; s < SHOP_COUNT; ++s) {
        const char* name = shop_owner_name(s);
        if (row_3.find(std::string(name).substr(0, 20)) != std::string::npos) return s;
    }
    return -1;
}

int shop_screen_key(int s, const std::string& row_0, const std::string& row_1) {
    if (visiting != s) begin_visit(s);
    if (row_0.find("What do you offer?") != std::string::npos) return haggle_key(row_1);
    if (row_0.find("Which item are you interested in?") != std::string::npos) {
        if (target < 0) return ESCAPE_KEY;
        return 'a' + target % SHOP_PAGE_SIZE;
    }
    // back at the shop's commands: how the last purchase went
    const int32_t gold = self().gold;
    if (target >= 0) {
        if (gold < gold_before) {
            note_purchase(target_tval, gold_before - gold);
        } else if (given_up_count < MOST_GIVEN_UP) {
            given_up[given_up_count++] = static_cast<uint16_t>(target_kind);
        }
        target = -1;
    }
    // the shop shows its first page again when the page shown has emptied
    if (page >= shop_stock_count(s)) page = 0;
    const int choice = attempts < MOST_PURCHASES_A_VISIT ? choose_purchase(s) : -1;
    if (choice < 0) {
        end_shop_visit(s);
        return ESCAPE_KEY;
    }
    const int choice_page = choice / SHOP_PAGE_SIZE * SHOP_PAGE_SIZE;
    if (choice_page != page) {
        page = choice_page;
        return 'b';
    }
    target = choice;
    target_tval = shop_item(s, choice).tval;
    target_kind = shop_item(s, choice).kind;
    gold_before = gold;
    ++attempts;
    haggle_round = 0;
    last_offer = 0;
    return 'p';
}

void reset_shopping() {
    round_position = ROUND_LENGTH;
    visiting = -1;
    target = -1;
}
