#include "levels/town_generator.h"

#include "dungeon/dungeon_map.h"
#include "dungeon/item_record.h"
#include "dungeon/rng.h"
#include "dungeon/turn_state.h"
#include "items/item_pool.h"
#include "levels/level_generator.h"
#include "monsters/monster_pool.h"
#include "stores/store_stock.h"

uint32_t town_layout_seed;

void reset_town_state() { town_layout_seed = 0; }

bool town_is_daytime() { return (turn_state.game_turn / 5000) % 2 == 0; }

void build_shop(int s, int i, int j) {
    const int yc = 10 * i + 5;
    const int xc = 16 * j + 16;
    int y1 = yc - rng_uniform(3);
    int y2 = yc + rng_uniform(4);
    int x1 = xc - rng_uniform(6);
    int x2 = xc + rng_uniform(6);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) dungeon.map[y][x].floor_type = FLOOR_PERMANENT;

    // the entrance is never in the last row or column of its side
    int ey;
    int ex;
    switch (rng_uniform(4)) {
    case 1:
        ey = y1 + rng_uniform(y2 - y1) - 1;
        ex = x1;
        break;
    case 2:
        ey = y1 + rng_uniform(y2 - y1) - 1;
        ex = x2;
        break;
    case 3:
        ey = y2;
        ex = x1 + rng_uniform(x2 - x1) - 1;
        break;
    default:
        ey = y1;
        ex = x1 + rng_uniform(x2 - x1) - 1;
        break;
    }
    dungeon.map[ey][ex].floor_type = FLOOR_CORRIDOR;
    place_new_item(ey, ex, KIND_FIRST_STORE_DOOR + s);
}

void generate_town() {
    // buildings, entrances and the staircase come from the town seed alone, so they stand
    // in the same places on every visit
    const int32_t saved_state = rng_state;
    rng_set_seed(town_layout_seed);

    int shops_left[TOWN_SHOP_COUNT];
    int left = TOWN_SHOP_COUNT;
    for (int s = 0; s < TOWN_SHOP_COUNT; ++s) shops_left[s] = s;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            int k = rng_uniform(left) - 1;
            build_shop(shops_left[k], i, j);
            for (int n = k; n < left - 1; ++n) shops_left[n] = shops_left[n + 1];
            --left;
        }
    fill_undefined_rock(FLOOR_DARK_ROOM);
    wall_boundary();
    put_staircases(1, STAIRS_DOWN, 0);

    rng_set_seed(static_cast<uint32_t>(saved_state));
    place_player_randomly();

    // by night the open ground, and the staircase on it, lie in the dark
    const bool day = town_is_daytime();
    for (int y = 0; y < dungeon.level_height; ++y)
        for (int x = 0; x < dungeon.level_width; ++x) {
            map_cell& cell = dungeon.map[y][x];
            if (day || cell.floor_type != FLOOR_DARK_ROOM) cell.cell_flags |= CELL_LIT;
        }

    spawn_monsters(day ? 4 : 8, 3, true);
    restock_stores();
}
