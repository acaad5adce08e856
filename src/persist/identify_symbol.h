#pragma once
// The identify-symbol command: what a map symbol stands for, and the recall of each
// remembered monster kind drawn with it.

// The text the command shows for the key: its line of symbol_descriptions, the mineral seam
// while seams are highlighted, the character's name for "@". out holds at least 64 bytes.
void symbol_description(int key, char* out, int out_size);

// Asks for a symbol, tells what it is, and offers the recall of the kinds it may be.
void identify_symbol();
