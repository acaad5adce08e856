#pragma once
// The news shown once at start-up, from the file "news" in the game folder.

inline constexpr char NEWS_FILE_NAME[] = "news";

// Shows the news on one screen and waits for a key; a missing file shows nothing.
void show_news();
