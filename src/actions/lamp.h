#pragma once
// Keeping the lantern burning.

// A lantern holds at most this many turns of light.
inline constexpr int LANTERN_CAPACITY = 15000;

// The fill command: a flask of oil from the pack poured into the lantern in use.
void refill_lantern();
