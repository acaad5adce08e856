#pragma once
// Shopping as a player does it through the terminal: into a shop from the town, the stock
// read off its page, a bargain struck over the haggling questions, and out again.
#include <string>
#include <vector>

#include "tmux_session.h"

// The row of a captured screen, "" past its end.
std::string row_of(const std::string& screen, int row);
// The number after the text on the line, -1 when the text is not there.
long number_after(const std::string& line, const std::string& text);
// "Gold Remaining : " on a shop's screen.
long gold_remaining(const std::string& screen);
// Waits for the screen to differ from `before` (the game has answered the last key).
std::string wait_for_change(const tmux_session& s, const std::string& before);

// An entry of the shop's page: its letter, its description and its asking price.
struct stock_line {
    char letter = 0;
    std::string description;
    long price = -1;
};
std::vector<stock_line> stock_page(const std::string& screen);

// Answers the shop until the bargain is struck: each question with `first` once, then with
// the shop's own price from row 1; every "-more-" is passed. Returns the last amount given,
// or -1 when the shop's question did not come. The screen at the end goes to `screen`.
long bargain(tmux_session& s, const std::string& question, long first, const std::string& done, std::string& screen);

// From the town, walks onto the entrance of the shop ('1'..'6') and waits for its screen.
bool enter_shop(tmux_session& s, char shop);

// Buys the entry at the shop's own prices (or the price it has fixed); true when it was bought. The pack letter it went
// under goes to letter.
bool buy(tmux_session& s, const stock_line& wanted, char& letter);
