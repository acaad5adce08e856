#pragma once
// What magic does for the ranks below it, handed to them through their hooks.

// Hands the monsters their spells and breaths (monsters/monster_hooks.h).
void install_magic_hooks();
