// Any bytes as a save file: the restore refuses them with its messages and the program's end,
// or brings back a game that holds together: one its own save would take, whose items can all
// be described and whose screen can be drawn.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "console/message_line.h"
#include "fuzz_support.h"
#include "game/turn_loop.h"
#include "items/inventory.h"
#include "items/item_names.h"
#include "items/item_pool.h"
#include "persist/save_file.h"
#include "persist/save_image.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/status_display.h"
#include "stores/store_stock.h"

namespace {

void look_at_the_restored_game() {
    char text[DESCRIPTION_SIZE];
    for (const item_record& item : pack.slots) objdes(text, item, true);
    for (int i = 1; i < item_pool.count; ++i) objdes(text, item_pool.records[i], true);
    for (const store_record& store : stores)
        for (int i = 0; i < store.stock_count; ++i) objdes(text, store.stock[i].item, true);
    print_message(nullptr);
    clear_screen_all();
    show_status_area();
    enter_level();
    auto again = std::make_unique<saved_game>();
    gather_saved_game(*again);
    if (*saved_memory_problem(*again) != 0 || *saved_character_problem(*again) != 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz_path("fuzz.sav");
    start_fuzz_game();
    std::snprintf(save_file_state.save_path, sizeof save_file_state.save_path, "%s", path.c_str());
    headless_clock_seconds = 1'700'000'000;
    write_fuzz_file(path, data, size);
    try {
        int new_level_needed = 1;
        if (restore_game(new_level_needed) && new_level_needed == 0) look_at_the_restored_game();
    } catch (const platform_exit_event& end) {
        if (end.status != 0) std::abort(); // a refused file ends the program as any other ending
    }
    return 0;
}
