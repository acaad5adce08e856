/*
 * Checks the text that objdes writes for an item, and the helpers around it. A case describes an
 * item through item_setup, make() turns that into a record, and describe() returns the full or
 * short text to compare. What is known about a kind, and the shuffled words and titles, live in
 * global state outside the record, so each test starts from a game reset and one item can change
 * how later ones read. Other tests cover the seeded shuffle of the flavour words, text
 * replacement, and records with values beyond the tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/flavour_words.h"
#include "data/item_kinds.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/identification.h"
#include "items/item_names.h"

namespace {

// Flavours stay unshuffled unless a test shuffles them, so unknown items show the words in
// table order.
struct ItemNames : ::testing::Test {
    void SetUp() override { reset_game_state(); }
};

// A case names the fields that matter to it and leaves the rest at their defaults. Designated
// initialisers must follow the order of declaration, so reordering fields here breaks the tables
// below.
struct item_setup {
    int row;
    int number = 1;
    // known_bits belongs to one item, while kind_known teaches the flavour of the whole kind. A
    // wand known only by kind reads "a Wand of Magic Missile."; with KNOWN_FULL as well it adds
    // "(7 charges)".
    uint8_t known_bits = 0;
    bool kind_known = false;
    int16_t to_hit = 0, to_dam = 0, to_ac = 0;
    int16_t p1 = -1000; // -1000: the kind's own
    uint8_t special_name = 0;
    uint32_t flags = 0; // added to the kind's
    const char* inscription = "";
    bool tried = false;
};

item_record make(const item_setup& s) {
    item_record r;
    copy_item_kind(r, s.row);
    r.number = static_cast<uint8_t>(s.number);
    r.known_bits = s.known_bits;
    r.to_hit = s.to_hit;
    r.to_dam = s.to_dam;
    r.to_ac = s.to_ac;
    // An explicit 0 has to count as a value, as for the Amulet of Wisdom, so the mark for "not
    // given" is a number that no case uses.
    if (s.p1 != -1000) r.p1 = s.p1;
    r.special_name = s.special_name;
    r.flags |= s.flags;
    // strncpy adds no terminator when the text fills the space, so the last byte is set by hand.
    std::strncpy(r.inscription, s.inscription, sizeof r.inscription - 1);
    r.inscription[sizeof r.inscription - 1] = '\0';
    // These two steps change the shared identification state, so their effect outlasts this
    // record. They find the kind through the record, which is why it is filled first.
    if (s.kind_known) learn_flavour(r);
    if (s.tried) mark_tried(r);
    return r;
}

// With full set to false, the count or article, the details and the full stop are left out.
std::string describe(const item_record& r, bool full = true) {
    char text[DESCRIPTION_SIZE];
    objdes(text, r, full);
    return text;
}

constexpr uint8_t FULL = KNOWN_FULL;
// With KNOWN_SHOW_HIT_DAM both bonuses appear even at zero, as in "(+0,+0)" for the Sling. With
// KNOWN_FULL alone, the Dagger with 4 to damage shows just "(+4)".
constexpr uint8_t HIT_DAM = KNOWN_FULL | KNOWN_SHOW_HIT_DAM;

// Neighbouring cases often differ in one field, which shows what that field reveals. The Longsword
// with special name 12 shows "(FT)" and "(+1,+3)" only with KNOWN_FULL; KNOWN_SHOW_HIT_DAM alone
// leaves both hidden.
TEST_F(ItemNames, FullDescriptions) {
    struct named { item_setup item; const char* text; };
    const named cases[] = {
        // articles follow the first letter after "& "
        {{.row = 222}, "an Icky Green Potion."},
        {{.row = 225}, "an Azure Potion."},
        {{.row = 224}, "a Clear Potion."},
        {{.row = 237, .number = 3, .kind_known = true}, "3 Potions of Cure Light Wounds."},
        {{.row = 237, .number = 3, .known_bits = KNOWN_STORE_BOUGHT}, "3 Potions of Cure Light Wounds."},
        // plurals, "ch~" included, and the light shown before identification
        {{.row = 365, .number = 2}, "2 Wooden Torches with 4000 turns of light."},
        {{.row = 365, .number = 1}, "a Wooden Torch with 4000 turns of light."},
        {{.row = 80, .number = 3}, "3 Arrows (1d4)."},
        {{.row = 80, .number = 0}, "no more Arrows (1d4)."},
        {{.row = 334, .number = 0}, "no more Filthy Rags."},
        {{.row = 344, .number = 5}, "5 Rations of Food."},
        {{.row = 24}, "a Slime Mold."},
        // crowns always show their armour, and its bonus once fully known
        {{.row = 99}, "a Silver Crown [0]."},
        {{.row = 99, .known_bits = FULL, .to_ac = 3}, "a Silver Crown [0,+3]."},
        {{.row = 112}, "Chain Mail [22]."},
        {{.row = 112, .known_bits = FULL, .to_hit = -2}, "Chain Mail (-2) [22,+0]."},
        {{.row = 123, .known_bits = FULL, .to_ac = -2}, "a Cloak [1,-2]."},
        // jewellery
        {{.row = 136}, "a Beryl Ring."},
        {{.row = 136, .known_bits = FULL | KNOWN_SHOW_P1, .kind_known = true, .p1 = 1}, "a Ring of Speed (+1)."},
        {{.row = 136, .known_bits = FULL, .kind_known = true, .p1 = -2}, "a Ring of Speed (-2)."},
        {{.row = 132, .kind_known = true, .p1 = 3}, "a Ring of Strength."},
        {{.row = 153, .known_bits = FULL, .kind_known = true, .to_ac = 7}, "a Ring of Protection [+7]."},
        {{.row = 156, .known_bits = FULL | KNOWN_NO_P1, .kind_known = true}, "a Ring of Sustain Strength."},
        {{.row = 171}, "a Bronze Amulet."},
        {{.row = 171, .known_bits = FULL, .kind_known = true, .p1 = 10}, "an Amulet of the Magi (+10)."},
        {{.row = 163, .known_bits = FULL, .kind_known = true, .p1 = 0}, "an Amulet of Wisdom."},
        // weapons: dice, bonuses as a pair, special names and strength or stealth
        {{.row = 28}, "a Dagger (Main Gauche) (1d5)."},
        {{.row = 28, .known_bits = HIT_DAM, .to_hit = 2, .to_dam = -1}, "a Dagger (Main Gauche) (1d5) (+2,-1)."},
        {{.row = 28, .known_bits = FULL, .to_dam = 4}, "a Dagger (Main Gauche) (1d5) (+4)."},
        {{.row = 45, .known_bits = HIT_DAM, .to_hit = 1, .to_dam = 3, .special_name = 12},
         "a Longsword (FT) (1d10) (+1,+3)."},
        {{.row = 45, .known_bits = KNOWN_SHOW_HIT_DAM, .to_hit = 1, .to_dam = 3, .special_name = 12},
         "a Longsword (1d10)."},
        {{.row = 45, .known_bits = HIT_DAM, .to_hit = 5, .to_dam = 5, .to_ac = 3, .p1 = 2, .special_name = 6,
          .flags = IF_STR},
         "a Longsword (HA) (1d10) (+5,+5) [+3] (+2 to STR)."},
        {{.row = 45, .known_bits = HIT_DAM, .p1 = 2, .special_name = 7, .flags = IF_STEALTH},
         "a Longsword (DF) (1d10) (+0,+0) (+2 to stealth)."},
        {{.row = 75}, "a Long Bow (x3)."},
        {{.row = 79, .known_bits = HIT_DAM}, "a Sling (x2) (+0,+0)."},
        {{.row = 78, .known_bits = HIT_DAM, .to_hit = 3, .to_dam = 2}, "a Heavy Crossbow (x4) (+3,+2)."},
        {{.row = 350}, "a Shovel (1d2)."},
        {{.row = 350, .known_bits = FULL}, "a Shovel (1d2) (+1)."},
        // devices: charges only once fully known
        {{.row = 282}, "a Titanium Wand."},
        {{.row = 269}, "an Aluminum Wand."},
        {{.row = 282, .kind_known = true, .p1 = 7}, "a Wand of Magic Missile."},
        {{.row = 282, .known_bits = FULL, .kind_known = true, .p1 = 7}, "a Wand of Magic Missile (7 charges)."},
        {{.row = 293}, "an Aspen Staff."},
        {{.row = 293, .known_bits = FULL, .kind_known = true, .p1 = 15}, "a Staff of Light (15 charges)."},
        // food
        {{.row = 5}, "a Dark Green Mushroom."},
        {{.row = 5, .number = 2}, "2 Dark Green Mushrooms."},
        {{.row = 5, .kind_known = true}, "a Mushroom of Cure Poison."},
        {{.row = 16}, "a Hairy Tan Mold."},
        {{.row = 16, .number = 4, .kind_known = true}, "4 Hairy Molds of Poison."},
        // books
        {{.row = 319}, "a Book of Magic Spells [Magick I]."},
        {{.row = 322, .number = 2}, "2 Holy Books of Prayers [Beginners Handbook]."},
        // the map's features
        {{.row = 379}, "an arrow trap."},
        {{.row = 378, .number = 5}, "an open pit."},
        {{.row = 399}, "copper."},
        {{.row = KIND_UP_STAIR}, "an up staircase."},
        {{.row = KIND_FIRST_STORE_DOOR}, "the entrance to the General Store."},
        {{.row = KIND_OPEN_DOOR}, "an open door."},
        {{.row = KIND_CLOSED_DOOR}, "a closed door."},
        {{.row = KIND_RUBBLE}, "some rubble."},
        {{.row = KIND_NOTHING}, "Error in objdes()"},
        // notes
        {{.row = 138, .known_bits = KNOWN_DAMNED, .inscription = "junk", .tried = true},
         "a Calcite Ring {tried damned junk}."},
        {{.row = 222, .tried = true}, "an Icky Green Potion {tried}."},
        {{.row = 222, .known_bits = KNOWN_STORE_BOUGHT, .tried = true}, "a Potion of Slime Mold Juice."},
        {{.row = 45, .known_bits = KNOWN_MAGIK, .inscription = "good"}, "a Longsword (1d10) {magik good}."},
        {{.row = 282, .known_bits = KNOWN_EMPTY | KNOWN_MAGIK}, "a Titanium Wand {magik empty}."},
        {{.row = 28, .inscription = "abcdefghijkl"}, "a Dagger (Main Gauche) (1d5) {abcdefghijkl}."},
        {{.row = 326, .known_bits = FULL, .special_name = 47}, "a Small Wooden Chest (Locked)."},
    };
    for (const auto& c : cases) {
        // Flavours learned or tried by one case would otherwise carry over. The last Titanium Wand
        // case relies on this, because earlier ones taught the same row 282 as Magic Missile.
        reset_identification_state();
        EXPECT_EQ(describe(make(c.item)), c.text) << "row " << c.item.row;
    }
}

// The number still picks singular or plural although it is not printed: one gives "Wooden Torch",
// three give "Wooden Torches". Dice, armour and bonuses are dropped even when known.
TEST_F(ItemNames, ShortDescriptionsHaveNoCountOrFullStop) {
    struct named { item_setup item; const char* text; };
    const named cases[] = {
        {{.row = 365, .number = 1}, "Wooden Torch"},
        {{.row = 365, .number = 3}, "Wooden Torches"},
        {{.row = 334}, "Filthy Rags"},
        {{.row = 237, .number = 3, .kind_known = true}, "Potions of Cure Light Wounds"},
        {{.row = 80, .number = 1, .known_bits = HIT_DAM, .to_hit = 3}, "Arrow"},
        {{.row = 112, .known_bits = FULL}, "Chain Mail"},
        {{.row = 176}, "Scroll titled \"\""}, // titles are made up by the shuffle
    };
    // Nothing is reset between these cases, so a new one that uses the Cure Light Wounds potion
    // after its case would find it already known.
    for (const auto& c : cases) EXPECT_EQ(describe(make(c.item), false), c.text) << "row " << c.item.row;
}

TEST_F(ItemNames, ScrollsShowTheirTitleUntilKnown) {
    // Row 176 takes its title from slot 3. The other titles are still empty, which is why the
    // unknown scroll at the end shows an empty pair of quotes.
    std::strcpy(item_names_state.scroll_titles[3], "abc def");
    item_record scroll = make({.row = 176, .number = 2});
    EXPECT_EQ(describe(scroll), "2 Scrolls titled \"abc def\".");
    scroll.number = 1;
    EXPECT_EQ(describe(scroll), "a Scroll titled \"abc def\".");
    learn_flavour(scroll);
    EXPECT_EQ(describe(scroll), "a Scroll of Identify.");
    // every kind with the same flavour is now known: the shop's and a second group's differ
    EXPECT_EQ(describe(make({.row = 351, .number = 2})), "2 Scrolls of Identify.");
    EXPECT_EQ(describe(make({.row = 220})), "a Scroll titled \"\".");
}

TEST_F(ItemNames, ShuffleIsFixedByTheFlavourSeed) {
    // Copies each word into a string, so a snapshot keeps its text when the tables are shuffled
    // again, and comparisons go by letters rather than pointers.
    auto snapshot = [] {
        std::vector<std::string> all;
        for (auto w : item_names_state.colour_names) all.push_back(w);
        for (auto w : item_names_state.wood_names) all.push_back(w);
        for (auto w : item_names_state.metal_names) all.push_back(w);
        for (auto w : item_names_state.stone_names) all.push_back(w);
        for (auto w : item_names_state.amulet_materials) all.push_back(w);
        for (auto w : item_names_state.mushroom_looks) all.push_back(w);
        for (auto& t : item_names_state.scroll_titles) all.push_back(t);
        return all;
    };
    item_names_state.flavour_seed = 42;
    // The game's generator holds a different value before each of the first two shuffles, so equal
    // results show that the order depends on flavour_seed alone.
    rng_state = 777;
    shuffle_flavours();
    auto first = snapshot();
    // the game's own generator is put back (as a seed, so one step on) whatever it was
    EXPECT_EQ(rng_state, 778);

    rng_state = 123456;
    shuffle_flavours(); // a restored game shuffles again from the same seed
    EXPECT_EQ(snapshot(), first);

    // Without this check, a shuffle that ignored its seed would pass the one above.
    item_names_state.flavour_seed = 43;
    shuffle_flavours();
    EXPECT_NE(snapshot(), first);
}

TEST_F(ItemNames, ShuffleDealsEveryWordOnce) {
    item_names_state.flavour_seed = 2024;
    shuffle_flavours();
    // Sorting both copies takes the order out, so they are equal only when no word was lost or
    // dealt twice.
    auto same_words = [](const char* const* now, const char* const* words, int n) {
        std::vector<std::string> a(now, now + n), b(words, words + n);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    EXPECT_TRUE(same_words(item_names_state.colour_names, colour_words, COLOUR_COUNT));
    EXPECT_TRUE(same_words(item_names_state.wood_names, wood_words, WOOD_COUNT));
    EXPECT_TRUE(same_words(item_names_state.metal_names, metal_words, METAL_COUNT));
    EXPECT_TRUE(same_words(item_names_state.stone_names, stone_words, STONE_COUNT));
    EXPECT_TRUE(same_words(item_names_state.amulet_materials, amulet_words, AMULET_MATERIAL_COUNT));
    EXPECT_TRUE(same_words(item_names_state.mushroom_looks, mushroom_words, MUSHROOM_LOOK_COUNT));
    // These three colours must keep their places in the table, while later ones are free to move.
    EXPECT_STREQ(item_names_state.colour_names[0], "Icky Green");
    EXPECT_STREQ(item_names_state.colour_names[1], "Light Brown");
    EXPECT_STREQ(item_names_state.colour_names[2], "Clear");
    // something moved in every shuffled table
    EXPECT_FALSE(std::equal(item_names_state.colour_names, item_names_state.colour_names + COLOUR_COUNT, colour_words));
    EXPECT_FALSE(std::equal(item_names_state.stone_names, item_names_state.stone_names + STONE_COUNT, stone_words));

    // A title may have several words, with single spaces between them and none at the end: "abc
    // def" would pass with its 7 characters.
    for (const auto& title : item_names_state.scroll_titles) {
        std::string t = title;
        SCOPED_TRACE(t);
        EXPECT_GE(t.size(), 1u);
        EXPECT_LE(t.size(), 9u);
        EXPECT_NE(t.back(), ' ');
        EXPECT_EQ(t.find("  "), std::string::npos);
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](char c) { return c == ' ' || (c >= 'a' && c <= 'z'); }));
    }
}

// Only the first match changes, so the second "Torch~" of the first case keeps its mark. Text
// without the pattern, or empty text, stays as it was.
TEST_F(ItemNames, ReplaceFirst) {
    struct replace_case { const char* text; const char* pattern; const char* replacement; const char* result; };
    const replace_case cases[] = {
        {"& Torch~ and Torch~", "ch~", "ches", "& Torches and Torch~"},
        {"& Arrow~", "~", "", "& Arrow"},
        {"& Arrow~", "~", "s", "& Arrows"},
        {"no tilde", "~", "s", "no tilde"},
        {"Pick up a Dagger.", ".", "?", "Pick up a Dagger?"},
        {"", "~", "s", ""},
    };
    for (const auto& c : cases) {
        char text[DESCRIPTION_SIZE];
        // replace_first edits the text in place, so the literal is copied into a writable buffer
        // first.
        std::strcpy(text, c.text);
        replace_first(c.pattern, text, sizeof text, c.replacement);
        EXPECT_STREQ(text, c.result) << c.text;
    }
    // a result longer than the buffer is cut, never written past its end
    char small[8] = "ab~cd";
    // The call is told of 7 bytes in an array of 8, so this last byte is a marker just beyond the
    // limit. The whole result, "ab123456cd", would need 11 bytes; it is cut to six characters and
    // the terminator.
    small[7] = 'X';
    replace_first("~", small, 7, "123456");
    EXPECT_STREQ(small, "ab1234");
    EXPECT_EQ(small[7], 'X');
}

TEST_F(ItemNames, VowelsOfBothCases) {
    for (char c : std::string("AEIOUaeiou")) EXPECT_TRUE(is_vowel_char(c)) << c;
    for (char c : std::string("YyBz &1")) EXPECT_FALSE(is_vowel_char(c)) << c;
}

// Hand-made items may name a flavour slot beyond the words; they show their true name.
TEST_F(ItemNames, FlavourSlotWithoutAWordShowsTheTrueName) {
    item_record potion = make({.row = 225});
    // The sub-kind becomes 124, which moves only the flavour slot. The name "Strength" still comes
    // from the potion's own row, which the record keeps.
    potion.subval = 64 + 60;
    EXPECT_EQ(describe(potion), "a Potion of Strength.");
    item_record odd = make({.row = 28});
    // The name falls back to the empty one of the last row, but the dice are still the Dagger's
    // 1d5 because they are stored in the record itself.
    odd.kind_index = 9999; // a broken record never reads outside the table
    EXPECT_EQ(describe(odd), " (1d5)."); // the nameless last row
}

} // namespace
