#pragma once
// The automatic player in the town's shops: which shops to visit and in what order, what to
// buy in each with the gold in hand, and the keys of the shop screen and its haggling.
#include <string>

// A round of the shops: the General Store for food and light, the Temple for potions that heal
// (and prayer books), the Alchemist for scrolls of phase door, the Magic Shop for books of
// magic, the Weaponsmith, the Armoury, and the General Store again with what is left.
void start_shopping();
// The shop to walk to next (0..5), or -1 when the round is over.
int next_shop_to_visit();
// The visit to the shop is over (left, or found locked).
void end_shop_visit(int s);
// The shop whose screen is up (by its owner's name on it), or -1.
int shop_on_screen(const std::string& screen_row_3);
// The next key on the shop screen of shop s: choosing, paging, haggling or leaving.
// row_0 and row_1 are the screen's message and price rows.
int shop_screen_key(int s, const std::string& row_0, const std::string& row_1);

void reset_shopping();
