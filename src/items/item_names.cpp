/*
 * Builds the words an item is shown with, from its record, what is known about it and the flavour
 * words of the current game. Those words sit in one shared state: a reset deals them in table
 * order, and a shuffle then reorders them and makes the scroll titles from the flavour seed. The
 * describing code picks a base name by category, settles the plural, adds bonuses and notes as far
 * as they are known, and puts the count or article in front last. The question and the
 * remaining-item message are built on that full description.
 */
#include "items/item_names.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "data/item_suffixes.h"
#include "dungeon/rng.h"
#include "items/identification.h"
#include "items/inventory.h"

// The word arrays hold pointers into the constant word tables; only the scroll titles are stored
// here. While a pointer is still null, as before the first reset, an unknown item is shown by its
// true name.
item_names_state_record item_names_state;

namespace {

// Both arrays are taken by reference with one N, so a state array and a word table of different
// sizes will not compile.
template <int N>
void copy_words(const char* (&to)[N], const char* const (&from)[N]) {
    for (int i = 0; i < N; ++i) to[i] = from[i];
}

// One draw of the flavour generator: the state itself after one step.
int32_t flavour_draw() {
    rng_step();
    return rng_state;
}

// Shuffles in place: each position in turn swaps with one drawn from the whole range. It uses
// exactly n draws, so changing n also shifts what every later shuffle and title gets from the same
// seed.
void shuffle_words(const char** words, int n) {
    for (int i = 0; i < n; ++i) {
        int j = flavour_draw() % n;
        const char* t = words[i];
        words[i] = words[j];
        words[j] = t;
    }
}

void make_scroll_title(char (&title)[SCROLL_TITLE_SIZE]) {
    char text[32] = "";
    int length = 0;
    // Two or three words of one or two syllables each, so a title is made from two to six
    // syllables before it is cut.
    int words = flavour_draw() % 2 + 2;
    for (int w = 0; w < words; ++w) {
        if (w > 0) text[length++] = ' ';
        int syllables = flavour_draw() % 2 + 1;
        for (int s = 0; s < syllables; ++s) {
            const char* syllable = title_syllables[flavour_draw() % TITLE_SYLLABLE_COUNT];
            int n = static_cast<int>(std::strlen(syllable));
            std::memcpy(text + length, syllable, n);
            length += n;
        }
    }
    // The text is cut to nine characters, or to eight when the ninth is the blank between two
    // words: "abc defg hij" has a blank at index 8 and becomes "abc defg". Shorter texts keep the
    // end set here.
    text[length] = '\0';
    // a title never ends in a blank
    text[text[8] == ' ' ? 8 : 9] = '\0';
    std::memcpy(title, text, SCROLL_TITLE_SIZE);
    title[SCROLL_TITLE_SIZE - 1] = '\0';
}

// Appends to a fixed buffer, cutting what does not fit.
struct text_buffer {
    char* text;
    int capacity;
    int length;

    void add(const char* s) { addf("%s", s); }

    void addf(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        // One byte is kept for the NUL, so a buffer of 160 is full at length 159 and later
        // additions are dropped.
        if (length >= capacity - 1) return;
        va_list args;
        va_start(args, format);
        int n = std::vsnprintf(text + length, capacity - length, format, args);
        va_end(args);
        // vsnprintf returns the length the whole text would have had, even when it cut it.
        // Clamping to capacity - 1 keeps length on the NUL: at length 150 of 160, adding 20
        // characters gives 159, not 170.
        if (n > 0) length = length + n < capacity - 1 ? length + n : capacity - 1;
    }
};

// How the p1 of a category is shown.
enum p1_display { P1_NONE, P1_LIGHT, P1_CHARGES, P1_SIGNED, P1_STR_OR_STEALTH, P1_JEWEL };

// The result is printed as "(x2)" and the like; a code not listed here shows as "(x0)".
int launcher_multiplier(int code) {
    switch (code) {
    case 1: case 2: return 2;
    case 3: case 5: return 3;
    case 4: case 6: return 4;
    default: return 0;
    }
}

// The flavour word of an unknown item; nullptr when its slot has no word, and then the
// true name is shown (only hand-made items have such slots).
const char* flavour_word(int flavour, int slot) {
    switch (flavour) {
    case FLAVOUR_AMULET: return slot < AMULET_MATERIAL_COUNT ? item_names_state.amulet_materials[slot] : nullptr;
    case FLAVOUR_RING: return slot < STONE_COUNT ? item_names_state.stone_names[slot] : nullptr;
    case FLAVOUR_STAFF: return slot < WOOD_COUNT ? item_names_state.wood_names[slot] : nullptr;
    case FLAVOUR_WAND: return slot < METAL_COUNT ? item_names_state.metal_names[slot] : nullptr;
    case FLAVOUR_SCROLL: return slot < SCROLL_TITLE_COUNT ? item_names_state.scroll_titles[slot] : nullptr;
    case FLAVOUR_POTION: return slot < COLOUR_COUNT ? item_names_state.colour_names[slot] : nullptr;
    case FLAVOUR_FOOD: return slot < MUSHROOM_LOOK_COUNT ? item_names_state.mushroom_looks[slot] : nullptr;
    default: return nullptr;
    }
}

// "& Ring of Speed" when known, "& Ruby Ring" when not.
void flavoured_base(text_buffer& out, const char* known_form, const char* unknown_form,
                    const char* name, const char* word) {
    // Each form is used as a format with one %s, the known one taking the true name and the other
    // the flavour word. The leading "& " stays in place until objdes knows which word follows it
    // and can choose "a" or "an".
    if (word == nullptr) out.addf(known_form, name);
    else out.addf(unknown_form, word);
}

// The flavour words in their unshuffled order, and no scroll titles yet.
void deal_unshuffled_words() {
    // Only pointers are copied, so shuffling the state later leaves the word tables in their own
    // order for the next deal.
    copy_words(item_names_state.colour_names, colour_words);
    copy_words(item_names_state.amulet_materials, amulet_words);
    copy_words(item_names_state.mushroom_looks, mushroom_words);
    copy_words(item_names_state.wood_names, wood_words);
    copy_words(item_names_state.metal_names, metal_words);
    copy_words(item_names_state.stone_names, stone_words);
    std::memset(item_names_state.scroll_titles, 0, sizeof item_names_state.scroll_titles);
}

} // namespace

void reset_item_names_state() {
    // This clears the flavour seed to 0 as well, so the seed has to be set again before
    // shuffle_flavours is called.
    item_names_state = {};
    deal_unshuffled_words();
}

void shuffle_flavours() {
    deal_unshuffled_words();
    // The state of the main generator is kept here and handed back at the end; everything between
    // draws from the flavour seed's own sequence.
    int32_t saved = rng_state;
    rng_set_seed(item_names_state.flavour_seed);
    // The first FIXED_COLOUR_COUNT colours keep their slots in every game. All the shuffles and
    // then the titles share one run of draws, so reordering these calls would rename the flavours
    // of an existing seed.
    shuffle_words(item_names_state.colour_names + FIXED_COLOUR_COUNT, COLOUR_COUNT - FIXED_COLOUR_COUNT);
    shuffle_words(item_names_state.wood_names, WOOD_COUNT);
    shuffle_words(item_names_state.metal_names, METAL_COUNT);
    shuffle_words(item_names_state.stone_names, STONE_COUNT);
    shuffle_words(item_names_state.amulet_materials, AMULET_MATERIAL_COUNT);
    shuffle_words(item_names_state.mushroom_looks, MUSHROOM_LOOK_COUNT);
    for (auto& title : item_names_state.scroll_titles) make_scroll_title(title);
    rng_set_seed(static_cast<uint32_t>(saved));
}

bool is_vowel_char(char c) {
    switch (c) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
    case 'a': case 'e': case 'i': case 'o': case 'u':
        return true;
    default:
        return false;
    }
}

void replace_first(const char* pattern, char* text, int capacity, const char* replacement) {
    if (pattern[0] == '\0' || capacity < 1) return;
    char* at = std::strstr(text, pattern);
    if (at == nullptr) return;
    // With a capacity of 160 and the match at offset 10, room is 149: the bytes left for
    // replacement and tail, with the NUL already set aside.
    const int room = capacity - 1 - static_cast<int>(at - text); // bytes from `at` to the end
    const int pattern_length = static_cast<int>(std::strlen(pattern));
    int replacement_length = static_cast<int>(std::strlen(replacement));
    int tail_length = static_cast<int>(std::strlen(at + pattern_length));
    // The replacement gets the room first and the tail is cut to what remains, so neither length
    // can go below zero.
    if (replacement_length > room) replacement_length = room;
    if (tail_length > room - replacement_length) tail_length = room - replacement_length;
    // The tail moves before the replacement is written, since a longer replacement would overwrite
    // its start. The ranges can overlap, hence memmove.
    std::memmove(at + replacement_length, at + pattern_length, tail_length);
    std::memcpy(at, replacement, replacement_length);
    at[replacement_length + tail_length] = '\0';
}

void objdes(char* text_out, const item_record& item, bool full) {
    // A kind number beyond the table falls back to the last row instead of reading past the end.
    const item_kind& kind = item_kinds[item.kind_index < ITEM_KIND_COUNT ? item.kind_index
                                                                          : ITEM_KIND_COUNT - 1];
    const char* name = kind.name;
    const bool known = kind_is_known(item);
    const bool fully_known = (item.known_bits & KNOWN_FULL) != 0;
    const int slot = flavour_slot(item);
    // A null word makes flavoured_base use the true name, so a known item and a slot without a
    // word take the same path.
    const char* word = known ? nullptr : flavour_word(flavour_class(item), slot);

    char text[DESCRIPTION_SIZE];
    text[0] = '\0';
    text_buffer base{text, DESCRIPTION_SIZE, 0};
    char suffix[40] = "";
    p1_display p1_shown = P1_NONE;

    switch (item.tval) {
    case TV_SLING_AMMO: case TV_BOLT: case TV_ARROW:
        base.add(name);
        std::snprintf(suffix, sizeof suffix, " (%dd%d)", item.damage[0], item.damage[1]);
        break;
    case TV_LIGHT:
        base.add(name);
        p1_shown = P1_LIGHT;
        break;
    case TV_JUNK: case TV_CHEST: case TV_SPIKE:
    case TV_BOOTS: case TV_GLOVES: case TV_CLOAK: case TV_HELM: case TV_SHIELD:
    case TV_HARD_ARMOR: case TV_SOFT_ARMOR: case TV_FLASK:
    case TV_RUBBLE: case TV_OPEN_DOOR: case TV_CLOSED_DOOR: case TV_SECRET_DOOR:
        base.add(name);
        break;
    case TV_LAUNCHER:
        base.add(name);
        std::snprintf(suffix, sizeof suffix, " (x%d)", launcher_multiplier(item.p1));
        break;
    case TV_HAFTED: case TV_POLEARM: case TV_SWORD:
        base.add(name);
        std::snprintf(suffix, sizeof suffix, " (%dd%d)", item.damage[0], item.damage[1]);
        p1_shown = P1_STR_OR_STEALTH;
        break;
    case TV_DIGGING:
        base.add(name);
        std::snprintf(suffix, sizeof suffix, " (%dd%d)", item.damage[0], item.damage[1]);
        p1_shown = P1_SIGNED;
        break;
    case TV_AMULET:
        flavoured_base(base, "& Amulet of %s", "& %s Amulet", name, word);
        p1_shown = P1_JEWEL;
        break;
    case TV_RING:
        flavoured_base(base, "& Ring of %s", "& %s Ring", name, word);
        p1_shown = P1_JEWEL;
        break;
    case TV_STAFF:
        flavoured_base(base, "& Staff of %s", "& %s Staff", name, word);
        p1_shown = P1_CHARGES;
        break;
    case TV_WAND:
        flavoured_base(base, "& Wand of %s", "& %s Wand", name, word);
        p1_shown = P1_CHARGES;
        break;
    case TV_SCROLL1: case TV_SCROLL2:
        flavoured_base(base, "& Scroll~ of %s", "& Scroll~ titled \"%s\"", name, word);
        break;
    case TV_POTION1: case TV_POTION2:
        flavoured_base(base, "& Potion~ of %s", "& %s Potion~", name, word);
        break;
    case TV_FOOD:
        // Food slots below 16 are mushrooms and 16 to 20 are molds, both with flavour words; from
        // 21 on the plain name is used.
        if (slot < 16) flavoured_base(base, "& Mushroom~ of %s", "& %s Mushroom~", name, word);
        else if (slot < 21) flavoured_base(base, "& Hairy Mold~ of %s", "& Hairy %s Mold~", name, word);
        else base.add(name);
        break;
    case TV_MAGIC_BOOK:
        base.addf("& Book~ of Magic Spells %s", name);
        break;
    case TV_PRAYER_BOOK:
        base.addf("& Holy Book~ of Prayers %s", name);
        break;
    // These categories return at once, so they get no count, bonuses or notes, and they end in a
    // full stop even when full is false.
    case TV_GOLD: case TV_INVIS_TRAP: case TV_VIS_TRAP: case TV_UP_STAIR: case TV_DOWN_STAIR:
        std::snprintf(text_out, DESCRIPTION_SIZE, "%s.", name);
        return;
    case TV_STORE_DOOR:
        std::snprintf(text_out, DESCRIPTION_SIZE, "the entrance to the %s.", name);
        return;
    default:
        std::snprintf(text_out, DESCRIPTION_SIZE, "Error in objdes()");
        return;
    }

    // Zero counts as plural, for "no more ...". The "ch~" case must come first: "Torch~" becomes
    // "Torches", while the plain rule would give "Torchs".
    if (item.number != 1) {
        replace_first("ch~", text, DESCRIPTION_SIZE, "ches");
        replace_first("~", text, DESCRIPTION_SIZE, "s");
    } else {
        replace_first("~", text, DESCRIPTION_SIZE, "");
    }

    if (!full) {
        const char* bare = text;
        if (std::strncmp(bare, "& ", 2) == 0) bare += 2;
        else if (std::strncmp(bare, "some ", 5) == 0) bare += 5;
        std::snprintf(text_out, DESCRIPTION_SIZE, "%s", bare);
        return;
    }

    // replace_first changed the text without updating base.length, so a new buffer starts from the
    // measured length.
    text_buffer out{text, DESCRIPTION_SIZE, static_cast<int>(std::strlen(text))};
    if (item.special_name != 0 && item.special_name < ITEM_SUFFIX_COUNT && fully_known)
        out.addf(" %s", item_suffixes[item.special_name]);
    out.add(suffix);
    if (fully_known) {
        // With the flag set both numbers appear, even as "(+0,+0)". Without it only one does,
        // to_hit before to_dam.
        if (item.known_bits & KNOWN_SHOW_HIT_DAM)
            out.addf(" (%+d,%+d)", item.to_hit, item.to_dam);
        else if (item.to_hit != 0)
            out.addf(" (%+d)", item.to_hit);
        else if (item.to_dam != 0)
            out.addf(" (%+d)", item.to_dam);
    }
    // The base armour value is shown to everyone, its bonus only when fully known: ac 6 with to_ac
    // 3 gives "[6,+3]", or "[6]" before that. A helm shows its value even at 0.
    if (item.ac != 0 || item.tval == TV_HELM) {
        out.addf(" [%d", item.ac);
        if (fully_known) out.addf(",%+d", item.to_ac);
        out.add("]");
    } else if (item.to_ac != 0 && fully_known) {
        out.addf(" [%+d]", item.to_ac);
    }

    // KNOWN_NO_P1 wins over KNOWN_SHOW_P1 and hides the turns of a light too.
    if (item.known_bits & KNOWN_NO_P1) p1_shown = P1_NONE;
    else if (item.known_bits & KNOWN_SHOW_P1) p1_shown = P1_SIGNED;
    // Turns of light need no full knowledge, unlike every other p1 display below.
    if (p1_shown == P1_LIGHT) {
        out.addf(" with %d turns of light", item.p1);
    } else if (fully_known) {
        switch (p1_shown) {
        case P1_CHARGES:
            out.addf(" (%d charges)", item.p1);
            break;
        case P1_SIGNED:
            out.addf(" (%+d)", item.p1);
            break;
        case P1_STR_OR_STEALTH:
            if (item.p1 == 0) break;
            if (item.flags & IF_STR) out.addf(" (%+d to STR)", item.p1);
            else if (item.flags & IF_STEALTH)
                out.addf(" (%+d to stealth)", item.p1);
            break;
        case P1_JEWEL:
            if (item.p1 != 0) out.addf(" (%+d)", item.p1);
            break;
        default:
            break;
        }
    }

    // the count or article
    char counted[DESCRIPTION_SIZE];
    text_buffer count{counted, DESCRIPTION_SIZE, 0};
    counted[0] = '\0';
    // text[1] is the blank after the "&" and text[2] the first letter of the name. "& Ruby Ring"
    // becomes "a Ruby Ring", and "& Potions of ..." with number 3 becomes "3 Potions of ...".
    if (text[0] == '&') {
        const char* rest = text + 1;
        if (item.number == 0) count.add("no more");
        else if (item.number == 1) count.add(is_vowel_char(text[2]) ? "an" : "a");
        else count.addf("%d", item.number);
        count.add(rest);
    } else if (item.number == 0) {
        count.add("no more ");
        count.add(std::strncmp(text, "some ", 5) == 0 ? text + 5 : text);
    } else {
        // A name without "&" carries no number, whatever the stack size.
        count.add(text);
    }

    char notes[64] = "";
    text_buffer note{notes, static_cast<int>(sizeof notes), 0};
    // "tried" applies only to categories with flavours, and not to an item bought in a store.
    if (flavour_class(item) >= 0 && !(item.known_bits & KNOWN_STORE_BOUGHT) && kind_was_tried(item))
        note.add("tried ");
    if (item.known_bits & KNOWN_MAGIK) note.add("magik ");
    if (item.known_bits & KNOWN_EMPTY) note.add("empty ");
    if (item.known_bits & KNOWN_DAMNED) note.add("damned ");
    if (item.inscription[0] != '\0') {
        char inscription[sizeof item.inscription];
        // The copy gets its own NUL, so an inscription that fills its whole field cannot run on
        // into other memory.
        std::memcpy(inscription, item.inscription, sizeof inscription);
        inscription[sizeof inscription - 1] = '\0';
        note.add(inscription);
    } else if (note.length > 0) {
        // Each note word ends in a blank to separate it from the next. Without an inscription to
        // follow, the last blank is taken off: "magik empty " becomes "magik empty".
        notes[--note.length] = '\0';
    }

    text_buffer final_text{text_out, DESCRIPTION_SIZE, 0};
    text_out[0] = '\0';
    final_text.add(counted);
    if (notes[0] != '\0') final_text.addf(" {%s}", notes);
    final_text.add(".");
}

void describe_as_question(char* text_out, const item_record& item) {
    objdes(text_out, item, true);
    size_t length = std::strlen(text_out);
    // objdes closes with one character of punctuation, which is replaced in place, so the length
    // does not change.
    if (length > 0) text_out[length - 1] = '?';
}

void report_charges(int pack_index) {
    const item_record& item = pack.slots[pack_index];
    // Prints nothing unless the item is fully known, so the number of charges is not given away.
    // The category is not checked here; that is up to the caller.
    if (!(item.known_bits & KNOWN_FULL)) return;
    char text[MESSAGE_LENGTH];
    std::snprintf(text, sizeof text, "You have %d charges remaining.", item.p1);
    print_message(text);
}

void report_remaining(int pack_index) {
    // Works on a copy, so the pack itself is not changed and this has to be called before the item
    // is used up. A number of 1 becomes 0 and reads "You have no more ...".
    item_record left = pack.slots[pack_index];
    // The number is stored in eight bits, so taking one from 0 would show 255.
    if (left.number > 0) left.number = static_cast<uint8_t>(left.number - 1);
    char description[DESCRIPTION_SIZE];
    objdes(description, left, true);
    char text[DESCRIPTION_SIZE + 16];
    // The description brings its own full stop, so the format has none. The 16 extra bytes hold
    // the nine characters of "You have ".
    std::snprintf(text, sizeof text, "You have %s", description);
    print_message(text);
}
