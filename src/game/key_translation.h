#pragma once
// The dispatcher understands only the rogue-like key set; the original set is a translation
// in front of it.

inline constexpr int control_key(char letter) { return letter & 0x1f; }

// Original key -> rogue-like key. "." and "T" ask for a direction (run and tunnel); an
// escaped direction prompt gives a space, which does nothing.
int translate_original_key(int key);
