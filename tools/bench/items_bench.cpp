// Describing items: every inventory and shop redraw names each item with objdes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "data/item_kinds.h"
#include "game/game_state.h"
#include "player/character_state.h"
#include "items/identification.h"
#include "items/item_names.h"

namespace {

// Every real kind once, half of them fully known with bonuses and an inscription.
void BM_DescribeEveryKind(benchmark::State& state) {
    reset_game_state();
    item_names_state.flavour_seed = 99;
    // The seed must be set before the shuffle for the flavours, and so the names described, to be
    // the same in each run.
    shuffle_flavours();
    static item_record items[KIND_OPEN_DOOR];
    for (int row = 0; row < KIND_OPEN_DOOR; ++row) {
        copy_item_kind(items[row], row);
        // Numbers run 1, 2, 3, 1 and so on, so that both single items and stacks are described.
        items[row].number = static_cast<uint8_t>(row % 3 + 1);
        // Odd rows get one bonus above zero and one below; even rows stay as copied from their
        // kind.
        if (row % 2) {
            items[row].to_hit = 3;
            items[row].to_dam = -2;
            mark_fully_known(items[row]);
            std::strcpy(items[row].inscription, "spare");
        }
    }
    char text[DESCRIPTION_SIZE];
    for (auto _ : state) {
        for (const auto& item : items) {
            objdes(text, item, true);
            benchmark::DoNotOptimize(text);
        }
    }
    // Counts descriptions, not passes: each pass describes KIND_OPEN_DOOR items.
    state.SetItemsProcessed(state.iterations() * KIND_OPEN_DOOR);
}
BENCHMARK(BM_DescribeEveryKind)->Unit(benchmark::kMicrosecond);

void BM_ShuffleFlavours(benchmark::State& state) {
    reset_game_state();
    uint32_t seed = 1;
    for (auto _ : state) {
        // A new seed each pass, so the time is averaged over many different shuffles.
        item_names_state.flavour_seed = seed++;
        shuffle_flavours();
        benchmark::DoNotOptimize(item_names_state.scroll_titles[0][0]);
    }
}
BENCHMARK(BM_ShuffleFlavours)->Unit(benchmark::kMicrosecond);

} // namespace
