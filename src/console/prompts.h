#pragma once
// The prompts built on the key reader and the message line: a yes or no, a command key, a
// line of text, a pause that may end the program, and the direction prompts.
#include <cstdint>

// "question [y/n]" on row 0; true only for y or Y.
bool ask_yes_no(const char* question);
// Shows the prompt (nullptr: none) on row 0, reads one key into key, clears row 0; false
// for escape.
bool ask_command_key(const char* prompt, int& key);
// One-line editor of at most length characters (never past column 79) at (row, column).
// buffer must hold length + 1 bytes. True with Enter (trailing blanks removed), false with
// escape (buffer then not to be used).
bool read_text_field(char* buffer, int row, int column, int length);
// Shows the prompt at the start of row 0 (a message waiting there first let through) and
// reads at most length characters at the column of row 0 into buffer (length + 1 bytes);
// false, with row 0 cleared, when the player escaped.
bool ask_text(const char* prompt, int column, char* buffer, int length);
// The decimal number at the start of a typed answer, after leading blanks and with an
// optional sign; 0 when there is none. A number past what 32 bits hold is held at the nearest
// end of that range, so that a bound tested afterwards sees it as too large or too small.
int32_t typed_number(const char* text);
// The same number, unless its size is past INT32_MAX (-2147483648 too): then false, with the
// number left as it was.
bool typed_number_fits(const char* text, int32_t& number);
// "[Press any key to continue, or Q to exit.]"; Q ends the program.
void wait_or_quit();

// Asks for a direction other than 5 ("Which direction?" when prompt is null). False when
// the player escaped; the command then takes no time. A repeated command gets the last
// direction without asking.
bool get_direction(const char* prompt, int& direction);
// Asks "Look which direction?" for a direction 1..9, 5 included.
bool get_look_direction(int& direction);
// The rogue-like movement letters as keypad digits; every other key unchanged.
int roguelike_direction_key(int key);
