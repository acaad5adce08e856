#pragma once
// The end of a game on screen: the winner's crown, the tombstone with the character's name,
// title, class, level, experience, gold, depth, cause of death and the date, and the offer of
// a record of the character.

inline constexpr int TOMBSTONE_TEXT_WIDTH = 31; // the room inside the stone
// The levels a winner gains on retiring.
inline constexpr int WINNER_LEVEL_BONUS = 40;

// text centred in the stone's 31 columns; a longer text is cut to them. out holds 32 bytes.
void centre_on_stone(const char* text, char* out);
// "Sat Dec 21": weekday, month and day of the current local time, in English.
void tombstone_date(char* out, int out_size);

// Draws the tombstone, then asks for the character record: on screen with return, to a file
// with a name, not at all with escape.
void show_tombstone();
// For a character that has won: retires it with its rewards and shows the crown.
void show_winner();
