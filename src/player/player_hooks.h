#pragma once
// What the player's rules hand up to the parts of the game above them, installed by those
// parts at start-up (install_monster_hooks, install_game_hooks); until then nothing is handed
// up.

struct player_hook_set {
    // The player's sight changed (blindness, light, see invisible, infravision): the monsters
    // work out anew which of them the player sees.
    void (*sight_changed)() = nullptr;
    // "?" in the creation menus: the welcome help file. Unset: the menu just waits again.
    void (*creation_help)() = nullptr;
    // The character screen's file option: writes the character sheet to the named file, true
    // when it was written. Unset: no sheet is written and the question is asked again.
    bool (*character_sheet_writer)(const char* file_name) = nullptr;
};

extern player_hook_set player_hooks;
