// What the automatic player knows: an item's hidden bonuses and curse stay hidden, the recall's
// facts come only as the recall itself tells them, the map only as the screen shows it, the
// unseen are not there, and a monster is awake only once seen moving; its hit points are
// reckoned from the player's hits.
#include "what_the_player_knows.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/play_level.h"
#include "console/message_line.h"
#include "data/item_kinds.h"
#include "data/monster_kinds.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/map_view.h"
#include "dungeon/monster_record.h"
#include "items/inventory.h"
#include "judgement.h"
#include "monster_watch.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_pool.h"
#include "monsters/monster_recall.h"
#include "dungeon/player_record.h"
#include "items/item_pool.h"
#include "player/spell_learning.h"

namespace {

struct WhatThePlayerKnows : play_test {
    void SetUp() override {
        play_test::SetUp();
        reset_what_the_player_knows();
        reset_monster_watch();
    }

    // The recall's own text of the kind, as one paragraph.
    static std::string recall_text(int kind) {
        type_keys(" ");
        show_monster_recall(kind);
        std::string text;
        for (int row = 0; row < 24; ++row) text += screen_row(row) + " ";
        return text;
    }

    // The monster on the cell, seen, and what the player makes of the screen.
    static int seen_monster(int y, int x, const char* kind) {
        EXPECT_TRUE(put_monster(y, x, kind_named(kind), false));
        const int i = dungeon.map[y][x].creature_slot;
        monster_pool.records[i].visible = 1;
        watch_monsters();
        return i;
    }
};

TEST_F(WhatThePlayerKnows, AnItemsBonusesAndCurseOnlyOnceKnown) {
    item_record sword{};
    copy_item_kind(sword, KIND_MAIN_GAUCHE);
    sword.to_hit = 7;
    sword.to_dam = 5;
    sword.flags |= IF_CURSED;
    sword.known_bits = 0;
    pack.slots[0] = sword;
    pack.count = 1;
    item_known seen = carried(0);
    EXPECT_EQ(seen.dice, sword.damage[0]) << "the dice stand in its name";
    EXPECT_FALSE(seen.bonuses_known);
    EXPECT_EQ(seen.to_hit, 0);
    EXPECT_EQ(seen.to_dam, 0);
    EXPECT_FALSE(seen.known_cursed);
    pack.slots[0].known_bits = KNOWN_FULL | KNOWN_DAMNED;
    seen = carried(0);
    EXPECT_EQ(seen.to_hit, 7);
    EXPECT_EQ(seen.to_dam, 5);
    EXPECT_TRUE(seen.known_cursed);
}

// The player's facts of a kind are told exactly when the recall's text tells them.
TEST_F(WhatThePlayerKnows, TheRecallsFactsOnlyAsTheRecallTellsThem) {
    const int kobold = kind_named("Kobold");
    const monster_kind& k = monster_kinds[kobold];
    const monster_blow& blow = monster_blows[k.blows[0]];
    char life[64], dice[64];
    std::snprintf(life, sizeof life, "life rating of %dd%d", k.hit_dice.count, k.hit_dice.sides);
    std::snprintf(dice, sizeof dice, "with damage %dd%d", blow.dice, blow.sides);
    struct memory_case {
        uint16_t kills;
        uint8_t blows_seen;
        uint32_t moves_learnt;
    };
    const memory_case cases[] = {{0, 0, 0}, {1, 1, MOVE_NORMALLY}, {60, 3, 0}, {61, 200, MOVE_NORMALLY}};
    for (const auto& c : cases) {
        monster_memory[kobold] = {};
        monster_memory[kobold].kill_count = c.kills;
        monster_memory[kobold].blow_counts[0] = c.blows_seen;
        monster_memory[kobold].learnt_move_flags = c.moves_learnt;
        const kind_recalled r = recall_of(kobold);
        const std::string text = recall_text(kobold);
        SCOPED_TRACE(text);
        EXPECT_EQ(r.life_known, text.find(life) != std::string::npos);
        EXPECT_EQ(r.level_known, text.find("normally found at depths") != std::string::npos);
        EXPECT_EQ(r.speed_known, text.find(" moves ") != std::string::npos);
        EXPECT_EQ(r.blows[0].seen, text.find("It can hit") != std::string::npos);
        EXPECT_EQ(r.blows[0].dice_known, text.find(dice) != std::string::npos);
        if (!r.life_known) {
            EXPECT_EQ(r.hit_dice, 0) << "nothing of the dice leaks";
        }
    }
}

TEST_F(WhatThePlayerKnows, TheMapAsShownAndNotTheUnseen) {
    enter_drawn_level({
        "#########",
        "#@......#",
        "#########",
    });
    // the far end of the dark corridor is not drawn
    EXPECT_EQ(map_at(11, 17), map_shows::nothing);
    EXPECT_EQ(map_at(11, 12), map_shows::floor) << "lit by the torch";
    ASSERT_TRUE(put_monster(11, 12, kind_named("Kobold"), false));
    monster_pool.records[dungeon.map[11][12].creature_slot].visible = 0; // unseen
    EXPECT_EQ(monster_shown_at(11, 12), -1);
    monster_shown shown[4];
    EXPECT_EQ(monsters_shown(shown, 4), 0);
    watch_monsters();
    EXPECT_EQ(sighting_at(11, 12), -1);
}

TEST_F(WhatThePlayerKnows, AMonsterIsAwakeOnlyOnceSeenMovingAndItsHitPointsFallWithTheHits) {
    enter_drawn_level(big_lit_room);
    const int i = seen_monster(14, 25, "Kobold");
    monster_pool.records[i].sleep = 0; // awake as the game has it: the player cannot tell yet
    const int s = sighting_at(14, 25);
    ASSERT_GE(s, 0);
    EXPECT_FALSE(sighting_of(s).awake);
    const double fresh = hit_points_left(s);
    EXPECT_GT(fresh, 0);
    // it steps: the same kobold, seen moving
    move_creature_slot(14, 25, 13, 26);
    monster_pool.records[i].row = 13;
    monster_pool.records[i].col = 26;
    watch_monsters();
    ASSERT_EQ(sighting_at(13, 26), s);
    EXPECT_TRUE(sighting_of(s).awake);
    // two hits told by the messages bring the reckoning down, by what the weapon does
    note_attack(13, 26);
    print_message("You hit the Kobold.");
    print_message("You miss the Kobold.");
    print_message("You hit the Kobold.");
    watch_monsters();
    const double per_hit = 1.0 + self().to_damage; // bare hands
    EXPECT_NEAR(fresh - hit_points_left(s), 2 * per_hit, 1e-9);
    // killed: the sighting is gone, and what it took to kill it counts for the kind
    const double kind_before = kind_hit_points(monster_pool.records[i].kind);
    print_message("You have slain the Kobold.");
    remove_monster(i);
    watch_monsters();
    EXPECT_EQ(sighting_at(13, 26), -1);
    EXPECT_NE(kind_hit_points(kind_named("Kobold")), kind_before);
}

// A blow the recall tells poisons costs the turns of poison after it, fewer for a sturdy
// character; and a monster that has taken more than it was reckoned to have is reckoned to
// have more left the more it has taken.
TEST_F(WhatThePlayerKnows, PoisonIsReckonedWithItsBlowAndHitsBeyondTheReckoningRaiseIt) {
    const int jelly = kind_named("White Jelly"); // touches to poison for 1d6
    monster_memory[jelly].blow_counts[0] = 200;   // seen often enough for the dice to be told
    ASSERT_TRUE(recall_of(jelly).blows[0].poisons);
    ASSERT_TRUE(recall_of(jelly).blows[0].dice_known);
    const double lands = hit_chance(60 + 3 * monster_kinds[jelly].level, self().armour);
    player.effective_stats[STAT_CON] = 10; // poison hurts 1 a turn
    const double frail = damage_taken_per_turn(jelly);
    EXPECT_GT(frail, 2.5 * lands * 3.5) << "the poison's turns count more than the touch";
    player.effective_stats[STAT_CON] = 68; // 18/50: 1 on every other turn
    const double sturdy = damage_taken_per_turn(jelly);
    EXPECT_LT(sturdy, frail);
    EXPECT_GT(sturdy, lands * 3.5);

    enter_drawn_level(big_lit_room);
    seen_monster(14, 25, "White Jelly");
    const int s = sighting_at(14, 25);
    const double whole = kind_hit_points(jelly);
    note_attack(14, 25);
    for (int hits = 0; hits < 40; ++hits) print_message("You hit the White Jelly.");
    watch_monsters();
    const double taken = 40 * (1.0 + self().to_damage);
    ASSERT_GT(taken, 2 * whole);
    EXPECT_NEAR(hit_points_left(s), (taken - whole) / 2, 1e-9) << "still standing: tougher than reckoned";
}

// The spell list as browsing and casting show it: a spell learnt is cast only from a book in
// the pack and from its level on; its failure is the list's; a book's name says its spells.
TEST_F(WhatThePlayerKnows, TheSpellsAsTheSpellListShowsThemAndOnlyFromABookCarried) {
    player.class_index = CLASS_MAGE;
    player.level = 1;
    player.spells_learned = (1u << 0) | (1u << 8); // Magic Missile, and Lightning Bolt of level 5
    player.max_mana = 4;
    player.current_mana = 3;
    magic_known m = magic();
    EXPECT_EQ(m.realm, MAGIC_REALM);
    EXPECT_EQ(m.mana, 3);
    EXPECT_EQ(m.max_mana, 4);
    EXPECT_STREQ(m.spells[0].name, "Magic Missile");
    EXPECT_TRUE(m.spells[0].learnt);
    EXPECT_FALSE(m.spells[0].castable) << "no book in the pack";
    item_record book{};
    copy_item_kind(book, KIND_BEGINNERS_MAGICK);
    carry_item(book);
    m = magic();
    EXPECT_TRUE(m.spells[0].castable);
    EXPECT_EQ(m.spells[0].book_slot, 0);
    EXPECT_EQ(m.spells[0].failure, spell_failure_chance(0));
    EXPECT_EQ(m.spells[0].mana, 1);
    EXPECT_FALSE(m.spells[8].castable) << "in no book carried, and above the level";
    EXPECT_FALSE(m.spells[1].learnt);
    EXPECT_EQ(carried(0).effects, item_kinds[KIND_BEGINNERS_MAGICK].flags);
    player.class_index = CLASS_WARRIOR;
    EXPECT_EQ(magic().realm, NO_REALM);
}

} // namespace
