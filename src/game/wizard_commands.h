#pragma once
// The wizard's commands for the character and the level: cures, a jump to any depth, the
// character editor, items and monsters made on the spot, light, experience. The wizard's
// item maker and the sample of items are game/wizard_items.h. None of them takes game time.

// ^A: curses, blindness, confusion, poison and fear lifted, drained stats restored, slowness
// and hallucination ended; each timed effect is left at one turn, so that it ends with its
// own message.
void cure_everything();

// ^D: the level of the count (the town from 100 on), or the level asked for (99 at most); the
// current level ends after this turn.
void go_to_level();

// ^E: the stats, hit points, mana, gold, skills and weight asked for one by one, then the
// speed a step at a time. An empty or out-of-range answer keeps the value; escape ends.
void edit_character();

// ^G: the count of items (or one) scattered near the player.
void create_items_nearby();

// *: standing in light, every open part of the level is darkened and forgotten; standing in
// the dark, all of it is lit.
void toggle_level_light();

// +: the experience becomes the count, or is doubled without one (0 becomes 1).
void raise_experience();

// &: one monster, asleep, next to the player.
void summon_next_to_player();
