#include "persist/help_file.h"

#include <cstdio>
#include <cstring>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"

namespace {

// A line of a help file is read 158 characters at a time; the screen shows the first 79.
constexpr int HELP_LINE_READ = 158;

bool is_control_byte(unsigned char c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Whether anything is left to read: a file that ends with the last line of a page has no
// blank page after it.
bool more_to_read(std::FILE* file) {
    int c = std::getc(file);
    if (c == EOF) return false;
    std::ungetc(c, file);
    return true;
}

} // namespace

void screen_line_from_file(char* line) {
    size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') line[--length] = 0;
    if (length > 0 && line[length - 1] == '\r') line[--length] = 0;
    for (char* c = line; *c != 0; ++c)
        if (is_control_byte(static_cast<unsigned char>(*c))) *c = ' ';
}

void show_help_file(const char* name) {
    std::FILE* file = std::fopen(name, "r");
    if (file == nullptr) {
        print_message(nullptr);
        clear_line_from(0, 0);
        char text[128];
        std::snprintf(text, sizeof text, "Can not find help file \"%s\".\n", name);
        put_buffer(text, 0, 0);
        return;
    }
    screen_to_save_area();
    while (more_to_read(file)) {
        print_message(nullptr);
        clear_screen_all();
        char line[HELP_LINE_READ + 1];
        for (int row = 0; row < HELP_PAGE_LINES && std::fgets(line, sizeof line, file) != nullptr; ++row) {
            screen_line_from_file(line);
            put_buffer(line, row, 0);
        }
        clear_line_from(23, 23);
        put_buffer("[Press any key to continue.]", 23, 23);
        if (read_key() == KEY_CODE_ESCAPE) break;
    }
    std::fclose(file);
    screen_from_save_area();
    flush_output();
}
