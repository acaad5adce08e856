// Detections find what they name on the panel and nothing else; monsters sensed show until
// the player has seen them at "-more-".
#include "magic/detection.h"

#include <gtest/gtest.h>

#include <string>

#include "console/message_line.h"
#include "data/item_kinds.h"
#include "dungeon/map_view.h"
#include "items/item_pool.h"
#include "magic/effect_fixtures.h"

namespace {

const int JACKAL = kind_named("Jackal");
const int POLTERGEIST = kind_named("Poltergeist"); // invisible
const int ORC_SHAMAN = kind_named("Orc Shaman");   // evil
const int HIDDEN_TRAP = KIND_FIRST_TRAP + 1;       // an arrow trap; the first, an open pit, shows

struct detection_test : play_test {
    // A long dark room of two rows around the player (10, 40), columns 1..100: most of it on
    // the panel, its east end past the panel's edge.
    void SetUp() override {
        play_test::SetUp();
        // Thirty-nine cells, the player and sixty more make 100 columns. Drawn from column 1, they
        // put the player at column 1 + 39 = 40.
        const std::string top = std::string(39, 'r') + "@" + std::string(60, 'r');
        const std::string below(100, 'r');
        enter_drawn_level({top.c_str(), below.c_str()}, 10, 1);
        ASSERT_TRUE(on_panel(11, 20));
        // The tests place things up to two columns past the panel. With its right edge at 98 or
        // less, that is column 100 at most, the last one drawn. If either check fails, gtest skips
        // the test body.
        ASSERT_LT(map_view.panel_right, 99);
    }
};

// Where the panel ends to the east: the first column it does not show.
int past_panel() { return map_view.panel_right + 1; }

TEST_F(detection_test, TreasureAndObjectsAreMarkedOnlyWhenUnseen) {
    const int gold = KIND_FIRST_TREASURE;
    place_item(11, 45, gold, FLOOR_DARK_ROOM);
    place_item(11, 46, KIND_LONGSWORD, FLOOR_DARK_ROOM);
    place_item(11, 47, HIDDEN_TRAP, FLOOR_DARK_ROOM);
    // (11, 41) touches the player's cell at (10, 40) diagonally, so it is within the torch's
    // light.
    place_item(11, 41, gold, FLOOR_DARK_ROOM); // in the light of the player's torch: seen already
    place_item(11, past_panel(), gold, FLOOR_DARK_ROOM);
    EXPECT_TRUE(sense_treasure());
    EXPECT_TRUE(dungeon.map[11][45].cell_flags & CELL_REMEMBERED);
    EXPECT_FALSE(dungeon.map[11][41].cell_flags & CELL_REMEMBERED) << "it needs no marking";
    EXPECT_FALSE(dungeon.map[11][46].cell_flags & CELL_REMEMBERED) << "gold only";
    EXPECT_FALSE(dungeon.map[11][past_panel()].cell_flags & CELL_REMEMBERED) << "off the panel";
    // Only newly marked gold counts. The pieces by the torch and off the panel are still unmarked,
    // yet neither makes the result true.
    EXPECT_FALSE(sense_treasure()) << "nothing new the second time";

    EXPECT_TRUE(sense_objects());
    EXPECT_TRUE(dungeon.map[11][46].cell_flags & CELL_REMEMBERED);
    EXPECT_FALSE(dungeon.map[11][47].cell_flags & CELL_REMEMBERED) << "a trap is no object";
}

TEST_F(detection_test, TrapsAreFoundAndChestsShowTheirs) {
    const int chest = place_item(11, 30, KIND_SMALL_WOODEN_CHEST, FLOOR_DARK_ROOM);
    // The chest is tried alone first, because the call changes it without reporting a find: its
    // trap becomes known while the result stays false.
    EXPECT_FALSE(sense_traps()) << "a chest alone finds no trap";
    EXPECT_TRUE(item_pool.records[chest].known_bits & KNOWN_FULL);
    place_item(11, 31, HIDDEN_TRAP, FLOOR_DARK_ROOM);
    EXPECT_TRUE(sense_traps());
    EXPECT_EQ(item_tval_at(11, 31), TV_VIS_TRAP);
    EXPECT_TRUE(dungeon.map[11][31].cell_flags & CELL_REMEMBERED);
}

TEST_F(detection_test, StairsAndSecretDoorsAreShown) {
    place_item(11, 30, KIND_DOWN_STAIR, FLOOR_DARK_ROOM);
    place_item(11, 32, KIND_SECRET_DOOR, FLOOR_BLOCKED);
    place_item(11, 34, KIND_CLOSED_DOOR, FLOOR_BLOCKED);
    EXPECT_TRUE(sense_doors_and_stairs());
    EXPECT_TRUE(dungeon.map[11][30].cell_flags & CELL_REMEMBERED);
    // Finding a secret door turns it into an ordinary closed one. That is why the second call
    // below finds nothing: the door is no longer secret and the stair is already remembered.
    EXPECT_EQ(item_tval_at(11, 32), TV_CLOSED_DOOR);
    EXPECT_TRUE(dungeon.map[11][32].cell_flags & CELL_REMEMBERED);
    EXPECT_FALSE(dungeon.map[11][34].cell_flags & CELL_REMEMBERED) << "an ordinary door is not looked for";
    EXPECT_FALSE(sense_doors_and_stairs());
}

// What the screen showed at the monster's cell while the "-more-" waited.
std::string shown_at_more;
// The key source is a plain function with no arguments, so the cell to look at and the symbol seen
// there pass through these variables.
int more_row = 0, more_col = 0;
int look_at_more() {
    shown_at_more = screen_row(panel_screen_row(more_row)).substr(static_cast<size_t>(panel_screen_col(more_col)), 1);
    // The space is the key that answers the "-more-" and lets the sense go on to hide the monster
    // again.
    return ' ';
}

TEST_F(detection_test, SensedMonstersShowUntilTheMoreIsAnswered) {
    struct sense_case {
        int kind;
        bool (*sense)();
        const char* text;
    };
    const sense_case cases[] = {
        {JACKAL, sense_monsters, "You sense the presence of monsters!"},
        {POLTERGEIST, sense_invisible, "You sense the presence of invisible creatures!"},
        {ORC_SHAMAN, sense_evil, "You sense the presence of evil!"},
    };
    for (const sense_case& c : cases) {
        // Each case needs a fresh level, or the monsters of earlier cases would still be there to
        // be sensed.
        SetUp();
        // A new monster takes the last record in use, one below the free index.
        const int i = put_monster(11, 20, c.kind, true) ? monster_pool.free_index - 1 : 0;
        update_monster(i);
        // Were the monster in view already, the symbol seen at the "-more-" would prove nothing
        // about the sense.
        ASSERT_EQ(monster_pool.records[i].visible, 0) << "in the dark";
        more_row = 11;
        more_col = 20;
        // Clearing it keeps a symbol left from the case before from passing for this one if no
        // "-more-" comes up.
        shown_at_more.clear();
        headless_key_source = look_at_more;
        EXPECT_TRUE(c.sense()) << c.text;
        headless_key_source = nullptr;
        EXPECT_TRUE(message_seen(c.text));
        EXPECT_EQ(shown_at_more, std::string(1, monster_kinds[c.kind].symbol)) << c.text;
        EXPECT_EQ(monster_pool.records[i].visible, 0) << "hidden again after the -more-";
    }
}

TEST_F(detection_test, EachSenseFindsOnlyItsOwnMonsters) {
    put_monster(11, 20, JACKAL, true);
    EXPECT_FALSE(sense_invisible()) << "a jackal is no invisible creature";
    EXPECT_FALSE(sense_evil()) << "nor evil";
    // The monsters add up through this test: the Jackal stays on the panel while the evil one
    // stands beyond it, so a false result shows that neither is taken for evil in view.
    put_monster(11, past_panel() + 1, ORC_SHAMAN, true);
    EXPECT_FALSE(sense_evil()) << "off the panel";
    put_monster(11, 22, POLTERGEIST, true);
    EXPECT_TRUE(sense_monsters());
    // The Poltergeist was placed third, hence the index of the first monster plus 2. It must not
    // be left visible by a sense of ordinary monsters.
    EXPECT_EQ(monster_pool.records[FIRST_MONSTER_INDEX + 2].visible, 0);
}

} // namespace
