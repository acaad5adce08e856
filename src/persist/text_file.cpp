/*
 * Tries the write, the flush and the close in turn, even after one fails.
 */
#include "persist/text_file.h"

bool write_and_close(std::FILE* file, const std::string& text) {
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    return written;
}
