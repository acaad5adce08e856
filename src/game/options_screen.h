#pragma once
// The options screen of the "=" command: the eleven options, one a row, each set with y or n
// where the cursor stands. A change takes effect at once.

// The column where each option's value stands.
inline constexpr int OPTION_VALUE_COLUMN = 40;

// Shows the options over rows 0..12 and lets the player set them until escape; the caller
// keeps the screen that was there and brings it back.
void options_screen();
