#pragma once
// Magic aimed along a line at monsters: from (row, column) in a keypad direction, up to 18
// cells over open floor, stopped by the first cell that is not open. Most act on the first
// monster met; polymorph goes on past those that resist, teleport-other past all of them.
// Monsters are named "The Kobold" when seen and "It" when not; what the player sees of a
// kind is learnt.

// The first monster takes the damage: "... dies in a fit of agony." (and the experience
// check) or, hurt, "... screams in agony."; a negative damage heals it, never past what a
// record holds. True when a monster was met.
bool damage_line(int direction, int row, int column, int damage);

// The first monster loses 75 hit points, as damage_line; the undead are immune (learnt) and
// that reports false.
bool drain_life_line(int direction, int row, int column);

// The first monster is woken and its speed changes by the amount: "... starts moving slower."
// (amount 0 or less) or "... faster."; a slowing the monster resists (the slow check) leaves it
// "... unaffected." and reports false. True when the speed changed.
bool change_monster_speed(int direction, int row, int column, int amount);

// The first monster is confused for 2 + 1..16 turns, or 3 turns more when it already was, and
// woken: "... appears confused."; the sleep check or a kind that cannot be charmed leaves it
// "... unaffected." (and only a charmable one is woken). True when confused.
bool confuse_monster_line(int direction, int row, int column);

// The first monster falls asleep for 500 turns ("... falls asleep."), unless it resists the
// sleep check or never sleeps ("... unaffected."). True when it fell asleep.
bool sleep_monster_line(int direction, int row, int column);

// The first monster that does not resist the slow check ("... unaffected.", and the line goes
// on) becomes an awake monster of a random kind of levels 1 to 40 on the same cell. True when
// the new monster stands on a lit cell of the panel.
bool polymorph_monster(int direction, int row, int column);

// The first monster is woken and breeds one copy next to itself. True when a copy the player
// can see was made.
bool duplicate_monster_line(int direction, int row, int column);

// Every monster on the line is woken and sent about 20 squares away. True when any was.
bool teleport_monster_line(int direction, int row, int column);
