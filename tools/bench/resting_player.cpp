#include "resting_player.h"

#include "console/screen_output.h"
#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/player_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "game/game_state.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "levels/level_generator.h"
#include "monsters/monster_pool.h"
#include "platform/platform.h"
#include "player/character_state.h"

namespace {

constexpr int KIND_WOODEN_TORCH = 365;

// The level's monsters (and the wandering ones that turn up) would come and disturb the rest;
// monsters have benchmarks of their own.
void clear_monsters() {
    for (int i = FIRST_MONSTER_INDEX; i < monster_pool.free_index; ++i)
        dungeon.map[monster_pool.records[i].row][monster_pool.records[i].col].creature_slot = 0;
    clear_monster_pool();
}

} // namespace

void set_up_resting_player() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    rng_set_seed(2024);
    character.exists = 1;
    turn_state.game_turn = 0;
    dungeon.level = 1;
    generate_level();
    clear_monsters();
    player.level = 1;
    player.max_hit_points = 50;
    player.current_hit_points = 50;
    player.digestion_rate = 2;
    player.search_frequency = 40;
    for (int stat = 0; stat < STAT_COUNT; stat++) player.effective_stats[stat] = 12;
    copy_item_kind(pack.slots[SLOT_LIGHT], KIND_WOODEN_TORCH);
    enter_level();
}

void keep_resting() {
    player.satiation = 9000;
    pack.slots[SLOT_LIGHT].p1 = 4000;
    // the rest counts down on the status line as a real rest does; it is wound up again long
    // before it would end
    if (player.rest_turns < 100) player.rest_turns = 30000;
    player.status_flags |= STATUS_RESTING;
    if (monster_pool.free_index > FIRST_MONSTER_INDEX) clear_monsters();
}
