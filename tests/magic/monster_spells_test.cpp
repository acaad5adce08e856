// Monsters casting spells and breathing: each spell and breath cast by a monster put by hand
// in the lit room, with its message and its effect; when no spell is cast; what is told of an
// unseen caster; what the memory learns; and the turn a cast takes.
#include "console/screen_output.h"
#include "magic/monster_spells.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "console/message_line.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/play_checks.h"
#include "magic/effect_fixtures.h"
#include "monsters/monster_memory.h"
#include "monsters/monster_recall.h"
#include "player/character_state.h"

namespace {

// The caster stands six rows below the player, in the light and in sight.
constexpr int CASTER_Y = 16;
constexpr int CASTER_X = 30;
constexpr int PLAYER_HP = 500;
constexpr int PLAYER_MANA = 20;
constexpr int CASTER_HP = 12; // no caster's dice give less

struct monster_spells_test : effect_test {
    static void ready_the_player() {
        player.max_hit_points = player.current_hit_points = PLAYER_HP;
        player.max_mana = player.current_mana = PLAYER_MANA;
        player.saving_throw = -300; // never saves, unless a case says otherwise
    }

    // The caster put anew on a fresh level for each try.
    static int new_caster(int kind) {
        start_again();
        ready_the_player();
        return place(CASTER_Y, CASTER_X, kind, CASTER_HP);
    }

    // Tries seeds until the monster of the kind casts the bit (the memory of a seen caster
    // learns it); the caster's index, or 0 when no seed made it.
    static int cast_until(int kind, int bit, void (*prepare)() = nullptr) {
        for (uint32_t seed = 1; seed <= 3000; ++seed) {
            const int i = new_caster(kind);
            if (prepare != nullptr) prepare();
            rng_set_seed(seed);
            monster_pool.active_index = i;
            const bool cast = monster_cast_spell(i);
            monster_pool.active_index = -1;
            if (cast && (monster_memory[kind].learnt_spell_flags & (1u << bit))) return i;
        }
        ADD_FAILURE() << monster_kinds[kind].name << " never cast bit " << bit;
        return 0;
    }
};

int kind(const char* name) {
    const int k = kind_named(name);
    EXPECT_GE(k, 0) << name;
    return k;
}

int lost_hit_points() { return PLAYER_HP - player.current_hit_points; }

bool within(int value, int low, int high) { return value >= low && value <= high; }

// What a case expects the spell to have done; "" when it did.
using effect_check = std::string (*)(int caster);

std::string no_message(int) { return screen_output_state.message_pending == 0 ? "" : "a message was shown"; }

std::string moved_within(int caster, int reach) {
    const monster_record& m = monster_pool.records[caster];
    if (m.row == CASTER_Y && m.col == CASTER_X) return "it did not move";
    if (std::abs(m.row - CASTER_Y) > reach || std::abs(m.col - CASTER_X) > reach) return "it went too far";
    return no_message(caster);
}

std::string hurt_between(int low, int high) {
    return within(lost_hit_points(), low, high) ? "" : "lost " + std::to_string(lost_hit_points());
}

std::string counter_between(int16_t counter, int low, int high) {
    return within(counter, low, high) ? "" : "counter " + std::to_string(counter);
}

// A new monster next to the player, of any kind or an undead one.
std::string summoned(bool undead) {
    if (monster_pool.free_index != FIRST_MONSTER_INDEX + 2) return "no monster summoned";
    const monster_record& m = monster_pool.records[FIRST_MONSTER_INDEX + 1];
    if (grid_distance(m.row, m.col, dungeon.player_row, dungeon.player_col) != 1) return "not next to the player";
    if (undead && !(monster_kinds[m.kind].defense_flags & DEFENSE_UNDEAD)) return "not undead";
    return "";
}

struct spell_case {
    const char* kind;
    int bit;
    const char* message; // nullptr: the caster says nothing
    effect_check effect;
};

TEST_F(monster_spells_test, EachSpellAndBreathWithItsMessageAndEffect) {
    const spell_case cases[] = {
        {"Orc Shaman", 4, nullptr, [](int i) { return moved_within(i, 5); }},
        {"Mage", 5, nullptr, [](int i) { return moved_within(i, 20); }},
        {"Mage", 6, "The Mage casts a spell.",
         [](int i) {
             const monster_record& m = monster_pool.records[i];
             return grid_distance(m.row, m.col, dungeon.player_row, dungeon.player_col) == 1 ? "" : std::string("not pulled next to it");
         }},
        {"Novice Priest", 7, "The Novice Priest casts a spell.", [](int) { return hurt_between(3, 24); }},
        {"Black Knight", 8, "The Black Knight casts a spell.", [](int) { return hurt_between(8, 64); }},
        {"Vampire", 9, "The Vampire casts a spell.", [](int) { return counter_between(player.paralysis_turns, 5, 9); }},
        {"Novice Mage", 10, "The Novice Mage casts a spell.", [](int) { return counter_between(player.blind_turns, 13, 15); }},
        {"Novice Mage", 11, "The Novice Mage casts a spell.",
         [](int) { return counter_between(player.confusion_turns, 4, 8); }},
        {"Novice Priest", 12, "The Novice Priest casts a spell.", [](int) { return counter_between(player.fear_turns, 4, 8); }},
        {"Priest", 13, "The Priest magically summons a monster!", [](int) { return summoned(false); }},
        {"Necromancer", 14, "The Necromancer magically summons an undead!", [](int) { return summoned(true); }},
        {"Radiation Eye", 15, "The Radiation Eye casts a spell.", [](int) { return counter_between(player.slow_turns, 4, 8); }},
        {"Floating Eye", 16, "The Floating Eye draws psychic energy from you!",
         [](int i) {
             // a level-1 eye drains one point and gains six hit points
             if (player.current_mana != PLAYER_MANA - 1) return "mana " + std::to_string(player.current_mana);
             if (monster_pool.records[i].hp != CASTER_HP + 6) return "hp " + std::to_string(monster_pool.records[i].hp);
             return message_seen("The Floating Eye appears healthier.") ? "" : std::string("not healthier");
         }},
        // breaths of a quarter (lightning) or a third of the caster's 12 hit points
        {"Blue Dragon Bat", 19, "The Blue Dragon Bat breathes lightning.", [](int) { return hurt_between(3, 3); }},
        {"Green Dragon Bat", 20, "The Green Dragon Bat breathes gas.",
         [](int) { return player.poison_turns > 0 ? hurt_between(4, 4) : std::string("not poisoned"); }},
        {"Black Dragon Bat", 21, "The Black Dragon Bat breathes acid.", [](int) { return hurt_between(4, 4); }},
        {"White Dragon Bat", 22, "The White Dragon Bat breathes frost.", [](int) { return hurt_between(4, 4); }},
        {"Red Dragon Bat", 23, "The Red Dragon Bat breathes fire.", [](int) { return hurt_between(4, 4); }},
    };
    for (const spell_case& c : cases) {
        const int i = cast_until(kind(c.kind), c.bit);
        if (i == 0) continue;
        if (c.message != nullptr) {
            EXPECT_TRUE(message_seen(c.message)) << c.kind << " bit " << c.bit;
        }
        EXPECT_EQ(c.effect(i), "") << c.kind << " bit " << c.bit;
        EXPECT_EQ(map_problem() + monster_pool_problem(), "") << c.kind << " bit " << c.bit;
        EXPECT_FALSE(character.dead) << c.kind;
    }
}

TEST_F(monster_spells_test, ASavingThrowResistsTheSpell) {
    const int i = cast_until(kind("Novice Priest"), 7, [] { player.saving_throw = 300; });
    ASSERT_NE(i, 0);
    EXPECT_TRUE(message_seen("You resist the effects of the spell."));
    EXPECT_EQ(lost_hit_points(), 0);
}

TEST_F(monster_spells_test, FreeActionWardsOffParalysisAndSlownessBeforeAnySave) {
    const auto free_and_saving = [] {
        player.has_free_action = 1;
        player.saving_throw = 300;
    };
    for (const spell_case c : {spell_case{"Vampire", 9, nullptr, nullptr}, spell_case{"Radiation Eye", 15, nullptr, nullptr}}) {
        const int i = cast_until(kind(c.kind), c.bit, free_and_saving);
        ASSERT_NE(i, 0);
        EXPECT_TRUE(message_seen("You are unaffected.")) << c.kind;
        EXPECT_FALSE(message_seen("You resist")) << c.kind;
        EXPECT_EQ(player.paralysis_turns + player.slow_turns, 0) << c.kind;
    }
}

TEST_F(monster_spells_test, ALongerSpellOnAConditionAlreadyOn) {
    const int i = cast_until(kind("Novice Mage"), 10, [] { player.blind_turns = 30; });
    ASSERT_NE(i, 0);
    EXPECT_EQ(player.blind_turns, 36);
    const int j = cast_until(kind("Vampire"), 9, [] { player.paralysis_turns = 3; });
    ASSERT_NE(j, 0);
    EXPECT_EQ(player.paralysis_turns, 5);
}

TEST_F(monster_spells_test, DrainingAPlayerWithoutManaUsesTheTurnAndShowsNothing) {
    // the floating eye knows only the drain
    bool cast = false;
    for (uint32_t seed = 1; seed <= 200 && !cast; ++seed) {
        const int i = new_caster(kind("Floating Eye"));
        player.current_mana = 0;
        rng_set_seed(seed);
        cast = monster_cast_spell(i);
        if (!cast) continue;
        EXPECT_EQ(screen_output_state.message_pending, 0);
        EXPECT_EQ(monster_pool.records[i].hp, CASTER_HP);
    }
    EXPECT_TRUE(cast);
}

TEST_F(monster_spells_test, ADrainTakesNoMoreManaThanThereIs) {
    // a deep caster's drain of up to 19 points against the one point left: it takes that one
    const int i = cast_until(kind("King Lich"), 16, [] { player.current_mana = 1; });
    ASSERT_NE(i, 0);
    EXPECT_EQ(player.current_mana, 0);
    EXPECT_EQ(monster_pool.records[i].hp, CASTER_HP + 6);

    // what it drains heals it no further than a record holds
    const int j = cast_until(kind("King Lich"), 16, [] { monster_pool.records[FIRST_MONSTER_INDEX].hp = MAX_MONSTER_HP - 2; });
    ASSERT_NE(j, 0);
    EXPECT_EQ(monster_pool.records[j].hp, MAX_MONSTER_HP);
}

TEST_F(monster_spells_test, AWoundedBreatherBreathesWeaker) {
    // a third of what it has left, not of what it had
    const int i = cast_until(kind("Red Dragon Bat"), 23, [] { monster_pool.records[FIRST_MONSTER_INDEX].hp = 6; });
    ASSERT_NE(i, 0);
    EXPECT_EQ(lost_hit_points(), 2);
}

TEST_F(monster_spells_test, NoSpellOutOfSightOrRange) {
    const int sorcerer = kind("Sorcerer"); // casts one turn in two
    int cast = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        start_again();
        for (int x = ROOM_LEFT; x <= ROOM_RIGHT; ++x) dungeon.map[14][x].floor_type = FLOOR_GRANITE;
        const int behind = place(16, 30, sorcerer);
        const int far = place(20, 50, sorcerer); // in sight, 25 away
        rng_set_seed(seed);
        cast += monster_cast_spell(behind) + monster_cast_spell(far);
    }
    EXPECT_EQ(cast, 0);
}

TEST_F(monster_spells_test, AnUnseenCasterIsIt) {
    blind_the_player();
    bool cast = false;
    for (uint32_t seed = 1; seed <= 400 && !cast; ++seed) {
        const int i = new_caster(kind("Novice Mage"));
        blind_the_player();
        rng_set_seed(seed);
        cast = monster_cast_spell(i) && message_seen("It casts a spell.");
    }
    EXPECT_TRUE(cast);
    EXPECT_EQ(monster_memory[kind("Novice Mage")].learnt_spell_flags, 0u) << "nothing seen, nothing learnt";
}

TEST_F(monster_spells_test, TheMemoryCountsTheCastsUpToFifteenAndTheRecallTellsThem) {
    const int bat = kind("Blue Dragon Bat");
    const int i = cast_until(bat, 19, [] { monster_memory[kind("Blue Dragon Bat")].learnt_spell_flags = 14; });
    ASSERT_NE(i, 0);
    EXPECT_EQ(monster_memory[bat].learnt_spell_flags & MEMORY_CAST_MASK, 15u);
    for (int n = 0; n < 20; ++n) monster_cast_spell(i);
    EXPECT_EQ(monster_memory[bat].learnt_spell_flags & MEMORY_CAST_MASK, 15u) << "the count stops at 15";
    type_keys(" ");
    show_monster_recall(bat);
    EXPECT_NE(screen_text().find("lightning"), std::string::npos) << screen_text();
}

TEST_F(monster_spells_test, ADeadlySpellNamesTheCasterAndIsRemembered) {
    const int priest = kind("Novice Priest");
    const int i = cast_until(priest, 7, [] { player.current_hit_points = 2; });
    ASSERT_NE(i, 0);
    ASSERT_TRUE(character.dead) << "3d8 against 2 hit points";
    EXPECT_STREQ(character.death_cause, "a Novice Priest");
    EXPECT_EQ(monster_memory[priest].death_count, 1);
}

// The turn a spell takes: a caster that casts does not move as well.
TEST_F(monster_spells_test, ACastTakesTheMonstersTurn) {
    const int priest = kind("Novice Priest"); // it walks, and casts one turn in twelve
    int casts = 0, walks = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        const int i = new_caster(priest);
        monster_pool.records[i].speed = 1; // one move a game turn
        rng_set_seed(seed);
        const uint32_t seen_casts = monster_memory[priest].learnt_spell_flags & MEMORY_CAST_MASK;
        turn_state.game_turn += 1;
        process_monsters(true);
        const bool cast = (monster_memory[priest].learnt_spell_flags & MEMORY_CAST_MASK) > seen_casts;
        const bool moved = monster_pool.records[i].row != CASTER_Y || monster_pool.records[i].col != CASTER_X;
        if (cast) {
            EXPECT_FALSE(moved) << seed;
        }
        casts += cast;
        walks += moved;
    }
    EXPECT_GT(casts, 5);
    EXPECT_GT(walks, 100);
}

} // namespace
