#pragma once
// Reading spell books: browsing one, casting a magic spell from one and reciting a prayer,
// with the choice of the spell, its failure, its cost in mana and what over-exertion does.

// The browse command (takes no time): the spells of a book of the character's realm with
// their level, mana, failure and whether they are known, forgotten or untried.
void browse_book();
// The cast command of the magic realm.
void cast_spell();
// The pray command of the prayer realm.
void pray_command();

// Asks for one of the candidate spells (ascending spell numbers, lettered from the book's
// first spell); true with the spell and its failure chance, false when the player escaped.
bool choose_spell(const int* spells, int count, const char* prompt, int first_spell, int& spell, int& chance);

// Which spell of the book in the pack slot to cast: -1 when the book holds none the character
// can cast now, 0 when the player backed out (or would not over-exert itself), 1 with the
// spell and its failure chance.
int choose_book_spell(int slot, const char* prompt, int& spell, int& chance);
