#pragma once
// The dispatcher understands only the rogue-like key set; the original set is a translation
// in front of it.


// The rogue-like move key of a direction 1..9; staying in place has none ('~', no command).
// The run key is its capital, the tunnel key its control key.
int move_key_for(int direction);

// Original key -> rogue-like key. "." and "T" ask for a direction (run and tunnel); an
// escaped direction prompt gives a space, which does nothing.
int translate_original_key(int key);
