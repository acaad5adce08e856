/*
 * Settles a price by bargaining, for buying and for selling. haggle_buy and haggle_sell work out
 * an opening price and a limit, then loop: show the shop's price, get an answer through ask_offer
 * and read_price, judge how far the player moved, and give way by part of the gap. last_increment
 * is shared: read_price stores the typed step there, and the loops trim it so that Enter lands on
 * the shop's price. Insults and deal counts are kept per shop in stores; they decide when the
 * player is thrown out and when a later haggle is skipped.
 */
#include "stores/haggling.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "console/message_line.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/race_price_adjust.h"
#include "data/shop_comments.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "player/player_stats.h"
#include "stores/store_stock.h"

int32_t last_increment;

namespace {

// Remarks are filled in here; two numbers of ten digits still fit every remark.
constexpr int REMARK_SIZE = 84;
// Thrown out, the player finds the shop locked for this many turns and up to 2499 more.
constexpr int LOCKED_TURNS = 2501;
constexpr int LOCKED_TURNS_RANGE = 2500;
// Offers pushing the shop to its limit this many times end the bargaining.
constexpr int FINAL_OFFER_LIMIT = 3;

const char* const BUY_PROMPT = "What do you offer? ";
const char* const SELL_PROMPT = "What price do you ask? ";
const char* const AGREED_AT_ONCE = "After a long bargaining session, you agree upon the price.";

// pick k of n: 0..n-1, one draw
int pick(int n) { return rng_uniform(n) - 1; }

// Works on a copy because insert_number edits in place. Copying through "%s" keeps the tokens %A1
// and %A2 from being read as formats; a remark without a token comes out unchanged.
void show_remark(const char* remark, int32_t first, int32_t second) {
    char text[REMARK_SIZE];
    std::snprintf(text, sizeof text, "%s", remark);
    insert_number(text, sizeof text, "%A1", first);
    insert_number(text, sizeof text, "%A2", second);
    print_message(text);
}

void comment_overbid() { print_message(shop_comments[COMMENT_OVERBID + pick(COMMENT_OVERBID_COUNT)]); }

// Stops at the maximum instead of wrapping to zero; haggle_not_needed tests good_deals against
// that same maximum.
void count_deal(uint16_t& deals) {
    if (deals < MAX_DEAL_COUNT) ++deals;
}

int charisma_factor() { return charisma_price_factor(player.effective_stats[STAT_CHR]); }

int32_t at_least_one(int64_t value) { return value < 1 ? 1 : clamp_gold(value); }

// "Asking :  175": the shop's price on row 1.
void show_shop_price(const char* label, int32_t price) {
    char line[48];
    std::snprintf(line, sizeof line, "%s :  %" PRId32, label, price);
    put_buffer(line, 1, 0);
}

// "Your last offer : 100" beside it, once the shop has answered.
void show_player_price(const char* format, int32_t price) {
    char line[48];
    std::snprintf(line, sizeof line, format, price);
    // This wipes the shop's price on the left too; the bargaining loop writes it again at the top
    // of its next round.
    clear_line_from(1, 0);
    put_buffer(line, 1, 39);
}

// How far the player moved, in percent of the gap: too little is an insult (thrown_out is
// set when it was one too many), much is taken as three quarters of it, but never below
// three times the threshold.
int judge_move(int s, int64_t moved, int64_t gap, bool& thrown_out) {
    const int threshold = owner_of(s).haggle_threshold;
    // The gap is at least 1: both callers have already handled an answer that meets or passes the
    // shop's price, and ask_offer stops it going back past the reference. So h is 0 to 99.
    int64_t h = moved * 100 / gap;
    if (h < threshold) {
        if (add_insult(s)) {
            thrown_out = true;
        } else {
            comment_insult();
            print_message(nullptr);
        }
    } else if (h > 3 * threshold) {
        // With a threshold of 5, a move of 30 percent counts as 22, while 18 percent would drop to
        // 13 and is held at 15.
        h = h * 75 / 100;
        if (h < 3 * threshold) h = 3 * threshold;
    }
    return static_cast<int>(h);
}

// The shop's step towards the player: part of the gap, at least nothing.
int64_t concession(int h, int64_t gap) {
    // The share is h give or take 2 percent, and the extra 1 lets a small gap close when the
    // percentage rounds to nothing. With h 0 and a gap of 1000, the lowest draw gives -20 + 1 =
    // -19, which becomes 0 so that the shop does not back away.
    int64_t step = (pick(5) + h - 2) * gap / 100 + 1;
    return step < 0 ? 0 : step;
}

void record_deal(int s, bool agreed_at_once, int32_t limit, int32_t price) {
    // cheap goods and settled prices teach the shop nothing about the player
    if (agreed_at_once || limit < 10) return;
    store_record& store = stores[s];
    count_deal(price == limit ? store.good_deals : store.bad_deals);
}

} // namespace

void insert_number(char* text, int capacity, const char* token, int32_t number) {
    char* at = std::strstr(text, token);
    if (at == nullptr || capacity <= 0) return;
    char digits[12];
    const std::size_t digit_count = static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%" PRId32, number));
    // the text after the token moves to make room for the number; what no longer fits is cut
    const std::size_t room = static_cast<std::size_t>(capacity) - 1;
    const std::size_t before = static_cast<std::size_t>(at - text);
    const char* after = at + std::strlen(token);
    std::size_t after_length = std::strlen(after);
    // The text must end within capacity, so before is at most room and this unsigned subtraction
    // cannot wrap.
    const std::size_t number_length = std::min(digit_count, room - before);
    if (before + number_length + after_length > room) after_length = room - before - number_length;
    // The tail moves first, since a number longer than the token would overwrite its start: 12345
    // in place of %A1 shifts it two places right. The ranges may overlap, hence memmove.
    std::memmove(at + number_length, after, after_length);
    std::memcpy(at, digits, number_length);
    text[before + number_length + after_length] = 0;
}

void comment_accept() { print_message(shop_comments[COMMENT_ACCEPT + pick(COMMENT_ACCEPT_COUNT)]); }

void comment_buy_counter(int32_t offer, int32_t asking, int final_count) {
    const char* remark = final_count > 0 ? buy_final_remarks[pick(FINAL_REMARK_COUNT)]
                                         : shop_comments[COMMENT_BUY_COUNTER + pick(COMMENT_BUY_COUNTER_COUNT)];
    show_remark(remark, offer, asking);
}

void comment_sell_counter(int32_t shop_offer, int32_t asking, int final_count) {
    const char* remark = final_count > 0 ? sell_final_remarks[pick(FINAL_REMARK_COUNT)]
                                         : shop_comments[COMMENT_SELL_COUNTER + pick(COMMENT_SELL_COUNTER_COUNT)];
    show_remark(remark, shop_offer, asking);
}

// One draw picks both lines, so that the second matches the first.
void comment_thrown_out() {
    int k = pick(COMMENT_THROWN_OUT_COUNT);
    print_message(shop_comments[COMMENT_THROWN_OUT + k]);
    print_message(shop_comments[COMMENT_THROWN_OUT_SECOND + k]);
}

void comment_insult() { print_message(shop_comments[COMMENT_INSULTED + pick(COMMENT_INSULTED_COUNT)]); }

void show_haggle_help(int sign) {
    show_at(sign < 0 ? "Specify an asking-price in gold pieces." : "Specify an offer in gold pieces.", 21, 0);
    show_at("ESC) Quit Haggling.", 22, 0);
    clear_line_from(23, 0);
}

// Each bad deal cancels three good ones, and the price allowed grows with the square of the
// surplus. Ten good deals and one bad give x = 7, so prices below 200 are settled at once; x = 6
// allows prices below 50. A full count of good deals settles every price.
bool haggle_not_needed(int s, int32_t price) {
    const store_record& store = stores[s];
    if (store.good_deals == MAX_DEAL_COUNT) return true;
    int64_t x = int64_t{store.good_deals} - 3 * int64_t{store.bad_deals};
    if (x < 6) return false;
    return price / 50 < (x - 5) * (x - 5);
}

// The count may reach insult_limit; the next insult throws the player out, adds a bad deal and
// starts the count afresh. visit_store compares open_turn with the game turn to keep the door
// shut.
bool add_insult(int s) {
    store_record& store = stores[s];
    ++store.insult_count;
    if (store.insult_count <= owner_of(s).insult_limit) return false;
    comment_thrown_out();
    count_deal(store.bad_deals);
    store.insult_count = 0;
    store.open_turn = turn_state.game_turn + LOCKED_TURNS + pick(LOCKED_TURNS_RANGE);
    return true;
}

void forgive_insult(int s) {
    if (stores[s].insult_count > 0) --stores[s].insult_count;
}

// Relative answers are added to the value passed in, which escape leaves untouched. From 100,
// "+20" gives 120 and stores 20 as the step; Enter then gives 140.
bool read_price(int32_t& value, const char* prompt, int num_offers) {
    if (num_offers == 0) last_increment = 0;
    for (;;) {
        show_at(prompt, 0, 0);
        int column = static_cast<int>(std::strlen(prompt));
        if (num_offers > 0 && last_increment != 0) {
            char hint[24];
            int32_t size = last_increment < 0 ? -last_increment : last_increment;
            std::snprintf(hint, sizeof hint, "[%c%" PRId32 "] ", last_increment < 0 ? '-' : '+', size);
            put_buffer(hint, 0, column);
            column += static_cast<int>(std::strlen(hint));
        }
        char answer[PRICE_ANSWER_LENGTH + 1];
        if (!read_text_field(answer, 0, column, PRICE_ANSWER_LENGTH)) {
            clear_line_from(0, 0);
            return false;
        }
        const char* start = answer;
        while (*start == ' ') ++start;
        bool relative = *start == '+' || *start == '-';
        bool empty = *start == '\0';
        int32_t typed = 0;
        if (!typed_number_fits(start, typed)) {
            print_message("That number is too large.");
            continue;
        }
        int64_t n = typed;
        if (relative && num_offers == 0) {
            print_message("You haven't even made your first offer yet!");
            continue;
        }
        bool new_increment = relative;
        if (empty && num_offers > 0) {
            relative = true;
            n = last_increment;
        }
        // Zero is not taken as a price or a change; this also catches Enter when there is no step
        // to repeat.
        if (n == 0) continue;
        int64_t result = relative ? value + n : n;
        if (result > INT32_MAX || result < -INT32_MAX) {
            print_message("That number is too large.");
            continue;
        }
        if (new_increment) last_increment = static_cast<int32_t>(n);
        value = static_cast<int32_t>(result);
        return true;
    }
}

int ask_offer(int sign, int32_t& value, int32_t reference, int s, const char* prompt, int num_offers) {
    for (;;) {
        if (!read_price(value, prompt, num_offers)) return 1;
        // Multiplying by sign makes one test serve both directions. Selling with reference 200, an
        // answer of 210 compares -210 with -200 and is an insult.
        if (int64_t{sign} * value >= int64_t{sign} * reference) return 0;
        // offering less than before, or asking more: the owner takes it badly
        if (add_insult(s)) return 2;
        comment_insult();
        print_message(nullptr);
        // The refused answer is dropped, so that a following "+n" or "-n" counts from the last
        // accepted price.
        value = reference;
    }
}

// asking comes down towards final_floor while reference, the last accepted offer, goes up; it
// starts as the lowest opening offer that is no insult. price is meaningful only when the result
// is HAGGLE_AGREED.
int haggle_buy(int s, const item_record& item, int32_t& price) {
    price = 0;
    int32_t low, high;
    const int32_t base = price_range(s, item, low, high);
    const int cf = charisma_factor();
    const store_owner& owner = owner_of(s);
    const int32_t final_floor = at_least_one(int64_t{cf} * low / 100);
    int32_t asking = at_least_one(int64_t{cf} * high / 100);
    int32_t reference = at_least_one(int64_t{200 - owner.markup_high} * base / 100);
    show_haggle_help(1);

    int32_t offer = 0;
    int num_offers = 0;
    int final_count = 0;
    const char* label = "Asking";
    bool agreed_at_once = false;
    bool thrown_out = false;
    if (haggle_not_needed(s, final_floor)) {
        print_message(AGREED_AT_ONCE);
        label = "Final offer";
        asking = final_floor;
        agreed_at_once = true;
        last_increment = final_floor; // an empty answer takes the final price
        // With 0 here read_price would clear last_increment and refuse relative answers. offer is
        // still 0, so Enter gives 0 + final_floor, exactly the asking price.
        num_offers = 1;
    }
    for (;;) {
        show_shop_price(label, asking);
        int r = ask_offer(1, offer, reference, s, BUY_PROMPT, num_offers);
        if (r != 0) return r;
        if (offer > asking) {
            comment_overbid();
            offer = reference;
            if (int64_t{reference} + last_increment > asking) last_increment = 0;
            continue;
        }
        if (offer == asking) {
            price = offer;
            break;
        }
        int h = judge_move(s, int64_t{offer} - reference, int64_t{asking} - reference, thrown_out);
        asking = clamp_gold(asking - concession(h, int64_t{asking} - offer));
        if (asking < final_floor) {
            // The shop holds at its floor, and the step is set so that Enter accepts it. Three
            // such pushes are answered with the final price; the fourth ends the haggle and counts
            // as an insult.
            ++final_count;
            last_increment = final_floor - offer;
            label = "Final Offer";
            asking = final_floor;
            if (final_count > FINAL_OFFER_LIMIT) return add_insult(s) ? 2 : 1;
        } else if (offer >= asking) {
            price = offer;
            // Being thrown out in this round overrides the agreement.
            if (thrown_out) return 2;
            break;
        }
        if (thrown_out) return 2;
        ++num_offers;
        reference = offer;
        show_player_price("Your last offer : %" PRId32, offer);
        comment_buy_counter(offer, asking, final_count);
        // With asking 150, offer 140 and a step of 20, the step shrinks to 10 and Enter meets the
        // shop's price.
        if (asking - offer < last_increment) last_increment = asking - offer;
    }
    record_deal(s, agreed_at_once, final_floor, price);
    return 0;
}

int haggle_sell(int s, const item_record& item, int32_t& price) {
    price = 0;
    const int32_t worth = shop_worth(item);
    if (worth < 1) return 3;
    const int cf = charisma_factor();
    const store_owner& owner = owner_of(s);
    const int a = race_price_adjust[owner.race][player.race_index];
    // The charisma factor raises prices when buying, so it is taken from 200 to lower them here:
    // worth 1000 with cf 110 and a 105 gives 900, then 855.
    const int64_t base = at_least_one((int64_t{200 - cf} * worth / 100) * (200 - a) / 100);
    // With base 100, markup_high 150 and markup_low 110, the player may ask 150 at most without
    // insult, and the shop opens at 50 and stops at 90.
    int32_t reference = clamp_gold(int64_t{owner.markup_high} * base / 100);
    int32_t shop_offer = at_least_one(int64_t{200 - owner.markup_high} * base / 100);
    int32_t final_ceiling = at_least_one(int64_t{200 - owner.markup_low} * base / 100);
    if (final_ceiling < shop_offer) final_ceiling = shop_offer;
    show_haggle_help(-1);

    int num_offers = 0;
    int final_count = 0;
    const char* label;
    bool agreed_at_once = false;
    bool thrown_out = false;
    if (shop_offer > owner.purse_limit) {
        print_message("I am sorry, but I have not the money to afford such a fine item.");
        label = "Final Offer";
        // The purse cannot cover even the opening offer, so it becomes both offer and ceiling.
        // Starting at 1 makes the third push past the ceiling end the haggle, and agreed_at_once
        // keeps the result out of the deal counts.
        final_count = 1;
        agreed_at_once = true;
        last_increment = 0;
        shop_offer = final_ceiling = owner.purse_limit;
    } else {
        if (final_ceiling > owner.purse_limit) final_ceiling = owner.purse_limit;
        label = "Offer";
        if (haggle_not_needed(s, final_ceiling)) {
            print_message(AGREED_AT_ONCE);
            shop_offer = final_ceiling;
            label = "Final offer";
            agreed_at_once = true;
            last_increment = final_ceiling;
            num_offers = 1;
        }
    }
    if (shop_offer < 1) shop_offer = 1;
    int32_t asking = 0;
    for (;;) {
        show_shop_price(label, shop_offer);
        int r = ask_offer(-1, asking, reference, s, SELL_PROMPT, num_offers);
        if (r != 0) return r;
        if (asking < shop_offer) {
            comment_overbid();
            asking = reference;
            if (int64_t{reference} + last_increment < shop_offer) last_increment = 0;
            continue;
        }
        if (asking == shop_offer) {
            price = asking;
            break;
        }
        int h = judge_move(s, int64_t{reference} - asking, int64_t{reference} - shop_offer, thrown_out);
        shop_offer = clamp_gold(shop_offer + concession(h, int64_t{asking} - shop_offer));
        if (shop_offer > final_ceiling) {
            ++final_count;
            last_increment = final_ceiling - asking;
            label = "Final Offer";
            shop_offer = final_ceiling;
            if (final_count > FINAL_OFFER_LIMIT) return add_insult(s) ? 2 : 1;
        } else if (asking <= shop_offer) {
            price = asking;
            if (thrown_out) return 2;
            break;
        }
        if (thrown_out) return 2;
        ++num_offers;
        reference = asking;
        show_player_price("Your last bid %" PRId32, asking);
        comment_sell_counter(shop_offer, asking, final_count);
        // Steps go downwards here: with the shop at 80, asking 85 and a step of -20, the step
        // becomes -5.
        if (shop_offer - asking > last_increment) last_increment = shop_offer - asking;
    }
    record_deal(s, agreed_at_once, final_ceiling, price);
    return 0;
}

void reset_haggling_state() { last_increment = 0; }
