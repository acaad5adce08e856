#pragma once
// What the monsters hand up to the parts of the world above them, installed by those parts
// at start-up (install_magic_hooks); until then nothing is handed up.

struct monster_hook_set {
    // Monster i tries a spell or a breath on its turn, which is magic's to cast; true when
    // the try used the turn. Unset, monsters never cast.
    bool (*cast_spell)(int i) = nullptr;
};

extern monster_hook_set monster_hooks;
