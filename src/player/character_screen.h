#pragma once
// The full-screen character display: name, race, sex and class, body, stats, combat
// numbers, progress and the ratings of the miscellaneous abilities. Character creation
// draws it piece by piece; the character command and a restored game show it whole.

// Clears the screen and prints the four labels, and the values when a character exists.
void show_character_labels();
// Age, height, weight and social class.
void show_character_body();
// The six stats (and the maximum of a drained one) and the to-hit, damage and armour.
void show_character_stats();
// Level, experience, gold, hit points and mana.
void show_character_progress();
// Clears from row 14 down and rates the nine abilities.
void show_character_abilities();
// The rating of a skill x against the step y that one rating is worth.
const char* ability_word(int x, int y);
// The name prompt in the name's field; ESC or an empty answer gives $USER, or "player".
void enter_name();

// The eight abilities rated in words on the character screen and the character sheet.
enum character_ability {
    ABILITY_FIGHTING, ABILITY_BOWS, ABILITY_SAVING_THROW, ABILITY_STEALTH,
    ABILITY_DISARMING, ABILITY_MAGIC_DEVICE, ABILITY_PERCEPTION, ABILITY_SEARCHING,
};
// The character's rating of the ability, as ability_word gives it.
const char* ability_rating(character_ability ability);

// The character command (also shown after a saved game is restored): the whole screen, then
// the choice to file a character sheet or to change the name, until the player leaves.
void character_screen_command();
