/*
 * Holds the one copy of the settings and notes that the player's parts share; starting a game
 * overwrites both in place.
 */
#include "autoplay_notes.h"

namespace {

autoplay_settings settings;
autoplay_notes notes;

} // namespace

void start_autoplay_notes(const autoplay_settings& chosen) {
    settings = chosen;
    notes = autoplay_notes{};
}

const autoplay_notes& autoplay_game_notes() { return notes; }
autoplay_notes& autoplay_notes_to_write() { return notes; }
const autoplay_settings& autoplay_settings_in_use() { return settings; }
