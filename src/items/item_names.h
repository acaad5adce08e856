#pragma once
// The names items are shown with: the flavour words each game shuffles from its flavour
// seed, the made-up scroll titles, and objdes, which describes an item in words.
#include "data/flavour_words.h"
#include "dungeon/item_record.h"

#include <cstdint>

inline constexpr int SCROLL_TITLE_COUNT = 45;
inline constexpr int SCROLL_TITLE_SIZE = 10; // at most 9 characters and the NUL

// Room for any description objdes writes, terminator included.
inline constexpr int DESCRIPTION_SIZE = 160;

struct item_names_state_record {
    // The seed of this game's flavours, drawn at start-up.
    uint32_t flavour_seed = 0;
    // This game's flavour words, in slot order: dealt out unshuffled at a reset.
    const char* colour_names[COLOUR_COUNT] = {};
    const char* amulet_materials[AMULET_MATERIAL_COUNT] = {};
    const char* mushroom_looks[MUSHROOM_LOOK_COUNT] = {};
    const char* wood_names[WOOD_COUNT] = {};
    const char* metal_names[METAL_COUNT] = {};
    const char* stone_names[STONE_COUNT] = {};
    char scroll_titles[SCROLL_TITLE_COUNT][SCROLL_TITLE_SIZE] = {};
};
extern item_names_state_record item_names_state;

// Deals out the flavour words and makes up the scroll titles from flavour_seed. The main
// generator is put aside meanwhile, so the game's own draws do not depend on this.
// Always starts from the unshuffled words: the same seed gives the same names however
// often it runs.
void shuffle_flavours();

// Describes the item into text_out (DESCRIPTION_SIZE bytes). With full, the count or
// article, bonuses, charges, notes and a closing full stop; without, the bare name.
void objdes(char* text_out, const item_record& item, bool full);

// The full description with its closing full stop turned into a question mark.
void describe_as_question(char* text_out, const item_record& item);

// "You have %d charges remaining." for a fully known wand or staff in the pack.
void report_charges(int pack_index);
// "You have %s" with the pack item as it will be after one of it is used up.
void report_remaining(int pack_index);

// Replaces the first occurrence of pattern in text (a buffer of capacity bytes) with
// replacement, or removes it when replacement is empty. A result that would not fit is cut
// at the end of the buffer. Nothing happens when pattern does not occur.
void replace_first(const char* pattern, char* text, int capacity, const char* replacement);

bool is_vowel_char(char c);

void reset_item_names_state();
