#pragma once
// Making a new character: race, sex, rolled stats with background and body (rerolled as
// often as the player likes), class, starting gold and name, all on the character screen.
// Every random draw comes from the game's generator, so a seed replays the same character.

// The whole dialogue; leaves the record filled and the character screen drawn. Q at the
// closing prompt ends the program through the normal shut-down.
void run_character_creation();

// The menus: each prints its choices from row 20 down and waits for a valid key.
void race_menu();
void choose_sex();
void choose_class(); // also applies the class to stats, bonuses, hit points and skills

// The constrained 18-dice roll into max_stats, the race's adjustments, and the race's
// skills, hit die, experience factor and infravision.
void roll_stats();
// One birth-time change of max_stats by `amount` steps (18/xx steps are random).
void change_stat_permanently(int stat, int amount);
// background_lines and social_class from the race's chain through the chart.
void generate_background();
// Word-wraps a background text into the four background_lines (at most 59 characters
// each); false when it did not all fit.
bool wrap_background(const char* text);
// Age, height, weight and the disarm base.
void roll_body();
void starting_gold();
