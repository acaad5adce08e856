#pragma once
// Elemental magic that flies and bursts: bolts that strike the first monster in their way,
// balls that explode where they meet a monster or a wall, and the breath of a monster that
// bursts around the player. The flying '*' is drawn cell by cell where the player can see it.
//
// The elements are those of magic/elements.h; a bolt or ball of no known element shows
// "ERROR in get_flags()" and does nothing.

// Cells within this grid distance of a burst's centre (and in its sight) are caught in it.
inline constexpr int BLAST_RADIUS = 2;

// A bolt from (row, column) in the keypad direction: it flies up to 18 cells over open floor
// and strikes the first monster there ("The <spell> strikes the Kobold."), with the damage
// doubled or quartered by the element (what is seen of that is learnt); the monster dies ("...
// dies in a fit of agony.", experience) or screams. A wall ends it without harm.
void launch_bolt(int element, int direction, int row, int column, int damage, const char* spell_name);

// A ball from (row, column) in the keypad direction: it flies as a bolt and explodes on the
// first monster it meets, or on the last open cell before a wall; after 18 cells without
// meeting either it fizzles out. The explosion destroys the floor items the element destroys
// and hurts every monster within BLAST_RADIUS of the centre that the centre can see, by the
// damage (doubled or quartered) divided by one more than its distance from the centre; then
// "The <spell> envelops a creature!" or "... several creatures!", and the screams of the slain.
void launch_ball(int element, int direction, int row, int column, int damage, const char* spell_name);

// Monster `breather` breathes the element at (row, column), the player's cell: the burst of a
// ball without the flight. Floor items the element destroys are gone; each monster caught is
// woken and loses the damage (doubled or quartered, nothing learnt) divided by one more than
// its distance; one slain drops its treasure but gives no experience, and the player does not
// win by another's breath. The player caught takes the damage divided likewise (at least 1)
// through the element's harm, dying of the cause. Plain and holy breaths spare the player.
void breath_attack(int element, int row, int column, int damage, const char* cause, int breather);
