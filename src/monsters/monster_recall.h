#pragma once
// The recall: what the player remembers of a monster kind, as a paragraph of English
// wrapped onto the screen from row 0 down. The caller keeps and brings back the screen.

// Shows the recall of the kind and waits at "--pause--"; returns the key that closed it.
int show_monster_recall(int kind);

// Adds text to the recall, ending a line at a newline or before the word that would pass
// column 78; words are never split.
void recall_print(const char* text);
