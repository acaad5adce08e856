#pragma once
// Text files the player names and reads outside the game: the character sheet and the
// wizard's sample of items. A full disk shows at the write, the flush or the close, so such a
// file is written only when all three succeed.
#include <cstdio>
#include <string>

// Writes the text to the open file and closes it, whatever happens; true only when every byte
// was written and the file closed.
bool write_and_close(std::FILE* file, const std::string& text);
