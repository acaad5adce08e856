#pragma once
// Bargaining over one purchase or one sale: the shop names a price, the player answers
// with offers (or asking prices), the shop moves part of the way towards each one with a
// remark, never past its own limit. Moving too little or backwards insults the owner, who
// in the end throws the player out and locks the shop; a player who has often bargained
// well gets the best price at once. Row 0 asks, row 1 shows the two prices, rows 21-23 the
// help; the shop screen owns the rest.
#include <cstdint>

#include "dungeon/item_record.h"

// The amount the player last changed an offer by: the hint shown, and what an empty
// answer repeats. 32 bits, as prices are.
extern int32_t last_increment;

// The longest answer to a price question.
inline constexpr int PRICE_ANSWER_LENGTH = 40;

// What a haggle ends with.
enum : int { HAGGLE_AGREED = 0, HAGGLE_NO_DEAL = 1, HAGGLE_THROWN_OUT = 2, HAGGLE_WORTHLESS = 3 };

// Replaces the first token in text (a buffer of capacity bytes) with the number in decimal.
void insert_number(char* text, int capacity, const char* token, int32_t number);

// The shopkeeper's remarks, each shown on the message line.
void comment_accept();
void comment_buy_counter(int32_t offer, int32_t asking, int final_count);
void comment_sell_counter(int32_t shop_offer, int32_t asking, int final_count);
void comment_thrown_out();
void comment_insult();

// Rows 21-23 while bargaining: sign +1 buying, -1 selling.
void show_haggle_help(int sign);
// True when shop s, having seen the player bargain well often enough, settles at once on
// the price.
bool haggle_not_needed(int s, int32_t price);
// One more insult to the owner of shop s; true when it was one too many and the player is
// thrown out (the shop stays locked for a while).
bool add_insult(int s);
// A completed purchase or sale makes up for one insult.
void forgive_insult(int s);

// Asks the prompt until an answer is taken: a number sets value, "+n" or "-n" changes it
// (from the second question on), Enter repeats the last change. False on escape.
bool read_price(int32_t& value, const char* prompt, int num_offers);
// Asks for an answer that does not go back past the reference (sign +1: not lower, -1: not
// higher); going back is an insult. 0 answered, 1 escaped, 2 thrown out.
int ask_offer(int sign, int32_t& value, int32_t reference, int s, const char* prompt, int num_offers);

// The player buys the item from shop s; price is set when they agree.
int haggle_buy(int s, const item_record& item, int32_t& price);
// The player sells the item to shop s; price is set when they agree.
int haggle_sell(int s, const item_record& item, int32_t& price);

void reset_haggling_state();
