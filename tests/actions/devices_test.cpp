/*
 * Plays wands and staffs through the real commands: keys are queued, aim_wand or use_staff runs,
 * and the map, monsters, player and messages are then compared with what should have changed. Two
 * tables of cases go through use_each, which starts a fresh character for each row, sets up
 * something to work on, and checks the charge and what was learnt. Rows use plain function
 * pointers, so values from before the use travel in file-level variables. The remaining tests use
 * a fixture and cover empty devices, failed rolls, cancelled prompts, confusion and unusual effect
 * bits. A fixed random seed makes the outcomes repeatable.
 */
#include "actions/devices.h"

#include <gtest/gtest.h>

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

namespace {

// The item class must be given along with the name, because some names, such as Light, belong to
// both a wand and a staff.
int wand(const char* name) { return item_kind_named(name, TV_WAND); }
int staff(const char* name) { return item_kind_named(name, TV_STAFF); }

const int URCHIN = kind_named("Filthy Street Urchin"); // level 0: never resists a level check
const int POLTERGEIST = kind_named("Poltergeist");       // invisible
const int ORC_SHAMAN = kind_named("Orc Shaman");         // evil

// A character who masters every device, in the lit room of the effect tests (the player at
// (10, 30)), wielding a dagger.
void skilled_character() {
    // Comes first, since it would wipe out the skill and weapon set below.
    effect_test::start_again();
    player.saving_throw = 1000;
    wear_new_item(KIND_MAIN_GAUCHE);
    // Seeded last, so that random draws made while setting up cannot shift the ones the device
    // under test sees.
    rng_set_seed(17);
}

// Where the wands are aimed at, three squares south of the player, and a row out of the room
// and out of the torch's light, on the panel.
constexpr int TARGET_Y = 13;
// The same column as the player's, so direction 2 (south) sends a bolt from (10, 30) straight
// through the target square.
constexpr int TARGET_X = 30;
constexpr int FAR_ROW = 5;

// Looked up in the map at each call, because an effect may remove the creature or put another in
// its place; 0 means that nobody stands there.
int target() { return dungeon.map[TARGET_Y][TARGET_X].creature_slot; }
// Hit points lost since the monster was placed. It goes negative when the monster was healed,
// which the Heal Monster row relies on.
int loss() { return effect_test::loss_at(TARGET_Y, TARGET_X); }
// Counts the records in use, from the first monster index up to the first free one. This tells a
// monster sent elsewhere (count still 1) from one that is gone.
int monsters() { return monster_pool.free_index - FIRST_MONSTER_INDEX; }
bool remembered(int y, int x) { return dungeon.map[y][x].cell_flags & CELL_REMEMBERED; }
// Set by urchin_in_view before the device is used and read by the haste and slow rows afterwards,
// so it means something only in rows with that condition.
int16_t start_speed;
void urchin_in_view() { start_speed = monster_pool.records[effect_test::place(TARGET_Y, TARGET_X, URCHIN)].speed; }

// Returns a reference to the pack slot, not to the local item, so a test can still change flags or
// knowledge bits. Make such changes before carrying anything else, since another item may take
// over the slot.
item_record& carry_device(int kind, int charges) {
    item_record item = make(kind);
    item.p1 = static_cast<int16_t>(charges);
    return pack.slots[carry_item(item)];
}

// The command on the pack item of the letter, then the keys (a direction) and every -more-;
// whether it took the turn.
bool use_item(void (*command)(), char letter, const std::string& keys = "") {
    // Drops spaces left over from an earlier call, which would otherwise be read as the item
    // letter.
    flush_input();
    screen_output_state.message_pending = 0;
    // Cleared beforehand because the result is read from it: a command that costs nothing sets it
    // to 1, and one that leaves it at 0 has taken the turn.
    command_state.no_time_taken = 0;
    type_keys(std::string(1, letter) + keys);
    // More spaces than a use needs. Running short would leave a prompt without a key, while spare
    // ones are flushed by the next call.
    type_keys(std::string(12, ' '));
    command();
    return command_state.no_time_taken == 0;
}
bool use_first(void (*command)(), const std::string& keys = "") { return use_item(command, 'a', keys); }

// Where the player stood just before the use, recorded by use_each so that the Teleportation row
// can measure the distance moved.
int16_t start_row, start_col;

// The character is made after the base setup, so its skill, weapon and seed are the ones the test
// body starts with.
struct device_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        skilled_character();
    }
};

// One row of a device table. The members are plain function pointers, so only lambdas without
// captures fit; anything they share has to be in file scope.
struct device_case {
    const char* name;
    void (*condition)(); // what the device finds to work on, or nullptr
    // A staff has an empty string here and not nullptr, because the value is turned into a
    // std::string.
    const char* aim;     // a wand's direction
    // Checked after the use. A row that simply returns true leaves the proof to the message and to
    // whether the kind was learnt.
    bool (*changed)();
    const char* text;    // what it says, or nullptr
    // False where the use had no effect the player could notice: the kind is then expected to be
    // marked as tried, not known.
    bool learnt;
};

// Each case with three charges; one is spent, and the kind is learnt or tried.
void use_each(uint8_t tval, const device_case* cases, int count) {
    for (int n = 0; n < count; ++n) {
        const device_case& c = cases[n];
        SCOPED_TRACE(testing::Message() << c.name << (c.condition != nullptr ? " (with something to work on)" : ""));
        // Starting again for each row keeps haste, monsters and knowledge of kinds from leaking
        // into the next. Cure Light Wounds, for one, is learnt in one row and has to be unknown
        // again in the row after it. The seed is also set afresh, so a row's result does not
        // depend on its place in the table.
        skilled_character();
        // Has to follow the restart, which would undo it, and come before the use, which needs it.
        if (c.condition != nullptr) c.condition();
        start_row = dungeon.player_row;
        start_col = dungeon.player_col;
        carry_device(item_kind_named(c.name, tval), 3);
        // A failed ASSERT returns from this helper, so the rows after it are not run.
        ASSERT_TRUE(use_first(tval == TV_WAND ? aim_wand : use_staff, c.aim));
        EXPECT_TRUE(c.changed());
        if (c.text != nullptr) {
            EXPECT_TRUE(message_seen(c.text));
        }
        // Makes sure that slot 0 still holds the device before its charges and knowledge are read.
        ASSERT_EQ(pack.slots[0].tval, tval);
        EXPECT_EQ(pack.slots[0].p1, 2);
        // Known and tried exclude each other here: exactly one of the two must hold after a single
        // use.
        EXPECT_EQ(kind_is_known(pack.slots[0]), c.learnt);
        EXPECT_EQ(kind_was_tried(pack.slots[0]), !c.learnt);
        EXPECT_FALSE(message_seen("Internal error in wands()"));
        EXPECT_FALSE(message_seen("Internal error in staffs()"));
        EXPECT_FALSE(message_seen("charges remaining")); // the charges are not known yet
    }
}

// Direction 2 aims south at the urchin and 8 aims north, where the wall of the room at row 9 is
// turned to corridor. Wall Building fills row 11, the first square in its path. Polymorph needs a
// creature of another kind still on the target square, while Teleport Away needs the square empty
// and the monster count still 1, so a killed monster would not pass.
TEST(Wands, EachWandOnceAtAFixedSeed) {
    // the urchin is weak to fire and frost, which hurt it twice over
    const device_case cases[] = {
        {"Light", nullptr, "2", [] { return (dungeon.map[12][30].cell_flags & CELL_LIT) != 0; },
         "A line of blue shimmering light appears.", true},
        {"Lightning Bolts", urchin_in_view, "2", [] { return loss() >= 4 && loss() <= 32; }, "The Lightning Bolt strikes", true},
        {"Frost Bolts", urchin_in_view, "2", [] { return loss() > 0; }, "The Frost Bolt strikes", true},
        {"Fire Bolts", urchin_in_view, "2", [] { return loss() > 0; }, "The Fire Bolt strikes", true},
        {"Stone-to-Mud", nullptr, "8", [] { return dungeon.map[9][30].floor_type == FLOOR_CORRIDOR; }, nullptr, true},
        {"Polymorph", urchin_in_view, "2", [] { return target() != 0 && monster_pool.records[target()].kind != URCHIN; }, nullptr, true},
        {"Heal Monster", urchin_in_view, "2", [] { return loss() <= -4 && loss() >= -24; }, nullptr, true},
        {"Haste Monster", urchin_in_view, "2", [] { return monster_pool.records[target()].speed == start_speed + 1; }, nullptr, true},
        {"Slow Monster", urchin_in_view, "2", [] { return monster_pool.records[target()].speed == start_speed - 1; }, nullptr, true},
        {"Confuse Monster", urchin_in_view, "2", [] { return monster_pool.records[target()].confused > 0; }, "appears confused.", true},
        {"Sleep Monster", urchin_in_view, "2", [] { return monster_pool.records[target()].sleep > 0; }, "falls asleep.", true},
        {"Drain Life", urchin_in_view, "2", [] { return loss() == 75; }, nullptr, true},
        {"Trap/Door Destruction", [] { place_item(12, 30, KIND_CLOSED_DOOR, FLOOR_BLOCKED); }, "2",
         [] { return dungeon.map[12][30].item_slot == 0; }, nullptr, true},
        {"Magic Missile", urchin_in_view, "2", [] { return loss() >= 2 && loss() <= 12; }, "The Magic Missile strikes", true},
        {"Wall Building", nullptr, "2", [] { return dungeon.map[11][30].floor_type == FLOOR_MAGMA; }, nullptr, true},
        {"Clone Monster", urchin_in_view, "2", [] { return monsters() == 2; }, nullptr, true},
        {"Teleport Away", urchin_in_view, "2", [] { return target() == 0 && monsters() == 1; }, nullptr, true},
        {"Disarming", [] { place_item(12, 30, KIND_FIRST_TRAP, FLOOR_CORRIDOR); }, "2",
         [] { return dungeon.map[12][30].item_slot == 0; }, nullptr, true},
        {"Lightning Balls", urchin_in_view, "2", [] { return loss() == 32; }, "The Lightning Ball envelops a creature!", true},
        {"Cold Balls", urchin_in_view, "2", [] { return loss() > 0; }, "The Cold Ball envelops a creature!", true},
        {"Fire Balls", urchin_in_view, "2", [] { return loss() > 0; }, "The Fire Ball envelops a creature!", true},
        {"Stinking Cloud", urchin_in_view, "2", [] { return loss() == 12; }, "The Stinking Cloud envelops a creature!", true},
        {"Acid Balls", urchin_in_view, "2", [] { return loss() == 60; }, "The Acid Ball envelops a creature!", true},
    };
    use_each(TV_WAND, cases, static_cast<int>(std::size(cases)));
}

// Things to be detected lie in the far row, out of the light, so a remembered square there can
// come only from the staff. The paired rows show the same staff with and without a visible result:
// Cure Light Wounds teaches nothing at the full 20 hit points. Speed adds to turns already
// running, so 5 turns become at least 5 + 16 = 21, but a player who is already fast does not learn
// the kind.
TEST(Staffs, EachStaffOnceAtAFixedSeed) {
    const device_case cases[] = {
        {"Light", nullptr, "", [] { return true; }, "You are surrounded by a white light.", true},
        {"Door/Stair Location", [] { place_item(FAR_ROW, 36, KIND_DOWN_STAIR, FLOOR_CORRIDOR); }, "",
         [] { return remembered(FAR_ROW, 36); }, nullptr, true},
        {"Trap Location", [] { place_item(FAR_ROW, 34, KIND_FIRST_TRAP + 1, FLOOR_CORRIDOR); }, "",
         [] { return item_tval_at(FAR_ROW, 34) == TV_VIS_TRAP; }, nullptr, true},
        {"Treasure Location", [] { place_item(FAR_ROW, 30, KIND_FIRST_TREASURE, FLOOR_MAGMA); }, "",
         [] { return remembered(FAR_ROW, 30); }, nullptr, true},
        {"Object Location", [] { place_item(FAR_ROW, 32, KIND_LONGSWORD, FLOOR_CORRIDOR); }, "",
         [] { return remembered(FAR_ROW, 32); }, nullptr, true},
        {"Object Location", nullptr, "", [] { return true; }, nullptr, false}, // nothing to find
        {"Teleportation", nullptr, "", [] { return grid_distance(start_row, start_col, dungeon.player_row, dungeon.player_col) >= 1; }, nullptr, true},
        {"Earthquakes", nullptr, "", [] { return true; }, nullptr, true},
        {"Summoning", nullptr, "", [] { return monsters() >= 1; }, nullptr, true},
        {"*Destruction*", nullptr, "", [] { return player.blind_turns > 0; }, "There is a searing blast of light!", true},
        {"Starlight", nullptr, "", [] { return true; }, "The end of the staff bursts into a blue shimmering light.", true},
        {"Haste Monsters", urchin_in_view, "", [] { return monster_pool.records[target()].speed == start_speed + 1; }, nullptr, true},
        {"Slow Monsters", urchin_in_view, "", [] { return monster_pool.records[target()].speed == start_speed - 1; }, nullptr, true},
        {"Sleep Monsters", urchin_in_view, "", [] { return monster_pool.records[target()].sleep > 0; }, nullptr, true},
        {"Cure Light Wounds", [] { player.current_hit_points = 5; }, "", [] { return player.current_hit_points > 5; }, nullptr, true},
        {"Cure Light Wounds", nullptr, "", [] { return player.current_hit_points == 20; }, nullptr, false}, // at full health
        {"Detect Invisible", [] { effect_test::place(15, 30, POLTERGEIST); }, "", [] { return true; },
         "You sense the presence of invisible creatures!", true},
        {"Speed", nullptr, "", [] { return player.haste_turns >= 16 && player.haste_turns <= 45; }, nullptr, true},
        {"Speed", [] { player.haste_turns = 5; }, "", [] { return player.haste_turns >= 21; }, nullptr, false}, // already fast
        {"Slowness", nullptr, "", [] { return player.slow_turns >= 16 && player.slow_turns <= 45; }, nullptr, true},
        {"Mass Polymorph", urchin_in_view, "", [] { return target() != 0 && monster_pool.records[target()].kind != URCHIN; }, nullptr, true},
        {"Remove Curse", [] { pack.slots[SLOT_WEAPON].flags |= IF_CURSED; }, "",
         [] { return (pack.slots[SLOT_WEAPON].flags & IF_CURSED) == 0; }, "The staff glows blue for a moment..", true},
        {"Detect Evil", [] { effect_test::place(15, 30, ORC_SHAMAN); }, "", [] { return true; }, "You sense the presence of evil!", true},
        {"Curing", [] { player.confusion_turns = 9; }, "", [] { return player.confusion_turns == 1; }, nullptr, true},
        {"Curing", nullptr, "", [] { return true; }, nullptr, false}, // nothing to cure
        {"Dispel Evil", [] { effect_test::place(15, 30, ORC_SHAMAN); }, "", [] { return effect_test::loss_at(15, 30) > 0; },
         nullptr, true},
        {"Darkness", nullptr, "", [] { return (dungeon.map[dungeon.player_row][dungeon.player_col].cell_flags & CELL_LIT) == 0; },
         "Darkness surrounds you.", true},
    };
    use_each(TV_STAFF, cases, static_cast<int>(std::size(cases)));
}

// Blindness does not prevent the use. The cure cuts the 20 blind turns to 1, not to 0, and leaves
// the 20 turns of poison untouched.
TEST_F(device_test, AStaffOfCuringUsedWhileBlindAndPoisonedCuresOnlyTheBlindness) {
    player.blind_turns = 20;
    player.poison_turns = 20;
    carry_device(staff("Curing"), 2);
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_EQ(player.blind_turns, 1);
    EXPECT_EQ(player.poison_turns, 20);
}

TEST_F(device_test, AnEmptyDeviceSpendsTheTurnAndAnUnknownOneIsMarkedEmpty) {
    item_record& empty_staff = carry_device(staff("Light"), 0);
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_TRUE(message_seen("The staff has no charges left."));
    EXPECT_TRUE(pack.slots[0].known_bits & KNOWN_EMPTY);
    char name[DESCRIPTION_SIZE];
    // The mark must also reach the player, so the name is built into a buffer and searched for the
    // word.
    objdes(name, pack.slots[0], true);
    EXPECT_NE(std::string(name).find("{empty}"), std::string::npos) << name;

    // a fully known one shows its charges instead
    empty_staff.known_bits = KNOWN_FULL;
    // The assignment before this replaced all the knowledge bits, the empty mark included, so this
    // use shows that the mark is not put back on a fully known staff.
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_FALSE(pack.slots[0].known_bits & KNOWN_EMPTY);

    // a wand of unknown charges used until it is empty
    skilled_character();
    carry_device(wand("Wonder"), 1);
    // This spends the last charge, 1 to 0. The wand gets no mark yet, since only the next attempt
    // shows the player that it is empty.
    ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_EQ(pack.slots[0].p1, 0);
    EXPECT_FALSE(pack.slots[0].known_bits & KNOWN_EMPTY);
    ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_TRUE(message_seen("The wand has no charges left."));
    EXPECT_TRUE(pack.slots[0].known_bits & KNOWN_EMPTY);
    // The refused attempt must not take the count below zero.
    EXPECT_EQ(pack.slots[0].p1, 0);
}

TEST_F(device_test, AFailedRollSpendsTheTurnButNoCharge) {
    player.saving_throw = -100; // the chance falls to 1 unless the 1 in 104 raises it
    // The wand sorts ahead of the staff, so it is item a in slot 0 and the staff is item b in slot
    // 1.
    carry_device(wand("Wonder"), 4);
    carry_device(staff("Speed"), 4);
    int failed = 0;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(use_first(aim_wand, "4"));
        ASSERT_TRUE(use_item(use_staff, 'b'));
        // Adds 1 in a round where both failure messages are found, so a total above 0 means that
        // each device has failed.
        failed += message_count("You failed to use the wand properly.") > 0 && message_count("You failed to use the staff properly.") > 0;
    }
    EXPECT_GT(failed, 0);
    // Still 4 charges after ten attempts: no roll succeeded under the fixed seed. A change in the
    // number of random draws could let a lucky one through and spend a charge here.
    EXPECT_EQ(pack.slots[0].p1, 4);
    EXPECT_EQ(pack.slots[1].p1, 4);
}

TEST_F(device_test, BackingOutOfTheItemOrTheDirectionCostsNothing) {
    // The reverse of use_item: true when no turn was taken. It adds no spaces, so the command has
    // to finish with exactly the keys given.
    auto costs_nothing = [](void (*command)(), const std::string& keys) {
        flush_input();
        screen_output_state.message_pending = 0;
        command_state.no_time_taken = 0;
        type_keys(keys);
        command();
        return command_state.no_time_taken == 1;
    };
    EXPECT_TRUE(costs_nothing(aim_wand, ""));
    EXPECT_TRUE(message_seen("But you are not carrying anything."));
    // With something in the pack the refusal changes from an empty pack to the missing kind of
    // device. The ration also takes slot 0, which makes the wand item b.
    carry_item(make(KIND_SHOP_RATION));
    EXPECT_TRUE(costs_nothing(aim_wand, ""));
    EXPECT_TRUE(message_seen("You are not carrying any wands."));
    EXPECT_TRUE(costs_nothing(use_staff, ""));
    EXPECT_TRUE(message_seen("You are not carrying any staffs."));

    carry_device(wand("Wonder"), 3);
    carry_device(staff("Speed"), 3);
    EXPECT_TRUE(costs_nothing(aim_wand, "\x1b"));
    EXPECT_TRUE(costs_nothing(aim_wand, "b\x1b")); // the wand, then no direction
    EXPECT_TRUE(costs_nothing(use_staff, "\x1b"));
    // Neither cancelled prompt may cost a charge, and the haste check below shows that the staff
    // did not work either.
    EXPECT_EQ(pack.slots[1].p1, 3);
    EXPECT_EQ(pack.slots[2].p1, 3);
    EXPECT_EQ(player.haste_turns, 0);
}

TEST_F(device_test, AConfusedPlayerIsToldSoAndAimsAstray) {
    // a square of dark corridor: a beam of light aimed north that lights anything south of
    // the player went astray
    enter_drawn_level({".........", ".........", ".........", ".........", "....@....", ".........", ".........",
                       ".........", "........."}, 10, 10);
    // Far longer than the twenty uses last, so confusion cannot wear off midway; the 40 charges
    // likewise outlast them.
    player.confusion_turns = 1000;
    carry_device(wand("Light"), 40);
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(use_first(aim_wand, "8"));
    EXPECT_TRUE(message_seen("You are confused."));
    int lit_south = 0;
    // The drawing is nine squares by nine with the player in the middle, so four rows down and
    // four columns to either side cover all of it south of the player.
    for (int y = dungeon.player_row + 1; y <= dungeon.player_row + 4; ++y)
        for (int x = dungeon.player_col - 4; x <= dungeon.player_col + 4; ++x) lit_south += (dungeon.map[y][x].cell_flags & CELL_LIT) != 0;
    EXPECT_GT(lit_south, 0);
}

TEST_F(device_test, AWandOfHealMonsterNeverHurts) {
    urchin_in_view();
    // A set starting value to measure against directly: healing must end above 500, and damage
    // would end below it.
    monster_pool.records[target()].hp = 500;
    carry_device(wand("Heal Monster"), 10);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(use_first(aim_wand, "2"));
    EXPECT_GT(monster_pool.records[target()].hp, 500);
    EXPECT_FALSE(message_seen("screams in agony"));
    EXPECT_FALSE(message_seen("dies"));
}

TEST_F(device_test, AWandOfWonderGivesWayToOneWandEffect) {
    // what follows the wonder bit would be an effect no row names: it never runs
    item_record& odd = carry_device(wand("Wonder"), 20);
    // An extra effect bit on top of the wand's own. Were the leftover bits run after the wonder
    // effect, this one would produce the internal error message checked for below.
    odd.flags |= 1u << 24;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(use_first(aim_wand, "4"));
    EXPECT_FALSE(message_seen("Internal error in wands()"));
    // 20 - 10 uses: one charge for each aim, whichever effect was drawn.
    EXPECT_EQ(pack.slots[0].p1, 10);
}

TEST_F(device_test, KnownChargesAreToldAfterEachUseAndEffectsNoRowNamesAreReported) {
    item_record& known = carry_device(staff("Speed"), 5);
    known.known_bits |= KNOWN_FULL;
    // Sits beside the staff's own effect, so one use must both report the unknown bit and still
    // speed the player up.
    known.flags |= 1u << 8; // effect 8 has no row
    ASSERT_TRUE(use_first(use_staff));
    EXPECT_TRUE(message_seen("You have 4 charges remaining."));
    EXPECT_TRUE(message_seen("Internal error in staffs()"));
    EXPECT_GT(player.haste_turns, 0);

    // the keys: Z uses a staff, z aims a wand
    flush_input();
    // Goes through the command key instead of calling the function, which checks that the key is
    // bound to it. The trailing spaces answer the prompts.
    typed_command("Za" + std::string(8, ' '));
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(message_seen("You have 3 charges remaining."));

    // The new wand goes in ahead of the staff, so the letter a now means the wand. Its 2 charges
    // drop to 1, and the message keeps the plural even then.
    carry_device(wand("Wonder"), 2).known_bits |= KNOWN_FULL;
    flush_input();
    typed_command("za4" + std::string(8, ' '));
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(message_seen("You have 1 charges remaining."));
}

} // namespace
