#include "persist/news_file.h"

#include <cstdio>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "persist/help_file.h"

void show_news() {
    std::FILE* file = std::fopen(NEWS_FILE_NAME, "r");
    if (file == nullptr) return;
    print_message(nullptr);
    clear_screen_all();
    // One screen, no paging: rows 0..22 hold the news and row 23 the prompt, so a longer file
    // is cut off there.
    char line[80];
    for (int row = 0; row < 23 && std::fgets(line, sizeof line, file) != nullptr; ++row) {
        screen_line_from_file(line);
        put_buffer(line, row, 0);
    }
    wait_for_key_line(23);
    std::fclose(file);
}
