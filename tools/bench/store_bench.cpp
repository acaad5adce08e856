// Shop turnover: a restock of all six shops runs every 1000 turns in the dungeon, once per
// visit to the town and once for each day away when a saved game is resumed; each new
// stock item is one make_stock_item.
#include <benchmark/benchmark.h>

#include "console/screen_output.h"
#include "dungeon/rng.h"
#include "game/game_state.h"
#include "items/item_pool.h"
#include "platform/headless.h"
#include "stores/store_screen.h"
#include "stores/store_stock.h"

namespace {

void set_up_shops() {
    platform_use_backend(platform_backend::headless);
    reset_game_state();
    screen_setup();
    rng_set_seed(4242);
    init_stores();
}

// One restock of all six shops, from stock as it stands after earlier restocks.
void BM_RestockAllShops(benchmark::State& state) {
    set_up_shops();
    for (int i = 0; i < 10; ++i) restock_stores();
    for (auto _ : state) {
        restock_stores();
        benchmark::DoNotOptimize(stores[STORE_MAGIC].stock_count);
    }
}
BENCHMARK(BM_RestockAllShops);

// Ten restocks in a row, as when a game saved ten days ago is resumed.
void BM_RestockAfterTenDays(benchmark::State& state) {
    set_up_shops();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) restock_stores();
        benchmark::DoNotOptimize(stores[STORE_GENERAL].stock_count);
    }
}
BENCHMARK(BM_RestockAfterTenDays);

// One new stock item for the shop, into a stock kept half full.
void BM_MakeStockItem(benchmark::State& state) {
    const int s = static_cast<int>(state.range(0));
    set_up_shops();
    for (auto _ : state) {
        if (stores[s].stock_count >= STORE_STOCK_SIZE / 2) {
            state.PauseTiming();
            while (stores[s].stock_count > 0) remove_from_stock(s, 0, false);
            state.ResumeTiming();
        }
        make_stock_item(s);
        benchmark::DoNotOptimize(stores[s].stock_count);
    }
}
BENCHMARK(BM_MakeStockItem)->Arg(STORE_GENERAL)->Arg(STORE_WEAPONSMITH)->Arg(STORE_MAGIC);

// The shop screen drawn whole with a full page of stock: what ^R and every page turn cost.
void BM_DrawStoreScreen(benchmark::State& state) {
    set_up_shops();
    for (int i = 0; i < 10; ++i) restock_stores();
    for (auto _ : state) {
        draw_store_screen(STORE_MAGIC, 0);
        benchmark::DoNotOptimize(item_pool.count);
    }
}
BENCHMARK(BM_DrawStoreScreen);

} // namespace
