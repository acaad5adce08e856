#pragma once
// The automatic player's magic: the spell or prayer it learns and casts, the potion it
// quaffs, the scroll it reads, the wand it aims, the staff it uses and the flask of oil it
// throws, and when. Each key is the first of a command whose other keys (the book, the spell,
// the item, the direction) it plans; 0 is no such command. All of it is chosen from what the
// player knows: its spell list and mana, and the kinds its pack's items are known to be.

// A new spell or prayer learnt while the status line says "Study".
int study_key();
// About `wanted` hit points back, or as many as can be had: a prayer or spell, a potion, a
// staff; 0 when nothing heals.
int heal_key(int wanted);
// Away from what stands beside the player: a short hop (phase door, portal), or as far as it
// can go when `far` (teleportation).
int escape_key(bool far);
// The monster of the sighting sent far away, when it stands in a line from the player.
int banish_key(int s);
// What keeps the player from fighting or resting well: fear (it cannot strike while afraid),
// poison, confusion, and the unseen when they hurt it.
int cure_key(bool hurt_by_the_unseen);
// Ready for a fight with what comes: blessed.
int prepare_for_a_fight_key();

// The damage a turn of the player's best attack from where it stands at the sighting (an
// attack spell or prayer, a wand, a flask of oil to throw), and its key; 0 when none reaches.
double attack_from_afar_damage(int s);
int attack_from_afar_key(int s);
// The same from a cell in line with the sighting a few steps away, wherever the player stands
// now; and whether the cell is one such (on one of the eight lines through the monster, two to
// five steps from it).
double attack_from_a_line_damage(int s);
bool lined_up_cell(int s, int y, int x);

// With no monster in sight: light for a dark room, food for the hungry, the potions and scrolls
// that do good whenever they are used, curses lifted, an empty wand recharged, an unknown item
// identified, and (when `safe_to_try`) an unknown potion, scroll or staff tried.
int calm_magic_key(bool safe_to_try);
// The secret doors and stairs nearby shown, or the level mapped: the walls need not be
// searched all over. At most once in a while on a level.
int find_doors_key();

// A scroll of word of recall read: to the town from the dungeon, or from the town down to the
// deepest level reached; 0 when none is carried or the recall is on its way already.
int recall_key();
bool carries_recall();

// A new level, and a new game.
void magic_enter_level();
void reset_magic_use();
