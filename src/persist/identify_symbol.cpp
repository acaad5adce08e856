/*
 * Tells the player what a map symbol stands for and shows what is remembered of the monster kinds
 * drawn with it. identify_symbol asks for a key, puts the text symbol_description makes for it on
 * row 0, then walks the monster kinds, asking once, before the first recall, whether the player
 * wants them.
 */
#include "persist/identify_symbol.h"

#include <cstdio>

#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/prompts.h"
#include "console/screen_output.h"
#include "data/monster_kinds.h"
#include "data/symbol_descriptions.h"
#include "dungeon/player_record.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_recall.h"

void symbol_description(int key, char* out, int out_size) {
    const size_t size = static_cast<size_t>(out_size);
    // The range is tested first because the later branches index the table by key -
    // FIRST_SYMBOL_KEY.
    if (key < FIRST_SYMBOL_KEY || key > LAST_SYMBOL_KEY) {
        std::snprintf(out, size, "%s", UNUSED_SYMBOL_DESCRIPTION);
    } else if (key == '%' && player_options.highlight_mineral_seams) {
        std::snprintf(out, size, "%s", SEAM_SYMBOL_DESCRIPTION);
    } else if (key == '@') {
        std::snprintf(out, size, "%s%.*s", symbol_descriptions[key - FIRST_SYMBOL_KEY], int{CHARACTER_NAME_SIZE},
                      player.character_name);
    } else {
        std::snprintf(out, size, "%s", symbol_descriptions[key - FIRST_SYMBOL_KEY]);
    }
}

void identify_symbol() {
    int key = 0;
    if (!ask_command_key("Enter character to be identified :", key)) return;
    char text[64];
    symbol_description(key, text, sizeof text);
    show_at(text, 0, 0);
    // the kinds the symbol may be, the deepest first, each offered once something is known of it
    bool asked = false;
    for (int kind = MONSTER_KIND_COUNT - 1; kind >= 0; --kind) {
        if (monster_kinds[kind].symbol != key || !monster_is_remembered(kind)) continue;
        if (!asked) {
            put_buffer("You recall those details? [y/n]", 0, 40);
            int answer = read_key();
            if (answer != 'y' && answer != 'Y') return;
            // the symbol's text stays on the screen the recalls come back to
            if (screen_output_state.message_pending) print_message(nullptr);
            clear_line_from(0, 40);
            // Saved once, after the question has been wiped, and brought back after each recall,
            // so the question does not reappear.
            screen_to_save_area();
            asked = true;
        }
        int closing_key = show_monster_recall(kind);
        screen_from_save_area();
        flush_output();
        // Tested after the screen is back, so escape leaves the symbol's text showing and not a
        // recall.
        if (closing_key == KEY_CODE_ESCAPE) return;
    }
}
