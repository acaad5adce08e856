/*
 * Reads scrolls through the real command with typed keys and checks their effects, their messages,
 * what is learnt and whether the turn is spent. One table test takes a prepared reader through the
 * scrolls one by one; the tests after it cover refusals, curses, the choice of armour and scrolls
 * whose stack moves in the pack while they are read. read_first selects pack slot a, so tests with
 * the scroll elsewhere type their own keys. Random effects are checked by ranges or over several
 * seeds. Pack, player, dungeon and message history are globals, so each case starts the game over
 * or builds on what the step before left.
 */
#include "actions/scrolls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/message_line.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "equipment_support.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"
#include "monsters/monster_pool.h"
#include "player/player_stats.h"

namespace {

// The row of the scroll with that name.
int scroll(const char* name) {
    // The category is checked as well as the name, because other kinds of item can share a name
    // such as "Light". The first match wins, which matters where the shop has its own row for the
    // same scroll.
    for (int i = 0; i < ITEM_KIND_COUNT; ++i) {
        const item_kind& k = item_kinds[i];
        if ((k.tval == TV_SCROLL1 || k.tval == TV_SCROLL2) && std::strcmp(k.name, name) == 0) return i;
    }
    ADD_FAILURE() << "no scroll " << name;
    return KIND_NOTHING;
}

const int KOBOLD = kind_named("Kobold");
const int POLTERGEIST = kind_named("Poltergeist");       // invisible and undead
const int SKELETON_KOBOLD = kind_named("Skeleton Kobold"); // undead

// A character with a torch in the lit room of the effect tests (the player at (10, 30)),
// wielding a dagger and wearing soft leather armour, with two of the scroll in the pack.
void reader_with(int kind) {
    // Starting again wipes pack and map, so it comes first. Seeding next gives every scroll the
    // same draws whatever was read before it; inserting a draw anywhere after it can change all
    // the outcomes.
    effect_test::start_again();
    rng_set_seed(34);
    wear_new_item(KIND_MAIN_GAUCHE);
    wear_new_item(KIND_SOFT_LEATHER);
    // Two scrolls, so that one is left after reading. The tests look at it to see the new count
    // and whether the kind is known.
    carry_item(make(kind, 2));
}

// Reads the first pack item, the keys answering its question, and every -more-; whether the
// command took the turn.
bool read_first(const std::string& keys = "") {
    flush_input(); // keys a refusal left unread
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    type_keys("a" + keys);
    // More blanks than any reading needs; the ones left over are thrown away by the flush at the
    // next call.
    type_keys(std::string(12, ' '));
    read_scroll_command();
    // The flag says that no time was taken, so the result is its opposite: true means that the
    // turn is spent.
    return command_state.no_time_taken == 0;
}

// Counts all monsters on the level, so it gives the number summoned only where the test placed
// none itself.
int monsters() { return monster_pool.free_index - FIRST_MONSTER_INDEX; }
// Where the player stood before reading. The table's loop sets them after the condition has run,
// and moved measures from there.
int16_t start_row, start_col;
int moved() { return grid_distance(start_row, start_col, dungeon.player_row, dungeon.player_col); }
// The flags are compared with == and not tested with &, so a curse passes only if it has also
// removed all the item's other flags and its special name.
bool cursed_to(const item_record& item) { return item.flags == IF_CURSED && item.special_name == 0; }
bool remembered(int y, int x) { return dungeon.map[y][x].cell_flags & CELL_REMEMBERED; }
int around_player(uint8_t tval) {
    int count = 0;
    // Nine cells including the player's own; each comparison adds 0 or 1.
    for (int y = dungeon.player_row - 1; y <= dungeon.player_row + 1; ++y)
        for (int x = dungeon.player_col - 1; x <= dungeon.player_col + 1; ++x) count += item_tval_at(y, x) == tval;
    return count;
}
// Returns a reference into the pack, so a call after the reading sees the item as the scroll left
// it.
const item_record& weapon() { return pack.slots[SLOT_WEAPON]; }
const item_record& body() { return pack.slots[SLOT_BODY]; }

// A row out of the room and out of the torch's light, on the panel.
constexpr int FAR_ROW = 5;

TEST(Scrolls, EachScrollOnceAtAFixedSeed) {
    struct scroll_case {
        const char* name;
        // Plain function pointers: the lambdas in the table can capture nothing, which is why the
        // values they need are file-level functions and variables.
        void (*condition)(); // what the scroll finds to work on, or nullptr
        const char* keys;    // past the -more- of its first words, the answer to its question
        bool (*changed)();
        const char* text; // what it says, or nullptr
        // Whether the kind is known afterwards. It is false where the scroll had nothing to work
        // on.
        bool learnt;
    };
    // Some scrolls appear twice, with and without something to work on. A check that just returns
    // true leaves the row to its text and its learnt value. Trap Creation and Door Creation expect
    // 5 because the player stands on the room's top row: two floor cells beside and three below,
    // with rock above. The bounds of the three blessings double each time: 6 plus 1 to 12 gives 7
    // to 18, 12 plus 1 to 24 gives 13 to 36, and 24 plus 1 to 48 gives 25 to 72.
    const scroll_case cases[] = {
        {"Enchant Weapon To-Hit", nullptr, "", [] { return weapon().to_hit == 1; }, "Your Dagger (Main Gauche) glows faintly!", true},
        {"Enchant Weapon To-Dam", nullptr, "", [] { return weapon().to_dam == 1; }, "Your Dagger (Main Gauche) glows faintly!", true},
        {"Enchant Armor", nullptr, "", [] { return body().to_ac == 1; }, "Your Soft Leather Armor glows faintly!", true},
        {"Identify", nullptr, " a", [] { return (pack.slots[0].known_bits & KNOWN_FULL) != 0; }, "This is an identify scroll.", true},
        {"Remove Curse", [] { pack.slots[SLOT_WEAPON].flags |= IF_CURSED; }, "", [] { return (weapon().flags & IF_CURSED) == 0; },
         "You feel as if someone is watching over you.", true},
        {"Remove Curse", nullptr, "", [] { return true; }, nullptr, false}, // nothing cursed
        {"Light", nullptr, "", [] { return true; }, "You are surrounded by a white light.", true},
        {"Summon Monster", nullptr, "", [] { return monsters() >= 1 && monsters() <= 3; }, nullptr, true},
        {"Phase Door", nullptr, "", [] { return moved() >= 1 && moved() <= 10; }, nullptr, true},
        {"Teleport", nullptr, "", [] { return moved() >= 1; }, nullptr, true},
        {"Teleport Level", nullptr, "", [] { return turn_state.level_done == 1 && (dungeon.level == 1 || dungeon.level == 2); }, nullptr, true},
        {"Monster Confusion", nullptr, "", [] { return player.confusing_touch == 1; }, "Your hands begin to glow.", true},
        {"Magic Mapping", [] { dungeon.map[FAR_ROW][40].floor_type = FLOOR_CORRIDOR; }, "",
         [] { return (dungeon.map[FAR_ROW - 1][40].cell_flags & CELL_LIT) != 0; }, nullptr, true},
        {"Sleep Monster", [] { effect_test::place(11, 30, KOBOLD); }, "", [] { return monster_pool.records[FIRST_MONSTER_INDEX].sleep > 0; },
         "falls asleep.", true},
        {"Sleep Monster", nullptr, "", [] { return true; }, nullptr, false}, // no one to sleep
        {"Rune of Protection", nullptr, "", [] { return item_tval_at(dungeon.player_row, dungeon.player_col) == TV_VIS_TRAP; }, nullptr, true},
        {"Treasure Detection", [] { place_item(FAR_ROW, 30, KIND_FIRST_TREASURE, FLOOR_MAGMA); }, "",
         [] { return remembered(FAR_ROW, 30); }, nullptr, true},
        {"Treasure Detection", nullptr, "", [] { return true; }, nullptr, false}, // nothing to find
        {"Object Detection", [] { place_item(FAR_ROW, 32, KIND_LONGSWORD, FLOOR_CORRIDOR); }, "",
         [] { return remembered(FAR_ROW, 32); }, nullptr, true},
        {"Trap Detection", [] { place_item(FAR_ROW, 34, KIND_FIRST_TRAP + 1, FLOOR_CORRIDOR); }, "",
         [] { return item_tval_at(FAR_ROW, 34) == TV_VIS_TRAP; }, nullptr, true},
        {"Door/Stair Location", [] { place_item(FAR_ROW, 36, KIND_DOWN_STAIR, FLOOR_CORRIDOR); }, "",
         [] { return remembered(FAR_ROW, 36); }, nullptr, true},
        {"Mass Genocide", [] { effect_test::place(15, 30, KOBOLD); }, "", [] { return dungeon.map[15][30].creature_slot == 0; },
         "This is a mass genocide scroll.", true},
        {"Detect Invisible", [] { effect_test::place(15, 30, POLTERGEIST); }, "", [] { return true; },
         "You sense the presence of invisible creatures!", true},
        {"Aggravate Monster", nullptr, "", [] { return true; }, "There is a high pitched humming noise.", true},
        {"Trap Creation", nullptr, "", [] { return around_player(TV_INVIS_TRAP) + around_player(TV_VIS_TRAP) == 5; }, nullptr, true},
        {"Trap/Door Destruction", [] { place_item(11, 31, KIND_CLOSED_DOOR, FLOOR_BLOCKED); }, "",
         [] { return dungeon.map[11][31].item_slot == 0; }, nullptr, true},
        {"Door Creation", nullptr, "", [] { return around_player(TV_CLOSED_DOOR) == 5; }, nullptr, true},
        {"Recharging", [] { pack.slots[carry_item(make(KIND_WAND_OF_MAGIC_MISSILE))].p1 = 0; }, " b",
         [] { return pack.count == 1 || pack.slots[1].p1 >= 3; }, "This is a Recharge-Item scroll.", true},
        {"Genocide", [] { effect_test::place(15, 30, KOBOLD); }, " k", [] { return dungeon.map[15][30].creature_slot == 0; },
         "This is a genocide scroll.", true},
        // the player stands on the corridor floor at the room's edge, which loses its light
        {"Darkness", nullptr, "", [] { return (dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags & CELL_LIT) == 0; },
         "Darkness surrounds you.", true},
        {"Protection from Evil", nullptr, "", [] { return player.evil_protection_turns > 0; }, nullptr, true},
        {"Create Food", nullptr, "", [] { return item_pool.records[dungeon.map[dungeon.player_row][dungeon.player_col].item_slot].kind_index == KIND_FINE_GRADE_MUSH; },
         nullptr, true},
        {"Dispel Undead", [] { effect_test::place(15, 30, SKELETON_KOBOLD); }, "", [] { return effect_test::loss_at(15, 30) != 0; },
         nullptr, true},
        {"*Enchant Weapon*", nullptr, "", [] { return weapon().to_hit >= 1 && weapon().to_dam >= 1; },
         "Your Dagger (Main Gauche) glows brightly!", true},
        {"Curse Weapon", nullptr, "", [] {
             const item_record& w = weapon();
             // A cursed weapon loses 2 to 10 on both to-hit and to-dam, while its armour value
             // becomes 0.
             return cursed_to(w) && w.to_hit >= -10 && w.to_hit <= -2 && w.to_dam >= -10 && w.to_dam <= -2 && w.to_ac == 0;
         }, "Your Dagger (Main Gauche) glows black, fades.", true},
        {"*Enchant Armor*", nullptr, "", [] { return body().to_ac >= 2; }, "Your Soft Leather Armor glows brightly!", true},
        {"Curse Armor", nullptr, "", [] {
             const item_record& a = body();
             // Armour is the other way round: the two combat bonuses become 0 and the armour value
             // carries the minus.
             return cursed_to(a) && a.to_hit == 0 && a.to_dam == 0 && a.to_ac >= -10 && a.to_ac <= -2;
         }, "Your Soft Leather Armor glows black, fades.", true},
        {"Summon Undead", nullptr, "", [] { return monsters() >= 1 && monsters() <= 3; }, nullptr, true},
        {"Blessing", nullptr, "", [] { return player.blessing_turns >= 7 && player.blessing_turns <= 18; }, nullptr, true},
        {"Holy Chant", nullptr, "", [] { return player.blessing_turns >= 13 && player.blessing_turns <= 36; }, nullptr, true},
        {"Holy Prayer", nullptr, "", [] { return player.blessing_turns >= 25 && player.blessing_turns <= 72; }, nullptr, true},
        {"Word-of-Recall", nullptr, "", [] { return player.recall_turns >= 26 && player.recall_turns <= 55; },
         "The air about you becomes charged.", true},
        {"*Destruction*", nullptr, "", [] { return player.blind_turns > 0; }, "There is a searing blast of light!", true},
    };
    for (const scroll_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.condition != nullptr ? " (with something to work on)" : ""));
        const int kind = scroll(c.name);
        reader_with(kind);
        // Must follow reader_with, which would wipe whatever the condition places, and come before
        // the start position is noted.
        if (c.condition != nullptr) c.condition();
        start_row = dungeon.player_row;
        start_col = dungeon.player_col;
        const int level = item_kinds[kind].level;
        // An ASSERT ends the whole test, so the rows after a scroll that took no time are not
        // tried.
        ASSERT_TRUE(read_first(c.keys));
        EXPECT_TRUE(c.changed());
        if (c.text != nullptr) {
            EXPECT_TRUE(message_seen(c.text));
        }
        EXPECT_FALSE(message_seen("Internal error in scroll()"));
        // The checks that follow look at slot 0. Recharging puts a wand in the pack, so it has to
        // be certain that the slot still holds the scroll that was read.
        ASSERT_EQ(pack.slots[0].kind_index, kind);
        EXPECT_EQ(pack.slots[0].number, 1);
        EXPECT_EQ(kind_is_known(pack.slots[0]), c.learnt);
        // learning the kind is worth (level + 0) / 1 at level 1, less what a level gained
        // took; identify learns its own kind before the scroll is done
        if (std::strcmp(c.name, "Identify") != 0) {
            // Learning a kind of level 0 is worth 0, so experience is expected only where the
            // level is above 0 as well.
            EXPECT_EQ(player.experience > 0, c.learnt && level > 0);
        }
    }
}

struct scroll_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level(big_lit_room, 10, 10);
        // Seeded after the level is entered, so draws made on entering don't shift those of the
        // scroll.
        rng_set_seed(8);
    }
};

TEST_F(scroll_test, RefusalsComeInTheirOrderAndTakeNoTime) {
    auto refused_with = [](const char* text) {
        const bool took_time = read_first();
        EXPECT_FALSE(took_time) << text;
        EXPECT_TRUE(message_seen(text)) << text;
        // A refused command uses up nothing: the pack is empty or its first stack still has both
        // items.
        EXPECT_EQ(pack.count == 0 ? 0 : pack.slots[0].number, pack.count == 0 ? 0 : 2) << text;
    };
    // Blind and confused at once, and only the blindness is reported. The causes are then taken
    // away one by one, and each refusal shows which check comes next.
    player.blind_turns = 5;
    player.confusion_turns = 5;
    refused_with("You can't see to read the scroll.");
    player.blind_turns = 0;
    refused_with("You are too confused to read a scroll.");
    player.confusion_turns = 0;
    refused_with("You are not carrying anything!");
    carry_item(make(KIND_SHOP_RATION, 2));
    refused_with("You are not carrying any scrolls!");
    // The rations are dropped so that the scrolls take slot 0, which the checks below look at.
    close_pack_slot(0);
    carry_item(make(scroll("Blessing"), 2));
    flush_input();
    screen_output_state.message_pending = 0;
    // Escape answers the question which scroll to read. read_first can't be used, because it types
    // an a first.
    type_keys("\x1b");
    command_state.no_time_taken = 0;
    read_scroll_command();
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.slots[0].number, 2);

    // in a dark corridor without a light
    start_over();
    // The torch goes before the level is entered, so that it never lights the player's cell. The
    // emptied slot is then filled in as KIND_NOTHING.
    pack.slots[SLOT_LIGHT] = item_record{};
    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_NOTHING);
    enter_drawn_level({"###", "#@#", "###"}, 10, 10);
    carry_item(make(scroll("Blessing"), 2));
    refused_with("You have no light to read by.");
}

TEST_F(scroll_test, TeleportLevelInTheTownAlwaysLeadsToTheFirstLevel) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        start_over();
        enter_drawn_level(big_lit_room, 10, 10);
        // Level 0 is the town. It is set after entering, because the test character starts on
        // level 1.
        dungeon.level = 0;
        rng_set_seed(seed);
        carry_item(make(scroll("Teleport Level")));
        ASSERT_TRUE(read_first());
        // From level 1 the scroll may lead to level 1 or 2, as the table allows. From the town the
        // outcome must not depend on the draw, hence the eight seeds.
        EXPECT_EQ(dungeon.level, 1) << seed;
        EXPECT_EQ(turn_state.level_done, 1);
    }
}

TEST_F(scroll_test, ASecondMonsterConfusionWhileTheHandsGlowDoesNothingAndTeachesNothing) {
    player.confusing_touch = 1;
    carry_item(make(scroll("Monster Confusion"), 2));
    ASSERT_TRUE(read_first());
    EXPECT_FALSE(message_seen("Your hands begin to glow."));
    EXPECT_FALSE(kind_is_known(pack.slots[0]));
    // Tried but not known: the player remembers having read the kind without finding out what it
    // does. The scroll is used up all the same.
    EXPECT_TRUE(kind_was_tried(pack.slots[0]));
    EXPECT_EQ(pack.slots[0].number, 1);
}

TEST_F(scroll_test, CursesTakeAwayTheStatAndSpeedBonusesOfWhatTheyFallOn) {
    item_record weapon = make(KIND_MAIN_GAUCHE);
    // The weapon raises strength by p1, here 2. The slaying flag is there to show that the curse
    // clears every flag and not only the stat bonus.
    weapon.flags = IF_STR | IF_SLAY_EVIL;
    weapon.p1 = 2;
    weapon.special_name = 5;
    wear_new_item(weapon);
    item_record boots = make(item_kind_named("& Pair of Soft Leather Boots"));
    boots.flags = IF_SPEED;
    boots.p1 = 1;
    wear_new_item(boots);
    ASSERT_EQ(player.stat_modifiers[STAT_STR], 2);
    // A speed bonus of 1 lowers the class to -1: smaller is faster.
    ASSERT_EQ(player.speed_class, -1);

    // A single scroll, used up by the reading, so that the armour scroll carried next is in slot 0
    // again.
    carry_item(make(scroll("Curse Weapon")));
    ASSERT_TRUE(read_first());
    EXPECT_EQ(player.stat_modifiers[STAT_STR], 0);
    // Back to the 10 of give_test_character. The bonus must be taken off the player before the
    // weapon's flags are cleared, since afterwards nothing tells that there was one.
    EXPECT_EQ(player.effective_stats[STAT_STR], 10);
    EXPECT_EQ(pack.slots[SLOT_WEAPON].flags, IF_CURSED);
    EXPECT_EQ(pack.slots[SLOT_WEAPON].special_name, 0);
    EXPECT_EQ(player.to_hit_bonus, pack.slots[SLOT_WEAPON].to_hit); // the curse's minus counts

    carry_item(make(scroll("Curse Armor")));
    ASSERT_TRUE(read_first()); // the boots are the only armour worn
    EXPECT_EQ(player.speed_class, 0);
    EXPECT_EQ(pack.slots[SLOT_FEET].flags, IF_CURSED);
    // The smallest penalty is 2, the same limit as in the table.
    EXPECT_LE(pack.slots[SLOT_FEET].to_ac, -2);

    // with nothing to fall on, nothing happens and nothing is learnt
    start_over();
    enter_drawn_level(big_lit_room, 10, 10);
    carry_item(make(scroll("Curse Armor"), 2));
    ASSERT_TRUE(read_first());
    EXPECT_FALSE(kind_is_known(pack.slots[0]));
    EXPECT_FALSE(message_seen("glows black"));
}

TEST_F(scroll_test, AnEnchantmentGoesToCursedArmourFirstAndElseToAnyPieceWorn) {
    EXPECT_EQ(armour_to_enchant(), -1);
    wear_new_item(KIND_SOFT_LEATHER);
    wear_new_item(KIND_GLOVES);
    wear_new_item(item_kind_named("& Pair of Soft Leather Boots"));
    // Indexed by slot number, which is why the ASSERT in the loop comes before the write: -1 would
    // fall outside the array.
    bool drawn[INVENTORY_SIZE] = {};
    // With three pieces equally likely, the chance that 60 draws miss one of them is negligible,
    // and as the seeds are always the same the result never varies.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        rng_set_seed(seed);
        const int slot = armour_to_enchant();
        ASSERT_TRUE(slot == SLOT_BODY || slot == SLOT_HANDS || slot == SLOT_FEET) << slot;
        drawn[slot] = true;
    }
    EXPECT_TRUE(drawn[SLOT_BODY] && drawn[SLOT_HANDS] && drawn[SLOT_FEET]);

    // cursed pieces first, the boots before none and the gloves before the boots
    pack.slots[SLOT_FEET].flags |= IF_CURSED;
    // No seed is set from here on, since a cursed piece is chosen without regard to the draw. The
    // curses are added from the last place looked at to the first, and the earlier ones stay, so
    // each new one has to win over those before it: feet, then head ahead of hands, then body.
    EXPECT_EQ(armour_to_enchant(), SLOT_FEET);
    pack.slots[SLOT_HANDS].flags |= IF_CURSED;
    wear_new_item(item_kind_named("& Soft Leather Cap"));
    pack.slots[SLOT_HEAD].flags |= IF_CURSED;
    EXPECT_EQ(armour_to_enchant(), SLOT_HEAD); // the helm is looked at before the gloves
    pack.slots[SLOT_BODY].flags |= IF_CURSED;
    EXPECT_EQ(armour_to_enchant(), SLOT_BODY);
}

TEST_F(scroll_test, ACurseFallsOnTheBodyOneTimeInFourAndOnTheOthersOneInThreeInTurn) {
    EXPECT_EQ(armour_to_curse(), -1);
    wear_new_item(KIND_SOFT_LEATHER);
    wear_new_item(KIND_CLOAK);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        rng_set_seed(seed);
        const int slot = armour_to_curse();
        // the draws as the rule makes them: the body's 1 in 4, the cloak's 1 in 3, and
        // without either the first piece worn, the body armour
        rng_set_seed(seed);
        int expected = SLOT_BODY;
        // The second draw is made only if the first misses, as && stops early; an extra draw would
        // put the generator out of step with the function. A first draw of 1 gives the body, 2
        // then 1 gives the cloak, 2 then 3 falls back on the body. The cloak is therefore hit 3/4
        // x 1/3 = one time in four.
        if (rng_uniform(4) != 1 && rng_uniform(3) == 1) expected = SLOT_CLOAK;
        EXPECT_EQ(slot, expected) << seed;
    }
    // only the boots worn: they are cursed whatever the draw
    start_over();
    // Starting over took off the body armour and the cloak, so no draw for a worn piece other than
    // the boots can succeed.
    wear_new_item(item_kind_named("& Pair of Soft Leather Boots"));
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        rng_set_seed(seed);
        EXPECT_EQ(armour_to_curse(), SLOT_FEET);
    }
}

// The pack as kinds and counts, "kind x number" a slot.
std::string pack_contents() {
    std::string text;
    // Every slot ends with a blank, so the strings compared below end with one too.
    for (int slot = 0; slot < pack.count; ++slot)
        text += std::to_string(pack.slots[slot].kind_index) + "x" + std::to_string(pack.slots[slot].number) + " ";
    return text;
}

item_record bought(int kind, int number) {
    item_record item = make(kind, number);
    // Marked as shop goods, the item keeps to a stack of its own beside found ones until their
    // kind is learnt.
    mark_store_bought(item);
    return item;
}

TEST_F(scroll_test, AnIdentifyScrollIsFoundAgainWhereverIdentifyingMovedItsStack) {
    const int identify = scroll("Identify"); // the dungeon's row, level 1
    const int light = KIND_SCROLL_OF_LIGHT;
    const std::string clw = std::to_string(KIND_CURE_LIGHT_WOUNDS);
    const std::string shop_clw = std::to_string(KIND_SHOP_CURE_LIGHT_WOUNDS);
    const std::string id = std::to_string(identify);
    const std::string shop_id = std::to_string(KIND_SHOP_RATION + 7); // the shop's Identify
    const std::string li = std::to_string(light);

    // its own kind learnt: the found stack joins the shop's one above it
    carry_item(bought(KIND_SHOP_RATION + 7, 2));
    carry_item(make(identify, 3));
    carry_item(make(light));
    // The pack orders its items itself. The letters typed next depend on this order, so the test
    // stops here if it differs.
    ASSERT_EQ(pack_contents(), shop_id + "x2 " + id + "x3 " + li + "x1 ");
    ASSERT_TRUE(read_first("b b"));
    // 2 + 3 = 5 scrolls less the one read leaves 4. The command has to find the stack in its new
    // slot, or it would take the scroll from whatever moved into the old one.
    EXPECT_EQ(pack_contents(), shop_id + "x4 " + li + "x1 ");

    // another kind learnt, whose stacks merge below the scroll: the scroll moves up a slot
    start_over();
    enter_drawn_level(big_lit_room, 10, 10);
    carry_item(make(KIND_CURE_LIGHT_WOUNDS, 2));
    carry_item(bought(KIND_SHOP_CURE_LIGHT_WOUNDS, 1));
    carry_item(make(identify, 3));
    carry_item(make(light));
    ASSERT_EQ(pack_contents(), clw + "x2 " + shop_clw + "x1 " + id + "x3 " + li + "x1 ");
    // The scrolls are in slot c and the potions to identify in slot a, so the keys are typed here
    // and not through read_first.
    type_keys("c a");
    type_keys(std::string(12, ' '));
    screen_output_state.message_pending = 0;
    read_scroll_command();
    EXPECT_EQ(command_state.no_time_taken, 0);
    // The potions become 2 + 1 = 3 in one stack, which moves the scrolls from the third slot to
    // the second. One of those 3 is used, and the light scroll below keeps its count.
    EXPECT_EQ(pack_contents(), clw + "x3 " + id + "x2 " + li + "x1 ");

    // backed out of, it is kept and no time passes
    flush_input();
    // The scrolls are now in slot b. Escape comes at the second question, after the scroll has
    // been chosen, and the pack must match the line above exactly.
    type_keys("b \x1b");
    type_keys(std::string(6, ' '));
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    read_scroll_command();
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack_contents(), clw + "x3 " + id + "x2 " + li + "x1 ");
}

TEST_F(scroll_test, RechargingThatDestroysTheDeviceUsesUpOnlyTheScroll) {
    const int recharging = scroll("Recharging");
    carry_item(make(recharging, 2));
    carry_item(make(KIND_CURE_LIGHT_WOUNDS));
    // 60 - 100 charges - level + 50 is below 19: the flash is certain
    pack.slots[carry_item(make(KIND_WAND_OF_MAGIC_MISSILE))].p1 = 100;
    carry_item(make(KIND_STAFF_OF_LIGHT));
    const std::string staff = std::to_string(KIND_STAFF_OF_LIGHT);
    // The potion went into the pack later but sorts before the scrolls, so they are in slot b and
    // the wand in slot c.
    ASSERT_EQ(pack.slots[1].kind_index, recharging);
    type_keys("b c");
    type_keys(std::string(12, ' '));
    screen_output_state.message_pending = 0;
    read_scroll_command();
    EXPECT_TRUE(message_seen("There is a bright flash of light."));
    // The wand in the third slot is gone and the staff has moved up into its place. One of the two
    // scrolls is used; the potion and the staff are untouched.
    EXPECT_EQ(pack_contents(), std::to_string(KIND_CURE_LIGHT_WOUNDS) + "x1 " + std::to_string(recharging) + "x1 " + staff + "x1 ");

    // nothing to recharge, or the question backed out of: the scroll is kept
    start_over();
    enter_drawn_level(big_lit_room, 10, 10);
    carry_item(make(recharging, 2));
    // With nothing to recharge the turn is spent although the scroll is kept. Backing out of the
    // question, further down, costs neither.
    ASSERT_TRUE(read_first());
    EXPECT_TRUE(message_seen("You have nothing to recharge."));
    EXPECT_EQ(pack.slots[0].number, 2);
    carry_item(make(KIND_STAFF_OF_LIGHT));
    flush_input();
    // The pack now holds only the scrolls and one staff; a picks the scroll and Escape answers
    // which item to recharge.
    type_keys("a \x1b");
    type_keys(std::string(6, ' '));
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    read_scroll_command();
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.slots[0].number, 2);
}

TEST_F(scroll_test, TheReadKeyReadsAndAnEffectNumberNoRowNamesIsReported) {
    item_record odd = make(scroll("Blessing"));
    // Added with |=, so the scroll keeps its blessing. One reading meets both an effect that is
    // known and one that isn't, and the second must not keep the first from working.
    odd.flags |= 1u << 12; // effect 45
    carry_item(odd);
    // The whole route from the key: r is the command, a the scroll, and the blanks get past the
    // messages.
    typed_command("ra" + std::string(8, ' '));
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(message_seen("Internal error in scroll()"));
    EXPECT_GT(player.blessing_turns, 0);
    // The only scroll is used up, so the unknown effect doesn't stop the command from finishing as
    // usual.
    EXPECT_EQ(pack.count, 0);
}

} // namespace
