#pragma once
// The status area: the thirteen columns left of the map (race, class, title, stats, level,
// experience, mana, hit points, armour, gold, mode) and the status line on row 23 (hunger,
// blindness, confusion, fear, poison, state, speed, study, depth). Each printer redraws one
// field from the player record; the turn loop calls them when the redraw bits ask for it,
// and other code calls them right after changing a value.

void show_race();
void show_class();
void show_title();
void show_stat(int stat); // the effective stat, row 6 + stat
void show_level();
void show_experience();
void show_mana();
void show_max_hit_points();
void show_hit_points();
void show_armour();
void show_gold();
void show_mode();  // wizard, resurrected, duplicate or winner

void show_hunger();    // "Weak  ", "Hungry" or blanks
void show_blindness(); // "Blind" or blanks
void show_confusion(); // "Confused" or blanks
void show_fear();      // "Afraid" or blanks
void show_poison();    // "Poisoned" or blanks
void show_state();     // paralysed, resting, repeating, searching
void show_speed();
void show_study();
void show_depth();

// Every field at once, as at the start of a game.
void show_status_area();
// Clears the screen and draws the status area, the map panel and the depth.
void redraw_screen();
