/*
 * Checks what the player knows about items, which is held in two places: bits on each record, and
 * a table of flavours shared by all items of a kind. Records are copied from rows of item_kinds,
 * marked or learnt through the identification calls, and judged by their bits, their descriptions
 * and the newest message. Tests of learning place records straight into the pack, because learning
 * a kind there can also merge stacks and move slots.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/message_line.h"
#include "console/screen_output.h"
#include "data/item_kinds.h"
#include "dungeon/player_record.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "test_support.h"

namespace {

struct Identification : game_test {};

// row is an index into item_kinds, not a category. The number is narrowed to a byte, so it must
// stay at 255 or less.
item_record of_kind(int row, int number = 1) {
    item_record r;
    copy_item_kind(r, row);
    r.number = static_cast<uint8_t>(number);
    return r;
}

// Puts records straight into pack slots 0.., as the pack would hold them.
void set_pack(std::initializer_list<item_record> items) {
    // Only the count and the slots are written: nothing is sorted or stacked, pack.weight is left
    // alone, and slots past the new count keep what they held. This allows layouts that carrying
    // the items might not give.
    pack.count = 0;
    for (const auto& item : items) pack.slots[pack.count++] = item;
}

// The newest message; the line is then taken as read, so the next one starts afresh.
std::string last_message_text() {
    screen_output_state.message_pending = 0;
    return message_line_state.message_history[message_line_state.last_message];
}

std::string describe(const item_record& r) {
    char text[DESCRIPTION_SIZE];
    objdes(text, r, true);
    return text;
}

// -1 means that the kind has no flavour to learn. Rows 20 and 21 stand on either side of the line:
// the first has a food flavour, while the ration next to it is plain. Scrolls and potions appear
// twice, and both rows of each must give the same class.
TEST_F(Identification, FlavourClassByCategory) {
    struct class_case { int row; int flavour; };
    const class_case cases[] = {
        {163, FLAVOUR_AMULET}, {132, FLAVOUR_RING}, {293, FLAVOUR_STAFF}, {269, FLAVOUR_WAND},
        {173, FLAVOUR_SCROLL}, {212, FLAVOUR_SCROLL}, {222, FLAVOUR_POTION}, {254, FLAVOUR_POTION},
        {0, FLAVOUR_FOOD}, {20, FLAVOUR_FOOD}, {21, -1}, {25, -1}, {268, -1}, {28, -1}, {318, -1},
        {85, -1}, {379, -1}, {KIND_NOTHING, -1},
    };
    for (auto c : cases) EXPECT_EQ(flavour_class(of_kind(c.row)), c.flavour) << c.row;
}

TEST_F(Identification, KnowingAKindCoversEveryItemOfIt) {
    item_record found = of_kind(237);
    item_record deeper = of_kind(239); // the same potion listed deeper
    item_record other = of_kind(240);
    EXPECT_FALSE(kind_is_known(found));
    EXPECT_TRUE(kind_is_known(of_kind(28))); // a dagger looks like a dagger

    // The row for the same potion as a shop stocks it. Its mark sits on this one record, so the
    // flavour table is untouched and the found potion stays unknown.
    item_record bought = of_kind(360);
    mark_store_bought(bought);
    EXPECT_TRUE(kind_is_known(bought));
    EXPECT_FALSE(kind_is_known(found)); // buying one teaches nothing about found ones

    // This writes to the shared table instead, so the record from row 239 becomes known without
    // being touched itself.
    learn_flavour(found);
    EXPECT_TRUE(kind_is_known(deeper));
    EXPECT_FALSE(kind_is_known(other));
}

TEST_F(Identification, TriedUntilLearnt) {
    item_record potion = of_kind(250);
    mark_tried(potion);
    EXPECT_TRUE(kind_was_tried(potion));
    EXPECT_EQ(describe(potion), "a Light Green Potion {tried}.");
    learn_flavour(potion);
    EXPECT_FALSE(kind_was_tried(potion));
    // Learning replaces the tried mark rather than adding to it, so the byte must equal
    // FLAVOUR_KNOWN exactly.
    EXPECT_EQ(flavour_knowledge[FLAVOUR_POTION][flavour_slot(potion)], FLAVOUR_KNOWN);

    // unflavoured kinds have no knowledge byte to mark
    item_record dagger = of_kind(28);
    mark_tried(dagger);
    uint8_t none[FLAVOUR_CLASS_COUNT][FLAVOUR_SLOT_COUNT] = {};
    // Clears the one byte that this test has set through the potion. Any other byte that is not
    // zero would then have come from marking the dagger.
    flavour_knowledge[FLAVOUR_POTION][flavour_slot(potion)] = 0;
    EXPECT_EQ(std::memcmp(flavour_knowledge, none, sizeof none), 0);
}

// Magik, empty and tried are guesses that full knowledge makes pointless, so they go, while damned
// stays. Knowing the bonuses of one item is still not knowing its kind; only the bought mark gives
// both at once.
TEST_F(Identification, FullKnowledgeReplacesTheNotes) {
    item_record wand = of_kind(282);
    wand.p1 = 4;
    wand.known_bits = KNOWN_MAGIK | KNOWN_EMPTY | KNOWN_DAMNED;
    mark_tried(wand);
    mark_fully_known(wand);
    EXPECT_EQ(wand.known_bits, KNOWN_DAMNED | KNOWN_FULL);
    EXPECT_FALSE(kind_was_tried(wand));
    EXPECT_FALSE(kind_is_known(wand)); // the bonuses are known, not yet the kind

    item_record ring = of_kind(136);
    mark_store_bought(ring);
    EXPECT_EQ(ring.known_bits, KNOWN_FULL | KNOWN_STORE_BOUGHT);
    EXPECT_TRUE(kind_is_known(ring));
}

// A shop's stack and a found stack of one kind are kept apart until the kind is learnt.
TEST_F(Identification, LearningMergesShopAndDungeonStacks) {
    item_record bought = of_kind(360, 2);
    mark_store_bought(bought);
    // Slot 1 holds 2 bought potions and slot 2 holds 3 found ones. Learning from slot 2 joins them
    // in slot 1 as 5, the dagger slides from slot 3 to slot 2, and slot 3 is emptied.
    set_pack({of_kind(318), bought, of_kind(237, 3), of_kind(28)});
    int index = 2;
    // The index is changed in place, because the learnt item may end up in a lower slot. A caller
    // must go on with the new value, here 1 instead of 2.
    learn_item_kind(index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(pack.count, 3);
    EXPECT_EQ(pack.slots[1].number, 5);
    EXPECT_EQ(pack.slots[2].kind_index, 28);
    EXPECT_EQ(pack.slots[3].kind_index, KIND_NOTHING);
    EXPECT_EQ(last_message_text(), "You combine similar objects from the shop and dungeon.");

    // the found stack standing first absorbs the bought one below it
    reset_game_state();
    set_pack({of_kind(237, 1), bought});
    index = 0;
    learn_item_kind(index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].number, 3);
}

TEST_F(Identification, LearningLeavesOtherStacksAlone) {
    item_record bought = of_kind(360, 200);
    mark_store_bought(bought);
    // too many to share a slot
    set_pack({bought, of_kind(237, 56)});
    int index = 1;
    learn_item_kind(index);
    EXPECT_EQ(pack.count, 2);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(kind_is_known(pack.slots[1]));

    // a kind already known, or bought, changes nothing and says nothing
    std::string before = last_message_text();
    index = 0;
    learn_item_kind(index);
    EXPECT_EQ(pack.count, 2);
    EXPECT_EQ(last_message_text(), before);
}

TEST_F(Identification, LearningACursedItemMarksItDamned) {
    // The record is used just as the row gives it and no flag is set here, so the damned mark
    // follows from the row itself.
    set_pack({of_kind(138)});
    int index = 0;
    learn_item_kind(index);
    EXPECT_TRUE(pack.slots[0].known_bits & KNOWN_DAMNED);
    EXPECT_TRUE(kind_is_known(pack.slots[0]));
    EXPECT_EQ(describe(pack.slots[0]), "a Ring of Teleportation {damned}.");
}

// A good sign is a positive bonus to hit, damage or armour, a power such as slaying or free
// action, or a stat power with p1 above zero. A curse outweighs any bonus, and nothing is sensed
// on an item already marked magik or fully known. Rings and potions are left out by category,
// whatever their flags.
TEST_F(Identification, SensingFindsGoodMagicOnly) {
    struct sense_case { const char* what; int row; int16_t to_hit, to_dam, to_ac, p1; uint32_t flags; uint8_t known; bool senses; };
    const sense_case cases[] = {
        {"plain dagger", 28, 0, 0, 0, 0, 0, 0, false},
        {"dagger +1 to hit", 28, 1, 0, 0, 0, 0, 0, true},
        {"dagger +1 to damage", 28, 0, 1, 0, 0, 0, 0, true},
        {"cloak +2", 123, 0, 0, 2, 0, 0, 0, true},
        {"already sensed", 123, 0, 0, 2, 0, 0, KNOWN_MAGIK, false},
        {"already identified", 123, 0, 0, 2, 0, 0, KNOWN_FULL, false},
        {"cursed, bonus or not", 28, 3, 0, 0, 0, IF_CURSED, 0, false},
        {"helm of intelligence", 97, 0, 0, 0, 2, IF_INT, 0, true},
        {"a stat power at zero", 97, 0, 0, 0, 0, IF_INT, 0, false},
        {"boots of slowness", 93, 0, 0, 0, -1, IF_SPEED, 0, false},
        {"slay evil", 45, 0, 0, 0, 0, IF_SLAY_EVIL, 0, true},
        {"free action", 124, 0, 0, 0, 0, IF_FREE_ACTION, 0, true},
        {"aggravation", 93, 0, 0, 0, 0, IF_AGGRAVATE, 0, false},
        {"a ring is never sensed", 136, 0, 0, 0, 1, IF_SPEED, 0, false},
        {"a potion is never sensed", 237, 0, 0, 0, 50, 0xffff, 0, false},
        {"arrows +2", 80, 2, 0, 0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        // The row supplies the category, while the bonuses, p1, flags and known bits are all
        // overwritten, so the result does not depend on the row's own values for them.
        item_record r = of_kind(c.row);
        r.to_hit = c.to_hit;
        r.to_dam = c.to_dam;
        r.to_ac = c.to_ac;
        r.p1 = c.p1;
        r.flags = c.flags;
        r.known_bits = c.known;
        EXPECT_EQ(item_can_be_sensed(r), c.senses) << c.what;
    }
    item_record cloak = of_kind(123);
    cloak.to_ac = 2;
    sense_magic(cloak);
    // The note tells that there is magic but not how much: the +2 stays hidden and only the base
    // armour of 1 is shown.
    EXPECT_EQ(describe(cloak), "a Cloak [1] {magik}.");
}

TEST_F(Identification, ChargesAndRemainingAreReported) {
    item_record wand = of_kind(282);
    wand.p1 = 6;
    set_pack({wand, of_kind(237, 3)});
    std::string before = last_message_text();
    report_charges(0); // not yet fully known: nothing to say
    EXPECT_EQ(last_message_text(), before);
    // Marks the copy in the pack; set_pack copied the local wand, so marking that one would change
    // nothing here.
    mark_fully_known(pack.slots[0]);
    report_charges(0);
    EXPECT_EQ(last_message_text(), "You have 6 charges remaining.");

    // Made to be called before the item is taken away: it describes one fewer than the slot holds,
    // so 3 is reported as 2 and 1 as "no more", and the slot itself is left as it was.
    report_remaining(1);
    EXPECT_EQ(last_message_text(), "You have 2 Dark Blue Potions.");
    pack.slots[1].number = 1;
    report_remaining(1);
    EXPECT_EQ(last_message_text(), "You have no more Dark Blue Potions.");
    EXPECT_EQ(pack.slots[1].number, 1); // only the description counts one less
}

} // namespace
