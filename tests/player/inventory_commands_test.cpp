/*
 * Drives the inventory commands as a player does: a test fills the pack or the equipment, queues
 * keys, runs a command and then checks the pack, the messages, the screen and whether a turn was
 * used. Keys are queued before the call because the command reads them while it runs. The commands
 * share global state, so a test that runs several of them clears the pending message or drains
 * leftover keys where these would disturb the next one. Tests that look for text which may since
 * have been erased turn on the headless history first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "game/turn_loop.h"
#include "player/character_state.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_pool.h"
#include "items/item_prompt.h"
#include "items/pack_room.h"
#include "data/item_kinds.h"
#include "equipment_support.h"
#include "player/inventory_commands.h"
#include "test_support.h"

namespace {

// An item as a shop sells it: fully known, so that its name is the one a player reads.
item_record bought(int kind, int number = 1) {
    item_record item = make(kind, number);
    // Has to follow make(), since it marks the finished record; the messages expected below spell
    // out full names such as "Ring of Strength".
    mark_store_bought(item);
    return item;
}

// The item made the spare weapon as a player makes one: wielded, then exchanged ("x"), so
// that the weapon wielded before it stays in the pack.
void wear_as_spare_weapon(const item_record& item) {
    // The weapon hand must not hold a cursed weapon afterwards, since the exchange refuses to move
    // one. After the exchange the hand holds whatever the spare slot held before, so it is empty
    // if there was no spare.
    wear_new_item(item);
    inventory_command('x');
    // The exchange leaves a message behind. Still pending, it could call for a -more- key at the
    // next message and swallow a key meant for a prompt.
    screen_output_state.message_pending = 0;
}

struct InventoryCommand : pack_room_test {
    // Matches a part of any message still in the history, not just the newest, so a text said
    // earlier in the same test is found as well.
    static bool said(const char* text) {
        for (const auto& line : message_line_state.message_history)
            if (std::strstr(line, text)) return true;
        return false;
    }
};

TEST_F(InventoryCommand, TakeOffWithAFullPackRefusesBeforeAsking) {
    headless_record_history(true);
    wear_new_item(bought(KIND_CLOAK));
    // Separately bought daggers do not stack, so this many of them fill every pack slot. The worn
    // cloak makes sure that the full pack, and not a lack of equipment, causes the refusal.
    for (int i = 0; i < MAX_PACK_SLOTS; ++i) carry_item(bought(KIND_STILETTO));
    inventory_command('t');
    EXPECT_TRUE(said("You will have to drop something first."));
    EXPECT_FALSE(headless_text_was_shown("Take off which one?"));
    EXPECT_EQ(pack.slots[SLOT_CLOAK].kind_index, KIND_CLOAK);
    // 1 means that the command left the turn unused; 0 means that it cost one.
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(InventoryCommand, AThirdRingAsksWhichHandAndReplacesTheChosenOne) {
    headless_record_history(true);
    carry_item(bought(KIND_RING_OF_CONSTITUTION));
    wear_new_item(bought(KIND_RING_OF_STRENGTH)); // on the right hand, the first free
    wear_new_item(bought(KIND_RING_OF_DEXTERITY));
    // a picks the only ring in the pack and R the right hand. The capital letter brings up the
    // "Replace" question, which y answers; the blanks dismiss any -more- prompts.
    type_keys("aRy    ");
    inventory_command('w');
    EXPECT_TRUE(headless_text_was_shown("Put ring on which hand (l/r/L/R)?"));
    EXPECT_TRUE(headless_text_was_shown("Replace a Ring of Strength?"));
    EXPECT_EQ(pack.slots[SLOT_RIGHT_RING].kind_index, KIND_RING_OF_CONSTITUTION);
    EXPECT_EQ(pack.slots[SLOT_LEFT_RING].kind_index, KIND_RING_OF_DEXTERITY);
    // One ring went out of the pack and one came in, so both the pack and the equipment count are
    // where they started.
    ASSERT_EQ(pack.count, 1);
    EXPECT_EQ(pack.slots[0].kind_index, KIND_RING_OF_STRENGTH);
    EXPECT_EQ(pack.equipment_count, 2);
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(said("Was wearing a Ring of Strength"));
    EXPECT_TRUE(said("You are wearing a Ring of Constitution"));
}

TEST_F(InventoryCommand, RingHandQuestionEscapesWithoutTakingTime) {
    carry_item(bought(KIND_RING_OF_CONSTITUTION));
    wear_new_item(bought(KIND_RING_OF_STRENGTH)); // on the right hand, the first free
    wear_new_item(bought(KIND_RING_OF_DEXTERITY));
    // x is refused with the bell and the hand is asked for again; the escapes then leave the
    // questions with nothing moved.
    type_keys("ax\x1b\x1b");
    inventory_command('w');
    EXPECT_EQ(pack.slots[SLOT_RIGHT_RING].kind_index, KIND_RING_OF_STRENGTH);
    EXPECT_EQ(pack.count, 1);
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_GT(headless_bell_count, 0) << "x is no hand";
}

TEST_F(InventoryCommand, WearingOneTorchOfAStackLeavesTheRestAndPacksTheOldOne) {
    item_record old_torch = bought(KIND_SHOP_TORCH);
    old_torch.p1 = 100;
    wear_new_item(old_torch);
    carry_item(bought(KIND_SHOP_TORCH, 5));
    // Taken with both the old torch worn and the stack carried. Wearing one torch and packing
    // another only moves weight about, so the total must not change.
    int weight = pack.weight;
    type_keys("a    ");
    inventory_command('w');
    EXPECT_EQ(pack.slots[SLOT_LIGHT].number, 1);
    // 4000 is the fresh torch's p1; the 100 given to the old one tells the two apart.
    EXPECT_EQ(pack.slots[SLOT_LIGHT].p1, 4000);
    // Four torches remain of the five, and the old one, with its different p1, does not join them:
    // two slots, 4 + 1 torches.
    ASSERT_EQ(pack.count, 2);
    EXPECT_EQ(pack.slots[0].number + pack.slots[1].number, 5);
    EXPECT_TRUE(pack.slots[0].p1 == 100 || pack.slots[1].p1 == 100) << "the old torch is in the pack";
    EXPECT_EQ(pack.weight, weight) << "nothing was gained or lost";
    EXPECT_TRUE(said("Your light source is"));
}

TEST_F(InventoryCommand, ATorchFromAStackNeedsRoomForTheOldOne) {
    item_record old_torch = bought(KIND_SHOP_TORCH);
    old_torch.p1 = 100;
    wear_new_item(old_torch);
    carry_item(bought(KIND_SHOP_TORCH, 5));
    // Starts at 1 because the stack already holds one slot. Taking one torch of five does not free
    // that slot, so there is nowhere for the old torch to go.
    for (int i = 1; i < MAX_PACK_SLOTS; ++i) carry_item(bought(KIND_STILETTO));
    int torches = -1;
    // The pack keeps its own order, so the stack's place, and with it the letter to type, has to
    // be looked up after the daggers are in.
    for (int i = 0; i < pack.count; ++i)
        if (pack.slots[i].tval == TV_LIGHT) torches = i;
    ASSERT_GE(torches, 0);
    type_key('a' + torches);
    type_keys("\x1b\x1b"); // past the refusal's -more-, then out of the question
    inventory_command('w');
    EXPECT_TRUE(said("You will have to drop something first."));
    EXPECT_EQ(pack.slots[SLOT_LIGHT].p1, 100);
    EXPECT_EQ(pack.slots[torches].number, 5);
}

TEST_F(InventoryCommand, DroppingFromAStackAsksAllOrOne) {
    headless_record_history(true);
    struct drop_case {
        const char* keys;
        int left_in_pack;
        bool on_floor;
        int no_time;
    };
    // Of three potions, n drops one and leaves 2, while y drops them all. Escape, or a key that is
    // no answer, such as q, drops nothing and costs no turn.
    const drop_case cases[] = {
        {"an", 2, true, 0},
        {"ay", 0, true, 0},
        {"a\x1b", 3, false, 1},
        {"aq", 3, false, 1},
    };
    for (const auto& c : cases) {
        reset_inventory_state();
        reset_item_pool_state();
        // The cell holds an index into the item pool. Once the pool is reset that index means
        // nothing, so it goes back to 0, which stands for no item.
        dungeon.map[5][5].item_slot = 0;
        screen_output_state.message_pending = 0;
        carry_item(bought(KIND_CURE_LIGHT_WOUNDS, 3));
        type_keys(c.keys);
        type_keys("    ");
        inventory_command('d');
        EXPECT_TRUE(headless_text_was_shown("Drop all 3 Potions of Cure Light Wounds? [y/n]")) << c.keys;
        // An emptied pack counts as 0 left without its first slot being read.
        EXPECT_EQ(pack.count ? pack.slots[0].number : 0, c.left_in_pack) << c.keys;
        EXPECT_EQ(dungeon.map[5][5].item_slot != 0, c.on_floor) << c.keys;
        EXPECT_EQ(command_state.no_time_taken, c.no_time) << c.keys;
        while (headless_keys_waiting()) read_key();
    }
}

TEST_F(InventoryCommand, NoDroppingOntoAnOccupiedCell) {
    carry_item(bought(KIND_RATION));
    // The rubble goes into the player's own cell, where a dropped item would land. No key is
    // queued, as the refusal comes before the question of what to drop.
    put_rubble(5, 5);
    inventory_command('d');
    EXPECT_TRUE(said("There's no room to drop anything here."));
    EXPECT_EQ(pack.count, 1);
}

TEST_F(InventoryCommand, ExchangeMakesTheSpareThePrimaryUnlessThePrimaryIsCursed) {
    // Nothing was wielded before, so the weapon hand is now empty and the next exchange simply
    // brings the dagger back.
    wear_as_spare_weapon(bought(KIND_STILETTO));
    inventory_command('x');
    EXPECT_EQ(pack.slots[SLOT_WEAPON].kind_index, KIND_STILETTO);
    EXPECT_EQ(pack.slots[SLOT_SPARE_WEAPON].tval, TV_NOTHING);
    EXPECT_TRUE(said("Primary weapon   : a Dagger (Stiletto)"));
    EXPECT_EQ(command_state.no_time_taken, 0);

    screen_output_state.message_pending = 0;
    wear_as_spare_weapon(bought(KIND_MAIN_GAUCHE)); // the stiletto goes into the pack
    wear_new_item(bought(KIND_STILETTO));
    // The curse is put on the dagger already in the hand, so it is the exchange that runs into it
    // and not the wielding.
    pack.slots[SLOT_WEAPON].flags |= IF_CURSED;
    inventory_command('x');
    EXPECT_TRUE(said("The Dagger (Stiletto) you are wielding appears to be cursed."));
    EXPECT_EQ(pack.slots[SLOT_WEAPON].kind_index, KIND_STILETTO);
    EXPECT_EQ(pack.slots[SLOT_SPARE_WEAPON].kind_index, KIND_MAIN_GAUCHE);
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(InventoryCommand, ADigitPicksTheItemInscribedWithExactlyThatDigit) {
    carry_item(bought(KIND_CURE_LIGHT_WOUNDS));
    carry_item(bought(KIND_RATION));
    carry_item(bought(KIND_STILETTO)); // pack: ration, potion, dagger
    // "12" stands in an earlier slot than "1": a search that compared only the first character
    // would stop at slot 1 instead of 2.
    std::strcpy(pack.slots[1].inscription, "12");
    std::strcpy(pack.slots[2].inscription, "1");
    int slot = -1;
    type_keys("1");
    EXPECT_TRUE(choose_pack_item("Which one? ", nullptr, slot, 0, pack.count - 1, nullptr));
    EXPECT_EQ(slot, 2);

    // No inscription is exactly "2", so the key only rings the bell and the prompt stays until the
    // escape.
    type_keys("2\x1b");
    EXPECT_FALSE(choose_pack_item("Which one? ", nullptr, slot, 0, pack.count - 1, nullptr));
    EXPECT_GT(headless_bell_count, 0) << "no item is inscribed just 2";
}

TEST_F(InventoryCommand, ItemPromptOffersOnlyWhatTheMaskAccepts) {
    headless_record_history(true);
    carry_item(bought(KIND_RATION));
    carry_item(bought(KIND_CURE_LIGHT_WOUNDS)); // ration 0, potion 1
    // The mask is indexed by pack slot. Calls that pass nullptr instead accept every item in the
    // range.
    bool potions_only[MAX_PACK_SLOTS] = {};
    potions_only[1] = true;
    int slot = -1;
    // a names the ration, which the mask rejects with the given message. The prompt stays open,
    // and b then picks the potion.
    type_keys("ab");
    EXPECT_TRUE(choose_pack_item("Quaff which potion? ", potions_only, slot, 0, 1, "You can't drink that!"));
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(headless_text_was_shown("You can't drink that!"));
    EXPECT_TRUE(headless_text_was_shown("(Items a-b, 0-9, * for inventory list, ESC to exit) Quaff which potion?"));
}

TEST_F(InventoryCommand, ACapitalLetterAsksFirst) {
    headless_record_history(true);
    carry_item(bought(KIND_RATION));
    int slot = -1;
    type_keys("An");
    // Answering n gives up the choice altogether rather than asking for another item, and the
    // prompt itself marks the turn as unused.
    EXPECT_FALSE(choose_pack_item("Eat what? ", nullptr, slot, 0, 0, nullptr));
    EXPECT_TRUE(headless_text_was_shown("Try a Ration of Food?"));
    EXPECT_EQ(command_state.no_time_taken, 1);
    type_keys("Ay");
    EXPECT_TRUE(choose_pack_item("Eat what? ", nullptr, slot, 0, 0, nullptr));
    EXPECT_EQ(slot, 0);
}

TEST_F(InventoryCommand, ItemPromptStartsOnTheEquipmentWhenThePackIsEmpty) {
    headless_record_history(true);
    wear_new_item(bought(KIND_CLOAK));
    wear_new_item(bought(KIND_STILETTO));
    int slot = -1;
    type_keys("b");
    // The upper bound of INVENTORY_SIZE lets the choice reach past the pack into the worn items.
    // The letters count occupied slots only: a is the weapon and b the cloak, however many empty
    // slots lie between.
    EXPECT_TRUE(choose_pack_item("Which one? ", nullptr, slot, 0, INVENTORY_SIZE, nullptr));
    EXPECT_EQ(slot, SLOT_CLOAK) << "b is the second worn item";
    EXPECT_TRUE(headless_text_was_shown("(Equip: a-b, * to see, / for Inven, or ESC) Which one?"));

    // The slash turns to the empty pack, the blank dismisses the -more- and the escape leaves the
    // prompt.
    type_keys("/ \x1b");
    EXPECT_FALSE(choose_pack_item("Which one? ", nullptr, slot, 0, INVENTORY_SIZE, nullptr));
    EXPECT_TRUE(headless_text_was_shown("But you're not carrying anything -more-"));
}

TEST_F(InventoryCommand, NothingToChooseFromIsSaid) {
    int slot = -1;
    // No keys are queued: with neither pack nor equipment the call must return before it asks.
    EXPECT_FALSE(choose_pack_item("Which one? ", nullptr, slot, 0, INVENTORY_SIZE, nullptr));
    EXPECT_TRUE(said("You are not carrying anything."));
}

TEST_F(InventoryCommand, InscriptionsAreAtMostTwelveAndAnEmptyAnswerClearsThem) {
    headless_record_history(true);
    carry_item(bought(KIND_RATION));
    // a picks the ration, the blank gets past the message that follows, and the rest is the
    // answer. Of its 16 letters the first 12 are kept, up to l.
    type_keys("a abcdefghijklmnop\r");
    inscribe_item();
    EXPECT_STREQ(pack.slots[0].inscription, "abcdefghijkl");
    EXPECT_EQ(command_state.no_time_taken, 1);

    type_keys("a \r");
    inscribe_item();
    EXPECT_TRUE(headless_text_was_shown("Replace abcdefghijkl New inscription:"));
    EXPECT_STREQ(pack.slots[0].inscription, "");

    std::strcpy(pack.slots[0].inscription, "keep");
    // Return and escape differ: an empty answer ended by return clears the inscription, while
    // escape drops even what was typed.
    type_keys("a xyz\x1b");
    inscribe_item();
    EXPECT_STREQ(pack.slots[0].inscription, "keep") << "escape leaves it";
}

TEST_F(InventoryCommand, ListsShowPackAndEquipmentWithTheirHeadings) {
    headless_record_history(true);
    carry_item(bought(KIND_RATION, 2));
    wear_new_item(bought(KIND_CLOAK));
    type_keys("e\x1b");
    inventory_command('i');
    // The heading counts what is worn too: 2.0 pounds of rations and 1.0 for the cloak.
    EXPECT_TRUE(headless_text_was_shown("You are carrying 3.0 pounds. In your pack there is -"));
    EXPECT_TRUE(headless_text_was_shown("a) 2 Rations of Food."));
    EXPECT_TRUE(headless_text_was_shown("You are using -"));
    EXPECT_TRUE(headless_text_was_shown("a) About body    : a Cloak [1,+0].")) << screen_text();
    EXPECT_TRUE(headless_text_was_shown("e/i/t/w/x/d/?/ESC:"));
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(headless_keys_waiting(), 0);
}

TEST_F(InventoryCommand, WeightsShowTheLoadAndTheCapacity) {
    headless_record_history(true);
    // With weights shown, the heading adds the capacity and each entry its own weight, taken for
    // the whole stack: 2.0 lb for the two rations.
    player_options.show_weights = true;
    carry_item(bought(KIND_RATION, 2));
    type_keys("\x1b");
    inventory_command('i');
    EXPECT_TRUE(headless_text_was_shown("You are carrying 2.0 pounds. Your capacity is 226.0 pounds. In your pack is -"));
    EXPECT_TRUE(headless_text_was_shown("  2.0 lb"));
}

TEST_F(InventoryCommand, AShorterListClearsWhatTheLongerOneLeft) {
    for (int kind : {KIND_RATION, KIND_CURE_LIGHT_WOUNDS, KIND_CLOAK, KIND_GLOVES, KIND_STILETTO}) carry_item(bought(kind));
    wear_new_item(bought(KIND_MAIN_GAUCHE));
    // The lists are drawn directly here, not through a command, so the column they start from is
    // set by hand.
    inventory_commands_state.list_column = 50;
    show_inventory_list(LIST_PACK);
    // Row 0 is the heading, rows 1 to 5 hold the five items, and row 6 is the bottom.
    EXPECT_EQ(inventory_commands_state.list_bottom, 6);
    EXPECT_NE(screen_row(5).find("e) "), std::string::npos);
    show_inventory_list(LIST_EQUIPMENT);
    EXPECT_NE(screen_row(1).find("a) Wielding      : a Dagger (Main Gauche)"), std::string::npos) << screen_row(1);
    // The equipment list has one entry, so the rows where b) to e) of the pack stood must be
    // blanked.
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(screen_row(row), "") << row;
    EXPECT_EQ(inventory_commands_state.list_bottom, 6) << "the bottom stays where the longest list reached";
    show_inventory_list(LIST_HELP);
    EXPECT_LE(inventory_commands_state.list_column, 52);
    EXPECT_NE(screen_row(7).find("e  : list used equipment"), std::string::npos);
    // The help text reaches further down than the pack did, so the bottom moves from 6 to 8.
    EXPECT_EQ(inventory_commands_state.list_bottom, 8);
}

TEST_F(InventoryCommand, AnActionInsideAListPausesForTheTurnAndComesBack) {
    carry_item(bought(KIND_CLOAK));
    carry_item(bought(KIND_GLOVES));
    // w starts wearing from inside the list, a picks the first item and the blank answers a
    // -more-. Wearing costs a turn, so the command returns and keeps w as the key to go on with.
    type_keys("wa ");
    inventory_command('i');
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_EQ(inventory_commands_state.inventory_follow_key, 'w') << "one more thing could be worn";
    EXPECT_EQ(pack.count, 1);

    // Nothing was flushed meanwhile: the list comes back and the action goes on.
    screen_output_state.screen_changed = 0;
    // The stored key goes back in as the command, which resumes at the item question; a is now the
    // one item left, and the escape closes the list.
    type_keys("a \x1b");
    inventory_command(inventory_commands_state.inventory_follow_key);
    EXPECT_EQ(pack.count, 0);
    EXPECT_EQ(pack.equipment_count, 2);
    EXPECT_EQ(inventory_commands_state.inventory_follow_key, ' ') << "nothing left to wear";

    // Meanwhile the screen changed: a bare space just ends the command.
    screen_output_state.screen_changed = 1;
    inventory_command(inventory_commands_state.inventory_follow_key);
    // A stored blank means that the list was open with no action under way; 0 means that the
    // command is over.
    EXPECT_EQ(inventory_commands_state.inventory_follow_key, 0);
    EXPECT_EQ(command_state.no_time_taken, 1);
}

TEST_F(InventoryCommand, ContinuingAfterTheScreenChangedAsksFirst) {
    headless_record_history(true);
    carry_item(bought(KIND_CLOAK));
    carry_item(bought(KIND_GLOVES));
    type_keys("wa ");
    inventory_command('i');
    ASSERT_EQ(inventory_commands_state.inventory_follow_key, 'w');
    screen_output_state.screen_changed = 1;
    // Unlike a stored blank, which ends quietly once the screen has changed, a stored w asks
    // before it goes on. n leaves the second item in the pack.
    type_keys("n");
    inventory_command(inventory_commands_state.inventory_follow_key);
    EXPECT_TRUE(headless_text_was_shown("Continuing with inventory command?")) << screen_text();
    EXPECT_EQ(pack.count, 1) << "no was the end of it";
    EXPECT_EQ(inventory_commands_state.inventory_follow_key, 0);
}

TEST_F(InventoryCommand, RefusalsTakeNoTime) {
    struct refusal_case {
        int key;
        const char* message;
    };
    const refusal_case cases[] = {
        {'i', "You are not carrying anything."},
        {'e', "You are not using any equipment."},
        {'t', "You are not using any equipment."},
        {'d', "But you're not carrying anything."},
        {'w', "You have nothing to wear or wield."},
        {'x', "But you are wielding no weapons."},
    };
    for (const auto& c : cases) {
        // No keys are queued for these refusals, so no message may be left waiting for a -more-
        // when the next command runs.
        screen_output_state.message_pending = 0;
        inventory_command(c.key);
        EXPECT_TRUE(said(c.message)) << char(c.key);
        EXPECT_EQ(command_state.no_time_taken, 1) << char(c.key);
    }
}

TEST_F(InventoryCommand, PuttingOnACursedItemIsFeltAndItCannotComeOff) {
    item_record gloves = bought(KIND_GLOVES);
    // The curse is added after bought() has marked the gloves as known, and before they are
    // carried, so it is met when they are put on.
    gloves.flags |= IF_CURSED;
    carry_item(gloves);
    type_keys("a   ");
    inventory_command('w');
    EXPECT_TRUE(said("Oops! It feels deathly cold!"));
    EXPECT_TRUE(pack.slots[SLOT_HANDS].known_bits & KNOWN_DAMNED);
    // Finding the curse out by wearing marks the item as damned and sets its cost to -1.
    EXPECT_EQ(pack.slots[SLOT_HANDS].cost, -1);

    while (headless_keys_waiting()) read_key();
    // Without this and the draining above, the a typed next could answer a leftover prompt instead
    // of choosing the gloves to take off.
    screen_output_state.message_pending = 0;
    type_keys("a  \x1b");
    inventory_command('t');
    EXPECT_TRUE(said("Hmmm, it seems to be cursed."));
    EXPECT_EQ(pack.slots[SLOT_HANDS].kind_index, KIND_GLOVES);
}

TEST_F(InventoryCommand, DroppingOneOfAStackLeavesTheRest) {
    carry_item(bought(KIND_CURE_LIGHT_WOUNDS, 5));
    // The second argument says whether the whole stack goes: false drops one. Four of the five
    // potions remain, with a weight of 4 each, 16 in all.
    drop_item(0, false);
    EXPECT_EQ(pack.slots[0].number, 4);
    EXPECT_EQ(pack.weight, 16);
    const item_record& floor = item_pool.records[dungeon.map[5][5].item_slot];
    EXPECT_EQ(floor.kind_index, KIND_CURE_LIGHT_WOUNDS);
    EXPECT_EQ(floor.number, 1);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(newest_message().rfind("Dropped ", 0), 0u) << newest_message();
}

TEST_F(InventoryCommand, DroppingOntoAnItemDestroysWhatLayThere) {
    put_rubble(3, 3);
    int slot = new_item_slot();
    copy_item_kind(item_pool.records[slot], KIND_STILETTO);
    dungeon.map[5][5].item_slot = static_cast<uint8_t>(slot);
    carry_item(bought(KIND_RATION));
    // drop_item() does not ask or refuse when something lies in the cell; it replaces it.
    drop_item(0, true);
    EXPECT_EQ(pack.count, 0);
    // Slot 0 stands for no item and is counted too, so the rubble and the ration make 3. Had the
    // dagger kept its slot there would be 4.
    EXPECT_EQ(item_pool.count, 3) << "the dagger's slot was given back";
    EXPECT_EQ(item_pool.records[dungeon.map[5][5].item_slot].kind_index, KIND_RATION);
    // Giving back a slot must not break the link from another cell to its own record.
    EXPECT_EQ(item_pool.records[dungeon.map[3][3].item_slot].kind_index, KIND_RUBBLE);
}

TEST_F(InventoryCommand, TakingOffNamesTheSlotAndThePackLetter) {
    struct take_off_case {
        int slot;
        int kind;
        int pack_slot;
        const char* prefix;
        const char* ending;
    };
    // The pack slot given decides the ending: 0 is named (a) and 2 is named (c), while -1 means no
    // place in the pack and ends the message with a full stop.
    const take_off_case cases[] = {
        {SLOT_WEAPON, KIND_STILETTO, 2, "Was wielding ", " (c)"},
        {SLOT_SPARE_WEAPON, KIND_STILETTO, -1, "Was wielding ", "."},
        {SLOT_LIGHT, KIND_SHOP_TORCH, 0, "Light source was ", " (a)"},
        {SLOT_BODY, KIND_SOFT_LEATHER, -1, "Was wearing ", "."},
    };
    for (const auto& c : cases) {
        if (c.slot == SLOT_SPARE_WEAPON)
            wear_as_spare_weapon(bought(c.kind));
        else
            wear_new_item(bought(c.kind));
        ASSERT_EQ(pack.slots[c.slot].kind_index, c.kind);
        // The cases share one state without a reset, so this also checks that the pass before left
        // no equipment behind.
        ASSERT_EQ(pack.equipment_count, 1);
        screen_output_state.message_pending = 0;
        take_off_slot(c.slot, c.pack_slot);
        std::string message = newest_message();
        EXPECT_EQ(message.rfind(c.prefix, 0), 0u) << message;
        EXPECT_EQ(message.substr(message.size() - std::strlen(c.ending)), c.ending) << message;
        EXPECT_EQ(pack.slots[c.slot].tval, TV_NOTHING);
        EXPECT_EQ(pack.equipment_count, 0);
        // take_off_slot() empties the slot and takes off its weight but does not put the item into
        // the pack, whatever letter it names; that is left to the caller.
        EXPECT_EQ(pack.weight, 0);
    }
}

} // namespace
