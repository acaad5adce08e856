// The look command on small drawn levels: what it reports and in what order, what hides
// things from it, recall, escape, and the second pass for mineral veins.
#include "actions/looking.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "actions/play_level.h"
#include "console/command_state.h"
#include "console/keyboard.h"
#include "console/player_options.h"
#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/map_view.h"
#include "dungeon/player_record.h"
#include "game/command_dispatch.h"
#include "items/item_pool.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_turn.h"
#include "platform/headless.h"

namespace {

constexpr int ESC = KEY_CODE_ESCAPE;

struct looking_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        headless_record_history(true);
    }

    // Every drawn cell becomes known, as a lit room the player has seen.
    void light_everything() {
        for (int y = 0; y < dungeon.level_height; ++y)
            for (int x = 0; x < dungeon.level_width; ++x)
                if (dungeon.map[y][x].floor_type != FLOOR_GRANITE && dungeon.map[y][x].floor_type != FLOOR_PERMANENT)
                    dungeon.map[y][x].cell_flags |= CELL_LIT;
    }

    // A ration on the cell, inscribed with its place, so that each report names its square.
    void put_marked_ration(int y, int x) {
        const int slot = place_item(y, x, KIND_RATION, dungeon.map[y][x].floor_type);
        std::snprintf(item_pool.records[slot].inscription, sizeof item_pool.records[slot].inscription, "r%dc%d", y, x);
    }
    static std::string mark(int y, int x) { return "{r" + std::to_string(y) + "c" + std::to_string(x) + "}"; }

    int put_visible(int y, int x, int kind) {
        EXPECT_TRUE(put_monster(y, x, kind, true));
        const int i = monster_pool.free_index - 1;
        monster_pool.records[i].distance = distance_to_player(y, x);
        update_monster(i);
        return i;
    }

    // Looks in the direction, answering each report with the keys given (spaces after them).
    void look(char direction, const std::string& answers = "", int spaces = 40) {
        type_key(direction);
        type_keys(answers);
        for (int n = 0; n < spaces; ++n) type_key(' ');
        keys_before = headless_keys_waiting() - 1; // the direction is no report
        look_command();
    }
    // Reports answered by the look: one key each.
    int reports() const { return keys_before - headless_keys_waiting(); }

    int keys_before = 0;
};

// A lit room of 9 x 9 squares with the player in the middle.
const std::initializer_list<const char*> square_room = {
    "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRR@RRRR",
    "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR", "RRRRRRRRR",
};

TEST_F(looking_test, LookingAllRoundReportsEverySquareInSightOnce) {
    enter_drawn_level(square_room);
    light_everything();
    for (int y = 10; y <= 18; ++y)
        for (int x = 10; x <= 18; ++x) put_marked_ration(y, x);
    look('5', "", 100);
    EXPECT_EQ(reports(), 81) << "each square once";
    for (int y = 10; y <= 18; ++y)
        for (int x = 10; x <= 18; ++x) EXPECT_TRUE(headless_text_was_shown(mark(y, x))) << y << "," << x;
    EXPECT_TRUE(headless_text_was_shown("You are on a Ration of Food " + mark(14, 14)));
    EXPECT_TRUE(message_seen("That's all you see."));
}

TEST_F(looking_test, EachDirectionCoversItsOwnSquares) {
    struct direction_case {
        char key;
        int dy, dx;         // a square it reports
        int not_dy, not_dx; // one it leaves to another direction
    };
    // a straight direction covers half a step to either side per step, a diagonal from half
    // a step to a whole one round it
    const direction_case cases[] = {
        {'2', 4, 0, -4, 0},  {'2', 4, 2, 4, 3},   {'6', 0, 4, 0, -4},  {'8', -4, -2, -4, -3},
        {'3', 4, 4, 4, 0},   {'3', 3, 4, 4, 1},   {'7', -4, -4, 0, -4}, {'9', -3, 4, -4, 1},
        {'1', 4, -3, 4, -1}, {'4', 1, -4, 3, -4},
    };
    for (const direction_case& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " " + std::to_string(c.dy) + "," + std::to_string(c.dx));
        start_over();
        headless_record_history(true);
        enter_drawn_level(square_room);
        light_everything();
        for (int y = 10; y <= 18; ++y)
            for (int x = 10; x <= 18; ++x) put_marked_ration(y, x);
        look(c.key, "", 100);
        EXPECT_TRUE(headless_text_was_shown(mark(14 + c.dy, 14 + c.dx)));
        EXPECT_FALSE(headless_text_was_shown(mark(14 + c.not_dy, 14 + c.not_dx)));
        EXPECT_TRUE(message_seen("That's all you see in that direction."));
    }
}

TEST_F(looking_test, WhatLiesBehindAWallDoorOrRubbleIsHidden) {
    // the corridor east is closed by a door, the one west by rubble and the one south by rock
    enter_drawn_level({"...:..@..+...", "......#......", "............."});
    light_everything();
    put_marked_ration(10, 12); // behind the rubble
    put_marked_ration(10, 21); // behind the door
    put_marked_ration(12, 16); // behind the rock
    put_marked_ration(10, 17); // in plain sight
    look('5');
    EXPECT_FALSE(headless_text_was_shown(mark(10, 12)));
    EXPECT_FALSE(headless_text_was_shown(mark(10, 21)));
    EXPECT_FALSE(headless_text_was_shown(mark(12, 16)));
    EXPECT_TRUE(headless_text_was_shown(mark(10, 17)));
    // the blocking squares themselves are looked at
    EXPECT_TRUE(headless_text_was_shown("You see a closed door"));
    EXPECT_TRUE(headless_text_was_shown("You see some rubble"));
    EXPECT_FALSE(headless_text_was_shown("granite")) << "bare rock is no report of its own";
    EXPECT_EQ(reports(), 3);
}

TEST_F(looking_test, TheLookStaysOnThePanelShown) {
    // the panel of a player at column 48 ends at column 65
    enter_drawn_level({"@......................"}, 10, 48);
    ASSERT_EQ(map_view.panel_right, 65);
    light_everything();
    put_marked_ration(10, 64);
    put_marked_ration(10, 67); // 19 steps away, but off the panel
    look('6');
    EXPECT_TRUE(headless_text_was_shown(mark(10, 64)));
    EXPECT_FALSE(headless_text_was_shown(mark(10, 67)));
}

TEST_F(looking_test, AMonsterIsReportedWithRecallAndWhatItStandsOn) {
    enter_drawn_level({"@RRRR"});
    light_everything();
    const int KOBOLD = kind_named("Kobold");
    put_visible(10, 13, KOBOLD);
    put_marked_ration(10, 13);
    const std::string map_row = screen_row(panel_screen_row(10));
    // r for the recall, escape to leave it (which counts as the key at the monster), then a
    // space at the ration
    look('6', std::string("r") + char(ESC));
    EXPECT_TRUE(headless_text_was_shown("You see a Kobold. [(r)ecall]"));
    EXPECT_TRUE(headless_text_was_shown("The Kobold:"));
    EXPECT_TRUE(headless_text_was_shown("--pause--"));
    EXPECT_TRUE(headless_text_was_shown("It is on a Ration of Food " + mark(10, 13)));
    // only the last key of a square counts: the escape at the monster is forgotten
    EXPECT_TRUE(message_seen("That's all you see in that direction."));
    EXPECT_FALSE(message_seen("--Aborting look--"));
    EXPECT_EQ(screen_row(panel_screen_row(10)), map_row) << "the map is back after the recall";
}

TEST_F(looking_test, WhatThePlayerCannotSeeIsNeverReported) {
    enter_drawn_level({"@RRRRRRRRS..."});
    light_everything();
    // an invisible ghost on a lit square, a hidden trap, a monster in the dark out of the
    // torch's reach, and a secret door
    put_visible(10, 12, kind_named("Poltergeist"));
    const int trap = place_item(10, 14, KIND_FIRST_TRAP + 1, FLOOR_LIT_ROOM);
    item_pool.records[trap].tval = TV_INVIS_TRAP; // not found yet
    dungeon.map[10][17].cell_flags = 0;
    put_visible(10, 17, kind_named("Kobold"));
    look('6');
    EXPECT_EQ(reports(), 0);
    EXPECT_TRUE(message_seen("You see nothing of interest in that direction."));
    EXPECT_FALSE(headless_text_was_shown("door"));
}

TEST_F(looking_test, EscapeEndsTheLook) {
    enter_drawn_level({"@RRRR"});
    light_everything();
    put_marked_ration(10, 12);
    put_marked_ration(10, 13);
    look('6', std::string(1, char(ESC)), 0);
    EXPECT_TRUE(message_seen("--Aborting look--"));
    EXPECT_FALSE(headless_text_was_shown(mark(10, 13)));

    // at the player's own square it ends without a word
    start_over();
    headless_record_history(true);
    enter_drawn_level({"@RRRR"});
    light_everything();
    put_marked_ration(10, 10);
    put_marked_ration(10, 12);
    screen_output_state.message_pending = 0;
    look('5', std::string(1, char(ESC)), 0);
    EXPECT_TRUE(headless_text_was_shown("You are on a Ration of Food"));
    EXPECT_FALSE(headless_text_was_shown(mark(10, 12))) << "the player's own square comes first";
    EXPECT_FALSE(message_seen("--Aborting look--"));
    EXPECT_FALSE(message_seen("That's all you see."));

    // and escape at the direction prompt ends it before it starts
    type_key(ESC);
    command_state.no_time_taken = 0;
    look_command();
    EXPECT_FALSE(message_seen("You see nothing"));
}

TEST_F(looking_test, ABlindOrHallucinatingCharacterCannotLook) {
    enter_drawn_level(square_room);
    player.blind_turns = 5;
    look_command();
    EXPECT_TRUE(message_seen("You can't see a damn thing!"));
    player.blind_turns = 0;
    player.hallucination_turns = 5;
    look_command();
    EXPECT_TRUE(message_seen("You can't believe what you are seeing! It's like a dream!"));
    EXPECT_FALSE(headless_text_was_shown("Look which direction?"));
}

TEST_F(looking_test, WithSeamsHighlightedASecondPassReportsTheVeins) {
    // gold in a magma vein east, a quartz vein beyond the room's south-east corner
    const std::initializer_list<const char*> veins = {"@RR%", "RRRRQ"};
    enter_drawn_level(veins);
    light_everything();
    place_item(10, 13, KIND_FIRST_TREASURE, FLOOR_MAGMA);
    look('6');
    EXPECT_TRUE(headless_text_was_shown("It is in some dark rock ---pause---"));
    EXPECT_FALSE(headless_text_was_shown("a quartz vein"));
    EXPECT_EQ(reports(), 2) << "the gold and its rock, one pass only";

    start_over();
    headless_record_history(true);
    enter_drawn_level(veins);
    light_everything();
    place_item(10, 13, KIND_FIRST_TREASURE, FLOOR_MAGMA);
    player_options.highlight_mineral_seams = true;
    look('6');
    EXPECT_TRUE(headless_text_was_shown("You see some dark rock ---pause---"));
    EXPECT_TRUE(headless_text_was_shown("You see a quartz vein ---pause---"));
    EXPECT_EQ(reports(), 2 + 2) << "the second pass adds the two veins";
    EXPECT_TRUE(message_seen("That's all you see in that direction."));
}

TEST_F(looking_test, TheLookKeyOfEitherSetTakesNoTime) {
    for (bool rogue : {true, false}) {
        start_over();
        headless_record_history(true);
        enter_drawn_level(square_room);
        player_options.rogue_key_set = rogue;
        type_key(rogue ? 'x' : 'l');
        type_key(ESC);
        command_state.no_time_taken = 0;
        dispatch_command(read_command());
        EXPECT_TRUE(headless_text_was_shown("Look which direction?")) << rogue;
        EXPECT_TRUE(command_state.no_time_taken) << rogue;
    }
}

} // namespace
