#pragma once
// What the player's rules hand up to the parts of the world above them, installed by those
// parts at start-up (install_monster_hooks); until then nothing is handed up.

struct player_hook_set {
    // The player's sight changed (blindness, light, see invisible, infravision): the monsters
    // work out anew which of them the player sees.
    void (*sight_changed)() = nullptr;
};

extern player_hook_set player_hooks;
