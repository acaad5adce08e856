/*
 * Draws one row per entry of option_table, then loops on single keys that move the cursor or write
 * straight into player_options. There is no separate copy to confirm or discard, so escape merely
 * leaves.
 */
#include "game/options_screen.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "console/screen_window.h"

namespace {

// Both values take three columns, so that one overwrites the other whole.
const char* value_text(bool on) { return on ? "yes" : "no "; }

void show_option(int option) {
    const option_row& row = option_table[option];
    char line[SCREEN_WIDTH + 1];
    // The label is padded to 38 columns and followed by a colon and a space, which puts the value
    // at column 40, where set_option later overwrites it. Changing this format means changing
    // OPTION_VALUE_COLUMN too.
    std::snprintf(line, sizeof line, "%-38s: %s", row.label, value_text(player_options.*row.flag));
    clear_line_from(option + 1, 0);
    put_buffer(line, option + 1, 0);
}

void set_option(int option, bool on) {
    player_options.*option_table[option].flag = on;
    put_buffer(value_text(on), option + 1, OPTION_VALUE_COLUMN);
}

// Both steps wrap around: with eleven options, 10 is followed by 0 and 0 is preceded by 10.
int next_option(int option) { return option == OPTION_COUNT - 1 ? 0 : option + 1; }
int previous_option(int option) { return option == 0 ? OPTION_COUNT - 1 : option - 1; }

} // namespace

void options_screen() {
    // A waiting message is dealt with first, because the heading is about to replace row 0.
    if (screen_output_state.message_pending) print_message(nullptr);
    clear_line_from(0, 0);
    put_buffer("  ESC when finished, y/n to set options, <return> or - to move cursor", 0, 0);
    for (int option = 0; option < OPTION_COUNT; ++option) show_option(option);
    clear_line_from(OPTION_COUNT + 1, 0);
    int option = 0;
    for (;;) {
        window_move(option + 1, OPTION_VALUE_COLUMN);
        switch (read_key()) {
        case KEY_CODE_ESCAPE:
            return;
        case '-':
            option = previous_option(option);
            break;
        case 'y': case 'Y':
            set_option(option, true);
            option = next_option(option);
            break;
        case 'n': case 'N':
            set_option(option, false);
            option = next_option(option);
            break;
        case '\n': case '\r': case ' ':
            option = next_option(option);
            break;
        default:
            ring_bell();
            break;
        }
    }
}
