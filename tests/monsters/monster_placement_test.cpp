// Where the level generators put their monsters, over many seeds and depths.
#include <gtest/gtest.h>

#include <string>

#include "dungeon/dungeon_map.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "levels/level_generator.h"
#include "levels/town_generator.h"
#include "monsters/monster_checks.h"
#include "monsters/monster_pool.h"
#include "player/character_state.h"

namespace {

// What is wrong with the monsters of a freshly generated level, or "": the pool agrees with
// the map, nobody stands on the player, everyone was placed as the generator places them
// (asleep when the kind sleeps at all, hit points from the dice, speed from the kind), the
// town holds town people at least 4 cells away, and only levels from 50 feet down hold the
// final monster, exactly one of it.
std::string generated_monsters_problem() {
    std::string pool = monster_pool_problem();
    if (!pool.empty()) return pool;
    if (dungeon.map[dungeon.player_row][dungeon.player_col].creature_slot != 0) return "a monster on the player's cell";
    int finals = 0;
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) {
        const monster_record& m = monster_pool.records[i];
        const monster_kind& k = monster_kinds[m.kind];
        const std::string which = std::string(k.name) + " at " + std::to_string(m.row) + "," + std::to_string(m.col);
        const bool final_monster = m.kind >= LEVELLED_MONSTER_KIND_COUNT;
        if (final_monster) {
            ++finals;
            if (m.sleep != 0) return which + " sleeps";
            if (grid_distance(dungeon.player_row, dungeon.player_col, m.row, m.col) <= 20) return which + " too near the player";
        } else if ((m.sleep > 0) != (k.sleep_value > 0)) {
            return which + " awake or asleep against its kind";
        } else if (k.sleep_value > 0 && (m.sleep < 2 * k.sleep_value + 1 || m.sleep > 12 * k.sleep_value)) {
            return which + " sleeps " + std::to_string(m.sleep);
        }
        if (m.hp < k.hit_dice.count) return which + " has fewer hit points than its dice";
        if (m.speed != k.speed - 10) return which + " has speed " + std::to_string(m.speed);
        if (dungeon.level == 0) {
            if (k.level != 0) return which + " in the town";
            if (grid_distance(dungeon.player_row, dungeon.player_col, m.row, m.col) <= 3) return which + " too near the player";
        } else if (k.level == 0) {
            return which + " below the town";
        }
    }
    if (dungeon.level >= 50 && finals != 1) return std::to_string(finals) + " final monsters at depth " + std::to_string(dungeon.level);
    if (dungeon.level < 50 && finals != 0) return "a final monster at depth " + std::to_string(dungeon.level);
    return "";
}

struct MonsterPlacement : ::testing::Test {
    void SetUp() override { reset_game_state(); }

    void generate(uint32_t seed, int depth, int32_t turn = 1) {
        reset_game_state();
        rng_set_seed(seed);
        town_layout_seed = seed + 8762;
        turn_state.game_turn = turn;
        dungeon.level = static_cast<int16_t>(depth);
        generate_level();
    }
};

TEST_F(MonsterPlacement, DungeonLevelsHoldTheirMonstersSoundlyOnManySeeds) {
    for (int depth : {1, 4, 12, 25, 40, 49, 50, 75}) {
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            generate(seed * 6151u, depth);
            EXPECT_EQ(generated_monsters_problem(), "") << "depth " << depth << " seed " << seed * 6151u;
            // the sleeping inhabitants alone are rng_uniform(8) + alloc_level + 14
            const int least = 15 + alloc_level();
            EXPECT_GE(monster_pool.free_index - FIRST_MONSTER_INDEX, least) << "depth " << depth << " seed " << seed;
        }
    }
}

TEST_F(MonsterPlacement, TownHasFourPeopleByDayAndEightByNight) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        generate(seed, 0, 4999);
        EXPECT_EQ(generated_monsters_problem(), "") << "seed " << seed;
        EXPECT_EQ(monster_pool.free_index - FIRST_MONSTER_INDEX, 4) << "day, seed " << seed;
        generate(seed, 0, 5000);
        EXPECT_EQ(generated_monsters_problem(), "") << "seed " << seed;
        EXPECT_EQ(monster_pool.free_index - FIRST_MONSTER_INDEX, 8) << "night, seed " << seed;
    }
}

TEST_F(MonsterPlacement, NoFinalMonsterOnceTheGameIsWon) {
    generate(77u, 60);
    character.game_won = 1;
    rng_set_seed(77u);
    generate_level();
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i) EXPECT_LT(monster_pool.records[i].kind, LEVELLED_MONSTER_KIND_COUNT);
}

TEST_F(MonsterPlacement, RoomsOfTreasureAreGuarded) {
    // an inner-room vault or a cross-room vault somewhere among deep levels: its centre is
    // walled in on all eight sides (the door among them), and a guard stands on it
    int guarded = 0;
    for (uint32_t seed = 1; seed <= 60 && guarded == 0; ++seed) {
        generate(seed, 45);
        for (int j = 0; j < 6; ++j)
            for (int k = 0; k < 6; ++k) {
                const int yc = 11 * j + 5;
                const int xc = 33 * k + 16;
                int closed = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dy || dx) && dungeon.map[yc + dy][xc + dx].floor_type >= FLOOR_BLOCKED) ++closed;
                if (closed == 8 && dungeon.map[yc][xc].creature_slot >= FIRST_MONSTER_INDEX) ++guarded;
            }
    }
    EXPECT_GT(guarded, 0);
}

} // namespace
