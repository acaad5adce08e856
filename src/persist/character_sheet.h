#pragma once
// The character sheet: the character screen, the background, the equipment and the pack as
// a text file the player names, to keep or to print (form feeds part its pages).
#include <string>

// The longest file name shown in the question before an existing file is replaced; a longer
// name is shown by its end, so that the question and its [y/n] fit on row 0.
inline constexpr int SHEET_NAME_SHOWN = 50;

// The sheet as it is written, every line with its newline and the last form feed without.
std::string character_sheet_text();

// Writes the sheet to the named file, asking before an existing file is replaced. "Completed."
// and true only once every byte is written and the file closed; otherwise "Can't open file
// %s:" and false, and the caller asks again.
bool write_character_sheet(const char* file_name);
