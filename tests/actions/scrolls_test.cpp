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
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/command_dispatch.h"
#include "items/identification.h"
#include "items/inventory.h"
#include "items/item_fixtures.h"
#include "items/item_names.h"
#include "monsters/monster_pool.h"
#include "dungeon/player_record.h"
#include "player/player_stats.h"

namespace {

// The row of the scroll with that name.
int scroll(const char* name) {
    for (int i = 0; i < ITEM_KIND_COUNT; ++i) {
        const item_kind& k = item_kinds[i];
        if ((k.tval == TV_SCROLL1 || k.tval == TV_SCROLL2) && std::strcmp(k.name, name) == 0) return i;
    }
    ADD_FAILURE() << "no scroll " << name;
    return KIND_NOTHING;
}

// The item of the kind put on in the slot, its bonuses given to the player.
item_record& wear(int slot, int kind) {
    item_record& item = pack.slots[slot];
    copy_item_kind(item, kind);
    ++pack.equipment_count;
    apply_item_bonuses(item, 1);
    recalculate_bonuses();
    return item;
}

// A character with a torch in a lit room of the dungeon, wielding a dagger and wearing soft
// leather armour, with two of the scroll in the pack.
void reader_with(int kind) {
    start_over();
    enter_drawn_level(big_lit_room, 10, 10);
    rng_set_seed(34);
    wear(SLOT_WEAPON, KIND_MAIN_GAUCHE);
    wear(SLOT_BODY, KIND_SOFT_LEATHER);
    carry_item(make(kind, 2));
}

// Reads the first pack item, answering every -more-; whether the command took the turn.
bool read_first() {
    flush_input(); // keys a refusal left unread
    screen_output_state.message_pending = 0;
    command_state.no_time_taken = 0;
    type_keys("a");
    type_keys(std::string(12, ' '));
    read_scroll_command();
    return command_state.no_time_taken == 0;
}

int monsters() { return monster_pool.free_index - FIRST_MONSTER_INDEX; }
int16_t start_row, start_col;
int moved() { return grid_distance(start_row, start_col, dungeon.player_row, dungeon.player_col); }
bool cursed_to(const item_record& item) { return item.flags == IF_CURSED && item.special_name == 0; }

TEST(Scrolls, EachScrollOnceAtAFixedSeed) {
    struct scroll_case {
        const char* name;
        bool (*changed)();
        const char* text; // what it says, or nullptr
        bool learnt;
    };
    const scroll_case cases[] = {
        {"Summon Monster", [] { return monsters() >= 1 && monsters() <= 3; }, nullptr, true},
        {"Phase Door", [] { return moved() >= 1 && moved() <= 10; }, nullptr, true},
        {"Teleport", [] { return moved() >= 1; }, nullptr, true},
        {"Teleport Level", [] { return turn_state.level_done == 1 && (dungeon.level == 1 || dungeon.level == 2); }, nullptr, true},
        {"Monster Confusion", [] { return player.confusing_touch == 1; }, "Your hands begin to glow.", true},
        {"Aggravate Monster", [] { return true; }, "There is a high pitched humming noise.", true},
        {"Curse Weapon", [] {
             const item_record& w = pack.slots[SLOT_WEAPON];
             return cursed_to(w) && w.to_hit >= -10 && w.to_hit <= -2 && w.to_dam >= -10 && w.to_dam <= -2 && w.to_ac == 0;
         }, "Your Dagger (Main Gauche) glows black, fades.", true},
        {"Curse Armor", [] {
             const item_record& a = pack.slots[SLOT_BODY];
             return cursed_to(a) && a.to_hit == 0 && a.to_dam == 0 && a.to_ac >= -10 && a.to_ac <= -2;
         }, "Your Soft Leather Armor glows black, fades.", true},
        {"Summon Undead", [] { return monsters() >= 1 && monsters() <= 3; }, nullptr, true},
        {"Blessing", [] { return player.blessing_turns >= 7 && player.blessing_turns <= 18; }, nullptr, true},
        {"Holy Chant", [] { return player.blessing_turns >= 13 && player.blessing_turns <= 36; }, nullptr, true},
        {"Holy Prayer", [] { return player.blessing_turns >= 25 && player.blessing_turns <= 72; }, nullptr, true},
        {"Word-of-Recall", [] { return player.recall_turns >= 26 && player.recall_turns <= 55; },
         "The air about you becomes charged.", true},
    };
    for (const scroll_case& c : cases) {
        SCOPED_TRACE(c.name);
        const int kind = scroll(c.name);
        reader_with(kind);
        start_row = dungeon.player_row;
        start_col = dungeon.player_col;
        ASSERT_TRUE(read_first());
        EXPECT_TRUE(c.changed());
        if (c.text != nullptr) {
            EXPECT_TRUE(message_seen(c.text));
        }
        EXPECT_FALSE(message_seen("Internal error in scroll()"));
        ASSERT_EQ(pack.count, 1);
        EXPECT_EQ(pack.slots[0].number, 1);
        EXPECT_EQ(kind_is_known(pack.slots[0]), c.learnt);
        EXPECT_EQ(player.experience > 0, c.learnt); // (level + 0) / 1 at level 1, less what a level took
    }
}

struct scroll_test : play_test {
    void SetUp() override {
        play_test::SetUp();
        enter_drawn_level(big_lit_room, 10, 10);
        rng_set_seed(8);
    }
};

TEST_F(scroll_test, RefusalsComeInTheirOrderAndTakeNoTime) {
    auto refused_with = [](const char* text) {
        const bool took_time = read_first();
        EXPECT_FALSE(took_time) << text;
        EXPECT_TRUE(message_seen(text)) << text;
        EXPECT_EQ(pack.count == 0 ? 0 : pack.slots[0].number, pack.count == 0 ? 0 : 2) << text;
    };
    player.blind_turns = 5;
    player.confusion_turns = 5;
    refused_with("You can't see to read the scroll.");
    player.blind_turns = 0;
    refused_with("You are too confused to read a scroll.");
    player.confusion_turns = 0;
    refused_with("You are not carrying anything!");
    carry_item(make(KIND_SHOP_RATION, 2));
    refused_with("You are not carrying any scrolls!");
    close_pack_slot(0);
    carry_item(make(scroll("Blessing"), 2));
    flush_input();
    screen_output_state.message_pending = 0;
    type_keys("\x1b");
    command_state.no_time_taken = 0;
    read_scroll_command();
    EXPECT_EQ(command_state.no_time_taken, 1);
    EXPECT_EQ(pack.slots[0].number, 2);

    // in a dark corridor without a light
    start_over();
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
        dungeon.level = 0;
        rng_set_seed(seed);
        carry_item(make(scroll("Teleport Level")));
        ASSERT_TRUE(read_first());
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
    EXPECT_TRUE(kind_was_tried(pack.slots[0]));
    EXPECT_EQ(pack.slots[0].number, 1);
}

TEST_F(scroll_test, CursesTakeAwayTheStatAndSpeedBonusesOfWhatTheyFallOn) {
    item_record& weapon = wear(SLOT_WEAPON, KIND_MAIN_GAUCHE);
    weapon.flags = IF_STR | IF_SLAY_EVIL;
    weapon.p1 = 2;
    weapon.special_name = 5;
    apply_item_bonuses(weapon, 1);
    item_record& boots = wear(SLOT_FEET, item_kind_named("& Pair of Soft Leather Boots"));
    boots.flags = IF_SPEED;
    boots.p1 = 1;
    apply_item_bonuses(boots, 1);
    recalculate_bonuses();
    ASSERT_EQ(player.stat_modifiers[STAT_STR], 2);
    ASSERT_EQ(player.speed_class, -1);

    carry_item(make(scroll("Curse Weapon")));
    ASSERT_TRUE(read_first());
    EXPECT_EQ(player.stat_modifiers[STAT_STR], 0);
    EXPECT_EQ(player.effective_stats[STAT_STR], 10);
    EXPECT_EQ(pack.slots[SLOT_WEAPON].flags, IF_CURSED);
    EXPECT_EQ(pack.slots[SLOT_WEAPON].special_name, 0);
    EXPECT_EQ(player.to_hit_bonus, pack.slots[SLOT_WEAPON].to_hit); // the curse's minus counts

    carry_item(make(scroll("Curse Armor")));
    ASSERT_TRUE(read_first()); // the boots are the only armour worn
    EXPECT_EQ(player.speed_class, 0);
    EXPECT_EQ(pack.slots[SLOT_FEET].flags, IF_CURSED);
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
    wear(SLOT_BODY, KIND_SOFT_LEATHER);
    wear(SLOT_HANDS, KIND_GLOVES);
    wear(SLOT_FEET, item_kind_named("& Pair of Soft Leather Boots"));
    bool drawn[INVENTORY_SIZE] = {};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        rng_set_seed(seed);
        const int slot = armour_to_enchant();
        ASSERT_TRUE(slot == SLOT_BODY || slot == SLOT_HANDS || slot == SLOT_FEET) << slot;
        drawn[slot] = true;
    }
    EXPECT_TRUE(drawn[SLOT_BODY] && drawn[SLOT_HANDS] && drawn[SLOT_FEET]);

    // cursed pieces first, the boots before none and the gloves before the boots
    pack.slots[SLOT_FEET].flags |= IF_CURSED;
    EXPECT_EQ(armour_to_enchant(), SLOT_FEET);
    pack.slots[SLOT_HANDS].flags |= IF_CURSED;
    wear(SLOT_HEAD, item_kind_named("& Soft Leather Cap")).flags |= IF_CURSED;
    EXPECT_EQ(armour_to_enchant(), SLOT_HEAD); // the helm is looked at before the gloves
    pack.slots[SLOT_BODY].flags |= IF_CURSED;
    EXPECT_EQ(armour_to_enchant(), SLOT_BODY);
}

TEST_F(scroll_test, ACurseFallsOnTheBodyOneTimeInFourAndOnTheOthersOneInThreeInTurn) {
    EXPECT_EQ(armour_to_curse(), -1);
    wear(SLOT_BODY, KIND_SOFT_LEATHER);
    wear(SLOT_CLOAK, KIND_CLOAK);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        rng_set_seed(seed);
        const int slot = armour_to_curse();
        // the draws as the rule makes them: the body's 1 in 4, the cloak's 1 in 3, and
        // without either the first piece worn, the body armour
        rng_set_seed(seed);
        int expected = SLOT_BODY;
        if (rng_uniform(4) != 1 && rng_uniform(3) == 1) expected = SLOT_CLOAK;
        EXPECT_EQ(slot, expected) << seed;
    }
    // only the boots worn: they are cursed whatever the draw
    start_over();
    wear(SLOT_FEET, item_kind_named("& Pair of Soft Leather Boots"));
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        rng_set_seed(seed);
        EXPECT_EQ(armour_to_curse(), SLOT_FEET);
    }
}

TEST_F(scroll_test, TheReadKeyReadsAndAnEffectNumberNoRowNamesIsReported) {
    item_record odd = make(scroll("Blessing"));
    odd.flags |= 1u << 12; // effect 45
    carry_item(odd);
    screen_output_state.message_pending = 0;
    type_keys("ra");
    type_keys(std::string(8, ' '));
    dispatch_command(read_command());
    EXPECT_EQ(command_state.no_time_taken, 0);
    EXPECT_TRUE(message_seen("Internal error in scroll()"));
    EXPECT_GT(player.blessing_turns, 0);
    EXPECT_EQ(pack.count, 0);
}

} // namespace
